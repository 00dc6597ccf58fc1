#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace dialogue {
class TextTable;
}
namespace engine {
class Canvas;
class Scene;
} // namespace engine

class UIMenu;
class UIOverlay;

// The user-interface root of a scene (every scene that shows UI has one; UIManager
// finds it). It keeps two stacks of open views, full-screen menus and pop-up overlays,
// and unwinds them with the device back key: overlays first, then menus, and with both
// empty it raises the app-wide OnEmptyBack.
//
// The stacks hold non-owning references to view components of the scenes; a view
// destroyed while on a stack is dropped from it. Both stacks are emptied, without
// closing anything, whenever a scene has finished loading.
class UIController : public engine::Component {
public:
    // Configured fields.
    // The top-level canvas dialogs are placed under.
    engine::Canvas* systemUICanvas = nullptr;
    // The UI text table (shared content of the dialogue runtime).
    std::shared_ptr<const dialogue::TextTable> textTable;

    // Raised when the back key finds both stacks empty.
    static engine::Event<>& OnEmptyBack();

    // The top menu, or null.
    UIMenu* PeekMenu();
    // Pushes `uIMenu` and opens it, after telling the old top it was pushed down;
    // nothing if it is anywhere in the stack already.
    void PushMenu(UIMenu* uIMenu);
    // Pops and closes the top menu, then tells the revealed menu it popped up.
    void PopMenu();

    // The top overlay, or null.
    UIOverlay* PeekOverlay();
    // Pushes and opens `uiOverlay`; nothing if it is in the stack already.
    void PushOverlay(UIOverlay* uiOverlay);
    // Pops and closes the top overlay.
    void PopOverlay();

    // What the back key does: pop an overlay, else a menu, else raise OnEmptyBack.
    void HandleBackKey();

    bool IsMenuInStack(const UIMenu* menu);
    bool IsOverlayInStack(const UIOverlay* overlay);
    std::size_t MenuCount();
    std::size_t OverlayCount();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ClearStacks();
    void Prune();

    std::vector<engine::WeakRef<UIMenu>> menuStack;
    std::vector<engine::WeakRef<UIOverlay>> overlayStack;
    engine::Connection sceneLoaded_;
};
