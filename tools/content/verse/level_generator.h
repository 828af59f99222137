// The importer of the verse game's levels. It reads the two level source files (see level_source.h) and
// writes one packaged record for each level, a JSON object of "Quote", "Author" and "Words".
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace hm::content {

// A source that is not XML, or lacks a level or an attribute, throws ContentError before any of its
// records is written.
class levelGenerator {
public:
    levelGenerator(std::filesystem::path categoryFile, std::filesystem::path pathFile,
                   std::filesystem::path assetFolder);

    void FillGameLevelData() const;      // LevelsData/Level_<category>_<level>.json
    void DataFillGameLevelData() const;  // PathLevelsData/Level_<level>.json

    // The second action on each source file, which has no work to do: an import is complete in one pass.
    void finishCategories() const {}
    void finishPath() const {}

private:
    std::filesystem::path categoryFile_;
    std::filesystem::path pathFile_;
    std::filesystem::path assetFolder_;
    std::string data;
    std::string dataPath;
};

// A dry run over the long categories: the file each of their records goes to. Nothing is stored.
std::vector<std::filesystem::path> createObject(const std::filesystem::path& assetFolder);

}  // namespace hm::content
