/*
 * Turns JSON text into chapter nodes that this library owns and joins them into a graph. AddFile
 * hands its text to AddText, which parses all of it before adding anything and then calls Link
 * over the nodes of every text so far, because an earlier node may name a child that has only now
 * arrived. The index maps an identifier to a position in the node list; entries are never removed,
 * so positions stay valid.
 */
#include "content/ChapterNodeLibrary.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"

using engine::Format;
using engine::Log;

namespace {

// A node as the content file writes it: children by identifier text.
struct ChapterNodeContent {
    // The default constructor of ChapterID is private, so the member needs explicit starting
    // numbers.
    ChapterID chapterID {0, 0};
    std::vector<std::string> childNodes;
    ChapterNodeType nodeType = ChapterNodeType::Main;
    std::vector<EndingInfo> endingInfos;

    template <class V>
    void VisitFields(V& v) {
        v("chapterID", chapterID);
        v("childNodes", childNodes);
        v("nodeType", nodeType);
        v("endingInfos", endingInfos);
    }
};

// The type comes from a stored number and may hold any value. The range test relies on the
// enumerators being contiguous from Main to Ending_Bad, so a new type at either end must be
// included here.
bool KnownNodeType(ChapterNodeType type) {
    return type >= ChapterNodeType::Main && type <= ChapterNodeType::Ending_Bad;
}

} // namespace

bool ChapterNodeLibrary::AddFile(const std::filesystem::path& file) {
    std::optional<std::string> text = engine::Files::ReadText(file);
    if (!text) {
        Log::Error("Cannot read the chapter nodes " + file.string());
        return false;
    }
    return AddText(*text, file.string());
}

bool ChapterNodeLibrary::AddText(std::string_view text, std::string_view source) {
    std::vector<ChapterNodeContent> read;
    if (engine::JsonResult result = engine::Json::Read(text, read); !result) {
        Log::Error(Format("The chapter nodes in {0} cannot be read: {1}", source, result.error));
        return false;
    }
    for (auto& content : read) {
        const std::string identifier = content.chapterID.Identifier();
        // The index is updated inside this loop, so a repeat within the same text is caught as
        // well as one from an earlier text.
        if (index_.contains(content.chapterID)) {
            Log::Warning(Format("{0} holds a second node for {1}; the first one is kept.", source, identifier));
            continue;
        }
        if (!KnownNodeType(content.nodeType)) {
            Log::Warning(Format("{0}: the node {1} has the unknown node type {2}; it is treated as a main section.", source,
                                identifier, static_cast<int>(content.nodeType)));
            content.nodeType = ChapterNodeType::Main;
        }
        auto node = std::make_unique<ChapterNodeModel>(content.chapterID, content.nodeType);
        node->SetEndingInfos(std::move(content.endingInfos));
        // Taken before the push_back below, so the size is the position the new entry will get: 0
        // for the first node.
        index_.emplace(content.chapterID, nodes_.size());
        // The list may move its entries as it grows, but the model behind each unique_ptr stays
        // put, which keeps the child pointers and the results of Find valid.
        nodes_.push_back({std::move(node), std::move(content.childNodes), std::string(source)});
    }
    Link();
    return true;
}

void ChapterNodeLibrary::Link() {
    std::vector<std::string> unknown;
    for (Entry& entry : nodes_) {
        std::vector<ChapterNodeModel*>& children = entry.node->ChildNodes();
        // Links are rebuilt from the names on every run; without clearing, a second text would add
        // each child again.
        children.clear();
        for (const std::string& name : entry.childNames) {
            std::optional<ChapterID> id = ChapterID::FromIdentifier(name);
            // A malformed name and a well-formed one without a node both end up as null and take
            // the same warning path.
            ChapterNodeModel* child = id ? Find(*id) : nullptr;
            if (child != nullptr) {
                children.push_back(child);
                continue;
            }
            std::string message = Format("{0}: the node {1} names the child {2}, which is no known section; it is left out for now.",
                                         entry.source, entry.node->ChapterID().Identifier(), name);
            // Since Link runs again after each text, messages from earlier runs are remembered and
            // not logged again. The source and parent are part of the message, so another node
            // naming the same missing child still gets its own warning.
            if (std::find(warned_.begin(), warned_.end(), message) == warned_.end()) unknown.push_back(std::move(message));
        }
    }
    for (std::string& message : unknown) {
        Log::Warning(message);
        warned_.push_back(std::move(message));
    }
}

ChapterNodeModel* ChapterNodeLibrary::Find(const ChapterID& id) const {
    auto it = index_.find(id);
    return it == index_.end() ? nullptr : nodes_[it->second].node.get();
}

std::vector<const ChapterNodeModel*> ChapterNodeLibrary::Nodes() const {
    std::vector<const ChapterNodeModel*> all;
    all.reserve(nodes_.size());
    for (const Entry& entry : nodes_) all.push_back(entry.node.get());
    return all;
}
