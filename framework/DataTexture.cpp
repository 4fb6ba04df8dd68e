/*
 * Maps the flag to a list position, with a static empty string to refer to when that position is
 * missing.
 */
#include "framework/DataTexture.h"

namespace game {

const std::string& DataTexture::GetIconKey(bool isActive) const {
    static const std::string none;
    const std::size_t index = isActive ? 0 : 1;
    return index < ListIconSprKey.size() ? ListIconSprKey[index] : none;
}

}  // namespace game
