#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "content/ChapterNodeModel.h"

// The authored chapter nodes of every route, read from JSON content and owned here; a
// node's children are named by their identifier text and linked to the node objects of
// this library. Lookups return stable pointers (or null), valid while the library lives.
//
// Content form: an array of nodes,
//     [{"chapterID":{"chapter":1,"section":1},"childNodes":["CP01_SE02"],"nodeType":0,
//       "endingInfos":[{"endingConversation":"CP01_SE01_End","nextChapter":{"chapter":1,"section":2},"endingType":0}]}]
// Nodes may come in several texts and in any order; children are linked when they are
// all known. Bad content is logged and skipped: a text that is no node list, a second
// node for a section (the first stays), a child that names no known section.
class ChapterNodeLibrary {
public:
    // Adds the nodes of one text; `source` names it in messages. False (logged) when the
    // text is not a node list; nothing of it is added then.
    bool AddText(std::string_view text, std::string_view source);
    bool AddFile(const std::filesystem::path& file);

    ChapterNodeModel* Find(const ChapterID& id) const;
    std::size_t Size() const { return nodes_.size(); }
    // Every node, in the order added.
    std::vector<const ChapterNodeModel*> Nodes() const;

private:
    struct Entry {
        std::unique_ptr<ChapterNodeModel> node;
        std::vector<std::string> childNames;
        std::string source;
    };
    // Re-links every node's children from their names; warns once per unknown name.
    void Link();

    std::vector<Entry> nodes_;
    std::unordered_map<ChapterID, std::size_t> index_;
    std::vector<std::string> warned_;
};
