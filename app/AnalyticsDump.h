#pragma once

namespace app {

// Adds the dump's `analytics` section: the user properties and the event file read back, one
// entry a line as the analytics stand-in wrote it. Safe to call more than once.
void RegisterAnalyticsDump();

}  // namespace app
