// Web addresses: escaping, taking apart, and building them on a configured host.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hm {

using FormFields = std::vector<std::pair<std::string, std::string>>;

// The pieces stay escaped as they were written.
struct Url {
    std::string scheme;  // lower case
    std::string host;    // with its port; never empty
    std::string path;    // empty, or starting with "/"
    std::string query;   // without the "?"

    bool isWeb() const { return scheme == "http" || scheme == "https"; }

    // The last piece of the path, unescaped. It may be anything: check it with isPlainName().
    std::string fileName() const;
};

// Nothing for a text without a scheme and a host, or with a control character.
std::optional<Url> parseUrl(std::string_view text);

// True for an http or https address.
bool isWebAddress(std::string_view text);

// `host` followed by `path`, or "" while that host is not configured. A request for "" fails without
// touching the network, and a link to "" shows a toast.
std::string addressOn(std::string_view host, std::string_view path);

// Everything but letters, digits and "-._~" becomes %XX.
std::string urlEncode(std::string_view text);
std::string urlDecode(std::string_view text);

// "name=value&name=value", escaped: a query or the body of a form.
std::string encodeForm(const FormFields& fields);

}  // namespace hm
