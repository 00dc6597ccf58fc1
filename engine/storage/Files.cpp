/*
 * Reads, replaces, lists, deletes and sets aside whole files, handing failures back as return
 * values. Writing centres on TryWriteText, which fills a temporary file beside the target, flushes
 * it and renames it over the target; WriteText adds the logging, and CopyAside writes through
 * WriteText. MoveAside and CopyAside both get their new name from AsideName, which probes for a
 * free one. No state is kept between calls.
 */
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

std::string SystemReason(int error) { return std::generic_category().message(error); }

// Writes every byte, retrying after interruptions and short writes.
bool WriteAll(int fd, std::string_view text) {
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            // An interrupted call wrote nothing, so data and left still match and the same bytes
            // are tried again.
            if (errno == EINTR) continue;
            return false;
        }
        // After a short write, say 4096 of 10000 bytes, the next pass starts at byte 4096 with
        // 5904 left.
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// Makes the rename itself durable; a folder that cannot be synced is not an error.
void SyncFolder(const std::filesystem::path& folder) {
    // The new name is an entry of the folder, which the fsync of the file itself does not cover.
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

std::optional<std::string> Files::ReadText(const std::filesystem::path& file) {
    std::error_code error;
    // A missing file also gives false here, so the exists test below separates it, silently, from
    // a folder or device at that path, which is logged.
    if (!std::filesystem::is_regular_file(file, error)) {
        if (std::filesystem::exists(file, error)) Log::Error(Format("Cannot read {0}: not a file", file.string()));
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error(Format("Cannot read {0}: {1}", file.string(), SystemReason(errno)));
        return std::nullopt;
    }
    std::ostringstream text;
    // An empty file sets the fail bit of text, not of in, so it comes back as an empty string
    // rather than as nothing.
    text << in.rdbuf();
    if (in.bad()) {
        Log::Error(Format("Cannot read {0}: read error", file.string()));
        return std::nullopt;
    }
    return std::move(text).str();
}

bool Files::WriteText(const std::filesystem::path& file, std::string_view text) {
    std::optional<std::string> failure = TryWriteText(file, text);
    if (failure) Log::Error(*failure);
    return !failure;
}

std::optional<std::string> Files::TryWriteText(const std::filesystem::path& file, std::string_view text) {
    std::filesystem::path folder = file.parent_path();
    // A bare name such as "save.json" has no parent path; "." gives the folder steps below
    // something to work on.
    if (folder.empty()) folder = ".";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        return Format("Cannot write {0}: cannot create the folder {1} ({2})", file.string(), folder.string(),
                      error.message());
    }

    // Staying in the target's folder keeps both names on one file system, which rename needs.
    // mkstemp replaces the six X characters in place, so the string must be writable.
    std::string temporary = file.string() + ".tmp-XXXXXX";
    int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        return Format("Cannot write {0}: cannot create a temporary file in {1} ({2})", file.string(),
                      folder.string(), SystemReason(errno));
    }
    // Keep the old file's permissions; a new file stays private to the user (0600).
    struct stat old {};
    // The mask drops the file type bits: a mode of 0100644 becomes 0644.
    if (::stat(file.c_str(), &old) == 0) ::fchmod(fd, old.st_mode & 07777);

    // Names the first step that failed; while it is null, the write is good so far.
    const char* step = nullptr;
    if (!WriteAll(fd, text)) {
        step = "write";
    } else if (::fsync(fd) != 0) {
        step = "flush";
    }
    // Saved before close, which can overwrite errno; the value counts only when step is set.
    int reason = errno;
    if (::close(fd) != 0 && step == nullptr) {
        step = "close";
        reason = errno;
    }
    // Runs only after the data is flushed and closed without error, because from here on readers
    // see the new content.
    if (step == nullptr && std::rename(temporary.c_str(), file.c_str()) != 0) {
        step = "rename";
        reason = errno;
    }
    if (step != nullptr) {
        ::unlink(temporary.c_str());
        return Format("Cannot write {0}: {1} failed ({2}); the previous file is kept", file.string(), step,
                      SystemReason(reason));
    }
    // The new file is already in place, so nothing that happens here turns the result into a
    // failure.
    SyncFolder(folder);
    return std::nullopt;
}

bool Files::Delete(const std::filesystem::path& file) {
    std::error_code error;
    // A file that was not there gives false with no error set, so that case is not logged.
    bool removed = std::filesystem::remove(file, error);
    if (error) {
        Log::Error(Format("Cannot delete {0}: {1}", file.string(), error.message()));
        return false;
    }
    return removed;
}

bool Files::Exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

bool Files::CreateFolders(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        Log::Error(Format("Cannot create the folder {0}: {1}", folder.string(), error.message()));
        return false;
    }
    return true;
}

std::vector<std::string> Files::List(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // The error_code forms of the constructor and increment do not throw on a folder error; the
    // loop ends and the names gathered so far are returned.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        names.push_back(it->path().filename().string());
    }
    // Directory order is unspecified; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

std::string Files::CorruptSuffix(std::chrono::system_clock::time_point now) {
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm utc {};
    gmtime_r(&seconds, &utc);
    // With a four-digit year the suffix takes 24 characters plus the terminator, which fits.
    char text[32];
    std::strftime(text, sizeof text, ".corrupt-%Y%m%d-%H%M%S", &utc);
    return text;
}

std::optional<std::filesystem::path> Files::MoveAside(const std::filesystem::path& file) {
    return MoveAside(file, std::chrono::system_clock::now());
}

namespace {

// The first free name of file + ".corrupt-<now>" (then "-2", "-3", ...).
std::filesystem::path AsideName(const std::filesystem::path& file, std::chrono::system_clock::time_point now) {
    std::string base = file.string() + Files::CorruptSuffix(now);
    std::filesystem::path target = base;
    // If base and base + "-2" both exist, the loop stops at base + "-3".
    for (int copy = 2; Files::Exists(target); ++copy) target = base + "-" + std::to_string(copy);
    return target;
}

} // namespace

std::optional<std::filesystem::path> Files::CopyAside(const std::filesystem::path& file, std::string_view text) {
    std::filesystem::path target = AsideName(file, std::chrono::system_clock::now());
    // The text comes from the caller; the original file lends only its name and is not opened.
    if (!WriteText(target, text)) return std::nullopt;
    return target;
}

std::optional<std::filesystem::path> Files::MoveAside(const std::filesystem::path& file,
                                                      std::chrono::system_clock::time_point now) {
    std::filesystem::path target = AsideName(file, now);
    std::error_code error;
    // A rename would replace an existing file, which is why the target was first checked to be
    // free.
    std::filesystem::rename(file, target, error);
    if (error) {
        Log::Error(Format("Cannot move {0} aside to {1}: {2}", file.string(), target.string(), error.message()));
        return std::nullopt;
    }
    return target;
}

} // namespace engine
