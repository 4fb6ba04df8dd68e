#pragma once

namespace app {

// The dump's screens, buttons, texts and wallet. Safe to call more than once.
void RegisterUiDump();

}  // namespace app
