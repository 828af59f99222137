// Holds the text of the picture file for as long as the player stays in the crossword, on the object
// "PuzzleDatabase".
#pragma once

#include "crossword/rules/picture_record.h"
#include "platform/scene/world.h"

namespace hm::crossword {

class XmlLoader : public Behaviour {
public:
    static inline Ref<XmlLoader>& instance = processState<Ref<XmlLoader>>();
    static inline std::string& data = processState<std::string>();

    std::string xmlRawFile{kPictureFilePath};  // a resource path

    // Hands the current level's record to PuzzleController. A level without one reveals nothing.
    static void parseXmlFile();

    void onCreate() override { keepFirstCopy(instance, *this); }
    void onStart() override;
};

}  // namespace hm::crossword
