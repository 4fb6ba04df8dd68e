#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// Position, rotation and scale of an object, relative to its parent.
class Transform : public Component {
public:
    ~Transform() override;

    Vector3 localPosition() const { return localPos; }
    void SetLocalPosition(const Vector3& value) { Place(value); }
    Quaternion localRotation() const { return localRot; }
    void SetLocalRotation(const Quaternion& value) { localRot = value; }
    Vector3 localScale() const { return localScl; }
    void SetLocalScale(const Vector3& value) { localScl = value; }
    Vector3 localEulerAngles() const { return localRot.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& degrees) { localRot = Quaternion::Euler(degrees); }

    Vector3 position() const;
    void SetPosition(const Vector3& world);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& world);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }

    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }
    void Translate(const Vector3& delta) { SetPosition(position() + delta); }  // world space
    void Rotate(const Vector3& eulerDegrees) { localRot = localRot * Quaternion::Euler(eulerDegrees); }
    void LookAt(const Vector3& worldTarget, const Vector3& worldUp = Vector3::up());

    // Hierarchy. SetParent keeps the world pose unless told otherwise; a parent in another
    // scene moves the object (and its children) into that scene.
    Transform* parent() const { return parentTransform; }
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const { return static_cast<int>(children.size()); }
    Transform* GetChild(int index) const;
    // A child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* ancestor) const;

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();

    // A layout that keeps this position in step with something else (a UI rectangle) watches it:
    // the watched transforms whose position changed are listed, once each, until the layout has
    // taken them in, so that it need not look at the others.
    void WatchPosition() { watched = true; }
    static const std::vector<Transform*>& watchedMoves() { return movedWatched; }
    static void ClearWatchedMoves();

private:
    friend class Runtime;
    friend class GameObject;
    std::vector<Transform*>* SiblingList() const;
    int childCountOfParent() const;
    void Place(const Vector3& value) {
        if (watched && !moveListed && (value.x != localPos.x || value.y != localPos.y || value.z != localPos.z)) {
            moveListed = true;
            movedWatched.push_back(this);
        }
        localPos = value;
    }

    static inline std::vector<Transform*> movedWatched;
    bool watched = false;
    bool moveListed = false;  // in movedWatched
    Vector3 localPos;
    Quaternion localRot;
    Vector3 localScl = Vector3::one();
    Transform* parentTransform = nullptr;
    std::vector<Transform*> children;
};

}  // namespace engine
