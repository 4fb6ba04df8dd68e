/*
 * Copies the contestant's name and formatted CP to the card's labels whenever the card is enabled.
 */
#include "battles/UiPeople.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Calculation.h"

namespace game {

void UiPeople::OnEnable() {
    if (image) image->SetNativeSize();
    if (txtName) txtName->text = name;
    if (txtPower) txtPower->text = Calculation::FormatValue(power);
}

}  // namespace game
