#pragma once

// What a node of the chapter graph stands for; stored as its number.
enum class ChapterNodeType : int {
    Main = 0, // an ordinary section; as a leaf of the graph, the end of a route
    Ending_Good = 1,
    Ending_Best = 2,
    Ending_Bad = 3,
};
