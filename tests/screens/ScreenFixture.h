#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/PlayerDataManager.h"
#include "tests/support/GameFixture.h"

namespace game::screens_test {

// A fresh engine on the manual clock with an in-memory store, the player data gateway and an
// empty screen canvas.
class ScreenTest : public gametest::GameTest {
protected:
    void SetUp() override {
        data = AddPlayerData();
        canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::RectTransform::Of(*canvas);
    }

    // A new object under `parent` (the canvas by default) with a rectangle.
    engine::GameObject* Element(const std::string& name, engine::GameObject* parent = nullptr) {
        engine::GameObject* object = engine::GameObject::Create(name, (parent ? parent : canvas)->transform());
        engine::RectTransform::Of(*object);
        return object;
    }

    PlayerDataManager* data = nullptr;
    engine::GameObject* canvas = nullptr;
};

}  // namespace game::screens_test
