#pragma once

namespace app {

// `preset NAME`: writes the saved values of a ready-made player, so that a script starts past
// what it does not test. `preset tutorial-done`: every tutorial step recorded. Safe to call more
// than once.
void RegisterPresetCommand();

}  // namespace app
