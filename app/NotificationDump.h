#pragma once
#include <filesystem>

namespace app {

// Adds the dump's `notifications` section: the channels registered and the notifications the
// local-notification stand-in holds. Safe to call more than once.
void RegisterNotificationDump();

// Starts the local-notification stand-in for a run, keeping what it holds in `folder` (nothing
// kept across runs when empty), as the device keeps it.
void StartNotificationStandIn(const std::filesystem::path& folder);

}  // namespace app
