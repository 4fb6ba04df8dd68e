#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Color.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/UiEvent.h"

namespace game {

// The tap reader of a bot's PK tag in the open world. It reads the first touch and ray-casts the
// UI under it: a press on a "UiPk" element (unless a "UiLobby" element lies above it) is claimed
// through the game manager's objAiPk, and its release runs OnClick once per "UiPk" element hit.
class ButtonHandler : public engine::Component {
public:
    static constexpr const char* kTagPk = "UiPk";
    static constexpr const char* kTagLobby = "UiLobby";

    std::vector<engine::Ref<engine::Image>> imgFade;
    engine::Color cFade = engine::Color::gray();  // the images' tint while pressed
    engine::UiEvent<> OnClick;                     // set with the scene
    std::vector<engine::RaycastResult> objTargets;  // the hits of the last press
    engine::EventSystem* eventSystem = nullptr;     // taken on the first frame

    void Start() override;
    void Update() override;

private:
    void Press(const engine::Vector2& position);
    void Release(bool isClick);
    void Tint(const engine::Color& color);
    bool HoldsClaim() const;
};

}  // namespace game
