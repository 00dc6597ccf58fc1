/*
 * Converts between world units and screen pixels for an axis-aligned view, and keeps one shared
 * list of the enabled cameras. The conversions start from PixelRect, which scales the normalized
 * viewport to pixels, and PixelsPerUnit, which takes its scale from that rectangle's height; they
 * then work outwards from the viewport's centre and the transform's position. OnEnable and
 * OnDisable maintain the list, and AllCameras returns a sorted copy of it.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {

std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

std::uint64_t NextCreationOrder() {
    static std::uint64_t next = 0;
    return ++next;
}

} // namespace

Camera::Camera() : creationOrder_(NextCreationOrder()) {}

// Erasing here as well keeps a dangling pointer out of the list if OnDisable did not run; erasing
// an absent pointer does nothing.
Camera::~Camera() { std::erase(EnabledCameras(), this); }

void Camera::OnEnable() {
    // A repeated OnEnable must not list the camera twice, or AllCameras would return it twice.
    if (std::find(EnabledCameras().begin(), EnabledCameras().end(), this) == EnabledCameras().end()) EnabledCameras().push_back(this);
}

void Camera::OnDisable() { std::erase(EnabledCameras(), this); }

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> cameras = EnabledCameras();
    std::sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
        if (a->depth_ != b->depth_) return a->depth_ < b->depth_;
        return a->creationOrder_ < b->creationOrder_;
    });
    return cameras;
}

Camera* Camera::Main() {
    auto cameras = AllCameras();
    return cameras.empty() ? nullptr : cameras.front();
}

Rect Camera::PixelRect() const { return PixelRect(Screen::Size()); }

Rect Camera::PixelRect(Vector2 screenSize) const {
    return {viewport_.x * screenSize.x, viewport_.y * screenSize.y, viewport_.width * screenSize.x,
            viewport_.height * screenSize.y};
}

float Camera::Aspect() const {
    Rect pixels = PixelRect();
    return pixels.height > 0 ? pixels.width / pixels.height : 1.0f;
}

float Camera::PixelsPerUnit(Vector2 screenSize) const {
    // The floor keeps a zero or negative size from dividing by zero or mirroring the view. Size 5
    // on a viewport 1080 pixels high gives 1080 / 10 = 108 pixels per unit.
    float size = std::max(orthographicSize_, 1e-6f);
    return PixelRect(screenSize).height / (2.0f * size);
}

Rect Camera::WorldView(Vector2 screenSize) const {
    Rect pixels = PixelRect(screenSize);
    float ppu = PixelsPerUnit(screenSize);
    Vector3 centre = transform() ? transform()->Position() : Vector3::Zero();
    // A viewport without height has a scale of 0; the view then shrinks to an empty rectangle at
    // the camera.
    float halfW = ppu > 0 ? pixels.width * 0.5f / ppu : 0.0f;
    float halfH = ppu > 0 ? pixels.height * 0.5f / ppu : 0.0f;
    return {centre.x - halfW, centre.y - halfH, halfW * 2.0f, halfH * 2.0f};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return WorldToScreenPoint(world, Screen::Size()); }

Vector3 Camera::WorldToScreenPoint(Vector3 world, Vector2 screenSize) const {
    Rect pixels = PixelRect(screenSize);
    float ppu = PixelsPerUnit(screenSize);
    Vector3 eye = transform() ? transform()->Position() : Vector3::Zero();
    return {pixels.x + pixels.width * 0.5f + (world.x - eye.x) * ppu,
            pixels.y + pixels.height * 0.5f + (world.y - eye.y) * ppu, world.z - eye.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ScreenToWorldPoint(screen, Screen::Size()); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen, Vector2 screenSize) const {
    Rect pixels = PixelRect(screenSize);
    float ppu = PixelsPerUnit(screenSize);
    Vector3 eye = transform() ? transform()->Position() : Vector3::Zero();
    // Without a scale there is nothing to invert, so every screen point maps to the camera's
    // position.
    if (ppu <= 0) return eye;
    return {eye.x + (screen.x - pixels.x - pixels.width * 0.5f) / ppu,
            eye.y + (screen.y - pixels.y - pixels.height * 0.5f) / ppu, eye.z + screen.z};
}

} // namespace engine
