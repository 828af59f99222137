// The verse game's one question on how hard it is. The answer is posted and not awaited.
#pragma once

#include <functional>

#include "platform/scene/node.h"

namespace hm {

class FeedBackscript : public Behaviour {
public:
    // `closed` takes the popup away and goes on with the game.
    explicit FeedBackscript(std::function<void()> closed) : closed_(std::move(closed)) {}

    // Every answer's button; the button's name is the answer.
    void FeedbackDone();
    void CloseFeedbackPopUp();

private:
    std::function<void()> closed_;
    bool feedbackBool = false;
};

Node& difficultySurvey(Node& canvas, std::function<void()> closed);

}  // namespace hm
