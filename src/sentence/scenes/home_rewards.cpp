// The panels of the daily gifts and of the quests, and the pills that show what they have paid.
#include "sentence/menus/home/daily_rewards.h"
#include "sentence/menus/home/quests.h"
#include "sentence/rules/daily_cycle.h"
#include "sentence/scenes/home_pieces.h"
#include "theme/level_grid.h"

namespace hm::sentence {
namespace {

using namespace theme;

constexpr float kSlideUnit = 0.4f;  // of the panels' slides and bounces
// In the slide's units: 3700 * 0.4 puts a waiting panel 1480 page units above its place.
constexpr Vec2 kParked{0, 3700};
constexpr float kListHeight = 764;

// TileReveals leaves the switch for the last return, so that the function ends with a value on
// every path.
Node& rewardIcon(Node& parent, Currency currency, float size) {
    switch (currency) {
        case Currency::Coins: return emblem(parent, "coin", "star", size, kGold, kInk).node();
        case Currency::Hints: return emblem(parent, "hint", "lightbulb", size, kTeal).node();
        case Currency::TileReveals: break;
    }
    return emblem(parent, "clue", "visibility", size, kPlum).node();
}

// The amount stands to the right of its icon, and the tick takes the place of both.
RewardBlock& rewardBlock(Grid& grid, std::string name, Reward reward, std::string caption, float iconSize) {
    Node& node = grid.put(grid.content.addChild(std::move(name)));
    node.add<Image>(kInk, 24).borderColor = kGold;
    auto& block = node.add<RewardBlock>(reward);
    block.amount =
        label(node, "Amount", std::to_string(reward.amount), bold(iconSize * 0.6f, kWhite, Align::Start));
    // The icon is a child of the amount, so moving or hiding the amount takes the icon along. At
    // size 76 its centre is 50 left of the amount's edge and its half width is 38, which leaves a
    // gap of about 12.
    at(rewardIcon(block.amount->node(), reward.currency, iconSize), anchor::kLeft, {-iconSize * 0.66f, 0});
    block.caption = label(node, "Caption", std::move(caption), bold(28, kWhite));
    block.tick = emblem(node, "Tick", "check", iconSize, kLeaf).node().setActive(false);
    return block;
}

struct PanelFrame {
    Node& backdrop;
    Node& slider;
    Button& close;
    ScrollView& list;
    Node& footer;
};

// Builds a popup and then hangs its panel inside a slider, so that the panel can travel while the
// backdrop stays. The rows are added before the move, and the references returned still point to
// them.
PanelFrame slidingPanel(Node& canvas, const std::string& name, std::string title, std::string subtitle) {
    auto frame = zoomingPopup(canvas, name + "Backdrop", {.title = std::move(title)});
    frame.paragraph("Subtitle", std::move(subtitle), plain(28), 4);
    ScrollView& list = scrollView(frame.row("List", kListHeight, 16));
    // The list reaches 16 units past its row on both sides. The grids placed in it have a margin
    // of 16, which brings their cells back in line with the row.
    list.node().fill(Insets::sides(-16));
    list.node().add<Image>(kNight, kRadius);
    Node& footer = frame.row("Footer", 20, 16);

    Node& slider = scaledArea(frame.root, "Slide", kSlideUnit).addChild(name).fill();
    slider.anchoredPosition = kParked;
    // The card's scale undoes the slide's, 0.4 * 2.5 = 1, so the panel keeps its own size while
    // the slider moves in slide units.
    frame.panel.setParent(&scaledArea(slider, "Card", 1 / kSlideUnit));
    return {frame.root, slider, *frame.close, list, footer};
}

Node& message(Node& footer, std::string name) {
    Node& pill = footer.addChild(std::move(name)).place(anchor::kCentre, {0, -8}, {440, 60}).setActive(false);
    pill.add<Image>(kInk, kRound);
    pill.add<EaseIn>();
    return pill;
}

// The number and its unit are left empty for the gift handler to fill in.
Node& daysToWait(Node& footer) {
    Node& pill = message(footer, "GetItLater");
    const auto word = [&](std::string name, std::string text, Color color, Align align, float x,
                          float width) {
        label(pill, std::move(name), std::move(text), bold(28, color, align))
            .node()
            .place(anchor::kCentre, {x, 0}, {width, 50});
    };
    // The three fields meet without a gap: the lead spans -200 to 40, the number 40 to 72 and the
    // unit 72 to 172. The lead is set to its end and the unit to its start, so both close up to
    // the number.
    word("Number", "", kGold, Align::Centre, 56, 32);
    word("Unit", "", kPaper, Align::Start, 122, 100);
    word("Lead", "Come back in", kPaper, Align::End, -80, 240);
    return pill;
}

}  // namespace

Node& balancePill(Node& parent, std::string name, Currency currency) {
    Node& pill = parent.addChild(std::move(name)).place(anchor::kCentre, {0, 0}, {172, 64});
    pill.add<Image>(kPaper.withAlpha(0.16f), kRound);
    Text& count = label(pill, "Text", "", bold(30, kPaper));
    // The icon, 52 wide and centred at 32, ends at 58, so the count starts just clear of it. A
    // long number is shrunk, to 0.4 of its size at the least, and not wrapped.
    count.node().fill({.left = 62, .right = 14});
    count.style.wraps = false;
    count.style.shrinksTo = 0.4f;
    at(rewardIcon(pill, currency, 52), anchor::kLeft, {32, 0});
    return pill;
}

// The blocks are made in day order, with day 1 at index 0, and each reports its tap to the one
// rewards handler.
void addGiftPanel(Node& canvas, Button& opener) {
    auto frame = slidingPanel(canvas, "GiftPanel", "Daily gifts", "A new one opens each day you visit.");
    auto& rewards = canvas.add<DailyRewardsHandler>();
    rewards.GetItLater = daysToWait(frame.footer);

    Grid grid(frame.list, "Days", {.columns = 2, .cellHeight = 168, .gap = 16, .margin = 16});
    for (int day = 1; day <= kCycleDays; ++day) {
        RewardBlock& block = rewardBlock(grid, fmt::format("Btn{}", day), kDailyRewards[day - 1],
                                         fmt::format("Day {}", day), 76);
        block.caption->node().bandAtTop(12, 44);
        block.amount->node().place(anchor::kCentre, {64, -22}, {100, 70});
        at(*block.tick, anchor::kCentre, {0, -22});
        rewards.DailyRewards.push_back(block);
        block.onClick(rewards, &DailyRewardsHandler::RewardBlockClicked);
    }
    Node& lastDay = rewards.DailyRewards.back()->node();
    // Stretches the last block over both columns, which relies on it standing alone in the left
    // one. Were its centre at -90, the width would grow by 180 and the centre move to 0, so its
    // left edge stays where it was.
    lastDay.sizeDelta.x -= 2 * std::exchange(lastDay.anchoredPosition.x, 0);

    auto& scroller = canvas.add<DailyRewardScrollPos>();
    scroller.scrollRectDaily = frame.list;
    scroller.contentPanelDaily = grid.content;
    // Made after the loop, so that it is given the full list of blocks.
    auto& gifts = canvas.add<GiftHandler>(frame.backdrop, frame.slider, rewards.DailyRewards);
    opener.onClick(gifts, &GiftHandler::OpenGiftPanel);
    frame.close.onClick(gifts, &GiftHandler::CloseGiftPanel);
}

// One handler deals with the quests' states, their message and the opener's badge, and another
// with sliding the panel. Both work on the same blocks.
void addQuestPanel(Node& canvas, Button& opener) {
    auto frame = slidingPanel(canvas, "QuestPanel", "Quests", "Tap a finished quest for its reward.");
    auto& quests = canvas.add<QuestCompletionHandler>();
    quests.QuestStatus = message(frame.footer, "QuestStatus");
    label(*quests.QuestStatus, "Text", "", bold(28, kPaper));
    quests.badge = badge(opener.node(), "!");

    Grid grid(frame.list, "Quests", {.columns = 1, .cellHeight = 104, .gap = 14, .margin = 16});
    for (const auto& [description, reward] : questRewards) {
        // The name is taken before the block is added, so the first is Quest_1. The blocks follow
        // the order of questRewards, which keeps a block's number equal to its quest's.
        const auto name = fmt::format("Quest_{}", quests.allQuests.size() + 1);
        RewardBlock& block = rewardBlock(grid, name, reward, std::string(description), 54);
        block.caption->node().setSiblingIndex(0);
        block.caption->style.align = Align::Start;
        // Leaves room for the reward: the amount starts 88 units from the right edge, and its
        // icon, 54 wide, reaches to about 151, which is inside the 170 kept free.
        block.caption->node().fill({.left = 24, .right = 170});
        block.amount->node().place(anchor::kRight, {-50, 0}, {76, 60});
        at(*block.tick, anchor::kRight, {-92, 0});
        quests.allQuests.push_back(block);
        block.onClick(quests, &QuestCompletionHandler::CheckIfQuestCompleted);
    }

    auto& panel = canvas.add<QuestHandler>(frame.backdrop, frame.slider, quests.allQuests, frame.list);
    opener.onClick(panel, &QuestHandler::OpenQuestPanel);
    frame.close.onClick(panel, &QuestHandler::CloseQuestPanel);
}

}  // namespace hm::sentence
