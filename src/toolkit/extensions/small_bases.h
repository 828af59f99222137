// Two small building blocks: a pair, and a behaviour that can clear away an object that may be gone.
#pragma once

#include <utility>

#include "platform/scene/node.h"

namespace hm {

template <class T1, class T2>
struct TwoValues {
    TwoValues(T1 first, T2 second) : Item1(std::move(first)), Item2(std::move(second)) {}

    T1 Item1;
    T2 Item2;
};

class CBehaviour : public Behaviour {
public:
    static void DestroyIfExist(Node* objTransform) {
        if (objTransform) objTransform->destroy();
    }
};

}  // namespace hm
