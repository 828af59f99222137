// Lays the painted pictures side by side, a sheet or more for each set, to be judged by eye.
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "tools/content/painter/drawing/image_file.h"
#include "tools/content/painter/drawing/lettering.h"
#include "tools/content/painter/pictures/catalogue.h"
#include "tools/content/painter/pictures/publish.h"

namespace hm::content {
namespace {

constexpr int kSheetWidth = 2000;
constexpr int kGap = 8;
constexpr int kLabelHeight = 22;
constexpr int kRows = 3;

int columnsFor(const Picture& picture) {
    return picture.height > picture.width ? 9 : 5;
}

// The first picture sets the shape of every cell, so the span must not be empty.
Canvas contactSheet(std::span<const Picture> pictures, const std::filesystem::path& assets) {
    const Picture& first = pictures.front();
    // Rounds up, so 11 pictures in 5 columns take (11 + 4) / 5 = 3 rows.
    const int columns = columnsFor(first), rows = (int(pictures.size()) + columns - 1) / columns;
    // Five columns give cells (2000 - 8) / 5 - 8 = 390 wide, and a first picture of 1600 by 900
    // makes them 219 high. Multiplying before dividing keeps the integer division from losing the
    // ratio.
    const int width = (kSheetWidth - kGap) / columns - kGap, height = width * first.height / first.width;
    Canvas sheet(kSheetWidth, kGap + rows * (height + kLabelHeight));
    sheet.rectangle(sheet.bounds());
    sheet.fill(Colour(0.9));
    int place = 0;
    for (const Picture& picture : pictures) {
        const Point corner(kGap + place % columns * (width + kGap),
                           kGap + place / columns * (height + kLabelHeight));
        // The smaller ratio fits a picture of another shape into the cell whole and undistorted.
        const double scale = std::min(double(width) / picture.width, double(height) / picture.height);
        sheet.draw(loadImage(assets / fileOf(picture)),
                   {corner.x, corner.y, picture.width * scale, picture.height * scale});
        sheet.colour(kBlack);
        write(sheet, {picture.path, "Quicksand Bold", 14},
              {corner.x, corner.y + height, double(width), kLabelHeight});
        ++place;
    }
    return sheet;
}

void writeSheets(const std::filesystem::path& content, const std::filesystem::path& assets,
                 const std::filesystem::path& out) {
    std::map<std::string, std::vector<Picture>> sets;
    // Cutouts form one set wherever they lie; the others are grouped by the first folder of their
    // path, or by the whole path when it has no slash.
    for (const Picture& picture : readCatalogue(content))
        sets[picture.use == Use::Cutout ? "Cutouts" : picture.path.substr(0, picture.path.find('/'))]
            .push_back(picture);
    for (const auto& [name, pictures] : sets) {
        // A sheet holds 15 wide or 27 upright pictures, judged by the set's first one, so 32 wide
        // ones fill sheets of 15, 15 and 2, numbered from 1.
        const size_t each = columnsFor(pictures.front()) * kRows;
        for (size_t from = 0; from < pictures.size(); from += each) {
            const auto file = out / fmt::format("{}_{}.jpg", name, from / each + 1);
            saveImage(contactSheet(std::span(pictures).subspan(from, std::min(each, pictures.size() - from)),
                                   assets),
                      file);
            fmt::print("{}\n", file.string());
        }
    }
}

}  // namespace
}  // namespace hm::content

int main(int argc, char** argv) {
    CLI::App app("Writes contact sheets of the painted pictures.");
    std::string content, assets, out;
    app.add_option("content", content, "The folder content/pictures")->required();
    app.add_option("assets", assets, "The built assets")->required();
    app.add_option("out", out, "Where the sheets go")->required();
    // Returns from main at once when the arguments are wrong or help is asked for.
    CLI11_PARSE(app, argc, argv);
    try {
        hm::content::writeSheets(content, assets, out);
    } catch (const std::exception& error) {
        fmt::print(stderr, "contact sheets: {}\n", error.what());
        return 1;
    }
}
