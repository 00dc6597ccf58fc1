/*
 * Fetches the story spreadsheet as CSV, checks and imports it, saves it in the data folder and
 * swaps it into the running dialogue system. A download goes from DownloadSpreadsheet through the
 * HTTP callback OnDownloaded to InstallScript, and every outcome ends in Finish, which updates the
 * screen and tells the listeners. The saved file outlives the session: StoryDatabaseFile prefers
 * it to the shipped story for as long as it exists. UseShippedStory goes the other way by deleting
 * that file and importing the shipped one. Story variables are carried across each swap.
 */
#include "tools/designer/SpreadsheetDownloader.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "dialogue/DialogueManager.h"
#include "dialogue/DialogueSystem.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/services/HttpClient.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"
#include "tools/CSVDialogueDatabaseImporter.h"

namespace {

// Counted in bytes: a first line of 250 is logged as its first 200 followed by "...".
constexpr size_t SPREADSHEET_FIRST_LINE_LIMIT = 200;

// The UI text of `key` in the current language, or `fallback` while the table lacks it.
std::string SpreadsheetText(const char* key, const std::string& fallback) {
    std::string text = dialogue::DialogueManager::GetLocalizedText(key);
    // A lookup that gives back the key itself counts as missing, just like an empty text.
    return text.empty() || text == key ? fallback : text;
}

// The file's age is what carries over: a file stamped 60 s before the file clock's now becomes a
// time 60 s before the system clock's now, which is then written in local time.
std::string SpreadsheetLocalTime(std::filesystem::file_time_type stamp) {
    // The file clock is not the system clock; both are moved to "now" to convert.
    const auto system = std::chrono::time_point_cast<std::chrono::system_clock::duration>(
        stamp - std::filesystem::file_time_type::clock::now() + std::chrono::system_clock::now());
    const std::time_t seconds = std::chrono::system_clock::to_time_t(system);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

std::string SpreadsheetFirstLine(const std::string& body) {
    // Without a line break the search gives npos, and substr then takes the whole body.
    std::string line = body.substr(0, body.find_first_of("\r\n"));
    // A UTF-8 byte order mark is three bytes long and would otherwise stand invisibly at the front
    // of the logged line.
    if (line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
    if (line.size() > SPREADSHEET_FIRST_LINE_LIMIT) line = line.substr(0, SPREADSHEET_FIRST_LINE_LIMIT) + "...";
    return line;
}

} // namespace

void SpreadsheetDownloader::Awake() {
    if (!settings) settings = SpreadsheetDownloaderSettings::Current();
    ShowSavedCopy();
}

void SpreadsheetDownloader::Update() {
    // Polls only while a request is running; the final 100% is set by OnDownloaded.
    if (request_.IsValid() && !request_.IsDone()) ShowProgress(request_.Progress());
}

dialogue::DialogueSystem& SpreadsheetDownloader::System() {
    // A dialogue system set on the component wins over the shared one.
    return dialogueDatabase ? *dialogueDatabase : dialogue::DialogueManager::Instance();
}

void SpreadsheetDownloader::DownloadSpreadsheet() {
    if (IsDownloading()) return;
    if (!settings) settings = SpreadsheetDownloaderSettings::Current();
    std::string problem;
    std::optional<std::string> address = settings->ExportAddress(problem);
    // With no usable address nothing is sent, yet the attempt still ends in Finish, so listeners
    // hear of this failure like any other. `problem` holds the reason and goes to both the log and
    // the screen.
    if (!address) {
        engine::Log::Warning(problem);
        Finish(Status::Failed, SpreadsheetText("UI_DESIGNER_NO_ADDRESS", "No spreadsheet address is configured: ask the "
                                                                         "team for the spreadsheet settings.") +
                                   "\n" + problem);
        return;
    }
    engine::HttpClient& web = client ? *client : engine::HttpClient::Shared();
    ShowProgress(0.0f);
    // Status, message and button are set before the request goes out, so they cannot overwrite
    // what OnDownloaded reports.
    status_ = Status::Downloading;
    statusMessage_ = SpreadsheetText("UI_DESIGNER_DOWNLOADING_STATUS", "Downloading the story spreadsheet...");
    if (statusText) {
        statusText->SetText(statusMessage_);
        statusText->SetColor(infoColor);
    }
    if (downloadButton) downloadButton->SetInteractable(false);
    request_ = web.Get(*address, settings->RequestOptions(),
                       [this](const engine::HttpClientResult& result) { OnDownloaded(result); });
}

void SpreadsheetDownloader::OnDownloaded(const engine::HttpClientResult& result) {
    ShowProgress(1.0f);
    using Kind = engine::HttpClientResult::Kind;
    const std::string failed = SpreadsheetText("UI_DESIGNER_DOWNLOAD_FAILED", "Download failed; the previous script is kept.");
    switch (result.result) {
    case Kind::Success:
        // Logged before the check, so the log shows what arrived even when the body is then
        // refused.
        engine::Log::Info(ReceivedLogLine(result.body));
        // A successful transfer may still carry a web page, so the body is checked before the
        // import. InstallScript calls Finish itself when it fails, which is why only its true
        // result is reported here.
        if (std::string reason = NotCSVReason(result.body, result.contentType); !reason.empty()) {
            engine::Log::Error("Error: " + reason);
            Finish(Status::Failed, failed + "\n" + reason);
        } else if (InstallScript(result.body)) {
            Finish(Status::Succeeded, SpreadsheetText("UI_DESIGNER_DOWNLOAD_DONE", "The new script is imported and saved."));
        }
        break;
    case Kind::ProtocolError:
        engine::Log::Error("HTTP Error: " + result.error);
        Finish(Status::Failed, failed + "\nHTTP Error: " + result.error);
        break;
    case Kind::ConnectionError:
    case Kind::DataProcessingError:
        engine::Log::Error("Error: " + result.error);
        Finish(Status::Failed, failed + "\nError: " + result.error);
        break;
    }
    request_.Release();
}

// Imports into a copy of the running database; only a script that imports whole is
// saved and then takes the running database's place.
bool SpreadsheetDownloader::InstallScript(const std::string& body) {
    const std::filesystem::path path = SavedCopyPath(csvFileName);
    const std::string failed = SpreadsheetText("UI_DESIGNER_DOWNLOAD_FAILED", "Download failed; the previous script is kept.");
    dialogue::DialogueSystem& system = System();
    dialogue::DialogueDatabase database = system.MasterDatabase();
    CSVDialogueDatabaseImporter importer;
    importer.sortByID = true;
    if (!importer.ImportCSVText(database, body, path.string())) {
        const std::string reason = engine::Format("The downloaded script does not import: {0} (line {1}).",
                                                  importer.FailureMessage(), importer.FailureLine());
        engine::Log::Error("Error: " + reason);
        Finish(Status::Failed, failed + "\n" + reason);
        return false;
    }
    // The file is written before the running story changes. If writing fails, the function returns
    // with the old story still running, so a script that could not be saved is never played.
    if (std::optional<std::string> problem = engine::Files::TryWriteText(path, body)) {
        engine::Log::Error("Error: " + *problem);
        Finish(Status::Failed, failed + "\n" + *problem);
        return false;
    }
    engine::Log::Info("Save csv file at " + path.string());
    // The story's variables as they stand go over the new database's authored values.
    const std::string state = system.GetSaveData();
    // The saved state has to be taken before this call and applied after it, since the call
    // replaces the database. `database` is moved from and must not be used afterwards.
    system.LoadDatabase(std::move(database));
    system.ApplySaveData(state);
    return true;
}

void SpreadsheetDownloader::Finish(Status status, const std::string& message) {
    status_ = status;
    statusMessage_ = message;
    if (statusText) {
        statusText->SetText(message);
        statusText->SetColor(status == Status::Failed ? failureColor : status == Status::Succeeded ? successColor : infoColor);
    }
    if (downloadButton) downloadButton->SetInteractable(true);
    ShowSavedCopy();
    // Raised last, so a listener finds the status, message, button and saved-copy line already up
    // to date.
    if (status == Status::Succeeded || status == Status::Failed) OnDownloadEnded.Invoke(status);
}

void SpreadsheetDownloader::BackMenu() {
    if (loadScene) loadScene(MAIN_MENU_SCENE, false);
}

void SpreadsheetDownloader::UseShippedStory() {
    if (IsDownloading()) return;
    const std::filesystem::path saved = SavedCopyPath(csvFileName);
    // Deleting comes before the import on purpose: even if the import below fails,
    // StoryDatabaseFile no longer finds a copy and chooses the shipped file.
    if (engine::Files::Exists(saved)) engine::Files::Delete(saved);
    // Starts empty, unlike InstallScript, which imports into a copy of the running database, so
    // nothing of the downloaded script is carried over.
    dialogue::DialogueDatabase database;
    CSVDialogueDatabaseImporter importer;
    if (shippedDatabaseFile.empty() || !importer.ImportCSV(database, shippedDatabaseFile.string())) {
        engine::Log::Error("The shipped story " + shippedDatabaseFile.string() + " could not be imported; the running "
                           "story stays until the next start.");
    } else {
        dialogue::DialogueSystem& system = System();
        const std::string state = system.GetSaveData();
        system.LoadDatabase(std::move(database));
        system.ApplySaveData(state);
        engine::Log::Info("The downloaded copy is deleted; the story is the shipped one again.");
    }
    // Finish is not used here, so OnDownloadEnded is not raised for a return to the shipped story.
    status_ = Status::Idle;
    statusMessage_ = SpreadsheetText("UI_DESIGNER_SHIPPED_STORY", "The shipped story is back.");
    if (statusText) {
        statusText->SetText(statusMessage_);
        statusText->SetColor(infoColor);
    }
    ShowSavedCopy();
}

void SpreadsheetDownloader::ShowProgress(float progress) {
    if (progressText) progressText->SetText(ProgressText(progress));
    // Sets the bar without raising the slider's change event, as this is not user input.
    if (progressSlider) progressSlider->SetValueWithoutNotify(progress);
}

void SpreadsheetDownloader::ShowSavedCopy() {
    if (!savedCopyText) return;
    const std::filesystem::path path = SavedCopyPath(csvFileName);
    std::error_code error;
    // The error_code form does not throw. A missing file is the ordinary case here, and any other
    // failure to read the time is shown as no copy too.
    const auto stamp = std::filesystem::last_write_time(path, error);
    if (error) {
        savedCopyText->SetText(
            SpreadsheetText("UI_DESIGNER_NO_SAVED_COPY", "No downloaded copy: the game plays the shipped story."));
        return;
    }
    // {0} is the path and {1} the time; the numbers let a translation put them in either order.
    savedCopyText->SetText(engine::Format(SpreadsheetText("UI_DESIGNER_SAVED_COPY", "Saved copy ({1}):\n{0}"),
                                          path.string(), SpreadsheetLocalTime(stamp)));
}

std::string SpreadsheetDownloader::ProgressText(float progress) {
    // Rounds to the nearest whole percent, so 0.994 shows as 99% downloading and 0.996 already as
    // 100% completed.
    const int percent = static_cast<int>(std::lround(progress * 100.0f));
    if (percent >= 100) return engine::Format(SpreadsheetText("UI_DESIGNER_COMPLETED", "Completed  {0}%"), percent);
    return engine::Format(SpreadsheetText("UI_DESIGNER_DOWNLOADING", "Downloading...  {0}%"), percent);
}

std::filesystem::path SpreadsheetDownloader::SavedCopyPath(const std::string& csvFileName) {
    return engine::DataFolder::Path() / "CSV" / (csvFileName + ".csv");
}

// The saved copy wins by merely existing; its contents are not looked at here.
std::filesystem::path SpreadsheetDownloader::StoryDatabaseFile(const std::filesystem::path& shipped,
                                                               const std::string& csvFileName) {
    const std::filesystem::path saved = SavedCopyPath(csvFileName);
    return engine::Files::Exists(saved) ? saved : shipped;
}

std::string SpreadsheetDownloader::ReceivedLogLine(const std::string& body) {
    return engine::Format("Received: {0} bytes, first line: {1}", body.size(), SpreadsheetFirstLine(body));
}

// An empty result means the body may go on to the import. A byte order mark and leading blanks are
// skipped, so "\n <html>" is judged by its '<' whatever the content type says. By the same rule a
// CSV whose first visible character is '<' is refused.
std::string SpreadsheetDownloader::NotCSVReason(const std::string& body, const std::string& contentType) {
    const size_t start = body.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;
    const size_t first = body.find_first_not_of(" \t\r\n", start);
    if (first == std::string::npos) return "The download is empty.";
    if (contentType.find("text/html") != std::string::npos || body[first] == '<') {
        return "The download is a web page, not CSV: is the spreadsheet shared, and are its ids right?";
    }
    return {};
}
