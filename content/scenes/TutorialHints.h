#pragma once

namespace game {

class Tutorial;
class UiController;

// Builds the master canvas's tutorial, hidden, over the lobby HUD: the step objects (tap to lift
// over the lift button, sell over the sell button, buy over the buy button, tap to pump over the
// whole screen), the hint hands of the free double hand, the upgrade button, the way out of the
// lifting machine and the first challenge, the instruction line, the joystick hand beside it and
// the upgrade screen's hint inside that screen. Hands it to the registry. Called inside the master
// scene's build scope, after the lobby HUD and the upgrade panel.
Tutorial* BuildTutorial(UiController& registry);

}  // namespace game
