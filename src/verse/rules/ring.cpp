/*
 * Holds the geometry of the letter ring: anchor angles, the layouts for each word length, and the
 * sizes that go with them. A layout's text goes through anchorsOf to become anchor numbers, which
 * anchorPosition turns into points and touchRadius into a reach that suits that layout.
 */
#include "verse/rules/ring.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/closest_point.hpp>

#include "platform/core/strings.h"

namespace hm::verse {
namespace {

// In degrees. Anchors 5 to 8 serve a triangle and a square, and 11 and 12 a pentagon and an octagon, so
// they stand between the places that each would want.
constexpr std::array<float, kAnchorCount> kAngles{90,    270,   180,   0,    // top, bottom, left, right
                                                  217,   323,   143,   37,   // three or four letters
                                                  159,   21,    228,   312,  // five
                                                  150,   30,    210,   330,  // six
                                                  135,   45,                 // eight
                                                  141.4, 192.9, 244.3, 295.7, 347.1, 38.6};  // seven

// Three and four letters have two layouts each: 1_5_6 puts one circle on top and two below, and
// 7_8_2 turns that over.
constexpr std::string_view L1_3[] = {"1_5_6", "7_8_2"};
constexpr std::string_view L1_4[] = {"1_2_3_4", "5_6_7_8"};
constexpr std::string_view L1_5[] = {"1_9_10_11_12"};
constexpr std::string_view L1_6[] = {"1_2_14_13_15_16"};
constexpr std::string_view L1_7[] = {"1_19_20_21_22_23_24"};
constexpr std::string_view L1_8[] = {"1_2_4_3_11_12_17_18"};

}  // namespace

Vec2 anchorPosition(int anchor) {
    // Anchor 1 is entry 0, at 90 degrees, so it stands at the top of the ring.
    return unitAt(kAngles.at(anchor - 1)) * kRingRadius;
}

// The spans refer to constant arrays that last as long as the program, so callers may keep them.
// An empty one is how level records with words of other lengths are refused.
std::span<const std::string_view> layoutsFor(int letters) {
    switch (letters) {
        case 3: return L1_3;
        case 4: return L1_4;
        case 5: return L1_5;
        case 6: return L1_6;
        case 7: return L1_7;
        case 8: return L1_8;
        default: return {};
    }
}

std::vector<int> anchorsOf(std::string_view layout) {
    std::vector<int> anchors;
    for (const std::string& number : split(layout, '_')) anchors.push_back(parseInt(number).value());
    return anchors;
}

float circleDiameter(int letters) {
    // Shrinks by 7 for each letter past five, to make room on the ring: 117 for six, 103 for
    // eight.
    return letters <= 5 ? 124 : 124 - 7 * (letters - 5);
}

// Starts from half the circle's diameter and shrinks until each straight way between two circles
// clears the others by kLeeway. With eight letters half of 103 is 51.5, but the way from anchor 11
// to 12 passes about 45.7 from anchor 2, so the result is about 41.7. With three letters no circle
// is near another pair's way, and it stays 62.
float touchRadius(std::span<const int> anchors) {
    constexpr float kLeeway = 4;
    float radius = circleDiameter(static_cast<int>(anchors.size())) / 2;
    for (int from : anchors)
        for (int to : anchors)
            for (int other : anchors) {
                // Takes each pair in one direction, and leaves out its own two ends, whose
                // distance to the way is zero.
                if (from >= to || other == from || other == to) continue;
                const Vec2 centre = anchorPosition(other);
                // The nearest point is kept between the two anchors, as the drag runs from one to
                // the other and not beyond.
                const Vec2 nearest =
                    glm::closestPointOnLine(centre, anchorPosition(from), anchorPosition(to));
                radius = std::min(radius, glm::distance(centre, nearest) - kLeeway);
            }
    return radius;
}

}  // namespace hm::verse
