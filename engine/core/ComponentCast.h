#pragma once
#include <cstddef>
#include <cstdint>
#include <limits>
#include <typeinfo>
#include <vector>

namespace engine {

class Component;

// What dynamic_cast<T*> makes of a component, learnt once per pair of the component's class and
// T: component lookups walk an object's components on every call, and a cast through the class
// tree (with its name compares) cost more than all the rest of a UI frame.
class ComponentCast {
public:
    static constexpr std::uint32_t kNoClass = std::numeric_limits<std::uint32_t>::max();

    // A small number for a component's own class: the same for every component of that class.
    static std::uint32_t ClassId(const std::type_info& type);

    // The component as a T, or null; `classId` is the component's ClassId (kNoClass: not known).
    template <class T>
    static T* To(Component* component, std::uint32_t classId) {
        if (!component) return nullptr;
        if (classId == kNoClass) return dynamic_cast<T*>(component);
        std::vector<std::ptrdiff_t>& known = offsets<T>;
        if (classId >= known.size()) known.resize(classId + 1, kUnknown);
        std::ptrdiff_t& offset = known[classId];
        if (offset == kUnknown) offset = OffsetOf(component, dynamic_cast<T*>(component));
        if (offset == kNotA) return nullptr;
        return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + offset);
    }

private:
    static constexpr std::ptrdiff_t kUnknown = std::numeric_limits<std::ptrdiff_t>::max();
    static constexpr std::ptrdiff_t kNotA = std::numeric_limits<std::ptrdiff_t>::min();

    // Where the T part sits in the component: the same for every object of one class.
    template <class T>
    static std::ptrdiff_t OffsetOf(Component* component, T* cast) {
        if (!cast) return kNotA;
        return reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(component);
    }

    template <class T>
    static inline std::vector<std::ptrdiff_t> offsets;  // by class id
};

}  // namespace engine
