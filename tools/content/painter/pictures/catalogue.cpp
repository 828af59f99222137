/*
 * Turns a folder of TOML files into a list of pictures ready to paint. The palettes and lands are
 * loaded once, then the set files are read in sorted order, and each entry is resolved against
 * them by name. While a picture is being read, the text of what it uses gathers in one shared
 * recipe, which is cleared at its start and stored at its end. Each table has to be finished after
 * its last read, because that is when unknown keys are refused and its values join the recipe.
 */
#include "tools/content/painter/pictures/catalogue.h"

#include <algorithm>

#include "tools/content/painter/pictures/fields.h"
#include "tools/content/scripture/content_file.h"

namespace hm::content {
namespace {

using std::string;

// In these lists the position of a name is cast to the enumerator, so their order must follow the
// enums exactly.
constexpr auto kFeatures = "sun moon crescent stars galaxy aurora rays wisps puffs bank rainbow birds";
constexpr auto kShapes = "peaks ridge hills dunes mesas billows water river road falls mist";
constexpr auto kLeans = "level left right valley dome";
constexpr auto kPlants = "pine cypress oak olive birch palm acacia grass reed wheat flower spike rock";
constexpr auto kUses = "background card reward cutout icon";
constexpr auto kFootings = "ground water air";

Terrain readTerrain(Fields& fields) {
    // Read first because it also supplies the depth when none is given: a `y` of 0.5 means a depth
    // of 0.55, and 0.95 is clamped from 1.045 to 1.
    const double y = fields.get<double>("y");
    return {.shape = fields.choose<Shape>(fields.get<string>("shape"), kShapes),
            .y = y,
            .rise = fields.get("rise", 0.05),
            .span = fields.get("span", 0.4),
            .depth = std::clamp(fields.get("depth", y * 1.1), 0.0, 1.0),
            .lean = fields.choose<Lean>(fields.get<string>("lean", "level"), kLeans),
            .slope = fields.get("slope", 0.1),
            .snow = fields.get("snow", 0.0),
            .afloat = fields.get("afloat", false),
            .surf = fields.get("surf", false),
            .tint = fields.colour("tint"),
            .rows = fields.colour("rows")};
}

Planting readPlanting(Fields& fields) {
    return {.plant = fields.choose<Plant>(fields.get<string>("plant"), kPlants),
            .count = fields.get<int>("count"),
            .size = fields.get<double>("size"),
            .spread = fields.get("spread", 0.0),
            .clearing = fields.get("clearing", 0.0),
            .tint = fields.colour("tint")};
}

Caption readCaption(Fields& fields) {
    Caption caption{.reference = fields.get<string>("verse")};
    // The list comes as an array, which std::tie cannot take; tuple_cat makes a tuple of it.
    // Without "words" the caption keeps its defaults.
    if (fields.has("words"))
        std::tie(caption.firstWord, caption.lastWord) = std::tuple_cat(fields.list<int, 2>("words"));
    return caption;
}

// A picture that takes up to four levels to uncover is cut in four, a longer one in nine.
int partsFor(Fields& fields) {
    // Both ends count: levels 3 to 6 are four and give 4 parts, 3 to 7 are five and give 9.
    const auto [first, last] = fields.list<int, 2>("levels");
    return last - first + 1 <= 4 ? 4 : 9;
}

// Holds the shared tables and the recipe of the picture being read, so one reader handles one
// picture at a time.
class Reader {
public:
    explicit Reader(const std::filesystem::path& folder)
        : folder_(folder), palettes_(parse(folder / "palettes.toml")), lands_(parse(folder / "lands.toml")) {}

    void readSet(const std::filesystem::path& file, std::vector<Picture>& pictures) {
        const toml::table set = parse(file);
        const toml::array* entries = set["pictures"].as_array();
        if (!entries) Fields(set).fail("a set needs a list of \"pictures\"");
        // Counting starts again at 1 in each set, and the number stands in for a missing name, so
        // moving an unnamed entry changes its path and with it its seed.
        int number = 0;
        for (const toml::node& entry : *entries) {
            // The set's own top-level keys serve as defaults for its entries. Unread ones among
            // them are not reported, since only the entry's table is checked.
            Fields fields(entry, &set);
            pictures.push_back(readPicture(fields, ++number));
        }
    }

private:
    // Syntax errors are rethrown in the same file, line and problem form that Fields::fail uses.
    static toml::table parse(const std::filesystem::path& file) {
        try {
            return toml::parse(readTextFile(file), file.string());
        } catch (const toml::parse_error& error) {
            throw std::runtime_error(
                fmt::format("{}:{}: {}", file.string(), error.source().begin.line, error.description()));
        }
    }

