#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// One contestant of the pending battle, as the matching screen or a challenge stores it and the
// battle map seats it.
class DataOpponent {
public:
    // A stored list is each bot's JSON text followed by this, then the player's.
    static constexpr char kSeparator = '|';

    std::string nameOpponent;
    float powerAir = 0;         // pump pressure per stroke is powerAir x 10
    float powerSize = 0;        // balloon growth per stroke before the pet and wing bonuses
    std::string powerSizeText;  // the CP, a decimal big-number text
    float sizeMaxBalloon = 0;   // the balloon's pressure limit
    int PetId = -1;             // -1: none
    int WingId = -1;            // -1: none
    int idModel = 0;            // body model variant 0 to 3
    float valueBlend = 0;       // blend weight of model variant 1, 0 to 100

    // {"nameOpponent":"Rex","powerAir":1.1,...}: the members above, in this order.
    std::string ToJson() const;
    // Members missing from the text keep their new-record values; nullopt when the text is not a
    // JSON object or a member has the wrong type. A null text member reads as empty.
    static std::optional<DataOpponent> FromJson(std::string_view text);
    // The JSON texts of a stored list, in order: the bots', then the player's last.
    static std::vector<std::string_view> SplitList(std::string_view list);
};

}  // namespace game
