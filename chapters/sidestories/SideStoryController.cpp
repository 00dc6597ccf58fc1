/*
 * Decides which side story sections are open, finished or still lacking something. Lookups by
 * section go through an index built once from sideStoryModels, while the conditions are checked
 * against the chapter and gifting records at each call. The lock test and the list of unmet
 * conditions use the same two checks, so they agree for an indexed model.
 */
#include "chapters/sidestories/SideStoryController.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "records/ChapterRecord.h"
#include "records/ChapterRecordAsset.h"
#include "records/ChapterRecordModel.h"
#include "records/CharacterGiftingRecord.h"
#include "records/CharacterGiftingRecordAsset.h"
#include "records/CharacterGiftingRecordModel.h"

std::vector<std::shared_ptr<const SideStoryModel>> SideStoryController::LoadShippedModels() {
    // The loader has to be registered before the label is loaded, as the loads below need it to
    // build their models.
    SideStoryModel::RegisterLoader(engine::Assets::System());
    std::vector<std::shared_ptr<const SideStoryModel>> models;
    engine::AssetListHandle<SideStoryModel> list = engine::Assets::LoadLabelNow<SideStoryModel>(SideStoryModel::LABEL);
    for (const std::string& address : list.Addresses()) {
        // An asset that gives no model is left out, so the list can be shorter than the list of
        // addresses.
        if (auto model = engine::Assets::LoadNow<SideStoryModel>(address).Shared()) models.push_back(std::move(model));
    }
    return models;
}

int SideStoryController::GetCharacterID(int chapterIndex) {
    switch (chapterIndex) {
    case 21: return 5;
    case 22: return 6;
    case 23: return 7;
    case 24: return 10;
    default: return -1;
    }
}

void SideStoryController::Start() { IndexModels(); }

void SideStoryController::IndexModels() const {
    // The index is built a single time, so models added to sideStoryModels afterwards are not
    // found. The map holds raw pointers, which stay valid as long as sideStoryModels keeps its
    // shared ones.
    if (isIndexed) return;
    isIndexed = true;
    for (std::size_t i = 0; i < sideStoryModels.size(); ++i) {
        const SideStoryModel* model = sideStoryModels[i].get();
        if (!model) continue;
        const ChapterID& id = model->ChapterID();
        if (!ChapterID::IsSideStory(id)) {
            engine::Log::Warning("Side story model " + std::to_string(i) + " names " + id.Identifier() +
                                 ", which is no side story section (chapters 20 to 24); it is left out.");
            continue;
        }
        // emplace leaves an existing entry alone and reports false, which is how a repeated
        // section is noticed.
        if (!sideStoryModelDict.emplace(id, model).second) {
            engine::Log::Warning("Side story " + id.Identifier() + " is listed twice (model " + std::to_string(i) +
                                 "); the first model is kept.");
        }
    }
}

std::vector<const SideStoryModel*> SideStoryController::GetSideStory(int chapterIndex) const {
    std::vector<const SideStoryModel*> models;
    for (const auto& model : sideStoryModels) {
        if (!model || model->ChapterID().Chapter() != chapterIndex) continue;
        // Comparing pointers drops repeats and models the index refused: the second model of a
        // section finds the first one there, not itself.
        if (GetSideStory(model->ChapterID()) == model.get()) models.push_back(model.get());
    }
    return models;
}

const SideStoryModel* SideStoryController::GetSideStory(const ChapterID& id) const {
    IndexModels();
    auto found = sideStoryModelDict.find(id);
    return found == sideStoryModelDict.end() ? nullptr : found->second;
}

bool SideStoryController::IsMinimalChapterMet(const SideStoryModel& model) const {
    // Tested before the record asset, so a section that requires nothing passes even without one.
    if (model.MinChapterID() == ChapterID(0, 0)) return true;
    if (!chapterRecordAsset) return false;
    const ChapterRecordModel* saved = chapterRecordAsset->ChapterRecord().GetSavedChapter(model.MinChapterID());
    return saved && saved->IsFinish();
}

bool SideStoryController::IsRelationshipLvMet(const SideStoryModel& model) const {
    if (model.CharacterID() == -1) return true;
    if (!characterGiftingRecordAsset) return false;
    // A character the story has not brought close yet has no gifting record, so no level.
    const CharacterGiftingRecordModel* gifting =
        characterGiftingRecordAsset->CharacterGiftingRecord().GetCharacterGiftingRecord(model.CharacterID());
    // A level equal to the minimum is enough: level 3 meets a minimum of 3, level 2 does not.
    return gifting && gifting->GiftingLv() >= model.MinCharacterRelationshipLv();
}

bool SideStoryController::isSideStoryLock(const ChapterID& id) const {
    const SideStoryModel* model = GetSideStory(id);
    // The null test comes first because both checks take the model by reference.
    return !model || !IsMinimalChapterMet(*model) || !IsRelationshipLvMet(*model);
}

bool SideStoryController::isSideStoryClear(const ChapterID& id) const {
    if (!chapterRecordAsset) return false;
    const ChapterRecordModel* saved = chapterRecordAsset->ChapterRecord().GetSavedChapter(id);
    return saved && saved->IsFinish();
}

std::vector<SideStoryController::UnlockConditionType> SideStoryController::GetUnlockCondition(
    const SideStoryModel& model) const {
    std::vector<UnlockConditionType> unmet;
    if (!IsMinimalChapterMet(model)) unmet.push_back(UnlockConditionType::MINIMAL_CHAPTER);
    if (!IsRelationshipLvMet(model)) unmet.push_back(UnlockConditionType::RELATIONSHIP_LV);
    return unmet;
}
