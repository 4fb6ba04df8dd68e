/*
 * Reports audio and vibration for the state dump. Sounds joins a few values of the sound manager
 * with one entry per audio source found, and Vibrations lists the recorded pulses together with
 * the current permission.
 */
#include "app/SoundDump.h"

#include <string>

#include "app/StateDump.h"
#include "engine/core/FindObjects.h"
#include "engine/media/AudioSource.h"
#include "engine/platform/AndroidVibrator.h"
#include "framework/SoundManager.h"
#include "framework/Vibra.h"

namespace app {
namespace {
using engine::Json;

Json ClipName(const engine::AudioClipPtr& clip) { return clip ? Json(clip->name) : Json(nullptr); }

// One-shots are listed apart from the source's main clip, which has its own playing and loop
// state; a source with no clip gives null for it.
Json Source(const engine::AudioSource& source) {
    Json oneShots = Json::array();
    for (const auto& clip : source.PlayingOneShots()) oneShots.push_back(clip->name);
    return {{"clip", ClipName(source.clip)},     {"playing", source.isPlaying()},
            {"loop", source.loop},               {"volume", source.volume()},
            {"mute", source.mute},               {"audible", source.isAudible()},
            {"oneShots", oneShots},              {"lastOneShot", ClipName(source.lastOneShot())}};
}

// Sources by object name; a name seen before gets "#2", "#3" ...
Json Sources() {
    Json sources = Json::object();
    for (const engine::AudioSource* source : engine::FindObjectsOfType<engine::AudioSource>()) {
        std::string key = source->name();
        // Made-up keys are tested as well, so a source really named "Sfx#2" is not overwritten by
        // the second "Sfx". Which source gets the plain name depends on the order of the search.
        for (int copy = 2; sources.contains(key); ++copy) key = source->name() + "#" + std::to_string(copy);
        sources[key] = Source(*source);
    }
    return sources;
}

Json Sounds(GameHost&) {
    Json sounds = Json::object();
    // Found, not resolved: the dump must not create the manager from its template.
    if (const auto* manager = engine::FindObjectOfType<game::SoundManager>()) {
        // Without a manager these keys are left out altogether, while "sources" is still filled.
        sounds["bgVol"] = manager->bgVol;
        sounds["bgVolFly"] = manager->bgVolFly;
        sounds["isPlayFootStep"] = manager->isPlayFootStep;
    }
    sounds["sources"] = Sources();
    return sounds;
}

// "allowed" is the permission at the time of the dump, not at the time of each pulse. "count" may
// be larger than the list is long.
Json Vibrations(GameHost&) {
    Json pulses = Json::array();
    for (const engine::VibrationPulse& pulse : engine::AndroidVibrator::Pulses())
        pulses.push_back({{"frame", pulse.frame}, {"time", static_cast<float>(pulse.time)}, {"milliseconds", pulse.milliseconds}});
    // The recent pulses, and a count of all.
    return {{"allowed", game::Vibra::IsVibrationAllowed()},
            {"count", engine::AndroidVibrator::Pulses().total()},
            {"pulses", pulses}};
}

}  // namespace

void RegisterSoundDump() {
    StateDump::AddSection("sounds", Sounds);
    StateDump::AddSection("vibrations", Vibrations);
}

}  // namespace app
