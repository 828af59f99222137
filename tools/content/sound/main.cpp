// The build's synthesiser: renders one score to one sound file.
#include <fmt/format.h>

#include <fstream>

#include "tools/content/sound/mix.h"
#include "tools/content/sound/sound_file.h"

// The try block spans the whole body, so a wrong argument count is reported like any other
// exception.
int main(int argc, char** argv) try {
    using namespace hm::content;
    if (argc != 3) throw std::runtime_error("usage: synthesise <score> <output.wav or output.ogg>");
    std::ifstream text(argv[1]);
    if (!text) throw std::runtime_error(fmt::format("{}: cannot be read", argv[1]));
    // Reading and mixing finish before writeSoundFile starts, so an exception from either skips
    // the write.
    writeSoundFile(argv[2], mix(readScore(text, argv[1])));
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
