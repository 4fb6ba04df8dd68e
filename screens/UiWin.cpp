#include "screens/UiWin.h"

namespace game {

void UiWin::Init(int /*gold*/) {}

}  // namespace game
