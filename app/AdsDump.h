#pragma once

namespace app {

// Adds the `ads` section to the dump: the stand-in's mode and start, every rewarded request
// with its placement, status and outcome, every advert shown with the SDK's events, the
// rewards the `ads` command received, the dialog and waiting popups and the analytics events
// (space-separated lines, so that a script can expect a whole sequence).
void RegisterAdsDump();

}  // namespace app
