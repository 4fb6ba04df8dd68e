/*
 * Lets script commands see and touch the game's UI. VisibleScreens groups the visible elements by
 * screen, ListScreens turns the groups into lines and stores the numbered controls, and
 * ResolveTarget later maps a number, name or path back to an object. The pointer commands pass
 * that object through Aim to get a point, inject touch phases there and step frames so the game
 * handles them. The stored numbers and the last touch position are shared by all commands, so a
 * number refers to the latest listing, not to what is on screen now.
 */
#include "app/UiCommands.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <ostream>

#include "app/CommandRunner.h"
#include "app/GameHost.h"
#include "engine/ui/InputField.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/TapCheck.h"
#include "screens/UICanvas.h"

namespace app {
namespace {
using engine::GameObject;
using engine::UiElement;
using engine::UiElementKind;

constexpr int kFinger = 0;  // every command drives the first touch

// The numbers of the last listing printed or drawn.
std::vector<engine::Ref<GameObject>>& LastNumbers() {
    // Kept as Ref so that ByNumber can tell when a listed object has gone since the listing.
    static std::vector<engine::Ref<GameObject>> numbers;
    return numbers;
}

// Where the latest injected touch was; "touch up" takes no coordinates and ends the touch here.
engine::Vector2& LastTouch() {
    static engine::Vector2 position;
    return position;
}

GameObject* Parent(const GameObject& object) {
    engine::Transform* parent = object.transform()->parent();
    return parent ? parent->gameObject() : nullptr;
}

// The screen an element belongs to: the nearest screen component above it, else the object
// right under its root canvas.
GameObject* ScreenOf(GameObject& element) {
    // The search starts at the element itself, so a screen component on it counts.
    for (GameObject* at = &element; at; at = Parent(*at))
        if (at->GetComponent<game::UICanvas>()) return at;
    GameObject* at = &element;
    // Climbs until the parent is a root canvas. If there is none on the way, the loop runs out of
    // parents and the topmost object is returned.
    while (GameObject* parent = Parent(*at)) {
        if (const auto* canvas = parent->GetComponent<engine::Canvas>(); canvas && canvas->isRootCanvas()) return at;
        at = parent;
    }
    return at;
}

// The button the text is the label of, when it is the first text that button shows.
bool IsButtonLabel(const UiElement& text, const std::vector<UiElement>& elements) {
    for (GameObject* at = text.object.get(); at; at = Parent(*at)) {
        if (!at->GetComponent<engine::Button>()) continue;
        // The nearest button above the text decides, and outer ones are not tried. A text that
        // differs from the one listed for the button is no label and keeps its own line.
        return std::any_of(elements.begin(), elements.end(), [&](const UiElement& e) {
            return e.kind == UiElementKind::Button && e.object.get() == at && e.text == text.text;
        });
    }
    return false;
}

bool IsControl(const UiElement& element) { return element.kind != UiElementKind::Text; }

std::string OneLine(std::string text) {
    // Shows a line break as a backslash and an n, so an element stays on one row. The search
    // resumes after the two inserted characters: a break at index 1 is followed by a search from
    // index 3.
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2)) text.replace(at, 1, "\\n");
    return text;
}

ListingLine ListElement(const UiElement& element, int number) {
    if (!IsControl(element)) return {fmt::format("   {} \"{}\"", element.name, OneLine(element.text))};
    std::string line = fmt::format("   [{}] {}", number, element.name);
    if (element.kind == UiElementKind::InputField) line += " (input)";
    if (!element.text.empty()) line += fmt::format(" \"{}\"", OneLine(element.text));
    // Greyed wins over covered, so an element that is both is marked only as greyed.
    if (!element.interactable) line += " (greyed)";
    else if (!element.reachable) line += " (covered)";
    return {line, !element.interactable};
}

