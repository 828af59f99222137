// The files on the publisher's promotion host, and the referrers that tell the store where a visitor came
// from.
#pragma once

#include <string_view>

namespace hm::OKRPluginConfig {

constexpr std::string_view VERSION_URL = "/versionInfo/Brindlewick_Android.txt";
constexpr std::string_view XML_URL = "/xmlForThumbs/Brindlewick_Android.xml";

constexpr std::string_view REF_LINK_EXTRA_HOMESCREEN_MOREAPPS =
    "&referrer=utm_source%3Dbrindlewick_moreapps%26utm_medium%3Dicon_moreapps%26utm_term%3Dicon_moreapps"
    "%26utm_content%3Dicon_moreapps%26utm_campaign%3Dicon_moreapps";
constexpr std::string_view REF_LINK_EXTRA_MOREAPP_PANEL =
    "&referrer=utm_source%3DTavenor%26utm_medium%3DMoreAppPanel%26utm_term%3DMoreAppPanel"
    "%26utm_content%3DMoreAppPanel%26utm_campaign%3DMoreAppPanel";

}  // namespace hm::OKRPluginConfig
