/*
 * Builds new vectors from the components of others, leaving the arguments unchanged.
 */
#include "framework/ZephyrExtensions.h"

namespace game {

engine::Vector3 ZephyrExtensions::Set(const engine::Vector3& vector, std::optional<float> x, std::optional<float> y,
                                      std::optional<float> z) {
    // Set({1, 2, 3}, std::nullopt, 5.0f) gives (1, 5, 3).
    return {x.value_or(vector.x), y.value_or(vector.y), z.value_or(vector.z)};
}

engine::Vector3 ZephyrExtensions::ToVectorXZ(const engine::Vector2& vector) { return {vector.x, 0.0f, vector.y}; }

}  // namespace game
