/*
 * Builds the cells of one entry and reads or changes which of them are shown. Entries that cross
 * each make their own cell at the shared position, but only the first is registered in
 * GameState::mainCells and stays active. Restoring progress therefore touches both the entry's own
 * cell and the registered one. Build must come first, since the other methods work on the cells it
 * makes.
 */
#include "crossword/play/line_word.h"

#include <algorithm>

#include "crossword/play/game_state.h"
#include "crossword/play/template_holder.h"
#include "crossword/rules/constants.h"

namespace hm::crossword {
namespace {

constexpr float kTemplateCellSize = 100;  // the size that the template's letter is drawn for

}  // namespace

float LineWord::pitch() const {
    return cellSize * (1 + Const::CELL_GAP_COEF);
}

void LineWord::Build(bool rightToLeft) {
    RTL = rightToLeft;
    numLetters = static_cast<int>(answer.size());
    for (int index = 0; index < numLetters; ++index) {
        Node& object = instantiate(TemplateHolder::instance->cell, node());
        Cell& cell = *object.get<Cell>();
        cell.letter = answer.substr(index, 1);
        cell.letterText->child(0).scale = Vec3(cellSize / kTemplateCellSize);
        cell.position = crossedWord.cell(index, RTL);
        cells.push_back(cell);

        // Offsets are counted in grid steps from the entry's own start. With a pitch of 110, a
        // cell two columns along lies 220 to the side.
        const Vec2 steps{cell.position.x - crossedWord.position.x, cell.position.y - crossedWord.position.y};
        object.name = fmt::format("Cell_{}", index + 1);
        object.place(anchor::kCentre, steps * pitch(), Vec2(cellSize));
        // try_emplace keeps an existing cell and reports false, which switches the later copy off.
        // The map has to be emptied before a new board is built.
        object.setActive(GameState::mainCells.try_emplace(cell.position, cell).second);
    }
}

void LineWord::SetLineWidth() {
    // There is one pitch fewer than there are cells: 5 cells of size 100 with a pitch of 110 span
    // 100 + 440 = 540.
    const float length = cellSize + (numLetters - 1) * pitch();
    lineWidth = crossedWord.horizontal ? length : cellSize;
    lineHeight = crossedWord.horizontal ? cellSize : length;
}

std::string LineWord::GetProgress() const {
    std::string progress;
    for (const Cell* cell : cells) progress += cell->IsShown() ? '1' : '0';
    return progress;
}

void LineWord::SetProgress(std::string_view progress) {
    // Stops at the shorter of the two, so a record of another length cannot run past the cells.
    for (size_t index = 0; index < std::min(progress.size(), cells.size()); ++index) {
        if (progress[index] != '1') continue;
        cells[index]->SetShown(true);
        // The entry's own cell may be the inactive copy at a crossing, so the text is shown on the
        // registered cell. Build has registered one for each position.
        GameState::mainCells.at(cells[index]->position)->ShowText();
    }
}

bool LineWord::IsShown() const {
    return std::ranges::all_of(cells, [](const Cell* cell) { return cell->IsShown(); });
}

void LineWord::ShowAnswer() {
    for (Cell* cell : cells) cell->ShowAnswer();
}

void LineWord::ShowHint() {
    const std::string progress = GetProgress();
    // A horizontal right-to-left entry is read from its last cell, so "0100" opens index 3 there
    // and index 0 otherwise. When nothing is hidden, nothing happens.
    const size_t hidden = RTL && crossedWord.horizontal ? progress.rfind('0') : progress.find('0');
    if (hidden != std::string::npos) ShowHint(*cells[hidden]);
}

}  // namespace hm::crossword
