/*
 * Moves responses from the transfer threads to the thread that calls deliver. A job's thread
 * stores its response under the mutex and wakes waitForActivity; deliver then copies progress and
 * response into the caller's Call and drops the finished job. The transfer threads do not touch a
 * Call, so its fields need no lock.
 */
#include "platform/desktop/curl_http.h"

#include <algorithm>
#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>

namespace hm::desktop {
namespace {

// The main thread's view of a transfer.
class Call final : public HttpCall {
public:
    explicit Call(std::stop_source stop) : stop_(std::move(stop)) {}
    // Letting go of the last reference stops the transfer, so a caller must hold the call until it
    // is done.
    ~Call() override { stop_.request_stop(); }

    bool done() const override { return done_; }
    const HttpResponse& response() const override { return response_; }
    int64_t receivedBytes() const override { return received_; }
    int64_t totalBytes() const override { return total_; }

    void cancel() override {
        stop_.request_stop();
        // The call is done at once, without waiting for the thread. A response that still arrives
        // is ignored, because finish keeps the first outcome.
        finish({.error = "cancelled"});
    }

    void report(const TransferProgress& progress) {
        received_ = progress.received;
        total_ = progress.total;
    }

    void finish(HttpResponse response) {
        if (!std::exchange(done_, true)) response_ = std::move(response);
    }

private:
    std::stop_source stop_;
    bool done_ = false;
    HttpResponse response_;
    int64_t received_ = 0;
    int64_t total_ = 0;
};

struct Job {
    // A cancelled job stays listed until its thread has stored a response, but no longer counts as
    // in flight.
    bool wanted() const { return !thread.get_stop_token().stop_requested(); }

    // Weak, so that the job does not keep alive a call that its caller has dropped.
    std::weak_ptr<Call> call;
    std::shared_ptr<HttpCall> keptAlive;
    TransferProgress progress;
    std::optional<HttpResponse> response;  // guarded by the client's mutex
    std::jthread thread;                   // last, so that it is stopped and joined first
};

class CurlHttp final : public Http {
public:
    explicit CurlHttp(TransferLimits limits) : limits_(limits) {}

    std::shared_ptr<HttpCall> send(HttpRequest request) override {
        // The thread keeps a reference to the job, which a list leaves at one address while others
        // come and go.
        Job& job = jobs_.emplace_back();
        job.thread = std::jthread([this, &job, request = std::move(request)](std::stop_token stop) {
            HttpResponse response = transfer(request, limits_, job.progress, stop);
            const std::lock_guard lock(mutex_);
            job.response = std::move(response);
            finished_.notify_all();
        });
        auto call = std::make_shared<Call>(job.thread.get_stop_source());
        job.call = call;
        return call;
    }

    void sendAndForget(HttpRequest request) override {
        auto call = send(std::move(request));
        // Without this reference the call would end with this method and stop its own transfer.
        jobs_.back().keptAlive = std::move(call);
    }

    int inFlight() const override { return static_cast<int>(std::ranges::count_if(jobs_, &Job::wanted)); }

    void waitForActivity(std::chrono::milliseconds limit) override {
        std::unique_lock lock(mutex_);
        finished_.wait_for(lock, limit, [this] {
            // Without the first test, a wait with nothing in flight would last the whole limit.
            return inFlight() == 0 ||
                   std::ranges::any_of(jobs_, [](const Job& job) { return job.response.has_value(); });
        });
    }

    void deliver() override {
        jobs_.remove_if([this](Job& job) {
            const std::lock_guard lock(mutex_);
            if (const auto call = job.call.lock()) {
                call->report(job.progress);
                if (job.response) call->finish(std::move(*job.response));
            }
            // Moving the response out leaves the optional engaged, so this still holds for a job
            // just delivered.
            return job.response.has_value();
        });
    }

private:
    TransferLimits limits_;
    std::mutex mutex_;
    std::condition_variable finished_;
    // Declared last, so the threads are joined before the mutex and the condition they use are
    // destroyed.
    std::list<Job> jobs_;
};

}  // namespace

std::unique_ptr<Http> makeCurlHttp(TransferLimits limits) {
    return std::make_unique<CurlHttp>(limits);
}

}  // namespace hm::desktop
