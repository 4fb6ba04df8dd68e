/*
 * Gives the Singleton template readable type names and the error it logs when a service's object
 * template is not registered.
 */
#include "framework/Singleton.h"

#include <cstdlib>
#include <cxxabi.h>
#include <fmt/format.h>
#include <memory>

#include "engine/core/Debug.h"

namespace game::singleton_detail {

std::string FullTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, hence the free deleter; on failure the raw
    // type.name() is given instead.
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                          &std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

void LogMissingTemplate(std::string_view typeName, std::string_view path) {
    engine::Debug::LogError(fmt::format("{}: no instance is loaded and no object template is registered at \"{}\"",
                                        typeName, path));
}

}  // namespace game::singleton_detail
