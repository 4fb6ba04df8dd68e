#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace enginetest {

// The calls seen so far, as "label.Hook".
struct Trace {
    std::vector<std::string> calls;
    void Add(std::string call) { calls.push_back(std::move(call)); }
    std::vector<std::string> Take() { return std::exchange(calls, {}); }
};

// Records each life-cycle call; the per-frame hooks only when asked, to keep traces short,
// and nothing for an empty label. An action set for a hook runs right after that call.
class Recorder : public engine::Component {
public:
    Recorder(std::string label, Trace& trace, bool frameHooks = false)
        : label(std::move(label)), trace(trace), frameHooks(frameHooks) {}

    std::map<std::string, std::function<void()>, std::less<>> actions;
    int value = 0;             // a field a builder sets after adding the component
    int valueSeenInAwake = -1;

    void Awake() override {
        valueSeenInAwake = value;
        Note("Awake");
    }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update", true); }
    void FixedUpdate() override { Note("FixedUpdate", true); }
    void LateUpdate() override { Note("LateUpdate", true); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }

private:
    void Note(std::string_view hook, bool perFrame = false) {
        if (!label.empty() && (!perFrame || frameHooks)) trace.Add(label + "." + std::string(hook));
        if (auto action = actions.find(hook); action != actions.end()) action->second();
    }

    std::string label;
    Trace& trace;
    bool frameHooks;
};

// A fresh runtime on the manual clock, with the log on and empty.
class EngineTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    EngineTest() {
        engine::Debug::SetLogEnabled(true);
        engine::Debug::Clear();
    }

    void Frames(int count) { runtime.RunFrames(count, kFrame); }

    // A new object named `label` holding one recorder of the same label.
    Recorder* Spawn(const std::string& label, bool frameHooks = false, engine::Transform* parent = nullptr) {
        return engine::GameObject::Create(label, parent)->AddComponent<Recorder>(label, trace, frameHooks);
    }

    static bool Logged(engine::LogType type, std::string_view part) {
        for (const auto& entry : engine::Debug::Entries())
            if (entry.type == type && entry.message.find(part) != std::string::npos) return true;
        return false;
    }

    Trace trace;  // before the runtime: its teardown still records OnDisable and OnDestroy
    engine::Runtime runtime;
};

using Calls = std::vector<std::string>;

}  // namespace enginetest
