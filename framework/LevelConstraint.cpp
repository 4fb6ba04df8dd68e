/*
 * Derives a type's level count from the distance between its first build index and the next
 * type's.
 */
#include "framework/LevelConstraint.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"

namespace game {

int LevelConstraint::GetLevelCount(LevelType levelType) const {
    const auto index = static_cast<std::size_t>(levelType);
    if (index >= startIndexes.size()) {
        engine::Debug::LogError(fmt::format("{} lacks a value for {}", "startIndexes", LevelTypeName(levelType)));
        return -1;
    }
    const int start = startIndexes[index];
    if (start == -1) return -1;
    // The last type runs to the end of the build: start 2 with 6 scenes gives 4.
    if (index + 1 == startIndexes.size()) return engine::SceneManager::sceneCountInBuildSettings() - start;
    return startIndexes[index + 1] - start;
}

}  // namespace game
