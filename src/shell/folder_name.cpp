/*
 * Fits folder paths to narrow panels in two ways. breakableFolder splits the path into names, each
 * with its "/", and a Breaker joins the pieces with break points, splitting a name further only
 * when it fails the caller's fit test. shortenedFolder instead drops the middle. Both decode to
 * whole code points first, so no cut falls inside a UTF-8 sequence.
 */
#include "shell/folder_name.h"

#include "platform/core/strings.h"
#include "platform/render/text_layout.h"

namespace hm {
namespace {

using Characters = std::u32string_view;

bool breaksAfter(char32_t c) {
    return c == '_' || c == '-' || c == '.';
}

// Collects pieces in order. It keeps a reference to the fit test, which must therefore outlive it.
class Breaker {
public:
    explicit Breaker(const FitsALine& fits) : fits_(fits) {}

    void addName(Characters name) {
        if (fitsALine(name)) return add(name);
        size_t start = 0;
        // i runs up to name.size() itself so that the last run is added too. "my_docs/" is cut at
        // i = 3 into "my_", then at i = 7 into "docs/".
        for (size_t i = 1; i <= name.size(); ++i) {
            const bool ends = i == name.size() || name[i] == '/' || breaksAfter(name[i - 1]) ||
                              (isLower(name[i - 1]) && isUpper(name[i]));
            if (!ends) continue;
            // The slash stays with the run before it and never starts a line alone.
            if (i < name.size() && name[i] == '/') ++i;
            addRun(name.substr(start, i - start));
            start = i;
        }
    }

    std::string text() const { return encodeUtf8(out_); }

private:
    bool fitsALine(Characters piece) const { return fits_(encodeUtf8(piece)); }

    void add(Characters piece) {
        // The break goes before every piece but the first, so the text neither starts nor ends
        // with one.
        if (!out_.empty()) out_ += kBreakHere;
        out_ += piece;
    }

    // The fewest pieces of about one length that each fit.
    void addRun(Characters run) {
        // Ten characters in three pieces are cut at 3 and 6, giving lengths 3, 3 and 4. The count
        // stops at one character each, which ends the search even if a single character does not
        // fit.
        size_t pieces = 1;
        const auto piece = [&](size_t i) {
            return run.substr(run.size() * i / pieces,
                              run.size() * (i + 1) / pieces - run.size() * i / pieces);
        };
        const auto allFit = [&] {
            for (size_t i = 0; i < pieces; ++i)
                if (!fitsALine(piece(i))) return false;
            return true;
        };
        while (pieces < run.size() && !allFit()) ++pieces;
        for (size_t i = 0; i < pieces; ++i) add(piece(i));
    }

    const FitsALine& fits_;
    std::u32string out_;
};

}  // namespace

std::string breakableFolder(std::string_view folder, const FitsALine& fits) {
    const std::u32string characters = decodeUtf8(folder);
    Breaker breaker(fits);
    for (size_t start = 0; start < characters.size();) {
        // After the last slash, find returns npos and min turns it into the last index, so the
        // remainder counts as a name. The loop condition keeps size() - 1 from wrapping on an
        // empty folder.
        const size_t slash = std::min(characters.find('/', start), characters.size() - 1);
        breaker.addName(Characters(characters).substr(start, slash + 1 - start));
        start = slash + 1;
    }
    return breaker.text();
}

std::string shortenedFolder(std::string_view folder, int characters) {
    const std::u32string whole = decodeUtf8(folder);
    // A negative limit means no shortening.
    if (characters < 0 || whole.size() <= static_cast<size_t>(characters)) return std::string(folder);
    // The end names the folder itself, and so has the larger share and whatever the start leaves.
    const size_t room = characters > 0 ? characters - 1 : 0;
    // For "/home/work/docs/reports" and 19 characters, room is 18 and the head "/home/". The tail
    // gets 12, "docs/reports", and is cut at its slash, which gives "/home/…/reports".
    Characters head = Characters(whole).substr(0, room / 3);
    if (const size_t slash = head.rfind('/'); slash != head.npos) head = head.substr(0, slash + 1);
    const size_t tailRoom = room - head.size();
    // The subtraction cannot wrap: the folder is longer than the limit, and tailRoom is never more
    // than the limit.
    Characters tail = Characters(whole).substr(whole.size() - tailRoom);
    if (const size_t slash = tail.find('/'); slash != tail.npos && slash <= tailRoom / 2)
        tail = tail.substr(slash);
    return encodeUtf8(std::u32string(head) + U'…' + std::u32string(tail));
}

}  // namespace hm
