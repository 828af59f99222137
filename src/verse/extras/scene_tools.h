// Small components for trying out boards and lists. No shipped screen carries them.
#pragma once

#include "platform/motion/line.h"
#include "platform/scene/node.h"
#include "verse/play/line_manager.h"

namespace hm::verse {

// Sets a word of three to six letters out on the ring, shuffled and in capitals, as its object's children.
class SetBlocks : public Behaviour {
public:
    explicit SetBlocks(std::string word) : word_(std::move(word)) {}

    void onStart() override;

private:
    std::string word_;
};

// Numbers the objects "lvl_1" to "lvl_50".
class set_Button : public Behaviour {
public:
    void onStart() override;
};

// Marks a scene's main object, and does nothing else.
class mainGameComtroller : public Behaviour {};

// Colours the line by name: "red", "green", and yellow for any other.
void setLineColor(CLineManager& line, std::string_view name);

// Takes the line away, and makes the next one yellow.
void clearLine(CLineManager& line);

}  // namespace hm::verse
