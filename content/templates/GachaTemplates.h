#pragma once

namespace game {

// The wing model templates of the gacha catalogue, at each wing's "obj" path (Wings/Wing00...): a
// mesh textured after the wing's icon. The pets' paths are the cosmetics' pet templates.
void RegisterGachaTemplates();

}  // namespace game
