// The reward pictures and what each level uncovers of them. A picture is cut into 4 or 9 parts, numbered
// from 1, and a run of levels reveals them; the picture file has one element for each level.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace hm::crossword {

inline constexpr std::string_view kPictureFilePath = "PuzzleData";
inline constexpr int kPictureCount = 44;

// For each picture in turn, the level (counted from 1) that completes it.
inline constexpr std::array<int, kPictureCount> kFinalImageNo = {
    2,   4,   6,   9,   12,  15,  18,  23,  28,  33,  38,  43,  48,  53,  58,
    63,  68,  73,  78,  83,  88,  93,  97,  101, 106, 111, 116, 121, 126, 131,
    136, 141, 146, 151, 156, 161, 166, 171, 176, 181, 186, 191, 196, 201};

// How many levels it takes to complete a picture, 1 to kPictureCount.
constexpr int levelsOfPicture(int picture) {
    return kFinalImageNo.at(picture - 1) - (picture > 1 ? kFinalImageNo.at(picture - 2) : 0);
}

// The smaller cut that leaves every level of the picture something to reveal.
constexpr int partsOfPicture(int picture) {
    return levelsOfPicture(picture) <= 4 ? 4 : 9;
}

struct PictureRecord {
    int picture = 1;
    int totalBlocks = 4;
    std::vector<int> visibleParts;   // revealed by earlier levels
    std::vector<int> partsToReveal;  // in the order they appear
    bool completesPicture = false;

    bool operator==(const PictureRecord&) const = default;
};

// The record of a level, counted from 0. Logs what is wrong and gives nothing when the file has no sound
// element for it.
std::optional<PictureRecord> readPictureRecord(std::string_view xml, int level);

}  // namespace hm::crossword
