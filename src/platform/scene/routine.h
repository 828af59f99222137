// Timed routines: coroutines that a behaviour starts with `run` and that end with it.
//
//     Routine Toast::show(std::string text) {      // take arguments by value
//         co_await seconds(2);
//         co_await fadeOut();                      // another routine
//     }
//
// Never make a lambda a routine: its captures die before it resumes. And build a braced argument in a
// variable before the `co_await` that uses it, since GCC 12 destroys such temporaries twice.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace hm {

// What a routine is waiting for. Every wait but the end of the frame lasts until the next frame at least.
struct Wait {
    enum class Kind { GameTime, RealTime, EndOfFrame, Condition };

    Kind kind = Kind::GameTime;
    double until = 0;
    std::function<bool()> condition;
};

// Where a chain of nested routines stands: the innermost one, and what it waits for.
struct RoutineCursor {
    std::coroutine_handle<> innermost;
    Wait wait;
};

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle self) const noexcept {
                return self.promise().caller;
            }
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        RoutineCursor* cursor = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    void attach(RoutineCursor& cursor) {
        handle_.promise().cursor = &cursor;
        cursor.innermost = handle_;
    }
    bool done() const { return handle_.done(); }

    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller) {
        handle_.promise().caller = caller;
        attach(*caller.promise().cursor);
        return handle_;
    }
    void await_resume() const {}

private:
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

class [[nodiscard]] Waiting {
public:
    explicit Waiting(Wait wait) : wait_(std::move(wait)) {}

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle routine) {
        routine.promise().cursor->innermost = routine;
        routine.promise().cursor->wait = std::move(wait_);
    }
    void await_resume() const {}

private:
    Wait wait_;
};

Waiting seconds(double duration);
Waiting realSeconds(double duration);
Waiting nextFrame();
Waiting endOfFrame();
Waiting until(std::function<bool()> condition);

}  // namespace hm
