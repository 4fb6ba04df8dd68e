#include "screens/Tutorial.h"

namespace game {

// LATER(tutorial): the upgrade hint.
void Tutorial::StopTutUpgrade() {}

}  // namespace game
