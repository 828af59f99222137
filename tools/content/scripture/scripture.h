// The World English Bible, read from the installed SWORD module, as clean text by reference. Only the
// content builders use it: the game ships the verses they picked, not the library.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tools/content/scripture/content_file.h"
#include "tools/content/scripture/reference.h"

namespace sword {
class SWMgr;
class SWModule;
}  // namespace sword

namespace hm::content {

struct Verse {
    Reference reference;
    std::string text;
};

class Scripture {
public:
    Scripture();  // Throws ContentError when the text is not installed.
    ~Scripture();

    // One line of UTF-8 with curly quotation marks, all paired. It may hold hyphens and dashes, and may
    // start or end mid-sentence (see asSentence). Throws ContentError when there is no such verse.
    std::string text(const Reference& reference) const;
    std::string text(std::string_view reference) const;

    // The same for a reference written on `line`, whose place the error then names.
    std::string text(std::string_view reference, const ContentLine& line) const;

    // Every verse of the 66 books in order, but for the few this edition gives only as footnotes.
    std::vector<Verse> allVerses() const;

private:
    // Empty when there is no such verse. Quotation marks are not paired yet.
    std::string singleVerse(const Reference& verse) const;

    std::unique_ptr<sword::SWMgr> library_;
    sword::SWModule* bible_;
};

}  // namespace hm::content
