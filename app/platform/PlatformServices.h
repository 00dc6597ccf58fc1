#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

// The phone services the app shell uses, with honest local stand-ins a player can use on
// the desktop: the platform's name (only "ios" asks for app-tracking consent), the
// tracking authorisation (asked with our own dialog where the platform asks for it), a
// native alert (our notice), the store's review request and web pages (opened in the
// system browser; a headless run only logs them). The product's web addresses are
// settings here. One lives on the kept app root; Instance() finds it.
class PlatformServices : public engine::Component {
public:
    enum class TrackingStatus { Authorized = 0, Denied = 1, NotDetermined = 2, Restricted = 3 };
    static constexpr const char* DESKTOP = "desktop";
    static constexpr const char* TRACKING_PLATFORM = "ios";

    // Settings.
    std::string platform = DESKTOP;
    std::string storeAddress = "https://heartline.example/store";
    std::string socialPageAddress = "https://heartline.example/social";
    std::string photoPageAddress = "https://heartline.example/photos";
    TrackingStatus trackingStatus = TrackingStatus::NotDetermined;

    static PlatformServices* Instance();

    bool AsksTrackingConsent() const { return platform == TRACKING_PLATFORM; }
    // Asks the player (our dialog) and answers with the new status.
    void RequestTrackingAuthorization(std::function<void(TrackingStatus)> answered);
    void ShowNativeAlert(const std::string& title, const std::string& message, std::function<void()> dismissed);
    void RequestStoreReview();
    // Opens the address in the system browser (logged only in a headless run).
    void OpenURL(const std::string& address);
    // The social kit's state (the local kit only logs its reports).
    bool socialKitInitialised = false;
    void ReportAppActivation();
    int AppActivations() const { return appActivations; }

    // The addresses opened so far (tests and designers).
    const std::vector<std::string>& OpenedAddresses() const { return opened; }

private:
    std::vector<std::string> opened;
    int appActivations = 0;
};
