#pragma once
#include <memory>

#include "framework/FSM.h"
#include "framework/GameState.h"

namespace game {

class EndgameAction;
class GameManager;
class InGameAction;
class LobbyAction;
class UiMainLobby;

// The game's state machine "Game FSM": LOBBY, IN_GAME and END_GAME, one action each. States
// change only through ChangeState; the machine defines no events.
class GameFSM : public FSM {
public:
    explicit GameFSM(game::GameManager* gameManager);
    ~GameFSM();

    // The last state asked for through ChangeState (LOBBY before any request).
    GameState CurrentGameState() const { return currentGameState; }

    FSMState* LobbyGameState = nullptr;
    FSMState* InGameState = nullptr;
    FSMState* EndGameState = nullptr;

    game::LobbyAction& LobbyAction() const { return *lobbyAction; }
    game::InGameAction& InGameAction() const { return *inGameAction; }
    game::EndgameAction& EndgameAction() const { return *endgameAction; }

    // Changes to the state, even when it is the current one (its exit and entry run again).
    // IN_GAME first hides the lobby HUD; END_GAME then deactivates the HUD's main elements.
    // A state without a machine state (PRACTICE) is logged and changes nothing.
    void ChangeState(GameState state);

private:
    UiMainLobby* MainLobby() const;

    game::GameManager* gameManager;
    GameState currentGameState = GameState::LOBBY;
    std::unique_ptr<game::LobbyAction> lobbyAction;
    std::unique_ptr<game::InGameAction> inGameAction;
    std::unique_ptr<game::EndgameAction> endgameAction;
};

}  // namespace game
