#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/Json.h"
#include "records/OwnedEntryJson.h"
#include "records/RecordJsonText.h"
#include "records/SaveFileRead.h"

// The only code that touches the save files. A save file is the record's compact JSON
// text; it is written to a temporary file and renamed over the old one, so a crash or a
// full disk never leaves half a file. A file that exists but cannot be read or parsed is
// renamed aside (name + ".corrupt-<UTC time>") with an error naming both paths, and the
// record starts from its authored content. A single field of the wrong type or range
// keeps a new record's value with a warning naming the file and the key; the rest loads,
// and a copy of the file is kept aside.
//
// The record store (PlayerPersistentData) reaches the files through the record assets;
// this header carries the JSON library, so only the code that reads or writes a record
// includes it.
class RecordFile {
public:
    // Writes a record to its file (the text of engine::Json::Write, made by RecordJsonText);
    // an empty name means the record's type name + ".dat".
    // False (logged, the old file kept) when the write failed; with background writes, true
    // once the text is queued (a failure is logged by ReportWriteFailures).
    template <class T>
    static bool Save(const T& persistentData, std::string_view fileName) {
        std::string name = fileName.empty() ? std::string(T::TYPE_NAME) + ".dat" : std::string(fileName);
        return WriteFile(name, RecordJsonText::Write(persistentData));
    }

    // A new record read from the file, or null when there is none (or it could not be used).
    template <class T>
    static std::unique_ptr<T> Load(std::string_view fileName) {
        return std::move(Read<T>(fileName).record);
    }

    // The same, telling apart a missing file from one that could not be used.
    template <class T>
    static SaveFileRead<T> Read(std::string_view fileName) {
        std::string name = fileName.empty() ? std::string(T::TYPE_NAME) + ".dat" : std::string(fileName);
        SaveFileRead<T> read;
        std::string text;
        read.state = ReadFile(name, text);
        if (read.state != SaveFileState::Loaded) return read;
        auto record = std::make_unique<T>();
        std::vector<std::string> skipped;
        if (engine::JsonResult parsed = engine::Json::Read(text, *record, skipped); !parsed) {
            read.state = SetAside(name, parsed.error);
            return read;
        }
        if (!skipped.empty()) ReportSkippedFields(name, text, skipped);
        read.record = std::move(record);
        return read;
    }

    // Deletes the file: true when it was deleted, false when there was none.
    static bool Clean(std::string_view fileName);

    // Background writes: the game turns them on at start so a save costs a frame only the
    // making of its text; the files are written on a worker thread, in the order asked.
    // A read or delete of a file waits for its pending write. Off (the default: tools and
    // tests), every write is done before Save returns and its result is Save's.
    static void SetWritesInBackground(bool on);
    static bool WritesInBackground();
    // Logs the background writes that failed since the last call (the main thread's
    // report: the record store calls it every frame). Never blocks.
    static void ReportWriteFailures();
    // Waits for every pending write, then reports failures (quitting, tests).
    static void FinishWrites();

    // The file's path: directly in the persistent data folder.
    static std::filesystem::path FilePath(std::string_view fileName);

    // Renames a file that cannot be used aside, with the error naming both paths; Kept
    // when even that failed (the file must then not be overwritten).
    static SaveFileState SetAside(const std::string& fileName, const std::string& problem);

private:
    static bool WriteFile(const std::string& fileName, const std::string& text);
    // A record that loaded with fields of the wrong type or range (they keep a new
    // record's values): a copy of the file is kept aside and each field is a warning.
    static void ReportSkippedFields(const std::string& fileName, const std::string& text,
                                    const std::vector<std::string>& skipped);
    // Loaded with the text, Missing, or the outcome of setting an unreadable file aside.
    static SaveFileState ReadFile(const std::string& fileName, std::string& text);
};
