#pragma once

namespace engine {

// Teaches the animator the properties of the render and UI libraries ("CanvasGroup.alpha",
// "Graphic.color", ...) and registers its asset types. The engine library links every
// subsystem, so the animator itself need not know them. Safe to call more than once.
void RegisterAnimatorBindings();

} // namespace engine
