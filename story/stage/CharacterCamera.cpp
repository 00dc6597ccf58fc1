/*
 * Stages the story's characters and frames them with an orthographic camera. ShowCharacters
 * spreads seats evenly over the default view width, compares the new list with the previous one to
 * move, fade in or hide characters, then raises OnShowCharacters. KeepZoom listens to that event,
 * so a zoom follows its character to a new seat or is dropped when the character is hidden. Zooms
 * move this object, while shakes move the camera beneath it, so the two don't fight over one
 * transform. Awake has to run first, as the seats, default size and default position come from it.
 */
#include "story/stage/CharacterCamera.h"

#include <algorithm>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTweens.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/Tweens.h"
#include "story/characters/StoryCharacterRuntimeObject.h"
#include "ui/layout/AdjustCameraSizeByResolution.h"

using engine::Transform;
using engine::Vector3;

namespace {

// A seat's object is built from the template when there is one.
engine::GameObject* NewSeatObject(engine::Scene& scene, Transform* parent, const engine::PrefabPtr& prefab) {
    if (prefab) {
        if (engine::GameObject* seat = prefab->Instantiate(*parent)) return seat;
    }
    return scene.CreateGameObject("Seat", parent);
}

} // namespace

void CharacterCamera::Awake() {
    mainCamera = gameObject()->GetComponentInChildren<engine::Camera>(true);
    if (!mainCamera) {
        engine::Log::Error(engine::Format("Character camera {0} has no camera under it", gameObject()->Name()));
        return;
    }
    defaultCameraPosition = mainCamera->transform()->Position();
    // The camera sits below this object, so moves of this object subtract the offset to bring the
    // camera itself to a wanted point.
    cameraOffset = defaultCameraPosition - transform()->Position();
    AdjustCameraSizeByResolution().MatchCameraSizeToWidth(*mainCamera, cameraAspectRatioReference,
                                                          AdjustCameraSizeByResolution::MatchMode::WHEN_SMALLER);
    // Read after the width matching, which may change the size; zooms and seat spacing build on
    // the adjusted value.
    defaultCameraSize = mainCamera->OrthographicSize();

    engine::Scene& scene = *gameObject()->scene();
    // Created without a parent, so the seats stay put when this object moves for a zoom.
    characterSeatsRoot = scene.CreateGameObject("Character Seats Root")->transform();
    characterSeatsRoot->SetPosition(defaultCameraPosition);
    for (int i = 0; i < defaultCharacterSeatAmount; ++i) {
        Transform* seat = CreateSeat();
        seat->gameObject()->SetName("Seat [inactive]");
        seat->gameObject()->SetActive(false);
        inactiveCharacterSeats.push_back(seat);
    }
    // With size 5, aspect 0.5 and an offset of 2, the half width is 2.5 and the off-screen seats
    // lie at x -4.5 and 4.5.
    const float halfWidth = mainCamera->OrthographicSize() * mainCamera->Aspect();
    const float z = CharacterSeatDefaultZ();
    characterSeatsOffscreenLeft = scene.CreateGameObject("Seat Off-screen Left", characterSeatsRoot)->transform();
    characterSeatsOffscreenLeft->SetLocalPosition({-(offscreenOffset + halfWidth), characterSeatDefaultY, z});
    characterSeatsOffscreenRight = scene.CreateGameObject("Seat Off-screen Right", characterSeatsRoot)->transform();
    characterSeatsOffscreenRight->SetLocalPosition({halfWidth + offscreenOffset, characterSeatDefaultY, z});
}

void CharacterCamera::OnEnable() {
    // Runs at the end of ShowCharacters, when the characters already have their new seats.
    showConnection = OnShowCharacters.Subscribe([this] { KeepZoom(); });
}

void CharacterCamera::OnDisable() { showConnection.Disconnect(); }

void CharacterCamera::OnDestroy() {
    // The tweens work on this object and its camera, so they must not outlive them.
    if (zoomSequence) zoomSequence->Kill();
    if (moveTween) moveTween->Kill();
}

// Cancels the root's depth: with the camera at z -10 the root is there too, and a local z of 10
// puts the seats at world z 0.
float CharacterCamera::CharacterSeatDefaultZ() const { return -defaultCameraPosition.z; }

Transform* CharacterCamera::CreateSeat() {
    engine::GameObject* seat = NewSeatObject(*gameObject()->scene(), characterSeatsRoot, characterSeatPrefab);
    seat->transform()->SetLocalPosition({0.0f, characterSeatDefaultY, CharacterSeatDefaultZ()});
    return seat->transform();
}

