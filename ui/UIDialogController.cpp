/*
 * Hands out pooled dialogs and shows them in turn through dialogQueue. Spawn takes a copy from its
 * pool, queues it, hooks its OnClose, places it on the system canvas and shows it if nothing is
 * ahead of it. Closing a dialog recycles its copy and pops the queue, which shows the next one.
 * The static calls reach the controller through the weak reference that Awake registers.
 */
#include "ui/UIDialogController.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Canvas.h"
#include "ui/ObjectPool.h"
#include "ui/Poolable.h"
#include "ui/UIController.h"
#include "ui/UIDialog_AskConfirm.h"
#include "ui/UIDialog_Notice.h"
#include "ui/UIManager.h"

using namespace engine;

WeakRef<UIDialogController>& UIDialogController::Registered() {
    static WeakRef<UIDialogController> registered;
    return registered;
}

UIDialogController* UIDialogController::Instance() { return Registered().Get(); }

void UIDialogController::Awake() {
    // The first controller stays registered and later ones only warn. Once it is destroyed the
    // weak reference is empty, and the next controller to wake can register.
    if (Registered()) {
        Log::Warning("UIDialogController has more than one instance.");
        return;
    }
    Registered() = WeakRef<UIDialogController>(this);
}

UIDialog_Notice* UIDialogController::SpawnDialogNotice(bool showWhenSpawn) {
    UIDialogController* controller = Instance();
    if (!controller) {
        Log::Error("SpawnDialogNotice: no UIDialogController is registered");
        return nullptr;
    }
    return controller->Spawn<UIDialog_Notice>(controller->noticeDialogPool, showWhenSpawn, "SpawnDialogNotice");
}

UIDialog_AskConfirm* UIDialogController::SpawnDialogAskConfirm(bool showWhenSpawn) {
    UIDialogController* controller = Instance();
    if (!controller) {
        Log::Error("SpawnDialogAskConfirm: no UIDialogController is registered");
        return nullptr;
    }
    return controller->Spawn<UIDialog_AskConfirm>(controller->askConfirmDialogPool, showWhenSpawn,
                                                  "SpawnDialogAskConfirm");
}

template <typename T>
T* UIDialogController::Spawn(ObjectPool* pool, bool showWhenSpawn, const char* caller) {
    if (!pool) {
        Log::Error(Format("{0}: the dialog controller has no pool for it", caller));
        return nullptr;
    }
    T* dialog = pool->Take<T>();
    if (!dialog) return nullptr;
    // Dead entries have to go before the count below, or a destroyed dialog would keep this one
    // waiting.
    Prune();
    dialogQueue.emplace_back(dialog);
    std::size_t queued = dialogQueue.size();
    // The handler holds the dialog weakly, so it does nothing if the dialog is gone by the time it
    // runs.
    WeakRef<UIDialog> weak(dialog);
    // Kept for the dialog's whole use: its OnClose is emptied when it is deactivated.
    dialog->OnClose
        .Subscribe([weak] {
            UIDialog* closed = weak.Get();
            if (!closed) return;
            // Recycle deactivates the object only a frame later, so the closing dialog is still
            // active while the next one is shown.
            if (auto* poolable = closed->gameObject()->template GetComponent<Poolable>()) poolable->Recycle();
            PopDialogQueue(closed);
        })
        .Release();
    Place(dialog);
    // The count includes this dialog: 1 means nothing is ahead and it shows now, 2 means it waits
    // for Pop. One spawned with showWhenSpawn false still holds its place, and Pop shows it when
    // its turn comes.
    if (showWhenSpawn && queued < 2) dialog->Show(true);
    return dialog;
}

// The pool builds copies under its own object, so they are moved to the system canvas here.
// Without that canvas the dialog stays where it is, but is still queued and shown.
void UIDialogController::Place(UIDialog* dialog) {
    UIController* ui = UIManager::Instance();
    if (!ui || !ui->systemUICanvas) {
        Log::Warning("UIDialogController: no system canvas to place the dialog on");
        return;
    }
    Transform* transform = dialog->transform();
    transform->SetParent(ui->systemUICanvas->transform(), false);
    transform->SetAsLastSibling();
}

// Looks the controller up again, so a dialog that closes after the controller is gone changes
// nothing.
void UIDialogController::PopDialogQueue(UIDialog* uIDialog) {
    if (UIDialogController* controller = Instance()) controller->Pop(uIDialog);
}

// With A, B and C queued, closing A leaves B and C, then activates and shows B. B stays at the
// front while it is open, which makes later spawns wait.
void UIDialogController::Pop(UIDialog* dialog) {
    Prune();
    if (dialogQueue.empty()) return;
    if (dialogQueue.front().Get() == dialog) dialogQueue.pop_front();
    Prune();
    if (dialogQueue.empty()) return;
    UIDialog* next = dialogQueue.front().Get();
    next->gameObject()->SetActive(true);
    next->Show(true);
}

void UIDialogController::Prune() {
    std::erase_if(dialogQueue, [](const WeakRef<UIDialog>& entry) { return entry.Get() == nullptr; });
}

std::size_t UIDialogController::QueueLength() {
    Prune();
    return dialogQueue.size();
}

// The head is the dialog whose turn it is, not necessarily a visible one: it may have been spawned
// with showWhenSpawn false.
UIDialog* UIDialogController::QueueHead() {
    Prune();
    return dialogQueue.empty() ? nullptr : dialogQueue.front().Get();
}
