// The board screen: the crossword above, and below it the wheel with a button at each corner.
#include "ads/template_ids.h"
#include "crossword/pictures/xml_loader.h"
#include "crossword/play/change_bg.h"
#include "crossword/play/extra_word.h"
#include "crossword/play/line_drawer.h"
#include "crossword/play/main_controller.h"
#include "crossword/play/pan.h"
#include "crossword/play/settings_defaults.h"
#include "crossword/play/template_holder.h"
#include "crossword/play/word_region.h"
#include "crossword/scenes/scenes.h"
#include "crossword/scenes/templates.h"
#include "platform/services/config.h"
#include "theme/effects.h"
#include "theme/letter_disc.h"
#include "theme/page.h"
#include "theme/word_pill.h"
#include "toolkit/buttons/my_button.h"
#include "toolkit/control/game_master.h"
#include "toolkit/dialogs/dialog_frame.h"
#include "toolkit/widgets/toast.h"

namespace hm::crossword {
namespace {

using namespace theme;

// Assembles the screen's node tree and wires its components together. buildBoard() sets the order:
// the scenery, the crossword's area, the wheel, the corner buttons, the templates and last the
// controller, which takes references to what came before. The helpers return the component that
// later steps need. One TextPreview, made inside the wheel, is shared by the wheel, the line
// drawer, the board and the bonus words, so the board receives it only after the wheel exists.
constexpr Color kGlass = Color::hex(0x141c46, 0.4f);  // calms the scenery behind the cells and the letters
constexpr float kWheelShare = 0.51f;                  // of the body's height
// The height leaves 120 beyond the plate's 480, which holds the preview's 80 and the gaps.
constexpr Vec2 kWheelBox{540, 600};                   // the largest plate, with the preview above it
constexpr float kPlate = 480, kPreviewHeight = 80, kFlyingLetterZoom = 1.5f;
// The inset and the lower value are distances, but the upper one is a share of the area's height.
constexpr float kButtonInset = 72, kUpperButtons = 0.78f, kLowerButtons = 54;

// Scales its object to the room in its parent.
class ScaleToFit : public Behaviour {
public:
    explicit ScaleToFit(float largest) : largest_(largest) {}

