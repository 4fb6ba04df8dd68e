#pragma once
#include <vector>

#include "engine/core/RuntimeModule.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

namespace engine {

enum class PointerAction;

// The touches of the current frame, fed by the front ends and the script driver.
//
// An injected change shows from the start of the next frame, as a device reports it: a touch
// Begins, then is Moved (moves within one frame add up) or Stationary, then Ends and is gone the
// frame after. A finger changes phase at most once a frame, so a press and release injected
// together are seen as Began on one frame and Ended on the next; changes wait their turn in order.
// Each applied change is also sent to the EventSystem as a pointer event of that finger.
class Input : public RuntimeModule {
public:
    Input();

    static int touchCount();
    // Throws std::out_of_range when `index` is not below touchCount().
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    // A finger put down (Began), moved (Moved), held (Stationary), lifted (Ended) or taken by the
    // system (Canceled) at a screen position. A move of a finger that is not down puts it down;
    // a lift of a finger that is not down is ignored.
    static void InjectTouch(int fingerId, TouchPhase phase, const Vector2& position);

    void OnFrameStart() override;

private:
    struct Change {
        int fingerId;
        TouchPhase phase;
        Vector2 position;
    };
    struct Finger {
        Touch touch;
        double lastChange = 0;  // unscaled time of its last change
        bool changed = false;   // this frame
        bool settled = false;   // took its one phase change this frame
    };

    static Input& Get();
    Finger* Find(int fingerId);
    // Applies one change; false when it must wait for the next frame.
    bool Apply(const Change& change, double now);

    struct Send {
        PointerAction action;
        Touch touch;
    };
    std::vector<Change> pending;
    std::vector<Send> sends;  // pointer events of the changes applied this frame
    // A frame's working lists, kept for their buffers.
    std::vector<Change> applying, waiting;
    std::vector<int> held;  // fingers with a change that waits: their later changes wait too
    std::vector<Send> sending;
    std::vector<Finger> fingers;
    std::vector<Touch> current;
};

}  // namespace engine
