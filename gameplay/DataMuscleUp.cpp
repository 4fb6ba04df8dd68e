/*
 * Turns the designers' JSON into the weight table and answers index lookups in it. FromJson builds
 * the rows in a fresh object and hands it out only after every row and the row count have passed,
 * so a caller gets a full table or null with an error text. The digit checks run once, at load;
 * GetItemWeight later repairs a bad index but does not look at the texts again.
 */
#include "gameplay/DataMuscleUp.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>

#include <fmt/format.h>

#include "engine/core/Debug.h"

namespace game {

namespace {

bool IsDigits(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A digit text no larger than kMaxGain.
bool IsGain(const std::string& text) {
    // from_chars reports a number too large for 64 bits as an error, so an oversized gain is
    // refused rather than wrapped. The bound itself passes: "16777216" is a gain, "16777217" is
    // not.
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return IsDigits(text) && error == std::errc() && end == text.data() + text.size() && value <= DataMuscleUp::kMaxGain;
}

}  // namespace

const DataMuscleUp::ItemWeight& DataMuscleUp::GetItemWeight(int index) const {
    // Static because the caller receives a reference, which must outlive this call.
    static const ItemWeight blank{0, "", {}, "", "0", "0", 1.0f};
    if (itemWeights.empty()) {
        engine::Debug::LogError("DataMuscleUp has no weights");
        return blank;
    }
    const int last = Count() - 1;
    if (index < 0 || index > last) {
        engine::Debug::LogWarning(fmt::format("Weight index {} is outside 0..{}", index, last));
        index = std::clamp(index, 0, last);
    }
    return itemWeights[static_cast<std::size_t>(index)];
}

std::shared_ptr<DataMuscleUp> DataMuscleUp::FromJson(const engine::Json& json, std::string& error) {
    const auto weights = json.is_object() ? json.find("itemWeights") : json.end();
    if (weights == json.end() || !weights->is_array() || weights->empty()) {
        error = "weights: \"itemWeights\" must be a non-empty array";
        return nullptr;
    }
    auto data = std::make_shared<DataMuscleUp>();
    for (const engine::Json& row : *weights) {
        ItemWeight weight;
        // Read before the push_back below, so the count so far is this row's own index: 0 for the
        // first.
        weight.id = data->Count();
        weight.item = engine::ReadString(row, "item", "");
        weight.icon.name = engine::ReadString(row, "icon", "");
        weight.nameItem = engine::ReadString(row, "nameItem", "");
        weight.numberMuscleUp = engine::ReadString(row, "numberMuscleUp", "");
        weight.moneyBuy = engine::ReadString(row, "moneyBuy", "");
        weight.sizeBalloon = engine::ReadFloat(row, "sizeBalloon", 1.0f);
        if (!IsDigits(weight.numberMuscleUp) || !IsDigits(weight.moneyBuy)) {
            error = fmt::format("weights: weight {} needs decimal \"numberMuscleUp\" and \"moneyBuy\" texts", weight.id);
            return nullptr;
        }
        // Tested after the digit check, so a failure here can only mean a gain above the bound.
        if (!IsGain(weight.numberMuscleUp)) {
            error = fmt::format("weights: weight {} gains {} a lift; the body's growth takes at most {}", weight.id,
                                weight.numberMuscleUp, kMaxGain);
            return nullptr;
        }
        data->itemWeights.push_back(std::move(weight));
    }
    if (data->Count() < kMinWeights) {
        error = fmt::format("weights: {} weights, at least {} needed", data->Count(), kMinWeights);
        return nullptr;
    }
    // Optional: entries that are not texts are skipped without an error.
    if (const auto sprites = json.find("sprites"); sprites != json.end() && sprites->is_array())
        for (const engine::Json& name : *sprites)
            if (name.is_string()) data->sprites.push_back({name.get<std::string>()});
    return data;
}

}  // namespace game
