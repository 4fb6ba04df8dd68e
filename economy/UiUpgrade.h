#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace game {

class ItemUpgrade;

// The upgrade panel of the master canvas: one ItemUpgrade row per upgrade and the cheapest
// current price, which the lobby's notice dot reads. Shown by activating its object; while shown
// it locks the camera's turning and hides the lobby HUD.
class UiUpgrade : public engine::Component {
public:
    engine::Ref<engine::Button> btnClose;
    std::vector<engine::Ref<ItemUpgrade>> itemUpgrades;
    std::string moneyMin;       // the cheapest price of the rows that can still be bought
    bool isTutUpgrade = false;  // purchases by advert are allowed

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Refreshes every row and the cheapest price, then the lobby's notice dot.
    void LoadItem();
    // The cheapest price over the rows not at their maximum ("" when none can be bought).
    void UpdateMoneyMin();
    const std::string& GetMoneyUpgradeMin() const { return moneyMin; }

    void OnClickClose();
    // Stores the upgrade tutorial's steps 6 and 4 as done.
    static void RecordTutorialSteps();
};

}  // namespace game
