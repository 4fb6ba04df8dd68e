/*
 * Sets up the game's content in one call: first the folder of tuning tables, then the object
 * templates, then the scene builders. It builds no scene itself; a scene is loaded by its index
 * afterwards, so this call has to come before the first load.
 */
#include "content/Content.h"

#include "content/ContentData.h"
#include "content/scenes/BattleScene.h"
#include "content/scenes/GymScene.h"
#include "content/scenes/MasterScene.h"
#include "content/scenes/MatchingScene.h"
#include "content/scenes/OpenWorldScene.h"
#include "content/scenes/StartScene.h"
#include "content/templates/AdManagerTemplate.h"
#include "content/templates/CosmeticTemplates.h"
#include "content/templates/GachaTemplates.h"
#include "content/templates/GameServiceTemplate.h"
#include "content/templates/PlayerTemplate.h"
#include "content/templates/PopupDialogCanvasTemplate.h"
#include "content/templates/PopupRateGameTemplate.h"
#include "content/templates/SoundManagerTemplate.h"
#include "content/templates/WaitingCanvasTemplate.h"

namespace game {

void RegisterContent(const ContentOptions& options) {
    // Comes first, so that a table read from here on is looked up in the tuning folder. It also
    // forgets tables loaded earlier.
    ContentData::SetDataDirectory(options.dataDirectory);
    RegisterAdManagerTemplate();
    RegisterCosmeticTemplates();
    RegisterGachaTemplates();
    RegisterGameServiceTemplate();
    RegisterPlayerTemplates();
    RegisterPopupDialogCanvasTemplate();
    RegisterPopupRateGameTemplate();
    RegisterSoundManagerTemplate();
    RegisterWaitingCanvasTemplate();
    RegisterStartScene();
    RegisterMasterScene();
    RegisterGymScene();
    RegisterMatchingScene();
    RegisterBattleScene();
    RegisterOpenWorldScene();
}

}  // namespace game
