#include "app/ScreenView.h"

#include <fmt/format.h>

#include "app/GameHost.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace app {

std::string ScreenView(GameHost& host) {
    std::string view = "== scenes:";
    const auto& scenes = host.runtime().scenes();
    for (std::size_t i = 1; i < scenes.size(); ++i) view += fmt::format(" [{}] {}", scenes[i]->buildIndex, scenes[i]->name);
    return view + "\n";
}

}  // namespace app
