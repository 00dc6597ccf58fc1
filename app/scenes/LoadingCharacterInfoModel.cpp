/*
 * Draws a model, then one of its hints, which it hands back through `info`.
 */
#include "app/scenes/LoadingCharacterInfoModel.h"

#include "engine/core/Random.h"

const LoadingCharacterInfoModel* LoadingCharacterInfoModel::PickRandom(const std::vector<LoadingCharacterInfoModel>& models,
                                                                       std::string& info) {
    info.clear();
    if (models.empty()) return nullptr;
    // The indexing relies on Range leaving out its upper bound: three models give 0, 1 or 2.
    const auto& model = models[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(models.size())))];
    if (!model.characterInfos.empty()) {
        info = model.characterInfos[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(model.characterInfos.size())))];
    }
    // Points into `models`, so it is valid only while that vector is unchanged.
    return &model;
}
