/*
 * Builds the ready-made dialogs out of the theme's popup parts. Each template puts a dialogFrame
 * under the given parent, adds rows and buttons bound to the dialog's methods, and returns the
 * popup's root, the object on which GetDialog then looks for the Dialog. Those that ask or tell
 * something share messageFrame, whose texts the controller may replace after the template has
 * returned, so their rows adjust their height when they start.
 */
#include "toolkit/dialogs/dialog_templates.h"

#include "toolkit/buttons/switches.h"
#include "toolkit/dialogs/dialog_frame.h"
#include "toolkit/dialogs/stock_dialogs.h"

namespace hm {
namespace {

// For a row whose text is filled in after the panel was stacked: takes the height that the text needs, and
// moves the rows below to match.
class FitsItsText : public Behaviour {
public:
    void onStart() override {
        Node& panel = *node().parent();
        const Text& label = *node().get<Text>();
        // Growth may be negative. A row 40 high whose text needs 100 grows by 60, while one with
        // an empty text gives -40 and closes up, pulling the rows below with it.
        const float growth = (label.text.empty() ? 0 : label.preferredHeight()) - node().size().y;
        // Only the lower edge moves; the upper one stays where the stacking put it.
        node().setOffsets(node().offsetMin() - Vec2(0, growth), node().offsetMax());
        // Later siblings are taken to be the rows below, so whatever is added to the panel after
        // this row moves along with it.
        for (int row = node().siblingIndex() + 1; row < panel.childCount(); ++row)
            panel.child(row).anchoredPosition.y -= growth;
        // Each fitted row adds only its own growth, so the title and the message can be fitted in
        // either order.
        panel.sizeDelta.y += growth;
    }
};

struct Wording {
    std::string symbol;
    Color accent = theme::kTeal;
    std::string title, message;
};

template <class T>
DialogFrame<T> messageFrame(Node& parent, std::string name, const Wording& wording) {
    // No close button, because it would call Close directly and neither listener would hear of an
    // answer.
    auto frame = dialogFrame<T>(parent, std::move(name),
                                {.symbol = wording.symbol, .accent = wording.accent, .closeButton = false});
    // The dialog keeps both objects so that the controller can write a caller's wording into them
    // later.
    frame.dialog.title = frame.popup.paragraph("Title", wording.title, theme::bold(42)).node();
    frame.dialog.message = frame.popup.paragraph("Message", wording.message, theme::plain(32), 16).node();
    // Measuring right here would use the template's own wording, as ShowYesNoDialog and
    // ShowOkDialog fill in theirs only after the template has returned.
    for (Node* row : {frame.dialog.title.get(), frame.dialog.message.get()}) row->add<FitsItsText>();
    return frame;
}

template <class T>
Node& question(Node& parent, std::string name, const Wording& wording, std::string yes, std::string no) {
    auto [popup, dialog] = messageFrame<T>(parent, std::move(name), wording);
    // OnYesClick is virtual, so a press reaches the override of a class such as RateDialog.
    popup.mainButton("Yes", std::move(yes)).onClick(dialog, &T::OnYesClick);
    popup.quietButton("CloseBtn", std::move(no)).onClick(dialog, &T::OnNoClick);
    return popup.root;
}

template <class Switch>
void switchRow(theme::Popup& popup, const std::string& caption, std::string symbol) {
    Node& row = popup.row(caption, 96, 16);
    // The offsets are half of each widget's width, 72 / 2 = 36 for the emblem. The label's inset
    // of 96 leaves 24 beyond the emblem's 72.
    theme::at(theme::emblem(row, "Symbol", std::move(symbol), 72, theme::kSand, theme::kInk), anchor::kLeft,
              {36, 0});
    theme::label(row, "Label", caption, theme::bold(34, theme::kInk, theme::Align::Start))
        .node()
        .fill({.left = 96});
    theme::at(addSwitch<Switch>(row, caption + "Toggle"), anchor::kRight, {-kSwitchSize.x / 2, 0});
}

// Colours the selected tab.
class MarkedTabDialog : public TabDialog {
public:
    // Needs an entry at `index` in both tabButtons and tabNameObjects, and judges by `currentTab`,
    // so a change of tab has to repaint the old tab as well as the new one.
    void TabVisible(int index) override {
        const bool selected = index == currentTab;
        tabButtons[index]->get<Image>()->color = selected ? theme::kTeal : theme::kSand;
        tabNameObjects[index]->get<Text>()->color = selected ? kWhite : theme::kInk;
    }
};

}  // namespace

Node& yesNoDialog(Node& parent) {
    // Title and message start empty and are left to the caller; a row that is still empty at the
    // start shrinks to nothing.
    return question<YesNoDialog>(parent, "YesNoDialog", {.symbol = "help_outline"}, "Yes", "No");
}

Node& okDialog(Node& parent) {
    auto [popup, dialog] = messageFrame<OkDialog>(parent, "OkDialog", {.symbol = "info_outline"});
    popup.mainButton("CloseBtn", "OK").onClick(dialog, &OkDialog::OnOkClick);
    return popup.root;
}

Node& quitGameDialog(Node& parent) {
    // The values follow the order of the fields in Wording: symbol, accent, title, message. No
    // listener is needed for Yes, since QuitGameDialog sets its own.
    return question<QuitGameDialog>(parent, "QuitGameDialog",
                                    {"logout", theme::kRose, "Leave already?", "Your progress is saved."},
                                    "Quit", "Keep playing");
}

Node& rateDialog(Node& parent) {
    return question<RateDialog>(
        parent, "RateDialog",
        {"star", theme::kAmber, "Enjoying the game?", "A kind word in the store helps others to find it."},
        "Rate it", "Not now");
}

Node& settingDialog(Node& parent) {
    auto [popup, dialog] =
        dialogFrame<SettingDialog>(parent, "SettingDialog", {.title = "Settings", .closeButton = false});
    switchRow<ButtonSoundToggle>(popup, "Sound", "volume_up");
    switchRow<ButtonMusicToggle>(popup, "Music", "music_note");
    popup.mainButton("CloseBtn", "Done").onClick(dialog, &SettingDialog::SettingDialogClose);
    return popup.root;
}

Node& privacyDialog(Node& parent) {
    auto [popup, dialog] = dialogFrame<PrivacyPoliceDialog>(
        parent, "PrivacyPolicyDialog", {.title = "Your privacy", .symbol = "verified_user"});
    popup.paragraph("Message", "By continuing you accept our privacy policy and terms of service.",
                    theme::plain(32));
    // Acceptance is stored by PrivacyContinue alone; a plain Close records nothing.
    popup.mainButton("Continue", "Continue").onClick(dialog, &PrivacyPoliceDialog::PrivacyContinue);
    return popup.root;
}

Template tabDialog(std::string title, std::vector<TabPage> pages) {
    // Title and pages are captured by value because the template runs later, possibly many times,
    // when the arguments of tabDialog are long gone.
    return [title, pages](Node& parent) -> Node& {
        auto [popup, dialog] = dialogFrame<MarkedTabDialog>(parent, "TabDialog", {.title = title});
        Node& bar = popup.row("Tabs", theme::kRoundButton);
        Node& body = popup.row("Pages", 260);
        // Each tab's part of the bar: with four pages 0.25, so the second tab spans 0.25 to 0.5.
        // With no pages the quotient is infinite, but the loop that uses it does not run.
        const float share = 1.f / pages.size();
        for (int i = 0; i < std::ssize(pages); ++i) {
            Button& tab = theme::quietButton(bar, fmt::format("Tab_{}", i + 1), pages[i].name);
            tab.onClick(dialog, &TabDialog::SetCurrentTab, i)
                .node()
                .span({i * share, 0}, {(i + 1) * share, 1}, Insets::sides(5));
            Text& page = theme::label(body, fmt::format("Page_{}", i + 1), pages[i].text, theme::plain(32));
            dialog.tabButtons.push_back(tab.node());
            // The button's first child has to be its label, because TabVisible colours the Text on
            // it.
            dialog.tabNameObjects.push_back(tab.node().child(0));
            dialog.tabName.push_back(pages[i].name);
            dialog.tabContents.push_back(page.node().setActive(i == 0));
            // Comes after the pushes, since TabVisible reads this tab's entries from those lists.
            dialog.TabVisible(i);
        }
        return popup.root;
    };
}

}  // namespace hm
