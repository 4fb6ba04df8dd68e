#pragma once
#include <memory>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

namespace game {

class PopupGDPR;

// The start scene's splash: holds the game back until the consent popup has been seen once,
// starts the adverts, loads the master scene behind a loading bar and fades out once it is loaded.
class LoadingStartManager : public engine::Component {
public:
    static LoadingStartManager* Instance() { return instance.get(); }

    engine::Ref<engine::CanvasGroup> group;  // the splash, destroyed after its fade
    engine::Ref<engine::Image> imgLoading;   // the bar's fill shows the progress
    float timeLoading = 5;                   // seconds for the bar to reach 0.9
    std::shared_ptr<engine::AsyncOperation> loadSceneAsync;
    engine::Ref<PopupGDPR> popupGDPR;

    void Awake() override;
    // Passes the consent gate: initialises at once, or when the popup closes.
    void Start() override;
    // The start-up proper; runs once per start.
    void Init();

private:
    engine::Routine Fade();

    static inline engine::Ref<LoadingStartManager> instance;
};

}  // namespace game
