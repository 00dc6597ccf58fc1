#pragma once

namespace engine {
class AssetSystem;
}

// The asset loader of chapter nodes, catalog type "ChapterNodeModel". A route's nodes are
// written together in one node list (ChapterNodeLibrary's content form), and every
// node's address ("Assets/ScriptableObjects/Story/ChapterNodelModels/ChapterNodeModel_
// CP01_SE01.asset") names that file: the loader reads the list and delivers the node
// whose identifier ends the address, its children linked within the list. The node keeps
// its whole list alive while it is held.
class ChapterNodeAssetType {
public:
    static constexpr const char* TYPE_NAME = "ChapterNodeModel";

    static void Register(engine::AssetSystem& assets);
};
