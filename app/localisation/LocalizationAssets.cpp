/*
 * Connects the localisation content to the asset system and loads it on demand. Each accessor
 * first makes sure the loaders exist, so callers need no set-up step of their own. Only the UI
 * table is held here, in a function-local static; the other loads go back to the asset system on
 * each call.
 */
#include "app/localisation/LocalizationAssets.h"

#include "app/localisation/LocalizeTextPropertyModel.h"
#include "app/localisation/TextTableFile.h"
#include "dialogue/DialogueManager.h"
#include "dialogue/text/TextTable.h"
#include "engine/assets/Assets.h"

namespace {
std::shared_ptr<const dialogue::TextTable>& KeptTable() {
    static std::shared_ptr<const dialogue::TextTable> table;
    return table;
}
} // namespace

void LocalizationAssets::Register(engine::AssetSystem& assets) {
    // This loader is handed only the catalogue entry and reads the file itself, while the one
    // below receives the bytes already read.
    assets.RegisterLoader<dialogue::TextTable>(
        TextTableFile::TYPE, [](const engine::AssetCatalog::Entry& entry, std::string& problem) {
            return TextTableFile::Read(entry.path, problem);
        });
    assets.RegisterTextLoader<LocalizeTextPropertyModel>(
        LocalizeTextPropertyModel::TYPE,
        [](const std::string& bytes, const engine::AssetCatalog::Entry& entry, std::string& problem) {
            return LocalizeTextPropertyModel::Read(bytes, entry.path.string(), problem);
        });
}

void LocalizationAssets::EnsureRegistered() {
    engine::AssetSystem& assets = engine::Assets::System();
    // One missing loader is enough to register both again.
    if (!assets.HasLoader(TextTableFile::TYPE) || !assets.HasLoader(LocalizeTextPropertyModel::TYPE)) Register(assets);
}

std::shared_ptr<const dialogue::TextTable> LocalizationAssets::UITextTable() {
    if (KeptTable()) return KeptTable();
    EnsureRegistered();
    engine::AssetHandle<dialogue::TextTable> handle = engine::Assets::LoadNow<dialogue::TextTable>(UI_TEXT_TABLE);
    // A failed load leaves the static null, so the next call tries again.
    KeptTable() = handle.Shared();
    // The manager receives a raw pointer; the static's shared ownership is what keeps the table
    // alive behind it.
    if (KeptTable()) dialogue::DialogueManager::Instance().SetTextTable(KeptTable().get());
    return KeptTable();
}

std::shared_ptr<const dialogue::TextTable> LocalizationAssets::DisplayNameTextTable() {
    EnsureRegistered();
    return engine::Assets::LoadNow<dialogue::TextTable>(DISPLAY_NAME_TEXT_TABLE).Shared();
}

std::shared_ptr<const dialogue::TextTable> LocalizationAssets::ChapterTitlesTextTable() {
    EnsureRegistered();
    return engine::Assets::LoadNow<dialogue::TextTable>(CHAPTER_TITLES_TEXT_TABLE).Shared();
}

std::shared_ptr<const LocalizeTextPropertyModel> LocalizationAssets::LoadTextPropertyModel(std::string_view address) {
    EnsureRegistered();
    return engine::Assets::LoadNow<LocalizeTextPropertyModel>(address).Shared();
}

void LocalizationAssets::ForgetLoaded() {
    // The manager's pointer is withdrawn before the reset, which may destroy the table. A
    // different table set there in the meantime is left in place.
    if (KeptTable() && dialogue::DialogueManager::Instance().GetTextTable() == KeptTable().get()) {
        dialogue::DialogueManager::Instance().SetTextTable(nullptr);
    }
    KeptTable().reset();
}
