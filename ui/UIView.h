#pragma once

#include "engine/core/Component.h"

// Base of every view. Open/Close are called by the UIController when the view enters
// or leaves its stack; callers open and close views with Show(true)/Show(false) or Back().
class UIView : public engine::Component {
public:
    virtual void Open() = 0;
    virtual void Close() = 0;
    virtual void Show(bool isShow) = 0;
    virtual void Back() = 0;
};
