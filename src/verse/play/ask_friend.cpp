/*
 * Shares a picture of the board with a request for help. The click takes the board's input away
 * and swaps the buttons for the caption; a routine then waits out the frame, takes the picture,
 * hands it over, and puts buttons and input back.
 */
#include "verse/play/ask_friend.h"

#include "ads/ad_network_handler.h"
#include "ads/app_open_ad_service.h"
#include "platform/core/log.h"
#include "platform/ui/image.h"
#include "platform/ui/view.h"
#include "services/picture_export.h"
#include "verse/play/board.h"
#include "verse/play/verse_card.h"

namespace hm::verse {
namespace {

constexpr const char* ShareText =
    "Hey, I'm stuck in this verse can you help me with it? Download the best hallowmere to learn some verses "
    "while playing ";

}  // namespace

void AskFriend::OnClicked_AskFriends() {
    AdNetworkHandler::dontloadAppopen = true;
    log::info("OnClicked_AskFriends");
    script::Instance->RemoveListener();
    SetBtnsVisible(false);
    run(captureAndShare());
}

void AskFriend::SetBtnsVisible(bool visible) {
    for (Node* button : AllBtns) button->setActive(visible);
    node().get<Image>()->setEnabled(visible);
    Stuckhere->setActive(!visible);
}

// The picture is of the board's own canvas, which leaves out the banner and anything else laid over it.
Routine AskFriend::captureAndShare() {
    // The wait lets the swapped view be drawn first; without it the picture could still show the
    // buttons.
    co_await endOfFrame();
    PictureShare share{.file = "Image.png", .text = withStoreLinks(ShareText)};
    share.picture = captureObject(*script::Instance->cardParent, world().screen.width);
    share.targetApp = AppexstistOrNOt::InstagramPresent ? AppexstistOrNOt::kPackage : "";
    share.onReported = [] { AppOpenAdService::HandleOnAdClosed(); };
    // The file is written before sharing, because share is moved into sharePicture and its picture
    // must not be used afterwards.
    writePicture(share.picture, "Mossquill_AskFriend.png");
    sharePicture(std::move(share));
    SetBtnsVisible(true);
    script::Instance->AddListener();
}

}  // namespace hm::verse
