#include "economy/DataGacha.h"

namespace game {

float DataGacha::GetParamItem(TypeEquipment /*kind*/, int /*id*/, TypeOption /*option*/) const { return 0; }

}  // namespace game
