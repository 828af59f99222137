// Builds the sentence builder's verse table from the chosen references.
#include <fmt/format.h>

#include "tools/content/sentence/verse_table.h"

int main(int argc, char** argv) try {
    using namespace hm::content;
    if (argc != 3) throw ContentError("usage: build-sentence-verses <verses.txt> <verse_table.inc>");
    writeTextFile(argv[2], buildSentenceTable(argv[1], Scripture()));
    return 0;
} catch (const hm::content::ContentError& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
