/*
 * Runs an HTTP server on its own thread and lets a test script its replies. The test's thread
 * fills a table of replies by path; the server looks each request up there, logs it, and sends the
 * body whole, without a length, cut short or held halfway. One mutex guards the table, the log and
 * the stall state, which both sides share.
 */
#include "tests/support/loopback_server.h"

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace hm::test {

struct LoopbackServer::State {
    // Runs on the server's side. The lock is held to the end of this function, but the library
    // calls the content providers only after it returns, so sendInHalves can take the same mutex.
    // The providers capture their own copy of the reply, because the local one is gone by then.
    void answer(const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock(mutex);
        // Logged before the lookup, so requests that end in 404 are listed too. A field name sent
        // twice keeps one value, as the map holds unique keys.
        requests.push_back({request.method, request.path, {request.params.begin(), request.params.end()}});
        const Reply reply = replies.contains(request.path) ? replies.at(request.path) : Reply{.status = 404};
        if (!reply.redirectTo.empty()) return response.set_redirect(reply.redirectTo);

        constexpr const char* kType = "application/octet-stream";
        response.status = reply.status;
        if (reply.delivery == Delivery::Whole) return response.set_content(reply.body, kType);
        if (reply.delivery == Delivery::UnknownLength) {
            return response.set_chunked_content_provider(kType, [reply](size_t, httplib::DataSink& sink) {
                sink.write(reply.body.data(), reply.body.size());
                sink.done();
                return true;
            });
        }
        // The full size is announced here, which is how a client can tell that a body cut short is
        // incomplete.
        response.set_content_provider(
            reply.body.size(), kType,
            [this, reply](size_t, size_t, httplib::DataSink& sink) { return sendInHalves(reply, sink); });
    }

    // An odd body puts its extra byte in the second half: 5 bytes go out as 2 and then 3.
    // Returning false makes the library drop the connection.
    bool sendInHalves(const Reply& reply, httplib::DataSink& sink) {
        const size_t half = reply.body.size() / 2;
        sink.write(reply.body.data(), half);
        if (reply.delivery == Delivery::CutShort) return false;
        std::unique_lock lock(mutex);
        ++held;
        // Waiting gives up the mutex, so serve(), requests() and stalling() still work while a
        // reply is held.
        releasing.wait(lock, [this] { return released; });
        --held;
        return sink.write(reply.body.data() + half, reply.body.size() - half);
    }

    std::mutex mutex;
    std::condition_variable releasing;
    bool released = false;
    int held = 0;
    std::map<std::string, Reply> replies;
    std::vector<Request> requests;
    httplib::Server server;
    int port = 0;
    std::thread thread;
};

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>()) {
    const auto answer = [this](const auto& request, auto& response) { state_->answer(request, response); };
    httplib::Server& server = state_->server;
    server.Get(".*", answer).Post(".*", answer).set_keep_alive_max_count(1);

    // The library's default lets two servers share a port, which would mix up tests that run side by side.
    server.set_socket_options([](socket_t) {});
    // Binding happens before the thread starts, so the port is known to address() as soon as the
    // constructor returns.
    state_->port = server.bind_to_any_port("127.0.0.1");
    if (state_->port < 0) throw std::runtime_error("No loopback port is free");
    state_->thread = std::thread([&server] { server.listen_after_bind(); });

    // Stopping a server that has not begun to listen does nothing.
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // Stalled replies must be let go first, or the join below would wait for them forever.
    release();
    state_->server.stop();
    state_->thread.join();
}

std::string LoopbackServer::address(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(state_->port) + path;
}

void LoopbackServer::serve(const std::string& path, Reply reply) {
    const std::lock_guard lock(state_->mutex);
    state_->replies[path] = std::move(reply);
}

void LoopbackServer::release() {
    const std::lock_guard lock(state_->mutex);
    // Never set back to false, so later stalled replies pass straight through the wait.
    state_->released = true;
    state_->releasing.notify_all();
}

bool LoopbackServer::stalling() const {
    const std::lock_guard lock(state_->mutex);
    // Released is enough: the server's thread may not yet have woken to send the rest.
    return state_->held > 0 && !state_->released;
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
    const std::lock_guard lock(state_->mutex);
    return state_->requests;
}

}  // namespace hm::test
