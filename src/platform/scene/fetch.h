// HTTP for routines. The request is cancelled if the routine ends first.
//
//     const HttpRequest request{.url = address};
//     const HttpResponse reply = co_await fetch(request);
#pragma once

#include "platform/scene/routine.h"
#include "platform/services/http.h"

namespace hm {

class [[nodiscard]] Fetching {
public:
    explicit Fetching(std::shared_ptr<HttpCall> call) : call_(std::move(call)) {}

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle routine) const {
        until([call = call_.get()] { return call->done(); }).await_suspend(routine);
    }
    HttpResponse await_resume() const { return call_->response(); }

private:
    std::shared_ptr<HttpCall> call_;
};

inline Fetching fetch(const HttpRequest& request) {
    return Fetching(http().send(request));
}

inline Fetching fetch(const std::string& url) {
    return fetch(HttpRequest{.url = url});
}

}  // namespace hm
