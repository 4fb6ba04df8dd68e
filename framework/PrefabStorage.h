#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// The master scene's holder of shared effect objects; pooled objects hang under its transform.
class PrefabStorage : public engine::Component {
public:
    engine::Ref<engine::GameObject> fxWinPrefab;  // the win effect object

    // The stored instance; when none is stored, the first one loaded (further copies are
    // destroyed with a warning). Null when none is loaded.
    static PrefabStorage* Instance();

    void Awake() override;

private:
    static inline engine::Ref<PrefabStorage> instance;
};

}  // namespace game
