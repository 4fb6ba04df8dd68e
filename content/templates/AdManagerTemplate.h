#pragma once

namespace game {

// The "AdManager" object template: the advert facade's object with the mediation adapter on its
// first child. The start scene holds one (instantiated from this template).
void RegisterAdManagerTemplate();

}  // namespace game
