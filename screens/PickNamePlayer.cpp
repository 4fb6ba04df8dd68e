/*
 * Edits the player's name and passes it on. SetName trims the field's text and has Refusal check
 * it character by character. A refused name brings up the reason and the stored name again; an
 * accepted one is saved and handed to NameFigures, which picks the figures by map type.
 */
#include "screens/PickNamePlayer.h"

#include <fmt/format.h>

#include <optional>

#include "battles/CharacterRacing.h"
#include "battles/PumpBalloon.h"
#include "framework/LevelManager.h"
#include "framework/PlayerDataManager.h"
#include "framework/SoundManager.h"
#include "gameplay/BalloonRacingController.h"
#include "gameplay/Player.h"
#include "gameplay/PlayerController.h"
#include "screens/UiSwitch.h"

namespace game {
namespace {

constexpr const char* kDefaultName = "Player";

// Covers ASCII white space; a non-breaking space is not trimmed.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// The UTF-8 character at `at`, which moves past it; nullopt for a malformed, overlong or
// surrogate sequence.
std::optional<char32_t> NextCharacter(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t code = 0;
    // The lead byte's high bits tell how many bytes follow, and its remaining bits begin the code.
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        code = lead & 0x07;
    } else {
        return std::nullopt;
    }
    for (int i = 0; i < extra; ++i, ++at) {
        if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) return std::nullopt;
        // Each following byte adds six bits: C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
        code = (code << 6) | (static_cast<unsigned char>(text[at]) & 0x3F);
    }
    // The smallest code that needs each length, indexed by the number of following bytes. C0 AF
    // decodes to 0x2F, below 0x80, and is refused, so a character has one accepted encoding.
    constexpr char32_t kShortest[] = {0, 0x80, 0x800, 0x10000};
    if (code < kShortest[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
    return code;
}

// The C0 and C1 control characters and delete.
bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

BalloonRacingController* LoadedMode() {
    const LevelManager* level = LevelManager::Instance();
    return level ? level->balloonRacing.get() : nullptr;
}

// The battle map's player: the contestant, the label over its balloon and the racing figure.
void NameBattleFigures(BalloonRacingController& mode, const std::string& name) {
    if (Player* contestant = mode.playerBattle.get()) {
        contestant->SetName(name);
        if (PumpBalloon* pump = PumpBalloon::Of(*contestant)) UiSwitch::SetText(pump->txtName, name);
    }
    if (CharacterRacing* racer = mode.characterRacing.get()) racer->name = name;
}

void NameFigures(const std::string& name) {
    BalloonRacingController* mode = LoadedMode();
    if (!mode) return;
    // The map types keep their player in different members; a type not listed is treated as a
    // battle map.
    switch (mode->typeMap) {
        case TypeMap::Lifting:
        case TypeMap::Matching:
            if (Player* figure = mode->player.get()) figure->SetName(name);
            break;
        case TypeMap::MapAll:
            if (PlayerController* walker = mode->playerController.get()) walker->SetName(name);
            break;
        default:
            NameBattleFigures(*mode, name);
    }
}

}  // namespace

std::string PickNamePlayer::Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return std::string(text);
}

std::string PickNamePlayer::Refusal(std::string_view name) {
    int characters = 0;
    // NextCharacter moves `at`, so the loop header only counts characters. A malformed sequence
    // ends the check with the control-character message, and a forbidden character is reported
    // before the length.
    for (std::size_t at = 0; at < name.size(); ++characters) {
        const std::optional<char32_t> c = NextCharacter(name, at);
        if (!c || IsControl(*c)) return "A name cannot contain control characters";
        if (*c == '<' || *c == '>') return "A name cannot contain < or >";
    }
    if (characters > kMaxLength) return fmt::format("A name can have at most {} characters", kMaxLength);
    return "";
}

void PickNamePlayer::Start() {
    ShowStoredName();
    // Copies from the field, so ShowStoredName must have filled it first.
    UiSwitch::SetText(txtName, inputName ? inputName->text() : "");
    ShowRefusal("");
}

void PickNamePlayer::SetName() {
    if (!inputName) return;
    const std::string name = Trim(inputName->text());
    const std::string refusal = name.empty() ? "" : Refusal(name);
    ShowRefusal(refusal);
    // An empty name is dropped without a message, and the field goes back to the stored name.
    if (name.empty() || !refusal.empty()) {
        ShowStoredName();
        return;
    }
    if (PlayerDataManager* data = PlayerDataManager::Instance) data->SetDataNameYou(name);
    // Puts the trimmed text back, so the field shows the name as it was accepted.
    inputName->SetText(name);
    NameFigures(name);
    UiSwitch::SetText(txtName, name);
}

void PickNamePlayer::EditName() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundButton();
    if (inputName) inputName->ActivateInputField();
}

void PickNamePlayer::ShowStoredName() {
    PlayerDataManager* data = PlayerDataManager::Instance;
    // The default name stands in while there is no data manager.
    if (inputName) inputName->SetText(data ? data->GetDataNameYou() : kDefaultName);
}

void PickNamePlayer::ShowRefusal(const std::string& reason) {
    UiSwitch::SetText(txtNameError, reason);
    UiSwitch::SetShown(txtNameError, !reason.empty());
}

}  // namespace game
