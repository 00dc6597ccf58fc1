#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "content/story/StoryCGModel.h"
#include "engine/assets/AssetListHandle.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class CGRecordModel;
class ChapterRecordAsset;
namespace dialogue {
class TextTable;
}

// The gallery's content and its one payment. When it starts it loads every CG model (the
// assets labelled "CG"); each arrives in catalog order and is kept, in arrival order and
// by id, until the controller is destroyed, when the load is released. OnReady is raised
// once the whole load has completed; a screen opened before that lists what has arrived.
//
// A CG the story has shown has an entry in the chapter record; a seen CG with a coin
// price is paid for once (SetCGAvailable asks, spends through the account manager and
// marks the entry available), after which OnCGAvailable names it. The chapter record
// asset outlives the controller.
class GalleryController : public engine::Component {
public:
    static constexpr const char* CG_UNLOCK = "CG_UNLOCK";

    // Settings.
    ChapterRecordAsset* chapterRecordAsset = nullptr;
    std::shared_ptr<const dialogue::TextTable> textTable;

    engine::Event<> OnReady;
    // The CG id, after its price was paid.
    engine::Event<const std::string&> OnCGAvailable;

    // The chapter record's entry of the CG, or null when the story has not shown it.
    CGRecordModel* GetRecord(std::string_view id) const;
    // The loaded model of that id, or null.
    const StoryCGModel* GetCGModel(std::string_view id) const;
    // A new list of the models of `category`, by chapter ascending.
    std::vector<const StoryCGModel*> GetCGModel(StoryCGModel::Category category) const;
    // Asks to pay the CG's price; on a confirmed, successful payment the entry becomes
    // available. An unknown id only warns.
    void SetCGAvailable(const std::string& id);

    bool IsReady() const { return isReady; }
    const std::vector<StoryCGModel*>& StoryCGModels() const { return storyCGModels; }
    // A payment question for the id is open (a second tap does not ask again).
    bool IsAsking(const std::string& id) const { return asking.contains(id); }

    void Start() override;
    void OnDestroy() override;

private:
    void Add(StoryCGModel* model);
    void Pay(const std::string& id);

    std::vector<StoryCGModel*> storyCGModels;
    std::unordered_map<std::string, StoryCGModel*> storyCGDict;
    engine::AssetListHandle<StoryCGModel> loadHandle;
    std::unordered_set<std::string> asking;
    bool isLoadStarted = false;
    bool isReady = false;
};
