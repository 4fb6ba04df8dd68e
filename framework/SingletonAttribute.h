#pragma once
#include <string_view>

namespace game {

// How Singleton<T>::Instance finds or creates a service: a class declares
//   static constexpr SingletonAttribute singletonAttribute{"Path/To/Template", true};
// A class without it is only ever found in the loaded scenes.
class SingletonAttribute {
public:
    constexpr explicit SingletonAttribute(std::string_view name, bool isDontDestroy = false)
        : name(name), isDontDestroy(isDontDestroy) {}

    // Path of the object template in the engine's resources.
    constexpr std::string_view Name() const { return name; }
    // Keep the found instance's object alive across scene loads.
    constexpr bool IsDontDestroy() const { return isDontDestroy; }

private:
    std::string_view name;
    bool isDontDestroy;
};

}  // namespace game
