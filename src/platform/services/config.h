// What a publisher may set without rebuilding: hosts, store ids, and the answers that the desktop gives in
// a phone's place. The defaults make no network request. config/hallowmere.toml explains each key.
//
// A new key takes a line here, one in the table in config_file.cpp, and one in config/hallowmere.toml.
#pragma once

#include <string>
#include <vector>

namespace hm {

enum class Permission { Granted, ShouldAsk, Denied };
enum class PermissionAnswer { Allow, Deny, DenyForGood };
enum class AdFailure { None, Load, Show };
enum class ConsentFailure { None, Update, Form };
enum class Reachability { LocalNetwork, MobileData, None };

struct Config {
    // Base addresses without a final "/"; empty when there is no such host. See addressOn() in url.h.
    struct Hosts {
        std::string site, store, survey, pictures, promo, templateServer;
        bool operator==(const Hosts&) const = default;
    } hosts;

    struct Store {
        std::string appId = "org.hallowmere.game";
        std::string developerId = "Hallowmere";
        std::string androidLink, iosLink;
        std::vector<std::string> exitApps, moreApps, moreGames;
        std::string coverApp;
        bool operator==(const Store&) const = default;
    } store;

    struct Social {
        std::string pagePrefix, pageId;
        bool operator==(const Social&) const = default;
    } social;

    struct Network {
        Reachability reachability = Reachability::LocalNetwork;
        std::string probeAddress;
        std::vector<std::string> probeSites;
        int timeoutSeconds = 15;
        int maxDownloadMegabytes = 64;
        int maxUnpackedMegabytes = 256;
        bool operator==(const Network&) const = default;
    } network;

    struct Analytics {
        std::string apiKey;
        bool testMode = false;
        bool operator==(const Analytics&) const = default;
    } analytics;

    // A kind of ad whose unit id is empty is never requested, unless `testAds` is set.
    struct Ads {
        bool testAds = true;
        std::string bannerId, interstitialId, exitInterstitialId, rewardedId, appOpenId;
        std::string testDevice;
        AdFailure failure = AdFailure::None;
        bool operator==(const Ads&) const = default;
    } ads;

    struct Consent {
        bool required = false;
        ConsentFailure failure = ConsentFailure::None;
        bool operator==(const Consent&) const = default;
    } consent;

    struct Gallery {
        std::string folder;
        Permission permission = Permission::Granted;
        bool operator==(const Gallery&) const = default;
    } gallery;

    struct Device {
        std::vector<std::string> installedPackages, grantedPermissions;
        PermissionAnswer permissionAnswer = PermissionAnswer::Allow;
        bool operator==(const Device&) const = default;
    } device;

    bool operator==(const Config&) const = default;
};

const Config& config();

}  // namespace hm
