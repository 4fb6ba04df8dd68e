#pragma once
#include <memory>

#include "engine/anim/AnimatorController.h"

namespace game {

class Player;
struct PlayScene;

// The player's figure and what comes with it:
// - templates: "Characters/Player" (four model variants, each with animator, body mesh with a
//   blend shape, face, hand and wing anchors and a height point), one per weight of the weights
//   table (at its `item` path) and "UI/UiMuscleUp" (the floating gain text);
// - in the gym: the figure with its height markers and lifting cameras, and the gym's controls
//   (lift button with its cooldown fill and tap hint, sell button) and figure displays (muscle
//   counter, sale label, height and record labels, spawn anchor of the gain texts), handed to the
//   game manager and the lobby HUD where they have none.
void RegisterPlayerTemplates();
// The animator controller of the player's figures (table anim_player.json).
std::shared_ptr<const engine::AnimatorController> FigureAnimatorController();
// Builds the gym's figure into the scene being loaded and gives it to the scene's controller;
// returns it (null without the figure template).
Player* BuildGymPlayer(const PlayScene& scene);
// The open world's figure: the same template, without the gym's controls and cameras.
Player* BuildWorldPlayer(const PlayScene& scene);

}  // namespace game
