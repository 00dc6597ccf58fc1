#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Toggle;

// Makes its toggles exclusive: turning one on turns the others off. Unless switching
// off is allowed, the toggle that is on cannot be turned off by a click. Toggles
// register themselves when they join; the group holds them by pointer and toggles
// leave the group when they go away.
class ToggleGroup : public Component {
public:
    ~ToggleGroup() override;

    bool AllowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool allow) { allowSwitchOff_ = allow; }
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff();

    // Called by toggles.
    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    void NotifyToggleOn(Toggle* toggle);

private:
    std::vector<Toggle*> toggles_;
    bool allowSwitchOff_ = false;
};

} // namespace engine
