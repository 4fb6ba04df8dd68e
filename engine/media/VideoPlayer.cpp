/*
 * Runs a player through preparing, prepared and playing without decoding video. Prepare and Play
 * only record a request; the next Update settles it in Finish, which checks the source and raises
 * one of the two events. Changing the source goes through Stop, which clears all four state flags.
 */
#include "engine/media/VideoPlayer.h"

#include <fstream>

#include "engine/net/WebUrl.h"

namespace engine {
namespace {

bool IsMp4File(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    char head[8] = {};
    // A file shorter than eight bytes fails the read and is rejected.
    return in.read(head, sizeof head) && VideoPlayer::IsMp4(std::string_view(head, sizeof head));
}

}  // namespace

void VideoPlayer::SetUrl(std::string value) {
    Stop();
    sourceUrl = std::move(value);
    sourceFile.clear();
}

void VideoPlayer::SetFile(std::filesystem::path value) {
    Stop();
    sourceFile = std::move(value);
    sourceUrl.clear();
}

void VideoPlayer::Prepare() {
    // Preparing again once prepared does nothing, so prepareCompleted is not raised twice for one
    // preparation.
    if (!prepared) preparing = true;
}

void VideoPlayer::Play() {
    if (prepared) {
        playing = true;
        return;
    }
    // Remembered until Finish, as playback cannot start before the source is checked.
    playWhenPrepared = true;
    Prepare();
}

void VideoPlayer::Stop() {
    preparing = prepared = playing = playWhenPrepared = false;
}

std::string VideoPlayer::texture() const {
    if (!prepared) return "";
    return "video:" + (sourceFile.empty() ? sourceUrl : sourceFile.filename().string());
}

void VideoPlayer::Update() {
    if (preparing) Finish();
}

// An MP4 box starts with a four-byte size, followed by its four-byte type.
bool VideoPlayer::IsMp4(std::string_view bytes) { return bytes.size() >= 8 && bytes.substr(4, 4) == "ftyp"; }

void VideoPlayer::Finish() {
    // Cleared first, so a bad source reports one error rather than one every frame.
    preparing = false;
    const bool playable = sourceFile.empty() ? WebUrl::IsWebUrl(sourceUrl) : IsMp4File(sourceFile);
    if (!playable) {
        errorReceived.Invoke(*this, sourceFile.empty() ? "cannot stream '" + sourceUrl + "'"
                                                       : "cannot play '" + sourceFile.string() + "'");
        return;
    }
    prepared = true;
    // With playOnAwake set, Prepare alone is enough to start playback.
    playing = playing || playWhenPrepared || playOnAwake;
    playWhenPrepared = false;
    // Raised last, so handlers see the final state and may change it, for example by calling Stop.
    prepareCompleted.Invoke(*this);
}

}  // namespace engine
