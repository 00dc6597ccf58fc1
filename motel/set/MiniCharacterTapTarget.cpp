/*
 * Looks through the touches for one that began this frame on the figure, and tells the controller
 * to stop at the first hit. The area travels with the figure, because Covers measures the point
 * from the feet.
 */
#include "motel/set/MiniCharacterTapTarget.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "motel/set/MiniCharacterController.h"

using namespace engine;

bool MiniCharacterTapTarget::Covers(Vector2 worldPoint) const {
    const Vector3 feet = transform()->Position();
    return area.Contains({worldPoint.x - feet.x, worldPoint.y - feet.y});
}

void MiniCharacterTapTarget::LateUpdate() {
    if (!controller) return;
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const EventSystem* events = EventSystem::Current();
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase != TouchPhase::Began) continue;
        // Without an event system no touch counts as being on UI.
        if (events && events->IsPointerOverUI(touch.fingerId)) continue;
        const Vector3 world = Input::ScreenToWorldPoint(touch.position, *camera);
        if (Covers({world.x, world.y})) {
            controller->StopMotion();
            return;
        }
    }
}
