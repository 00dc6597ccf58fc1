/*
 * Turns a checked graph into one SVG string in three passes. The first gives each node a place
 * from its column and the number of nodes already in that column, so the order of graph.nodes
 * decides the rows. The second draws the links between those places, and the third the circles,
 * labels and ending pills. The columns must have been set by StoryGraphChecker beforehand.
 */
#include "tools/storycheck/StoryGraphSvg.h"

#include <algorithm>
#include <map>

#include "engine/core/Format.h"

namespace {

// Sizes in pixels. PILL_STEP has to stay above the pill height of 26, or stacked pills overlap; 38
// leaves a gap of 12.
constexpr int COLUMN_WIDTH = 260;
constexpr int ROW_HEIGHT = 200;
constexpr int MARGIN = 90;
constexpr int RADIUS = 34;
constexpr int PILL_STEP = 38;

// Works on one source character at a time, so the ampersand of an entity it has just written is
// not escaped again.
std::string Escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '&': out += "&amp;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

struct Place {
    int x = 0;
    int y = 0;
};

} // namespace

std::string StoryGraphSvg::Write(const StoryGraphChecker::Graph& graph) {
    int lastColumn = 0;
    for (const auto& node : graph.nodes) lastColumn = std::max(lastColumn, node.column);
    std::map<int, int> rowsUsed;
    std::map<ChapterID, Place> places;
    int height = 0;
    for (const auto& node : graph.nodes) {
        // Unreached nodes go one column past the last one in use: with lastColumn 3 they stand at
        // x = 90 + 4 * 260 = 1130.
        int column = node.column < 0 ? lastColumn + 1 : node.column;
        int row = rowsUsed[column]++;
        Place place {MARGIN + column * COLUMN_WIDTH, MARGIN + row * ROW_HEIGHT};
        places[node.id] = place;
        height = std::max(height, place.y + ROW_HEIGHT);
    }
    // The extra column counts just when unreached nodes fill it. With lastColumn 2 and none
    // unreached, the width is 180 + 520 + 120 = 820.
    int width = MARGIN * 2 + (lastColumn + (rowsUsed.count(lastColumn + 1) ? 1 : 0)) * COLUMN_WIDTH + 120;
    std::string svg = engine::Format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\" viewBox=\"0 0 {0} {1}\" "
        "font-family=\"DejaVu Sans, sans-serif\">\n"
        "<defs><linearGradient id=\"dusk\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" stop-color=\"#2b1f3d\"/>"
        "<stop offset=\"1\" stop-color=\"#5a3550\"/></linearGradient></defs>\n"
        "<rect width=\"100%\" height=\"100%\" fill=\"url(#dusk)\"/>\n",
        width, height);
    // Links first, so the nodes sit on top of them.
    for (const auto& node : graph.nodes) {
        const Place& from = places[node.id];
        for (const ChapterID& child : node.children) {
            // Load stores children that have a node, so the place exists; an unknown one would be
            // added here at 0, 0.
            const Place& to = places[child];
            // Both control points lie halfway across, one at the height of each end, so the curve
            // leaves and arrives horizontally. It runs from circle edge to circle edge.
            svg += engine::Format("<path d=\"M{0} {1} C{2} {1} {3} {4} {5} {4}\" stroke=\"#f3c98b\" stroke-width=\"4\" "
                                  "fill=\"none\" opacity=\"0.8\"/>\n",
                                  from.x + RADIUS, from.y, (from.x + to.x) / 2, (from.x + to.x) / 2, to.y, to.x - RADIUS);
        }
    }
    for (const auto& node : graph.nodes) {
        const Place& at = places[node.id];
        const char* fill = node.type == ChapterNodeType::Main ? "#e07a8f" : "#f0b44c";
        svg += engine::Format("<g opacity=\"{0}\">\n<circle cx=\"{1}\" cy=\"{2}\" r=\"{3}\" fill=\"{4}\" stroke=\"#fff3e0\" "
                              "stroke-width=\"4\"/>\n",
                              node.column < 0 ? "0.45" : "1", at.x, at.y, RADIUS, fill);
        svg += engine::Format("<text x=\"{0}\" y=\"{1}\" font-size=\"22\" font-weight=\"bold\" fill=\"#2b1f3d\" "
                              "text-anchor=\"middle\">{2}</text>\n",
                              at.x, at.y + 8, node.id.Section());
        svg += engine::Format("<text x=\"{0}\" y=\"{1}\" font-size=\"18\" fill=\"#fff3e0\" text-anchor=\"middle\">{2}</text>\n",
                              at.x, at.y - RADIUS - 12, Escape(node.id.Identifier()));
        int below = at.y + RADIUS + 16;
        for (const EndingInfo& ending : node.endings) {
            bool gameOver = ending.EndingType() == StoryEndingType::GAME_OVER;
            // A pill goes to game overs, to endings without a next chapter, and to
            // COMMON_ROUTE_END even when it opens one.
            bool terminal = !gameOver && !ending.HasNextChapter();
            if (!gameOver && !terminal && ending.EndingType() != StoryEndingType::COMMON_ROUTE_END) continue;
            const std::string label = Escape(gameOver ? ending.EndingConversation()
                                                      : StoryGraphChecker::EndingTypeName(ending.EndingType()));
            // Estimates 10 pixels per character plus 24 of padding: STAGE_CLEAR has 11 characters
            // and gets 134.
            int pillWidth = std::max(90, static_cast<int>(label.size()) * 10 + 24);
            // For the first pill, below is y + 50, so the line starts at y + 34, the circle's
            // edge. For later ones it starts inside the pill above, which leaves no gap.
            svg += engine::Format("<line x1=\"{0}\" y1=\"{1}\" x2=\"{0}\" y2=\"{2}\" stroke=\"{3}\" stroke-width=\"3\"/>\n",
                                  at.x, below - PILL_STEP + 22, below, gameOver ? "#d9434f" : "#f0b44c");
            svg += engine::Format("<rect x=\"{0}\" y=\"{1}\" width=\"{2}\" height=\"26\" rx=\"13\" fill=\"{3}\"/>\n"
                                  "<text x=\"{4}\" y=\"{5}\" font-size=\"15\" fill=\"#fff3e0\" text-anchor=\"middle\">{6}</text>\n",
                                  at.x - pillWidth / 2, below, pillWidth, gameOver ? "#d9434f" : "#a86b1f", at.x, below + 18,
                                  label);
            below += PILL_STEP;
        }
        svg += "</g>\n";
    }
    svg += "</svg>\n";
    return svg;
}
