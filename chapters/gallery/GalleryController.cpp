/*
 * Loads the story CGs by label, serves them by id or category, and sells access to those that have
 * to be paid for. Models go into a list that keeps load order and a dictionary for lookup, both
 * holding the same pointers. A purchase runs from SetCGAvailable through a confirm dialog to Pay,
 * with the set of ids being asked about shared between them.
 */
#include "chapters/gallery/GalleryController.h"

#include <algorithm>
#include <variant>

#include "economy/PlayerAccountManager.h"
#include "engine/assets/Assets.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "records/CGRecordModel.h"
#include "records/ChapterRecord.h"
#include "records/ChapterRecordAsset.h"
#include "records/OperationResult.h"
#include "ui/UIDialogController.h"
#include "ui/UIDialog_AskConfirm.h"
#include "ui/UIManager.h"

void GalleryController::Start() {
    // Tells OnDestroy that there is a handle to release; a gallery destroyed before Start has
    // none.
    isLoadStarted = true;
    loadHandle = engine::Assets::LoadLabelAsync<StoryCGModel>(
        StoryCGModel::LABEL, [this](StoryCGModel* model) { Add(model); },
        [this](const std::vector<StoryCGModel*>&) {
            // Set only when the whole label has loaded; until then the list may hold just some of
            // the CGs.
            isReady = true;
            OnReady.Invoke();
        });
}

void GalleryController::OnDestroy() {
    if (isLoadStarted) loadHandle.Release();
    // The containers hold bare pointers to the loaded models, so they are emptied once the handle
    // is released.
    storyCGModels.clear();
    storyCGDict.clear();
}

void GalleryController::Add(StoryCGModel* model) {
    if (!model) return;
    if (storyCGDict.contains(model->id)) {
        engine::Log::Warning(engine::Format("CG[{0}] is listed twice among the CG assets; the gallery keeps the first.", model->id));
        return;
    }
    storyCGModels.push_back(model);
    storyCGDict.emplace(model->id, model);
}

CGRecordModel* GalleryController::GetRecord(std::string_view id) const {
    return chapterRecordAsset ? chapterRecordAsset->ChapterRecord().GetCG(id) : nullptr;
}

const StoryCGModel* GalleryController::GetCGModel(std::string_view id) const {
    auto found = storyCGDict.find(std::string(id));
    return found == storyCGDict.end() ? nullptr : found->second;
}

std::vector<const StoryCGModel*> GalleryController::GetCGModel(StoryCGModel::Category category) const {
    std::vector<const StoryCGModel*> models;
    for (const StoryCGModel* model : storyCGModels) {
        if (model->category == category) models.push_back(model);
    }
    // The stable sort keeps CGs of the same section in load order.
    std::stable_sort(models.begin(), models.end(),
                     [](const StoryCGModel* a, const StoryCGModel* b) { return a->chapterID < b->chapterID; });
    return models;
}

void GalleryController::SetCGAvailable(const std::string& id) {
    const StoryCGModel* model = GetCGModel(id);
    if (!model) {
        engine::Log::Warning(engine::Format("Set CG[{0}] available failed: No such id.", id));
        return;
    }
    // Only a CG the story has shown can be paid for: without its entry the payment would
    // have nowhere to be kept.
    if (!GetRecord(id)) {
        engine::Log::Warning(engine::Format("Set CG[{0}] available refused: the story has not shown it yet.", id));
        return;
    }
    // One open question per CG; the id leaves the set when the player confirms or cancels.
    if (asking.contains(id)) return;
    UIDialog_AskConfirm* ask = UIDialogController::SpawnDialogAskConfirm(true);
    if (!ask) return;
    // Added only after the dialog exists, since no answer would ever come to remove it otherwise.
    asking.insert(id);
    ask->SetDialogText(engine::Format(UIManager::GetLocalizedText(CG_UNLOCK), model->coin));
    engine::WeakRef<GalleryController> self(this);
    ask->OnConfirmed.Subscribe([self, id] {
        if (GalleryController* gallery = self.Get()) gallery->Pay(id);
    }).Release();
    ask->OnCancelled.Subscribe([self, id] {
        if (GalleryController* gallery = self.Get()) gallery->asking.erase(id);
    }).Release();
}

// The confirmed payment. A CG already paid for (a second question answered after the
// first) is never charged again.
void GalleryController::Pay(const std::string& id) {
    // Comes before the checks, so the player can be asked again whichever way the payment ends.
    asking.erase(id);
    const StoryCGModel* model = GetCGModel(id);
    // Model and entry are looked up afresh, as they may have changed while the dialog was open.
    CGRecordModel* entry = GetRecord(id);
    if (!model || !entry || entry->IsAvailable()) return;
    const OperationResult paid = PlayerAccountManager::UseCoin(model->coin);
    if (!std::holds_alternative<OperationResultSuccess>(paid)) return;
    // The entry is marked before the event, so listeners that read the record already see the CG
    // as available.
    entry->SetIsAvailable(true);
    OnCGAvailable.Invoke(id);
    engine::Log::Info(engine::Format("Set CG[{0}] available", id));
}
