/*
 * Turns injected touch changes into a steady per-frame picture of the fingers. InjectTouch only
 * queues; OnFrameStart resets the fingers, runs the queue through Apply, puts back what has to
 * wait, copies the result into the list that the static readers return, and then sends the pointer
 * events. Apply allows a finger one phase change per frame, and its false result is what keeps a
 * change queued. The pointer events go out last, so handlers see the finished frame.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {
bool IsOver(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

}  // namespace

Input::Input() {
    // Made now, not on the first touch: touches are applied inside the runtime's module pass,
    // which must not gain modules while it walks them.
    Runtime::Get().Module<EventSystem>();
}

Input& Input::Get() { return Runtime::Get().Module<Input>(); }

int Input::touchCount() { return static_cast<int>(Get().current.size()); }

Touch Input::GetTouch(int index) {
    const auto& touches = Get().current;
    if (index < 0 || index >= static_cast<int>(touches.size()))
        throw std::out_of_range("Index out of bounds: touch " + std::to_string(index) + " of " +
                                std::to_string(touches.size()));
    return touches[static_cast<std::size_t>(index)];
}

const std::vector<Touch>& Input::touches() { return Get().current; }

void Input::InjectTouch(int fingerId, TouchPhase phase, const Vector2& position) {
    Get().pending.push_back({fingerId, phase, position});
}

// The pointer goes into the vector and is good only until a finger is added or removed.
Input::Finger* Input::Find(int fingerId) {
    auto found =
        std::find_if(fingers.begin(), fingers.end(), [&](const Finger& f) { return f.touch.fingerId == fingerId; });
    return found == fingers.end() ? nullptr : &*found;
}

void Input::OnFrameStart() {
    const double now = Runtime::Get().clock.unscaledTime;
    // A finger that ended stayed listed for the whole previous frame so that readers could see the
    // phase; it goes now.
    std::erase_if(fingers, [](const Finger& f) { return IsOver(f.touch.phase); });
    for (Finger& finger : fingers) {
        finger.touch.phase = TouchPhase::Stationary;
        finger.touch.deltaPosition = {0, 0};
        finger.changed = finger.settled = false;
    }
    applying.swap(pending);  // handlers may inject more while these are applied; those come after
    waiting.clear();
    held.clear();
    for (const Change& change : applying) {
        // Once one change of a finger waits, its later ones wait without being tried, which keeps
        // their order. Began, Ended, Began injected together take effect on three successive
        // frames.
        if (std::find(held.begin(), held.end(), change.fingerId) != held.end() || !Apply(change, now)) {
            waiting.push_back(change);
            held.push_back(change.fingerId);
        }
    }
    applying.clear();
    // Put at the front, so that they come before whatever the handlers called below inject.
    pending.insert(pending.begin(), waiting.begin(), waiting.end());
    current.clear();
    for (Finger& finger : fingers) {
        // For an untouched finger the time since its last change keeps growing; changed fingers
        // had theirs set in Apply.
        if (!finger.changed) finger.touch.deltaTime = static_cast<float>(now - finger.lastChange);
        current.push_back(finger.touch);
    }
    // Sent once the frame's touches are in place, for handlers that read them.
    sending.swap(sends);
    for (const Send& send : sending)
        EventSystem::current().Pointer(send.action, send.touch.position, send.touch.fingerId);
    sending.clear();
}

bool Input::Apply(const Change& change, double now) {
    Finger* finger = Find(change.fingerId);
    auto mark = [&](Finger& f) {
        // Only the first change in a frame sets the time. A second move would measure from this
        // same frame and give 0.
        if (!f.changed) f.touch.deltaTime = static_cast<float>(now - f.lastChange);
        f.lastChange = now;
        f.changed = true;
    };
    switch (change.phase) {
        case TouchPhase::Began:
            if (finger) {  // down again without a lift: the old touch ends first
                if (finger->settled || finger->changed) return false;
                mark(*finger);
                finger->touch.phase = TouchPhase::Ended;
                finger->settled = true;
                sends.push_back({PointerAction::Up, finger->touch});
                // The old touch has ended, but the new press still waits: the next frame removes
                // the old finger and then this change adds a new one.
                return false;
            }
            // Starts out settled, so a move or lift injected along with the press waits and Began
            // is seen for a full frame.
            fingers.push_back(
                {Touch{change.fingerId, change.position, {0, 0}, 0, 1, TouchPhase::Began}, now, true, true});
            sends.push_back({PointerAction::Down, fingers.back().touch});
            return true;
        case TouchPhase::Moved:
            if (!finger) return Apply({change.fingerId, TouchPhase::Began, change.position}, now);
            if (finger->settled) return false;
            mark(*finger);
            // Measured from the last position, so moves add up: from x 10 to 14 and then 20 gives
            // 4 + 6 = 10. The position must be updated after this.
            finger->touch.deltaPosition += change.position - finger->touch.position;
            finger->touch.position = change.position;
            finger->touch.phase = TouchPhase::Moved;
            sends.push_back({PointerAction::Move, finger->touch});
            return true;
        // Changes nothing, but waits behind a settled finger like any other change.
        case TouchPhase::Stationary: return !finger || !finger->settled;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            if (!finger) return true;
            // A finger that moved this frame also has to wait, or the lift would overwrite its
            // Moved phase before anyone read it.
            if (finger->settled || finger->changed) return false;
            mark(*finger);
            finger->touch.deltaPosition = change.position - finger->touch.position;
            finger->touch.position = change.position;
            finger->touch.phase = change.phase;
            finger->settled = true;
            // A canceled touch is sent as Up too, so whatever the finger was holding is let go.
            sends.push_back({PointerAction::Up, finger->touch});
            return true;
    }
    return true;
}

}  // namespace engine
