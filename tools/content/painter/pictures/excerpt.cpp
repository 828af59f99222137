/*
 * Cuts a run of words out of a verse and tidies it into a sentence, refusing ranges that the verse
 * does not have.
 */
#include <fmt/format.h>

#include "platform/core/strings.h"
#include "tools/content/painter/pictures/picture.h"
#include "tools/content/scripture/content_file.h"
#include "tools/content/scripture/verse_text.h"

namespace hm::content {

std::string excerpt(std::string_view verse, const Caption& caption) {
    const auto words = split(verse, ' ');
    // A last word of 0 stands for the end of the verse.
    const int count = int(words.size()), last = caption.lastWord ? caption.lastWord : count;
    if (caption.firstWord < 1 || caption.firstWord > last || last > count)
        throw ContentError(fmt::format("{} has {} words, so none from {} to {}", caption.reference, count,
                                       caption.firstWord, last));
    // Words count from 1 and both ends are included: 2 to 4 takes the elements at 1, 2 and 3. The
    // check above keeps the iterators in range.
    const std::vector chosen(words.begin() + caption.firstWord - 1, words.begin() + last);
    std::string sentence = asSentence(dropUnpairedMarks(join(chosen, " ")));
    if (std::isalpha(static_cast<unsigned char>(sentence.back()))) sentence += '.';
    return sentence;
}

}  // namespace hm::content
