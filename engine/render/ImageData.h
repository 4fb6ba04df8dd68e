#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// What a texture load learns of an encoded image: headless, nothing is decoded beyond the header.
struct ImageData {
    std::string format;  // "png" or "jpeg"
    int width = 0;       // 0 when the header does not say (jpeg)
    int height = 0;

    // The image in `bytes`; nullopt for anything but a PNG or JPEG file.
    static std::optional<ImageData> Read(std::string_view bytes);
};

}  // namespace engine
