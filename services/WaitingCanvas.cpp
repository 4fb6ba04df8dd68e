/*
 * Shows an overlay with at most one time-out coroutine behind it, which Show starts and which Hide
 * or another Show cancels.
 */
#include "services/WaitingCanvas.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void WaitingCanvas::Show(const std::string& txt, std::function<void()> action, float timeout) {
    isShow = true;
    // Has to come before the new action is stored, because it clears timeoutAction.
    CancelTimeOut();
    if (engine::Text* label = text.get()) label->text = txt;
    gameObject()->SetActive(true);
    timeoutAction = std::move(action);
    timeOutAt = engine::Time::timeAsDouble() + timeout;
    timeOutDisposable = StartCoroutine(TimeOut(timeout));
}

void WaitingCanvas::Hide() {
    gameObject()->SetActive(false);
    isShow = false;
    CancelTimeOut();
}

float WaitingCanvas::timeLeft() const {
    if (!timeOutDisposable.valid()) return 0.0f;
    return static_cast<float>(std::max(0.0, timeOutAt - engine::Time::timeAsDouble()));
}

void WaitingCanvas::OnAwake() {
    if (!isShow) gameObject()->SetActive(false);
}

engine::Routine WaitingCanvas::TimeOut(float seconds) {
    co_await engine::Wait(seconds);
    // Cleared first, so that CancelTimeOut inside Hide does not stop the coroutine that is calling
    // it.
    timeOutDisposable = {};
    // Taken out before Hide would drop it, and run last, so the action can call Show again and the
    // overlay stays up.
    std::function<void()> action = std::exchange(timeoutAction, nullptr);
    Hide();
    if (action) action();
}

void WaitingCanvas::CancelTimeOut() {
    if (timeOutDisposable.valid()) StopCoroutine(timeOutDisposable);
    timeOutDisposable = {};
    timeoutAction = nullptr;
}

}  // namespace game
