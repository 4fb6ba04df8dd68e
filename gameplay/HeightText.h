#pragma once
#include <string>
#include <string_view>

namespace game {

// The texts of the lobby's height display, for the player's figure and the HUD alike. A body
// without a record shows DataSize's default heights.
class HeightText {
public:
    HeightText() = delete;

    static constexpr float kSlimHeight = 5.38f;           // the height shown after a sale
    static constexpr std::string_view kSlimLabel = " 5.38ft";  // the label then, with its leading space
    static constexpr std::string_view kRecordPrefix = "HIGH\nSCORE\n";

    // ".00" in the invariant culture: two decimals, no forced integer digit (0.5 gives ".50").
    static std::string FormatFt(float ft);
    // "5.38ft"
    static std::string Label(float ft) { return FormatFt(ft) + "ft"; }
    // "HIGH\nSCORE\n5.53ft"
    static std::string RecordLabel(float ft);
    // The same into `text`, reusing its buffer: the record label is rewritten every frame of a
    // height count.
    static void WriteRecordLabel(std::string& text, float ft);
    // The height in the default number text: "5.38ft", "6ft".
    static std::string GeneralLabel(float ft);
};

}  // namespace game
