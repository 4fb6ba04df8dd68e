#pragma once

namespace app {

// Adds the dump's "shop" section: the cosmetics and weights shop (shown, the active tab, each
// tab's kind and look, the shown grid's page, pages and dots, its cells with their catalogue id,
// name, badge, frame, veil and background, the selected and in-use cells, the action buttons and
// the price with its look, the large icon and lines, the preview figure's skin, hat, mask and
// pet, and whether the camera pad is locked) and the "pets" section: every pet of the loaded scenes with its owner, position, distance
// to the owner, speeds, roaming distance, target and whether it moves.
void RegisterShopDump();

}  // namespace app
