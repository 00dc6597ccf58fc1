#pragma once

#include <functional>

#include "ui/UIView.h"

// A full-screen view on the menu stack. The three callbacks are plain assignable
// functions (any may be empty): OnPushDown when another menu is pushed over this one,
// OnPopUp when this menu is on top again after the one above it was popped, OnBack
// after this menu was closed by Show(false) or Back() (not by the back key, which pops
// the stack directly).
class UIMenu : public UIView {
public:
    std::function<void()> OnPushDown;
    std::function<void()> OnPopUp;
    std::function<void()> OnBack;

    // true pushes this menu on the menu stack (nothing if it is there already);
    // false closes it, but only while it is the top of the stack.
    void Show(bool isShow) override;
    void Back() override { Show(false); }
};
