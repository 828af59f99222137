// The colours and measures that every screen shares. Sizes are in canvas units, on a column 720 wide and
// from 1280 (a 9:16 screen, and any wider one) to 1680 (9:21) high.
#pragma once

#include "platform/ui/image.h"

namespace hm::theme {

constexpr Color kInk = Color::hex(0x23283f);
constexpr Color kPaper = Color::hex(0xfbf6ea);
constexpr Color kGold = Color::hex(0xf2b544);
constexpr Color kTeal = Color::hex(0x1f7a80);
constexpr Color kRose = Color::hex(0xc2544d);
constexpr Color kPlum = Color::hex(0x6b4c8a);
constexpr Color kLeaf = Color::hex(0x4c8c5a);
constexpr Color kAmber = Color::hex(0xb8782a);

constexpr Color kSoftInk = Color::hex(0x565a6e);  // secondary text on paper
constexpr Color kSand = Color::hex(0xe9e1cf);     // wells and quiet buttons on paper
constexpr Color kNight = Color::hex(0x12142b);
constexpr Color kScrim = kNight.withAlpha(0.62f);

constexpr Shadow kShadow{.blur = 7, .drop = 4, .color = kNight.withAlpha(0.3f)};
constexpr Shadow kDeepShadow{.blur = 22, .drop = 10, .color = kNight.withAlpha(0.4f)};

constexpr Vec2 kReference{720, 1280};
constexpr float kUnitsPerWorldUnit = 100;
constexpr float kMargin = 44;
constexpr float kRadius = 28;
constexpr float kRoundButton = 88;
constexpr float kMainButtonHeight = 100;
constexpr float kHeaderHeight = 148;
constexpr float kBannerHeight = 112;  // the bottom strip belongs to the banner

// Sorting orders, from back to front.
namespace layer {
constexpr int kPage = 0;
constexpr int kLine = 10;
constexpr int kLetters = 20;
constexpr int kEffects = 50;
constexpr int kPopup = 100;
constexpr int kNote = 150;
constexpr int kPrompt = 200;  // popups of the long-lived services, over any screen's own
constexpr int kBanner = 300;
constexpr int kTransition = 400;
constexpr int kFullScreenAd = 500;
constexpr int kShareSheet = 600;
constexpr int kToast = 700;
}  // namespace layer

}  // namespace hm::theme
