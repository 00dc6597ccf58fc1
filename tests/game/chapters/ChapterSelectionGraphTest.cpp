/*
 * Checks how a route of linked chapter nodes becomes a drawn graph: columns and rows, the bars
 * between nodes, labels, game over nodes, record states and taps. Each test builds a graph from a
 * start node, either from a small hand-made route or from the shared full-size seed. It then finds
 * nodes by chapter ID and links by object name. Expected places are given in multiples of the
 * view's own spacings. Building can add helper nodes to the route's child lists, and destroying
 * the view takes them out again, so the route and the view affect each other.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "chapters/graph/ChapterGraphPrefab.h"
#include "chapters/graph/ChapterSelectNodeBehaviour.h"
#include "chapters/graph/ChapterSelectionGraphBehaviour.h"
#include "content/ChapterNodeModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "game/support/HeadlessWorld.h"
#include "game/support/SeedChapterGraph.h"
#include "records/ChapterRecordModel.h"
#include "support/LogCapture.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

namespace {

// Node models of one small route, owned by the test.
struct ChapterGraphTestRoute {
    // Held through unique pointers so that the raw pointers handed out by Add and stored in child
    // lists stay valid when the vector grows.
    std::vector<std::unique_ptr<ChapterNodeModel>> nodes;

    // Makes a node with one clear ending that leads to the next section, plus the wanted number of
    // game over endings, which lead nowhere and carry the ID (-1, -1). Add(1, Main, 3) thus has
    // four endings. The clear ending alone draws nothing: the last node of a chain names a
    // following section, yet only nodes joined with Link are counted.
    ChapterNodeModel* Add(int section, ChapterNodeType type = ChapterNodeType::Main, int gameOvers = 0) {
        nodes.push_back(std::make_unique<ChapterNodeModel>(ChapterID(1, section), type));
        std::vector<EndingInfo> endings {EndingInfo("end", ChapterID(1, section + 1), StoryEndingType::STAGE_CLEAR)};
        for (int k = 0; k < gameOvers; ++k) endings.emplace_back("over", ChapterID(-1, -1), StoryEndingType::GAME_OVER);
        nodes.back()->SetEndingInfos(endings);
        return nodes.back().get();
    }
    // Appends children in the given order, and that order decides the rows from top to bottom.
    // Null is accepted and stored, which the bad content test relies on.
    static void Link(ChapterNodeModel* from, std::initializer_list<ChapterNodeModel*> to) {
        for (ChapterNodeModel* child : to) from->ChildNodes().push_back(child);
    }
};

// A scene with a canvas holding one graph view; the graph is built from a start node.
struct ChapterGraphWorld : HeadlessWorld {
    engine::Scene* scene = nullptr;
    engine::RectTransform* canvasRect = nullptr;
    // Filled by the scene builder when the scene loads, together with the canvas rectangle. Tests
    // that build another graph overwrite it, and Graph, HS and VS then follow the new one.
    ChapterGraphPrefab::GraphView view;

    void SetUp() override {
        HeadlessWorld::SetUp();
        scenes.RegisterScene("Graph", [this](engine::Scene& built) {
            // Taps are delivered through the event system, so the scene needs one even though most
            // of these tests only read positions.
            built.CreateGameObject("EventSystem")->AddComponent<engine::EventSystem>();
            GameObject* canvasObject = built.CreateGameObject("Canvas");
            canvasRect = canvasObject->AddComponent<RectTransform>();
            canvasRect->SetSizeDelta({1920.0f, 1080.0f});
            canvasObject->AddComponent<engine::Canvas>();
            view = ChapterGraphPrefab::BuildGraphView(canvasRect, "GraphView", {0.0f, 0.0f}, {1700.0f, 800.0f});
        });
        scene = scenes.LoadScene("Graph");
        Frame();
    }
    ChapterSelectionGraphBehaviour& Graph() { return *view.graph; }
    float HS() const { return view.graph->horizontalSpacing; }
    float VS() const { return view.graph->verticalSpacing; }

    static Vector2 Position(const ChapterSelectNodeBehaviour* node) { return node->rectTransform->AnchoredPosition(); }
    Vector2 PositionOf(int chapter, int section) {
        ChapterSelectNodeBehaviour* node = Graph().GetNode(ChapterID(chapter, section));
        EXPECT_NE(node, nullptr) << ChapterID(chapter, section).Identifier();
        // A missing node has already been reported as a failure here. NaN equals nothing, so the
        // caller's comparisons fail as well instead of reading through a null pointer.
        return node ? Position(node) : Vector2 {NAN, NAN};
    }
    // Matches the whole name and keeps the order of the children, so for a fork the first link
    // found belongs to the first child.
    std::vector<RectTransform*> Links(const std::string& name) const {
        std::vector<RectTransform*> found;
        for (engine::Transform* child : view.graph->linkParent->Children()) {
            if (child->gameObject()->Name() == name) found.push_back(dynamic_cast<RectTransform*>(child));
        }
        return found;
    }
};

struct ChapterGraphLayoutCase {
    const char* name;
    // Builds the route and returns its start node.
    std::function<ChapterNodeModel*(ChapterGraphTestRoute&)> build;
    // Section -> (columns, rows in units of vs) expected.
    std::map<int, std::pair<float, float>> expected;
    // Only the sections named here have their label checked; an empty map checks none.
    std::map<int, std::string> labels;
    // Counts the upright bars: a fork into two has two, a diamond has two more where its branches
    // join again, and three nested forks have six.
    int verticalLinks = 0;
};

const std::vector<ChapterGraphLayoutCase>& ChapterGraphLayoutCases() {
    using R = ChapterGraphTestRoute;
    // Rows are centred on the parent: two children sit at 0.5 and -0.5, four at 1.5, 0.5, -0.5 and
    // -1.5. A main section without children reads END, and one with children shows its section
    // number.
    static const std::vector<ChapterGraphLayoutCase> cases {
        {"chain of three",
         [](R& r) {
             auto *a = r.Add(1), *b = r.Add(2), *c = r.Add(3);
             R::Link(a, {b});
             R::Link(b, {c});
             return a;
         },
         {{1, {0, 0}}, {2, {1, 0}}, {3, {2, 0}}},
         {{1, "1"}, {2, "2"}, {3, "END"}},
         0},
        {"fork",
         [](R& r) {
             auto *s = r.Add(1), *a = r.Add(2), *b = r.Add(3);
             R::Link(s, {a, b});
             return s;
         },
         {{1, {0, 0}}, {2, {1, 0.5f}}, {3, {1, -0.5f}}},
         {},
         2},
        {"diamond: a section with two parents sits between them",
         [](R& r) {
             auto *s = r.Add(1), *a = r.Add(2), *b = r.Add(3), *c = r.Add(4), *d = r.Add(5);
             R::Link(s, {a, b});
             R::Link(a, {c});
             R::Link(b, {c});
             R::Link(c, {d});
             return s;
         },
         {{1, {0, 0}}, {2, {1, 0.5f}}, {3, {1, -0.5f}}, {4, {2, 0}}, {5, {3, 0}}},
         {{4, "4"}, {5, "END"}},
         4},
        {"nested forks keep their branches apart",
         [](R& r) {
             // The four leaves take one row each, from 1.5 down to -1.5, and a parent sits midway
             // between its children: section 2 at (1.5 + 0.5) / 2 = 1. The two branches are
             // therefore two rows apart, although a plain fork needs only one.
             auto *s = r.Add(1), *a = r.Add(2), *b = r.Add(3), *a1 = r.Add(4), *a2 = r.Add(5), *b1 = r.Add(6),
                  *b2 = r.Add(7);
             R::Link(s, {a, b});
             R::Link(a, {a1, a2});
             R::Link(b, {b1, b2});
             return s;
         },
         {{1, {0, 0}}, {2, {1, 1}}, {3, {1, -1}}, {4, {2, 1.5f}}, {5, {2, 0.5f}}, {6, {2, -0.5f}}, {7, {2, -1.5f}}},
         {},
         6},
        {"endings are labelled by kind",
         [](R& r) {
             auto* s = r.Add(7);
             // A good, best or bad ending is labelled by its type, while the main section beside
             // them, also without children, falls back to END.
             R::Link(s, {r.Add(8, ChapterNodeType::Ending_Good), r.Add(9, ChapterNodeType::Ending_Best),
                         r.Add(10, ChapterNodeType::Ending_Bad), r.Add(11, ChapterNodeType::Main)});
             return s;
         },
         {{7, {0, 0}}, {8, {1, 1.5f}}, {9, {1, 0.5f}}, {10, {1, -0.5f}}, {11, {1, -1.5f}}},
         {{7, "7"}, {8, "GOOD"}, {9, "BEST"}, {10, "BAD"}, {11, "END"}},
         4},
    };
    return cases;
}

TEST_F(ChapterGraphWorld, LaysOutSmallGraphsInColumnsAndRows) {
    for (const ChapterGraphLayoutCase& layout : ChapterGraphLayoutCases()) {
        SCOPED_TRACE(layout.name);
        ChapterGraphTestRoute route;
        ChapterNodeModel* start = layout.build(route);
        // Each layout gets its own view, so links and nodes from the one before can't be counted
        // again.
        view = ChapterGraphPrefab::BuildGraphView(canvasRect, layout.name, {0.0f, 0.0f}, {1700.0f, 800.0f});
        Graph().Build(start);
        EXPECT_EQ(Graph().TotalNodeCount(), static_cast<int>(layout.expected.size()));
        for (auto [section, place] : layout.expected) {
            Vector2 p = PositionOf(1, section);
            EXPECT_FLOAT_EQ(p.x, place.first * HS()) << "section " << section;
            EXPECT_FLOAT_EQ(p.y, place.second * VS()) << "section " << section;
        }
        for (auto& [section, label] : layout.labels) {
            EXPECT_EQ(Graph().GetNode(ChapterID(1, section))->nodeText->GetText(), label) << "section " << section;
        }
        int vertical = 0;
        for (engine::Transform* child : Graph().linkParent->Children()) {
            // Searching backwards from position 0 can match only at the start of the name, so this
            // is a test for the prefix.
            if (child->gameObject()->Name().rfind("Vertical link from ", 0) == 0) ++vertical;
        }
        EXPECT_EQ(vertical, layout.verticalLinks);
        // The view is destroyed and a frame stepped while the route is still alive, because
        // cleaning up the graph can reach back into the route's child lists.
        GameObject::Destroy(view.root->gameObject());
        Frame();
    }
}

TEST_F(ChapterGraphWorld, AForkJoinsEachBranchWithAVerticalLinkOfHalfARow) {
    ChapterGraphTestRoute route;
    auto *s = route.Add(1), *a = route.Add(2), *b = route.Add(3);
    ChapterGraphTestRoute::Link(s, {a, b});
    Graph().Build(s);
    std::vector<RectTransform*> links = Links("Vertical link from CP01_SE01");
    ASSERT_EQ(links.size(), 2u);
    for (RectTransform* link : links) {
        // The bar is a horizontal strip turned upright, so its length is the x size. It stands
        // halfway between the two columns and covers the half row from the parent to one child.
        EXPECT_FLOAT_EQ(link->SizeDelta().x, VS() * 0.5f);
        EXPECT_FLOAT_EQ(link->AnchoredPosition().x, HS() * 0.5f);
    }
    EXPECT_NEAR(links[0]->LocalEulerAngles().z, 90.0f, 0.01f);  // up to A
    EXPECT_NEAR(links[1]->LocalEulerAngles().z, 270.0f, 0.01f); // down to B (-90)
}

TEST_F(ChapterGraphWorld, AStartLinkThatSkipsAColumnGoesThroughAHiddenDummyUntilTheGraphIsDestroyed) {
    ChapterGraphTestRoute route;
    auto *s = route.Add(1), *a = route.Add(2), *c = route.Add(3);
    // Section 3 is a child of both 1 and 2, so it lands in column 2, and the direct link from 1
    // has to cross column 1. A dummy node holds a place there: it takes row -0.5 opposite section
    // 2 at 0.5, and section 3 sits between the two at 0.
    ChapterGraphTestRoute::Link(s, {a, c});
    ChapterGraphTestRoute::Link(a, {c});
    Graph().Build(s);

    ChapterSelectNodeBehaviour* dummy = Graph().GetNode(ChapterID(99, 0));
    ASSERT_NE(dummy, nullptr);
    EXPECT_FALSE(dummy->gameObject()->ActiveSelf());
    // The dummy is in the drawn list, which makes four, but it is not a section and so is left out
    // of the total of three.
    EXPECT_EQ(Graph().DrawnNodeList().size(), 4u);
    EXPECT_EQ(Graph().TotalNodeCount(), 3);
    EXPECT_FLOAT_EQ(Position(dummy).x, HS());
    EXPECT_FLOAT_EQ(Position(dummy).y, -0.5f * VS());
    EXPECT_FLOAT_EQ(PositionOf(1, 3).x, 2.0f * HS());
    EXPECT_FLOAT_EQ(PositionOf(1, 3).y, 0.0f);
    // The bar across the dummy's column: two half-links of hs/2 meeting at the dummy.
    auto left = Links("Link to CP99_SE00"), right = Links("Link from CP99_SE00");
    ASSERT_EQ(left.size(), 1u);
    ASSERT_EQ(right.size(), 1u);
    EXPECT_FLOAT_EQ(left[0]->SizeDelta().x, HS() * 0.5f);
    EXPECT_FLOAT_EQ(right[0]->SizeDelta().x, HS() * 0.5f);
    EXPECT_FLOAT_EQ(left[0]->AnchoredPosition().x, HS());
    // The build adds the dummy to the start node's own children. That list belongs to the content
    // and outlives the view, so without the removal checked below, the dummies of earlier graphs
    // would be left in it.
    ASSERT_EQ(s->ChildNodes().size(), 3u);
    EXPECT_EQ(s->ChildNodes().back()->ChapterID(), ChapterID(99, 0));

    GameObject::Destroy(view.root->gameObject());
    Frame();
    ASSERT_EQ(s->ChildNodes().size(), 2u);
    EXPECT_EQ(s->ChildNodes()[0], a);
    EXPECT_EQ(s->ChildNodes()[1], c);
}

TEST_F(ChapterGraphWorld, GameOverEndingsHangOneThreeAndSixRowsBelowTheirSection) {
    ChapterGraphTestRoute route;
    auto *s = route.Add(1, ChapterNodeType::Main, 3), *a = route.Add(2);
    ChapterGraphTestRoute::Link(s, {a});
    Graph().Build(s);
    const auto& overs = Graph().DrawnGameOverEndingNodeList();
    ASSERT_EQ(overs.size(), 3u);
    // The gaps grow by one row each time: 1, then 2 more, then 3 more, which gives 1, 3 and 6 rows
    // below the section.
    const float rows[] = {-1.0f, -3.0f, -6.0f};
    for (std::size_t k = 0; k < overs.size(); ++k) {
        EXPECT_FLOAT_EQ(Position(overs[k]).x, 0.0f);
        EXPECT_FLOAT_EQ(Position(overs[k]).y, rows[k] * VS());
        EXPECT_EQ(overs[k]->nodeText->GetText(), "Ending");
        // A game over node carries the ID of the section it hangs from, so an ID alone doesn't
        // tell the two kinds of node apart.
        EXPECT_EQ(overs[k]->ChapterID(), ChapterID(1, 1));
    }
    EXPECT_EQ(overs[0]->gameObject()->Name(), "GameOverNode_CP01_SE01");
    EXPECT_EQ(Graph().TotalNodeCount(), 2);
    // The content grew to hold the lowest one.
    EXPECT_GE(Graph().scrollViewContent->SizeDelta().y, (6.0f * VS() + VS() * 0.5f) * 2.0f);
    EXPECT_EQ(Links("Game over link from CP01_SE01").size(), 3u);
}

// The first four flags describe the record entry that goes in, and the rest say what the node must
// look like afterwards.
struct ChapterGraphStateCase {
    const char* name;
    bool hasEntry, available, finished, started;
    bool unlocked, interactable, lockShown, finishShown, startedShown;
    float alpha;
};

TEST_F(ChapterGraphWorld, NodesShowTheRecordStateOfTheirSection) {
    // A finished section shows the finish mark alone, although it was also started. A known
    // section that is not available has no lock, but it can't be touched and is dimmed to 0.3.
    const ChapterGraphStateCase cases[] = {
        {"no entry", false, false, false, false, false, false, true, false, false, 1.0f},
        {"available", true, true, false, false, true, true, false, false, false, 1.0f},
        {"started", true, true, false, true, true, true, false, false, true, 1.0f},
        {"finished", true, true, true, true, true, true, false, true, false, 1.0f},
        {"known, not available", true, false, false, false, true, false, false, false, false, 0.3f},
    };
    ChapterGraphTestRoute route;
    std::vector<ChapterNodeModel*> chain;
    // Case i belongs to section i + 1, so one chain shows all the states at once.
    for (int s = 1; s <= static_cast<int>(std::size(cases)); ++s) chain.push_back(route.Add(s));
    for (std::size_t i = 0; i + 1 < chain.size(); ++i) ChapterGraphTestRoute::Link(chain[i], {chain[i + 1]});
    Graph().Build(chain.front());
    std::vector<std::unique_ptr<ChapterRecordModel>> entries;
    for (int s = 1; s <= static_cast<int>(std::size(cases)); ++s) {
        const ChapterGraphStateCase& c = cases[s - 1];
        // A section without an entry is left out of the list instead of being passed as an empty
        // model, so its node has to come out locked without being named.
        if (!c.hasEntry) continue;
        auto entry = std::make_unique<ChapterRecordModel>(ChapterID(1, s));
        entry->SetIsAvailable(c.available);
        entry->SetIsFinish(c.finished);
        // The record's unlock flag stands for a section that was started. The node's own unlocked
        // state follows from having an entry at all, as the row "available" shows: not started,
        // yet unlocked.
        entry->SetIsUnlock(c.started);
        entries.push_back(std::move(entry));
    }
    Graph().SetNode(entries);
    Frame();
    for (int s = 1; s <= static_cast<int>(std::size(cases)); ++s) {
        const ChapterGraphStateCase& c = cases[s - 1];
        SCOPED_TRACE(c.name);
        ChapterSelectNodeBehaviour* node = Graph().GetNode(ChapterID(1, s));
        // The states are drawn through the button's target graphic, so its sprite and alpha are
        // checked and not those of the node's other images.
        auto* image = dynamic_cast<engine::Image*>(node->button->TargetGraphic());
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(node->IsUnlocked(), c.unlocked);
        EXPECT_EQ(image->GetSprite(), c.unlocked ? node->nodeImage : node->unavailableNodeImage);
        EXPECT_EQ(node->button->Interactable(), c.interactable);
        EXPECT_EQ(node->lockImage->gameObject()->ActiveSelf(), c.lockShown);
        EXPECT_EQ(node->finishImage->gameObject()->ActiveSelf(), c.finishShown);
        EXPECT_EQ(node->startedImage->gameObject()->ActiveSelf(), c.startedShown);
        EXPECT_FLOAT_EQ(image->GetColor().a, c.alpha);
        EXPECT_EQ(node->nodeText->GetColor(), c.unlocked ? node->enabledMaterial.color : node->disabledMaterial.color);
    }
}

TEST_F(ChapterGraphWorld, AGameOverNodeSeenTakesItsRedLookAndATapRaisesItsSection) {
    ChapterGraphTestRoute route;
    auto *s = route.Add(1, ChapterNodeType::Main, 1), *a = route.Add(2);
    ChapterGraphTestRoute::Link(s, {a});
    Graph().Build(s);
    ChapterSelectNodeBehaviour* over = Graph().DrawnGameOverEndingNodeList().front();
    EXPECT_FALSE(over->button->Interactable());
    over->SetUnlock(true);
    // Both flags are set before the node's look is checked, as an unlocked node that isn't
    // available would keep its dimmed, untouchable state.
    over->SetAvailable(true);
    auto* image = dynamic_cast<engine::Image*>(over->button->TargetGraphic());
    EXPECT_EQ(image->GetSprite(), over->nodeImage);
    EXPECT_NE(over->nodeImage, Graph().GetNode(ChapterID(1, 1))->nodeImage);

    ChapterSelectNodeBehaviour* second = Graph().GetNode(ChapterID(1, 2));
    second->SetUnlock(true);
    second->SetAvailable(true);
    std::vector<ChapterID> clicked;
    engine::Connection connection = second->OnButtonClicked.Subscribe(
        [&](GameObject* sender, ChapterID id) {
            // The sender is the node's own object, not the button inside it that received the tap.
            EXPECT_EQ(sender, second->gameObject());
            clicked.push_back(id);
        });
    Frame();
    Tap(second->button->gameObject());
    ASSERT_EQ(clicked.size(), 1u);
    EXPECT_EQ(clicked[0], ChapterID(1, 2));
}

TEST_F(ChapterGraphWorld, BadContentIsLoggedAndTheSoundPartIsDrawn) {
    // The capture must exist before Build, since the warnings are written while the graph is
    // built.
    testing_support::LogCapture log;
    ChapterGraphTestRoute route;
    auto *a = route.Add(1), *b = route.Add(2), *c = route.Add(3), *d = route.Add(4);
    auto* twin = route.Add(2); // a second node object for section 2
    ChapterGraphTestRoute::Link(a, {b, nullptr, twin});
    ChapterGraphTestRoute::Link(b, {c});
    ChapterGraphTestRoute::Link(c, {a, d}); // back to the start: a cycle
    Graph().Build(a);

    // With the null child, the twin and the link back to the start left out, a plain chain of four
    // remains, and section 4 ends up in column 3.
    EXPECT_EQ(Graph().TotalNodeCount(), 4);
    EXPECT_FLOAT_EQ(PositionOf(1, 4).x, 3.0f * HS());
    EXPECT_FLOAT_EQ(PositionOf(1, 4).y, 0.0f);
    const std::vector<std::string> warnings = log.Texts(engine::LogLevel::Warning);
    auto logged = [&](const std::string& text) {
        return std::find(warnings.begin(), warnings.end(), text) != warnings.end();
    };
    EXPECT_TRUE(logged("The chapter graph of CP01_SE01 has a cycle: CP01_SE03 leads back to CP01_SE01; that link is not drawn."));
    EXPECT_TRUE(logged("The chapter graph of CP01_SE01: a child of CP01_SE01 failed to load; it is left out."));
    EXPECT_TRUE(logged("The chapter graph of CP01_SE01 holds a second node for CP01_SE02; the second one is left out."));
    // The three messages above must be all there is about the graph, so a fault reported twice
    // also fails.
    EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(),
                            [](const std::string& w) { return w.rfind("The chapter graph", 0) == 0; }),
              3);
}

TEST_F(ChapterGraphWorld, EveryRouteOfTheFullStoryDrawsEachSectionOnceWithoutOverlaps) {
    SeedChapterGraph& seed = SeedChapterGraph::Shared();
    for (auto [chapter, sections] : SeedChapterGraph::CHAPTERS) {
        SCOPED_TRACE(chapter);
        view = ChapterGraphPrefab::BuildGraphView(canvasRect, "Route", {0.0f, 0.0f}, {1700.0f, 800.0f});
        Graph().Build(seed.Start(chapter));
        EXPECT_EQ(Graph().TotalNodeCount(), sections);
        std::set<std::pair<int, int>> places;
        // The drawn list also holds the hidden dummies, so a section may not share its place with
        // one of those either. Rounding to whole units keeps tiny float differences from hiding an
        // overlap.
        for (ChapterSelectNodeBehaviour* node : Graph().DrawnNodeList()) {
            Vector2 p = Position(node);
            EXPECT_TRUE(places.insert({static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))}).second)
                << node->ChapterID().Identifier() << " shares its place";
        }
        // The seed graph is shared between tests, so the view is destroyed to take its dummies out
        // of the seed before the next chapter is drawn.
        GameObject::Destroy(view.root->gameObject());
        Frame();
    }
}

} // namespace