StoryCharacterRuntimeObject* CharacterCamera::FindCharacter(int characterID) const {
    auto found = storyCharactersDict.find(characterID);
    return found == storyCharactersDict.end() ? nullptr : found->second;
}

void CharacterCamera::AddCharacter(StoryCharacterRuntimeObject* character, int characterID) {
    if (!character) return;
    storyCharactersDict[characterID] = character;
    // New characters wait beyond the right edge until ShowCharacters seats them.
    if (characterSeatsOffscreenRight) character->transform()->SetPosition(characterSeatsOffscreenRight->Position());
}

std::vector<Transform*> CharacterCamera::GetCharacterSeats() const { return activeCharacterSeats; }

void CharacterCamera::SetCharacterSeats(int amount) {
    // Zero leaves the current seats as they are, so an empty cast hides its characters without
    // rearranging anything.
    if (amount <= 0 || !characterSeatsRoot) return;
    const auto wanted = static_cast<std::size_t>(amount);
    // Parked seats are reused before new ones are created.
    while (activeCharacterSeats.size() < wanted && !inactiveCharacterSeats.empty()) {
        Transform* seat = inactiveCharacterSeats.back();
        inactiveCharacterSeats.pop_back();
        activeCharacterSeats.push_back(seat);
        seat->gameObject()->SetName("Seat " + std::to_string(activeCharacterSeats.size()));
        seat->gameObject()->SetActive(true);
    }
    while (activeCharacterSeats.size() < wanted) {
        Transform* seat = CreateSeat();
        activeCharacterSeats.push_back(seat);
        seat->gameObject()->SetName("Seat " + std::to_string(activeCharacterSeats.size()));
    }
    // Surplus seats are parked, not destroyed, ready for a later, larger cast.
    while (activeCharacterSeats.size() > wanted) {
        Transform* seat = activeCharacterSeats.back();
        activeCharacterSeats.pop_back();
        inactiveCharacterSeats.push_back(seat);
        seat->gameObject()->SetName("Seat [Inactive]");
        seat->gameObject()->SetActive(false);
    }
    PlaceSeats();
}

void CharacterCamera::PlaceSeats() {
    // Uses the default size, not the current one, so a zoom in progress doesn't squeeze the seats
    // together.
    const float width = 2.0f * defaultCameraSize * (mainCamera ? mainCamera->Aspect() : 1.0f);
    const float count = static_cast<float>(activeCharacterSeats.size());
    for (std::size_t k = 1; k <= activeCharacterSeats.size(); ++k) {
        // Cuts the width into count + 1 equal gaps. For width 6 and three seats, x is -1.5, 0 and
        // 1.5; a single seat lands at 0.
        const float x = width * static_cast<float>(k) / (count + 1.0f) - width / 2.0f;
        activeCharacterSeats[k - 1]->SetLocalPosition({x, characterSeatDefaultY, CharacterSeatDefaultZ()});
    }
}

void CharacterCamera::ShowCharacters(const std::vector<int>& characterIDs) {
    // Seats are counted from the whole list, so an unknown or repeated id still takes up a place,
    // which stays empty.
    SetCharacterSeats(static_cast<int>(characterIDs.size()));
    const std::vector<Transform*> seats = GetCharacterSeats();
    activeCharactersSeatIndexDict.clear();

    for (std::size_t i = 0; i < characterIDs.size() && i < seats.size(); ++i) {
        const int id = characterIDs[i];
        StoryCharacterRuntimeObject* character = FindCharacter(id);
        if (!character) {
            engine::Log::Warning(engine::Format(
                "Story character id: {0} not found, make sure the character is assigned to character camera.", id));
            continue;
        }
        if (activeCharactersSeatIndexDict.count(id)) {
            // One character has one seat: a repeat leaves its seat empty.
            engine::Log::Warning(engine::Format("Story character id: {0} is listed twice, its first seat is kept.", id));
            continue;
        }
        // A character from the previous list walks to its new seat; a newcomer is placed there
        // directly and fades in.
        if (lastCharactersSeatIndexDict.count(id)) {
            character->MoveTo(*seats[i]);
        } else {
            character->SetPosition(*seats[i]);
            character->Show(FADE_DURATION);
            OnCharacterEnter.Invoke(id);
        }
        activeCharactersSeatIndexDict[id] = static_cast<int>(i);
    }

    std::vector<int> left;
    for (int id : lastCharacterID) {
        // The second test guards against an id listed twice last time, so its exit is raised once.
        if (activeCharactersSeatIndexDict.count(id) || std::find(left.begin(), left.end(), id) != left.end()) continue;
        StoryCharacterRuntimeObject* character = FindCharacter(id);
        if (!character) continue;
        left.push_back(id);
        character->Hide(FADE_DURATION);
        OnCharacterExit.Invoke(id);
    }

    lastCharactersSeatIndexDict.clear();
    for (std::size_t i = 0; i < characterIDs.size(); ++i) {
        // emplace ignores an id that is already present, so a repeat keeps its first index.
        lastCharactersSeatIndexDict.emplace(characterIDs[i], static_cast<int>(i));
    }
    lastCharacterID = characterIDs;
    // Comes last, since listeners such as KeepZoom need the new seats and visibility.
    OnShowCharacters.Invoke();
}

