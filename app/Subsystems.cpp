/*
 * Runs the registration functions of the app's commands and dump sections in one fixed sequence,
 * once per process.
 */
#include "app/Subsystems.h"

#include "app/AdsCommands.h"
#include "app/AdsDump.h"
#include "app/AnalyticsDump.h"
#include "app/BattleDump.h"
#include "app/BoostDump.h"
#include "app/CameraDump.h"
#include "app/ClockCommand.h"
#include "app/FlowDump.h"
#include "app/GachaDump.h"
#include "app/InputDump.h"
#include "app/LeaderboardDump.h"
#include "app/NotificationDump.h"
#include "app/PlayerDump.h"
#include "app/PresetCommand.h"
#include "app/PromoCommands.h"
#include "app/RaceDump.h"
#include "app/RemoteCommands.h"
#include "app/RewardsDump.h"
#include "app/ReviewCommands.h"
#include "app/ShopDump.h"
#include "app/SoundDump.h"
#include "app/StandDump.h"
#include "app/StickCommand.h"
#include "app/TutorialDump.h"
#include "app/UiCommands.h"
#include "app/UiDump.h"
#include "app/UpgradeDump.h"
#include "app/UrlDump.h"
#include "app/WalkerDump.h"

namespace app {

void RegisterSubsystems() {
    // The initializer of a function-local static runs on the first call and is skipped afterwards.
    // RegisterTutorialDump and RegisterUiDump have no guard of their own, so this one keeps their
    // sections from being added twice. A function called from here must not call
    // RegisterSubsystems back, because re-entering the initializer of a static is undefined
    // behaviour.
    static const bool registered = [] {
        RegisterFlowDump();
        RegisterUiCommands();
        RegisterUiDump();
        RegisterPlayerDump();
        RegisterSoundDump();
        RegisterAdsCommands();
        RegisterAdsDump();
        RegisterStickCommand();
        RegisterInputDump();
        RegisterPresetCommand();
        RegisterBattleDump();
        RegisterRaceDump();
        RegisterLeaderboardDump();
        RegisterUrlDump();
        RegisterWalkerDump();
        RegisterStandDump();
        RegisterGachaDump();
        RegisterRemoteCommands();
        RegisterAnalyticsDump();
        RegisterUpgradeDump();
        RegisterClockCommand();
        RegisterRewardsDump();
        RegisterShopDump();
        RegisterBoostDump();
        RegisterTutorialDump();
        RegisterReviewCommands();
        RegisterNotificationDump();
        RegisterCameraDump();
        RegisterPromoCommands();
        // The value carries no result; it gives the static something to hold once the calls have
        // returned.
        return true;
    }();
    (void)registered;
}

}  // namespace app
