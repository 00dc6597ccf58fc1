/*
 * Renames files in one folder as pairs, each file with its companion. AddPrefix and Replace differ
 * only in the function that maps an old name to a new one; RunBatch lists the matching files and
 * hands them to a RenameBatch. That object plans the pairs, checks all targets and only then
 * touches the disk, collecting counts and the stop flag in one Outcome. A rename that fails midway
 * ends the batch, and pairs renamed earlier keep their new names.
 */
#include "tools/files/FileRenameHelper.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <functional>
#include <set>
#include <system_error>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace {

// One file and its companion, with old and new paths, which must be renamed together.
struct PlannedRename {
    fs::path from;
    fs::path to;
    fs::path companionFrom;
    fs::path companionTo;
};

using NewName = std::function<std::string(const std::string& name)>;

// Looks at the link itself instead of its target, so a dangling symbolic link also counts as a
// taken name.
bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

// The search resumes behind the inserted text, so a replacement that contains `from` cannot loop
// forever: "a_a" with "a" replaced by "aa" gives "aa_aa". An empty `from` would match at every
// position, hence the early return.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    if (from.empty()) return text;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// Renames without ever replacing a file that appeared at `to` since the batch was
// checked: the kernel refuses a taken name where it can, else the name is checked again.
void RenameNoReplace(const fs::path& from, const fs::path& to, std::error_code& error) {
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return;
    // EINVAL and ENOSYS mean that the file system or the kernel does not support the flag, so the
    // code goes on to the check below. Other errors, such as a taken name, are final.
    if (errno != EINVAL && errno != ENOSYS) {
        error = std::error_code(errno, std::generic_category());
        return;
    }
#endif
    // A plain rename replaces an existing file on POSIX systems, so the name has to be looked up
    // first.
    if (Exists(to)) {
        error = std::make_error_code(std::errc::file_exists);
        return;
    }
    fs::rename(from, to, error);
}

// Both separators are refused because the name is joined to the folder and could otherwise lead
// out of it. A NUL byte would cut the path short when it is passed on as a C string.
bool IsPlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos &&
           name.find('\0') == std::string::npos;
}

// The regular files directly in `folder` whose names end with "." + extension, sorted.
std::vector<fs::path> MatchingFiles(const fs::path& folder, std::string extension) {
    // Accepts "csv" and ".csv" alike. An empty extension matches nothing.
    if (!extension.empty() && extension.front() == '.') extension.erase(0, 1);
    const std::string suffix = "." + extension;
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        std::error_code typeError;
        // The size test must precede compare, since the subtraction would wrap for names shorter
        // than the suffix. "a.csv.meta" does not end in ".csv", so companions are not picked up as
        // files of their own.
        if (!extension.empty() && it->is_regular_file(typeError) && name.size() >= suffix.size() &&
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
            files.push_back(it->path());
        }
    }
    // Directory order is unspecified; sorting makes the order of renames and log lines repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

// Holds the state of a single batch: plans_ and outcome_ accumulate, so each object is meant for
// one Run.
class RenameBatch {
public:
    RenameBatch(fs::path folder, std::vector<fs::path> files) : folder_(std::move(folder)), files_(std::move(files)) {}

