/*
 * Builds two popups with different lifetimes. The no-connection dialog is made hidden and merely
 * switched off when closed, so its owner can show it again. The category offer is returned visible
 * and destroys itself on every way out, so each showing needs a new one.
 */
#include "ads/ad_dialogs.h"

#include "ads/ad_network_handler.h"
#include "platform/ui/input.h"
#include "theme/popup.h"

namespace hm {

Node& noConnectionDialog(Node& canvas) {
    auto popup = theme::popup(canvas, "NointernetConnectDialog",
                              {.title = "No ad to show",
                               .symbol = "wifi_off",
                               .accent = theme::kRose,
                               .sortingOrder = theme::layer::kPrompt});
    auto& dialog = popup.root.add<NointernetConnect>();
    popup.paragraph("Message", "No internet connection. Please try again.");
    popup.mainButton("OkBtn", "OK").onClick(dialog, &NointernetConnect::CloseInternetDialog);
    popup.close->onClick(dialog, &NointernetConnect::CloseInternetDialog);
    popup.root.add<BackKeyCatcher>([&dialog] { dialog.CloseInternetDialog(); });
    return popup.root.setActive(false);
}

Node& categoryUnlockDialog(Node& canvas) {
    auto popup = theme::popup(canvas, "CatRewardAdsDialog",
                              {.title = "This category is locked",
                               .symbol = "lock",
                               .accent = theme::kPlum,
                               .sortingOrder = theme::layer::kPrompt});
    const auto close = [&root = popup.root] { root.destroy(); };
    popup.paragraph("Message", "Watch a short ad to open it for good.");
    popup.mainButton("WatchAdBtn", "Watch ad").onClick([close] {
        // Closing destroys the popup this button belongs to, so what follows uses statics alone.
        // The tag must be written before the ad is asked for, since the reward source is looked up
        // by it.
        close();
        AdNetworkHandler::RewardVideoFrom = "Orvella_Category";
        AdNetworkHandler::ShowRewardBasedVideoAd();
    });
    popup.close->onClick(close);
    popup.root.add<BackKeyCatcher>(close);
    return popup.root;
}

}  // namespace hm
