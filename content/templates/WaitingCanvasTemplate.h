#pragma once

namespace game {

// The "Popup/WaitingCanvas" object template: a screen canvas over everything that takes every
// tap, with a spinner and the waiting text.
void RegisterWaitingCanvasTemplate();

}  // namespace game
