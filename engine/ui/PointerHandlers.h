#pragma once

#include <string>

namespace engine {

struct PointerEventData;

// What a component implements to receive pointer events from the event system. The
// system finds, from the top-most raycast hit upwards, the first object with a
// handler of the kind it is sending and calls every enabled handler of that kind on
// that object (so a button and a press effect on one object both hear the press).
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& event) = 0;
};

// Sent to the object that received the press, wherever the pointer is released.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& event) = 0;
};

// Sent to the object holding a press when the pointer leaves it and comes back
// (touches have no hover, so only pressed pointers count).
class IPointerEnterExitHandler {
public:
    virtual ~IPointerEnterExitHandler() = default;
    virtual void OnPointerEnter(PointerEventData& event) = 0;
    virtual void OnPointerExit(PointerEventData& event) = 0;
};

// Sent when the mouse pointer (held or not) comes over the object and leaves it: the
// first object with a hover handler from the top-most raycast hit under the mouse
// upwards is the hovered one. Touch screens never hover.
class IPointerHoverHandler {
public:
    virtual ~IPointerHoverHandler() = default;
    virtual void OnPointerHoverEnter() = 0;
    virtual void OnPointerHoverExit() = 0;
};

// Sent on release when the pointer is released over the object that received the
// press and no drag elsewhere took the press over.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& event) = 0;
};

// Dragging starts once the pointer has moved the drag threshold from its press.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& /*event*/) {}
    virtual void OnDrag(PointerEventData& event) = 0;
    virtual void OnEndDrag(PointerEventData& /*event*/) {}
};

// The selected object (the last one pressed) hears when it gains and loses selection.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
};

// Editing keys the event system relays, with typed text, to the selected object.
enum class EditKey { Backspace, Delete, Left, Right, Home, End, Submit };

class ITextInputHandler {
public:
    virtual ~ITextInputHandler() = default;
    virtual void OnTextInput(const std::string& utf8) = 0;
    virtual void OnEditKey(EditKey key) = 0;
};

} // namespace engine
