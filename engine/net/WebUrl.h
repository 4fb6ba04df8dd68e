#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// An http:// or https:// URL split for a request.
struct WebUrl {
    std::string scheme;          // "http" or "https"
    std::string schemeHostPort;  // "http://host:port"
    std::string pathAndQuery;    // from the first '/', without a fragment; "/" when none

    // Refuses (nullopt, with the reason) any other scheme, a user part, an empty host, a bad port,
    // and spaces or control characters anywhere.
    static std::optional<WebUrl> Parse(std::string_view url, std::string& refusal);
    static bool IsWebUrl(std::string_view url);
};

}  // namespace engine
