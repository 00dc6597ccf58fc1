#pragma once

#include <memory>
#include <string>

#include "engine/math/Vector2.h"

namespace engine {
class Sprite;
class Transform;
} // namespace engine
class UICharacterRouteButton;
class UICommonRouteButton;

// The chapter buttons as an editor would author them: a tall rounded card that darkens
// while pressed, with the chapter's progress bar and percentage along its foot. Each
// button's object carries the button itself (so a script taps it by `name`), a
// CanvasGroup and a LayoutElement, ready for a layout group and its
// UILayoutGroupTransitionBehaviour. The buttons belong to `parent`'s scene and wake
// with every field set; the results are non-owning.
class UIChapterButtonPrefab {
public:
    static constexpr engine::Vector2 SIZE = {380.0f, 600.0f};

    // A common route chapter: "Chapter n" over a large numeral, and a lock cover.
    static UICommonRouteButton* BuildCommonRouteButton(engine::Transform* parent, const std::string& name,
                                                       engine::Vector2 position, int chapter);

    // A character route: the character's portrait (none: an empty halo), the route's
    // name under it (localised `routeNameKey`, shown while unlocked) and the unlock
    // percentage in its place while locked.
    static UICharacterRouteButton* BuildCharacterRouteButton(engine::Transform* parent, const std::string& name,
                                                             engine::Vector2 position,
                                                             std::shared_ptr<engine::Sprite> portrait,
                                                             const std::string& routeNameKey);
};
