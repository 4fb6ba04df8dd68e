/*
 * Keeps a collection of owned entries, one per id as long as they enter through AddItem or
 * FromJson, and turns it into JSON text and back.
 */
#include "economy/MyDataObject.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Debug.h"

namespace game {

// A known id only raises the count; the other fields of the passed entry are ignored.
void MyDataObject::AddItem(const DataObject& entry) {
    if (DataObject* owned = GetItemIndex(entry.id)) {
        ++owned->number;
        return;
    }
    dataObjects.push_back(entry);
}

// The pointer leads into dataObjects, so do not keep it across an AddItem that may add an entry.
DataObject* MyDataObject::GetItemIndex(int id) {
    auto found = std::find_if(dataObjects.begin(), dataObjects.end(), [id](const DataObject& each) { return each.id == id; });
    return found == dataObjects.end() ? nullptr : &*found;
}

const DataObject* MyDataObject::GetItemIndex(int id) const { return const_cast<MyDataObject*>(this)->GetItemIndex(id); }

std::string MyDataObject::ToJson() const {
    engine::Json entries = engine::Json::array();
    for (const DataObject& entry : dataObjects) entries.push_back(entry.ToJson());
    engine::Json json = engine::Json::object();
    json["dataObjects"] = std::move(entries);
    return engine::ToJsonText(json);
}

// A missing or null list is an empty collection, while text of the wrong shape gives nullopt with
// complete still true, so test the result first. Of the ids 3, 5, 3 the second 3 is dropped and
// complete turns false.
std::optional<MyDataObject> MyDataObject::FromJson(std::string_view text, bool& complete) {
    complete = true;
    const std::optional<engine::Json> json = engine::ParseJson(text);
    if (!json || !json->is_object()) return std::nullopt;
    MyDataObject collection;
    const auto entries = json->find("dataObjects");
    if (entries == json->end() || entries->is_null()) return collection;
    if (!entries->is_array()) return std::nullopt;
    for (const engine::Json& row : *entries) {
        std::optional<DataObject> entry = DataObject::FromJson(row);
        if (!entry || collection.GetItemIndex(entry->id)) {
            engine::Debug::LogWarning(fmt::format("Owned collection: dropping an unreadable entry {}", engine::ToJsonText(row)));
            complete = false;
            continue;
        }
        collection.dataObjects.push_back(std::move(*entry));
    }
    return collection;
}

}  // namespace game
