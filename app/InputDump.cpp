/*
 * Builds the dump's input section, from raw touches through the joystick and camera pad to the
 * walking player and the hold buttons that respond to them. The parts are looked up afresh each
 * time the section is built, and no object is held between dumps. An object that is not found
 * gives null, while touches and readers are lists that are simply empty.
 */
#include "app/InputDump.h"

#include "app/StateDump.h"
#include "battles/PumpBalloon.h"
#include "engine/core/FindObjects.h"
#include "engine/input/Input.h"
#include "engine/input/Joystick.h"
#include "gameplay/ButtonHold.h"
#include "gameplay/PlayerController.h"
#include "gameplay/RotationJoystick.h"

namespace app {
namespace {
using engine::Json;

const char* PhaseName(engine::TouchPhase phase) {
    switch (phase) {
        case engine::TouchPhase::Began: return "Began";
        case engine::TouchPhase::Moved: return "Moved";
        case engine::TouchPhase::Stationary: return "Stationary";
        case engine::TouchPhase::Ended: return "Ended";
        case engine::TouchPhase::Canceled: return "Canceled";
    }
    // Reached only by a value outside the cases above. Leaving out a default lets the compiler
    // warn when a phase is added without a name.
    return "";
}

// Coordinates keep their full precision here, unlike DumpPoint, which rounds to two decimals, so
// very small movements remain visible.
Json Pair(const engine::Vector2& v) { return Json::array({v.x, v.y}); }
Json Triple(const engine::Vector3& v) { return Json::array({v.x, v.y, v.z}); }

Json Touches() {
    Json list = Json::array();
    for (const engine::Touch& touch : engine::Input::touches())
        list.push_back({{"finger", touch.fingerId}, {"position", Pair(touch.position)}, {"phase", PhaseName(touch.phase)}});
    return list;
}

Json Stick() {
    const engine::Joystick* stick = game::PlayerController::MovementJoystick();
    if (!stick) return nullptr;
    return {{"shown", stick->IsActive()},
            {"held", stick->IsHeld()},
            {"horizontal", stick->GetHorizontalAxis()},
            {"vertical", stick->GetVerticalAxis()}};
}

Json Walker() {
    const auto* walker = engine::FindObjectOfType<game::PlayerController>(true);
    if (!walker) return nullptr;
    // Yaw is the y angle alone and scale the x component alone, so tilt or an uneven scale does
    // not show.
    return {{"position", Triple(walker->transform()->position())},
            {"yaw", walker->transform()->eulerAngles().y},
            {"moveDir", Triple(walker->moveDir)},
            {"run", walker->IsRun()},
            {"speed", walker->speed},
            {"scale", walker->transform()->localScale().x},
            {"name", walker->txtName ? Json(walker->txtName->text) : Json(nullptr)},
            {"isOpenZone", walker->isOpenZone},
            {"isOpenGacha", walker->isOpenGacha}};
}

Json Pump(const game::ButtonHold& reader) {
    // The pump is reached through the reader's character, so a reader without a character and a
    // character without a pump both give null.
    const game::PumpBalloon* pump = reader.character ? game::PumpBalloon::Of(*reader.character) : nullptr;
    if (!pump) return nullptr;
    return {{"bonus", pump->bonus}, {"lastClickTime", pump->lastClickTime}};
}

Json Readers() {
    Json list = Json::array();
    for (const game::ButtonHold* reader : engine::FindObjectsOfType<game::ButtonHold>()) {
        // Entries are told apart by object name, and each carries its own pump, so several readers
        // can be compared.
        list.push_back({{"object", reader->gameObject()->name},
                        {"typeMap", std::string(game::TypeMapName(reader->typeMap))},
                        {"reader", std::string(game::ButtonHold::ReaderName(reader->ActiveReader()))},
                        {"pointClick", Pair(reader->pointClick)},
                        {"pump", Pump(*reader)}});
    }
    return list;
}

Json CameraPad() {
    using Pad = game::RotationJoystick;
    const Pad* pad = Pad::Instance.get();
    if (!pad) return nullptr;
    // The pointer flag, the delta and isLockRotate are static while the finger and isLock belong
    // to the instance; all are reported only when an instance exists.
    return {{"isPointerDown", Pad::isPointerDown},
            {"fingerId", pad->fingerId},
            {"delta", Pair(Pad::delta)},
            {"isLock", pad->isLock},
            {"isLockRotate", Pad::isLockRotate}};
}

Json InputSection(GameHost&) {
    Json pump;
    // The default Json is null and stays so when no reader has a pump. If several have one, the
    // last found is kept as a shortcut, and the full set is under "readers".
    for (const game::ButtonHold* reader : engine::FindObjectsOfType<game::ButtonHold>())
        if (Json found = Pump(*reader); !found.is_null()) pump = found;
    return {{"touches", Touches()},
            {"joystick", Stick()},
            {"walker", Walker()},
            {"isHold", game::ButtonHold::isHold},
            {"readers", Readers()},
            {"pump", pump},
            {"cameraPad", CameraPad()}};
}

}  // namespace

void RegisterInputDump() { StateDump::AddSection("input", InputSection); }

}  // namespace app