void CharacterCamera::ZoomInCharacter(int characterID, float duration, float scale) {
    StoryCharacterRuntimeObject* character = FindCharacter(characterID);
    if (!character) {
        engine::Log::Warning(
            engine::Format("Zoom In Character fail, cannot find character with id:[{0}]", characterID));
        return;
    }
    if (!character->IsShow()) {
        engine::Log::Warning(engine::Format("Zoom In Character fail, character with id:[{0}] is hidden", characterID));
        return;
    }
    // Kept as passed, so that KeepZoom repeats the request and -1 is resolved again to the
    // configured scale.
    const float requestedScale = scale;
    if (scale == -1.0f) scale = zoomInScale;
    // The scale multiplies the orthographic size, so smaller means closer: 0.5 on a default size
    // of 5 gives 2.5 and doubles the character on screen.
    if (scale < 0.1f) {
        engine::Log::Warning("Zoom In Character fail, cannot set zoom scale less than 0.1f");
        return;
    }
    if (duration == -1.0f) duration = zoomDuration;
    // Comes after the -1 test, which selects the default; other negative values become 0.
    duration = std::max(0.0f, duration);
    if (!mainCamera) return;

    if (zoomSequence) zoomSequence->Kill();
    zoomSequence = engine::Tweens::NewSequence();
    zoomSequence->SetTarget(this);
    // Aims at the move's destination, since KeepZoom calls this right after characters were sent
    // to new seats.
    const Vector3 destination = character->MoveDestination();
    const Vector3 head = character->HeadOffset();
    // Takes x and y from the head but keeps the camera's own depth.
    const Vector3 target {destination.x + head.x, destination.y + head.y, defaultCameraPosition.z};
    zoomSequence->Insert(0.0f, engine::Tweens::OrthoSize(*mainCamera, scale * defaultCameraSize, duration));
    // Starts at 0 like the size tween, so both run together.
    zoomSequence->Insert(0.0f, engine::Tweens::Move(*transform(), target - cameraOffset, duration));

    lastZoomInCharacterID = characterID;
    lastZoomInScale = requestedScale;
}

void CharacterCamera::ZoomOut(float duration) {
    if (zoomSequence) zoomSequence->Kill();
    if (duration == -1.0f) duration = zoomDuration;
    duration = std::max(0.0f, duration);
    // Marks that no character is zoomed, which stops KeepZoom from zooming in again at the next
    // cast change.
    lastZoomInCharacterID = -1;
    if (!mainCamera) return;
    zoomSequence = engine::Tweens::NewSequence();
    zoomSequence->SetTarget(this);
    // The size tween gets its own share of the duration, while the move uses all of it.
    zoomSequence->Insert(0.0f,
                         engine::Tweens::OrthoSize(*mainCamera, defaultCameraSize, ZOOM_OUT_SIZE_PART * duration));
    zoomSequence->Insert(0.0f, engine::Tweens::Move(*transform(), defaultCameraPosition - cameraOffset, duration));
}

void CharacterCamera::KeepZoom() {
    if (lastZoomInCharacterID == -1) return;
    StoryCharacterRuntimeObject* character = FindCharacter(lastZoomInCharacterID);
    if (!character) return;
    if (character->IsShow()) {
        // A moving character passes its moveSpeed as the zoom's duration; for one standing still,
        // 0 applies the zoom without a glide.
        ZoomInCharacter(lastZoomInCharacterID, character->IsMoving() ? character->moveSpeed : 0.0f, lastZoomInScale);
    } else {
        ZoomOut(0.0f);
    }
}

void CharacterCamera::Vibrate(const VibrateArg& arg) {
    // Finishes the running shake first, so the new one doesn't start from a displaced position.
    if (moveTween && moveTween->IsActive()) moveTween->Complete();
    if (!mainCamera) return;
    moveTween = engine::Tweens::ShakePosition(*mainCamera->transform(), arg.duration, arg.strength, arg.vibrato,
                                              arg.randomness, true);
}
