#include "battles/MobManager.h"

namespace game {

engine::Vector3 MobManager::GetPointLobbyRandom() const { return engine::Vector3::zero(); }

}  // namespace game
