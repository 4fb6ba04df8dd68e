/*
 * Creates clips as shared pointers to const, so holders share one clip.
 */
#include "engine/media/AudioClip.h"

namespace engine {

std::shared_ptr<const AudioClip> AudioClip::Create(std::string name, float length) {
    return std::make_shared<const AudioClip>(std::move(name), length);
}

}  // namespace engine
