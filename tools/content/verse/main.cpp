// Builds the verse game's packaged levels: joins the choices in content/verse with the Bible text, checks
// them, writes the two level source files and imports those.
#include <fmt/format.h>

#include "tools/content/verse/level_generator.h"
#include "tools/content/verse/level_source.h"

int main(int argc, char** argv) try {
    using namespace hm::content;
    if (argc != 4) {
        fmt::print(stderr, "usage: hallowmere-verse-levels CONTENT_FOLDER SOURCE_FOLDER ASSET_FOLDER\n");
        return 2;
    }
    const std::filesystem::path sourceFolder = argv[2];
    const auto categoryFile = sourceFolder / "verse_categories.xml";
    const auto pathFile = sourceFolder / "verse_path.xml";

    const VerseLevels levels = readVerseLevels(argv[1], Scripture());
    writeTextFile(categoryFile, levelSourceXml(levels.categories));
    writeTextFile(pathFile, levelSourceXml({&levels.path, 1}));

    const levelGenerator importer(categoryFile, pathFile, argv[3]);
    importer.FillGameLevelData();
    importer.DataFillGameLevelData();
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
