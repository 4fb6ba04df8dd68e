#pragma once

namespace game {

// The "GameService" object template: one object carrying the analytics start-up service.
void RegisterGameServiceTemplate();

}  // namespace game
