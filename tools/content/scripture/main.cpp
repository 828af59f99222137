// Looks verses up while choosing content. Prints "reference<TAB>text" for each reference given, or for
// the whole Bible when there is none:
//
//   hallowmere-scripture "Psalm 119:105" "Proverbs 3:5-6"
//   hallowmere-scripture | grep -i shepherd
#include <fmt/format.h>

#include "tools/content/scripture/scripture.h"

int main(int argc, char** argv) try {
    const hm::content::Scripture scripture;
    for (int i = 1; i < argc; ++i) fmt::print("{}\t{}\n", argv[i], scripture.text(argv[i]));
    if (argc == 1) {
        for (const auto& verse : scripture.allVerses()) {
            fmt::print("{}\t{}\n", verse.reference.toString(), verse.text);
        }
    }
    return 0;
} catch (const hm::content::ContentError& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
