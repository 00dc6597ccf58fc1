#pragma once

#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "content/ChapterNodeModel.h"
#include "content/EndingInfo.h"

// Chapter nodes in the shape of the full story (common chapters 1-4 with 8, 15, 12 and 17
// sections, character chapters 11-14 with 21, 19, 17 and 18, side stories 20-24 with 6
// each), made up for tests and benchmarks of the chapter graph. Every chapter is a chain
// with the features a real route has: a fork every five sections whose branches meet
// again in a shared section, a start link that skips a column (so the graph adds a dummy),
// game-over endings on every third section (two on section 4, three on section 7), and
// character routes ending in good, best and bad endings. The nodes are owned here.
class SeedChapterGraph {
public:
    static constexpr std::pair<int, int> CHAPTERS[] = {{1, 8},   {2, 15},  {3, 12},  {4, 17},  {11, 21}, {12, 19}, {13, 17},
                                                       {14, 18}, {20, 6},  {21, 6},  {22, 6},  {23, 6},  {24, 6}};
    static constexpr int LARGEST_ROUTE = 11;

    SeedChapterGraph() {
        for (auto [chapter, sections] : CHAPTERS) BuildChapter(chapter, sections);
    }

    // One graph for the whole run, for fixtures whose scenes outlive their own members: a
    // drawn graph takes its dummy nodes back out of the node models when it is destroyed,
    // so the models must outlive every graph drawn from them.
    static SeedChapterGraph& Shared() {
        static SeedChapterGraph seed;
        return seed;
    }

    ChapterNodeModel* Start(int chapter) const { return Find(ChapterID(chapter, 1)); }
    ChapterNodeModel* Find(const ChapterID& id) const {
        auto it = byID_.find(id);
        return it == byID_.end() ? nullptr : it->second;
    }
    std::size_t Size() const { return nodes_.size(); }

private:
    void BuildChapter(int chapter, int sections) {
        const bool characterRoute = chapter >= 11 && chapter <= 14;
        const bool sideStory = chapter >= 20;
        const int body = characterRoute ? sections - 3 : sections;
        for (int s = 1; s <= sections; ++s) {
            ChapterNodeType type = ChapterNodeType::Main;
            if (characterRoute && s > body) {
                type = static_cast<ChapterNodeType>(s - body); // good, best, bad
            }
            nodes_.push_back(std::make_unique<ChapterNodeModel>(ChapterID(chapter, s), type));
            byID_.emplace(ChapterID(chapter, s), nodes_.back().get());
        }
        std::set<std::pair<int, int>> links;
        for (int s = 1; s < body; ++s) links.insert({s, s + 1});
        if (!sideStory) {
            // A fork at 2, 7, 12, ...: s leads to s+1 and s+2, which both lead to s+3.
            for (int s = 2; s + 3 <= body; s += 5) {
                links.erase({s + 1, s + 2});
                links.insert({s, s + 2});
                links.insert({s + 1, s + 3});
            }
            // The start leads straight to section 3 as well, a column further than section 2.
            if (body >= 4) links.insert({1, 3});
        }
        if (characterRoute) {
            for (int s = body + 1; s <= sections; ++s) links.insert({body, s});
        }
        for (auto [from, to] : links) Node(chapter, from)->ChildNodes().push_back(Node(chapter, to));
        for (int s = 1; s <= sections; ++s) Node(chapter, s)->SetEndingInfos(Endings(chapter, s, sections, body));
    }

    static std::vector<EndingInfo> Endings(int chapter, int s, int sections, int body) {
        std::vector<EndingInfo> endings;
        const ChapterID next = s < sections ? ChapterID(chapter, s + 1) : ChapterID(-1, -1);
        const bool last = s >= body;
        endings.emplace_back(ChapterID(chapter, s).Identifier(), next,
                             last ? StoryEndingType::CHARACTER_ROUTE_END : StoryEndingType::STAGE_CLEAR);
        const int gameOvers = s == 4 ? 2 : s == 7 ? 3 : (s % 3 == 0 && !last ? 1 : 0);
        for (int k = 1; k <= gameOvers; ++k) {
            endings.emplace_back(ChapterID(chapter, s).Identifier() + "_GameOver" + std::to_string(k), ChapterID(-1, -1),
                                 StoryEndingType::GAME_OVER);
        }
        return endings;
    }

    ChapterNodeModel* Node(int chapter, int section) const { return byID_.at(ChapterID(chapter, section)); }

    std::vector<std::unique_ptr<ChapterNodeModel>> nodes_;
    std::map<ChapterID, ChapterNodeModel*> byID_;
};
