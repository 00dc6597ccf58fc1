/*
 * Teaches the asset system to load one chapter node from a text file that holds a list of them.
 * The loader takes the section identifier from the asset's address, parses the list and looks the
 * identifier up in it. A step that fails sets the problem text and returns null.
 */
#include "story/controller/ChapterNodeAssetType.h"

#include <memory>
#include <string>

#include "content/ChapterNodeLibrary.h"
#include "engine/assets/AssetSystem.h"

namespace {

constexpr std::string_view ADDRESS_PREFIX = "ChapterNodeModel_";
constexpr std::string_view ADDRESS_SUFFIX = ".asset";

// "…/ChapterNodeModel_CP01_SE01.asset" -> "CP01_SE01".
std::string IdentifierOf(const std::string& address) {
    // The last match counts, so the same text in a folder name earlier in the address does no
    // harm.
    const std::size_t start = address.rfind(ADDRESS_PREFIX);
    if (start == std::string::npos || !address.ends_with(ADDRESS_SUFFIX)) return {};
    const std::size_t from = start + ADDRESS_PREFIX.size();
    return address.substr(from, address.size() - ADDRESS_SUFFIX.size() - from);
}

} // namespace

void ChapterNodeAssetType::Register(engine::AssetSystem& assets) {
    assets.RegisterTextLoader<ChapterNodeModel>(
        TYPE_NAME,
        [](const std::string& text, const engine::AssetCatalog::Entry& entry,
           std::string& problem) -> std::shared_ptr<ChapterNodeModel> {
            std::optional<ChapterID> id = ChapterID::FromIdentifier(IdentifierOf(entry.address));
            if (!id) {
                problem = "the address does not end in a section identifier (ChapterNodeModel_CP01_SE01.asset)";
                return nullptr;
            }
            auto library = std::make_shared<ChapterNodeLibrary>();
            if (!library->AddText(text, entry.path.filename().string())) {
                problem = entry.path.filename().string() + " is no chapter node list";
                return nullptr;
            }
            ChapterNodeModel* node = library->Find(*id);
            if (!node) {
                problem = entry.path.filename().string() + " has no node for " + id->Identifier();
                return nullptr;
            }
            // This pointer aims at the node but shares ownership of the library; without that, the
            // list would be destroyed on return and the node with it.
            return std::shared_ptr<ChapterNodeModel>(library, node);
        });
}
