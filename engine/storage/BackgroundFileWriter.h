#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

// Writes whole files on one worker thread, so a save never holds up a frame: the text is
// made on the caller's thread, and the flush to the disk (the slow part on a phone's
// flash) happens here. Each write goes through Files::TryWriteText (a temporary file,
// flushed, renamed over the old one), so a crash at any moment leaves the previous file
// or the new one, never half of either.
//
// Writes start in the order they were asked for. A newer text for a file that is still
// waiting replaces the waiting one (only the latest state matters); a file being written
// gets its newer text written after. Failures do not log on the worker: the owner takes
// them on its own thread (TakeFailures) and reports them there.
//
// The destructor writes whatever still waits, then stops the worker.
class BackgroundFileWriter {
public:
    BackgroundFileWriter();
    ~BackgroundFileWriter();
    BackgroundFileWriter(const BackgroundFileWriter&) = delete;
    BackgroundFileWriter& operator=(const BackgroundFileWriter&) = delete;

    void Write(const std::filesystem::path& file, std::string text);
    // Returns once no write of `file` waits or runs (a read or delete of it comes after).
    void Wait(const std::filesystem::path& file);
    // Returns once every write asked for so far has finished.
    void Flush();
    // The failures since the last call, each a full sentence naming the file.
    std::vector<std::string> TakeFailures();
    bool IsIdle();

private:
    void Run();
    bool Busy(const std::string& key) const;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::deque<std::string> order_;
    std::map<std::string, std::string> waiting_;
    std::string writing_;
    std::vector<std::string> failures_;
    bool stopping_ = false;
    std::thread worker_;
};

} // namespace engine
