#pragma once

namespace engine {

class AssetSystem;

// Registers the animator's asset types with an asset system, so content catalogs can
// list them (format in docs/animator.md):
//   "AnimatorController"          -> AnimatorController
//   "AnimatorOverrideController"  -> AnimatorOverrideController
//   "AnimationClip"               -> AnimationClip (named after its "name", else its address)
// The game registers them once at start-up, before its first load.
class AnimatorAssets {
public:
    static void Register(AssetSystem& assets);
};

} // namespace engine
