#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace dialogue {
class TextTable;
}
namespace engine {
class Button;
class RichText;
class Slider;
} // namespace engine
class UIChapterNodeBehaviour;

// One chapter's button on a route tab of the chapter selection: its progress (a bar and
// a localised percentage), whether it is locked, and the node panel it opens. The tab
// decides what a click does; the button only shows. The fields are non-owning
// references into the button's own tree, wired by its template.
class UIChapterButton : public engine::Component {
public:
    static constexpr const char* PROGRESS_KEY = "UI_CHAPTER_PROGRESS";

    // Settings.
    engine::Button* chapterButton = nullptr;
    engine::Slider* progressSlider = nullptr;
    engine::RichText* progressText = nullptr;
    // The UI text table; without one the scene's UI text lookup is used.
    std::shared_ptr<const dialogue::TextTable> textTable;

    // Remembers the node panel this button opens.
    virtual void Initialise(UIChapterNodeBehaviour* uIChapterNodeBehaviour);
    virtual void Lock(bool isLock);
    // `progress` is the finished share of the chapter, 0..1.
    virtual void SetProgress(float progress) = 0;

    bool IsLock() const { return isLock; }
    UIChapterNodeBehaviour* NodeBehaviour() const { return uIChapterNodeBehaviour; }

    // `progress` × 100 rounded to a whole percent, halves to the even neighbour (37.5 → 38).
    static int ProgressPercent(float progress);

protected:
    // The progress bar and the "UI_CHAPTER_PROGRESS" text, shared by both kinds of button.
    void ShowProgress(float progress);
    std::string Localised(std::string_view key) const;

    bool isLock = false;
    UIChapterNodeBehaviour* uIChapterNodeBehaviour = nullptr;
};
