#pragma once
#include <exception>
#include <fmt/format.h>

#include "engine/core/Debug.h"

namespace engine {

// Runs a call into game code; an exception that escapes it is logged as an error and the
// caller goes on with the next one, as the original engine did.
template <class F>
void Guard(const char* what, F&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Debug::LogError(fmt::format("{} in {}", error.what(), what));
    } catch (...) {
        Debug::LogError(fmt::format("unknown exception in {}", what));
    }
}

}  // namespace engine
