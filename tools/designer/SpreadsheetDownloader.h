#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/services/HttpClientRequest.h"
#include "tools/designer/SpreadsheetDownloaderSettings.h"

namespace dialogue {
class DialogueSystem;
}
namespace engine {
class Button;
class HttpClient;
class RichText;
class Slider;
} // namespace engine

// The designer scene's spreadsheet download: fetches the story spreadsheet as CSV from
// the configured export address, keeps it in the persistent data folder (CSV/ +
// csvFileName + ".csv") and imports it into the running dialogue database, so a designer
// plays a changed script on the device at once; the game reads that copy again at the
// next start (StoryDatabaseFile).
//
// A download that fails, is cut off, is no CSV (a web page, an empty body) or does not
// import changes nothing: the previous copy and the running database stay, and the
// status line says why. The new script is imported into a copy of the running database
// first and only replaces it (with the story's variables kept) once the copy has been
// written whole.
//
// The request runs on the web client's worker; every result is handled on the main
// thread. Destroying the component cancels a running download.
class SpreadsheetDownloader : public engine::Component {
public:
    static constexpr const char* DEFAULT_CSV_FILE_NAME = "StoryDatabase";
    static constexpr const char* MAIN_MENU_SCENE = "MainMenuScene";

    enum class Status { Idle, Downloading, Succeeded, Failed };

    // Download progress display.
    engine::RichText* progressText = nullptr;
    engine::Slider* progressSlider = nullptr;
    // The dialogue runtime whose database is replaced (the game's unless set).
    dialogue::DialogueSystem* dialogueDatabase = nullptr;
    // The saved copy's file name, without extension.
    std::string csvFileName = DEFAULT_CSV_FILE_NAME;

    // The last result, and where the saved copy is (optional views).
    engine::RichText* statusText = nullptr;
    engine::RichText* savedCopyText = nullptr;
    // Not interactable while a download runs.
    engine::Button* downloadButton = nullptr;
    engine::Color infoColor{0.43f, 0.37f, 0.46f, 1.0f};
    engine::Color successColor{0.20f, 0.55f, 0.36f, 1.0f};
    engine::Color failureColor{0.78f, 0.22f, 0.30f, 1.0f};
    // The shipped story database, put back by UseShippedStory.
    std::filesystem::path shippedDatabaseFile;
    // Loads a scene (name, with the loading screen); BackMenu uses it.
    std::function<void(const std::string&, bool)> loadScene;
    // The web client (the game's shared one unless set); not owned.
    engine::HttpClient* client = nullptr;
    // The settings; read when the component wakes unless given before.
    std::optional<SpreadsheetDownloaderSettings> settings;

    void Awake() override;
    void Update() override;

    void DownloadSpreadsheet();
    void BackMenu();
    // Deletes the saved copy and puts the shipped story back into the running database.
    void UseShippedStory();

    bool IsDownloading() const { return request_.IsValid(); }
    Status LastStatus() const { return status_; }
    // The status line as shown (the last result, in the current language).
    const std::string& StatusMessage() const { return statusMessage_; }

    // Raised on the main thread when a download has ended (after the status is set).
    engine::Event<Status> OnDownloadEnded;

    // "Completed  100%" once p rounds to 100, else "Downloading...  42%".
    static std::string ProgressText(float progress);
    // The persistent data folder + "/CSV/" + name + ".csv".
    static std::filesystem::path SavedCopyPath(const std::string& csvFileName = DEFAULT_CSV_FILE_NAME);
    // The story file to read at start: the saved copy when there is one, else `shipped`.
    static std::filesystem::path StoryDatabaseFile(const std::filesystem::path& shipped,
                                                   const std::string& csvFileName = DEFAULT_CSV_FILE_NAME);
    // "Received: " with the body's size and first line (a whole script would flood the log).
    static std::string ReceivedLogLine(const std::string& body);
    // Why a downloaded body is not a story script to import, or empty when it may be one.
    static std::string NotCSVReason(const std::string& body, const std::string& contentType);

private:
    void ShowProgress(float progress);
    void OnDownloaded(const engine::HttpClientResult& result);
    bool InstallScript(const std::string& body);
    void Finish(Status status, const std::string& message);
    void ShowSavedCopy();
    dialogue::DialogueSystem& System();

    engine::HttpClientRequest request_;
    Status status_ = Status::Idle;
    std::string statusMessage_;
};
