#pragma once
#include <array>
#include <cstddef>
#include <string_view>

#include "engine/core/Routine.h"

namespace game {

class BalloonRacingController;
class Player;

// The timed boosts of the gym figure, each with its own routine that runs its end steps when its
// time is up: double hand, auto click (60 s), five-click (auto click with five lifts a request),
// x2 click, +5 levels of lift speed and +5 weights. Restarting a running boost restarts its full
// time without its end steps; auto click and five-click exclude each other, and one started while
// the other runs ends the other with its end steps first. Leaving the scene ends them without
// their end steps (the routines die with the figure).
class GymBoosts {
public:
    enum class Kind { DoubleHand, AutoClick, FiveClick, X2Click, Speed, Weights };
    static constexpr std::size_t kKinds = 6;
    static constexpr float kSeconds = 30.0f;  // every boost but auto click
    static constexpr float kBackToOffers = 15.0f;   // a boost's end brings the offers back this soon
    static constexpr float kBackToBoosters = 20.0f;

    explicit GymBoosts(Player& figure) : figure(figure) {}

    void StartDoubleHand();
    void StartAutoClick(float seconds);
    void StartFiveClick();
    void StartX2Click();
    void StartAdd5Lvl(bool isSpeed);

    bool IsRunning(Kind kind) const { return Slot(kind).running; }
    // Seconds of game time left, 0 when it does not run.
    float TimeLeft(Kind kind) const;
    static std::string_view Name(Kind kind);

private:
    struct Timed {
        engine::Coroutine routine;
        float endsAt = 0.0f;
        bool running = false;
    };

    Timed& Slot(Kind kind) { return timed[static_cast<std::size_t>(kind)]; }
    const Timed& Slot(Kind kind) const { return timed[static_cast<std::size_t>(kind)]; }
    // (Re)starts the kind's routine: a running one is stopped without its end steps.
    void Run(Kind kind, float seconds);
    // Stops the kind's routine and runs its end steps, when it runs.
    void EndNow(Kind kind);
    engine::Routine EndAfter(Kind kind, float seconds);
    void End(Kind kind);
    void EndAutoClick(BalloonRacingController* scene);
    // The weight `index` into the right hand with its gain, and the lobby's in-use display.
    void HoldWeight(int index);
    void OpenIcon(int index) const;

    Player& figure;
    std::array<Timed, kKinds> timed{};
};

}  // namespace game
