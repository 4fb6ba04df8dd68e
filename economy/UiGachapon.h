#pragma once
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "economy/ItemGacha.h"
#include "economy/MyDataObject.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "framework/GameTypes.h"

namespace game {

class DataGacha;
class GachaItemMono;

// The roll screen: a reel of item icons that runs for 5 s and stops with the prize under the
// centre line, then the prize panel with its copies, level stars and bonuses. It owns the two
// owned collections, loaded once a run; the prize is added, saved and equipped as the roll starts
// and worn on the player's figure when claimed. Shown by activating its object.
class UiGachapon : public engine::Component {
public:
    static constexpr float kRollSeconds = 5.0f;

    std::shared_ptr<DataGacha> dataGacha;
    MyDataObject myDataObjectPets;
    MyDataObject myDataObjectWings;
    bool isInit = false;

    // The reel: parallel lists, one entry per slot, the slots side by side under `reel`.
    engine::Ref<engine::RectTransform> reel;
    std::vector<engine::Ref<engine::Image>> listHolder;  // tier backgrounds
    std::vector<engine::Ref<engine::Image>> listImage;   // icons
    std::vector<engine::Ref<GachaItemMono>> gachaItemMonos;
    engine::Ref<engine::RectTransform> centerLine;
    float slotStep = 200;     // the reel's distance from one slot to the next
    int rewardPosition = 17;  // the slot that carries the prize
    bool isGacha = false;     // the reel runs
    engine::Ref<GachaItemMono> currentItem;

    // The prize panel.
    engine::Ref<engine::GameObject> panelReward;
    engine::Ref<engine::Button> btnClaim;
    engine::Ref<engine::Button> btnLv;
    engine::Ref<engine::Image> iconReward;
    engine::Ref<engine::Image> packReward;
    engine::Ref<engine::Text> txtParam;
    engine::Ref<engine::Text> txtLv;
    engine::Ref<engine::Text> txtNumber;
    engine::Ref<engine::Image> imgNumberItem;
    std::vector<engine::Ref<engine::Image>> imgStars;
    std::array<engine::Sprite, 2> iconStars;  // 0 empty, 1 filled
    engine::Ref<engine::GameObject> objUpgrade;

    // The prize.
    TypeEquipment typeEquipment = TypeEquipment::Pet;
    std::optional<ItemGacha> itemGacha;
    int level = 0;
    int numberItem = 0;  // the entry's spare copies

    std::array<engine::Sprite, 3> bg;  // 0 NORMAL, 1 MEDIUM, 2 VIP

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Loads both collections from the store the first time (a kind without one starts empty).
    void Init();
    // The loaded collection of Pet or Wing; none for other kinds.
    MyDataObject* GetMyDataObject(TypeEquipment kind);
    // Stores the kind's whole collection under "DataSkinGame" + kind.
    void Save(TypeEquipment kind);

    // Adds `item` to its collection, saves it, shows the entry and fills the reel.
    void SetUpReward(TypeEquipment kind, bool isVideo, const ItemGacha& item);
    void SetItemUpgrade(const DataObject& entry);
    void SetLevelStars();
    void GachaRoll(bool isVideo);
    // The tier background; NONE means the prize's tier.
    engine::Sprite GetBg(TypeGacha tier) const;

    void OnClickBtnClaim();
    void OnClickUpgrade();

private:
    engine::Routine RollFor5Seconds();
    void MoveReel(float elapsed);
    void HighlightUnderLine();
    void ShowSlot(int slot, const ItemGacha& item);
    // Level, copies, stars and copy bar of `entry`, and its collection saved.
    void ShowCopies(const DataObject& entry);

    float rollElapsed = 0;
    bool bound = false;
};

}  // namespace game
