#pragma once

namespace engine {
class Scene;
}
class StorySceneContext;
class UICharacterRouteSelectBehaviour;

// The character route choice of the story scene, built as its editor would have
// authored it: the "Character Route Select" canvas over the story's endings with the
// heading, the four route buttons ("RouteButton_5", "RouteButton_6", "RouteButton_7",
// "RouteButton_10", in route order, each with the character's portrait from the UI
// models) in a staggered row, and a way back to the menu ("RouteMenuButton"); above it
// the route confirmation pop-up with the route's picture, title and summary and its
// "RouteConfirmButton" and "RouteCancelButton". The panel starts hidden; the story's
// ending view shows it when the common route ends.
class CharacterRouteSelectPrefab {
public:
    // Over the endings' canvas, under the confirmation and the dialogs' canvas (100).
    static constexpr int ROUTE_SELECT_CANVAS_ORDER = 70;
    static constexpr int ROUTE_CONFIRMATION_CANVAS_ORDER = 80;
    static constexpr const char* BUTTON_NAME_PREFIX = "RouteButton_";

    // Builds the panel into `scene` with the records of `context`; the result is the
    // panel's component (owned by the scene).
    static UICharacterRouteSelectBehaviour* Build(engine::Scene& scene, StorySceneContext& context);
};
