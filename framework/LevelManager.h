#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/LevelResult.h"

namespace game {

class BalloonRacingController;

// The level manager of a play scene: registers the scene with the game manager on its first
// frame and decides the level's result (the first one is final).
class LevelManager : public engine::Component {
public:
    // The loaded play scene's level manager; null once it is gone.
    static LevelManager* Instance() { return instance.get(); }

    engine::Ref<BalloonRacingController> balloonRacing;  // the scene's mode controller
    LevelResult Result = LevelResult::NotDecided;

    void Awake() override;  // publishes the instance
    // Sets the level up, then registers with the game manager.
    void Start() override;

    virtual void SetUpLevelEnvironment();  // resets the level state
    virtual void ResetLevelState();        // the result is undecided again
    virtual void StartLevel() = 0;
    // Keeps the first result and has the game manager end the level 0.5 s later; a later request
    // is logged as a warning and changes nothing.
    virtual void EndGame(LevelResult result);

    // The only way a level ends: the mode controller stops its play step, then EndGame.
    void SetEndGame(LevelResult result);

protected:
    static inline engine::Ref<LevelManager> instance;
};

// The result's name as the log shows it ("Win").
const char* LevelResultName(LevelResult result);

}  // namespace game
