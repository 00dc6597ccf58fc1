#pragma once

#include "engine/core/Event.h"
#include "ui/UIMenu.h"

namespace engine {
class Button;
}
class IHidableUI;

// A menu whose opening and closing is an animated panel (the IHidableUI on the same
// object, found when the component is created). While enabled, its back button calls
// Back(). Both references are non-owning and live on the menu's own tree.
class UIMenuDefault : public UIMenu {
public:
    // Configured fields.
    engine::Button* backButton = nullptr;

    IHidableUI* hidableUI = nullptr;

    void Open() override;
    void Close() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    // The panel this menu animates; by default the IHidableUI on its own object.
    virtual IHidableUI* FindHidableUI();

private:
    engine::Connection backClick_;
};
