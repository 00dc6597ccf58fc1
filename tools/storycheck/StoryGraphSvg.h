#pragma once

#include <string>

#include "tools/storycheck/StoryGraphChecker.h"

// A drawing of a chapter graph as SVG text, laid out as the game's graph is: a column per
// longest-path length from the first section, children to the right; each game-over
// ending a red pill under its section; other endings that open nothing a gold badge.
// Unreached nodes stand in a last column, dimmed.
class StoryGraphSvg {
public:
    static std::string Write(const StoryGraphChecker::Graph& graph);
};
