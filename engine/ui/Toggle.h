#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;
class UIGraphic;

// An on/off switch: a click flips it (within a group, a click on the toggle that is on
// does nothing unless the group allows switching off). The check graphic is shown
// exactly while it is on. OnValueChanged fires after every change of state, also
// changes made from code with SetIsOn; SetIsOnWithoutNotify changes silently.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    ~Toggle() override;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    Event<bool>& OnValueChanged() { return onValueChanged_; }

    UIGraphic* Graphic() const { return graphic_.Get(); }
    void SetGraphic(UIGraphic* graphic);
    ToggleGroup* Group() const { return group_; }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& event) override;

private:
    friend class ToggleGroup;
    void LeaveGroup(ToggleGroup* group);
    void Set(bool on, bool notify);
    void RefreshGraphic();

    bool isOn_ = true;
    WeakRef<UIGraphic> graphic_;
    ToggleGroup* group_ = nullptr;
    Event<bool> onValueChanged_;
};

} // namespace engine
