#pragma once
#include <filesystem>

namespace app {

// Adds the `remote` command (`remote set KEY VALUE`: the remote-configuration server serves
// VALUE for KEY from the next fetch on) and the dump's `remote` section. Safe to call more than once.
void RegisterRemoteCommands();

// Starts the analytics and remote-configuration stand-ins afresh for a run: the event file and
// the activated remote values live in `folder`, or nowhere when it is empty.
void StartAnalyticsStandIn(const std::filesystem::path& folder);

}  // namespace app
