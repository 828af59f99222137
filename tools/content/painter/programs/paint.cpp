// Paints the game's pictures from content/pictures into the assets folder.
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "tools/content/painter/pictures/catalogue.h"
#include "tools/content/painter/pictures/publish.h"
#include "tools/content/scripture/scripture.h"

int main(int argc, char** argv) {
    using namespace hm::content;
    CLI::App app("Paints the pictures that are missing or out of date.");
    std::string content, assets, ledger, library;
    app.add_option("content", content, "The folder content/pictures")->required();
    app.add_option("assets", assets, "Where the pictures go")->required();
    app.add_option("ledger", ledger, "The record of what is painted already")->required();
    app.add_option("library", library, "The painter's library; when it changes, all is repainted")
        ->required();
    CLI11_PARSE(app, argc, argv);
    try {
        std::vector<Picture> pictures = readCatalogue(content);
        // Opened inside the try, as it throws when the text is not installed, even if no picture
        // has a caption.
        const Scripture scripture;
        // The words have to be in place before publish, which both paints them and hashes them
        // with the recipe, so that a changed verse repaints its picture.
        for (Picture& picture : pictures)
            if (auto& caption = picture.caption)
                caption->words = excerpt(scripture.text(caption->reference), *caption);
        // The hash of the library's contents is mixed into that of each picture, so after a change
        // the ledger's old hashes no longer match.
        const int painted = publish(pictures, {assets, ledger, stableHash(readTextFile(library))});
        fmt::print("Painted {} of {} pictures\n", painted, pictures.size());
    } catch (const std::exception& error) {
        fmt::print(stderr, "painter: {}\n", error.what());
        return 1;
    }
}
