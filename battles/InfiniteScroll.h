#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Button;
class Image;
class ScrollRect;
class Text;
class Transform;
}  // namespace engine

namespace game {

class FakeBxhGlobal;
class ScrollContent;

// The leaderboard's scroll: for `timer` seconds the rows slide toward `posSwap`, and each row that
// gets there comes back at the top as a new entry one rank better, so that the list seems to
// climb. A close mid-scroll keeps the time left for the next showing.
class InfiniteScroll : public engine::Component {
public:
    engine::Ref<ScrollContent> scrollContent;
    engine::Ref<FakeBxhGlobal> fakeBxh;             // the one on this object, taken on the first frame
    engine::Ref<engine::Transform> posScoll;        // the rows' parent, children 0 to 7 from the bottom
    std::vector<engine::Ref<engine::Transform>> listScroll;  // the moving rows
    engine::Ref<engine::Transform> posSwap;         // where the rows head; a row at or below it is recycled
    float outOfBoundsThreshold = 0;  // between two rows, measured at layout
    engine::Vector3 posNew;          // row 0's place, recorded at layout
    float speed = 0;                 // units per second
    float timer = 0;                 // seconds of one scroll
    float timeScroll = 0;            // seconds left
    bool isScroll = false;
    engine::Sprite spriteYou;         // the player's row
    engine::Ref<engine::Image> image;  // the row image that got it
    engine::Ref<engine::Button> button;  // the second next button, enabled at the end

    void Start() override;
    void Update() override;
    // Makes `row` the player's: highlighted, its rank stored as the player's, the player's name on it.
    void SetSttYou(int row);

private:
    void Move(float step);
    bool IsRowBelowSwap() const;
    void Recycle();
    void EndScroll();
    // The rows from child `first` up, each one row above the one below.
    void StackFrom(int first);
    engine::Routine WriteNameYou(engine::Ref<engine::Text> label);

    engine::Ref<engine::ScrollRect> scrollRect;
};

}  // namespace game
