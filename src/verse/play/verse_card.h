// The card of a solved verse: it fills itself from the board, and runs Share, Save and Next.
#pragma once

#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "services/recorder/screen_recorder.h"

namespace hm::verse {

// Finds out once whether the picture-sharing app that has a button of its own is installed.
class AppexstistOrNOt : public Behaviour {
public:
    static constexpr const char* kPackage = "com.instagram.android";
    static inline bool& InstagramPresent = processState<bool>(true);

    int order() const override { return -1; }
    void onStart() override;
};

class NextLoadPopUp : public Behaviour {
public:
    static inline std::string& shareBtnName = processState<std::string>();
    static inline bool& AndroidPermissionBool = hm::AndroidPermissionBool;

    Ref<Image> picture;  // it and all below it is what gets shared
    Ref<Text> quote, writer, WaterMark;
    Ref<Node> InstaBtn, SaveBtn, shareBtn, NextBtn, shareBadge;
    Ref<Node> savedNote, permissionNote, userNamePopup;
    Ref<InputField> userNameField;
    Ref<Text> userName;

    void ShareQuote();
    void SaveQuote();
    void LoadNextLevel();

    // Shares with no app chosen beforehand, whichever button was pressed.
    void shareWithAnyApp();

    void showSavedNote() { showNote(*savedNote); }
    void showPermissionNote() { showNote(*permissionNote); }

    // The popup that asks for a name before sharing, which the card carries but does not open by itself.
    void showUserNamePop() { userNamePopup->setActive(true); }
    void OKUserNamePop();
    void CloseUserNamePop();

    void onCreate() override;

private:
    void Activatebtns() { showButtons(true); }
    void DeActivatebtns() { showButtons(false); }
    void showButtons(bool shown);
    Bitmap capture();
    Routine share();
    Routine save();
    void shareAs(const std::string& name);
    void IncreaseHint();
    void showNote(Node& note);

    bool NextBool = false;
    bool hintBool = false;
};

}  // namespace hm::verse
