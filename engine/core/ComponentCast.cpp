#include "engine/core/ComponentCast.h"

#include <unordered_map>

namespace engine {

std::uint32_t ComponentCast::ClassId(const std::type_info& type) {
    // By the type record's address: a class with two records only gets two ids, each one right.
    static std::unordered_map<const std::type_info*, std::uint32_t> ids;
    auto [entry, added] = ids.try_emplace(&type, static_cast<std::uint32_t>(ids.size()));
    return entry->second;
}

}  // namespace engine
