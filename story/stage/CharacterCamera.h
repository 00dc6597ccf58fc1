#pragma once

#include <map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tweens/Sequence.h"
#include "engine/tweens/ShakeTween.h"
#include "story/cameras/VibrateArg.h"

class StoryCharacterRuntimeObject;
namespace engine {
class Camera;
class Transform;
} // namespace engine

// The character stage of the story scene: an orthographic camera rig in front of the
// backgrounds, a row of seats spread evenly across the visible width, and two seats
// just beyond the left and right edges. ShowCharacters(ids) makes exactly that many
// seats, walks staying characters to their new seats, drops arriving ones onto theirs
// and fades them in, and fades out the ones no longer listed. The camera can zoom in on
// one character's head (kept on it while the line-up changes), zoom out, and shake.
//
// Ownership: the camera is a child of this object. Characters are registered by the
// scene controller, which owns them; the stage only places and fades them and never
// destroys them. Seats are made once (more on demand) under "Character Seats Root", a
// root object of the scene placed at the camera, so zooming (which moves this object)
// leaves the seats where they are; they live as long as the scene.
class CharacterCamera : public engine::Component {
public:
    static constexpr float characterSeatDefaultY = -5.0f;
    static constexpr float FADE_DURATION = 0.5f;
    // The zoom out shrinks the size back over this part of its duration.
    static constexpr float ZOOM_OUT_SIZE_PART = 0.8f;

    // Settings.
    engine::Vector2 cameraAspectRatioReference {16.0f, 9.0f};
    // Template of a seat; an empty object when none is given.
    engine::PrefabPtr characterSeatPrefab;
    int defaultCharacterSeatAmount = 4;
    float offscreenOffset = 4.0f;
    // Target orthographic size of a zoom = factor x the default size (below 1 zooms in).
    float zoomInScale = 0.6f;
    float zoomDuration = 0.6f;

    // Raised at the end of every ShowCharacters.
    engine::Event<> OnShowCharacters;
    engine::Event<int> OnCharacterEnter;
    engine::Event<int> OnCharacterExit;

    // Registers a character under its id and parks it at the right off-screen seat.
    void AddCharacter(StoryCharacterRuntimeObject* character, int characterID);
    // The ordered line-up, left to right.
    void ShowCharacters(const std::vector<int>& characterIDs);
    // The seats in use, left to right.
    std::vector<engine::Transform*> GetCharacterSeats() const;
    // -1 for duration or scale: the default.
    void ZoomInCharacter(int characterID, float duration = -1.0f, float scale = -1.0f);
    void ZoomOut(float duration = -1.0f);
    void Vibrate(const VibrateArg& arg);

    engine::Camera* MainCamera() const { return mainCamera; }
    float DefaultCameraSize() const { return defaultCameraSize; }
    engine::Vector3 DefaultCameraPosition() const { return defaultCameraPosition; }
    int LastZoomInCharacterID() const { return lastZoomInCharacterID; }
    const std::vector<int>& LastCharacterIDs() const { return lastCharacterID; }
    const std::vector<engine::Transform*>& InactiveCharacterSeats() const { return inactiveCharacterSeats; }
    engine::Transform* CharacterSeatsRoot() const { return characterSeatsRoot; }
    engine::Transform* SeatOffscreenLeft() const { return characterSeatsOffscreenLeft; }
    engine::Transform* SeatOffscreenRight() const { return characterSeatsOffscreenRight; }
    StoryCharacterRuntimeObject* FindCharacter(int characterID) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    float CharacterSeatDefaultZ() const;
    engine::Transform* CreateSeat();
    void SetCharacterSeats(int amount);
    void PlaceSeats();
    void KeepZoom();

    engine::Camera* mainCamera = nullptr;
    std::map<int, StoryCharacterRuntimeObject*> storyCharactersDict;
    std::map<int, int> activeCharactersSeatIndexDict;
    std::map<int, int> lastCharactersSeatIndexDict;
    std::vector<int> lastCharacterID;
    std::vector<engine::Transform*> activeCharacterSeats;
    std::vector<engine::Transform*> inactiveCharacterSeats;
    engine::Transform* characterSeatsRoot = nullptr;
    engine::Transform* characterSeatsOffscreenLeft = nullptr;
    engine::Transform* characterSeatsOffscreenRight = nullptr;
    engine::Vector3 defaultCameraPosition;
    // The camera's place in the rig: zooms move the rig so that the camera lands on target.
    engine::Vector3 cameraOffset;
    float defaultCameraSize = 5.0f;
    int lastZoomInCharacterID = -1;
    float lastZoomInScale = -1.0f;
    engine::SequencePtr zoomSequence;
    std::shared_ptr<engine::ShakeTween> moveTween;
    engine::Connection showConnection;
};
