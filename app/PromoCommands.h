#pragma once
#include <optional>
#include <string>

namespace app {

// The commands `net wait [S]` and `installed [PKG ...]` and the dump section "promo".
void RegisterPromoCommands();
struct PromoServer {
    std::string host;
    int port;
};
// "HOST" (port 2688) or "HOST:PORT"; nullopt for anything else.
std::optional<PromoServer> ParsePromoServer(const std::string& text);
// A run's start: the cross-promotion server at `server` (empty or unusable: the build's), no
// application installed, no record read yet.
void StartPromoStandIn(const std::string& server);

}  // namespace app
