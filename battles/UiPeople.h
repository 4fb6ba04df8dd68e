#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// One contestant's card on the matching screen. It shows its values when it is enabled, so they
// are set before the card is shown.
class UiPeople : public engine::Component {
public:
    std::string name;
    std::string power;    // the CP, a decimal big-number text
    float powerSize = 0;  // the balloon power of the contestant's weight
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> txtName;
    engine::Ref<engine::Text> txtPower;
    int PetId = -1;
    int WingId = -1;
    int idModel = 0;
    float valueBlend = 0;

    void OnEnable() override;
};

}  // namespace game
