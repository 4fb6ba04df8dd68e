/*
 * Reads an owned collection's record from the preference store and gives the records' FromJson
 * typed readers for single members. LoadFromJson fetches the text of a kind and hands it to
 * MyDataObject::FromJson, which reports through a flag whether the text was read whole. The
 * ReadField overloads return false for a member of the wrong type or range and then leave the
 * field at its earlier value.
 */
#include "framework/SaveData.h"

#include <cstdint>
#include <limits>

#include <fmt/format.h>

#include "engine/core/Debug.h"

namespace game {
namespace {

// Points into `obj`, so the result is good while that member stays in place. An `obj` that is no
// JSON object gives null, which ReadField takes for a missing member and answers with true.
const engine::Json* FindMember(const engine::Json& obj, std::string_view name) {
    if (!obj.is_object()) return nullptr;
    auto it = obj.find(name);
    return it == obj.end() ? nullptr : &*it;
}

}  // namespace

std::string SaveData::GetToJson(const MyDataObject& record, TypeEquipment /*kind*/) { return record.ToJson(); }

std::optional<MyDataObject> SaveData::LoadFromJson(TypeEquipment kind) {
    const std::string text = engine::PlayerPrefs::GetString(DataSkinGameKey(kind), "");
    if (text.empty()) return std::nullopt;
    bool complete = true;
    std::optional<MyDataObject> record = MyDataObject::FromJson(text, complete);
    if (!record || !complete) {
        engine::Debug::LogWarning(fmt::format("{} cannot be read whole; kept under {}", DataSkinGameKey(kind), DamagedKey(kind)));
        // A copy already there wins, so a second damaged text does not replace the first.
        if (!engine::PlayerPrefs::HasKey(DamagedKey(kind))) engine::PlayerPrefs::SetString(DamagedKey(kind), text);
    }
    return record;
}

std::string SaveData::DataSkinGameKey(TypeEquipment kind) {
    return "DataSkinGame" + std::string(TypeEquipmentName(kind));
}

bool SaveData::ReadField(const engine::Json& obj, std::string_view name, int& field) {
    const engine::Json* member = FindMember(obj, name);
    if (member == nullptr) return true;
    if (!member->is_number_integer()) return false;
    constexpr std::int64_t kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
    // A large unsigned value would turn negative in the signed read below and could pass the range
    // test: 18446744073709551615 would become -1.
    if (member->is_number_unsigned() && member->get<std::uint64_t>() > static_cast<std::uint64_t>(kMax)) return false;
    const std::int64_t value = member->get<std::int64_t>();
    if (value < kMin || value > kMax) return false;
    field = static_cast<int>(value);
    return true;
}

bool SaveData::ReadField(const engine::Json& obj, std::string_view name, float& field) {
    const engine::Json* member = FindMember(obj, name);
    if (member == nullptr) return true;
    if (!member->is_number()) return false;
    field = engine::ReadFloat(obj, name, field);
    return true;
}

bool SaveData::ReadField(const engine::Json& obj, std::string_view name, bool& field) {
    const engine::Json* member = FindMember(obj, name);
    if (member == nullptr) return true;
    if (!member->is_boolean()) return false;
    field = member->get<bool>();
    return true;
}

bool SaveData::ReadField(const engine::Json& obj, std::string_view name, std::string& field) {
    const engine::Json* member = FindMember(obj, name);
    if (member == nullptr) return true;
    if (member->is_null()) {
        field.clear();
        return true;
    }
    if (!member->is_string()) return false;
    field = member->get<std::string>();
    return true;
}

}  // namespace game
