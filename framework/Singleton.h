#pragma once
#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "framework/SingletonAttribute.h"

namespace game {

namespace singleton_detail {
// The demangled full name of a type, e.g. "game::SoundManager".
std::string FullTypeName(const std::type_info& type);
void LogMissingTemplate(std::string_view typeName, std::string_view path);
}  // namespace singleton_detail

// T declares `static constexpr SingletonAttribute singletonAttribute{...}`.
template <class T>
concept HasSingletonAttribute = requires {
    { T::singletonAttribute } -> std::convertible_to<const SingletonAttribute&>;
};

// The game's one style for a class with a single instance:
// - a service that may be built on demand (sound, adverts, popups) derives from Singleton<T> and
//   is reached as T::Instance(): found in the loaded scenes, or else built from the template its
//   SingletonAttribute names;
// - a scene's hub that publishes itself when it is created (GameManager, PlayerDataManager,
//   CamDollyTrackController, RotationJoystick; LevelManager and LoadingStartManager read theirs
//   through Instance()) holds `static inline engine::Ref<T> Instance`, set in Awake and cleared
//   in OnDestroy, so that it reads null once its object is gone.
// Neither keeps a raw pointer to an object across frames.
//
// A service component with one instance. Use as `class SoundManager : public Singleton<SoundManager>`.
// Each T has its own pair of statics.
template <class T>
class Singleton : public engine::Component {
public:
    // The single instance, resolved on first use and again after it was destroyed; null when
    // none is loaded and none can be built.
    static T* Instance();
    static bool Instantiated() { return _instantiated; }

    // A copy created while another one is loaded destroys its own object (at the end of the frame).
    void Awake() override;
    // Subclasses that override this call it first, so that the next Instance resolves again.
    void OnDestroy() override;
    // Set-up a subclass offers its callers; empty here.
    virtual void Init() {}

protected:
    // The subclass's creation step; a duplicate sees `isDestroy` set.
    virtual void OnAwake() {}

    bool isDestroy = false;  // this copy is a duplicate that is destroying itself

private:
    static bool Build();

    static inline engine::Ref<T> _instance;  // reads null once its object is gone
    static inline bool _instantiated = false;
};

template <class T>
T* Singleton<T>::Instance() {
    if (_instantiated) return _instance.get();
    std::vector<engine::Ref<T>> found;
    for (T* copy : engine::FindObjectsOfType<T>()) found.emplace_back(copy);
    if (found.empty()) {
        if (!Build()) return nullptr;
    } else {
        _instance = found.front();
        for (std::size_t i = 1; i < found.size(); ++i)
            if (T* copy = found[i].get()) engine::Object::DestroyImmediate(copy->gameObject());
        if constexpr (HasSingletonAttribute<T>)
            if (T::singletonAttribute.IsDontDestroy() && _instance) engine::Object::DontDestroyOnLoad(_instance->gameObject());
    }
    _instantiated = true;
    return _instance.get();
}

// Builds the template the attribute names; false when there is none. A template without the
// component still counts: the instance stays null and later calls do not try again.
template <class T>
bool Singleton<T>::Build() {
    if constexpr (!HasSingletonAttribute<T>) {
        return false;
    } else {
        constexpr std::string_view path = T::singletonAttribute.Name();
        if (path.empty()) return false;
        const engine::Prefab* prefab = engine::Resources::Load(path);
        if (!prefab) {
            singleton_detail::LogMissingTemplate(singleton_detail::FullTypeName(typeid(T)), path);
            return false;
        }
        engine::GameObject* created = engine::Object::Instantiate(prefab);
        if (created) created->name = singleton_detail::FullTypeName(typeid(T));
        _instance = created ? created->GetComponent<T>() : nullptr;
        return true;
    }
}

template <class T>
void Singleton<T>::Awake() {
    isDestroy = false;
    if (engine::FindObjectsOfType<T>().size() > 1) {
        isDestroy = true;
        engine::Object::Destroy(gameObject());
    }
    OnAwake();
}

template <class T>
void Singleton<T>::OnDestroy() {
    _instantiated = false;
}

}  // namespace game
