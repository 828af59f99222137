// Joins the sentence builder's references with the scripture text, into the table that is compiled into the
// game. Every verse is checked to be one that the word tabs can be laid out for.
#pragma once

#include <filesystem>
#include <string>

#include "tools/content/scripture/scripture.h"

namespace hm::content {

// C++ initialisers, a level a line: {"Hope_Level1", "<verse>_<reference>"},
// `choices` has a "[Category]" line above each category's references. Throws ContentError.
std::string buildSentenceTable(const std::filesystem::path& choices, const Scripture& scripture);

}  // namespace hm::content
