#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

// Puts its object away `timeDestroy` seconds (scaled) after being enabled: deactivates it,
// returns it to its pool or destroys it. Disabling the component cancels the pending action.
class AutoDestructor : public engine::Component {
public:
    enum class TypeDestroy { Disable = 0, PutToPool = 1, Destroy = 2 };

    float timeDestroy = 1.5f;
    TypeDestroy typeDestroy = TypeDestroy::Disable;

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine DestroyLater();
    void DestroyAction();

    engine::Coroutine pending;
};

}  // namespace game
