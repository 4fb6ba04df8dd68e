/*
 * Routes the first touch to the gym figure, the race HUD or the pump. Each frame Update asks
 * ActiveReader which role applies, then gives the start of a touch to Begin and its end to End.
 * The hold flag isHold is static and so shared by all instances, while holdFinger belongs to one.
 * Start has to take the manager first, since without it no reader is active.
 */
#include "gameplay/ButtonHold.h"

#include <algorithm>

#include "battles/PumpBalloon.h"
#include "battles/UiRacing.h"
#include "economy/ShopCharacter.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerEventData.h"
#include "framework/GameManager.h"
#include "framework/LevelManager.h"
#include "framework/SoundManager.h"
#include "framework/Vibra.h"
#include "gameplay/BalloonRacingController.h"
#include "gameplay/Player.h"
#include "screens/UICanvas.h"
#include "screens/UiController.h"

namespace game {
namespace {
using Sound = SoundManager::GameSound;

BalloonRacingController* Mode() {
    const LevelManager* level = LevelManager::Instance();
    return level ? level->balloonRacing.get() : nullptr;
}

bool InGame() {
    const BalloonRacingController* mode = Mode();
    return mode && mode->isInGame;
}

void Play(Sound sound) {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlayFxSound(sound);
}

// The cosmetics shop or the pet and wing collection is in front of the game.
bool Covered(const GameManager& manager) {
    const UiController* screens = manager.UiController.get();
    if (!screens) return false;
    const UICanvas* shop = screens->ShopCharacter.get();
    const engine::GameObject* collection = screens->shopGachaCharacter.get();
    return (shop && shop->IsShow()) || (collection && collection->activeInHierarchy());
}

void TellRaceHud(const GameManager& manager, bool isZoomIn) {
    const UiController* screens = manager.UiController.get();
    const engine::GameObject* hud = screens ? screens->UiRacing.get() : nullptr;
    if (UiRacing* race = hud ? hud->GetComponent<UiRacing>() : nullptr) race->TapTapTap(isZoomIn);
}

// A time scale of zero stops the pump even when the manager's pause flag is not set.
bool PumpRuns(const BalloonRacingController& mode) { return mode.isInGame && engine::Time::timeScale() != 0; }

bool Over(engine::TouchPhase phase) { return phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled; }

// Looks through all touches rather than the first, so a held finger still counts when another
// touch takes index 0.
bool Present(int fingerId) {
    const auto& touches = engine::Input::touches();
    return std::any_of(touches.begin(), touches.end(), [&](const engine::Touch& t) { return t.fingerId == fingerId; });
}

}  // namespace

// A gap of 0.2 s gives (0.5 − 0.2) × 1.5 = 0.45. At exactly 0.5 s the formula itself reaches 0, so
// the bonus fades out without a jump.
float ButtonHold::RhythmBonus(float gap) { return gap <= kRhythmWindow ? (kRhythmWindow - gap) * kRhythmScale : 0.0f; }

std::string_view ButtonHold::ReaderName(Reader reader) {
    switch (reader) {
        case Reader::None: return "none";
        case Reader::Lifting: return "lifting";
        case Reader::Race: return "race";
        case Reader::Pump: return "pump";
    }
    return "";
}

ButtonHold::Reader ButtonHold::ActiveReader() const {
    // The null check must stay first, because the two tests after it dereference the manager.
    if (!manager || manager->isPauseGame || Covered(*manager)) return Reader::None;
    const BalloonRacingController* mode = Mode();
    if (!mode) return Reader::None;
    switch (typeMap) {
        case TypeMap::Lifting: {
            const Player* gymFigure = mode->player.get();
            // The gym needs both this reader and the running mode to be on the lifting map, with
            // the tutorial done and no popup open.
            const bool runs = mode->typeMap == TypeMap::Lifting && gymFigure && gymFigure->isTutDone && !mode->isShowPopup;
            return runs ? Reader::Lifting : Reader::None;
        }
        case TypeMap::BalloonRacing:
            // The racing map has two phases, and isPump picks between them. The race reader is not
            // tied to isInGame here; Begin and End make that check themselves.
            if (!mode->isPump) return Reader::Race;
            return PumpRuns(*mode) ? Reader::Pump : Reader::None;
        default: return PumpRuns(*mode) ? Reader::Pump : Reader::None;
    }
}

void ButtonHold::OnEnable() {
    const BalloonRacingController* mode = Mode();
    // Fetched again on each enable, so a surface that is switched back on picks up the mode's
    // current battle figure.
    character = mode ? mode->playerBattle.get() : nullptr;
}

void ButtonHold::Start() { manager = GameManager::Instance; }

// A touch that is cancelled, or a held finger that went away unseen (its end fell in a time
// the reader was quiet), releases the hold as an end would.
void ButtonHold::Update() {
    const Reader reader = ActiveReader();
    if (reader == Reader::None) return;
    // This must come before the return for no touches. If a finger goes down, the game pauses and
    // the finger lifts, the first active frame afterwards may have no touches at all, and the hold
    // would otherwise stay set.
    if (holdFinger && !Present(*holdFinger)) End(reader);
    if (engine::Input::touchCount() == 0) return;
    const engine::Touch touch = engine::Input::GetTouch(0);
    if (touch.phase == engine::TouchPhase::Began) {
        // Remembered even if Begin then does nothing because the level is not in game, so the
        // finger's disappearance is still noticed.
        holdFinger = touch.fingerId;
        Begin(reader);
    } else if (Over(touch.phase)) {
        End(reader);
    }
}

void ButtonHold::OnPointerDown(engine::PointerEventData& eventData) { pointClick = eventData.position; }

void ButtonHold::Begin(Reader reader) {
    isHold = true;
    if (!InGame()) return;
    Vibra::Vibrate(kVibrateMs);
    // InGame returned true, so the mode is not null in the cases below.
    const BalloonRacingController* mode = Mode();
    switch (reader) {
        case Reader::Lifting:
            Play(Sound::Lifting);
            if (Player* gymFigure = mode->player.get()) gymFigure->TapGrow(true);
            return;
        case Reader::Race:
            Play(Sound::Boost_Speed);
            TellRaceHud(*manager, isHold);
            return;
        case Reader::Pump:
            Play(Sound::Balloon_Pump);
            PumpDown();
            return;
        case Reader::None: return;
    }
}

// The hold is cleared before the in-game check, so a release after the level has ended does not
// leave isHold set. The reader is the one active at release: if the race turned into the pump
// phase while the finger was down, PumpUp runs.
void ButtonHold::End(Reader reader) {
    isHold = false;
    holdFinger.reset();
    if (!InGame()) return;
    const BalloonRacingController* mode = Mode();
    switch (reader) {
        case Reader::Lifting:
            if (Player* gymFigure = mode->player.get()) gymFigure->TapGrow(false);
            return;
        case Reader::Race:
            TellRaceHud(*manager, isHold);
            return;
        case Reader::Pump: PumpUp(); return;
        case Reader::None: return;
    }
}

void ButtonHold::PumpDown() {
    ShowButton(0);
    Human* figure = character.get();
    if (!figure) return;
    if (engine::Animator* body = figure->GetAnimator()) body->SetTrigger("PumpDown");
    if (PumpBalloon* pump = PumpBalloon::Of(*figure)) {
        const float now = engine::Time::time();
        // The bonus is computed before the time is stored; the other way round each gap would be 0
        // and each press would earn the full 0.75.
        pump->bonus = RhythmBonus(now - pump->lastClickTime);
        pump->lastClickTime = now;
    }
}

void ButtonHold::PumpUp() {
    ShowButton(1);
    if (Human* figure = character.get())
        if (engine::Animator* body = figure->GetAnimator()) body->SetTrigger("PumpUp");
}

void ButtonHold::ShowButton(std::size_t sprite) {
    engine::Image* button = imgHold.get();
    if (!button) return;
    // The index is not checked, so callers must pass 0 or 1. The size is reset after the swap
    // because the image would otherwise keep the previous sprite's dimensions.
    button->sprite = sprites[sprite];
    button->SetNativeSize();
}

}  // namespace game
