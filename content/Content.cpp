#include "content/Content.h"

#include "content/scenes/StartScene.h"

namespace game {

void RegisterContent(const ContentOptions& /*options*/) { RegisterStartScene(); }

}  // namespace game
