#pragma once

#include <memory>
#include <vector>

#include "content/story/CameraPostProcessEffectModel.h"

namespace engine {
class Scene;
class Transform;
} // namespace engine

class StorySceneCamera;
class StoryVisualCamera;

// Builds the story scene's scene camera and visual camera rigs by code, as they are
// authored for the story scene. Each rig is a root (or a child of `parent`) holding the
// component; its orthographic camera sits 10 units in front at local (0, 0, -10).
//
//   - scene camera "Story Scene Camera": depth 0, clears to the night colour, draws the
//     LOCATION render layer; camZoomRatio 0.8, camMoveDuration 3 s;
//   - visual camera "Story Visual Camera": depth 2, clears nothing, draws the VISUAL
//     layer (CGs), carries the post-processing layer, a global volume (off) and the
//     full-screen black fade sprite (clear at first, in front of every CG).
//
// The character stage sits between them (depth 1). The rigs wake whole: the components
// see their settings in Awake.
class StoryCameraPrefabs {
public:
    static constexpr float CAMERA_Z = -10.0f;
    static constexpr float ORTHOGRAPHIC_SIZE = 5.4f;

    static StorySceneCamera* BuildSceneCamera(engine::Scene& scene, engine::Transform* parent = nullptr);
    static StoryVisualCamera* BuildVisualCamera(
        engine::Scene& scene, engine::Transform* parent = nullptr,
        std::vector<std::shared_ptr<const CameraPostProcessEffectModel>> effects = {FlashbackModel()});

    // The shipped flashback look: faded, warm, with dark corners.
    static std::shared_ptr<const CameraPostProcessEffectModel> FlashbackModel();
};
