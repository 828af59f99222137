// Background work for routines. Frames go on meanwhile, and the result is dropped if the routine ends first.
//
//     const auto list = co_await inBackground(parseList, std::move(text));
#pragma once

#include <type_traits>

#include "platform/scene/routine.h"
#include "platform/services/background_work.h"

namespace hm {

template <class Result>
class [[nodiscard]] Working {
public:
    explicit Working(std::function<Result()> work)
        : done_(backgroundWork().start([result = result_, work = std::move(work)] { *result = work(); })) {}

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle routine) const {
        until([done = done_] { return *done; }).await_suspend(routine);
    }
    Result await_resume() { return std::move(*result_); }

private:
    std::shared_ptr<Result> result_ = std::make_shared<Result>();
    std::shared_ptr<const bool> done_;
};

// The work keeps its own copy of each argument: hand it a string, never a view of one.
template <class Function, class... Args>
auto inBackground(Function function, Args... args) {
    return Working<std::invoke_result_t<Function, Args...>>(
        [function, ... args = std::move(args)] { return function(args...); });
}

}  // namespace hm