std::vector<GameObject*> ObjectsNamed(const std::vector<std::string_view>& names) {
    std::vector<GameObject*> found;
    for (const auto& scene : engine::Runtime::Get().scenes())
        for (const auto& object : scene->allObjects()) {
            // The last name must be the object's own. `names` must not be empty, which SplitPath
            // ensures.
            if (!object || object->IsDestroyPending() || object->name != names.back()) continue;
            const GameObject* at = object.get();
            bool matches = true;
            // Walks the remaining names backwards, one direct parent per name. For
            // "UiMainLobby/btnBattle" the button's parent itself must be UiMainLobby; a panel
            // between them breaks the match. The path need not start at a root object.
            for (auto name = names.rbegin() + 1; matches && name != names.rend(); ++name) {
                at = Parent(*at);
                matches = at && at->name == *name;
            }
            if (matches) found.push_back(object.get());
        }
    return found;
}

// The parts are views into the caller's string, which must outlive them. There is at least one
// part: "a/b" gives "a" and "b", "a/" gives "a" and an empty name.
std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> names;
    for (std::size_t slash; (slash = path.find('/')) != std::string_view::npos; path.remove_prefix(slash + 1))
        names.push_back(path.substr(0, slash));
    names.push_back(path);
    return names;
}

std::string PathOf(const GameObject& object) {
    std::string path = object.name;
    for (const GameObject* at = Parent(object); at; at = Parent(*at)) path = at->name + "/" + path;
    return path;
}

Target ByNumber(const std::string& spec) {
    // Numbers start at 1, so 0 doubles as the failure value. A number too large for size_t leaves
    // it at 0, and the range check below refuses it.
    std::size_t number = 0;
    std::from_chars(spec.data(), spec.data() + spec.size(), number);
    const auto& numbers = LastNumbers();
    if (number < 1 || number > numbers.size())
        return {nullptr, fmt::format("the last ui listing has no button {} (it has {})", spec, numbers.size())};
    if (!numbers[number - 1]) return {nullptr, fmt::format("button {} of the last ui listing is gone", spec)};
    return {numbers[number - 1], ""};
}

Target ByName(const std::string& spec) {
    const std::vector<GameObject*> found = ObjectsNamed(SplitPath(spec));
    if (found.empty()) return {nullptr, fmt::format("no object named '{}'", spec)};
    // A sole match is returned even when a tap can't reach it; Aim then fails with the reason.
    if (found.size() == 1) return {found.front(), ""};
    const engine::DrawList drawList = engine::DrawList::Build();
    std::vector<GameObject*> reachable;
    for (GameObject* object : found)
        if (engine::TapCheck::Evaluate(drawList, *object).reachable()) reachable.push_back(object);
    if (reachable.size() == 1) return {reachable.front(), ""};
    // Guessing between several reachable objects could tap the wrong one, so the error lists their
    // paths to choose from.
    if (reachable.size() > 1) {
        std::string paths;
        for (GameObject* object : reachable) paths += (paths.empty() ? "" : ", ") + PathOf(*object);
        return {nullptr, fmt::format("'{}' names several reachable objects ({}); use a path or a number", spec, paths)};
    }
    // Nothing is reachable here. An active object is preferred, so that the reason Aim gives is
    // about something shown where possible.
    auto shown = std::find_if(found.begin(), found.end(), [](GameObject* o) { return o->activeInHierarchy(); });
    return {shown != found.end() ? *shown : found.front(), ""};
}

void Inject(engine::TouchPhase phase, const engine::Vector2& position) {
    // Remembered for each injected touch, so "touch up" can also end one begun by press.
    LastTouch() = position;
    engine::Input::InjectTouch(kFinger, phase, position);
}

// The point a tap on the command's target lands on, or a failure.
CommandResult Aim(CommandRunner& runner, const Command& command, engine::Vector2& point, bool allowCovered = false) {
    Target target = ResolveTarget(command.args[0]);
    if (!target.object) return runner.Fail(command, target.error);
    engine::TapCheck check = engine::EventSystem::current().Hit(*target.object);
    // Release allows a covered target, so a touch can still be ended on an object that became
    // covered after the press.
    const bool hasPoint = check.reachable() || (allowCovered && check.verdict == engine::TapCheck::Verdict::Covered);
    if (!hasPoint) return runner.Fail(command, check.reason);
    point = check.point;
    return CommandResult::Ok;
}

