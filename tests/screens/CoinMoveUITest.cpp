/*
 * Flies reward coins from a burst point to the coin counter and checks where they start, land and
 * hide. A coin enters the manager's pool and launches itself when its component is added, using
 * the counter found through the manager's UiController and its UiTop. SetUp therefore links these
 * before a coin exists.
 */
#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "framework/GameManager.h"
#include "screens/CoinMoveUI.h"
#include "screens/UiController.h"
#include "screens/UiTop.h"
#include "tests/screens/ScreenFixture.h"

namespace game::screens_test {
namespace {

class CoinMoveUITest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        manager = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        manager->SetEnabled(false);  // no start: no scene switch
        registry = canvas->AddComponent<UiController>();
        manager->UiController = registry;
        auto* bar = Element("UiTop")->AddComponent<UiTop>();
        engine::GameObject* counter = Element("Coin", bar->gameObject());
        counter->transform()->SetLocalPosition({500, 800, 0});
        bar->transCoin = Element("transCoin", counter)->transform();
        registry->UiTop = bar;
        posCoin = Element("posCoin");
    }

    // Adding the component is the launch; nothing else has to be called.
    CoinMoveUI* Launch() {
        engine::GameObject* object = Element("coin", posCoin);
        auto* coin = object->AddComponent<CoinMoveUI>();
        return coin;
    }

    GameManager* manager = nullptr;
    UiController* registry = nullptr;
    engine::GameObject* posCoin = nullptr;
};

TEST_F(CoinMoveUITest, BurstsThenLandsExactlyOnTheCounterAndHides) {
    CoinMoveUI* coin = Launch();
    EXPECT_EQ(manager->coinMove[0].get(), coin);
    // The counter stands at x 500 and y 800; the coin aims at x 250 and the same y.
    EXPECT_EQ(coin->posDich, (engine::Vector3{250, 800, 0}));
    EXPECT_TRUE(coin->isMoveDich);
    EXPECT_TRUE(coin->isCoinCreate);
    EXPECT_LE(std::abs(coin->posCong.x), 200.0f);
    EXPECT_LE(std::abs(coin->posCong.y), 200.0f);
    EXPECT_EQ(coin->posCong.z, 0.0f);

    EXPECT_EQ(coin->transform()->localPosition(), coin->posCong) << "a launch puts the coin on its burst point";
    Frames(1);
    EXPECT_FALSE(coin->isCoinCreate) << "standing on its burst point, the coin flies on at once";
    int frames = 0;
    // Arrival is seen by the coin hiding itself, and 600 frames bound the wait. The landing is
    // then compared exactly, so the last step has to snap to the target instead of stopping near
    // it.
    while (coin->gameObject()->activeSelf() && frames < 600) {
        Frames(1);
        ++frames;
    }
    EXPECT_FALSE(coin->gameObject()->activeSelf());
    EXPECT_FALSE(coin->isMoveDich);
    const engine::Vector3 landed = coin->transform()->localPosition();
    EXPECT_EQ(landed.x, 250.0f);
    EXPECT_EQ(landed.y, 800.0f);
    EXPECT_EQ(landed.z, 0.0f);
}

TEST_F(CoinMoveUITest, RelaunchStartsANewBurstAndAFullPoolIsKept) {
    // Fills each slot, so the extra coin finds none free and must not push out one that is there.
    for (int i = 0; i < GameManager::kCoinSlots; ++i) Launch();
    CoinMoveUI* extra = Launch();
    for (const auto& slot : manager->coinMove) EXPECT_NE(slot.get(), extra);

    CoinMoveUI* coin = manager->coinMove[3].get();
    Seconds(2.0);
    ASSERT_FALSE(coin->gameObject()->activeSelf());
    // Reuses the hidden coins: the same object wakes with both flight flags set and stands on its
    // burst point again.
    manager->SetCoinMove();
    EXPECT_TRUE(coin->gameObject()->activeSelf());
    EXPECT_TRUE(coin->isMoveDich);
    EXPECT_TRUE(coin->isCoinCreate);
    EXPECT_EQ(coin->transform()->localPosition(), coin->posCong);
}

TEST_F(CoinMoveUITest, ThePoolsFirstCoinsStartFromTheirBurstPointsNotTheOrigin) {
    // The registered factory stands in for the coin prefab, so that CreateCoinMove fills the pool
    // the way the game does.
    manager->imgCoinMove = engine::Resources::Register("test/CoinMoveUI", [] {
        engine::GameObject* object = engine::GameObject::Create("coin");
        engine::RectTransform::Of(*object);
        object->AddComponent<CoinMoveUI>();
        return object;
    });
    manager->posCoin = posCoin->transform();
    manager->CreateCoinMove();
    ASSERT_TRUE(manager->isCreateCoin);
    for (const auto& coin : manager->coinMove) {
        ASSERT_TRUE(coin);
        EXPECT_EQ(coin->transform()->parent(), posCoin->transform());
        EXPECT_EQ(coin->transform()->localPosition(), coin->posCong) << "a coin starts where its burst begins";
        // Zero is the parent's origin, where a coin not yet moved to its burst point would appear.
        EXPECT_NE(coin->transform()->localPosition(), engine::Vector3::zero());
    }
}

}  // namespace
}  // namespace game::screens_test
