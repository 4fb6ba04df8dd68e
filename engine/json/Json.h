#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// A JSON value for the game's records: members keep their order and numbers with a fraction are
// single precision, so a record prints back the way it was written (5.38, not 5.3800001).
using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t,
                                  std::uint64_t, float>;

// The value in `text`, or nullopt when it is not JSON. Never throws.
std::optional<Json> ParseJson(std::string_view text);

// Compact text with no spaces, floats in shortest round-trip form with a fraction or exponent
// ({"size":1.0,"valueBlend":0.0}). A value holding a float that is not finite has no text: ""
// (logged), so that no record is ever written with a number it cannot read back. Never throws.
std::string ToJsonText(const Json& value);

// Member `name` of `obj`, or `def` when `obj` is not an object, the member is missing or has another type.
float ReadFloat(const Json& obj, std::string_view name, float def);  // integer members are read too
int ReadInt(const Json& obj, std::string_view name, int def);        // integer members in int range only
std::string ReadString(const Json& obj, std::string_view name, std::string_view def);
bool ReadBool(const Json& obj, std::string_view name, bool def);

// Shortest text that reads back as the same float, invariant ("." decimal): 5.38f -> "5.38", 1.0f -> "1",
// 1e-7f -> "1e-07"; "inf", "-inf", "nan" for non-finite values.
std::string FormatFloat(float value);

}  // namespace engine
