/*
 * Runs an AssetSystem against a temporary content folder and follows requests from address to
 * catalog entry, file, loader and handle. An asynchronous request completes in an Update of a
 * later frame, so tests move on with Frame() and use a bare Update() to show that nothing arrives
 * early. Handles own the references: an asset stays loaded while a handle holds it, and letting go
 * of a pending handle cancels its callback. Tests therefore keep handles in variables even where
 * they read just the callback's result. The last test does the same through the process-wide
 * Assets facade.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/assets/Assets.h"
#include "engine/assets/JsonAssetLoader.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

// lines starts at 7 so that a test can tell a default that was kept from a value read out of a
// file.
struct SceneModel {
    std::string title;
    int lines = 7;
    template <class V>
    void VisitFields(V& v) {
        // Pairs a JSON key with a reference to the field, through which the loader fills it in.
        v("title", title);
        v("lines", lines);
    }
};

struct CGModel {
    std::string id;
    template <class V>
    void VisitFields(V& v) {
        v("id", id);
    }
};

// Has to match the first address in kCatalog character for character, as lookup is exact.
const char* const kSceneAddress = "Assets/ScriptableObjects/Story/StorySceneModels/StorySceneModels_CP03_SE01.asset";

// The label "CG" lists b, a, c: catalog order, not name order.
const char* const kCatalog = R"({"assets": [
  {"address": "Assets/ScriptableObjects/Story/StorySceneModels/StorySceneModels_CP03_SE01.asset",
   "type": "SceneModel", "file": "story/CP03_SE01.json"},
  {"address": "cg/b", "type": "CG", "file": "cg/b.json", "labels": ["CG"]},
  {"address": "cg/a", "type": "CG", "file": "cg/a.json", "labels": ["CG", "Mixed"]},
  {"address": "cg/c", "type": "CG", "file": "cg/c.json", "labels": ["CG"]},
  {"address": "cg/lost", "type": "CG", "file": "cg/lost.json", "labels": ["Mixed"]},
  {"address": "missing", "type": "SceneModel", "file": "story/none.json"},
  {"address": "broken", "type": "SceneModel", "file": "story/broken.json"},
  {"address": "wrongKind", "type": "SceneModel", "file": "story/wrong.json"},
  {"address": "noLoader", "type": "Video", "file": "story/CP03_SE01.json"},
  {"address": "throws", "type": "Throwing", "file": "story/CP03_SE01.json"}
]})";

// Members are destroyed in reverse order, so the content folder outlives the system that reads
// from it.
struct AssetSystemTest : ::testing::Test {
    data_tests::TempFolder content;
    AssetSystem assets;
    testing_support::LogCapture log;

    void SetUp() override {
        // Time is shared by the whole process, and the frame it counts decides when a request may
        // complete.
        Time::Reset();
        content.Write("catalog.json", kCatalog);
        // No "lines" key, so the default stays, and an unknown key, which must not fail the load.
        content.Write("story/CP03_SE01.json", R"({"title": "Night Shift", "unknownKey": [1, 2]})");
        content.Write("story/broken.json", R"({"title": "Night)");
        content.Write("story/wrong.json", R"({"lines": "seven"})");
        // Doubled braces stand for literal ones: for "a" the text is {"id": "a"}. The files
        // cg/lost.json and story/none.json are in the catalog but not written, so loading them
        // fails.
        for (const char* id : {"a", "b", "c"}) content.Write(std::string("cg/") + id + ".json", Format(R"({{"id": "{0}"}})", id));
        // catalog.json must be in place before this call, which gathers the catalogs.
        ASSERT_TRUE(assets.SetContentRoot(content.Path()));
        JsonAssetLoader::Register<SceneModel>(assets, "SceneModel");
        JsonAssetLoader::Register<CGModel>(assets, "CG");
        // The system has to catch what a loader throws and turn it into a failed load that carries
        // the exception's text.
        assets.RegisterTextLoader<SceneModel>("Throwing", [](const std::string&, const AssetCatalog::Entry&,
                                                             std::string&) -> std::shared_ptr<SceneModel> {
            throw std::runtime_error("boom");
        });
    }
    void TearDown() override { Time::Reset(); }

    // The next frame, as the frame loop runs it.
    void Frame() {
        // The frame has to advance before the update: an Update within the frame of the request
        // leaves that request waiting.
        Time::BeginFrame(0.1f);
        assets.Update();
    }
    // Error texts name files by their full path, which differs with the temporary folder.
    std::string File(const char* relative) const { return (content.Path() / relative).string(); }
};

TEST_F(AssetSystemTest, LoadCompletesThroughTheCallbackOnALaterFrame) {
    std::vector<SceneModel*> delivered;
    // The handle must live until the callback has run; a temporary would be destroyed at once and
    // cancel the request.
    auto handle = assets.LoadAsync<SceneModel>(kSceneAddress, [&](SceneModel* model) { delivered.push_back(model); });
    EXPECT_EQ(handle.Status(), AssetStatus::Loading);
    EXPECT_EQ(handle.Get(), nullptr);

    assets.Update(); // still the frame of the request
    EXPECT_TRUE(delivered.empty());
    EXPECT_FALSE(assets.IsLoaded(kSceneAddress));

    Frame();
    ASSERT_EQ(delivered.size(), 1u);
    ASSERT_NE(delivered[0], nullptr);
    EXPECT_EQ(delivered[0], handle.Get());
    EXPECT_EQ(handle.Status(), AssetStatus::Succeeded);
    EXPECT_EQ(handle->title, "Night Shift");
    EXPECT_EQ(handle->lines, 7) << "a key missing from the file keeps the new object's value";

    Frame();
    EXPECT_EQ(delivered.size(), 1u) << "the callback runs once";
}

TEST_F(AssetSystemTest, CachedAssetStillArrivesOnALaterFrameAndIsShared) {
    // Puts the asset in the cache, so the second request has no file to wait for and still may not
    // call back early.
    auto first = assets.LoadNow<SceneModel>(kSceneAddress);
    ASSERT_TRUE(first.Succeeded());

    SceneModel* delivered = nullptr;
    bool called = false;
    auto second = assets.LoadAsync<SceneModel>(kSceneAddress, [&](SceneModel* model) {
        called = true;
        delivered = model;
    });
    assets.Update();
    EXPECT_FALSE(called);
    Frame();
    EXPECT_TRUE(called);
    EXPECT_EQ(delivered, first.Get());
    // One reference for each of the two handles, which share a single object.
    EXPECT_EQ(assets.ReferenceCount(kSceneAddress), 2);
}

TEST_F(AssetSystemTest, RequestMadeInACallbackWaitsForALaterFrame) {
    // Declared outside the callback, because a handle local to it would be released when the
    // callback returns and cancel the inner request.
    AssetHandle<CGModel> inner;
    std::vector<std::string> events;
    auto outer = assets.LoadAsync<SceneModel>(kSceneAddress, [&](SceneModel*) {
        events.push_back("outer");
        inner = assets.LoadAsync<CGModel>("cg/a", [&](CGModel* cg) { events.push_back("inner " + cg->id); });
    });
    // The outer callback runs inside this frame's Update, so the inner request belongs to the same
    // frame. The extra Update must leave it pending; the next Frame completes it.
    Frame();
    assets.Update();
    EXPECT_EQ(events, (std::vector<std::string> {"outer"}));
    Frame();
    EXPECT_EQ(events, (std::vector<std::string> {"outer", "inner a"}));
}

TEST_F(AssetSystemTest, LabelLoadDeliversEachAssetInCatalogOrderThenTheWholeList) {
    std::vector<std::string> events;
    // The first callback gets the assets one by one, the second the finished list.
    auto handle = assets.LoadLabelAsync<CGModel>(
        "CG", [&](CGModel* cg) { events.push_back(cg->id); },
        [&](const std::vector<CGModel*>& all) { events.push_back("all " + std::to_string(all.size())); });
    // Requested after the label load, so its callback comes after "all 3" although both complete
    // in one Update.
    auto earlier = assets.LoadAsync<SceneModel>(kSceneAddress, [&](SceneModel*) { events.push_back("scene"); });
    Frame();
    EXPECT_EQ(events, (std::vector<std::string> {"b", "a", "c", "all 3", "scene"}))
        << "assets in catalog order; callbacks in request order";
    EXPECT_EQ(handle.Status(), AssetStatus::Succeeded);
    EXPECT_EQ(handle.Addresses(), (std::vector<std::string> {"cg/b", "cg/a", "cg/c"}));
    ASSERT_EQ(handle.Assets().size(), 3u);
    EXPECT_EQ(handle.Assets()[1]->id, "a");
}

TEST_F(AssetSystemTest, AnAssetIsUnloadedWhenItsLastHandleLetsGo) {
    auto first = assets.LoadNow<SceneModel>(kSceneAddress);
    // Watches the object without holding it, which lets the end of the test prove that it was
    // destroyed and not just forgotten by the system.
    std::weak_ptr<SceneModel> object = first.Shared();
    {
        auto second = assets.LoadNow<SceneModel>(kSceneAddress);
        EXPECT_EQ(assets.ReferenceCount(kSceneAddress), 2);
    }
    EXPECT_EQ(assets.ReferenceCount(kSceneAddress), 1) << "a destroyed handle releases";

    auto label = assets.LoadLabelNow<CGModel>("CG");
    auto alsoA = assets.LoadNow<CGModel>("cg/a");
    // The scene plus cg/a, cg/b and cg/c, where cg/a has two holders. Releasing the label drops b
    // and c and leaves the scene and cg/a.
    EXPECT_EQ(assets.LoadedCount(), 4u);
    label.Release();
    EXPECT_EQ(assets.LoadedCount(), 2u) << "the label's other assets are unloaded, cg/a is still held";
    EXPECT_EQ(assets.ReferenceCount("cg/a"), 1);

    // The new handle exists before the old reference is dropped, so the count goes from 1 to 2 and
    // back to 1, and the asset stays loaded throughout.
    first = assets.LoadNow<SceneModel>(kSceneAddress); // move assignment releases the old reference
    EXPECT_EQ(assets.ReferenceCount(kSceneAddress), 1);
    first.Release();
    first.Release(); // twice is harmless
    EXPECT_FALSE(assets.IsLoaded(kSceneAddress));
    EXPECT_TRUE(object.expired());
    EXPECT_EQ(first.Status(), AssetStatus::None);
    EXPECT_EQ(first.Get(), nullptr);
}

TEST_F(AssetSystemTest, ReleasingBeforeCompletionCancelsTheCallback) {
    bool called = false;
    auto handle = assets.LoadAsync<SceneModel>(kSceneAddress, [&](SceneModel*) { called = true; });
    handle.Release();
    Frame();
    EXPECT_FALSE(called);
    EXPECT_FALSE(assets.IsLoaded(kSceneAddress));
    // The request itself leaves the queue too, not just its callback.
    EXPECT_EQ(assets.PendingCount(), 0u);
}

TEST_F(AssetSystemTest, ACallbackMayReleaseItsOwnAndOtherHandles) {
    AssetListHandle<CGModel> label;
    AssetHandle<SceneModel> later;
    std::vector<std::string> seen;
    bool laterCalled = false;
    // Both handles are captured by reference and assigned before Frame() runs the callbacks.
    // Releasing label during its first delivery, "b", must stop "a", "c" and the final list;
    // releasing later must stop a callback due in the same Update.
    label = assets.LoadLabelAsync<CGModel>(
        "CG",
        [&](CGModel* cg) {
            seen.push_back(cg->id);
            label.Release();
            later.Release();
        },
        [&](const std::vector<CGModel*>&) { seen.push_back("all"); });
    later = assets.LoadAsync<SceneModel>(kSceneAddress, [&](SceneModel*) { laterCalled = true; });
    Frame();
    EXPECT_EQ(seen, (std::vector<std::string> {"b"}));
    EXPECT_FALSE(laterCalled);
    EXPECT_EQ(assets.LoadedCount(), 0u);
}

// The level is part of the case: an unknown address is a warning, the other failures are errors.
struct FailureCase {
    const char* address;
    LogLevel level;
    // The start of the logged line; the handle's Error() says the same.
    std::string line;
};

TEST_F(AssetSystemTest, FailedLoadsCompleteWithAFailedStatusAndALogLine) {
    // The table is built inside the test because File() needs this run's temporary folder. The
    // last row's file is readable and has a loader, but yields a type other than the one
    // requested.
    const std::vector<FailureCase> cases = {
        {"unknown", LogLevel::Warning, "Unknown asset address \"unknown\""},
        {"missing", LogLevel::Error,
         "Asset \"missing\" failed to load: the file " + File("story/none.json") + " is missing"},
        {"broken", LogLevel::Error,
         "Asset \"broken\" failed to load: " + File("story/broken.json") + ": not valid JSON"},
        {"wrongKind", LogLevel::Error,
         "Asset \"wrongKind\" failed to load: " + File("story/wrong.json") +
             ": lines: expected a 32-bit integer, found a string"},
        {"noLoader", LogLevel::Error, "Asset \"noLoader\" failed to load: no loader for the type Video"},
        {"throws", LogLevel::Error, "Asset \"throws\" failed to load: the Throwing loader failed: boom"},
        {"cg/a", LogLevel::Error, "Asset \"cg/a\" failed to load: it is a CG, not a SceneModel"},
    };
    for (const FailureCase& failure : cases) {
        SCOPED_TRACE(failure.address);
        // Leaves just this case's output for the count of lines below.
        log.lines.clear();
        int calls = 0;
        SceneModel sentinel;
        // Starts as non-null, so finding nullptr later proves that the callback passed it.
        SceneModel* delivered = &sentinel;
        auto handle = assets.LoadAsync<SceneModel>(failure.address, [&](SceneModel* model) {
            ++calls;
            delivered = model;
        });
        Frame();
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(delivered, nullptr);
        EXPECT_EQ(handle.Status(), AssetStatus::Failed);
        EXPECT_EQ(handle.Get(), nullptr);
        // The handle's error and the log line are both checked by their start, since a parser may
        // add details after it.
        EXPECT_TRUE(handle.Error().starts_with(failure.line)) << handle.Error();
        std::vector<std::string> lines = log.Texts(failure.level);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_TRUE(lines[0].starts_with(failure.line)) << lines[0];
        // The failed handle is still alive here, so the zero does not come from its release.
        EXPECT_EQ(assets.LoadedCount(), 0u) << "a failed load holds nothing";
    }
}

TEST_F(AssetSystemTest, WrongTypeOfACachedAssetFailsWithoutTouchingIt) {
    auto cg = assets.LoadNow<CGModel>("cg/a");
    auto wrong = assets.LoadNow<SceneModel>("cg/a");
    EXPECT_EQ(wrong.Status(), AssetStatus::Failed);
    // The failed handle took no reference, and releasing it may not take one away: a count of 0
    // would unload the asset that cg still holds.
    EXPECT_EQ(assets.ReferenceCount("cg/a"), 1);
    wrong.Release();
    EXPECT_EQ(assets.ReferenceCount("cg/a"), 1);
}

TEST_F(AssetSystemTest, LabelLoadsReportTheAssetsThatFailed) {
    std::vector<CGModel*> delivered;
    // "Mixed" covers cg/a, which loads, and cg/lost, whose file is absent. One failure marks the
    // whole handle as failed, yet the callback still gets the asset that loaded.
    auto mixed = assets.LoadLabelAsync<CGModel>("Mixed", [&](const std::vector<CGModel*>& all) { delivered = all; });
    bool unknownCalled = false;
    // A label nobody carries still completes: the callback runs with an empty list, so a caller
    // waiting for it is not left hanging.
    auto unknown = assets.LoadLabelAsync<CGModel>("Nothing", [&](const std::vector<CGModel*>& all) {
        unknownCalled = true;
        EXPECT_TRUE(all.empty());
    });
    Frame();
    ASSERT_EQ(delivered.size(), 1u) << "the assets that loaded are delivered";
    EXPECT_EQ(delivered[0]->id, "a");
    EXPECT_EQ(mixed.Status(), AssetStatus::Failed);
    EXPECT_NE(mixed.Error().find("Asset \"cg/lost\" failed to load"), std::string::npos) << mixed.Error();

    EXPECT_TRUE(unknownCalled);
    EXPECT_EQ(unknown.Status(), AssetStatus::Failed);
    EXPECT_EQ(unknown.Error(), "Unknown asset label \"Nothing\"");
}

TEST_F(AssetSystemTest, LoadNowIsDoneAtOnceWithoutAnUpdate) {
    auto scene = assets.LoadNow<SceneModel>(kSceneAddress);
    EXPECT_EQ(scene.Status(), AssetStatus::Succeeded);
    EXPECT_EQ(scene->title, "Night Shift");
    // These handles are temporaries, released at the end of their statement; the failed load
    // leaves nothing pending either.
    EXPECT_EQ(assets.LoadNow<SceneModel>("missing").Status(), AssetStatus::Failed);
    EXPECT_EQ(assets.LoadLabelNow<CGModel>("CG").Assets().size(), 3u);
    EXPECT_EQ(assets.PendingCount(), 0u);
}

TEST_F(AssetSystemTest, ContentRootGathersEveryCatalogWithFilesBesideIt) {
    content.Write("audio/catalog.json",
                  R"({"assets": [{"address": "Assets/Audio/BGM/Title.mp3", "type": "Text", "file": "bgm/title.txt"}]})");
    // The path is relative to the catalog's own folder, so "bgm/title.txt" is looked up under
    // audio, not under the content root.
    content.Write("audio/bgm/title.txt", "la la");
    // A text loader gets the file's contents and may produce a type of its own, here a plain
    // string.
    assets.RegisterTextLoader<std::string>("Text", [](const std::string& bytes, const AssetCatalog::Entry&,
                                                      std::string&) { return std::make_shared<std::string>(bytes); });
    // SetUp has already set this root; the second call gathers the catalogs again and picks up the
    // one just written.
    ASSERT_TRUE(assets.SetContentRoot(content.Path()));
    EXPECT_EQ(*assets.LoadNow<std::string>("Assets/Audio/BGM/Title.mp3"), "la la");
    EXPECT_TRUE(assets.LoadNow<SceneModel>(kSceneAddress).Succeeded()) << "the root catalog is kept too";
}

TEST_F(AssetSystemTest, MissingContentFolderIsLoggedAndLeavesAnEmptyCatalog) {
    // The catalog gathered in SetUp is dropped even though the call fails, so an address that was
    // known before no longer loads.
    EXPECT_FALSE(assets.SetContentRoot(content / "nowhere"));
    EXPECT_EQ(assets.Catalog().Size(), 0u);
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 1u);
    EXPECT_EQ(assets.LoadNow<SceneModel>(kSceneAddress).Status(), AssetStatus::Failed);
}

TEST_F(AssetSystemTest, HandlesOutliveTheSystemSafely) {
    // A system apart from the fixture's, so that it can be destroyed while its handles live on.
    auto system = std::make_unique<AssetSystem>();
    system->SetContentRoot(content.Path());
    JsonAssetLoader::Register<SceneModel>(*system, "SceneModel");
    auto loaded = system->LoadNow<SceneModel>(kSceneAddress);
    // Already cached, but still pending because no frame passes. FAIL() makes sure that destroying
    // the system does not run the callback.
    auto pending = system->LoadAsync<SceneModel>(kSceneAddress, [](SceneModel*) { FAIL(); });
    system.reset();
    EXPECT_EQ(loaded->title, "Night Shift") << "the handle keeps its object";
    // With the system gone nothing can complete the request, so it stays in Loading; the releases
    // below must work without the system as well.
    EXPECT_EQ(pending.Status(), AssetStatus::Loading);
    loaded.Release();
    pending.Release();
}

// The process-wide facade reads the content folder from the environment.
TEST_F(AssetSystemTest, FacadeMakesItsSystemFromTheEnvironment) {
    const char* old = std::getenv(Assets::CONTENT_DIR_VARIABLE);
    // Copied, because the text behind getenv's pointer may change with the setenv below;
    // afterwards old is just compared with null.
    std::string saved = old != nullptr ? old : "";
    setenv(Assets::CONTENT_DIR_VARIABLE, content.Path().c_str(), 1);
    // Drops a system made earlier, so the next one is created with the variable set above.
    Assets::Reset();
    Assets::Update();
    EXPECT_FALSE(Assets::Exists()) << "the frame loop's update makes no system";

    // System() creates the system on first use, and the loader has to be registered on it before
    // the request is made.
    JsonAssetLoader::Register<SceneModel>(Assets::System(), "SceneModel");
    std::string title;
    auto handle = Assets::LoadAsync<SceneModel>(kSceneAddress, [&](SceneModel* model) { title = model->title; });
    // Still the frame of the request, so the title must stay empty until BeginFrame has moved on.
    Assets::Update();
    EXPECT_EQ(title, "");
    Time::BeginFrame(0.1f);
    Assets::Update();
    EXPECT_EQ(title, "Night Shift");
    EXPECT_EQ(Assets::System().ContentRoot(), content.Path());

    handle.Release();
    // Drops the system bound to the temporary folder, so code that runs later does not get it.
    Assets::Reset();
    // Unset and empty are different states, so a variable that was not there before is removed
    // instead of set to "".
    if (old != nullptr) {
        setenv(Assets::CONTENT_DIR_VARIABLE, saved.c_str(), 1);
    } else {
        unsetenv(Assets::CONTENT_DIR_VARIABLE);
    }
}

} // namespace
