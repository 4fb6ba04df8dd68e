/*
 * Describes the open world's gacha stands and guide lines, and the matching map's walking figure,
 * for the state dump. Both sections start from the current BalloonRacingController; the stands
 * also need the MobManager. Each gives null when what it starts from is absent, and otherwise
 * copies flags and timers as they stand, without working out what they lead to.
 */
#include "app/StandDump.h"

#include "app/DumpPoint.h"
#include "app/StateDump.h"
#include "battles/CharacterMove.h"
#include "battles/MMapGuide.h"
#include "battles/MobManager.h"
#include "battles/NpcGacha.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/GameManager.h"
#include "framework/GameTypes.h"
#include "gameplay/BalloonRacingController.h"
#include "screens/UiController.h"

namespace app {
namespace {
using engine::Json;

// "odds" is ordered legend, rare, common. The timers are raw values, so read each beside its flag:
// "nextOffer" with "inZone", "pendingIn" with "pending".
Json Stand(const game::NpcGacha& stand) {
    return {{"object", stand.gameObject()->name},
            {"kind", game::TypeEquipmentName(stand.typeEquipment)},
            {"price", stand.numberGem},
            {"odds", Json::array({stand.percentLegend, stand.percentRare, stand.percentCommon})},
            {"isVideo", stand.isVideo},
            {"isTut", stand.isTut},
            {"inZone", stand.isCheckShow},
            {"nextOffer", stand.timeCheckShow},
            {"pending", stand.isShowPopup},
            {"pendingIn", stand.timeShowX2Luck}};
}

// Without a line the corners are empty and "shown" is false. A hidden line still lists its
// corners, so corners alone do not mean that the guide is visible.
Json Guide(const game::MMapGuide& guide) {
    Json corners = Json::array();
    if (const engine::LineRenderer* line = guide.groundGuide.get())
        for (const engine::Vector3& corner : line->GetPositions()) corners.push_back(DumpPoint(corner));
    const engine::Transform* target = guide.posCharacter.get();
    return {{"object", guide.gameObject()->name},
            {"target", target ? Json(target->gameObject()->name) : Json(nullptr)},
            {"havePath", guide.havePath},
            {"shown", guide.groundGuide && guide.groundGuide->gameObject()->activeInHierarchy()},
            {"corners", corners}};
}

Json Stands() {
    const game::MobManager* mobs = game::MobManager::Instance.get();
    const game::BalloonRacingController* mode = game::BalloonRacingController::Current();
    // The manager supplies the stands and guides, the mode the world's popup values, so both must
    // exist.
    if (!mobs || !mode) return nullptr;
    Json stands = Json::array(), guides = Json::array();
    for (const auto& stand : mobs->GetNpcGachas())
        if (stand) stands.push_back(Stand(*stand));
    for (const auto& guide : mobs->mMapGuides)
        if (guide) guides.push_back(Guide(*guide));
    const game::UiController* screens = game::GameManager::Screens();
    // Null when there is no popup object, false when it exists but is hidden.
    const engine::GameObject* popup = screens ? screens->uigacha.get() : nullptr;
    return {{"list", stands},
            {"popupShown", popup ? Json(popup->activeInHierarchy()) : Json(nullptr)},
            {"tutGacha", mobs->isTutGacha},
            {"worldPopup", mode->isShowPopup},
            {"worldPopupIn", mode->checkTimeShowPopup},
            {"guides", guides}};
}

// The gym is tested first and wins if both flags are set; null means that the figure is entering
// neither gate.
const char* Gate(const game::CharacterMove& figure) {
    if (figure.isLoadSceneLifting) return "gym";
    if (figure.isLoadSceneBattle) return "battle";
    return nullptr;
}

Json MatchingFigure() {
    const game::BalloonRacingController* mode = game::BalloonRacingController::Current();
    const game::CharacterMove* figure = mode ? mode->characterMove.get() : nullptr;
    if (!figure) return nullptr;
    // Kept in a variable because it decides two values below. The null test is needed, as a JSON
    // string cannot be built from a null pointer, and the timer is given only while a gate is
    // being entered.
    const char* gate = Gate(*figure);
    return {{"position", DumpPoint(figure->transform()->position())},
            {"run", figure->animator && figure->animator->GetBool("Run")},
            {"model", figure->animator ? Json(figure->animator->gameObject()->name) : Json(nullptr)},
            {"name", figure->txtName ? Json(figure->txtName->text) : Json(nullptr)},
            {"cp", figure->txtCp ? Json(figure->txtCp->text) : Json(nullptr)},
            {"petId", figure->PetId},
            {"wingId", figure->WingId},
            {"gate", gate ? Json(gate) : Json(nullptr)},
            {"gateIn", gate ? Json(figure->timerLoadScene) : Json(nullptr)}};
}

}  // namespace

void RegisterStandDump() {
    // The lambdas drop the host argument, which a section must accept but these two do not use.
    StateDump::AddSection("stands", [](GameHost&) -> Json { return Stands(); });
    StateDump::AddSection("matchingFigure", [](GameHost&) -> Json { return MatchingFigure(); });
}

}  // namespace app
