// The game's own home screen: its title and balances, the ways to the gifts, the path and the quests, and
// the drawer below them.
#include "promo/panels.h"
#include "sentence/play/fixtures.h"
#include "sentence/scenes/home_pieces.h"
#include "sentence/scenes/scenes.h"

namespace hm::sentence {
namespace {

using namespace theme;

// The game's name, spelt out on its own tabs.
Node& title(Node& stage) {
    // Before they are tilted, the two tabs are 8 units apart: the upper one reaches down to 62 -
    // 58 = 4, and the lower one up to -62 + 58 = -4.
    Node& root = stage.addChild("Title").place(anchor::kCentre, {0, 170}, {600, 250});
    const auto tab = [&](std::string word, Vec2 centre, float width, float tilt, Color color) {
        Image& face = card(root, "Tab", color, 30);
        face.shadow = kDeepShadow;
        face.node().place(anchor::kCentre, centre, {width, 116}).rotation.z = tilt;
        label(face.node(), "Text", std::move(word), display(78, kInk));
    };
    tab("Sentence", {-46, 62}, 400, 3, kGold);
    tab("builder", {84, -62}, 330, -3, kPaper);
    return root;
}

Button& sideButton(Node& row, std::string name, std::string symbol, std::string caption, float x) {
    Button& button = at(roundButton(row, std::move(name), std::move(symbol)), anchor::kCentre, {x, 0});
    // The caption is a child of the button, so it moves and hides with it.
    Node& plate = button.node().addChild("Caption").place(anchor::kBottom, {0, -28}, {120, 40});
    plate.add<Image>(kNight.withAlpha(0.7f), kRound);
    label(plate, "Text", std::move(caption), bold(26, kPaper));
    return button;
}

}  // namespace

// HomeSceneScript is the hub: the pieces built here are stored in its fields, and the drawer and
// the path also connect their controls to it.
void buildHome(Scene& scene) {
    auto page = gamePage(scene, {.background = "AllBG/9", .titleName = "Heading"});
    auto& home = page.root.add<HomeSceneScript>();
    page.back->onClick(home, &HomeSceneScript::goBack);

    // What the closed drawer leaves free.
    Node& stage = page.body.addChild("Stage").fill({.bottom = 380});
    // The two pills are 172 wide and centred at -96 and 96, which leaves 20 units between them.
    at(balancePill(page.body, "Coins", Currency::Coins), anchor::kTop, {-96, 70});
    Node& reveals = page.body.addChild("TileReveal").place(anchor::kTop, {96, 70}, {0, 0});
    // The holder is made without a size, and can take the pill's only once the pill exists.
    reveals.setSize(balancePill(reveals, "Pill", Currency::TileReveals).size());
    home.title = title(stage);

    Node& row = stage.addChild("Actions").place(anchor::kCentre, {0, -66}, {720, kMainButtonHeight});
    Button& gifts = sideButton(row, "GiftBtn", "card_giftcard", "Gifts", -250);
    Button& quests = sideButton(row, "QuestBtn", "emoji_events", "Quests", 250);
    // The handler looks up pathScreen when the button is tapped, not now. The field is set further
    // down, by addLevelPath.
    mainButton(row, "PathBtn", "Level path", 340).onClick(home, [&home] {
        playSound(kPanelSound);
        home.pathScreen->setActive(true);
    });
    // This has to be set before addSettingsPanel, which is passed the object it points to.
    home.MoreAppsCanvas = addMoreAppsPanel(stage, 10);

    Button& settings = page.headerButton("SettingsBtn", "settings");
    home.settingsBtn = settings.node();
    addDrawer(page, home);
    home.pathScreen = addLevelPath(page, home);
    addGiftPanel(page.root, gifts);
    addQuestPanel(page.root, quests);
    addSettingsPanel(page.root, settings, *home.MoreAppsCanvas);
    addVersePicture(scene, page.root);
}

}  // namespace hm::sentence
