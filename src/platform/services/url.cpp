/*
 * Takes web addresses apart and escapes or unescapes text byte by byte. parseUrl() works through a
 * view from left to right: each takeUntil() cuts off one piece and leaves the view at the
 * delimiter that ended it. The pieces must therefore be taken in the order scheme, host, path,
 * query.
 */
#include "platform/services/url.h"

#include <algorithm>
#include <charconv>

#include "platform/core/strings.h"

namespace hm {
namespace {

bool isUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

// Removes and returns the text up to the first of `stops`.
std::string takeUntil(std::string_view& text, std::string_view stops) {
    // Without any stop in the text, find_first_of() gives npos and the piece is all that remains.
    const std::string piece(text.substr(0, text.find_first_of(stops)));
    text.remove_prefix(piece.size());
    return piece;
}

}  // namespace

std::string Url::fileName() const {
    // Splitting comes before decoding, so "/a/b%2Fc" gives "b/c" and not "c".
    return urlDecode(split(path, '/').back());
}

std::optional<Url> parseUrl(std::string_view text) {
    constexpr std::string_view kAfterScheme = "://";
    // Taken as unsigned, the bytes of UTF-8 letters lie above 127 and do not pass for control
    // characters.
    if (std::ranges::any_of(text, [](unsigned char c) { return c < ' '; })) return std::nullopt;

    Url url;
    url.scheme = toLower(takeUntil(text, ":"));
    if (url.scheme.empty() || !std::ranges::all_of(url.scheme, isUnreserved)) return std::nullopt;
    if (!text.starts_with(kAfterScheme)) return std::nullopt;
    text.remove_prefix(kAfterScheme.size());
    url.host = takeUntil(text, "/?#");
    if (url.host.empty() || contains(url.host, " ")) return std::nullopt;
    url.path = takeUntil(text, "?#");
    // The piece still starts with its "?", which substr(1) drops: "?x=1#top" gives "x=1", and the
    // fragment is ignored.
    if (text.starts_with('?')) url.query = takeUntil(text, "#").substr(1);
    return url;
}

bool isWebAddress(std::string_view text) {
    const auto url = parseUrl(text);
    return url && url->isWeb();
}

std::string addressOn(std::string_view host, std::string_view path) {
    if (host.empty()) return {};
    return fmt::format("{}{}{}", host, path.starts_with('/') ? "" : "/", path);
}

std::string urlEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        if (isUnreserved(c)) {
            encoded += c;
        } else {
            // Each byte gets its own escape, so a space becomes %20 and a two-byte letter becomes
            // two escapes.
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

std::string urlDecode(std::string_view text) {
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        const char* digits = text.data() + i + 1;
        unsigned char byte = 0;
        // Both digits must lie inside the text and both must parse. Otherwise the "%" is copied as
        // it stands, as in "%4" or "%zz".
        if (text[i] == '%' && i + 2 < text.size() &&
            std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            decoded += static_cast<char>(byte);
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

std::string encodeForm(const FormFields& fields) {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : fields) pairs.push_back(urlEncode(name) + "=" + urlEncode(value));
    return join(pairs, "&");
}

}  // namespace hm
