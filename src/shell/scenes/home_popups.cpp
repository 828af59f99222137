#include "shell/scenes/home_popups.h"

#include <cstdlib>

#include "platform/core/strings.h"
#include "platform/render/text_layout.h"
#include "platform/services/files.h"
#include "platform/ui/input.h"
#include "services/site_links.h"
#include "shell/exit_popup.h"
#include "shell/folder_name.h"
#include "shell/home_script.h"
#include "theme/popup.h"

namespace hm {

using namespace theme;

namespace {

constexpr float kDisc = 68, kLeast = 108;

// A row for a fact, at the width it is laid out at, with a label that is yet to be given its words.
Text& factRow(Popup& popup, std::string symbol, Color color) {
    Node& row = popup.band("Fact", kLeast);
    at(emblem(row, "Disc", std::move(symbol), kDisc, color), anchor::kLeft, {kDisc / 2, 0});
    Text& text = label(row, "Words", "", plain(27, kInk, Align::Start));
    text.node().fill({.left = kDisc + 22});
    return text;
}

// Grows the row to hold its words at their own size, and stacks it.
void stackFact(Popup& popup, Text& text) {
    Node& row = *text.node().parent();
    row.sizeDelta.y = std::max(kLeast, text.preferredHeight());
    popup.stack(row, 24);
}

void fact(Popup& popup, std::string symbol, Color color, std::string words) {
    Text& text = factRow(popup, std::move(symbol), color);
    text.text = std::move(words);
    stackFact(popup, text);
}

// The data folder as the player would type it, with the home folder written as "~".
std::string dataFolderName() {
    std::string folder = files().locate("").value_or("").string();
    const char* home = std::getenv("HOME");
    if (home && *home && folder.starts_with(home) && folder.size() > std::strlen(home) &&
        folder[std::strlen(home)] == '/')
        folder = "~" + folder.substr(std::strlen(home));
    return folder;
}

// Where the data is kept. A folder too long for its lines gives way in the middle, keeping its start and
// its last folders, so that the words keep their size and the panel, links and all, keeps a margin above
// and below on the shortest screen.
void dataFact(Popup& popup) {
    constexpr int kMostLines = 7;
    const std::string folder = dataFolderName();
    Text& text = factRow(popup, "save", kTeal);
    const float em = text.style.size * text.style.sizeUnit, most = kMostLines * text.style.lineHeight * em;
    const Font* font = Font::named(text.style.font);
    // With the full stop that may follow it.
    const FitsALine fitsALine = [&](std::string_view piece) {
        return !font || layOutText(*font, fmt::format("{}.", piece), {.tags = false}).width * em <=
                            text.node().size().x;
    };
    const auto fits = [&](int characters) {
        text.text =
            fmt::format("Your progress, your settings and a log of play are kept on this device, in {}.",
                        breakableFolder(shortenedFolder(folder, characters), fitsALine));
        return text.preferredHeight() <= most + 0.5f;
    };
    const int whole = characterCount(folder);
    if (!fits(whole)) {
        int fitting = 1, tooMany = whole;
        while (tooMany - fitting > 1) {
            const int middle = (fitting + tooMany) / 2;
            (fits(middle) ? fitting : tooMany) = middle;
        }
        fits(fitting);
    }
    stackFact(popup, text);
}

Button& link(Node& row, std::string name, std::string_view caption, float from) {
    Text& text = label(row, std::move(name), fmt::format("<u>{}</u>", caption), bold(27, kTeal));
    return text.node().span({from, 0}, {from + 0.5f, 1}).add<Button>();
}

}  // namespace

Node& privacyPanel(Node& canvas, HomeScript& home) {
    auto popup = theme::popup(canvas, "PrivacyPanel", {.closeButton = false});
    popup.paragraph("Title", "Welcome", display(64, kInk));
    popup.paragraph("Message", "A word on your privacy before you play.", plain(28), 0);
    dataFact(popup);
    fact(popup, "lock", kPlum,
         "There is no account. Nothing about you is sent anywhere unless you choose to send it.");
    fact(popup, "notifications", kAmber,
         "You will see ads for our own games, and a verse as a reminder after a day away.");
    if (hasSite()) {
        Node& links = popup.row("Links", 80, 4);
        link(links, "PrivacyLink", "Privacy policy", 0).onClick(home, &HomeScript::Privacy_hlink);
        link(links, "TermsLink", "Terms of service", 0.5f).onClick(home, &HomeScript::Services_hlink);
    }

    home.myToggle = checkBox(popup.panel, "PrivacyToggle", "I have read this and I agree");
    home.myToggle->changed.connect(home, &HomeScript::ToggleHandling);
    popup.stack(home.myToggle->node(), 16).maxSize.x = 470;
    home._privacyButton =
        popup.mainButton("PrivacyAccept", "Accept", 20).onClick(home, &HomeScript::PrivacySetting);
    return popup.root.setActive(false);
}

Node& exitPopup(Node& canvas) {
    auto popup = theme::popup(canvas, "ExitPopUP",
                              {.title = "Leaving already?", .symbol = "nights_stay", .accent = kPlum});
    auto& exit = popup.root.add<ExitPopUP>();
    popup.paragraph("Message", "Your progress is saved.", plain(30), 10);
    popup.mainButton("ExitNo", "Keep playing").onClick(exit, &ExitPopUP::ExitNo);
    popup.quietButton("ExitYes", "Quit").onClick(exit, &ExitPopUP::ExitYes);
    if (!ExitPopUP::moreAppPage().empty())
        popup.quietButton("MoreApp", "Try another game").onClick(exit, &ExitPopUP::MoreAppRedirect);
    popup.close->onClick(exit, &ExitPopUP::ExitNo);
    popup.root.add<BackKeyCatcher>([&exit] { exit.ExitNo(); });
    return popup.root.setActive(false);
}

// The step usually ends within a few frames, so the player is told of it only if it does not.
Node& consentLoadingScreen(Node& canvas) {
    Node& screen = canvas.addChild("ConsentLoadingScreen").fill();
    screen.sortingOrder = layer::kNote;
    screen.add<Image>(kClear).blocksPointer = true;
    Node& message = screen.addChild("Waiting").fill();
    note(message, "Note", "Getting ready…");
    message.alpha = 0;
    tween::fadeTo(message, 1, 0.2f).delay(0.6f);
    return screen.setActive(false);
}

}  // namespace hm
