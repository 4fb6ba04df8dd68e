#pragma once

namespace app {

// Adds the dump's "upgrades" section: the upgrade panel (shown, cheapest price, advert purchases
// allowed, each row's label, price, maximum and affordable look), the lobby's notice dot, and the
// gym figure's lift interval and "SpeedLifting" animation speed (null without a panel).
void RegisterUpgradeDump();

}  // namespace app