    FileRenameHelper::Outcome Run(const NewName& newName) {
        outcome_.foundFiles = !files_.empty();
        if (!outcome_.foundFiles) {
            engine::Log::Warning("No files found at " + folder_.string());
            return outcome_;
        }
        if (Plan(newName) && Check()) Rename();
        return outcome_;
    }

private:
    bool Plan(const NewName& newName) {
        for (const fs::path& file : files_) {
            const std::string name = file.filename().string();
            const std::string renamed = newName(name);
            // An unchanged name counts neither as renamed nor as skipped, and it needs no
            // companion.
            if (renamed == name) continue;
            if (!IsPlainFileName(renamed)) {
                return Stop(engine::Format("Cannot rename {0}: \"{1}\" is not a file name; nothing was renamed.",
                                           file.string(), renamed));
            }
            // The suffix is appended to the full name: "a.csv" pairs with "a.csv.meta". The new
            // companion name is built from the new file name in the same way, so the mapping
            // function is not applied to the suffix.
            const fs::path companion = file.string() + FileRenameHelper::COMPANION_SUFFIX;
            if (!Exists(companion)) {
                engine::Log::Warning(engine::Format("No companion file {0}; {1} is not renamed.", companion.string(),
                                                    file.string()));
                ++outcome_.skipped;
                continue;
            }
            const fs::path target = file.parent_path() / renamed;
            plans_.push_back({file, target, companion, target.string() + FileRenameHelper::COMPANION_SUFFIX});
        }
        return true;
    }

    // Every new name must be free, on the disk and within the batch.
    bool Check() {
        std::set<fs::path> taken;
        for (const PlannedRename& plan : plans_) {
            for (const fs::path& target : {plan.to, plan.companionTo}) {
                // A name that another file of the batch would give up still counts as taken: with
                // prefix "x", "a.csv" is blocked by an existing "xa.csv". The set catches two
                // files mapped to the same new name.
                if (Exists(target) || !taken.insert(target).second) {
                    return Stop(engine::Format("Cannot rename {0} to {1}: {1} exists already; nothing was renamed.",
                                               plan.from.string(), target.string()));
                }
            }
        }
        return true;
    }

    void Rename() {
        for (const PlannedRename& plan : plans_) {
            if (!Move(plan.from, plan.to)) return;
            // Move has already logged the failure and set the stop flag when it returns false. The
            // pair is counted only after both halves have moved.
            if (!Move(plan.companionFrom, plan.companionTo)) {
                // Keep the pair together: put the file back under its old name.
                std::error_code error;
                RenameNoReplace(plan.to, plan.from, error);
                return;
            }
            ++outcome_.renamed;
        }
    }

    bool Move(const fs::path& from, const fs::path& to) {
        std::error_code error;
        RenameNoReplace(from, to, error);
        if (error) {
            return Stop(engine::Format("Rename of {0} to {1} failed: {2}; {3} files were renamed before it.",
                                       from.string(), to.string(), error.message(), outcome_.renamed));
        }
        engine::Log::Info(engine::Format("Rename {0} to {1}", from.string(), to.string()));
        return true;
    }

    // Returns false so that Plan, Check and Move can log, mark the batch as stopped and leave in
    // one statement.
    bool Stop(const std::string& why) {
        engine::Log::Error(why);
        outcome_.stopped = true;
        return false;
    }

    fs::path folder_;
    std::vector<fs::path> files_;
    std::vector<PlannedRename> plans_;
    FileRenameHelper::Outcome outcome_;
};

FileRenameHelper::Outcome RunBatch(const FileRenameHelper& helper, const NewName& newName) {
    // When filePath is absolute, joining drops projectDataFolder and uses filePath alone.
    const fs::path folder = helper.projectDataFolder.empty() ? helper.filePath : helper.projectDataFolder / helper.filePath;
    return RenameBatch(folder, MatchingFiles(folder, helper.fileExtension)).Run(newName);
}

} // namespace

FileRenameHelper::Outcome FileRenameHelper::AddPrefix() const {
    return RunBatch(*this, [this](const std::string& name) { return prefix + name; });
}

FileRenameHelper::Outcome FileRenameHelper::Replace() const {
    // Without this check every name would stay the same and the batch could pass as clean with
    // nothing done.
    if (stringToReplace.empty()) {
        engine::Log::Error("Replace needs a text to replace; nothing was renamed.");
        Outcome outcome;
        outcome.stopped = true;
        return outcome;
    }
    return RunBatch(*this, [this](const std::string& name) { return ReplaceAll(name, stringToReplace, replaceAs); });
}
