// The HTTP client. It never blocks a frame: send() returns a call to poll, whose progress and result change
// only when a frame begins. A call belongs to whoever holds it and is cancelled when they let go.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/services/url.h"

namespace hm {

struct HttpRequest {
    std::string url;
    FormFields form;  // with fields it is a form POST, without them a GET
};

struct HttpResponse {
    bool ok = false;  // the whole body arrived, with a status from 200 to 299
    int status = 0;   // 0 when no answer came
    std::string body;
    std::string error;  // empty exactly when ok
};

class HttpCall {
public:
    virtual ~HttpCall() = default;

    virtual bool done() const = 0;
    virtual const HttpResponse& response() const = 0;

    virtual int64_t receivedBytes() const = 0;
    virtual int64_t totalBytes() const = 0;  // 0 while it is unknown

    // Ends it at once, as a failure.
    virtual void cancel() = 0;
};

class Http {
public:
    virtual ~Http() = default;

    // Only http and https. Any other address, the empty one included, fails without network traffic.
    [[nodiscard]] virtual std::shared_ptr<HttpCall> send(HttpRequest request) = 0;

    // For a request whose answer nobody awaits: it runs to its end even if the screen closes.
    virtual void sendAndForget(HttpRequest request) = 0;

    // Calls that are not yet done.
    virtual int inFlight() const = 0;

    // For callers on a virtual clock: blocks until there is something to deliver, or `limit` has passed.
    virtual void waitForActivity(std::chrono::milliseconds limit) = 0;

    // Called when a frame begins: brings every call up to date.
    virtual void deliver() = 0;
};

Http& http();

}  // namespace hm
