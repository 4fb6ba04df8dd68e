#include "engine/ui/Screen.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace engine {
namespace {
// Held by the runtime, so that a new runtime starts at the default size.
struct ScreenState : RuntimeModule {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
};

const ScreenState* State() {
    Runtime* runtime = Runtime::Current();
    return runtime ? &runtime->Module<ScreenState>() : nullptr;
}
}  // namespace

int Screen::width() {
    const ScreenState* state = State();
    return state ? state->width : kDefaultWidth;
}

int Screen::height() {
    const ScreenState* state = State();
    return state ? state->height : kDefaultHeight;
}

void Screen::SetResolution(int width, int height) {
    ScreenState& state = Runtime::Get().Module<ScreenState>();
    state.width = std::max(1, width);
    state.height = std::max(1, height);
}

}  // namespace engine
