/*
 * Builds the garland as one inactive child for each entry of kSets, and each child gets a stem,
 * leaves and nine flowers of its own. Whatever sits on the vine is placed through one number:
 * spread() turns an index into a position from -1 to 1, and onVine() turns that into a point on
 * the curve. A flower starts as a closed bud, and its animator opens it on the trigger "Bloom".
 * Activating a set and firing the trigger are left to the garland's users.
 */
#include "platform/motion/ease.h"
#include "platform/motion/line.h"
#include "wordsearch/play/game_manager.h"
#include "wordsearch/scenes/pieces.h"

namespace hm::wordsearch {
namespace {

constexpr float kHalfWidth = 290;
constexpr int kFlowerCount = 9;  // one at least for each word of the largest level
constexpr int kLeafCount = 26;
constexpr Color kStem = Color::hex(0x2f6b45), kDarkLeaf = Color::hex(0x3f8452),
                kLightLeaf = Color::hex(0x7dba72);

struct Species {
    int picture;
    Color bud;
};
constexpr Species kPink{1, Color::hex(0xf287a6)}, kDaisy{2, Color::hex(0xf6f1fb)};
constexpr Species kYellow{3, Color::hex(0xfbcb45)}, kViolet{4, Color::hex(0xa387e6)};
constexpr Species kPoppy{5, Color::hex(0xf2664f)}, kBlue{6, Color::hex(0x72b1f0)};

using FlowerSet = std::array<Species, 3>;
// The order within a set matters: the first species takes the middle of the vine, the second and
// third follow outwards on both sides, and then the first comes again.
constexpr std::array kSets{FlowerSet{kPink, kDaisy, kViolet}, FlowerSet{kPoppy, kYellow, kDaisy},
                           FlowerSet{kYellow, kBlue, kPink}, FlowerSet{kViolet, kYellow, kBlue}};

// `along` runs from -1 at the left end to 1 at the right.
Vec2 onVine(float along) {
    // The ends and the middle hang at y -7, with crests between them: `along` 0.25 gives cos(pi) =
    // -1, so the point is (72.5, 7).
    return {along * kHalfWidth, -7 * std::cos(along * 4 * kPi)};
}

// Needs a `count` of at least 2, as it divides by count - 1. With 9, index 0 gives -1, index 4
// gives 0 and index 8 gives 1.
float spread(int index, int count) {
    return 2.f * index / (count - 1) - 1;
}

// A square with two opposite corners rounded, growing from `stalk` in the direction of `degrees`.
Image& leaf(Node& parent, Vec2 stalk, float size, float degrees, Color color) {
    Node& node = parent.addChild("Leaf").place(anchor::kCentre, stalk, Vec2(size));
    node.pivot = anchor::kBottomLeft;
    // The square grows from its bottom left corner, so unturned its diagonal points to 45 degrees;
    // that much is taken off.
    node.rotation.z = degrees - 45;
    return node.add<Image>(color, Corners(size * 0.9f, 0, size * 0.9f, 0));
}

void addVine(Node& parent) {
    constexpr int kPieces = 48;
    Line& stem = parent.addChild("Stem").add<Line>(kStem, 5);
    stem.local = true;
    // 48 pieces need 49 points, hence the `<=` and the count of kPieces + 1.
    for (int i = 0; i <= kPieces; ++i) stem.points.push_back(lift(onVine(spread(i, kPieces + 1))));

    // Leaves lean away from the middle, above and below in turn.
    for (int i = 0; i < kLeafCount; ++i) {
        const float along = spread(i, kLeafCount);
        // Counting from the nearer end makes the two halves mirror each other: leaf 1 points to
        // 180 - 38 = 142 degrees, and its partner, leaf 24, to 38.
        const int fromEnd = std::min(i, kLeafCount - 1 - i);
        const float lean = fromEnd == 0 ? 0 : fromEnd % 2 ? 38 : -46;
        leaf(parent, onVine(along), 25, along < 0 ? 180 - lean : lean, kLightLeaf).bottomColor = kDarkLeaf;
    }
}

// Its first child has the animator.
void addFlower(Node& set, Vec2 place, float size, const Species& species) {
    Node& flower = set.addChild("Flower").place(anchor::kCentre, place, Vec2(size));
    flower.tag = kFlowerTag;
    Node& head = flower.addChild("Head").fill();

    Node& bud = head.addChild("Bud");
    leaf(bud, {0, -12}, 21, 90, species.bud);
    for (float degrees : {52.f, 128.f}) leaf(bud, {0, -14}, 13, degrees, kStem);

    Node& petals = head.addChild("Petals").fill().setActive(false);
    petals.add<Image>(Sprite(fmt::format("WordSearch/Flower_{}", species.picture)));

    // The petals show from the first frame, and the bud stays until 0.4 to cover their start. The
    // flower's x is added to the turn, so neighbours come to rest at different angles.
    const auto open = [&bud, &petals, turn = place.x](float progress) {
        bud.setActive(progress < 0.4f);
        petals.setActive(true).squeeze = glm::mix(0.15f, 1.f, ease(Ease::OutBack, progress));
        petals.rotation.z = turn + 110 * ease(Ease::OutCubic, progress);
    };
    head.add<Animator>()
        .state("Bud")
        .state("Open", {.length = 0.8f, .pose = open})
        .onTrigger("Bloom", "Open");
}

}  // namespace

Node& garland(Node& parent) {
    Node& root = parent.addChild("Garland");
    for (const FlowerSet& species : kSets) {
        Node& set = root.addChild("FlowerSet").setActive(false);
        addVine(set);
        for (int i = 0; i < kFlowerCount; ++i) {
            // Flower 4 is the middle one. Sizes run 72, 54, 68, 54, 64 from there to either end,
            // so large and small alternate.
            const int fromMiddle = std::abs(i - kFlowerCount / 2);
            const float size = fromMiddle % 2 ? 54 : 72 - 2 * fromMiddle;
            addFlower(set, onVine(0.9f * spread(i, kFlowerCount)), size,
                      species[fromMiddle % species.size()]);
        }
    }
    return root;
}

}  // namespace hm::wordsearch
