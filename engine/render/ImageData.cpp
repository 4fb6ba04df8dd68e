/*
 * Recognises a PNG or JPEG by its leading bytes and takes a PNG's size from its header.
 */
#include "engine/render/ImageData.h"

#include <cstdint>

namespace engine {
namespace {

constexpr std::string_view kPngSignature{"\x89PNG\r\n\x1a\n", 8};
constexpr std::string_view kJpegStart{"\xff\xd8\xff", 3};

int BigEndian32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    // Without the unsigned cast a byte above 0x7f could be sign-extended and spoil the higher
    // bits. Bytes 0, 0, 1, 2 give 258.
    for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    // A value too large for int becomes 0, which Read then rejects as a size.
    return value > 0x7fffffff ? 0 : static_cast<int>(value);
}

}  // namespace

std::optional<ImageData> ImageData::Read(std::string_view bytes) {
    // A PNG starts with its signature and the IHDR chunk: length, "IHDR", width, height.
    if (bytes.starts_with(kPngSignature) && bytes.size() >= 24 && bytes.substr(12, 4) == "IHDR") {
        ImageData png{"png", BigEndian32(bytes, 16), BigEndian32(bytes, 20)};
        if (png.width > 0 && png.height > 0) return png;
        return std::nullopt;
    }
    if (bytes.starts_with(kJpegStart)) return ImageData{"jpeg", 0, 0};
    return std::nullopt;
}

}  // namespace engine
