/*
 * Turns a drag over the grid into a line, a label and finally an answer. A press fixes the start
 * cell, moves shift the end cell, and release compares the letters between them with the
 * generator's hidden words. A wrong answer empties the line for reuse; a right one keeps it,
 * updates the verse, hints and flowers, and ends the level when no word is left. The cells are
 * shared with WordSearchGenerator, and the grid's size comes from GameManager.
 */
#include "wordsearch/play/draw_line.h"

#include "platform/motion/tween.h"
#include "platform/ui/canvas.h"
#include "theme/palette.h"
#include "toolkit/audio/sfx_sound.h"
#include "wordsearch/play/game_manager.h"
#include "wordsearch/play/generator.h"
#include "wordsearch/play/show_hint.h"
#include "wordsearch/rules/selection.h"

namespace hm::wordsearch {
namespace {

constexpr float kLineWidth = 0.9f * theme::kUnitsPerWorldUnit;  // over cells of scale 1

// Pale enough for ink to read where two cross, and none like the gold of the selection.
constexpr float kFoundAlpha = 0.46f;
constexpr std::array kFoundColors{Color::hex(0x58a868), Color::hex(0xe2685f), Color::hex(0x559be0),
                                  Color::hex(0xa379d6), Color::hex(0xf08a3c), Color::hex(0x2fb5b0),
                                  Color::hex(0xe873b4), Color::hex(0xa3b835)};

constexpr float kRippleStep = 0.04f;

void bounce(Node& letter, float amount, float delay = 0) {
    tween::punchScale(letter, Vec3(amount), 0.26f, 1, 0).delay(delay);
}

}  // namespace

// Converts a screen position to cell units from the grid's top left corner, with y turned to point
// down. On a grid 800 wide with 8 rows, a point 250 from the left and 130 below the top becomes
// (2.5, 1.3).
Vec2 drawLine::inCells(Vec2 pixel) const {
    const Rect grid = node().rect();
    const Vec2 local = screenToLocal(node(), pixel);
    return Vec2(local.x - grid.min.x, grid.max.y - local.y) * (GameManager::Instance->rowNUm / grid.width());
}

void drawLine::onPointerDown(const PointerEvent& event) {
    const auto cell = cellAt(inCells(event.position), GameManager::Instance->rowNUm);
    // The cell list is empty once the level is solved, so no drag can start then.
    if (!cell || WordSearchGenerator::blockArr.empty()) return;

    start_ = *cell;
    startObject = WordSearchGenerator::blockArr[start_];
    startPointDone = true;
    // Null at first and after each found word, whose line is kept; after a wrong answer the
    // emptied line is used again.
    if (!lineRend) {
        lineRend = instantiate(LineDrawer, *lineLayer).get<Line>();
        lineRend->width = kLineWidth * startObject->scale.x;
    }
    prompt->setActive(false);
    displayLabel->node().get<Image>()->color = theme::kGold;
    trail->setActive(true).setPosition(cameraOf(node()).toWorld(event.position));
    // A press alone already selects one letter, so the label and the line have valid ends before
    // any move.
    endOn(start_);
}

void drawLine::onPointerMove(const PointerEvent& event) {
    if (!startPointDone) return;
    const auto cell = lineEndAt(inCells(event.position), start_, GameManager::Instance->rowNUm);
    trail->setActive(cell.has_value()).setPosition(cameraOf(node()).toWorld(event.position));
    // Acts only on a change of cell, or the letter would bounce on every move. Off the line, the
    // last valid end stays selected.
    if (cell && *cell != end_) endOn(*cell);
}

void drawLine::onPointerUp(const PointerEvent&) {
    if (startPointDone) AnsChecking();
}

void drawLine::endOn(int cell) {
    end_ = cell;
    endObject = WordSearchGenerator::blockArr[cell];
    const Node& line = lineRend->node();
    // The line's points are in its own local units, so the cells' world positions are converted.
    lineRend->points = {line.toLocal(startObject->position()), line.toLocal(endObject->position())};
    displayLabel->text = selectedLetters();
    bounce(endObject->child(0), 0.16f);
}

std::string drawLine::selectedLetters() const {
    std::string letters;
    for (int cell : cellsAlong(start_, end_, GameManager::Instance->rowNUm))
        letters += WordSearchGenerator::Instance->blockLabelList[cell]->text;
    return letters;
}

void drawLine::AnsChecking() {
    const std::string word = selectedLetters();
    // Cleared before the answer is judged, so moves after the release are ignored.
    startPointDone = false;
    trail->setActive(false);
    if (std::ranges::count(WordSearchGenerator::Instance->queArr, word) == 0) {
        showWrong();
        SFXsound::PlaySound("wrong answer");
        return;
    }
    keepLine();
    GameManager::Instance->bloomNextFlower();
    SFXsound::PlaySound("right answer");
    correctAns(word);
}

// The letters stay until the next drag, on a pill that shakes its head and loses its gold.
void drawLine::showWrong() {
    lineRend->points.clear();
    Node& pill = displayLabel->node();
    pill.get<Image>()->color = theme::kSand;
    // The shift is zero at both ends, since the sine of 5 pi and of 0 is zero. In between the
    // swings shrink with what is left: at 0.5 the pill is 7 units off.
    tween::value(pill, 1, 0, 0.35f, [&pill](float left) {
        pill.anchoredPosition.x = 14 * left * std::sin(left * 5 * kPi);
    }).ease(Ease::Linear);
}

void drawLine::keepLine() {
    // Colours go by the number of lines kept so far, so the ninth found word takes the first
    // colour again.
    const Color color = kFoundColors[linesList.size() % kFoundColors.size()];
    tween::tintTo(*lineRend, color.withAlpha(kFoundAlpha), 0.25f);
    linesList.push_back(lineRend->node());
    // Let go of here so that the next press creates a new line instead of moving this one.
    lineRend = nullptr;

    float delay = 0;
    // The delay grows before each use: the first letter waits 0.04 s, the second 0.08 s, and so on
    // along the word.
    for (int cell : cellsAlong(start_, end_, GameManager::Instance->rowNUm))
        bounce(WordSearchGenerator::blockArr[cell]->child(0), 0.3f, delay += kRippleStep);
}

void drawLine::correctAns(const std::string& word) {
    GameManager& game = *GameManager::Instance;
    game.correctAnsParticle->node().setPosition((startObject->position() + endObject->position()) / 2.f);
    game.correctAnsParticle->play();
    displayLabel->text.clear();
    game.changeWordColor(word, "black", false);

    auto& hidden = WordSearchGenerator::Instance->queArr;
    // Entry k of the hint list belongs to hidden word k, so the place must be looked up while the
    // word is still in the hidden list.
    game.hintBlocksList.erase(game.hintBlocksList.begin() +
                              (std::ranges::find(hidden, word) - hidden.begin()));
    // The hint mark on this word's first cell has served its purpose; removing it also lets the
    // hint button leave its resting state.
    if (Image& picture = *startObject->get<Image>(); picture.sprite == game.hintSprite) {
        picture.sprite = {};
        picture.color = kClear;
        ShowHint::Instance->changeHintSprite();
    }
    std::erase(hidden, word);
    // Hands over the kept lines and leaves the list empty.
    if (hidden.empty()) game.levelComplete(std::exchange(linesList, {}));
}

}  // namespace hm::wordsearch
