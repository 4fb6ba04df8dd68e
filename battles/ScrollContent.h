#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Button;
class Image;
class ParticleSystem;
class RectTransform;
}  // namespace engine

namespace game {

class FakeBxhGlobal;
class InfiniteScroll;

// The leaderboard rows' content: lays the rows out from the bottom, starts the show at each
// opening and ends it with the player's row, and closes the panel from its next buttons.
class ScrollContent : public engine::Component {
public:
    std::vector<engine::Ref<engine::RectTransform>> rtChildren;  // the rows, collected at layout
    float width = 0, height = 0;            // the content less twice the margins
    float childWidth = 0, childHeight = 0;  // row 0's size
    float itemSpacing = 0;
    float horizontalMargin = 0, verticalMargin = 0;
    bool horizontal = false;
    bool vertical = true;
    std::vector<engine::Ref<engine::ParticleSystem>> particles;  // played at the end
    engine::Ref<engine::Image> imgYou;  // the player's marker
    engine::Ref<InfiniteScroll> infinite;
    engine::Ref<engine::Button> btnNext;
    engine::Ref<FakeBxhGlobal> fake;
    engine::Sprite iconDefault;  // the rows' own sprite

    void Start() override;
    void OnEnable() override;
    void EndBxh();
    // Both next buttons: a tap mid-scroll climbs at once; the panel closes with its rows reset.
    void OnClickBtnNext();

private:
    void LayOut();
    void Wire(const engine::Ref<engine::Button>& button);
    engine::Routine Open();
    void ClimbAtOnce() const;
    void ResetRows() const;
};

}  // namespace game
