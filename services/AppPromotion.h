#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/PromotionConfig.h"

namespace game {

// The promotion record the cross-promotion server answers.
class AppPromotion {
public:
    std::string PackageName;
    std::string Name;
    std::string Description;
    std::string Icon;
    std::string Bonus;
    std::int64_t Platform = 0;
    std::string Url;
    std::vector<PromotionConfig> App;  // the promoted applications the game can use

    // The record in `text`; nullopt (with the reason) unless it is a JSON object whose "App",
    // when present, is a list. Entries that cannot be used are dropped, each with its reason in
    // `dropped`.
    static std::optional<AppPromotion> Parse(std::string_view text, std::string& error, std::vector<std::string>* dropped = nullptr);
};

}  // namespace game
