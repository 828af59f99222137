// Opens pages outside the game. Only http and https reach the browser; "market://details?id=..." becomes
// the same page on the configured store. Whatever cannot be opened shows a short toast instead.
#pragma once

#include <string>
#include <string_view>

namespace hm {

class Links {
public:
    virtual ~Links() = default;

    bool open(std::string_view link);

protected:
    // `address` is an http or https address.
    virtual bool launch(const std::string& address) = 0;
};

Links& links();

// An app's page on the configured store, with `suffix` after its id; "" without a store or an id.
std::string storePage(std::string_view appId, std::string_view suffix = "");

}  // namespace hm
