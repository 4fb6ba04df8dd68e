#pragma once
#include <memory>
#include <string>

namespace engine {

// A sound asset: a named id and how long it plays. Shared by the sources that play it.
class AudioClip {
public:
    AudioClip(std::string name, float length) : name(std::move(name)), length(length > 0 ? length : 0) {}

    static std::shared_ptr<const AudioClip> Create(std::string name, float length);

    const std::string name;
    const float length;  // seconds
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
