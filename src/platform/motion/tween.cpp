/*
 * Keeps the started tweens in one list and brings them forward once a frame. advanceAll() adds the
 * frame's time to each tween and calls seek(), which works out the round and has show() apply the
 * eased progress. A sequence is a tween whose steps are driven by its own show() instead of by the
 * list, each at its offset. Killing only sets a flag; advanceAll() drops the tween from the list
 * at its end.
 */
#include "platform/motion/tween.h"

#include <algorithm>

#include "platform/core/process_state.h"
#include "platform/scene/clock.h"

namespace hm {

struct Tween::State {
    struct Step {
        std::shared_ptr<State> tween;
        double at;
    };

    State(Owner owner, double duration, std::function<tween::Apply()> begin)
        : owner(std::move(owner)), duration(duration), begin(std::move(begin)) {}

    bool running() const { return !finished && !killed && !owner.gone(); }
    // A delay of 0.5 with two rounds of 1 gives 2.5. A tween that loops forever counts as one
    // round.
    double length() const { return delay + duration * std::max(loops, 1); }

    // Brings the tween to `time` seconds after it was started.
    void seek(double time);
    void show(double timeInRound);
    void rewindSteps();

    Owner owner;
    double duration;
    std::function<tween::Apply()> begin;
    tween::Apply apply;
    std::vector<Step> steps;
    std::vector<std::function<void()>> completions;
    std::string key;
    Ease shape = Ease::OutQuad;
    Loop loopKind = Loop::Restart;
    int loops = 1;
    int round = 0;
    double delay = 0;
    double elapsed = 0;
    int64_t firstFrame = frameClock().frame;
    bool realTime = false;
    bool inSequence = false;
    bool finished = false;
    bool killed = false;
};

namespace {

constexpr double kRounding = 1e-5;

using Tweens = std::vector<std::shared_ptr<Tween::State>>;
Tweens& active = processState<Tweens>();

}  // namespace

void Tween::State::seek(double time) {
    // The small allowance lets summed frame times that fall a hair short still end a round:
    // 0.999995 counts as 1.
    time += kRounding - delay;
    if (!running() || time < 0) return;
    // Emptying `begin` makes it run just once, so later rounds reuse the start value it read.
    if (begin) apply = std::exchange(begin, nullptr)();

    // One long frame may span several rounds: with a duration of 1, a time of 2.5 finishes two and
    // shows 0.5 of the third.
    while (time >= duration * (round + 1)) {
        show(duration);
        if (!running()) return;
        // A zero duration must end here, or an endless loop would never leave this `while`.
        if (++round == loops || duration <= 0) {
            finished = true;
            for (const auto& call : completions) call();
            return;
        }
        rewindSteps();
    }
    show(time - duration * round);
}

void Tween::State::show(double timeInRound) {
    const float t = duration > 0 ? static_cast<float>(timeInRound / duration) : 1;
    const bool backward = loopKind == Loop::BackAndForth && round % 2 == 1;
    if (apply) apply(hm::ease(shape, backward ? 1 - t : t));
    // A step that is not due yet gets a negative time and ignores it. A step's callback may kill
    // the sequence, hence the check each time round.
    for (size_t i = 0; i < steps.size() && running(); ++i) steps[i].tween->seek(timeInRound - steps[i].at);
}

void Tween::State::rewindSteps() {
    // `apply` is kept, so steps replay from their first start values; `killed` is kept too, so a
    // killed step stays out.
    for (const Step& step : steps) {
        step.tween->finished = false;
        step.tween->round = 0;
        step.tween->rewindSteps();
    }
}

Tween& Tween::ease(Ease shape) {
    state_->shape = shape;
    return *this;
}

Tween& Tween::delay(float seconds) {
    state_->delay = seconds;
    return *this;
}

Tween& Tween::loop(int times, Loop how) {
    state_->loops = times;
    state_->loopKind = how;
    return *this;
}

Tween& Tween::inRealTime() {
    state_->realTime = true;
    return *this;
}

Tween& Tween::key(std::string name) {
    for (const auto& other : active)
        if (other != state_ && other->key == name) other->killed = true;
    state_->key = std::move(name);
    return *this;
}

Tween& Tween::onComplete(std::function<void()> call) {
    if (call) state_->completions.push_back(std::move(call));
    return *this;
}

Tween& Tween::onComplete(Owner listener, std::function<void()> call) {
    return onComplete([listener, call = std::move(call)] {
        if (call && !listener.gone()) call();
    });
}

// The step's length is read here, so its delay and loops must be set before it is appended. Steps
// of 1 and 0.5 start at 0 and 1 and make a duration of 1.5.
Tween& Tween::append(const Tween& step) {
    step.state_->inSequence = true;
    state_->steps.push_back({step.state_, state_->duration});
    state_->duration += step.state_->length();
    return *this;
}

Tween& Tween::join(const Tween& step) {
    // Shares the start of the last step: joining 2 seconds to a first step of 1 starts both at 0,
    // and the next append starts at 2.
    const double at = state_->steps.empty() ? 0 : state_->steps.back().at;
    step.state_->inSequence = true;
    state_->steps.push_back({step.state_, at});
    state_->duration = std::max(state_->duration, at + step.state_->length());
    return *this;
}

Tween& Tween::appendInterval(float seconds) {
    return append(tween::start(state_->owner, seconds, nullptr));
}

Tween& Tween::appendCall(std::function<void()> call) {
    return append(tween::start(state_->owner, 0, nullptr).onComplete(std::move(call)));
}

bool Tween::running() const {
    return state_ && state_->running();
}

void Tween::kill() {
    if (state_) state_->killed = true;
}

Tween tween::start(Owner owner, float duration, std::function<Apply()> begin) {
    return Tween(active.emplace_back(std::make_shared<Tween::State>(owner, duration, std::move(begin))));
}

Tween tween::sequence(Owner owner) {
    return start(std::move(owner), 0, nullptr);
}

void tween::killAll(Owner owner) {
    for (const auto& state : active)
        if (state->owner == owner) state->killed = true;
}

void tween::advanceAll() {
    const FrameClock& clock = frameClock();
    // Callbacks may start tweens and so grow the list, which would invalidate iterators; the new
    // ones are skipped by their first frame.
    for (size_t i = 0; i < active.size(); ++i) {
        Tween::State& state = *active[i];
        if (state.inSequence || state.firstFrame == clock.frame) continue;
        state.elapsed += state.realTime ? clock.realDelta : clock.delta;
        state.seek(state.elapsed);
    }
    std::erase_if(active, [](const auto& state) { return state->inSequence || !state->running(); });
}

}  // namespace hm
