#pragma once

#include <functional>

#include "app/platform/PlatformServices.h"
#include "engine/core/Component.h"

// The app-tracking consent of the platform that asks for it: a notice explains why
// ("IDFA_MESSAGE"), then the platform asks; once answered, an alert ("ATT_TITLE",
// "ATT_MESSAGE") confirms the choice, and the caller's step follows either way.
class TrackingPermissionBehaviour : public engine::Component {
public:
    using TrackingStatus = PlatformServices::TrackingStatus;

    TrackingStatus TrackingStatusNow() const;
    void RequestPermission(std::function<void()> requestCompleteCallback);
};
