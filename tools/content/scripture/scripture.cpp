/*
 * Finds verses in the SWORD module and cleans them up. Each lookup moves the one key that the
 * module holds and then reads the entry at that key, so even the const methods change shared state
 * and must not run on one Scripture from several threads at once. singleVerse strips the markup
 * and returns empty for a missing verse; text turns that into an error, while allVerses skips it.
 */
#include "tools/content/scripture/scripture.h"

#include <swmgr.h>
#include <swmodule.h>
#include <versekey.h>

#include "platform/core/strings.h"
#include "tools/content/scripture/verse_text.h"

namespace hm::content {
namespace {

constexpr const char* kModuleName = "engWEB2015eb";

// The one musical direction that the source does not mark as such, at the end of Habakkuk.
constexpr std::string_view kUnmarkedDirection = " For the music director, on my stringed instruments.";

sword::VerseKey& turnTo(sword::SWModule& bible, int book, int chapter) {
    auto& key = static_cast<sword::VerseKey&>(*bible.getKey());
    key.setBookName(std::string(books()[book].osisId).c_str());
    key.setChapter(chapter);
    return key;
}

}  // namespace

// library_ owns the module, so it is declared first, and bible_ is valid only as long as it lives.
Scripture::Scripture()
    : library_(std::make_unique<sword::SWMgr>()), bible_(library_->getModule(kModuleName)) {
    if (!bible_) throw ContentError("the World English Bible is not installed (package sword-text-web)");
}

// Defined here because the unique_ptr needs the full SWMgr type, which the header only declares.
Scripture::~Scripture() = default;

std::string Scripture::text(const Reference& reference) const {
    std::vector<std::string> verses;
    for (const Reference& verse : reference.verses()) {
        verses.push_back(singleVerse(verse));
        if (verses.back().empty()) throw ContentError(fmt::format("there is no {}", verse.toString()));
    }
    // Paired after joining, since a quotation may open in one verse and close in a later one.
    return pairMarksAtEdges(join(verses, " "));
}

std::string Scripture::text(std::string_view reference) const {
    if (const auto parsed = Reference::parse(reference)) return text(*parsed);
    throw ContentError(
        fmt::format("\"{}\" is not a reference like \"Psalm 23:1\" or \"1 John 4:7-8\"", reference));
}

std::string Scripture::text(std::string_view reference, const ContentLine& line) const {
    try {
        return text(reference);
    } catch (const ContentError& error) {
        line.fail(error.what());
    }
}

std::vector<Verse> Scripture::allVerses() const {
    std::vector<Verse> all;
    for (int book = 0; book < std::ssize(books()); ++book) {
        const int chapters = turnTo(*bible_, book, 1).getChapterMax();
        for (int chapter = 1; chapter <= chapters; ++chapter) {
            // The verse count is copied out as a number, because singleVerse moves the key it was
            // read from.
            const Reference whole{book, chapter, 1, turnTo(*bible_, book, chapter).getVerseMax()};
            for (const Reference& verse : whole.verses()) {
                const auto text = singleVerse(verse);
                if (!text.empty()) all.push_back({verse, pairMarksAtEdges(text)});
            }
        }
    }
    return all;
}

std::string Scripture::singleVerse(const Reference& verse) const {
    // A key set past the end of a chapter or book rolls over into the next one instead of failing.
    if (verse.chapter > turnTo(*bible_, verse.book, 1).getChapterMax()) return {};
    auto& key = turnTo(*bible_, verse.book, verse.chapter);
    if (verse.firstVerse > key.getVerseMax()) return {};
    key.setVerse(verse.firstVerse);
    // getRawEntry reads wherever the key stands, so the verse has to be set first.
    return replaceAll(stripMarkup(bible_->getRawEntry()), kUnmarkedDirection, "");
}

}  // namespace hm::content
