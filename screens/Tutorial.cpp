#include "screens/Tutorial.h"

namespace game {

void Tutorial::StopTutUpgrade() {}

}  // namespace game
