#pragma once
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

// A texture (by name) drawn in the rectangle: a video frame, a render of a model.
class RawImage : public Graphic {
public:
    std::string texture;
};

}  // namespace engine
