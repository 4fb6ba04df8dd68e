#pragma once
#include <string>

#include "battles/TypeShowBuff.h"
#include "engine/ui/Sprite.h"

namespace game {

// One boost the picker can offer, as set with its lists.
struct ItemBuff {
    TypeShowBuff typeShowBuff = TypeShowBuff::NONE;
    std::string content;  // a designer's note; not shown
    engine::Sprite bg;    // shown on the offer button
};

}  // namespace game
