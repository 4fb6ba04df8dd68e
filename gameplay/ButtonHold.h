#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "gameplay/Human.h"
#include "gameplay/TypeMap.h"

namespace game {

class GameManager;

// The one touch reader of a play mode, on the mode's touch surface. It reads the first touch
// only: in the gym a touch grows the figure, in the pump phase it strokes the pump and measures
// the rhythm, in the race it drives the tap hint.
class ButtonHold : public engine::Component, public engine::IPointerDownHandler {
public:
    // What the reader does this frame.
    enum class Reader { None, Lifting, Race, Pump };
    static constexpr float kRhythmWindow = 0.5f;  // presses closer than this earn a bonus
    static constexpr float kRhythmScale = 1.5f;
    static constexpr int kVibrateMs = 40;

    static inline bool isHold = false;  // a finger is down on a reader

    TypeMap typeMap = TypeMap::Lifting;     // set with the scene
    std::array<engine::Sprite, 2> sprites;  // the pump button: 0 pressed, 1 released
    engine::Ref<engine::Image> imgHold;     // the pump button
    engine::Ref<Human> character;           // the player's battle figure, taken when enabled
    engine::Ref<GameManager> manager;       // taken on the first frame
    engine::Vector2 pointClick;             // where the last press on this reader's surface was

    // The bonus of a press `gap` seconds after the previous one: (0.5 − gap) × 1.5 up to 0.5 s, else 0.
    static float RhythmBonus(float gap);
    static std::string_view ReaderName(Reader reader);

    engine::Vector2 GetPointClick() const { return pointClick; }
    // The reader that acts now: none while a shop or the collection covers the game or it is paused.
    Reader ActiveReader() const;

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;

private:
    void Begin(Reader reader);
    void End(Reader reader);
    void PumpDown();
    void PumpUp();
    void ShowButton(std::size_t sprite);

    std::optional<int> holdFinger;  // the finger this reader saw begin, until it is released
};

}  // namespace game
