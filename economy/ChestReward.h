#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class ParticleSystem;
}  // namespace engine

namespace game {

// The gym's idle money chest: every 1.5 s it adds the gain per lift of the best weight owned;
// a figure tagged "Human" walking into it takes everything it holds into the wallet and opens its
// lid, walking out closes it. Its money and its 120-second fill timer are kept in the store when
// it is disabled, when the application pauses and when it quits.
class ChestReward : public engine::Component {
public:
    static constexpr float kTickSeconds = 1.5f;
    static constexpr float kFillSeconds = 120.0f;
    static constexpr const char* kClaimTag = "Human";

    engine::Ref<engine::GameObject> obj;  // the lid
    engine::Ref<engine::Image> imgCooldown;  // the fill display
    std::string money = "0";    // held
    std::string moneyUp = "0";  // added per tick
    float timeAddMoney = kTickSeconds;
    float timeClaim = kFillSeconds;  // seconds left of the fill timer
    engine::Ref<engine::ParticleSystem> fxClaim;

    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    // Pays everything held into the wallet and the scene's player figure, whatever the fill.
    void Claim();
    // The ticks add the gain per lift of weight `idItem`.
    void SetMoney(int idItem);
    // The fill shown: 1 once the timer has run out, else the part of it gone.
    float Fill() const;
    bool IsLidOpen() const { return lidOpen; }

private:
    void Save();
    void ShowFill();
    void SetLid(bool open);

    bool lidOpen = false;
};

}  // namespace game
