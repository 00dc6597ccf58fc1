#include "content/ChapterNodeModel.h"

#include <algorithm>
#include <unordered_set>

namespace {

using NodeTest = bool (*)(ChapterNodeType);

// Depth first, pre-order. A node object reached a second time is not entered again: its
// whole subtree was already visited the first time, so the result is the same, the walk
// stays linear when many sections share children, and a cycle in bad content ends.
void Collect(const ChapterNodeModel& node, NodeTest test, std::unordered_set<const ChapterNodeModel*>& visited,
             std::vector<ChapterID>& found) {
    if (!visited.insert(&node).second) return;
    if (test(node.NodeType()) && std::find(found.begin(), found.end(), node.ChapterID()) == found.end()) {
        found.push_back(node.ChapterID());
    }
    for (const ChapterNodeModel* child : node.ChildNodes()) {
        if (child != nullptr) Collect(*child, test, visited, found);
    }
}

std::vector<ChapterID> Traverse(const ChapterNodeModel& start, NodeTest test) {
    std::unordered_set<const ChapterNodeModel*> visited;
    std::vector<ChapterID> found;
    Collect(start, test, visited, found);
    return found;
}

} // namespace

std::vector<ChapterID> ChapterNodeModel::GetAllChapters() const {
    return Traverse(*this, [](ChapterNodeType) { return true; });
}

std::vector<ChapterID> ChapterNodeModel::GetMainChapters() const {
    return Traverse(*this, [](ChapterNodeType type) { return type == ChapterNodeType::Main; });
}

std::vector<ChapterID> ChapterNodeModel::GetEndingChapters() const {
    return Traverse(*this, [](ChapterNodeType type) {
        return type == ChapterNodeType::Ending_Good || type == ChapterNodeType::Ending_Best ||
               type == ChapterNodeType::Ending_Bad;
    });
}
