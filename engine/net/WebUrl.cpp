/*
 * Splits a URL into the parts an HTTP client needs, or refuses it with a reason. Parse checks
 * characters, scheme and host in that order, so the first failure decides the message.
 */
#include "engine/net/WebUrl.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

bool HasBlankOrControl(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        // The cast matters: as a signed char, the bytes of UTF-8 text would be negative and count
        // as control characters.
        return byte <= 0x20 || byte == 0x7f;
    });
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// "host" or "host:port"; a port is 1 to 65535.
bool ValidAuthority(std::string_view authority) {
    if (authority.empty() || authority.find('@') != std::string_view::npos) return false;
    const std::size_t colon = authority.rfind(':');
    const bool bracketed = authority.front() == '[';
    // A bracketed IPv6 host has colons of its own: "[::1]" ends in the bracket and has no port,
    // while in "[::1]:8080" the last colon starts one.
    if (colon == std::string_view::npos || (bracketed && authority.back() == ']')) return true;
    const std::string_view host = authority.substr(0, colon), port = authority.substr(colon + 1);
    // At most five digits keeps the value within stoi's range.
    if (host.empty() || port.empty() || port.size() > 5) return false;
    if (!std::all_of(port.begin(), port.end(), [](unsigned char c) { return std::isdigit(c); })) return false;
    const int number = std::stoi(std::string(port));
    return number >= 1 && number <= 65535;
}

}  // namespace

std::optional<WebUrl> WebUrl::Parse(std::string_view url, std::string& refusal) {
    if (HasBlankOrControl(url)) {
        refusal = "the URL holds a space or a control character";
        return std::nullopt;
    }
    const std::size_t schemeEnd = url.find("://");
    // Without "://" the scheme is empty and refused below, so schemeEnd is a real position from
    // there on.
    const std::string scheme = Lower(url.substr(0, schemeEnd == std::string_view::npos ? 0 : schemeEnd));
    if (scheme != "http" && scheme != "https") {
        refusal = "only http and https URLs are requested";
        return std::nullopt;
    }
    std::string_view rest = url.substr(schemeEnd + 3);
    // Cut before the path is looked for, so a slash inside the fragment is not taken for one.
    rest = rest.substr(0, rest.find('#'));
    const std::size_t pathStart = rest.find_first_of("/?");
    const std::string_view authority = rest.substr(0, pathStart);
    if (!ValidAuthority(authority)) {
        refusal = "the URL has no usable host";
        return std::nullopt;
    }
    WebUrl parsed;
    parsed.scheme = scheme;
    parsed.schemeHostPort = scheme + "://" + std::string(authority);
    parsed.pathAndQuery = pathStart == std::string_view::npos ? "/" : std::string(rest.substr(pathStart));
    // A query may follow the host directly: "?x=1" becomes "/?x=1".
    if (parsed.pathAndQuery.front() == '?') parsed.pathAndQuery.insert(0, "/");
    return parsed;
}

bool WebUrl::IsWebUrl(std::string_view url) {
    std::string refusal;
    return Parse(url, refusal).has_value();
}

}  // namespace engine
