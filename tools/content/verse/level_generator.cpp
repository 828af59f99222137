/*
 * Copies levels out of two XML sources into one JSON file each. Both imports build a list that
 * pairs a place in the source with a target file, and importAll does the rest. The constructor
 * reads both sources into memory, so the imports do not go back to the source files. The dry run
 * shares the category listing with the real import, so the two agree on file names.
 */
#include "tools/content/verse/level_generator.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "tools/content/scripture/content_file.h"
#include "verse/handoff.h"
#include "verse/rules/level.h"
#include "verse/rules/progress.h"

namespace hm::content {
namespace {

namespace fs = std::filesystem;

// A level of a source file, and the record it becomes.
struct Import {
    int category;
    int level;
    fs::path record;
};

// The caller chooses how many categories to cover: the import takes them all, the dry run stops at
// the long ones.
std::vector<Import> categoryImports(const fs::path& assetFolder, int lastCategory) {
    std::vector<Import> imports;
    for (int category = 1; category <= lastCategory; ++category) {
        for (int level = 1; level <= verse::progress::packagedLevels(category); ++level) {
            imports.push_back(
                {category, level, assetFolder / (verse::categoryLevelPath(category, level) + ".json")});
        }
    }
    return imports;
}

void importAll(const std::string& xml, const fs::path& source, const std::vector<Import>& imports) {
    pugi::xml_document document;
    if (const auto parsed = document.load_string(xml.c_str()); !parsed) {
        throw ContentError(fmt::format("{}: {}", source.string(), parsed.description()));
    }

    std::vector<std::string> records;
    for (const Import& each : imports) {
        const auto path = fmt::format("LoadData/Cat_{}/DATA/Level_{}", each.category, each.level);
        // A missing element gives an empty node, whose attributes are empty too, so an absent
        // level is reported below as having no Quote.
        const auto element = document.first_element_by_path(path.c_str());
        // The ordered type writes the fields as they are added, Quote, Author, Words; the plain
        // one would sort them by name.
        nlohmann::ordered_json record;
        for (const char* field : {"Quote", "Author", "Words"}) {
            const auto attribute = element.attribute(field);
            if (!attribute) throw ContentError(fmt::format("{}: no {} at {}", source.string(), field, path));
            record[field] = attribute.value();
        }
        records.push_back(record.dump() + "\n");
    }
    // Starts only when every record has been built, so a fault in the source leaves the files
    // untouched. Both vectors have the same order, so records[i] belongs to imports[i].
    for (size_t i = 0; i < imports.size(); ++i) writeTextFile(imports[i].record, records[i]);
}

}  // namespace

// The parameters are moved from, so the texts are read through the members. This works because the
// path members are declared, and therefore initialised, before data and dataPath.
levelGenerator::levelGenerator(fs::path categoryFile, fs::path pathFile, fs::path assetFolder)
    : categoryFile_(std::move(categoryFile)),
      pathFile_(std::move(pathFile)),
      assetFolder_(std::move(assetFolder)),
      data(readTextFile(categoryFile_)),
      dataPath(readTextFile(pathFile_)) {}

void levelGenerator::FillGameLevelData() const {
    importAll(data, categoryFile_, categoryImports(assetFolder_, verse::kCategoryCount));
}

void levelGenerator::DataFillGameLevelData() const {
    std::vector<Import> imports;
    for (int level = 1; level <= verse::TotalPathLevels; ++level) {
        // The path source keeps its levels under Cat_1, hence the fixed category.
        imports.push_back({1, level, assetFolder_ / (verse::pathLevelPath(level) + ".json")});
    }
    importAll(dataPath, pathFile_, imports);
}

std::vector<fs::path> createObject(const fs::path& assetFolder) {
    std::vector<fs::path> files;
    for (const Import& each : categoryImports(assetFolder, verse::progress::kLongCategories))
        files.push_back(each.record);
    return files;
}

}  // namespace hm::content
