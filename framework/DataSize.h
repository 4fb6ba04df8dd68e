#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace game {

// The gym body's saved shape, kept as one flat JSON record under "DataSize".
class DataSize {
public:
    // Far past any body lifting builds (a million times the slim body), and small enough that the
    // growth rule's cube and the height arithmetic stay well inside a float.
    static constexpr float kMaxSize = 1e6f;

    float size = 1.f;  // the slim body
    float valueBlend = 0.f;
    int indexModel = 0;
    float highScore = 5.38f;        // height in feet
    float highScoreTarget = 5.53f;  // record height in feet
    int idSkin = 0;
    int idLevel = 0;  // growth tier reached, -1 for none

    // {"size":1.5,"valueBlend":0.0,...}: the members above, in this order.
    std::string ToJson() const;
    // Members missing from the text keep their new-record values; nullopt when the text is not a
    // JSON object, a member has the wrong type or the record is not sound.
    static std::optional<DataSize> FromJson(std::string_view text);
    // A positive size of at most kMaxSize.
    bool IsSound() const;
};

}  // namespace game
