/*
 * Does the file work behind the record templates: writing, reading, deleting and setting unusable
 * files aside. A write goes straight to disk or, with background writes on, to one shared writer.
 * Reads and deletes first wait for that writer to finish with the same path, so they do not act on
 * an outdated file. A read ends in a state that tells the caller whether there is text to use and
 * whether the file may be overwritten.
 */
#include "records/RecordFile.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/storage/BackgroundFileWriter.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"

using engine::Files;
using engine::Format;
using engine::Log;

namespace {

// The save files' one writer for the run, made when background writes are first turned
// on (its destructor writes what still waits when the process ends).
bool backgroundWrites = false;

// Created on the first call; the callers test backgroundWrites beforehand, so a run that leaves it
// off never makes a writer.
engine::BackgroundFileWriter& Writer() {
    static engine::BackgroundFileWriter writer;
    return writer;
}

void WaitForPendingWrite(const std::filesystem::path& path) {
    if (backgroundWrites) Writer().Wait(path);
}

} // namespace

void RecordFile::SetWritesInBackground(bool on) {
    // Flushes while the flag is still true, since FinishWrites returns at once when it is false.
    // Clearing the flag first would leave queued texts that later reads no longer wait for.
    if (!on && backgroundWrites) FinishWrites();
    backgroundWrites = on;
}

bool RecordFile::WritesInBackground() { return backgroundWrites; }

void RecordFile::ReportWriteFailures() {
    if (!backgroundWrites) return;
    for (const std::string& failure : Writer().TakeFailures()) Log::Error(failure);
}

void RecordFile::FinishWrites() {
    if (!backgroundWrites) return;
    Writer().Flush();
    // Reported after the flush so that failures of the last writes are included.
    ReportWriteFailures();
}

std::filesystem::path RecordFile::FilePath(std::string_view fileName) {
    return engine::DataFolder::FilePath(fileName);
}

bool RecordFile::Clean(std::string_view fileName) {
    // An empty name would be the data folder itself.
    if (fileName.empty()) {
        Log::Warning("Cannot delete a save file without a name.");
        return false;
    }
    std::filesystem::path path = FilePath(fileName);
    // Without the wait, a write still in the queue could create the file again after its deletion.
    WaitForPendingWrite(path);
    return Files::Delete(path);
}

bool RecordFile::WriteFile(const std::string& fileName, const std::string& text) {
    if (backgroundWrites) {
        Writer().Write(FilePath(fileName), text);
        return true;
    }
    return Files::WriteText(FilePath(fileName), text);
}

namespace {

// A crash between writing a temporary file and renaming it leaves the temporary file
// behind (the save itself is intact); they are removed when the record is next loaded.
void RemoveLeftoverTemporaryFiles(const std::string& fileName) {
    // For "playerAcRecord.dat" this gives "playerAcRecord.dat.tmp-", which matches neither the
    // save itself nor another record's temporary files.
    const std::string prefix = fileName + ".tmp-";
    for (const std::string& name : Files::List(engine::DataFolder::Path())) {
        if (!name.starts_with(prefix)) continue;
        if (Files::Delete(RecordFile::FilePath(name))) Log::Info("Removed the leftover temporary file " + name);
    }
}

} // namespace

SaveFileState RecordFile::ReadFile(const std::string& fileName, std::string& text) {
    std::filesystem::path path = FilePath(fileName);
    WaitForPendingWrite(path);
    // Comes after the wait, because a pending write may still be using a temporary file with this
    // prefix.
    RemoveLeftoverTemporaryFiles(fileName);
    if (!Files::Exists(path)) return SaveFileState::Missing;
    std::optional<std::string> read = Files::ReadText(path);
    // A file that exists but cannot be read is not reported as Missing, which would let the next
    // save replace it.
    if (!read) return SetAside(fileName, "the file cannot be read");
    text = std::move(*read);
    return SaveFileState::Loaded;
}

SaveFileState RecordFile::SetAside(const std::string& fileName, const std::string& problem) {
    std::filesystem::path path = FilePath(fileName);
    // After a move the save name is free and saving can go on. When the move fails, the returned
    // Kept makes RecordAsset::Load mark the file as one to keep.
    if (auto moved = Files::MoveAside(path)) {
        Log::Error(Format("The save file {0} cannot be loaded ({1}); it was moved to {2} and the record starts "
                          "from its authored content.",
                          path.string(), problem, moved->string()));
        return SaveFileState::MovedAside;
    }
    Log::Error(Format("The save file {0} cannot be loaded ({1}) and cannot be moved aside; the record starts from "
                      "its authored content and is not saved in this run, so the file is kept.",
                      path.string(), problem));
    return SaveFileState::Kept;
}

void RecordFile::ReportSkippedFields(const std::string& fileName, const std::string& text,
                                     const std::vector<std::string>& skipped) {
    std::filesystem::path path = FilePath(fileName);
    // One copy serves all the skipped fields, so each warning names the same path. It is made from
    // the text already read, and a failed copy changes only the wording of the warnings.
    std::optional<std::filesystem::path> copy = Files::CopyAside(path, text);
    std::string kept = copy ? "a copy of the file as it was is kept at " + copy->string() : "no copy could be kept";
    for (const std::string& problem : skipped) {
        Log::Warning(Format("The save file {0} has a value that cannot be used ({1}); that field keeps its new-game "
                            "value and the rest of the record loads; {2}.",
                            path.string(), problem, kept));
    }
}
