#pragma once

#include <optional>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

// Sends the player's touches to the widgets. Each frame (its Update) it reads the
// touches of engine/input: a touch that begins goes to the top-most raycast hit under
// it (UIRaycaster); from there up the hierarchy the first object with a press or click
// handler receives the press and keeps it until release, wherever the pointer goes
// (the press is captured). Release sends pointer-up to that object and a click when
// the pointer is released over the same object. Moving the drag threshold starts a
// drag on the first drag handler up from the hit; when that is another object (a
// scroll view under a button), the press is cancelled: the pressed object hears
// pointer-up and gets no click. A canceled touch (focus lost) ends like a release
// without a click.
//
// Hover: each frame the mouse position (Input::MousePosition) is cast again, so an
// object that moves under a still pointer is entered too; the first object with a
// hover handler up from the hit is the hovered one, and hears enter and exit when that
// changes (exit also when the pointer leaves the window or the system is disabled).
//
// The last object pressed is the selected one (an input field keeps the keyboard
// while selected); typed text and edit keys queued with QueueText/QueueEditKey go to
// it (SdlTextInput queues them from the platform's keyboard events). One event system is current at a time: the most recently enabled; others idle.
class EventSystem : public Component {
public:
    static constexpr float DEFAULT_DRAG_THRESHOLD = 10.0f; // screen pixels

    ~EventSystem() override;
    static EventSystem* Current();

    // Routes this frame's touches (the frame loop calls Update, tests may call this).
    void Process();
    void Update() override { Process(); }
    void OnEnable() override;
    void OnDisable() override;

    GameObject* Selected() const { return selected_.Get(); }
    // The object under the mouse pointer with a hover handler, or null.
    GameObject* Hovered() const { return hovered_.Get(); }
    void SetSelected(GameObject* object);
    float DragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }
    // The pointer with this id while it is pressed, or null.
    const PointerEventData* Pointer(int pointerId) const;
    // True while a pressed pointer's press landed on a user-interface graphic.
    bool IsPointerOverUI(int pointerId) const;

    // Keyboard text entry, relayed to the selected object on the next Process.
    static void QueueText(std::string utf8);
    static void QueueEditKey(EditKey key);

private:
    void Press(PointerEventData& pointer);
    void Move(PointerEventData& pointer);
    void Release(PointerEventData& pointer, bool canceled);
    void RelayText();
    void UpdateHover();
    void SetHovered(GameObject* object);

    std::map<int, PointerEventData> pointers_;
    WeakRef<GameObject> selected_;
    WeakRef<GameObject> hovered_;
    // Where and when the pointer was last looked under for hovering.
    std::optional<Vector2> lastHoverPosition_;
    double lastHoverCheck_ = -1.0;
    float dragThreshold_ = DEFAULT_DRAG_THRESHOLD;
};

} // namespace engine
