#pragma once
#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"

namespace engine {

// A text label. The text keeps its rich-text tags (<color=#FF0000>..</color>, <b>, <size=40> ...);
// front ends show PlainText.
class Text : public Graphic {
public:
    std::string text;
    std::string fontMaterial;  // the look of the glyphs, by name
    bool richText = true;

    // The text as read on screen: without its tags when rich text is on; <br> becomes a line break.
    std::string PlainText() const;
    static std::string StripRichText(std::string_view text);
};

}  // namespace engine
