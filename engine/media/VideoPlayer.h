#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

// A video player on an object, state only: its source (a stream URL or a file), whether it is
// prepared and playing. Nothing is decoded: a stream counts as prepared on the frame after
// Prepare, a file once it is readable as an MP4 file (an "ftyp" box first).
class VideoPlayer : public Component {
public:
    bool playOnAwake = true;  // play once prepared
    bool isLooping = true;
    Event<VideoPlayer&> prepareCompleted;
    Event<VideoPlayer&, const std::string&> errorReceived;  // a source that cannot be played

    const std::string& url() const { return sourceUrl; }
    const std::filesystem::path& file() const { return sourceFile; }
    // Each sets the source and drops the other; the player stops.
    void SetUrl(std::string value);
    void SetFile(std::filesystem::path value);

    void Prepare();
    void Play();  // prepares first when needed
    void Stop();
    bool isPrepared() const { return prepared; }
    bool isPlaying() const { return playing; }
    // The texture its frames go to while it is prepared; empty otherwise.
    std::string texture() const;

    void Update() override;

    // Whether `bytes` read as an MP4 file: an "ftyp" box first.
    static bool IsMp4(std::string_view bytes);

private:
    void Finish();

    std::string sourceUrl;
    std::filesystem::path sourceFile;
    bool preparing = false;
    bool prepared = false;
    bool playing = false;
    bool playWhenPrepared = false;
};

}  // namespace engine