CommandResult Tap(CommandRunner& runner, const Command& command) {
    engine::Vector2 point;
    if (CommandResult aimed = Aim(runner, command, point); aimed != CommandResult::Ok) return aimed;
    // Both phases are injected before any frame is stepped; the frames below then work through
    // them.
    Inject(engine::TouchPhase::Began, point);
    Inject(engine::TouchPhase::Ended, point);
    runner.host.StepFrames(2);  // down on one frame, up and click on the next
    return CommandResult::Ok;
}

// Focuses the field as a tap would, sets its text and ends the edit.
CommandResult Type(CommandRunner& runner, const Command& command) {
    engine::Vector2 point;
    if (CommandResult aimed = Aim(runner, command, point); aimed != CommandResult::Ok) return aimed;
    // Aim has just resolved the same name with no frame stepped since, so the object is taken as
    // present without a second check.
    auto* field = ResolveTarget(command.args[0]).object->GetComponent<engine::InputField>();
    if (!field) return runner.Fail(command, "'" + command.args[0] + "' is not an input field");
    // The words of the text come as separate arguments and are joined with single spaces: "big",
    // "red", "car" become "big red car".
    std::string text = command.args[1];
    for (std::size_t i = 2; i < command.args.size(); ++i) text += " " + command.args[i];
    field->ActivateInputField();
    field->SetText(std::move(text));
    field->DeactivateInputField();
    runner.host.StepFrames(1);
    return CommandResult::Ok;
}

CommandResult Press(CommandRunner& runner, const Command& command) {
    engine::Vector2 point;
    if (CommandResult aimed = Aim(runner, command, point); aimed != CommandResult::Ok) return aimed;
    // The touch stays down after this command until a release or "touch up" ends it.
    Inject(engine::TouchPhase::Began, point);
    runner.host.StepFrames(1);
    return CommandResult::Ok;
}

// Aims at the target afresh, so the touch ends where the target is now, not where the press
// landed.
CommandResult Release(CommandRunner& runner, const Command& command) {
    engine::Vector2 point;
    if (CommandResult aimed = Aim(runner, command, point, true); aimed != CommandResult::Ok) return aimed;
    Inject(engine::TouchPhase::Ended, point);
    runner.host.StepFrames(1);
    return CommandResult::Ok;
}

bool ParseFloat(const std::string& text, float& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a finite number: "12px", "+5" and "inf" are all refused.
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

CommandResult Hold(CommandRunner& runner, const Command& command) {
    // Parsed before the touch begins, since failing later would leave the finger down.
    const std::optional<int> frames = runner.Duration(command, command.args[1]);
    if (!frames) return CommandResult::Error;
    engine::Vector2 point;
    if (CommandResult aimed = Aim(runner, command, point); aimed != CommandResult::Ok) return aimed;
    Inject(engine::TouchPhase::Began, point);
    // At least one frame runs between down and up, even for a duration of 0.
    runner.host.StepFrames(std::max(1, *frames));
    // Ends at the point found at the start, even if the target has moved in the meantime.
    Inject(engine::TouchPhase::Ended, point);
    runner.host.StepFrames(1);
    return CommandResult::Ok;
}

CommandResult Touch(CommandRunner& runner, const Command& command) {
    const auto& a = command.args;
    static constexpr const char* kUsage = "usage: touch down X Y, touch move X Y or touch up";
    if (a[0] == "up") {
        if (a.size() != 1) return runner.Fail(command, kUsage);
        Inject(engine::TouchPhase::Ended, LastTouch());
    } else if (a[0] == "down" || a[0] == "move") {
        engine::Vector2 position;
        // The count is tested first, because the command's spec allows fewer arguments than down
        // and move need.
        if (a.size() != 3 || !ParseFloat(a[1], position.x) || !ParseFloat(a[2], position.y))
            return runner.Fail(command, kUsage);
        Inject(a[0] == "down" ? engine::TouchPhase::Began : engine::TouchPhase::Moved, position);
    } else {
        return runner.Fail(command, kUsage);
    }
    runner.host.StepFrames(1);
    return CommandResult::Ok;
}

CommandResult Ui(CommandRunner& runner, const Command&) {
    // Printing also renumbers: FormatScreens goes through ListScreens, which replaces the stored
    // controls.
    runner.out << FormatScreens(VisibleScreens());
    return CommandResult::Ok;
}

}  // namespace

