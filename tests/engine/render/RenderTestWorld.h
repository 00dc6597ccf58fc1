#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasDrawContext.h"
#include "engine/render/Graphic.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/RectTransform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

// A graphic that fills its rectangle with its colour: enough to see where a canvas
// puts things without the widget library.
class FillGraphic : public engine::Graphic {
public:
    void Draw(engine::CanvasDrawContext& context) override {
        if (auto* rect = rectTransform()) context.FillRect(rect->CanvasRect(), GetColor());
    }
};

// One empty scene "Test" and an offscreen backend (400x200 unless a test says
// otherwise); Render() runs the frame's start calls and draws it.
struct RenderTestWorld : ::testing::Test {
    static constexpr engine::Color RED{1, 0, 0, 1};
    static constexpr engine::Color GREEN{0, 1, 0, 1};
    static constexpr engine::Color BLUE{0, 0, 1, 1};
    static constexpr engine::Color GREY = engine::Color::FromBytes(40, 40, 40);

    engine::SceneManager scenes;
    engine::Scene* scene = nullptr;
    std::unique_ptr<engine::OffscreenBackend> backend;

    void SetUp() override {
        engine::Time::Reset();
        engine::Screen::Reset();
        engine::Input::Reset();
        engine::RenderSystem::Invalidate();
        scenes.RegisterScene("Test", [](engine::Scene&) {});
        scene = scenes.LoadScene("Test");
        UseBackend(400, 200);
    }
    void TearDown() override {
        engine::Screen::Reset();
        engine::Input::Reset();
    }

    void UseBackend(int width, int height) {
        backend = engine::OffscreenBackend::Create(width, height);
        ASSERT_NE(backend, nullptr);
    }

    void Render() {
        scenes.RunStarts();
        engine::RenderSystem::Render(*backend);
        backend->Present();
    }

    // A camera at (x, y, -10); with size 1 on the 200-pixel-high default screen one
    // world unit is 100 pixels.
    engine::Camera* AddCamera(const std::string& name, engine::Vector2 position = {}, float size = 1.0f,
                              engine::Color background = GREY) {
        engine::GameObject* object = scene->CreateGameObject(name);
        object->transform()->SetPosition({position.x, position.y, -10.0f});
        auto* camera = object->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(size);
        camera->SetBackgroundColor(background);
        return camera;
    }

    // A solid sprite of `pixels` pixels at `pixelsPerUnit`.
    engine::SpriteRenderer* AddSprite(const std::string& name, engine::Color color, engine::Vector3 position,
                                      engine::Vector2 pixels = {50, 50}, float pixelsPerUnit = 50.0f,
                                      engine::Vector2 pivot = {0.5f, 0.5f}) {
        auto texture = engine::Texture::CreateSolid(static_cast<int>(pixels.x), static_cast<int>(pixels.y),
                                                    engine::Color::White(), name);
        auto sprite = engine::Sprite::Create(texture, {0, 0, pixels.x, pixels.y}, pivot, pixelsPerUnit);
        engine::GameObject* object = scene->CreateGameObject(name);
        object->transform()->SetPosition(position);
        auto* renderer = object->AddComponent<engine::SpriteRenderer>(sprite);
        renderer->SetColor(color);
        return renderer;
    }

    engine::Canvas* AddCanvas(const std::string& name, int sortOrder = 0) {
        engine::GameObject* object = scene->CreateGameObject(name);
        object->AddComponent<engine::RectTransform>();
        auto* canvas = object->AddComponent<engine::Canvas>();
        canvas->SetSortOrder(sortOrder);
        return canvas;
    }

    // A rectangle under `parent` at canvas position `min` (bottom-left) of `size`.
    template <typename T = FillGraphic>
    T* AddBox(engine::Transform* parent, const std::string& name, engine::Vector2 min, engine::Vector2 size,
              engine::Color color = RED) {
        engine::GameObject* object = scene->CreateGameObject(name, parent);
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetPivot({0, 0});
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(min);
        auto* graphic = object->AddComponent<T>();
        graphic->SetColor(color);
        return graphic;
    }

    // The pixel at x from the left and y from the bottom.
    engine::Color Pixel(int x, int y) const { return backend->PixelAt(x, backend->Height() - 1 - y); }
};

// Colours compared as bytes, with a small tolerance for blending.
inline bool NearColor(engine::Color a, engine::Color b) {
    constexpr float tolerance = 3.0f / 255.0f;
    auto close = [](float x, float y) { return x - y <= tolerance && y - x <= tolerance; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b) && close(a.a, b.a);
}

#define EXPECT_PIXEL(x, y, colour) EXPECT_PRED2(NearColor, Pixel(x, y), colour) << "at (" << (x) << ", " << (y) << ")"
