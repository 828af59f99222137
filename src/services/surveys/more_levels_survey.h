// The category list's question whether the player would like more levels. It sits on "MoreLevelBtn".
#pragma once

#include "platform/scene/world.h"

namespace hm {

class Feedback_MoreLevel : public Behaviour {
public:
    explicit Feedback_MoreLevel(Node& canvas) : FeedbackPopUpParent(canvas) {}

    void SetFeedBackForm();
    void YesFeedback();
    void NoFeedback();
    void ClosePopUp();

private:
    void answer(std::string field);
    void showThanks();
    Node& open(Node& (Feedback_MoreLevel::*popup)(Node&));
    void retireIfAnswered();

    Node& FeedbackPopUp(Node& parent);
    Node& FeedbackThankUPopUp(Node& parent);

    Ref<Node> FeedbackPopUpParent;
    Ref<Node> FeedBack_PopUp, FeedBackThankYou_PopUp;
};

}  // namespace hm