std::vector<ScreenListing> VisibleScreens() {
    const std::vector<UiElement> elements = engine::UiListing::Visible();
    std::vector<ScreenListing> screens;
    for (const UiElement& element : elements) {
        // A label's text already shows on its button's line, so listing it again would repeat it.
        if (!element.object || (element.kind == UiElementKind::Text && IsButtonLabel(element, elements))) continue;
        GameObject* screen = ScreenOf(*element.object);
        // Compares with the last group only, which keeps draw order: elements of screens A, A, B,
        // A give three groups, A, B and A.
        if (screens.empty() || screens.back().root.get() != screen) screens.push_back({screen, screen->name, {}});
        screens.back().elements.push_back(element);
    }
    return screens;
}

// Must visit elements in the same order and with the same IsControl test as ListScreens, or the
// printed numbers would point at other objects.
std::vector<engine::Ref<GameObject>> NumberedControls(const std::vector<ScreenListing>& screens) {
    std::vector<engine::Ref<GameObject>> numbered;
    for (const ScreenListing& screen : screens)
        for (const UiElement& element : screen.elements)
            if (IsControl(element)) numbered.push_back(element.object);
    return numbered;
}

std::vector<ListingLine> ListScreens(const std::vector<ScreenListing>& screens) {
    std::vector<ListingLine> lines;
    int number = 0;
    for (const ScreenListing& screen : screens) {
        lines.push_back({"== " + screen.name});
        // Texts don't use up a number; the 0 passed for them is not printed.
        for (const UiElement& element : screen.elements) lines.push_back(ListElement(element, IsControl(element) ? ++number : 0));
    }
    // Replaces the previous numbers entirely, so a listing without controls leaves none to choose
    // from.
    LastNumbers() = NumberedControls(screens);
    return lines;
}

std::string FormatScreens(const std::vector<ScreenListing>& screens) {
    std::string text;
    for (const ListingLine& line : ListScreens(screens)) text += line.text + "\n";
    return text;
}

Target ResolveTarget(const std::string& spec) {
    // A spec made of digits alone is taken as a number, so an object named "12" needs a path such
    // as "Panel/12".
    if (!spec.empty() && std::all_of(spec.begin(), spec.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return ByNumber(spec);
    return ByName(spec);
}

void RegisterUiCommands() {
    static bool registered = false;
    // AddSpec would otherwise run again for each command on a second call.
    if (registered) return;
    registered = true;
    CommandRunner::AddSpec({"tap", "tap T", "click button T (a number from ui, a name or a path)", 1, 1, Tap});
    CommandRunner::AddSpec({"press", "press T", "pointer down on T", 1, 1, Press});
    CommandRunner::AddSpec({"release", "release T", "pointer up on T", 1, 1, Release});
    CommandRunner::AddSpec({"hold", "hold T S", "pointer down on T, S seconds, up", 2, 2, Hold});
    CommandRunner::AddSpec({"touch", "touch down X Y | move X Y | up", "the first touch, in screen pixels", 1, 3, Touch});
    // The -1 leaves the argument count open at the top, as Type joins all words after the target.
    CommandRunner::AddSpec({"type", "type T TEXT", "set input field T's text and end the edit", 2, -1, Type});
    CommandRunner::AddSpec({"ui", "ui", "print the visible screens, texts and numbered buttons", 0, 0, Ui});
}

}  // namespace app
