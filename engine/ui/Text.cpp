/*
 * Turns rich text into what a reader sees, in one left-to-right scan that drops known tags and
 * copies everything else character by character. A tag is recognised by its name alone, in either
 * letter case; its value is not checked, nor whether tags pair up.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace engine {
namespace {
// Tag names the text renderers understand; anything else in angle brackets is plain text.
constexpr std::array<std::string_view, 28> kTags = {
    "b",    "i",     "u",     "s",     "color",  "size",      "material",  "quad",     "sprite", "alpha",
    "mark", "font",  "align", "sup",   "sub",    "br",        "voffset",   "cspace",   "mspace", "indent",
    "link", "style", "nobr",  "width", "rotate", "lowercase", "uppercase", "smallcaps"};

std::string TagName(std::string_view inside) {
    if (!inside.empty() && inside.front() == '/') inside.remove_prefix(1);
    // Cuts off the value or attributes: "/Color" and "color=#FF0000" both give "color".
    std::size_t end = inside.find_first_of("= ");
    std::string name(inside.substr(0, end));
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name;
}
}  // namespace

std::string Text::PlainText() const { return richText ? StripRichText(text) : text; }

std::string Text::StripRichText(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t close = text[i] == '<' ? text.find('>', i + 1) : std::string_view::npos;
        std::string_view inside =
            close == std::string_view::npos ? std::string_view() : text.substr(i + 1, close - i - 1);
        // A second '<' before the '>' makes the first one plain text. In "a < <b>c" the first
        // bracket is copied, the scan then meets the tag itself, and the result is "a < c".
        std::string name = inside.empty() || inside.find('<') != std::string_view::npos ? "" : TagName(inside);
        if (!name.empty() && std::find(kTags.begin(), kTags.end(), name) != kTags.end()) {
            if (name == "br") plain += '\n';
            i = close + 1;
        } else {
            // Copies only the '<' of an unknown tag, so the text after it is still scanned for
            // tags.
            plain += text[i++];
        }
    }
    return plain;
}

}  // namespace engine
