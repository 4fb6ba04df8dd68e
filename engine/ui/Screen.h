#pragma once

namespace engine {

// The size of the device screen in pixels. The front ends set it; each runtime starts at the
// game's reference resolution, 1080 x 1920 (portrait).
class Screen {
public:
    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;

    static int width();
    static int height();
    // Sizes below one pixel become one.
    static void SetResolution(int width, int height);
};

}  // namespace engine
