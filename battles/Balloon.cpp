/*
 * Flies one racer's balloon from set-up to its stop. Init must come first: it sets the size,
 * speeds, flight time and first target, and StartRacing then raises isMove, the flag that lets
 * Update run Fly. Fly keeps the clocks, takes the base or burst speed through ActiveSpeed and
 * hands it to Steer, which turns and moves the balloon and brings the figures and camera along.
 * The boosts act on the same speeds and timers. Stop and Explosion drop isMove; when Fly stops the
 * player's balloon, EndRace takes the result and EndLevel closes the level after a wait.
 */
#include "battles/Balloon.h"

#include <algorithm>

#include "battles/BxhEndGame.h"
#include "battles/CharacterRacing.h"
#include "battles/MapMove.h"
#include "battles/PumpBalloon.h"
#include "battles/UiMatching.h"
#include "battles/UiRacing.h"
#include "battles/UiRank.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "framework/GameManager.h"
#include "framework/LevelManager.h"
#include "framework/PlayerDataManager.h"
#include "framework/SoundManager.h"
#include "framework/Yielders.h"
#include "gameplay/BalloonRacingController.h"
#include "gameplay/Human.h"
#include "gameplay/Player.h"
#include "screens/UiController.h"
#include "screens/UiMainLobby.h"
#include "screens/UiSwitch.h"

