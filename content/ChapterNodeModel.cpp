#include "content/ChapterNodeModel.h"

#include <algorithm>
#include <functional>

namespace {

using NodeTest = bool (*)(ChapterNodeType);

void Collect(const ChapterNodeModel& node, NodeTest test, std::vector<ChapterID>& found) {
    if (test(node.NodeType()) && std::find(found.begin(), found.end(), node.ChapterID()) == found.end()) {
        found.push_back(node.ChapterID());
    }
    for (const ChapterNodeModel* child : node.ChildNodes()) {
        if (child != nullptr) Collect(*child, test, found);
    }
}

std::vector<ChapterID> Traverse(const ChapterNodeModel& start, NodeTest test) {
    std::vector<ChapterID> found;
    Collect(start, test, found);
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
