#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/json/Json.h"
#include "engine/prefs/PlayerPrefs.h"
#include "economy/MyDataObject.h"
#include "framework/GameTypes.h"

namespace game {

// JSON conversions of the saved records (component of the master scene; no state).
// A record type R offers `std::string ToJson() const` and `static std::optional<R> FromJson(std::string_view)`.
class SaveData : public engine::Component {
public:
    // The JSON text of an owned collection; the kind is not used.
    static std::string GetToJson(const MyDataObject& record, TypeEquipment kind);
    // The collection stored under "DataSkinGame" + kind; nullopt when absent or empty. A text that
    // cannot be read whole is kept under DamagedKey(kind) (once) before what could be read of it, or
    // nullopt, is given: the next save overwrites the key.
    static std::optional<MyDataObject> LoadFromJson(TypeEquipment kind);
    template <class Record>
    static std::string GetToJsonDataOpponent(const Record& record) {
        return record.ToJson();
    }
    template <class Record>
    static std::optional<Record> LoadFromJsonDataOpponent(std::string_view text) {
        return Record::FromJson(text);
    }

    static std::string DataSkinGameKey(TypeEquipment kind);
    static std::string DamagedKey(TypeEquipment kind) { return DataSkinGameKey(kind) + "Damaged"; }

    // Reads member `name` of `obj` into `field` for the records' FromJson. A missing member leaves the
    // field as it is; false when the member has another type (a float field also takes integers).
    static bool ReadField(const engine::Json& obj, std::string_view name, int& field);
    static bool ReadField(const engine::Json& obj, std::string_view name, float& field);
    static bool ReadField(const engine::Json& obj, std::string_view name, bool& field);
    static bool ReadField(const engine::Json& obj, std::string_view name, std::string& field);  // null reads as ""
};

}  // namespace game
