#pragma once

#include <memory>
#include <string>

#include "content/ChapterID.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class RichText;
class Sprite;
} // namespace engine

// One drawn node of a chapter graph: a button with the section's label and three icons
// (diamond, lock, finish). A node starts locked: it shows the unknown-section sprite, a
// dim label and the lock, and takes no touches. The chapter selection colours it from
// the chapter record afterwards: a known section shows its own sprite and a bright label;
// an available one takes touches; one the player has not reached is faded to 30 %.
//
// The parts are the template's own objects (non-owning). While enabled, a click raises
// OnButtonClicked with this node's object and its section.
class ChapterSelectNodeBehaviour : public engine::Component {
public:
    // The label's look in one state: its colour and outline.
    struct TextMaterial {
        engine::Color color = engine::Color::White();
        engine::Color outlineColor = {0.0f, 0.0f, 0.0f, 0.0f};
        float outlineWidth = 0.0f;
    };

    static constexpr float UNAVAILABLE_ALPHA = 0.3f;

    // Settings (the template's parts).
    engine::RectTransform* rectTransform = nullptr;
    std::shared_ptr<engine::Sprite> nodeImage;
    std::shared_ptr<engine::Sprite> unavailableNodeImage;
    TextMaterial disabledMaterial;
    TextMaterial enabledMaterial;
    engine::RichText* nodeText = nullptr;
    engine::Image* diamondImage = nullptr;
    engine::Image* lockImage = nullptr;
    engine::Image* finishImage = nullptr;
    engine::Button* button = nullptr;
    // A ring shown while the section has been started but not finished (may be null).
    engine::Image* startedImage = nullptr;

    engine::Event<engine::GameObject*, ::ChapterID> OnButtonClicked;

    const ::ChapterID& ChapterID() const { return chapterID; }
    int NodeDepth() const { return nodeDepth; }

    // Stores the section and its column, sets the label and the icons, and locks the node.
    // `isLock` has no effect (the lock follows SetUnlock).
    void Initialise(::ChapterID id, int depth, const std::string& text, bool isShowDiamond, bool isLock,
                    bool isFinish);
    void SetText(const std::string& text);
    void ShowDiamond(bool show);
    void SetFinish(bool finish);
    // Started and not finished: the started ring shows.
    void SetStarted(bool started);
    // Known: the node's sprite and the enabled label; unknown: the unknown-section sprite,
    // the disabled label, the lock, and no touches.
    void SetUnlock(bool unlock);
    // Available: touches and a white image; else no touches and the image at 30 % alpha.
    void SetAvailable(bool available);

    bool IsUnlocked() const { return unlocked; }
    bool IsAvailable() const { return available; }
    bool IsFinished() const { return finished; }
    bool IsStarted() const { return started; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void ApplyMaterial(const TextMaterial& material);
    engine::Image* ButtonImage() const;

    ::ChapterID chapterID {0, 0};
    int nodeDepth = 0;
    bool unlocked = false;
    bool available = false;
    bool finished = false;
    bool started = false;
    engine::Connection clickConnection;
};