    // After the level is loaded, which sizes the board.
    int order() const override { return 2; }
    void onStart() override { onScreenResized(); }
    void onScreenResized() override {
        // Takes the tighter direction, so the proportions are kept. A 600 by 450 object in a room
        // of 480 by 450 gets min(0.8, 1, largest), so 0.8. The object's own size must not be zero.
        const Vec2 room = node().parent()->size() / node().size();
        node().scale = Vec3(std::min({room.x, room.y, largest_}));
    }

private:
    float largest_;
};

GameConfig gameConfig() {
    return {.androidPackageID = config().store.appId,
            .facebookPageID = config().social.pageId,
            .extraWordTarget = 5,
            .extraWordAward = 2};
}

WordRegion& board(Node& body) {
    // The board spans from kWheelShare to the top and the wheel's area from 0 to kWheelShare, so
    // changing that one constant moves both without a gap or an overlap.
    Node& area = body.addChild("WordRegion").span({0, kWheelShare}, {1, 1}, {24, 0, 24, 6});
    // On the area's lower edge, and shrunk towards it: the scenery's sun or moon stands just above the
    // wheel, where a frame centred higher up would cut it in two.
    Node& frame = area.addChild("Frame").place(anchor::kBottom, {0, 0}, {600, 450});
    frame.pivot = anchor::kBottom;
    Image& glass = frame.add<Image>(kGlass, 32);
    glass.borderWidth = 2;
    glass.borderColor = kWhite.withAlpha(0.16f);
    // A limit of 1 only ever shrinks the frame, as fitBoard() does with the cells.
    frame.add<ScaleToFit>(1);

    auto& region = area.add<WordRegion>();
    // The area and not the whole screen, so the side margins of 24 are already off the width that
    // bounds the frame.
    region.rootCanvas = area;
    region.parentTr = frame;
    region.lineWordsTr = frame.addChild("LineWords");
    return region;
}

TextPreview& preview(Node& wheelBox) {
    Node& root = wheelBox.addChild("TextPreview").bandAtTop(4, kPreviewHeight);
    auto& pill = root.add<TextPreview>();
    // Only the content starts hidden. The root stays active, because the "Already found" message
    // and the toast hang from it and must be able to show without the pill.
    pill.content = root.addChild("Content").fill().setActive(false);
    pill.text = wordPill(*pill.content, "PreviewText", kGold, kInk, 25);
    pill.backgroundRT = pill.text->node();
    pill.defaultColor = kGold;
    pill.answerColor = kTeal;
    pill.validColor = kPlum;
    pill.wrongColor = kRose;
    pill.existColor = kSand;
    return pill;
}

// A swipe can begin anywhere in `area`.
Pan& wheel(Node& area) {
    Node& box = area.addChild("Wheel").place(anchor::kCentre, {0, 0}, kWheelBox);
    // May grow by 8 percent at most, to about 583 by 648, where the room allows.
    box.add<ScaleToFit>(1.08f);
    auto& pan = box.add<Pan>();
    pan.textPreview = preview(box);
    pan.imageTr = at(wheelPlate(box, "Pan", kPlate), anchor::kBottom, {0, 256});
    pan.imageTr->get<Image>()->color = kGlass;
    pan.centerPoint = pan.imageTr->addChild("CenterPoint");

    // The more letters, the smaller and further out, so that a straight swipe passes between the others.
    pan.panSettings = {{0.94f, 0, 1.9f}, {0.94f, 130, 1.9f},  {0.94f, 136, 1.9f}, {0.97f, 150, 1.8f},
                       {1, 163, 1.68f},  {1.03f, 176, 1.56f}, {1.05f, 187, 1.43f}};

    // The drawer sits on the whole area, which is what lets a swipe start outside the plate. Its
    // line is a child of the box instead, so it is scaled together with the letters.
    auto& drawer = area.add<LineDrawer>();
    drawer.textPreview = pan.textPreview;
    drawer.line = box.addChild("Line").add<Line>(kGold, 18);
    drawer.line->node().sortingOrder = layer::kLine;
    return pan;
}

Button& cornerButton(Node& area, std::string name, std::string symbol, Vec2 corner) {
    const bool upper = corner.y > 0;
    // The horizontal inset changes sign so that it always points inwards. The top right corner
    // gives anchor (1, 0.78) and offset (-72, 0); the bottom left gives (0, 0) and (72, 54).
    return at(roundButton(area, std::move(name), std::move(symbol)), {corner.x, upper ? kUpperButtons : 0},
              {corner.x > 0 ? -kButtonInset : kButtonInset, upper ? 0 : kLowerButtons});
}

// Gives a button its count and its sign for "watch an ad". Returns the label of its price, which is out of
// sight because no coins are charged.
Text& addCounter(Button& button) {
    Node& object = button.node();
    // The badge and the video sign take child places 0 and 1, ahead of what the button already
    // holds.
    badge(object).setSiblingIndex(0);
    at(emblem(object, "Video", "play_arrow", 42, kTeal), anchor::kBottomLeft, {10, 10})
        .node()
        .setSiblingIndex(1);
    Text& cost = label(object, "Cost", "", bold(26));
    cost.node().setActive(false);
    return cost;
}

// Rays around a corner button, to be put behind it.
Node& rays(Node& area, std::string name, Color color) {
    constexpr int kBars = 6;
    // The same anchor and offset that cornerButton() computes for the top right corner. Change
    // them together, or the light leaves its button.
    Node& light = area.addChild(std::move(name)).place({1, kUpperButtons}, {-kButtonInset, 0}, {0, 0});
    for (int i = 0; i < kBars; ++i) {
        Node& bar = light.addChild("Ray").place(anchor::kCentre, {0, 0}, {i % 2 ? 116 : 132, 9});
        // Each bar runs through the centre, so half a turn is enough: six bars at steps of 30
        // degrees give twelve rays, alternately long and short.
        bar.rotation.z = 180.f * i / kBars;
        bar.add<Image>(color, kRound);
    }
    light.addChild("Halo").place(anchor::kCentre, {0, 0}, Vec2(100)).add<Image>(color, kRound);
    return light.setActive(false);
}

void bonusWords(Node& area, const TextPreview& pill) {
    auto& extra = area.addChild("ExtraWord").add<ExtraWord>();
    // Both lights are added before the button, so they come earlier among the area's children and
    // lie behind it.
    extra.lightEffect = rays(area, "LightEffect", kPaper);
    extra.lightOpenEffect = rays(area, "LightOpenEffect", kGold);
    extra.beginPoint = pill.node();
    extra.endPoint = cornerButton(area, "BonusBtn", "star", anchor::kTopRight).node();
    extra.endPoint->add<ButtonOpenDialog>(DialogType::ExtraWord);

    extra.existMessage =
        pill.node().addChild("ExistMessage").place(anchor::kCentre, {0, 0}, {340, kPreviewHeight});
    extra.existMessage->add<Image>(kInk, kRound);
    label(*extra.existMessage, "Text", "Already found", bold(34, kPaper));
}

void addTemplates(Node& canvas) {
    auto& templates = canvas.addChild("TemplateHolder").add<TemplateHolder>();
    templates.letter = letterTemplate;
    templates.cell = cellTemplate;
    templates.lineWord = lineWordTemplate;
    templates.rubyFly = flyingCoinTemplate;
    templates.textFlyTransform = canvas.addChild("TextFly");
    templates.textFlyTransform->sortingOrder = layer::kEffects;
    // The scale is on the parent, so whatever is put under it appears one and a half times as
    // large.
    templates.textFlyTransform->scale = Vec3(kFlyingLetterZoom);

    auto& dialogs = addDialogs(canvas, GTil::Init).baseDialogs;
    dialogs[DialogType::Pause] = pauseDialog;
    dialogs[DialogType::HowtoPlay] = howToPlayDialog;
    // The bonus button's ButtonOpenDialog asks for this type, so the entry must stay in step with
    // bonusWords().
    dialogs[DialogType::ExtraWord] = extraWordDialog;
    dialogs[DialogType::Win] = winDialog;
}

ChangeBg& scenery(const Page& screen) {
    auto& backgrounds = screen.root.add<ChangeBg>();
    backgrounds.bg = screen.background;
    backgrounds.title = screen.title;
    backgrounds.Effects = screen.root.addChild("Effects").fill();
    // Taking the column's place puts the effects in front of the background but behind the board
    // and the buttons.
    backgrounds.Effects->setSiblingIndex(screen.column.siblingIndex());
    // Every ambience is built in the enum's order and left inactive, so a child's index equals its
    // Ambience value.
    for (int kind = 0; kind < kAmbienceCount; ++kind)
        ambience(*backgrounds.Effects, static_cast<Ambience>(kind)).node().setActive(false);

    Node& backdrop = screen.root.addChild("BgForPuzzle").fill().setActive(false);
    // One below the popups, so it covers the board and leaves a dialog on top.
    backdrop.sortingOrder = layer::kPopup - 1;
    backgrounds.bgForPuzzle = backdrop.add<Image>(Sprite());
    // While the backdrop is shown, touches stop here and do not reach the wheel or the buttons
    // beneath.
    backgrounds.bgForPuzzle->blocksPointer = true;
    return backgrounds;
}

}  // namespace

void buildBoard(Scene& scene) {
    scene.add("SettingsDefaults").add<MySettingsDefaults>();
    scene.add("PuzzleDatabase").add<XmlLoader>();

    const Page screen = page(scene, {.titleName = "LevelNO"});
    screen.title.node().sizeDelta.x = 260;
    ChangeBg& backgrounds = scenery(screen);
    screen.back->onClick(backgrounds, &ChangeBg::OnclickBackBtn);
    screen.headerButton("PauseBtn", "pause").node().add<ButtonPause>();
    screen.headerButton("GalleryBtn", "collections", 1).onClick(backgrounds, &ChangeBg::OnclickGalleryBtn);

    WordRegion& region = board(screen.body);
    Node& area = screen.body.addChild("WheelArea").span({0, 0}, {1, kWheelShare}, {.bottom = 8});
    Pan& pan = wheel(area);
    // The same pill that the wheel and the line drawer use, so a verdict from the board appears on
    // the word being spelled.
    region.textPreview = pan.textPreview;
    bonusWords(area, *pan.textPreview);
    cornerButton(area, "Shuffle", "shuffle", anchor::kTopLeft).onClick(pan, &Pan::Shuffle);
    Button& pickBox = cornerButton(area, "PickBox", "touch_app", anchor::kBottomLeft);
    Button& hint = cornerButton(area, "Hint", "lightbulb", anchor::kBottomRight);

    // Where the preview is, so that it hides neither the board nor the letters.
    at(addToast(pan.textPreview->node()), anchor::kCentre, {0, 0}).node().sortingOrder = layer::kEffects;
    addTemplates(screen.root);

    auto& controller = scene.add("MainController").add<MainController>();
    controller.node().tag = "GameController";
    controller.gameMaster = gameMasterTemplate(gameConfig());
    controller.sceneName = "Latticor_1";
    controller.LevelNO = screen.title;
    controller.bg = screen.background.node();
    // The same node that ChangeBg holds, so both components act on one backdrop.
    controller.bgForPuzzle = backgrounds.bgForPuzzle->node();
    // The help buttons get their handlers this late because onClick() is chained with
    // addCounter(), whose label goes to the controller.
    controller.hintCostText = addCounter(hint.onClick(region, &WordRegion::HintClick));
    controller.pickBoxCostText = addCounter(pickBox.onClick(region, &WordRegion::PickBoxClick));
}

}  // namespace hm::crossword
