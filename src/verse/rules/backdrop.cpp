#include "verse/rules/backdrop.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace hm::verse {

std::string backgroundPath(int background) {
    return fmt::format("Verse/Bg_{}", background);
}

Color textColorOn(int background) {
    return background < BlackWhite ? kWhite : kBlack;
}

int effectOf(int background) {
    static const std::vector<int> kBackgroundsOfEffect[] = {
        {9, 13, 16, 17}, {3, 5}, {1, 14, 15, 4}, {7, 8, 10, 2, 12, 6}, {11, 18, 19}};
    const auto lit = std::ranges::find_if(kBackgroundsOfEffect, [background](const auto& backgrounds) {
        return std::ranges::count(backgrounds, background) > 0;
    });
    return static_cast<int>(lit - kBackgroundsOfEffect);
}

}  // namespace hm::verse