namespace game {
namespace {

constexpr int kBonusChance = 30;       // in 100: a bot takes its speed bonus
constexpr int kBonusLevels = 10;       // a bot's bonus draw runs to the player's level + this
constexpr int kBonusDivisor = 5;       // speed levels per unit of speed
constexpr float kGrowMin = 1.0f, kGrowMax = 1.5f;
constexpr int kGrowFromBots = 3;       // bots grow only in a race of this many or more
constexpr float kBodyHeight = 0.2f;    // the figure body's height under the balloon
constexpr float kEndHoldSeconds = 0.5f;
constexpr float kPetFollowExtra = 700.0f;  // a racer's pet keeps up with its balloon

int LvSpeed() { return PlayerDataManager::Instance ? PlayerDataManager::Instance->GetLvSpeed() : 0; }

int MatchedBots() {
    const UiController* ui = GameManager::Screens();
    return ui && ui->uiMatching ? ui->uiMatching->number : 0;
}

void PlaySound(SoundManager::GameSound sound) {
    if (SoundManager* manager = SoundManager::Instance()) manager->PlayFxSound(sound);
}

void Play(const engine::Ref<engine::ParticleSystem>& fx) {
    if (fx) fx->Play();
}

}  // namespace

// ---- Set-up ----

void Balloon::Init() {
    // Expects speedSetting at its plain base value, since the bonuses are added onto it here and a
    // second call would stack them.
    gameObject()->SetActive(true);
    if (characterRacing) characterRacing->gameObject()->SetActive(true);
    isMove = isTap = isSlow = isIceBound = false;
    // PosNew measures the next target from the last one, so the balloon's own place serves as the
    // first.
    target = transform()->position();
    PosNew();
    GameManager* manager = GameManager::Instance;
    engine::Transform* body = obj ? obj.get() : transform();
    if (typeHuman == TypeHuman::ai) {
        if (manager) body->SetLocalScale(engine::Vector3::one() * manager->GetSizeBalloonAi());
        if (manager) ++manager->indexsize;
        // The division is between integers, so the bonus comes in whole units: a draw of 12 adds
        // 2, and a draw below 5 adds nothing.
        if (engine::Random::Range(0, 100) < kBonusChance)
            speedSetting += speedGacha + static_cast<float>(engine::Random::Range(0, LvSpeed() + kBonusLevels) / kBonusDivisor);
        speed = speedSetting;
    } else {
        isPlayer = true;
        const BalloonRacingController* mode = BalloonRacingController::Current();
        const PumpBalloon* pump = mode && mode->playerBattle ? PumpBalloon::Of(*mode->playerBattle) : nullptr;
        const bool doubled = pump && pump->isDoubleBalloon;
        // The doubled balloon has its own body, so obj is switched before the scale is set and
        // startScale is read.
        if (doubled && !doubleSkinBalloon.empty() && doubleSkinBalloon.front())
            obj = body = doubleSkinBalloon.front()->transform()->parent();
        if (manager && !manager->sizeBalloon.empty()) body->SetLocalScale(engine::Vector3::one() * manager->sizeBalloon.front().balloon);
        speedSetting += speedGacha + static_cast<float>(LvSpeed() / kBonusDivisor);
        speed = speedSetting;
        if (manager) ++manager->indexsize;
        if (characterRacing) characterRacing->isPlayer = true;
        // Both speeds double together, because the final slowdown brakes at a rate taken from
        // speedSetting.
        if (doubled) {
            speed *= 2;
            speedSetting *= 2;
        }
    }
    startScale = body->localScale();
    if (typeHuman == TypeHuman::ai) {
        const float x = engine::Random::Range(0.0f, 100.0f);
        const float y = engine::Random::Range(10.0f, 25.0f);
        // With x drawn from 0 to 100 and y from 10 to 25, x falls below y about 17.5 times in 100.
        if (x < y && MatchedBots() >= kGrowFromBots) {
            body->SetLocalScale(body->localScale() * engine::Random::Range(kGrowMin, kGrowMax));
            // Fly shrinks the body from startScale, so it has to be read again after the growth.
            startScale = body->localScale();
            // Three separate draws: size, base speed and current speed each grow by their own
            // factor.
            speedSetting *= engine::Random::Range(kGrowMin, kGrowMax);
            speed *= engine::Random::Range(kGrowMin, kGrowMax);
        }
    }
    timeScale = 0;
    timeSlow = timeSlowSetting;
    // Read after any growth, so a bigger balloon also flies longer: a scale of 3 gives 8 seconds.
    timeMoveSetting = timeMove = body->localScale().x + kExtraFlight;
    if (UiMainLobby* lobby = manager ? manager->MainLobby() : nullptr) lobby->Show(false, true);
    timeSwapTarget = engine::Random::Range(1.0f, 1.5f);
    if (Human* figure = human.get()) figure->SetPetFollow(speed + kPetFollowExtra);
    // Set for the player too, but Fly gives the automatic bursts only to bots.
    isBoostSpeed = true;
    timeAddSpeed = engine::Random::Range(0.2f, 0.75f);
    ChangeColorFx(1);
}

void Balloon::ChangeSkin(const engine::Texture& texture) {
    if (!skinnedMesh || texture.empty()) return;
    skinnedMesh->gameObject()->SetActive(true);
    // The texture is overridden for this renderer through a property block, so the material itself
    // is not edited.
    engine::MaterialPropertyBlock block;
    block.SetTexture("_BaseMap", texture);
    skinnedMesh->SetPropertyBlock(block);
}

void Balloon::ChangeDoubleSkin() {
    if (skinnedMesh) skinnedMesh->gameObject()->SetActive(false);
    for (const auto& mesh : doubleSkinBalloon)
        if (mesh) mesh->gameObject()->SetActive(true);
}

void Balloon::StartRacing() {
    const bool seated = characterRacing && characterRacing->gameObject()->activeSelf();
    if (seated) gameObject()->SetActive(true);
    isMove = true;
    // Steer places the balloon by hand, so physics must not move it as well until it stops.
    if (rb) rb->isKinematic = true;
    if (characterRacing) {
        characterRacing->StartRacing();
        // Measured after the figure's own start; Steer keeps the figure at this offset for the
        // whole flight.
        hangOffset = characterRacing->transform()->position() - transform()->position();
    }
    if (isPlayer && cameraFollow) cameraFollow->gameObject()->SetActive(true);
}

bool Balloon::IsFlying() const {
    return isMove && gameObject()->activeInHierarchy() && !(characterRacing && characterRacing->isRacingDone);
}

// ---- Bursts and boosts ----

void Balloon::Burst(float seconds, float factor) {
    // The burst speed is fixed here: a speed of 10 with factor 1.3 flies at 13 until the cooldown
    // ends, even if speed changes meanwhile. A new burst replaces the running one.
    cooldown = seconds;
    isTap = true;
    speedTap = speed * factor;
    ChangeColorFx(0);
}

void Balloon::AddTimeFree() {
    // A tap during a burst is ignored, so it can neither stack nor cut a longer VIP burst short.
    if (!isTap) Burst(kTapSeconds, kTapFactor);
}

void Balloon::SpeedVIP() { Burst(kVipSeconds, kVipFactor); }

void Balloon::SetEnd() {
    timeSlow = engine::Random::Range(0.5f, 0.8f);
    speed = engine::Random::Range(2.0f, 4.0f);
}

void Balloon::Slow(bool isActive) {
    if (isActive == isSlow) return;  // a slowed balloon keeps the speeds saved before it
    isSlow = isActive;
    if (isActive) {
        // Both speeds are saved and later put back as they were, rather than multiplied up again:
        // 12 becomes 4, then 12. A burst already running keeps its own speed.
        speedSlow = speed;
        speedSlowSetting = speedSetting;
        speed /= kSlowDivisor;
        speedSetting /= kSlowDivisor;
    } else {
        speed = speedSlow;
        speedSetting = speedSlowSetting;
    }
}

void Balloon::IceBound(bool isActive) {
    // A repeated call changes nothing, so one freeze costs the thaw penalty once.
    if (isActive == isIceBound) return;
    if (isActive) {
        isIceBound = true;
        if (characterRacing) characterRacing->SetRagdoll(false);
        Play(fxIce);
        return;
    }
    if (fxIce) fxIce->Stop();
    if (characterRacing) characterRacing->SetRagdoll(true);
    isIceBound = false;
    // The flight clock stands still while frozen, so the penalty is the whole loss of time: frozen
    // with 6 seconds left, a racer goes on with 5.
    timeMove -= kThawPenalty;
}

void Balloon::Explosion() {
    if (skinnedMesh) skinnedMesh->gameObject()->SetActive(false);
    for (const auto& mesh : doubleSkinBalloon)
        if (mesh) mesh->gameObject()->SetActive(false);
    Play(particleExplosion);
    // From here physics moves the balloon; with isMove off, Fly no longer sets its position.
    if (rb) rb->isKinematic = false;
    isMove = false;
    const BalloonRacingController* mode = BalloonRacingController::Current();
    engine::Transform* track = mode && mode->MapMove ? mode->MapMove->transform() : nullptr;
    if (characterRacing) {
        characterRacing->SetRagdoll(true);
        characterRacing->isRacingDone = true;
        // Figure and balloon are each put under the track, so both are carried along as it moves.
        if (track) characterRacing->transform()->SetParent(track);
    }
    if (track) transform()->SetParent(track);
    if (UiRacing* hud = UiRacing::Find()) hud->OpenNotify(true, characterRacing ? characterRacing->name : "");
    PlaySound(SoundManager::GameSound::Balloon_Pop);
}

void Balloon::ChangeColorFx(int k) {
    // Callers pass 1 for the normal trail of whichever racer it is; a bot's is turned into 2 here.
    // The clamp keeps other values inside the colour array.
    if (k == 1 && !isPlayer) k = 2;
    const engine::Color& color = colors[static_cast<std::size_t>(std::clamp(k, 0, 2))];
    trailColor = {color.r, color.g, color.b, 1.0f};
    trailWidth = k == 0 ? 1.0f : 0.49f;
}

// ---- Flight ----

void Balloon::Update() {
    if (isMove) Fly(engine::Time::deltaTime());
}

void Balloon::Fly(float dt) {
    // Counted before the ice check, so a burst also runs out while the balloon is frozen.
    if (isTap) {
        cooldown -= dt;
        if (cooldown <= 0) {
            isTap = false;
            ChangeColorFx(1);
        }
    }
    if (isIceBound) return;
    timeMove -= dt;
    // A bot's timer is drawn again each time it runs out, but the burst is skipped if one is still
    // on.
    if (!isPlayer && isBoostSpeed) {
        timeAddSpeed -= dt;
        if (timeAddSpeed < 0) {
            timeAddSpeed = engine::Random::Range(0.2f, 0.75f);
            if (!isTap) Burst(kTapSeconds, kTapFactor);
        }
    }
    // A racer at the end distance stops at once, without the final slowdown.
    if (characterRacing && characterRacing->distance == kEndDistance) {
        Stop();
        isBoostSpeed = false;
        if (isPlayer) EndRace();
        return;
    }
    bool stopping = false;
    // The last timeSlowSetting seconds brake the speed in use. With speed and speedSetting at 10
    // and a 1 second slowdown, a frame of 0.02 s takes off 0.2, reaching zero after 1 second.
    // During a burst the cut falls on speedTap. timeSlow counts only in this stretch, and its end
    // is the stop.
    if (timeMove <= timeSlowSetting) {
        float& active = ActiveSpeed();
        active = timeSlowSetting > 0 ? std::max(active - speedSetting * dt / timeSlowSetting, 0.0f) : 0.0f;
        if (Human* figure = human.get()) figure->SetPetFollow(active + kPetFollowExtra);
        timeSlow -= dt;
        stopping = timeSlow <= 0;
    }
    // The stop is only noted above, so the last frame still moves and scales the balloon.
    Steer(ActiveSpeed(), dt);
    timeScale = std::min(timeScale + dt, timeMoveSetting);
    engine::Transform* body = obj ? obj.get() : transform();
    if (timeMoveSetting != 0) {
        // The scale runs evenly from startScale to 1 over the flight: from 3 with 8 seconds, it is
        // 2 after 4 seconds.
        const float t = engine::Mathf::Clamp01(timeScale / timeMoveSetting);
        body->SetLocalScale(startScale + (engine::Vector3::one() - startScale) * t);
    }
    if (!stopping) return;
    Stop();
    if (isPlayer) EndRace();
}

void Balloon::Steer(float activeSpeed, float dt) {
    engine::Transform* self = transform();
    const engine::Vector3 heading = target - self->position();
    // A zero heading has no direction to look in, so the balloon keeps its rotation. The turn rate
    // is in radians and is converted to degrees: at 1 radian per second, a 0.02 s frame turns it
    // by up to about 1.15 degrees.
    if (heading.sqrMagnitude() > 0)
        self->SetRotation(engine::Quaternion::RotateTowards(self->rotation(), engine::Quaternion::LookRotation(heading),
                                                            rotionSpeed * dt * engine::Mathf::Rad2Deg));
    // Moves along the balloon's own forward, not straight at the target, so a limited turn rate
    // bends the path into curves.
    self->SetPosition(self->position() + self->forward() * (activeSpeed * dt));
    const engine::Vector3 at = self->position();
    if (Human* body = human.get()) body->transform()->SetPosition({at.x, kBodyHeight, at.z});
    if (characterRacing) characterRacing->transform()->SetPosition(at + hangOffset);
    // A target that has been reached or passed is replaced at once, so the balloon does not turn
    // back for it.
    if (at.z >= target.z) PosNew();
    // The camera follows on the ground plane and keeps its own height.
    if (isPlayer && cameraFollow) cameraFollow->SetPosition({at.x, cameraFollow->position().y, at.z});
    timeSwapTarget -= dt;
    if (timeSwapTarget <= 0) {
        timeSwapTarget = engine::Random::Range(1.0f, 1.5f);
        PosNew();
    }
}

// A new target ahead: sideways within 6 of the lane, at the lane's height or up to 15 above it,
// each coordinate at least `offset` from the last target's.
void Balloon::PosNew() {
    // The draw limit ends the loops even when offset is too large to satisfy; the last draw then
    // stands.
    constexpr int kDraws = 10;
    const engine::Vector3 lane = airline ? airline->position() : transform()->position();
    float x = lane.x;
    // The lane's own x is tried first. With the lane at 0, a last target at 4 gives 0 without a
    // draw, while one at 0.2 is too close for an offset of 0.5 and x is drawn to the side. Height
    // works the same way, so targets tend to swing between the lane and a point off it.
    for (int i = 0; i < kDraws && std::abs(target.x - x) < offset; ++i) x = engine::Random::Range(x - 6.0f, x + 6.0f);
    float y = lane.y;
    for (int i = 0; i < kDraws && std::abs(target.y - y) < offset; ++i) y = engine::Random::Range(y + 10.0f, y + 15.0f);
    // Counted from the last target, not from the balloon, so targets only move forward along the
    // track.
    const float z = engine::Random::Range(target.z + 15.0f, target.z + 17.0f);
    target = {x, y, z};
}

void Balloon::Stop() {
    if (rb) rb->isKinematic = false;
    isMove = false;
    // Marks the racer as finished for code that looks at the figure instead of the balloon.
    if (characterRacing) characterRacing->isRacingDone = true;
}

// The player's balloon is down: the board is taken now, and the level ends 1 s later.
void Balloon::EndRace() {
    if (SoundManager* sound = SoundManager::Instance()) sound->StopBalloonFly();
    if (PlayerDataManager::Instance && characterRacing)
        PlayerDataManager::Instance->SetDataDistanceYou(characterRacing->distanceString);
    if (fxWind) fxWind->Stop();
    UiController* ui = GameManager::Screens();
    UiRacing* hud = UiRacing::Find();
    if (ui) {
        ui->OpenUiRacing(false);
        ui->OpenBxhEndGame(true);
    }
    // The result board copies the ranking, so distances and order are brought up to date before
    // SetBxh.
    if (UiRank* rank = hud ? hud->uiRank.get() : nullptr) {
        rank->UpdateDistance();
        rank->Arrange();
    }
    if (BxhEndGame* board = BxhEndGame::Find()) board->SetBxh();
    StartCoroutine(EndLevel());
}

// Two waits of half a second make up the 1 second hold, with the race screen closed again after
// each. The screens, board, level and mode are looked up when needed, since they may be absent.
engine::Routine Balloon::EndLevel() {
    co_await Yielders::Get(kEndHoldSeconds);
    UiController* ui = GameManager::Screens();
    if (ui) ui->OpenUiRacing(false);
    co_await Yielders::Get(kEndHoldSeconds);
    const BxhEndGame* board = BxhEndGame::Find();
    // Without a board the race counts as lost.
    const bool placed = board && board->IsInTop();
    if (LevelManager* level = LevelManager::Instance()) level->SetEndGame(placed ? LevelResult::Win : LevelResult::Lose);
    if (BalloonRacingController* mode = BalloonRacingController::Current()) mode->isInGame = false;
    if (ui) ui->OpenUiRacing(false);
}

}  // namespace game
