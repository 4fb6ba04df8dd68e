#pragma once
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace game {

// Small helpers the game calls on lists and vectors.
class ZephyrExtensions {
public:
    // Swaps each element with one picked over the whole list. The orders this gives are not
    // uniformly distributed; the game's race positions and item lists rely on this procedure.
    template <class T>
    static void Shuffle(std::vector<T>& list);

    // A copy with each given component replaced.
    static engine::Vector3 Set(const engine::Vector3& vector, std::optional<float> x = std::nullopt,
                               std::optional<float> y = std::nullopt, std::optional<float> z = std::nullopt);

    // (x, 0, y): a 2D vector laid on the ground plane.
    static engine::Vector3 ToVectorXZ(const engine::Vector2& vector);
};

template <class T>
void ZephyrExtensions::Shuffle(std::vector<T>& list) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) {
        const int j = engine::Random::Range(0, count);
        using std::swap;
        swap(list[i], list[j]);
    }
}

}  // namespace game
