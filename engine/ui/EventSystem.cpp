/*
 * Turns the frame's touches, the mouse position and queued typing into handler calls on objects.
 * Process works in that order: touches drive Press, Move and Release on a per-finger record in
 * pointers_, then hovering is updated, then text is relayed, so typing queued in the frame of a
 * press goes to the object that press selected. Targets come from a raycast and a walk up the
 * parents, and are kept as WeakRefs because handlers may destroy them. The enabled-systems list
 * and the text queue are statics shared by all instances.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <optional>
#include <variant>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/SdlTextInput.h"
#include "engine/ui/UIRaycaster.h"

namespace engine {

namespace {

// Kept in order of enabling, the latest at the back. When that one is disabled, the one enabled
// before it becomes current again.
std::vector<EventSystem*>& EnabledSystems() {
    static std::vector<EventSystem*> systems;
    return systems;
}

// Text and edit keys share one queue so that their relative order survives until they are relayed.
std::vector<std::variant<std::string, EditKey>>& TextQueue() {
    static std::vector<std::variant<std::string, EditKey>> queue;
    return queue;
}

template <typename Handler>
bool HasHandler(const GameObject* object) {
    for (auto& component : object->Components()) {
        // The same component must both implement the interface and be enabled, so a disabled
        // widget lets the search go on to its parents.
        if (dynamic_cast<Handler*>(component.get()) && component->IsActiveAndEnabled()) return true;
    }
    return false;
}

// The first object from `object` upwards with an enabled handler of one of the kinds.
template <typename... Handlers>
GameObject* FindUp(GameObject* object) {
    for (Transform* t = object ? object->transform() : nullptr; t; t = t->Parent()) {
        // Checks all the kinds on one object before climbing, so a child that only handles clicks
        // wins over a parent that handles presses.
        if ((HasHandler<Handlers>(t->gameObject()) || ...)) return t->gameObject();
    }
    return nullptr;
}

// Calls `call` on every enabled handler of the kind on the object. Handlers may
// destroy or disable things, so the list is taken first and each is checked again.
template <typename Handler, typename Call>
void Send(GameObject* object, Call call) {
    if (!object) return;
    std::vector<WeakRef<Component>> targets;
    for (auto& component : object->Components()) {
        if (dynamic_cast<Handler*>(component.get())) targets.emplace_back(component.get());
    }
    for (auto& target : targets) {
        Component* component = target.Get();
        if (!component || !component->IsActiveAndEnabled()) continue;
        call(*dynamic_cast<Handler*>(component));
    }
}

} // namespace

EventSystem::~EventSystem() { std::erase(EnabledSystems(), this); }

EventSystem* EventSystem::Current() { return EnabledSystems().empty() ? nullptr : EnabledSystems().back(); }

void EventSystem::OnEnable() {
    SdlTextInput::Install();
    // Removing first avoids a duplicate entry and moves a re-enabled system to the back.
    std::erase(EnabledSystems(), this);
    EnabledSystems().push_back(this);
}

void EventSystem::OnDisable() {
    std::erase(EnabledSystems(), this);
    // Ends held presses as canceled, so widgets hear pointer-up and drag end but get no click.
    for (auto& [id, pointer] : pointers_) Release(pointer, true);
    pointers_.clear();
    SetHovered(nullptr);
}

void EventSystem::QueueText(std::string utf8) { TextQueue().emplace_back(std::move(utf8)); }
void EventSystem::QueueEditKey(EditKey key) { TextQueue().emplace_back(key); }

const PointerEventData* EventSystem::Pointer(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

bool EventSystem::IsPointerOverUI(int pointerId) const {
    const PointerEventData* pointer = Pointer(pointerId);
    // Depends on where the press landed, not on where the pointer is now.
    return pointer && pointer->pressHit;
}

void EventSystem::SetSelected(GameObject* object) {
    GameObject* old = selected_.Get();
    if (old == object) return;
    // Stored before the handlers run, so one that asks for the selection, or changes it, already
    // sees the new object. A null object just clears it.
    selected_ = WeakRef<GameObject>(object);
    Send<ISelectHandler>(old, [](ISelectHandler& h) { h.OnDeselect(); });
    Send<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

void EventSystem::Process() {
    if (Current() != this) return;
    for (const Touch& touch : Input::Touches()) {
        auto it = pointers_.find(touch.fingerId);
        if (touch.phase == TouchPhase::Began) {
            // This finger's earlier press never ended here, so it is closed without a click before
            // its record is replaced.
            if (it != pointers_.end()) Release(it->second, true);
            PointerEventData pointer;
            pointer.pointerId = touch.fingerId;
            pointer.position = pointer.pressPosition = touch.position;
            // Primary means no other finger is down. A stale record of this same finger is still
            // in the map here, so a size of 1 made up of that record counts as none.
            pointer.primary = pointers_.empty() || (pointers_.size() == 1 && it != pointers_.end());
            pointers_[touch.fingerId] = pointer;
            // Passes the stored record, not the local copy, so that what Press writes is still
            // there for later moves and the release.
            Press(pointers_[touch.fingerId]);
            continue;
        }
        if (it == pointers_.end()) continue; // pressed before this system started listening
        PointerEventData& pointer = it->second;
        // Must come before position is overwritten: going from (10, 10) to (14, 10) gives (4, 0).
        pointer.delta = touch.position - pointer.position;
        pointer.position = touch.position;
        if (touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Stationary) {
            Move(pointer);
        } else {
            // The final movement is handled first, as it may still start a drag that takes the
            // click away.
            Move(pointer);
            Release(pointer, touch.phase == TouchPhase::Canceled);
            pointers_.erase(it);
        }
    }
    UpdateHover();
    RelayText();
}

void EventSystem::UpdateHover() {
    std::optional<Vector2> mouse = Input::MousePosition();
    // A pointer resting on the screen is looked under again only now and then: the
    // raycast walks every graphic, and what lies under a still pointer rarely changes.
    constexpr double RECHECK_SECONDS = 0.25;
    const double now = Time::UnscaledTime();
    // A changed position, including the mouse appearing or vanishing, skips the wait. The last
    // test forces a check if the clock has gone backwards.
    if (mouse == lastHoverPosition_ && now - lastHoverCheck_ < RECHECK_SECONDS && now >= lastHoverCheck_) return;
    lastHoverPosition_ = mouse;
    lastHoverCheck_ = now;
    SetHovered(mouse ? FindUp<IPointerHoverHandler>(UIRaycaster::Raycast(*mouse).object) : nullptr);
}

void EventSystem::SetHovered(GameObject* object) {
    GameObject* old = hovered_.Get();
    if (old == object) return;
    hovered_ = WeakRef<GameObject>(object);
    Send<IPointerHoverHandler>(old, [](IPointerHoverHandler& h) { h.OnPointerHoverExit(); });
    Send<IPointerHoverHandler>(object, [](IPointerHoverHandler& h) { h.OnPointerHoverEnter(); });
}

void EventSystem::Press(PointerEventData& pointer) {
    UIRaycaster::Hit hit = UIRaycaster::Raycast(pointer.position);
    pointer.pressHit = WeakRef<GameObject>(hit.object);
    GameObject* press = FindUp<IPointerDownHandler, IPointerClickHandler>(hit.object);
    pointer.pointerPress = WeakRef<GameObject>(press);
    pointer.eligibleForClick = true;
    // Null when nothing under the pointer handles presses, so pressing empty space clears the
    // selection.
    SetSelected(press);
    Send<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(pointer); });
}

void EventSystem::Move(PointerEventData& pointer) {
    if (GameObject* press = pointer.pointerPress.Get(); press && pointer.delta != Vector2{}) {
        GameObject* over = FindUp<IPointerDownHandler, IPointerClickHandler>(UIRaycaster::Raycast(pointer.position).object);
        // Compares the handling objects, not the raw hits, so sliding between two graphics of one
        // button still counts as inside.
        bool inside = over == press;
        if (inside != pointer.pressInside) {
            pointer.pressInside = inside;
            Send<IPointerEnterExitHandler>(press, [&](IPointerEnterExitHandler& h) {
                if (inside) h.OnPointerEnter(pointer);
                else h.OnPointerExit(pointer);
            });
        }
    }
    if (!pointer.dragging) {
        // Measured straight from the press point, not along the path: with a threshold of 10, a
        // distance of 9 does nothing and 10 starts the drag.
        if (Vector2::Distance(pointer.position, pointer.pressPosition) < dragThreshold_) return;
        GameObject* drag = FindUp<IDragHandler>(pointer.pressHit.Get());
        if (!drag) return;
        pointer.dragging = true;
        pointer.pointerDrag = WeakRef<GameObject>(drag);
        GameObject* press = pointer.pointerPress.Get();
        if (press && press != drag) {
            // The drag takes the pointer over: the pressed widget lets go without a click.
            Send<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(pointer); });
            pointer.pointerPress = WeakRef<GameObject>();
            pointer.eligibleForClick = false;
        }
        Send<IDragHandler>(drag, [&](IDragHandler& h) { h.OnBeginDrag(pointer); });
    }
    // Also reached in the frame the drag begins, right after OnBeginDrag, and in frames where the
    // finger rests.
    Send<IDragHandler>(pointer.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(pointer); });
}

void EventSystem::Release(PointerEventData& pointer, bool canceled) {
    GameObject* press = pointer.pointerPress.Get();
    Send<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(pointer); });
    if (press && !canceled && pointer.eligibleForClick) {
        GameObject* over = FindUp<IPointerDownHandler, IPointerClickHandler>(UIRaycaster::Raycast(pointer.position).object);
        // A widget that handles its own drag stays eligible, so it can still be clicked after
        // being dragged.
        if (over == press) Send<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(pointer); });
    }
    if (pointer.dragging) Send<IDragHandler>(pointer.pointerDrag.Get(), [&](IDragHandler& h) { h.OnEndDrag(pointer); });
    pointer.dragging = false;
    pointer.pointerPress = WeakRef<GameObject>();
    pointer.pointerDrag = WeakRef<GameObject>();
}

void EventSystem::RelayText() {
    // Taking the whole queue first means that entries queued by a handler wait for the next
    // Process. With nothing selected, the taken entries are dropped.
    auto queue = std::move(TextQueue());
    TextQueue().clear();
    GameObject* target = selected_.Get();
    if (!target) return;
    for (auto& entry : queue) {
        Send<ITextInputHandler>(target, [&](ITextInputHandler& h) {
            if (auto* text = std::get_if<std::string>(&entry)) h.OnTextInput(*text);
            else h.OnEditKey(std::get<EditKey>(entry));
        });
    }
}

} // namespace engine