    Picture readPicture(Fields& fields, int number) {
        // Motifs and layers add to the recipe as they are read, so leftovers of the picture before
        // must go first.
        recipe_.clear();
        const auto [width, height] = fields.list<int, 2>("size");
        Picture picture{
            .path = replaceAll(fields.get<string>("path"), "#", fields.get("name", std::to_string(number))),
            .use = fields.choose<Use>(fields.get<string>("use"), kUses),
            .width = width,
            .height = height,
            .sameAs = fields.get<string>("same", "")};
        // A picture that repeats another reads no landscape, so landscape keys in its own table
        // are then refused as unread. A cutout has a landscape only if it names a land.
        if (picture.sameAs.empty() && (picture.use != Use::Cutout || fields.has("land")))
            picture.landscape = readLandscape(fields, picture.path);
        if (fields.has("motif")) {
            picture.subject = {readMotif(fields, "motif"),
                               fields.choose<Footing>(fields.get<string>("on", "ground"), kFootings),
                               fields.point("foot"), fields.get<double>("scale")};
        }
        if (picture.use == Use::Reward) {
            picture.caption = readCaption(fields);
            picture.parts = partsFor(fields);
        }
        // After the last read and before the recipe is copied, or valid keys would be refused and
        // the values would be missing from the recipe.
        finish(fields);
        picture.recipe = recipe_;
        return picture;
    }

    Landscape readLandscape(Fields& fields, const string& path) {
        Landscape landscape{.palette = readPalette(fields),
                            .seed = stableHash(path) + fields.get("seed", 0),
                            .horizon = fields.get<double>("horizon"),
                            .calmAbove = fields.get("calm", 0.0),
                            .mirrored = fields.get("mirror", false)};
        if (fields.has("sun")) landscape.sun = fields.point("sun");
        // Several lands can be named with blanks between; their layers are appended in that order.
        for (const string& name : split(fields.get<string>("land"), ' ')) {
            const toml::array* layers = lands_[name].as_array();
            if (!layers) fields.fail(fmt::format("there is no land \"{}\"", name));
            for (const toml::node& layer : *layers) landscape.land.push_back(readLayer(layer));
        }
        return landscape;
    }

    Palette readPalette(Fields& picture) {
        const string name = picture.get<string>("palette");
        if (!palettes_.contains(name)) picture.fail(fmt::format("there is no palette \"{}\"", name));
        Fields fields(*palettes_.get(name));
        Palette palette{fields.list<Colour, 4>("sky"), fields.list<Colour, 3>("land"),
                        fields.get<Colour>("light"), fields.get<Colour>("cloud"),
                        fields.get<Colour>("ambient")};
        // The picture's "with" replaces the palette's list entirely. The palette's own is read in
        // either case, so it has to be there, even if empty.
        for (const string& feature : split(picture.get("with", fields.get<string>("with")), ' '))
            palette.features.insert(picture.choose<SkyFeature>(feature, kFeatures));
        finish(fields);
        return palette;
    }

    Layer readLayer(const toml::node& node) {
        Fields fields(node);
        Layer layer;
        // The key that is present decides the kind of layer; a table with neither "plant" nor
        // "landmark" is read as terrain and needs a "shape".
        if (fields.has("plant"))
            layer = readPlanting(fields);
        else if (fields.has("landmark"))
            layer = Landmark{readMotif(fields, "landmark"), fields.get<double>("x"),
                             fields.get<double>("size"), fields.get("drop", 0.01)};
        else
            layer = readTerrain(fields);
        finish(fields);
        return layer;
    }

    Motif readMotif(Fields& fields, const string& key) {
        const auto file = folder_ / "motifs" / (fields.get<string>(key) + ".svg");
        Motif motif{file.string(), readTextFile(file)};
        // The drawing itself goes into the recipe, so that editing the file changes the recipe
        // though its name stays the same.
        recipe_ += motif.svg;
        return motif;
    }

    void finish(const Fields& fields) {
        fields.rejectUnread();
        recipe_ += fields.transcript();
    }

    std::filesystem::path folder_;
    toml::table palettes_, lands_;
    string recipe_;
};

}  // namespace

std::vector<Picture> readCatalogue(const std::filesystem::path& folder) {
    Reader reader(folder);
    std::vector<Picture> pictures;
    const std::filesystem::directory_iterator sets(folder / "sets");
    // A directory is listed in no particular order; the sorted set makes the order of the pictures
    // the same everywhere.
    for (const auto& file : std::set<std::filesystem::path>(begin(sets), end(sets)))
        if (file.extension() == ".toml") reader.readSet(file, pictures);
    return pictures;
}

uint64_t stableHash(std::string_view text) {
    uint64_t hash = 0xcbf29ce484222325;  // FNV-1a
    // Bytes are taken as unsigned because plain char is signed on some machines, and bytes above
    // 127 would then hash differently. The product wraps at 64 bits by design.
    for (const unsigned char byte : text) hash = (hash ^ byte) * 0x100000001b3;
    return hash;
}

}  // namespace hm::content
