#include "battles/CheckPoint.h"

#include "battles/Balloon.h"
#include "battles/BoxPointTarget.h"
#include "battles/CharacterRacing.h"
#include "battles/UiRacing.h"
#include "battles/UiRank.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace game {

void CheckPoint::OnTriggerEnter(engine::Collider* other) {
    if (!other || !other->CompareTag(BoxPointTarget::kTag)) return;
    if (BoxPointTarget* box = other->GetComponent<BoxPointTarget>()) Pass(*box);
}

// A racer that has stopped or burst keeps the distance, label and box it had: the track still
// scrolls past it, and its shown distance must stay the one it is ranked by.
void CheckPoint::Pass(BoxPointTarget& box) {
    CharacterRacing* racer = character.get();
    if (racer && !racer->isRacingDone) {
        racer->distance = box.dis;
        racer->index = box.index;
        racer->distanceString = box.txtDistance ? box.txtDistance->text : "";
    }
    if (gameObject()->CompareTag(kPlayerTag) && box.imgPoint) box.imgPoint->SetActive(true);
    if (box.boxNew) box.boxNew->gameObject()->SetActive(true);
    if (box.isBaseEnd && balloon) balloon->SetEnd();
    if (UiRacing* hud = UiRacing::Find(); hud && hud->uiRank) hud->uiRank->UpdateDistance();
}

}  // namespace game
