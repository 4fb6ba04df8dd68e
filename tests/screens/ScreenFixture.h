#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/PlayerDataManager.h"

namespace game::screens_test {

// A fresh engine on the manual clock with an in-memory store, the player data gateway and an
// empty screen canvas.
class ScreenTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    void SetUp() override {
        engine::Debug::SetLogEnabled(true);
        engine::Debug::Clear();
        engine::PlayerPrefs::OpenInMemory();
        data = engine::GameObject::Create("PlayerDataManager")->AddComponent<PlayerDataManager>();
        canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::RectTransform::Of(*canvas);
    }
    void TearDown() override { engine::PlayerPrefs::Close(); }

    void Frames(int count) { runtime.RunFrames(count, kFrame); }
    // Runs whole frames until `seconds` have passed (rounded to frames).
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }

    // A new object under `parent` (the canvas by default) with a rectangle.
    engine::GameObject* Element(const std::string& name, engine::GameObject* parent = nullptr) {
        engine::GameObject* object = engine::GameObject::Create(name, (parent ? parent : canvas)->transform());
        engine::RectTransform::Of(*object);
        return object;
    }

    engine::Runtime runtime;
    PlayerDataManager* data = nullptr;
    engine::GameObject* canvas = nullptr;
};

}  // namespace game::screens_test
