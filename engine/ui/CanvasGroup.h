#pragma once

#include "engine/core/Component.h"
#include "engine/render/ICanvasAlphaSource.h"

namespace engine {

class GameObject;

// Fades and gates everything at and below its object. Alpha multiplies into what the
// canvas draws; `interactable` false turns off every selectable below; `blocksRaycasts`
// false lets touches pass through the graphics below as if they were not there. Groups
// nest: a child group multiplies its alpha with the groups above and can only narrow
// interactable/blocksRaycasts, unless it sets ignoreParentGroups, which makes it the
// top of the chain for all three. A disabled group counts as absent.
class CanvasGroup : public Component, public ICanvasAlphaSource {
public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool ignore) { ignoreParentGroups_ = ignore; }

    // The canvas multiplies the alphas of every group on the way down; a group that
    // ignores its parents starts the product again from its own alpha.
    float CanvasAlpha() const override { return alpha_; }
    bool IgnoresParentAlpha() const override { return ignoreParentGroups_; }

    // The combined state of the enabled groups at and above `object`.
    static bool AllowsInteraction(const GameObject* object);
    static bool AllowsRaycasts(const GameObject* object);
    static float CombinedAlpha(const GameObject* object);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

} // namespace engine
