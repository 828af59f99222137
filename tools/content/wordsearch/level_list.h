// Joins the word search's chosen references and words with the scripture text, and holds each level to the
// rules that keep it playable and fair.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "tools/content/scripture/scripture.h"

namespace hm::content {

struct WordSearchLevel {
    int gridSize = 0;
    std::string reference;
    std::string verse;
    std::vector<std::string> words;  // upper case
};

// Each line is "grid size | reference | words". Throws ContentError at the first that breaks a rule.
std::vector<WordSearchLevel> readWordSearchLevels(std::span<const ContentLine> lines,
                                                  const Scripture& scripture);

}  // namespace hm::content
