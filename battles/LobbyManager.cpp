/*
 * Publishes this object through `instance` when it wakes, replacing whatever was there.
 */
#include "battles/LobbyManager.h"

namespace game {

void LobbyManager::Awake() { instance = this; }

}  // namespace game
