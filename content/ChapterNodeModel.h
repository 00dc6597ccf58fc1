#pragma once

#include <string>
#include <vector>

#include "content/ChapterID.h"
#include "content/ChapterNodeType.h"
#include "content/EndingInfo.h"

// One section in a route's chapter graph, an authored data asset. The nodes of a route
// form a graph without cycles from one start node; a section may have several parents
// (they list the same node object). Nodes are owned by whoever loaded them (the asset
// system); `childNodes` holds non-owning pointers to nodes of the same owner. At run
// time nodes are only read, except that the chapter graph adds dummy children for
// drawing and removes them again.
class ChapterNodeModel {
public:
    ChapterNodeModel() = default;
    ChapterNodeModel(::ChapterID chapterID, ChapterNodeType nodeType) : chapterID(chapterID), nodeType(nodeType) {}

    const ::ChapterID& ChapterID() const { return chapterID; }
    // An authoring operation.
    void SetChapterID(::ChapterID id) { chapterID = id; }
    const std::vector<ChapterNodeModel*>& ChildNodes() const { return childNodes; }
    std::vector<ChapterNodeModel*>& ChildNodes() { return childNodes; }
    ChapterNodeType NodeType() const { return nodeType; }
    void SetNodeType(ChapterNodeType type) { nodeType = type; }
    const std::vector<EndingInfo>& EndingInfos() const { return endingInfos; }
    void SetEndingInfos(std::vector<EndingInfo> infos) { endingInfos = std::move(infos); }

    // The asset address of a section's node:
    // "Assets/ScriptableObjects/Story/ChapterNodelModels/ChapterNodeModel_" + identifier + ".asset".
    static std::string Address(const ::ChapterID& id) {
        return "Assets/ScriptableObjects/Story/ChapterNodelModels/ChapterNodeModel_" + id.Identifier() + ".asset";
    }

    // Every section reachable from this node (this one included), depth first in
    // pre-order, each identifier once at its first visit.
    std::vector<::ChapterID> GetAllChapters() const;
    // The same, only nodes of type Main.
    std::vector<::ChapterID> GetMainChapters() const;
    // The same, only ending nodes (good, best, bad).
    std::vector<::ChapterID> GetEndingChapters() const;

private:
    ::ChapterID chapterID {0, 0};
    std::vector<ChapterNodeModel*> childNodes;
    ChapterNodeType nodeType = ChapterNodeType::Main;
    std::vector<EndingInfo> endingInfos;
};
