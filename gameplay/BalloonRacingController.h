#pragma once
#include <vector>

#include "battles/PosRacing.h"
#include "battles/RaceBoosts.h"
#include "battles/RaceStart.h"
#include "battles/StartLineWalk.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/render/DollyPath.h"
#include "engine/render/Texture.h"
#include "engine/render/VirtualCamera.h"
#include "gameplay/GymOffers.h"
#include "gameplay/TypeMap.h"

namespace game {

class AiMove;
class AiPlayer;
class Balloon;
class CharacterMove;
class CharacterRacing;
class DataMapSwitches;
class GameManager;
class MapMove;
class MobManager;
class Player;
class PlayerController;
class SetCameraBattle;

// The mode controller of a play scene, one per scene. When LOBBY is entered it sets the scene up
// for its map type: the HUD parts and map objects of the map's column in the switch table
// (DataMapSwitches), then the map's own steps; every frame in LOBBY it runs the play step of that
// map. On the battle map it starts the pump battle; the walk to the start line (StartLineWalk),
// the race's start (RaceStart) and the race boosts (RaceBoosts) are carried out by their own
// classes on its scene references. It holds the flags the other play parts share and the
// scene's figures, balloons and cameras.
class BalloonRacingController : public engine::Component {
public:
    // Map type and shared flags.
    TypeMap typeMap = TypeMap::Lobby;  // set with the scene
    bool isInGame = false;             // the per-frame play step runs
    bool isBattle = false;             // a battle has started here: LOBBY entries skip the set-up
    bool isPump = false;               // the battle map is in its pump phase
    bool isTut = false;                // a tutorial step runs on this map
    bool isTutLifting = false;         // the gym's first tutorial steps are not all done
    bool isTutUpgrade = false;         // the upgrade-hint timer runs
    bool isBalloonNotExplosion = false;  // the player's pump balloon cannot burst
    // Gym boosts and offers (GymBoosts sets and clears the boost flags, GymOffers runs the timers).
    bool isBuff_X5_Click = false;     // five lifts a request
    bool isBuff_Double_Hand = false;  // two lifts a request (both hands)
    bool isBuff_X2_Click = false;     // doubled gain texts
    bool isBuff_X5_Speed = false;     // the +5-levels speed boost runs
    bool isBuff_X5_Item = false;      // the +5-weights boost runs
    // An offer shown whose boost has not run to its end since: it stays out of the popup rotation.
    bool isShow_Icon_Double_Hand = false, isShow_Icon_Auto_Click = false, isShow_Icon_X2_Click = false;
    bool isShow_Icon_Gem = false;     // the gem offer is up
    bool isShowPopup = false;         // an offer popup is open
    int indexPopup = 0;               // the popup rotation's turn: 0 double hand, 1 auto click, 2 x2 click
    int indexUiBuff = 0;              // the booster rotation's turn: 0 five-click, 1 speed
    float time_check_show_popup = 10.0f;  // before the popup rotation (or the open world's gem offer) runs
    float time_Check_Show_Double_Hand = 10.0f, time_Check_Show_Auto_Click = 10.0f, time_Check_Show_X3_Click = 10.0f;
    float time_Check_Show_Gem = 10.0f;
    float time_show_popup_setting = 50.0f;  // the offers' base period
    // The boosters' waits, as the gym scene sets them: the first five-click booster after 40 s.
    float time_check_show_buff = 30.0f, time_show_buff_x5_autoclick = 10.0f, time_show_buff_x5_speed = 10.0f;
    float timeTutUpgrade = 0.0f;      // gym time counted by the upgrade-hint timer
    float timeShowBubble = 15.0f;     // seconds to the next bubble
    float checkTimeShowPopup = 40.0f;  // to the next x2-luck offer (gym) or gem offer repeat (open world)

