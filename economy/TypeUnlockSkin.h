#pragma once

namespace game {

// How a catalogue entry is unlocked, as a set of flags. The shop unlocks every cosmetic by advert
// whatever its flags; the gift box leaves out the entries with SPIN.
enum class TypeUnlockSkin { NONE = 0, SPIN = 2, COIN = 4, VIDEO = 8 };

constexpr bool HasFlag(TypeUnlockSkin value, TypeUnlockSkin flag) {
    return (static_cast<int>(value) & static_cast<int>(flag)) != 0;
}

}  // namespace game
