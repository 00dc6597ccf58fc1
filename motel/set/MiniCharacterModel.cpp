/*
 * Lets repeated calls share one JSON loader in an asset system, by looking for TYPE first.
 */
#include "motel/set/MiniCharacterModel.h"

#include "engine/assets/JsonAssetLoader.h"

void MiniCharacterModel::RegisterLoader(engine::AssetSystem& assets) {
    if (assets.HasLoader(TYPE)) return;
    engine::JsonAssetLoader::Register<MiniCharacterModel>(assets, TYPE);
}
