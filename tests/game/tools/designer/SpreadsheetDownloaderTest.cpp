/*
 * Checks the designer's story download from the request to the running dialogue: a CSV is fetched
 * over HTTPS, saved, imported into the dialogue system and reported on screen. The fixture starts
 * a local server, loads the shipped story into its own dialogue system and builds the downloader
 * with its views in a small scene. Most tests set the server's response, run Download, and compare
 * the saved copy, the first narration line in the database and the texts shown. After a failure
 * the copy and the line must be what they were before.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "app/localisation/LocalizationAssets.h"
#include "dialogue/DialogueSystem.h"
#include "dialogue/text/Localization.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/RectTransform.h"
#include "engine/services/HttpClient.h"
#include "engine/storage/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"
#include "game/support/GameWorld.h"
#include "support/LogCapture.h"
#include "support/TestHttpsServer.h"
#include "tools/CSVDialogueDatabaseImporter.h"
#include "tools/designer/SpreadsheetDownloader.h"

using testing_support::TestCertificate;
using testing_support::TestHttpsServer;
using Status = SpreadsheetDownloader::Status;

namespace {

constexpr const char* SPREADSHEET_TEST_SCENE = "SpreadsheetDownloaderTestScene";
// Must match the shipped CSV to the letter. SpreadsheetScriptWithLine searches for this text and
// returns the script unchanged when it is not found, so the tests that expect a new line would
// then fail.
constexpr const char* SPREADSHEET_SHIPPED_LINE = "Evening. Highway 9, mile marker 112.";

std::string SpreadsheetShippedCsv() {
    return engine::Files::ReadText(engine::Assets::ContentDirFromEnvironment() / "story" / "StoryDatabase.csv").value_or("");
}

// The shipped story with the first narration line of chapter 1 section 1 rewritten.
std::string SpreadsheetScriptWithLine(const std::string& line) {
    std::string csv = SpreadsheetShippedCsv();
    const size_t at = csv.find(SPREADSHEET_SHIPPED_LINE);
    if (at != std::string::npos) csv.replace(at, std::string(SPREADSHEET_SHIPPED_LINE).size(), line);
    return csv;
}

// A designer scene's download alone: the downloader with its views, a dialogue runtime of
// the test's own holding the shipped story, and a local HTTPS server it trusts through
// the settings' CA bundle.
struct SpreadsheetDownloaderTest : GameWorld {
    TestCertificate certificate = TestCertificate::Make({"127.0.0.1"}, {});
    std::unique_ptr<TestHttpsServer> server;
    // The downloader holds a plain pointer to this system, which is fine because TearDown unloads
    // the scene before the fixture's members are destroyed.
    dialogue::DialogueSystem system;
    // This and the four view pointers below are owned by the scene and set in Build. They must not
    // be used once the scene is unloaded or the downloader's object is destroyed.
    SpreadsheetDownloader* downloader = nullptr;
    engine::RichText* progress = nullptr;
    engine::RichText* status = nullptr;
    engine::Slider* slider = nullptr;
    engine::Button* button = nullptr;

    // The order matters: GameWorld::SetUp makes the folder that the certificate is written to, and
    // the server must exist before the scene is built, because Build calls Settings, which asks
    // the server for its address.
    void SetUp() override {
        GameWorld::SetUp();
        certificate.WriteCertificate(folder / "trusted.pem");
        server = std::make_unique<TestHttpsServer>(certificate);
        dialogue::DialogueDatabase shipped;
        CSVDialogueDatabaseImporter importer;
        // A failed import ends SetUp here, and googletest then leaves out the test body, so no
        // test goes on with a null downloader.
        ASSERT_TRUE(importer.ImportCSVText(shipped, SpreadsheetShippedCsv(), "shipped"));
        system.LoadDatabase(std::move(shipped));
        scenes.RegisterScene(SPREADSHEET_TEST_SCENE, [this](engine::Scene& scene) { Build(scene); });
        scenes.LoadScene(SPREADSHEET_TEST_SCENE);
        Frame();
    }
    // The scene goes first, so the downloader is gone before the server it may still be talking
    // to. GameWorld::TearDown comes last because it removes the folder that holds the certificate
    // and the saved copy.
    void TearDown() override {
        scenes.UnloadAll();
        server.reset();
        GameWorld::TearDown();
    }

    // The RectTransform and the parent are in place before the part itself is added, so the part
    // can find both from the start.
    template <class T>
    T* AddPart(engine::Transform* parent, const std::string& name) {
        engine::GameObject* object = parent->gameObject()->scene()->CreateGameObject(name);
        object->AddComponent<engine::RectTransform>();
        object->transform()->SetParent(parent);
        return object->AddComponent<T>();
    }

    // Each view is stored twice: in the downloader, which writes to it, and in the fixture, which
    // reads it. All fields are set before the Frame in SetUp, so the downloader is complete when
    // it is first stepped.
    void Build(engine::Scene& scene) {
        engine::GameObject* root = scene.CreateGameObject("Spreadsheet");
        root->AddComponent<engine::RectTransform>();
        downloader = root->AddComponent<SpreadsheetDownloader>();
        downloader->dialogueDatabase = &system;
        downloader->settings = Settings();
        downloader->progressText = progress = AddPart<engine::RichText>(root->transform(), "Progress");
        downloader->statusText = status = AddPart<engine::RichText>(root->transform(), "Status");
        downloader->progressSlider = slider = AddPart<engine::Slider>(root->transform(), "Slider");
        downloader->downloadButton = button = AddPart<engine::Button>(root->transform(), "Download");
    }

    // The limits are short so that the failure cases end quickly: a stalled transfer has 1 s and a
    // whole one 4 s, both well inside the 20 s that Download waits. The test for unusable settings
    // starts from these values and spoils one at a time.
    SpreadsheetDownloaderSettings Settings() const {
        SpreadsheetDownloaderSettings settings;
        settings.exportBaseAddress = server->Address("");
        settings.documentId = "TestDocument_01";
        settings.sheetId = "7";
        settings.caBundleFile = (folder / "trusted.pem").string();
        settings.connectTimeoutSeconds = 2;
        settings.timeoutSeconds = 4;
        settings.stallSeconds = 1;
        settings.maxMegabytes = 1;
        return settings;
    }

    // Presses download and steps frames until the download has ended.
    void Download() {
        downloader->DownloadSpreadsheet();
        // The deadline is on the steady clock because the transfer takes real time, while each
        // Frame moves the engine's time by 0.1 s however quickly it runs.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (downloader->IsDownloading() && std::chrono::steady_clock::now() < giveUp) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // ASSERT returns from this helper only. The calling test records the failure and carries
        // on with its own checks.
        ASSERT_FALSE(downloader->IsDownloading());
    }

    // Entry 1 of conversation 1 is the line that SpreadsheetScriptWithLine rewrites, so it tells
    // which script was imported last. The text is empty when the entry is missing.
    std::string RunningLine() const {
        const dialogue::DialogueEntry* entry = system.MasterDatabase().GetDialogueEntry(1, 1);
        return entry ? entry->DialogueText() : "";
    }
    std::string SavedCopy() const {
        return engine::Files::ReadText(SpreadsheetDownloader::SavedCopyPath()).value_or("<none>");
    }
};

TEST_F(SpreadsheetDownloaderTest, ADownloadIsSavedImportedAndShownAsCompleted) {
    const std::string script = SpreadsheetScriptWithLine("Night. Highway 9, mile marker 113.");
    server->SetResponse({.body = script, .pieceSize = 16384});
    testing_support::LogCapture log;
    Download();

    EXPECT_EQ(downloader->LastStatus(), Status::Succeeded) << downloader->StatusMessage();
    // The document id appears twice, in the path and as `id`, and the sheet id goes into `gid`. A
    // single entry also shows that one press sends one request.
    EXPECT_EQ(server->RequestedTargets(),
              std::vector<std::string>{"/spreadsheets/d/TestDocument_01/export?format=csv&id=TestDocument_01&gid=7"});
    EXPECT_EQ(RunningLine(), "Night. Highway 9, mile marker 113.");
    EXPECT_EQ(SavedCopy(), script);
    // Written whole through a temporary file: nothing else is left in the folder.
    EXPECT_EQ(engine::Files::List(folder / "CSV"), std::vector<std::string>{"StoryDatabase.csv"});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Save csv file at " + SpreadsheetDownloader::SavedCopyPath().string()));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Received: " + std::to_string(script.size()) +
                                                         " bytes, first line: " + script.substr(0, script.find('\n'))));
    EXPECT_EQ(progress->GetText(), "Completed  100%");
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
    EXPECT_TRUE(button->Interactable());
    // Entries of the replaced conversations are not doubled.
    EXPECT_EQ(system.MasterDatabase().GetConversation(1)->dialogueEntries.size(),
              [] {
                  // The downloaded script differs from the shipped one only in the text of a line,
                  // so a fresh import of the shipped story gives the number of entries to expect.
                  dialogue::DialogueDatabase shipped;
                  CSVDialogueDatabaseImporter().ImportCSVText(shipped, SpreadsheetShippedCsv(), "shipped");
                  return shipped.GetConversation(1)->dialogueEntries.size();
              }());
}

TEST_F(SpreadsheetDownloaderTest, ASecondDownloadReplacesTheFirstCopyAndImportsAgain) {
    server->SetResponse({.body = SpreadsheetScriptWithLine("First try.")});
    Download();
    // The count after the first import is the measure: if the second import added its entries to
    // the old ones, the conversation would have grown.
    const size_t entries = system.MasterDatabase().GetConversation(1)->dialogueEntries.size();
    const std::string second = SpreadsheetScriptWithLine("Second try.");
    server->SetResponse({.body = second});
    Download();
    EXPECT_EQ(downloader->LastStatus(), Status::Succeeded);
    EXPECT_EQ(SavedCopy(), second);
    EXPECT_EQ(RunningLine(), "Second try.");
    EXPECT_EQ(system.MasterDatabase().GetConversation(1)->dialogueEntries.size(), entries);
}

// Whatever goes wrong, the copy and the story that ran before stay, and the screen says why.
TEST_F(SpreadsheetDownloaderTest, AFailedDownloadKeepsThePreviousCopyAndTheRunningStory) {
    // This line differs from the shipped one, so a failure that fell back to the shipped story
    // would be noticed as well as one that let the new body through.
    const std::string previous = SpreadsheetScriptWithLine("The copy that worked.");
    server->SetResponse({.body = previous});
    Download();
    ASSERT_EQ(downloader->LastStatus(), Status::Succeeded);

    // This certificate names another host, and `stranger` below names the right address. Neither
    // is written to trusted.pem, so both servers must be refused, with the same message.
    const TestCertificate otherHost = TestCertificate::Make({}, {"example.invalid"});
    TestHttpsServer wrongHost(otherHost);
    const TestCertificate stranger = TestCertificate::Make({"127.0.0.1"}, {});
    TestHttpsServer untrusted(stranger);
    struct Case {
        const char* what;
        TestHttpsServer::Response response;
        TestHttpsServer* at;
        engine::LogLevel level;
        // Has to stand at the start of a log line, while `shownPart` may be anywhere in the status
        // text, which also says that the previous script is kept.
        const char* logPrefix;
        const char* shownPart;
    };
    // The cut-off row sends 5000 bytes but declares the length of the whole script, and the
    // oversized row sends 2,097,152 bytes against a limit of 1 MB. The last three rows are
    // complete answers without an error status, so they can be refused only for what the body or
    // its type says.
    const Case cases[] = {
        {"not found", {.status = 404, .reason = "Not Found", .contentType = "text/html", .body = "<html>no</html>"},
         server.get(), engine::LogLevel::Error, "HTTP Error: 404 Not Found", "HTTP Error: 404 Not Found"},
        {"stalled server", {.stall = true}, server.get(), engine::LogLevel::Error, "Error: The request to 127.0.0.1 timed out",
         "timed out"},
        {"cut-off body", {.body = previous.substr(0, 5000), .declaredLength = static_cast<std::int64_t>(previous.size())},
         server.get(), engine::LogLevel::Error, "Error: The connection to 127.0.0.1 closed before the whole answer arrived",
         "closed before the whole answer arrived"},
        {"certificate not trusted", {.body = previous}, &untrusted, engine::LogLevel::Error,
         "Error: The certificate of 127.0.0.1 could not be verified", "The certificate of 127.0.0.1 could not be verified"},
        {"certificate for another host", {.body = previous}, &wrongHost, engine::LogLevel::Error,
         "Error: The certificate of 127.0.0.1 could not be verified", "The certificate of 127.0.0.1 could not be verified"},
        {"body over the size cap", {.body = std::string(2 * 1024 * 1024, 'x')}, server.get(), engine::LogLevel::Error,
         "Error: The answer of 127.0.0.1 is larger than the limit of 1 MB.", "larger than the limit of 1 MB"},
        {"a web page with status 200", {.contentType = "text/html", .body = "<!DOCTYPE html><html>Sign in</html>"},
         server.get(), engine::LogLevel::Error, "Error: The download is a web page, not CSV", "a web page, not CSV"},
        {"an empty body", {.body = ""}, server.get(), engine::LogLevel::Error, "Error: The download is empty.",
         "The download is empty."},
        {"a body the importer rejects", {.body = "Hello,world\nnot,a,story\n"}, server.get(), engine::LogLevel::Error,
         "Error: The downloaded script does not import: Line not recognized: Hello,world",
         "does not import: Line not recognized"},
    };
    // The cases run one after another on the same downloader, so each also shows that the failure
    // before it did not block a new download.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        test.at->SetResponse(test.response);
        SpreadsheetDownloaderSettings settings = Settings();
        settings.exportBaseAddress = test.at->Address("");
        downloader->settings = settings;
        // Made anew for each case, so a message left by an earlier one cannot satisfy this check.
        testing_support::LogCapture log;
        Download();
        EXPECT_EQ(downloader->LastStatus(), Status::Failed);
        EXPECT_NE(status->GetText().find("the previous script is kept"), std::string::npos) << status->GetText();
        EXPECT_NE(status->GetText().find(test.shownPart), std::string::npos) << status->GetText();
        bool logged = false;
        // rfind with position 0 can match only at the very start, which makes this a starts-with
        // test; the rest of the line is free.
        for (const std::string& line : log.Texts(test.level)) logged = logged || line.rfind(test.logPrefix, 0) == 0;
        EXPECT_TRUE(logged) << test.logPrefix;
        EXPECT_EQ(SavedCopy(), previous);
        EXPECT_EQ(RunningLine(), "The copy that worked.");
        EXPECT_TRUE(button->Interactable());
    }
}

TEST_F(SpreadsheetDownloaderTest, ProgressShowsTheRoundedPercentAndCompletedFromOneHundred) {
    struct Case {
        float progress;
        const char* english;
    };
    // The wording follows the rounded number, not the raw one: 0.424 gives 42 and 0.425 gives 43,
    // while 0.996 rounds to 100 and so already reads as completed although the progress is below
    // 1.
    const Case cases[] = {{0.0f, "Downloading...  0%"},  {0.424f, "Downloading...  42%"}, {0.425f, "Downloading...  43%"},
                          {0.994f, "Downloading...  99%"}, {0.996f, "Completed  100%"},    {1.0f, "Completed  100%"}};
    // With and without the UI text table in the runtime the English texts are the same.
    for (const Case& test : cases) EXPECT_EQ(SpreadsheetDownloader::ProgressText(test.progress), test.english);
    // Called only to bring the table into the runtime; the result is not needed.
    LocalizationAssets::UITextTable();
    for (const Case& test : cases) EXPECT_EQ(SpreadsheetDownloader::ProgressText(test.progress), test.english);
    // Needs no undoing here, since GameWorld::TearDown sets the language back.
    dialogue::Localization::SetLanguage("zh-TW");
    EXPECT_EQ(SpreadsheetDownloader::ProgressText(0.424f), "下載中...  42%");
    EXPECT_EQ(SpreadsheetDownloader::ProgressText(0.996f), "完成  100%");
}

TEST_F(SpreadsheetDownloaderTest, WhileADownloadRunsTheButtonRestsAndASecondPressSendsNothing) {
    // The pauses stretch the transfer so that frames can see it partway. At most 16 pieces of
    // 65536 bytes fit under the 1 MB limit, so they add up to about 0.3 s, far from the 4 s
    // timeout.
    server->SetResponse({.body = SpreadsheetScriptWithLine("Slowly."), .pieceSize = 65536, .pieceDelayMs = 20});
    downloader->DownloadSpreadsheet();
    EXPECT_FALSE(button->Interactable());
    EXPECT_EQ(downloader->LastStatus(), Status::Downloading);
    downloader->DownloadSpreadsheet();
    // Stays 0 unless the slider is seen strictly between its ends, so a progress bar that jumps
    // from empty to full fails the checks after the loop.
    float partway = 0.0f;
    while (downloader->IsDownloading()) {
        Frame();
        // Any value between the ends counts (the last bytes may be in before the result is).
        if (downloader->IsDownloading() && slider->Value() > 0.0f && slider->Value() < 1.0f) partway = slider->Value();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_GT(partway, 0.0f);
    EXPECT_LT(partway, 1.0f);
    EXPECT_EQ(server->RequestedTargets().size(), 1u);
    EXPECT_EQ(RunningLine(), "Slowly.");
}

TEST_F(SpreadsheetDownloaderTest, SettingsThatGiveNoUsableAddressSendNothingAndSaySo) {
    struct Case {
        const char* what;
        std::function<void(SpreadsheetDownloaderSettings&)> change;
        const char* shownPart;
    };
    // The last two rows hold characters that would change the address if copied into it: "/../"
    // adds steps to the path and "&" begins another query parameter.
    const Case cases[] = {
        {"no address", [](SpreadsheetDownloaderSettings& s) { s.exportBaseAddress.clear(); },
         "No spreadsheet address is configured"},
        {"plain http", [](SpreadsheetDownloaderSettings& s) { s.exportBaseAddress = "http://127.0.0.1:1"; },
         "is not an https address"},
        {"document id with a path in it", [](SpreadsheetDownloaderSettings& s) { s.documentId = "abc/../x"; },
         "document id"},
        {"sheet id not a number", [](SpreadsheetDownloaderSettings& s) { s.sheetId = "1&x=2"; }, "sheet id"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        SpreadsheetDownloaderSettings settings = Settings();
        test.change(settings);
        downloader->settings = settings;
        // Called directly and not through Download, with no frame stepped afterwards: the refusal
        // and its text must be complete when the call returns.
        downloader->DownloadSpreadsheet();
        EXPECT_FALSE(downloader->IsDownloading());
        EXPECT_EQ(downloader->LastStatus(), Status::Failed);
        EXPECT_NE(status->GetText().find(test.shownPart), std::string::npos) << status->GetText();
    }
    // The rows with a bad id keep the running server's address, so a request sent in spite of the
    // check would be listed here.
    EXPECT_TRUE(server->RequestedTargets().empty());
}

// The designer leaves the screen mid-download: the transfer stops and nothing is saved.
TEST_F(SpreadsheetDownloaderTest, LeavingDuringADownloadCancelsItAndChangesNothing) {
    // 1024 bytes every 30 ms keeps the transfer going when the object is destroyed a frame later.
    server->SetResponse({.body = SpreadsheetScriptWithLine("Never."), .pieceSize = 1024, .pieceDelayMs = 30});
    downloader->DownloadSpreadsheet();
    Frame();
    // From here on `downloader` and the view pointers are not to be used; the checks below go
    // through the shared client, the static path and the fixture's dialogue system.
    engine::GameObject::Destroy(downloader->gameObject());
    Frame();
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (engine::HttpClient::Shared().HasPending() && std::chrono::steady_clock::now() < giveUp) {
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The client is shared by the whole process, so a transfer still pending here would run on
    // into the next test.
    EXPECT_FALSE(engine::HttpClient::Shared().HasPending());
    EXPECT_FALSE(engine::Files::Exists(SpreadsheetDownloader::SavedCopyPath()));
    EXPECT_EQ(RunningLine(), SPREADSHEET_SHIPPED_LINE);
}

TEST_F(SpreadsheetDownloaderTest, TheShippedStoryComesBackWhenTheCopyIsDropped) {
    server->SetResponse({.body = SpreadsheetScriptWithLine("Downloaded.")});
    Download();
    const std::filesystem::path shipped = engine::Assets::ContentDirFromEnvironment() / "story" / "StoryDatabase.csv";
    // StoryDatabaseFile picks the saved copy while there is one and otherwise returns the path it
    // was given, as the check after the copy is dropped shows.
    EXPECT_EQ(SpreadsheetDownloader::StoryDatabaseFile(shipped), SpreadsheetDownloader::SavedCopyPath());

    // Set before UseShippedStory, which has to import the story again from this file once the copy
    // is gone.
    downloader->shippedDatabaseFile = shipped;
    downloader->UseShippedStory();
    EXPECT_FALSE(engine::Files::Exists(SpreadsheetDownloader::SavedCopyPath()));
    EXPECT_EQ(SpreadsheetDownloader::StoryDatabaseFile(shipped), shipped);
    EXPECT_EQ(RunningLine(), SPREADSHEET_SHIPPED_LINE);
}

TEST(SpreadsheetDownloaderLog, TheReceivedLineHoldsTheSizeAndTheFirstLineOnly) {
    // The size counts all the bytes, 3 of byte order mark, 11 of text, 2 of line end and 3,000,000
    // more, so 3,000,016, while the quoted line leaves out the mark and the line end. The literal
    // is split because the D of "Database" would otherwise be read as another digit of the hex
    // escape.
    const std::string body = "\xEF\xBB\xBF" "Database,,,\r\n" + std::string(3'000'000, 'x');
    EXPECT_EQ(SpreadsheetDownloader::ReceivedLogLine(body),
              "Received: " + std::to_string(body.size()) + " bytes, first line: Database,,,");
    // With no line break the whole body counts as the first line, which is cut to 200 characters
    // and marked with dots.
    const std::string longFirst(1000, 'y');
    EXPECT_EQ(SpreadsheetDownloader::ReceivedLogLine(longFirst),
              "Received: 1000 bytes, first line: " + std::string(200, 'y') + "...");
}

} // namespace
