#pragma once
#include "engine/core/Component.h"

namespace engine {

// Clips everything below its object to its own rectangle: a scroll view's viewport. Parts
// outside are neither shown nor hit.
class Mask : public Component {};

}  // namespace engine
