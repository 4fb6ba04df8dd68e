#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "framework/DataConversation.h"

namespace game {

// The name tag over a figure: shows a name, faces the way the camera looks (a bot's tag only),
// and now and then shows a speech bubble with a chat line for a few seconds.
class LookAtCamera : public engine::Component {
public:
    static constexpr float kShowChatSeconds = 5.0f;
    static constexpr float kMinChatDelay = 7.0f;   // between a bubble closing and the next
    static constexpr float kMaxChatDelay = 12.0f;

    engine::Ref<engine::Transform> camera;  // the main camera's, taken on the first frame
    engine::Ref<engine::Text> txtPlayer;    // the name
    engine::Ref<engine::Text> txtChat;      // the bubble's text
    engine::Ref<engine::GameObject> objChat;  // the bubble
    bool isPlayer = false;     // the player's own tag: the stored name, and no turning
    float timeChat = 0;        // until the next bubble; set with the tag (0 shows one at once)
    float timeShowChat = 0;    // left for the bubble on screen
    bool isShowChat = false;

    // The chat lines the bubbles draw from. The game manager hands over its DataConversation asset.
    static void SetDataConversation(std::shared_ptr<const DataConversation> conversation);

    void Start() override;
    void LateUpdate() override;

private:
    void ShowChat();
    void HideChat();

    static inline std::shared_ptr<const DataConversation> dataConversation;
};

}  // namespace game
