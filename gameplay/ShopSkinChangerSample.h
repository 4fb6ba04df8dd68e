#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "gameplay/SkinChangerFigurine.h"

namespace game {

// The dresser of the shop's preview figure: its pet stands still on a plinth and plays its
// action every few seconds while the preview is shown.
class ShopSkinChangerSample : public SkinChangerFigurine {
public:
    static constexpr float kFirstAction = 10.0f;  // seconds after the preview is shown
    static constexpr float kActionPeriod = 5.0f;

    engine::Ref<engine::Transform> transPets;  // the plinth

    void ChangePet(int id) override;
    void OnEnable() override;

private:
    engine::Routine PlayActions();

    engine::Coroutine actions;
};

}  // namespace game
