#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "content/ChapterID.h"
#include "content/ChapterNodeType.h"
#include "content/EndingInfo.h"

namespace dialogue {
class DialogueDatabase;
}
class StoryModelIds;

// The chapter graph of a scene-model folder, checked against a story database: read from
// every node list under MODELS_DIR/nodes/ with the game's ChapterNodeLibrary. The checks:
// every ending conversation is in the database; every node is reachable from the first
// section (through children and endings' next sections); every ending's next section is
// a node and a child of its node, and every child some ending's next section; no cycles;
// every node has a scene model whose starting conversation is in the database; and the
// ending types asked for occur.
class StoryGraphChecker {
public:
    struct Problem {
        std::string file;
        std::string message;
        bool operator==(const Problem&) const = default;
    };
    struct Node {
        ChapterID id {0, 0};
        ChapterNodeType type = ChapterNodeType::Main;
        std::vector<ChapterID> children;
        std::vector<EndingInfo> endings;
        std::string source;
        // The longest path from the first section to this one (-1: not reached).
        int column = -1;
    };
    struct Graph {
        // In column order, then by identifier; unreachable nodes last.
        std::vector<Node> nodes;
        std::vector<Problem> problems;

        const Node* Find(const ChapterID& id) const;
    };

    static constexpr const char* START_SECTION = "CP01_SE01";

    // Reads and checks the graph. `expectedEndings` are ending type names (STAGE_CLEAR, ...).
    static Graph Check(const std::filesystem::path& modelsDir, const dialogue::DialogueDatabase& database,
                       const StoryModelIds& models, const std::vector<std::string>& expectedEndings = {});
    // One line per node, indented by its column: identifier, node type, then each ending
    // as "conversation -> next, type".
    static std::string Describe(const Graph& graph);
    static std::string EndingTypeName(StoryEndingType type);
    static std::string NodeTypeName(ChapterNodeType type);
};
