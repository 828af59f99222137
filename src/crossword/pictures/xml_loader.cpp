/*
 * Keeps the picture file's text in process-wide state and copies the current level's record into
 * PuzzleController's. A file that can't be read counts as empty text.
 */
#include "crossword/pictures/xml_loader.h"

#include "crossword/pictures/puzzle_controller.h"
#include "crossword/rules/prefs.h"
#include "platform/services/resources.h"

namespace hm::crossword {

void XmlLoader::onStart() {
    data = resources().read(xmlRawFile).value_or("");
}

void XmlLoader::parseXmlFile() {
    // The empty record overwrites all five values, so nothing of the level before remains.
    const PictureRecord record = readPictureRecord(data, Prefs::CurrentLevel()).value_or(PictureRecord{});
    PuzzleController::ImageNo = record.picture;
    PuzzleController::noOfblocks = record.totalBlocks;
    PuzzleController::ArrayVisiblePart = record.visibleParts;
    PuzzleController::ArrayToTween = record.partsToReveal;
    PuzzleController::FinalImage = record.completesPicture;
}

}  // namespace hm::crossword
