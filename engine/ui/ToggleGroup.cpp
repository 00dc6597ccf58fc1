/*
 * Keeps a list of non-owning toggle pointers and enforces one-on-at-a-time by switching the rest
 * off when a toggle reports itself on.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

ToggleGroup::~ToggleGroup() {
    // LeaveGroup only clears the toggle's back pointer, so it does not call back into this list.
    for (Toggle* toggle : std::vector<Toggle*>(toggles_)) toggle->LeaveGroup(this);
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end()) toggles_.push_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) { std::erase(toggles_, toggle); }

void ToggleGroup::NotifyToggleOn(Toggle* on) {
    // Iterates a copy because SetIsOn runs listeners, which may add or remove toggles.
    for (Toggle* toggle : std::vector<Toggle*>(toggles_)) {
        if (toggle != on && toggle->IsOn()) toggle->SetIsOn(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* toggle : toggles_) {
        if (toggle->IsOn()) on.push_back(toggle);
    }
    return on;
}

void ToggleGroup::SetAllTogglesOff() {
    for (Toggle* toggle : std::vector<Toggle*>(toggles_)) toggle->SetIsOn(false);
}

} // namespace engine
