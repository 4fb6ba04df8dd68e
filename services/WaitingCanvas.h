#pragma once
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "framework/Singleton.h"

namespace game {

// The waiting popup: a blocking overlay with a text, hidden by its caller or by its time-out,
// which then runs the time-out action.
class WaitingCanvas : public Singleton<WaitingCanvas> {
public:
    static constexpr SingletonAttribute singletonAttribute{"Popup/WaitingCanvas", true};

    bool isShow = false;
    engine::Ref<engine::Text> text;  // set with the template

    // Shows `txt`; after `timeout` seconds of game time hides and runs `timeoutAction` (if any).
    // A second Show replaces the running time-out.
    void Show(const std::string& txt, std::function<void()> timeoutAction, float timeout);
    void Hide();
    // Seconds until the running time-out fires; 0 when none runs.
    float timeLeft() const;

protected:
    // Hides itself unless already asked to show.
    void OnAwake() override;

private:
    engine::Routine TimeOut(float seconds);
    void CancelTimeOut();

    engine::Coroutine timeOutDisposable;  // the running time-out, if valid
    std::function<void()> timeoutAction;
    double timeOutAt = 0.0;
};

}  // namespace game
