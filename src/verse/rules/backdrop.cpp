/*
 * Turns a background's number into its image path, its text colour and the index of its effect.
 */
#include "verse/rules/backdrop.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

namespace hm::verse {
namespace {

// Each number from 1 to kBackgroundCount stands in exactly one row, and a new background needs a
// place here too: a number found in no row makes effectOf return 5, past its range.
constexpr int Parti_1[] = {9, 13, 16, 17};
constexpr int Parti_2[] = {3, 5};
constexpr int Parti_3[] = {1, 14, 15, 4};
constexpr int Parti_4[] = {7, 8, 10, 2, 12, 6};
constexpr int Parti_5[] = {11, 18, 19};
constexpr std::span<const int> kBackgroundsOfEffect[] = {Parti_1, Parti_2, Parti_3, Parti_4, Parti_5};

}  // namespace

std::string backgroundPath(int background) {
    return fmt::format("Verse/Bg_{}", background);
}

Color textColorOn(int background) {
    return background < BlackWhite ? kWhite : kBlack;
}

int effectOf(int background) {
    const auto lit = std::ranges::find_if(kBackgroundsOfEffect, [background](const auto& backgrounds) {
        return std::ranges::count(backgrounds, background) > 0;
    });
    // The distance from the first row is the effect: background 15 is in the third row, so it
    // gives 2.
    return static_cast<int>(lit - kBackgroundsOfEffect);
}

}  // namespace hm::verse
