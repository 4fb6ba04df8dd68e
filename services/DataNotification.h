#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/json/Json.h"
#include "services/DataNoti.h"
#include "services/TypeNoti.h"

namespace game {

// The notification texts, by kind.
class DataNotification {
public:
    std::map<TypeNoti, DataNoti> DictDataNoti;

    // {"DictDataNoti": {"Spin": {"ListTitles": ["..."], "ListContents": ["..."]}, ...}}; a missing
    // list reads as empty. Null with `error` set for a kind that is not a TypeNoti name or a list
    // that is not a list of texts.
    static std::shared_ptr<DataNotification> FromJson(const engine::Json& json, std::string& error);
};

}  // namespace game
