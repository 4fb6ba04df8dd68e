#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/Text.h"

namespace engine {
class Joystick;
}

namespace game {

class AiMove;
class Player;

// The player's walking figure in the gym and the open world: it walks with the on-screen
// joystick "Movement", turns smoothly toward its heading, switches scenes through its zone
// triggers and walks out of the gym.
class PlayerController : public engine::Component {
public:
    static constexpr const char* kJoystickName = "Movement";
    static constexpr float kTurnSmoothTime = 0.1f;
    static constexpr float kScaleOutSeconds = 1.5f;  // back to scale 1 before leaving the gym
    static constexpr float kWalkOutSeconds = 1.0f;   // from the machine to posOut
    static constexpr float kMinInput = 0.1f;         // the least stick that walks

    // Set with the scene.
    engine::Ref<engine::CharacterController> character;
    float speed = 5.0f;  // units per second
    engine::Ref<engine::Transform> posOut;  // where the figure stops outside the gym door
    bool isTut = false;                     // no bot tags open while set
    engine::Ref<engine::GameObject> objUI;  // the name label
    std::vector<engine::Ref<engine::GameObject>> objUIs;
    engine::Ref<engine::Text> txtName;
    std::vector<engine::Ref<engine::Text>> txtNames;

    // Taken on the first frame (the figure's Player when created).
    engine::Ref<engine::Animator> animator;
    engine::Ref<game::Player> player;
    float turnSmoothTime = kTurnSmoothTime;
    float turnSmooth = 0.0f;  // the yaw smoothing's running velocity

    // This frame's stick and walking direction.
    float horizontal = 0.0f;
    float vertical = 0.0f;
    engine::Vector3 moveDir;

    bool isOpenZone = false;   // the first-battle tutorial holds the figure at its bot
    bool isOpenGacha = false;  // the figure stands at a gacha stand

    // Walks the figure out of the gym: sells the muscle, back to the slim body and default look,
    // then grows to scale 1 and walks to posOut, where the joystick shows.
    void ExitZone();
    // A bot's challenge: the PK popup opens, except in the gym and over the collection screen.
    void PK(const std::string& playerName, const std::string& cp, AiMove* ai);
    void SetName(const std::string& name);
    // The animator bool "Run" as this figure last set it.
    bool IsRun() const { return run.value_or(false); }
    // The on-screen joystick "Movement" of the screen registry, shown or hidden; null when none.
    static engine::Joystick* MovementJoystick();
    // The stick's horizontal and vertical axes; 0 without a stick.
    static engine::Vector2 StickAxes();
    // Where the axes walk a figure: (-h, 0, -v) normalised; short of kMinInput it stands.
    static engine::Vector3 MoveDirection(engine::Vector2 axes);
    // Turns `body` toward `direction`, eased over `smoothTime` (`turnVelocity` carried between
    // frames), and moves it by direction x speed with gravity through `controller`.
    static void Step(engine::Transform& body, engine::CharacterController* controller, const engine::Vector3& direction,
                     float speed, float& turnVelocity, float smoothTime);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

private:
    // Writes the animator bool "Run" when it changes.
    void SetRun(bool isRun);
    void MeetBot(engine::Collider& other);
    void EndWalkToGym();
    void WalkToDoor();
    void ArriveOutside();

    std::optional<bool> run;  // the value last written, unknown after an enable
};

}  // namespace game
