#pragma once

#include "ui/dialogue/UIResponseButton.h"

namespace engine {
class GameObject;
}

// A response button that may be locked: a locked choice shows `lockImage` and, when
// clicked, asks the DiamondDialogueResponseBehaviour on its own object to unlock it
// (payment first) instead of taking the choice. An unlocked button clicks as usual.
// OnUnlock (after a successful payment) opens the lock and takes the choice.
//
// The lock image lives in the button's own tree; it is not owned.
class LockableUIResponseButton : public UIResponseButton {
public:
    // Configured field.
    engine::GameObject* lockImage = nullptr;

    bool IsLocked() const { return isLocked; }
    // Also shows or hides the lock image.
    void SetIsLocked(bool locked);

    void OnClick() override;
    // The payment went through: open the lock and take the choice.
    void OnUnlock();

private:
    bool isLocked = false;
};
