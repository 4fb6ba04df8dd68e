#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "gameplay/TypeMap.h"

namespace game {

class GameManager;
class MobManager;
class Player;

// The mode controller of a play scene: sets the scene up for its map type when LOBBY is entered
// and runs the play step of that map every frame in LOBBY. The play modes themselves come with
// the gym, the battles and the open world.
class BalloonRacingController : public engine::Component {
public:
    TypeMap typeMap = TypeMap::Lobby;  // set with the scene
    bool isInGame = false;  // the per-frame play step runs
    bool isBattle = false;  // a pump battle or race has started here: LOBBY entries skip the set-up
    bool isPump = false;    // the battle map is in its pump phase
    // Gym boosts running: five lifts a request, two lifts a request (both hands), doubled gain texts.
    bool isBuff_X5_Click = false;
    bool isBuff_Double_Hand = false;
    bool isBuff_X2_Click = false;

    engine::Ref<game::Player> player;          // the player's figure of the gym and the open world
    engine::Ref<game::MobManager> mobManager;  // the bot manager
    game::GameManager* gameManager = nullptr;  // taken by Init

    // LOBBY entry: clears isPump, takes the game manager and, unless a battle runs, sets the map up.
    void Init();
    void InitMap();
    void InitMapLobby();
    void InitMapLifting();
    void InitMapMatching();
    void InitMapRacing();
    void InitMapAll();
    // Every frame in LOBBY; nothing while the level is not in game.
    void OnUpdate();
};

}  // namespace game
