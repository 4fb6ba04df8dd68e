#pragma once
#include <memory>
#include <string>

namespace engine {
class AnimatorController;
class Transform;
}  // namespace engine

namespace game {

class AiPlayer;
class Human;
class PumpBalloon;
struct PlayScene;

// The pump rig under a figure: the hand and foot pumps with their balloon anchors and camera
// targets ("Pumps/PumpHand", "Pumps/PumpLeg"), the two pop effects, the boost marker, a label
// canvas with name and CP per model variant, the player's "You" marker, and on every model
// variant the hand anchor and cord of the carried balloon and the relay of the pump clip's event.
// The battle and carried balloons are the templates "Balloon/BattleBalloon" and "Balloon/WalkBalloon".
PumpBalloon* BuildPump(Human& figure, bool isPlayer);

// A hidden bot body named `name` with four model variants that play `controller`.
AiPlayer* BuildBot(const std::string& name, engine::Transform* parent,
                   const std::shared_ptr<const engine::AnimatorController>& controller);

// The bots of the gym or the open world, given to the scene's controller: `lifters` lifting bots
// (aiPlayers) and `pumpers` pumping bots with their pump rigs (aiPlayerBattles), playing the
// animator content of the scene's player figure.
void BuildWorldBots(const PlayScene& scene, int lifters, int pumpers);

}  // namespace game
