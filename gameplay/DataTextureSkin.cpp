/*
 * Loads the skin and icon lists and looks entries up by item id. Lookups go through Entry, which
 * turns a bad id into null, so each getter chooses its own answer: an empty value with a log, an
 * empty value in silence, or the default skin. FromJson fills the lists through Names and Named
 * and insists on a minimum length for the body skins alone.
 */
#include "gameplay/DataTextureSkin.h"

#include <cstddef>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"

namespace game {

namespace {

// The sign is tested before the cast, since -1 as a size_t would become a huge number. The pointer
// leads into the list itself, so it holds only while the list is unchanged; the getters copy from
// it at once.
template <class T>
const T* Entry(const std::vector<T>& list, int id) {
    return id >= 0 && static_cast<std::size_t>(id) < list.size() ? &list[static_cast<std::size_t>(id)] : nullptr;
}

void LogOutOfRange(std::string_view what, int id) {
    engine::Debug::LogError(fmt::format("ArgumentOutOfRangeException: {} (id {})", what, id));
}

// Entries that are not texts take up no index: ["a", 3, "b"] gives "b" index 1. A missing member,
// or one that is not an array, gives an empty list.
std::vector<std::string> Names(const engine::Json& json, std::string_view member) {
    std::vector<std::string> names;
    if (const auto list = json.find(member); list != json.end() && list->is_array())
        for (const engine::Json& name : *list)
            if (name.is_string()) names.push_back(name.get<std::string>());
    return names;
}

template <class T>
std::vector<T> Named(const engine::Json& json, std::string_view member) {
    std::vector<T> items;
    for (std::string& name : Names(json, member)) items.push_back(T{std::move(name)});
    return items;
}

}  // namespace

engine::Sprite DataTextureSkin::GetIcon(TypeEquipment typeEquipment, int id) const {
    const std::vector<engine::Sprite>* list = nullptr;
    switch (typeEquipment) {
        case TypeEquipment::Mask: list = &maskIcons; break;
        case TypeEquipment::Hat: list = &hatIcons; break;
        case TypeEquipment::Skin: list = &skinIcons; break;
        case TypeEquipment::Pet: list = &petIcons; break;
        case TypeEquipment::SkinBalloon: list = &skinBalloonIcons; break;
        case TypeEquipment::Item: list = &itemIcons; break;
        default: LogOutOfRange("typeEquipment", id); return {};
    }
    if (const engine::Sprite* icon = Entry(*list, id)) return *icon;
    LogOutOfRange("id", id);
    return {};
}

engine::Texture DataTextureSkin::GetSkin(int id) const {
    if (id == -1) return {};
    if (const engine::Texture* skin = Entry(skinTextures, id)) return *skin;
    LogOutOfRange("id", id);
    return {};
}

engine::Texture DataTextureSkin::GetSkinRandom(int& idSkin) const {
    // The upper bound is exclusive. FromJson guarantees at least 16 skins, so the fallback below
    // serves a list filled by other means; it sets the id too, so that id and texture stay a pair.
    idSkin = engine::Random::Range(0, static_cast<int>(skinTextures.size()));
    if (const engine::Texture* skin = Entry(skinTextures, idSkin)) return *skin;
    idSkin = kDefaultSkin;
    return skinDefault;
}

// Draws nothing itself: the id is the caller's, for example one from GetIdSkinBalloon, and a bad
// one is not logged.
engine::Texture DataTextureSkin::GetSkinBalloonRandom(int id) const {
    const engine::Texture* skin = Entry(skinBalloonTextures, id);
    return skin ? *skin : engine::Texture{};
}

int DataTextureSkin::GetIdSkinBalloon() const {
    return engine::Random::Range(0, static_cast<int>(skinBalloonTextures.size()));
}

std::shared_ptr<DataTextureSkin> DataTextureSkin::FromJson(const engine::Json& json, std::string& error) {
    if (!json.is_object()) {
        error = "skins: the table must be an object";
        return nullptr;
    }
    auto data = std::make_shared<DataTextureSkin>();
    data->skinIcons = Named<engine::Sprite>(json, "skinIcons");
    data->skinTextures = Named<engine::Texture>(json, "skinTextures");
    data->skinName = Names(json, "skinName");
    data->skinDefault.name = engine::ReadString(json, "skinDefault", "");
    data->skinBalloonIcons = Named<engine::Sprite>(json, "skinBalloonIcons");
    data->skinBalloonTextures = Named<engine::Texture>(json, "skinBalloonTextures");
    data->numberTextures = Named<engine::Texture>(json, "numberTextures");
    data->faceTextures = Named<engine::Texture>(json, "faceTextures");
    data->winTexture.name = engine::ReadString(json, "winTexture", "");
    data->loseTexture.name = engine::ReadString(json, "loseTexture", "");
    data->faceRenderer = engine::ReadString(json, "faceRenderer", "");
    data->masks = Names(json, "masks");
    data->Hats = Names(json, "Hats");
    data->pets = Names(json, "pets");
    data->maskIcons = Named<engine::Sprite>(json, "maskIcons");
    data->hatIcons = Named<engine::Sprite>(json, "hatIcons");
    data->petIcons = Named<engine::Sprite>(json, "petIcons");
    data->itemIcons = Named<engine::Sprite>(json, "itemIcons");
    // kDefaultSkin is an index, so 15 needs 16 entries: a list of 15 is refused, since its last
    // index is 14.
    if (data->skinTextures.size() <= static_cast<std::size_t>(kDefaultSkin)) {
        error = fmt::format("skins: \"skinTextures\" needs at least {} skins", kDefaultSkin + 1);
        return nullptr;
    }
    return data;
}

}  // namespace game
