#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "content/ChapterID.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RichText;
class Sprite;
} // namespace engine

// One section button of the side story list, a pooled copy: its section's title when
// open, or a lock layer spelling out what is still missing; a clear badge with the
// character's head once the section has been read. Locked, it takes no presses. The
// click handler is the list's, set for each use and removed when the copy goes back to
// its pool. The widgets are the copy's own children.
class UISideStoryChapterButton : public engine::Component {
public:
    static constexpr const char* NAME_PREFIX = "SideStory_";

    // Settings.
    engine::Button* button = nullptr;
    engine::RichText* titleText = nullptr;
    engine::RichText* lockText = nullptr;
    engine::GameObject* lockLayer = nullptr;
    engine::GameObject* clearIcon = nullptr;
    engine::Image* clearImage = nullptr;
    // "Episode 3", shown in every state.
    engine::RichText* episodeText = nullptr;

    void Initialise(ChapterID id, bool isLock, bool isClear);
    // Interactive exactly when open; the lock layer and text show when locked, the title when not.
    void SetLock(bool isLock);

    // The one click handler of this use (replacing an earlier one).
    void SetClickHandler(std::function<void()> onClick);
    void RemoveClickHandlers();

    const std::optional<ChapterID>& SectionID() const { return chapterID; }
    bool IsLock() const { return isLock; }
    bool IsClear() const { return isClear; }

private:
    std::optional<ChapterID> chapterID;
    bool isLock = true;
    bool isClear = false;
    engine::Connection clickConnection;
};
