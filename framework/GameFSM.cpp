/*
 * Wires three states to one action each and drives them from a single request method. The
 * constructor creates the states first, since each action takes its state as owner, and then
 * registers the actions. ChangeState records the request, updates the lobby HUD where the target
 * needs it and lets the base class run the exit and enter actions.
 */
#include "framework/GameFSM.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "framework/EndgameAction.h"
#include "framework/FSMState.h"
#include "framework/GameManager.h"
#include "framework/InGameAction.h"
#include "framework/LobbyAction.h"
#include "screens/UiMainLobby.h"

namespace game {

GameFSM::GameFSM(game::GameManager* gameManager) : FSM("Game FSM"), gameManager(gameManager) {
    LobbyGameState = AddState(static_cast<int>(GameState::LOBBY));
    InGameState = AddState(static_cast<int>(GameState::IN_GAME));
    EndGameState = AddState(static_cast<int>(GameState::END_GAME));
    lobbyAction = std::make_unique<game::LobbyAction>(LobbyGameState, gameManager);
    inGameAction = std::make_unique<game::InGameAction>(InGameState, gameManager);
    endgameAction = std::make_unique<game::EndgameAction>(EndGameState, gameManager);
    // The states keep plain pointers; the unique_ptr members here own the actions and must hold
    // them for as long as the machine runs.
    LobbyGameState->AddAction(lobbyAction.get());
    InGameState->AddAction(inGameAction.get());
    EndGameState->AddAction(endgameAction.get());
}

GameFSM::~GameFSM() = default;

UiMainLobby* GameFSM::MainLobby() const { return gameManager ? gameManager->MainLobby() : nullptr; }

void GameFSM::ChangeState(GameState state) {
    // Recorded before the switch, so actions run by the change already see the new value. For
    // PRACTICE it changes although the machine stays in its old state.
    currentGameState = state;
    switch (state) {
        case GameState::LOBBY:
            ChangeToState(LobbyGameState);
            return;
        case GameState::IN_GAME:
            if (UiMainLobby* hud = MainLobby()) hud->Show(false, true);
            ChangeToState(InGameState);
            return;
        case GameState::END_GAME:
            ChangeToState(EndGameState);
            // Comes after END_GAME's enter actions, whereas IN_GAME hides the HUD before its own.
            if (UiMainLobby* hud = MainLobby()) hud->ActiveUiLobby(false);
            return;
        default:
            engine::Debug::LogError(fmt::format("{} has not been set up.", GameStateName(state)));
    }
}

}  // namespace game
