#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/DataObject.h"

namespace game {

// The owned collection of one kind (pets or wings), in the order items were first won. Stored as
// {"dataObjects": [DataObject...]} under "DataSkinGame" + kind.
class MyDataObject {
public:
    std::vector<DataObject> dataObjects;

    // A second win of an owned id adds one copy to its entry and drops `entry`; a new id is appended.
    void AddItem(const DataObject& entry);
    // The entry of `id`, or none.
    DataObject* GetItemIndex(int id);
    const DataObject* GetItemIndex(int id) const;

    std::string ToJson() const;
    // Nullopt for text that is not such an object. Entries that cannot be read (a damaged one, a
    // second entry of an id) are dropped with a warning, so the rest of the collection survives;
    // `complete` tells whether any was.
    static std::optional<MyDataObject> FromJson(std::string_view text, bool& complete);
};

}  // namespace game