    // Scene references, set with the scene.
    engine::Ref<game::Player> player;        // the player's figure of the gym and the open world
    engine::Ref<game::Player> playerBattle;  // the player's figure of the pump battle
    engine::Ref<game::PlayerController> playerController;  // the walking figure of the gym and the open world
    std::vector<engine::Ref<AiPlayer>> aiPlayers;        // the lifting bots
    std::vector<engine::Ref<AiPlayer>> aiPlayerBattles;  // the contestants; the open world's pumpers
    engine::Ref<CharacterRacing> characterRacing;        // the player's race figure
    std::vector<engine::Ref<CharacterRacing>> aiRacing;  // the rivals' race figures, by seat order
    engine::Ref<Balloon> balloonCharacter;               // the player's race balloon
    std::vector<engine::Ref<Balloon>> balloonAi;         // the rivals' race balloons, same order
    std::vector<engine::Vector3> posHumanBattle;         // the pump battle's seats, by slot
    std::vector<game::PosRacing> posRacing;              // one start-line spot per slot
    engine::Ref<engine::GameObject> peopleBattle;        // the battle's crowd
    engine::Ref<SetCameraBattle> cameraBattle;           // the pump battle's camera
    engine::Ref<engine::VirtualCamera> cameraWalk;       // the walk's camera, on a tracked dolly
    engine::Ref<engine::VirtualCamera> cameraRacing;     // the race camera
    std::vector<engine::Ref<engine::DollyPath>> path;    // the walk camera's path, one per slot
    engine::Ref<engine::Transform> characterLookat;      // walks the player's battle figure; the walk camera's target
    engine::Ref<engine::GameObject> objCam;              // the walk camera's object, shown by the battle clock
    float timeMove = 3.0f;                               // seconds of the player's walk
    const engine::Prefab* objBalloon = nullptr;          // the matching map's decorative balloon
    std::vector<engine::Texture> txtBalloons;            // and its textures
    engine::Ref<game::MobManager> mobManager;            // the open world's bot manager
    std::vector<engine::Ref<AiMove>> aiMoves;            // the walking bots
    engine::Ref<CharacterMove> characterMove;            // the matching map's figure
    std::vector<engine::Ref<engine::GameObject>> objZones;  // the open world's zone objects
    engine::Ref<game::MapMove> MapMove;                  // the race track's scenery

    int indexPath = 0;  // the player's slot, set by the seating
    StartLineWalk walk{*this};

    engine::Ref<game::GameManager> gameManager;  // taken by Init

    // The loaded play scene's controller (its level manager's), or null.
    static BalloonRacingController* Current();

    // LOBBY entry: clears isPump, takes the game manager and, unless a battle runs, sets the map up.
    void Init();
    void InitMap();
    void InitMapLobby();
    void InitMapLifting();
    void InitMapMatching();
    void InitMapRacing();
    void InitMapAll();
    // Every frame in LOBBY.
    void OnUpdate();

    // The gym's offers (GymOffers).
    void InitPopup() { offers.InitPopup(); }
    void CheckShowPopup() { offers.CheckShowPopup(); }
    void CheckShowUiBuff() { offers.CheckShowUiBuff(); }
    void CheckTimeTutUpgrade() { offers.CheckTimeTutUpgrade(); }
    void CheckShowPopupLobby() { offers.CheckShowPopupLobby(); }
    void ShowPopup() { offers.ShowPopup(); }
    void ShowPopupGem() { offers.ShowPopupGem(); }
    void SaveTimeTut() { offers.SaveTimeTut(); }

    // Battle map: after the seating, the pump battle starts.
    void StartPump();
    void Revive();
    void PeopleBattle(bool isBattle);
    // After the pump phase's countdown: the walk to the start line.
    void StartMove();
    // From the fight button, in this order.
    void Racing();
    void StartRacing();
    // Race boosts against the rivals; a bursting one tells whether a rival in flight was hit.
    void BuffSlow();
    void BuffIceBound();
    bool BuffMeteorite();
    bool BuffLightning();

    // The walk, independent of the game state.
    void Update() override;

private:
    // Each map type's set-up and play step.
    struct Mode {
        TypeMap map;
        void (BalloonRacingController::*init)();
        void (BalloonRacingController::*update)();
    };
    static const Mode* ModeOf(TypeMap map);
    // The map's column of the switch table: the (last) switches when `last`, the others otherwise.
    void ApplySwitches(bool last) const;
    void SetLevelBattle();
    void UpdateLifting();
    void UpdateMapAll();
    void UpdatePump();
    void UpdateBubble(float minWait, float maxWait, int firstBubble, int endBubble);
    void SpawnBalloons();
    engine::Routine LoadRevive();

    RaceStart raceStart{*this};
    RaceBoosts boosts{*this};
    GymOffers offers{*this};
};

}  // namespace game
