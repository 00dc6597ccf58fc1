/*
 * Exercises the record store inside scenes: it loads the save files at start, saves them when
 * focus is lost or the game quits, and copes with files that are damaged, locked or left over from
 * a crash. StartGame puts a store on a scene object, the store fills the shared record assets, and
 * tests compare those assets, the files in the data folder and the captured log. Loading is gated
 * by the static isLoaded, so a test that starts the game again clears it and builds new assets.
 * Other tests work on the assets and the JSON writers directly.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "RecordTestFolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "records/GameRecordAssets.h"
#include "records/RecordFile.h"
#include "support/LogCapture.h"

using engine::LogLevel;
using testing_support::LogCapture;

namespace {

// Not in sorted order; tests that compare it with a folder listing sort a copy first. Its size
// also stands for the number of record assets, one file each.
const std::vector<std::string> SAVE_FILES = {
    "chapterRecord.dat",          "playerAcRecord.dat",        "characterGiftingRecord.dat",
    "characterRelationshipRecord.dat", "dialogueDatabaseRecord.dat", "breedingOperationRecord.dat",
    "storyResumeRecord.dat",
};

// A data folder, a set of record assets with the shipped authored content, and a scene
// manager with two scenes: "First" puts a record store on the app root, which is then
// kept across loads; "Second" holds a store of its own.
struct PlayerPersistentDataTest : RecordTestFolder {
    std::unique_ptr<GameRecordAssets> assets;
    std::unique_ptr<engine::SceneManager> scenes;

    void SetUp() override {
        RecordTestFolder::SetUp();
        assets = std::make_unique<GameRecordAssets>(ContentFolder());
    }
    void TearDown() override {
        // The scenes go first, while the assets and the data folder they use still exist. A test
        // that never started the game has no scene manager.
        if (scenes) scenes->UnloadAll();
        scenes.reset();
        RecordTestFolder::TearDown();
    }

    // Builds a new scene manager and loads First, which creates the store; the records are loaded
    // by the time this returns. The kept object survives a later LoadScene, so a test can have two
    // stores alive. Returns null if no store was found. The pointer is good only while the store's
    // object lives.
    PlayerPersistentData* StartGame() {
        scenes = std::make_unique<engine::SceneManager>();
        scenes->RegisterScene("First", [this](engine::Scene& scene) {
            AddPlayerPersistentData(*scene.CreateGameObject("MainApp"), *assets);
        });
        scenes->RegisterScene("Second", [this](engine::Scene& scene) {
            AddPlayerPersistentData(*scene.CreateGameObject("Store"), *assets);
        });
        engine::Scene* first = scenes->LoadScene("First");
        // As the app root does once it is awake.
        engine::GameObject::DontDestroyOnLoad(first->Find("MainApp"));
        return StoreCount() > 0 ? Stores().front() : nullptr;
    }
    std::vector<PlayerPersistentData*> Stores() const {
        std::vector<PlayerPersistentData*> found;
        for (engine::Scene* scene : scenes->LoadedScenes()) {
            for (auto* store : scene->FindObjectsOfType<PlayerPersistentData>()) found.push_back(store);
        }
        return found;
    }
    std::size_t StoreCount() const { return Stores().size(); }

    std::vector<std::string> FilesInFolder() const { return engine::Files::List(folder); }
    // Text of the shipped content for this save file. The placeholder makes a missing content file
    // show up as a mismatch rather than as two empty texts that agree.
    static std::string Authored(const std::string& saveFile) {
        return engine::Files::ReadText(GameRecordAsset::AuthoredContentPath(ContentFolder(), saveFile)).value_or("<missing>");
    }
};

TEST_F(PlayerPersistentDataTest, ANewGameLoadsTheAuthoredContentAndWritesOnlyWhenFocusIsLost) {
    LogCapture log;
    StartGame();
    EXPECT_TRUE(PlayerPersistentData::isLoaded);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Game loaded."));
    EXPECT_TRUE(FilesInFolder().empty());
    EXPECT_TRUE(assets->chapterRecordAsset.ChapterRecord().isChapterUnlock(ChapterID(1, 1)));
    EXPECT_EQ(assets->playerAccountRecordAsset.PlayerAccountRecord().StoryTicketAmount(), 5);
    EXPECT_EQ(assets->playerAccountRecordAsset.PlayerAccountRecord().MotelLv(), 1);

    // Gaining focus must not save. Losing it writes all seven files even though nothing was
    // changed, and each one equals its authored text byte for byte.
    scenes->SendApplicationFocus(true);
    EXPECT_TRUE(FilesInFolder().empty());
    scenes->SendApplicationFocus(false);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Game saved."));
    std::vector<std::string> expected = SAVE_FILES;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FilesInFolder(), expected);
    for (const auto& file : SAVE_FILES) EXPECT_EQ(Text(file), Authored(file)) << file;
}

TEST_F(PlayerPersistentDataTest, TheAuthoredContentIsExactlyANewGame) {
    // Each record reset by hand writes what the content file holds.
    GameRecordAssets reset(ContentFolder());
    for (GameRecordAsset* asset : reset.All()) asset->Reset();
    for (GameRecordAsset* asset : reset.All()) asset->Save();
    for (const auto& file : SAVE_FILES) EXPECT_EQ(Text(file), Authored(file)) << file;
}

TEST_F(PlayerPersistentDataTest, MissingAuthoredContentStartsANewGameWithAnError) {
    LogCapture log;
    // The assets read their content when constructed, so the errors, one for each record, are
    // there before any store exists.
    GameRecordAssets fallback(folder / "no-content-here");
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), SAVE_FILES.size());
    EXPECT_TRUE(fallback.chapterRecordAsset.ChapterRecord().isChapterUnlock(ChapterID(1, 1)));
    EXPECT_EQ(fallback.playerAccountRecordAsset.PlayerAccountRecord().StoryTicketAmount(), 5);
}

// The first start set isLoaded, so the store in Second must leave the shared assets alone: 70
// coins stay in memory although the file now says 1. On focus loss both stores write the same
// assets, which logs twice and puts 70 in the file.
TEST_F(PlayerPersistentDataTest, ALaterStoreNeitherReloadsNorResetsAndBothSave) {
    StartGame();
    assets->playerAccountRecordAsset.PlayerAccountRecord().AddCoin(70);
    Write("playerAcRecord.dat", R"({"coinAmount":1})"); // must not be read again
    scenes->LoadScene("Second");
    ASSERT_EQ(StoreCount(), 2u);
    EXPECT_EQ(assets->playerAccountRecordAsset.PlayerAccountRecord().CoinAmount(), 70);

    LogCapture log;
    scenes->SendApplicationFocus(false);
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), std::make_pair(LogLevel::Info, std::string("Game saved."))), 2);
    EXPECT_NE(Text("playerAcRecord.dat").find(R"("coinAmount":70)"), std::string::npos);
}

TEST_F(PlayerPersistentDataTest, QuittingSavesAndTheNextRunContinues) {
    StartGame();
    assets->chapterRecordAsset.ChapterRecord().FinishChapter(ChapterID(1, 1));
    assets->chapterRecordAsset.ChapterRecord().SetChapterAvailable(ChapterID(1, 2), true);
    scenes->SendApplicationQuit();
    scenes->UnloadAll();

    PlayerPersistentData::isLoaded = false; // a new process
    assets = std::make_unique<GameRecordAssets>(ContentFolder());
    StartGame();
    const ChapterRecord& chapters = assets->chapterRecordAsset.ChapterRecord();
    EXPECT_TRUE(chapters.GetSavedChapter(ChapterID(1, 1))->IsFinish());
    EXPECT_TRUE(chapters.GetSavedChapter(ChapterID(1, 2))->IsAvailable());
}

// The game writes its saves on a worker thread: quitting still leaves every file on the
// disk, and a failed write is logged on the main thread, not lost.
TEST_F(PlayerPersistentDataTest, BackgroundSavesAreOnTheDiskAtQuitAndTheirFailuresAreLogged) {
    RecordFile::SetWritesInBackground(true);
    // Background writing is a static switch that would outlast this test, so a destructor turns it
    // off on every way out, including a failed ASSERT that returns early.
    struct Off {
        ~Off() { RecordFile::SetWritesInBackground(false); }
    } off;
    PlayerPersistentData* store = StartGame();
    assets->playerAccountRecordAsset.PlayerAccountRecord().AddCoin(5);
    scenes->SendApplicationQuit();
    // Read without a FinishWrites call in between: the quit itself has to wait for the worker.
    EXPECT_NE(engine::Files::ReadText(folder / "playerAcRecord.dat").value_or("").find(R"("coinAmount":)"),
              std::string::npos);

    // A folder with a file in it where the save goes: the rename over it fails.
    std::filesystem::remove(folder / "chapterRecord.dat");
    std::filesystem::create_directories(folder / "chapterRecord.dat");
    ASSERT_TRUE(engine::Files::WriteText(folder / "chapterRecord.dat/keep", "kept"));
    LogCapture log;
    store->SaveGameRecord();
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty()) << "the worker never logs";
    // Waits for the queued writes and reports their failures on the calling thread. Only the
    // chapter file is blocked, so one error is logged and the other six records are not affected.
    RecordFile::FinishWrites();
    ASSERT_EQ(log.Texts(LogLevel::Error).size(), 1u);
    EXPECT_TRUE(log.Texts(LogLevel::Error)[0].starts_with("Cannot write " + (folder / "chapterRecord.dat").string()));
}

// A save writes the record's own fields, not the text it was loaded from, so a key the record does
// not know is lost at the first save while motelLv stays 3.
TEST_F(PlayerPersistentDataTest, AnUnknownKeyLoadsAndIsGoneAfterTheNextSave) {
    Write("playerAcRecord.dat", R"({"coinAmount":12,"futureField":[1,2,3],"motelLv":3})");
    PlayerPersistentData* store = StartGame();
    EXPECT_EQ(assets->playerAccountRecordAsset.PlayerAccountRecord().CoinAmount(), 12);
    store->SaveGameRecord();
    EXPECT_EQ(Text("playerAcRecord.dat").find("futureField"), std::string::npos);
    EXPECT_NE(Text("playerAcRecord.dat").find(R"("motelLv":3)"), std::string::npos);
}

// Reset acts on memory and disk together: the records go back to one chapter and no diamonds, and
// the files are deleted, not rewritten. They reappear only at the next save. A relationship sum of
// -999 is the answer for an id without entries; before the reset, 5 had one.
TEST_F(PlayerPersistentDataTest, ResetRecordStartsANewGameAndDeletesTheFiles) {
    PlayerPersistentData* store = StartGame();
    assets->chapterRecordAsset.ChapterRecord().FinishChapter(ChapterID(3, 3));
    assets->characterRelationshipRecordAsset.CharacterRelationshipRecord().AddCommonRelationship(5, 1, 1);
    assets->playerAccountRecordAsset.PlayerAccountRecord().AddDiamond(3);
    store->SaveGameRecord();
    ASSERT_EQ(FilesInFolder().size(), SAVE_FILES.size());

    store->ResetRecord();
    EXPECT_TRUE(FilesInFolder().empty());
    EXPECT_EQ(assets->chapterRecordAsset.ChapterRecord().GetAllChapter().size(), 1u);
    EXPECT_EQ(assets->characterRelationshipRecordAsset.CharacterRelationshipRecord().GetCommonRelationshipSum(5), -999);
    EXPECT_EQ(assets->playerAccountRecordAsset.PlayerAccountRecord().DiamondAmount(), 0);
    store->ResetRecord(); // deleting files that are gone does not fail

    scenes->SendApplicationFocus(false);
    for (const auto& file : SAVE_FILES) EXPECT_EQ(Text(file), Authored(file)) << file;
}

// With no file name, Save and Load both fall back to the type name plus .dat. Clean has no such
// fallback: without a name it returns false, and it must not take the folder itself for the file.
// It also returns false for a file that is already gone.
TEST_F(PlayerPersistentDataTest, SaveWithoutAFileNameUsesTheTypeName) {
    ChapterRecord record;
    record.Reset();
    ASSERT_TRUE(RecordFile::Save(record, ""));
    EXPECT_TRUE(engine::Files::Exists(File("ChapterRecord.dat")));
    auto read = RecordFile::Load<ChapterRecord>("");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->SavedChapter().size(), 1u);
    EXPECT_FALSE(RecordFile::Load<ChapterRecord>("missing.dat"));
    EXPECT_TRUE(RecordFile::Clean("ChapterRecord.dat"));
    EXPECT_FALSE(RecordFile::Clean("ChapterRecord.dat"));
    EXPECT_FALSE(RecordFile::Clean(""));
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

struct BadFile {
    const char* what;
    std::string text;
};

// Text that cannot be read as a record object costs the whole file, unlike a single bad field.
// Each case goes into all seven files, so every asset has to recover. The two deeply nested cases
// would exhaust the stack of a parser that recurses without a depth limit.
TEST_F(PlayerPersistentDataTest, AFileThatCannotBeParsedIsMovedAsideAndTheRecordStartsFromItsContent) {
    const BadFile cases[] = {
        {"truncated", R"({"savedChapter":[{"chapterID":{"chapter":1,"sec)"},
        {"not JSON", "this is not a save file"},
        {"empty", ""},
        {"a huge number", R"({"coinAmount":1e999,"motelLv":99999999999999999999999})"},
        {"valid JSON of the wrong shape", "[1,2,3]"},
        {"null", "null"},
        {"nested half a million deep", std::string(500000, '[') + std::string(500000, ']')},
        {"a field nested 200,000 deep", [] {
             std::string text = R"({"savedChapter":)";
             for (int i = 0; i < 200000; ++i) text += R"({"a":[)";
             for (int i = 0; i < 200000; ++i) text += "]}";
             return text + "}";
         }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& file : SAVE_FILES) Write(file, c.text);
        // New assets and a cleared flag make each case a first start. The log begins after the
        // assets are built, so it holds only what loading reports.
        assets = std::make_unique<GameRecordAssets>(ContentFolder());
        PlayerPersistentData::isLoaded = false;
        LogCapture log;
        PlayerPersistentData* store = StartGame();

        std::vector<std::string> errors = log.Texts(LogLevel::Error);
        ASSERT_EQ(errors.size(), SAVE_FILES.size());
        for (const auto& file : SAVE_FILES) {
            EXPECT_FALSE(engine::Files::Exists(File(file))) << file;
            std::string prefix = File(file).string() + ".corrupt-";
            // A find result of 0 means the message starts with this text. The aside name is
            // checked by its prefix because the ending differs between copies.
            auto named = std::find_if(errors.begin(), errors.end(), [&](const std::string& e) {
                return e.find("The save file " + File(file).string() + " cannot be loaded") == 0 &&
                       e.find("moved to " + prefix) != std::string::npos;
            });
            EXPECT_NE(named, errors.end()) << file;
        }
        EXPECT_EQ(assets->playerAccountRecordAsset.PlayerAccountRecord().StoryTicketAmount(), 5);
        EXPECT_TRUE(assets->chapterRecordAsset.ChapterRecord().isChapterUnlock(ChapterID(1, 1)));

        // The next save writes fresh files beside the untouched copies.
        store->SaveGameRecord();
        std::size_t asideCopies = 0;
        for (const auto& name : FilesInFolder()) {
            if (name.find(".corrupt-") == std::string::npos) continue;
            ++asideCopies;
            EXPECT_EQ(engine::Files::ReadText(folder / name), c.text) << name;
        }
        EXPECT_EQ(asideCopies, SAVE_FILES.size());
        for (const auto& file : SAVE_FILES) EXPECT_EQ(Text(file), Authored(file)) << file;

        // The scenes go before the next round replaces the assets under them, and the folder is
        // emptied so leftover copies do not count for the next case.
        scenes->UnloadAll();
        scenes.reset();
        for (const auto& name : FilesInFolder()) std::filesystem::remove(folder / name);
    }
}

// One value of the wrong type or range costs that field alone: it keeps a new record's
// value with a warning naming the file and the key, the rest of the record loads, and a
// copy of the file as it was is kept aside. A whole number written as 12.0 is 12.
TEST_F(PlayerPersistentDataTest, AFieldOfTheWrongTypeKeepsItsNewGameValueAndTheRestLoads) {
    struct Case {
        const char* what;
        std::string account;
        int coins;               // as loaded
        const char* warnedKey;   // null: no warning and no copy
    };
    // 12.0 and 1e0 are whole numbers in another notation and are accepted. 2147483648 is one more
    // than a 32-bit int can hold. diamondAmount follows the bad field in each text, so its 3 shows
    // that reading went on.
    const Case cases[] = {
        {"a whole number with a fraction part", R"({"coinAmount":12.0,"diamondAmount":3,"motelLv":1e0})", 12, nullptr},
        {"null", R"({"coinAmount":null,"diamondAmount":3,"motelLv":1})", 0, "coinAmount: expected a 32-bit integer, found null"},
        {"a number as text", R"({"coinAmount":"3","diamondAmount":3,"motelLv":1})", 0,
         "coinAmount: expected a 32-bit integer, found a string"},
        {"a fraction", R"({"coinAmount":2.5,"diamondAmount":3,"motelLv":1})", 0,
         "coinAmount: expected a 32-bit integer, found the number 2.5"},
        {"out of range", R"({"coinAmount":2147483648,"diamondAmount":3,"motelLv":1})", 0,
         "coinAmount: the number 2147483648 is out of range for a 32-bit integer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Write("playerAcRecord.dat", c.account);
        assets = std::make_unique<GameRecordAssets>(ContentFolder());
        PlayerPersistentData::isLoaded = false;
        LogCapture log;
        StartGame();

        const PlayerAccountRecord& account = assets->playerAccountRecordAsset.PlayerAccountRecord();
        EXPECT_EQ(account.CoinAmount(), c.coins);
        EXPECT_EQ(account.DiamondAmount(), 3);
        EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
        EXPECT_EQ(Text("playerAcRecord.dat"), c.account) << "the file itself stays until the next save";
        std::vector<std::string> copies;
        for (const auto& name : FilesInFolder()) {
            if (name.find(".corrupt-") != std::string::npos) copies.push_back(name);
        }
        std::vector<std::string> warnings;
        for (const std::string& line : log.Texts(LogLevel::Warning)) {
            if (line.starts_with("The save file ")) warnings.push_back(line);
        }
        if (c.warnedKey == nullptr) {
            EXPECT_TRUE(copies.empty());
            EXPECT_TRUE(warnings.empty());
        } else {
            ASSERT_EQ(copies.size(), 1u);
            EXPECT_EQ(engine::Files::ReadText(folder / copies[0]), c.account);
            ASSERT_EQ(warnings.size(), 1u);
            EXPECT_EQ(warnings[0], "The save file " + File("playerAcRecord.dat").string() + " has a value that cannot be used (" +
                                       c.warnedKey + "); that field keeps its new-game value and the rest of the record "
                                       "loads; a copy of the file as it was is kept at " + (folder / copies[0]).string() + ".");
        }
        scenes->UnloadAll();
        scenes.reset();
        for (const auto& name : FilesInFolder()) std::filesystem::remove(folder / name);
    }
}

// Many wrong fields in every file: each is a warning, and every record still loads.
TEST_F(PlayerPersistentDataTest, WrongFieldsInEveryFileAreWarningsAndTheRecordsLoad) {
    // One text serves all seven files: each record picks out the keys it knows. 2147483648 and
    // -2147483649 lie just outside a 32-bit int at either end, and 4294967296 is 2 to the power of
    // 32, which would turn into 0 if cut to 32 bits. The valid ticket count comes last, after the
    // bad fields.
    const std::string wrong =
        R"({"savedChapter":5,"coinAmount":"many","databaseData":7,"pendingOperationStartTime":false,"commonRelationshipModels":{},)"
        R"("giftingItemRecordModels":[1],"lastPlayedChapter":{"chapter":99999999999},"diamondAmount":2147483648,)"
        R"("pendingOperationID":-2147483649,"characterGiftingRecordModels":[{"giftingLv":4294967296}],"storyTicketAmount":9})";
    for (const auto& file : SAVE_FILES) Write(file, wrong);
    LogCapture log;
    StartGame();
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
    EXPECT_GE(log.Texts(LogLevel::Warning).size(), 6u);
    for (const auto& file : SAVE_FILES) EXPECT_TRUE(engine::Files::Exists(File(file))) << file;
    // Loading takes the 9 as it stands, though AddStoryTicket stops at five.
    EXPECT_EQ(assets->playerAccountRecordAsset.PlayerAccountRecord().StoryTicketAmount(), 9);
    EXPECT_EQ(assets->playerAccountRecordAsset.PlayerAccountRecord().CoinAmount(), 0);
    EXPECT_TRUE(assets->chapterRecordAsset.ChapterRecord().isChapterUnlock(ChapterID(1, 1)));
}

// The first aside copy must survive the second, so the two names have to differ even when the
// loads follow each other at once. The listing order depends on those names, hence the sort.
TEST_F(PlayerPersistentDataTest, ASecondBadFileGetsItsOwnAsideName) {
    StartGame();
    Write("chapterRecord.dat", "bad one");
    assets->chapterRecordAsset.Load();
    Write("chapterRecord.dat", "bad two");
    assets->chapterRecordAsset.Load();
    std::vector<std::string> aside;
    for (const auto& name : FilesInFolder()) {
        if (name.find(".corrupt-") != std::string::npos) aside.push_back(engine::Files::ReadText(folder / name).value_or(""));
    }
    std::sort(aside.begin(), aside.end());
    EXPECT_EQ(aside, (std::vector<std::string> {"bad one", "bad two"}));
}

// Makes the data folder immutable (no file can be created, renamed or replaced in it)
// while it lives; tests skip where the file system or the user cannot do that.
class ImmutableFolder {
public:
    // Stays inactive when the folder cannot be opened, its flags cannot be read or the new flag is
    // refused, as it is without the needed privilege. The old flags are kept in flags_ so the
    // destructor can put them back.
    explicit ImmutableFolder(const std::filesystem::path& folder) {
        fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
        if (fd_ < 0 || ::ioctl(fd_, FS_IOC_GETFLAGS, &flags_) != 0) return;
        int immutable = flags_ | FS_IMMUTABLE_FL;
        active_ = ::ioctl(fd_, FS_IOC_SETFLAGS, &immutable) == 0;
    }
    ~ImmutableFolder() {
        // Without this the folder would stay locked after the test, and nothing in it could be
        // deleted.
        if (active_) ::ioctl(fd_, FS_IOC_SETFLAGS, &flags_);
        if (fd_ >= 0) ::close(fd_);
    }
    bool Active() const { return active_; }

private:
    int fd_ = -1;
    int flags_ = 0;
    bool active_ = false;
};

TEST_F(PlayerPersistentDataTest, AFailedWriteIsAnErrorAndKeepsTheOldFile) {
    PlayerPersistentData* store = StartGame();
    store->SaveGameRecord();
    std::string before = Text("playerAcRecord.dat");
    assets->playerAccountRecordAsset.PlayerAccountRecord().AddCoin(5);
    {
        // The lock lasts for this block only, so the folder can be cleaned up afterwards, also
        // when the test skips.
        ImmutableFolder locked(folder);
        if (!locked.Active()) GTEST_SKIP() << "the data folder cannot be made immutable here";
        LogCapture log;
        store->SaveGameRecord();
        EXPECT_EQ(log.Texts(LogLevel::Error).size(), SAVE_FILES.size());
    }
    EXPECT_EQ(Text("playerAcRecord.dat"), before);
    std::vector<std::string> expected = SAVE_FILES;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FilesInFolder(), expected); // no temporary files left behind
}

TEST_F(PlayerPersistentDataTest, ABadFileThatCannotBeMovedAsideIsNeverOverwritten) {
    Write("chapterRecord.dat", "{broken");
    // Held by pointer so it can be released in mid-test: the load runs with the folder locked, the
    // saves without.
    std::unique_ptr<ImmutableFolder> locked = std::make_unique<ImmutableFolder>(folder);
    if (!locked->Active()) GTEST_SKIP() << "the data folder cannot be made immutable here";
    LogCapture log;
    PlayerPersistentData* store = StartGame();
    locked.reset();
    std::vector<std::string> errors = log.Texts(LogLevel::Error);
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const std::string& e) {
        return e.find("cannot be moved aside; the record starts from its authored content") != std::string::npos;
    }));
    EXPECT_TRUE(assets->chapterRecordAsset.ChapterRecord().isChapterUnlock(ChapterID(1, 1)));

    // Writing is possible again, yet the chapter record must hold back, since its file was never
    // moved aside and its content would be lost. The other records save as usual.
    store->SaveGameRecord();
    EXPECT_EQ(Text("chapterRecord.dat"), "{broken");
    EXPECT_EQ(Text("playerAcRecord.dat"), Authored("playerAcRecord.dat"));

    // Once a later load has moved it aside, saving works again.
    assets->chapterRecordAsset.Load();
    store->SaveGameRecord();
    EXPECT_EQ(Text("chapterRecord.dat"), Authored("chapterRecord.dat"));
}

} // namespace

#include "FarIntoGame.h"

namespace {

// A full round trip: fill, save, load into new assets, save again, and both sets of files must
// match byte for byte. Comparing the text covers fields that no getter below looks at.
TEST_F(PlayerPersistentDataTest, EveryRecordSurvivesASaveAndALoadUnchanged) {
    FillFarIntoGame(*assets);
    std::vector<std::string> first;
    for (GameRecordAsset* asset : assets->All()) asset->Save();
    for (const auto& file : SAVE_FILES) first.push_back(Text(file));

    // The next run: authored content, then the files.
    GameRecordAssets nextRun(ContentFolder());
    std::string applied;
    // The pair reads and applies the dialogue state. It is set before Load, which hands over the
    // saved text, and the later Save asks for it back, so this state makes the round trip too.
    nextRun.dialogueDatabaseRecordAsset.SetDialogueRuntime({[&] { return applied; }, [&](const std::string& text) {
                                                             applied = text;
                                                             return std::optional<std::string>();
                                                         }});
    for (GameRecordAsset* asset : nextRun.All()) asset->Load();
    EXPECT_EQ(applied, FarIntoGameDialogueState());
    EXPECT_EQ(nextRun.chapterRecordAsset.ChapterRecord().GetAllChapter().size(), 200u);
    EXPECT_EQ(nextRun.characterRelationshipRecordAsset.CharacterRelationshipRecord().GetCommonRelationshipSum(5),
              assets->characterRelationshipRecordAsset.CharacterRelationshipRecord().GetCommonRelationshipSum(5));
    EXPECT_TRUE(nextRun.chapterRecordAsset.ChapterRecord().GetCG("CG_4")->IsAvailable());

    // Without the old files, a save that wrote nothing could not pass the comparison.
    for (const auto& file : SAVE_FILES) std::filesystem::remove(File(file));
    for (GameRecordAsset* asset : nextRun.All()) asset->Save();
    for (std::size_t i = 0; i < SAVE_FILES.size(); ++i) EXPECT_EQ(Text(SAVE_FILES[i]), first[i]) << SAVE_FILES[i];
}

} // namespace

#include "records/RecordJsonText.h"

namespace {

TEST_F(PlayerPersistentDataTest, TheFastWriterWritesWhatTheEngineSerialiserWrites) {
    FillFarIntoGame(*assets);
    ChapterRecord& chapters = assets->chapterRecordAsset.ChapterRecord();
    // Texts that need escaping: quotes, backslashes, control characters, non-ASCII, invalid UTF-8.
    for (const char* id : {"CG \"quoted\"", "back\\slash", "tab\there\x01\x1f", "\xE4\xBD\xA0\xE5\xA5\xBD", "bad\xFF\xC3", "del\x7F"}) {
        chapters.UnlockCG(id);
    }
    assets->playerAccountRecordAsset.PlayerAccountRecord().SetLastAdsTicketTime("");
    // Generic, since each record has its own type. The two texts must be equal byte for byte, not
    // just parse to the same values.
    auto same = [](const auto& record) { EXPECT_EQ(RecordJsonText::Write(record), engine::Json::Write(record)); };
    same(chapters);
    same(assets->playerAccountRecordAsset.PlayerAccountRecord());
    same(assets->characterGiftingRecordAsset.CharacterGiftingRecord());
    same(assets->characterRelationshipRecordAsset.CharacterRelationshipRecord());
    same(assets->dialogueDatabaseRecordAsset.DialogueDatabaseRecord());
    same(assets->breedingOperationRecordAsset.BreedingOperationRecord());
    ChapterRecord empty;
    same(empty);
    PlayerAccountRecord negative;
    // The two ends of the int range. -2147483648 has no positive counterpart in 32 bits, so a
    // writer that flips the sign before printing the digits would get it wrong.
    ASSERT_TRUE(engine::Json::Read(R"({"coinAmount":-2147483648,"motelLv":2147483647})", negative));
    same(negative);
}

} // namespace

namespace {

// A leftover temporary file can be cut short, as the first one is here, and must not be taken for
// the save: the 9 coins come from the real file. It is removed even when, as for
// chapterRecord.dat, there is no save file beside it.
TEST_F(PlayerPersistentDataTest, TemporaryFilesLeftByACrashAreRemovedOnLoad) {
    Write("playerAcRecord.dat", R"({"coinAmount":9})");
    Write("playerAcRecord.dat.tmp-Ab12Cd", R"({"coinAm)");
    Write("chapterRecord.dat.tmp-Zz99Yy", "");
    StartGame();
    EXPECT_EQ(assets->playerAccountRecordAsset.PlayerAccountRecord().CoinAmount(), 9);
    EXPECT_EQ(FilesInFolder(), std::vector<std::string> {"playerAcRecord.dat"});
}

} // namespace
