#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class CameraClearFlags { SolidColor, Nothing };

// An orthographic camera looking along +z from its transform's position. It shows
// 2 x OrthographicSize world units vertically; the width follows the aspect of its
// viewport on the screen. The viewport is a rectangle in 0..1 screen units (origin
// bottom-left). Enabled cameras draw in ascending depth; each clears its viewport to
// its background colour first unless its clear flag is Nothing.
//
// A camera draws the sprite renderers whose render layer is in its culling mask and
// whose world z lies between its near and far planes (measured from the camera's z).
// The camera's own rotation and scale are ignored: views are axis-aligned.
class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    float Depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    Color BackgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color color) { backgroundColor_ = color; }
    CameraClearFlags ClearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
    Rect Viewport() const { return viewport_; }
    void SetViewport(Rect normalized) { viewport_ = normalized; }
    // Bit n set: the camera draws renderers on render layer n (all layers by default).
    std::uint32_t CullingMask() const { return cullingMask_; }
    void SetCullingMask(std::uint32_t mask) { cullingMask_ = mask; }
    float NearClipPlane() const { return nearClipPlane_; }
    void SetNearClipPlane(float distance) { nearClipPlane_ = distance; }
    float FarClipPlane() const { return farClipPlane_; }
    void SetFarClipPlane(float distance) { farClipPlane_ = distance; }

    // The viewport in screen pixels for the current Screen size.
    Rect PixelRect() const;
    Rect PixelRect(Vector2 screenSize) const;
    // Viewport width over height.
    float Aspect() const;
    // Screen pixels per world unit.
    float PixelsPerUnit(Vector2 screenSize) const;
    // The world rectangle the camera sees.
    Rect WorldView(Vector2 screenSize) const;

    // World to screen pixels (origin bottom-left); z is the world distance in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 WorldToScreenPoint(Vector3 world, Vector2 screenSize) const;
    // Screen pixels to world; screen z is the distance in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToWorldPoint(Vector3 screen, Vector2 screenSize) const;

    // Enabled cameras of every loaded scene, by ascending depth (ties: oldest first).
    static std::vector<Camera*> AllCameras();
    // The first of AllCameras(), or null.
    static Camera* Main();
    std::uint64_t CreationOrder() const { return creationOrder_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    float orthographicSize_ = 5.0f;
    float depth_ = 0.0f;
    Color backgroundColor_ = Color::FromBytes(49, 77, 121);
    CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
    Rect viewport_{0.0f, 0.0f, 1.0f, 1.0f};
    std::uint32_t cullingMask_ = 0xFFFFFFFFu;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000.0f;
    std::uint64_t creationOrder_;
};

} // namespace engine
