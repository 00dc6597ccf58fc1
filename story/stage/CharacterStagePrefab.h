#pragma once

namespace engine {
class Scene;
class Transform;
} // namespace engine
class CharacterCamera;

// Builds the character stage by code as it is authored for the story scene: a rig
// "Character Camera Rig" (the CharacterCamera) with its orthographic camera "Character
// Camera" 10 units in front at local (0, 0, -10). The camera draws only the CHARACTER
// render layer, at depth 1 between the scene camera and the visual camera, and clears
// nothing, so the location shows behind the characters. Four seats are made in advance;
// the off-screen seats sit 4 units beyond the edges, wide enough for a figure; a zoom
// goes to 0.6 of the size (the head and shoulders fill the view) over 0.6 seconds.
class CharacterStagePrefab {
public:
    static constexpr float CAMERA_Z = -10.0f;
    static constexpr float ORTHOGRAPHIC_SIZE = 5.4f;
    static constexpr float CAMERA_DEPTH = 1.0f;

    // The rig under `parent` (or a root of `scene`); it wakes whole.
    static CharacterCamera* Build(engine::Scene& scene, engine::Transform* parent = nullptr);
};
