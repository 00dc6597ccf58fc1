/*
 * Holds the on/off state, shows it through the graphic's enabled flag and keeps group membership
 * matched on both sides. Clicks and setters meet in Set.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIGraphic.h"

namespace engine {

Toggle::~Toggle() {
    if (group_) group_->UnregisterToggle(this);
}

void Toggle::SetGraphic(UIGraphic* graphic) {
    graphic_ = WeakRef<UIGraphic>(graphic);
    RefreshGraphic();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (group_ == group) return;
    if (group_) group_->UnregisterToggle(this);
    group_ = group;
    if (!group_) return;
    group_->RegisterToggle(this);
    // A toggle that joins while on switches the group's other toggles off.
    if (isOn_) group_->NotifyToggleOn(this);
}

void Toggle::LeaveGroup(ToggleGroup* group) {
    if (group_ == group) group_ = nullptr;
}

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on) return;
    isOn_ = on;
    // isOn_ is already true here, and the others are turned off before this toggle's own event
    // fires.
    if (on && group_) group_->NotifyToggleOn(this);
    RefreshGraphic();
    if (notify) onValueChanged_.Invoke(isOn_);
}

void Toggle::RefreshGraphic() {
    if (UIGraphic* graphic = graphic_.Get()) graphic->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    if (isOn_ && group_ && !group_->AllowSwitchOff()) return;
    SetIsOn(!isOn_);
}

} // namespace engine
