#pragma once

#include <deque>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class ObjectPool;
class UIDialog;
class UIDialog_AskConfirm;
class UIDialog_Notice;

// Hands out the game's two pop-up dialogs from their pools, places them on top of the
// system canvas and shows them one at a time in spawn order. The usual call:
//
//     UIDialog_Notice* notice = UIDialogController::SpawnDialogNotice(true);
//     notice->SetDialogText(UIManager::GetLocalizedText("LOCKED_FUNCTION"));
//     notice->OnConfirmed.Subscribe([] { ... }).Release();
//
// (Release() is safe: a dialog drops all its subscribers when it is recycled.)
//
// The first controller created registers itself; a second only logs a warning. The
// registered one counts as gone once its scene is unloaded. The queue holds every
// spawned dialog that has not finished closing; its head is the one on screen. When a
// dialog has closed, its OnClose subscribers run in this order: the dialog's own close
// handler (where an ask-confirm dialog raises its answer), the controller's (recycle
// the copy one frame later, dequeue, show the next), then the caller's.
class UIDialogController : public engine::Component {
public:
    // Configured fields: pools whose templates build a UIDialog_AskConfirm and a UIDialog_Notice.
    ObjectPool* askConfirmDialogPool = nullptr;
    ObjectPool* noticeDialogPool = nullptr;

    // The registered controller, or null.
    static UIDialogController* Instance();

    // A notice from the pool, queued; shown at once when `showWhenSpawn` and no other
    // dialog is waiting or showing. Null (logged) without a registered controller.
    static UIDialog_Notice* SpawnDialogNotice(bool showWhenSpawn);
    // The same for a yes/no question.
    static UIDialog_AskConfirm* SpawnDialogAskConfirm(bool showWhenSpawn);
    // Called when a spawned dialog has closed: dequeues it and shows the next one.
    static void PopDialogQueue(UIDialog* uIDialog);

    // The dialogs spawned and not yet closed, the one on screen first.
    std::size_t QueueLength();
    UIDialog* QueueHead();

    void Awake() override;

private:
    template <typename T>
    T* Spawn(ObjectPool* pool, bool showWhenSpawn, const char* caller);
    void Place(UIDialog* dialog);
    void Pop(UIDialog* dialog);
    void Prune();

    static engine::WeakRef<UIDialogController>& Registered();

    std::deque<engine::WeakRef<UIDialog>> dialogQueue;
};
