/*
 * Reads and writes JSON records without letting errors out as exceptions. Writing walks the value
 * tree by hand so that floats get their own text form, and leaves other scalars and strings to the
 * library. One float that is not finite makes the whole text fail. The readers share a member
 * lookup and fall back to the caller's default when the member is missing or of the wrong type.
 */
#include "engine/json/Json.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/Debug.h"

namespace engine {
namespace {

// Null covers both a value that is not an object and a missing member. The pointer refers into the
// object and lasts only as long as that member does.
const Json* FindMember(const Json& obj, std::string_view name) {
    if (!obj.is_object()) return nullptr;
    auto it = obj.find(name);
    return it == obj.end() ? nullptr : &*it;
}

// Non-float scalars and strings go through nlohmann; bad UTF-8 is replaced rather than thrown.
void AppendScalar(std::string& out, const Json& value) {
    out += value.dump(-1, ' ', false, nlohmann::detail::error_handler_t::replace);
}

// False for a float that is not finite: JSON has no number for it.
bool AppendFloat(std::string& out, float value) {
    // Has to come before the formatting, since "inf" has no point or exponent and would be written
    // as "inf.0".
    if (!std::isfinite(value)) return false;
    // 1.0f formats as "1" and is written as "1.0", while "5.38" and "1e-07" are left alone.
    std::string text = FormatFloat(value);
    // A fraction or exponent keeps the member a float when the record is read back.
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    out += text;
    return true;
}

// False when the value holds a float that is not finite.
bool Append(std::string& out, const Json& value) {
    // A false result from any depth stops the walk at once and leaves half a text in the output,
    // which the caller must throw away.
    switch (value.type()) {
        case Json::value_t::object: {
            out += '{';
            bool first = true;
            for (const auto& [key, member] : value.items()) {
                if (!first) out += ',';
                first = false;
                // Wrapped as a JSON string so that the key is quoted and escaped like any other
                // text.
                AppendScalar(out, Json(key));
                out += ':';
                if (!Append(out, member)) return false;
            }
            out += '}';
            return true;
        }
        case Json::value_t::array: {
            out += '[';
            for (std::size_t i = 0; i < value.size(); ++i) {
                if (i > 0) out += ',';
                if (!Append(out, value[i])) return false;
            }
            out += ']';
            return true;
        }
        case Json::value_t::number_float: return AppendFloat(out, value.get<float>());
        default: AppendScalar(out, value); return true;
    }
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text) {
    try {
        // With exceptions turned off, a syntax error comes back as a discarded value; the catch
        // handles anything else that is thrown.
        Json value = Json::parse(text, nullptr, false);
        if (value.is_discarded()) return std::nullopt;
        return value;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string ToJsonText(const Json& value) {
    std::string out;
    if (Append(out, value)) return out;
    Debug::LogError("JSON: a value holding a float that is not finite has no text");
    return {};
}

float ReadFloat(const Json& obj, std::string_view name, float def) {
    const Json* member = FindMember(obj, name);
    if (member == nullptr) return def;
    // The library keeps three kinds of number: 3 parses as unsigned, -3 as signed and 3.0 as
    // float. A number in quotes is a string and gives the default.
    switch (member->type()) {
        case Json::value_t::number_float: return member->get<float>();
        case Json::value_t::number_integer: return static_cast<float>(member->get<std::int64_t>());
        case Json::value_t::number_unsigned: return static_cast<float>(member->get<std::uint64_t>());
        default: return def;
    }
}

int ReadInt(const Json& obj, std::string_view name, int def) {
    const Json* member = FindMember(obj, name);
    if (member == nullptr) return def;
    constexpr auto kMin = std::numeric_limits<int>::min();
    constexpr auto kMax = std::numeric_limits<int>::max();
    // Tested first because the library's integer check is also true for unsigned values, and a
    // very large one would turn negative when read as signed. 3000000000 is above the int range
    // and gives the default.
    if (member->is_number_unsigned()) {
        auto v = member->get<std::uint64_t>();
        return v <= static_cast<std::uint64_t>(kMax) ? static_cast<int>(v) : def;
    }
    if (member->is_number_integer()) {
        auto v = member->get<std::int64_t>();
        return v >= kMin && v <= kMax ? static_cast<int>(v) : def;
    }
    return def;
}

std::string ReadString(const Json& obj, std::string_view name, std::string_view def) {
    const Json* member = FindMember(obj, name);
    return member != nullptr && member->is_string() ? member->get<std::string>() : std::string(def);
}

bool ReadBool(const Json& obj, std::string_view name, bool def) {
    const Json* member = FindMember(obj, name);
    return member != nullptr && member->is_boolean() ? member->get<bool>() : def;
}

std::string FormatFloat(float value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // The conversion writes no terminating zero, so the returned end pointer sets the length.
    return std::string(buffer, result.ptr);
}

}  // namespace engine
