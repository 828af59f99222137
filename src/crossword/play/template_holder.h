// The templates of the objects that the board screen makes as it runs.
#pragma once

#include "platform/scene/world.h"

namespace hm::crossword {

class TemplateHolder : public Behaviour {
public:
    static inline Ref<TemplateHolder>& instance = processState<Ref<TemplateHolder>>();

    Template letter;  // a theme letter disc, for the wheel and for a bonus word's flight
    Template cell;
    Template lineWord;
    Template rubyFly;
    Template levelButton;
    Ref<Node> textFlyTransform;  // holds the flying letters

    void onCreate() override { instance = this; }
};

}  // namespace hm::crossword
