/*
 * Moves a record between memory and its two sources, the authored content and the save file.
 * LoadAuthoredContent comes first and gives the base state; Load then passes the saved record on,
 * or null so that the record keeps that base. Load also notes whether an unusable file had to stay
 * in place.
 */
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "records/RecordAsset.h"
#include "records/RecordFile.h"

// The members of RecordAsset<T> that touch files and JSON; included by the .cpp of each
// record asset, which instantiates them with `template class RecordAsset<Record>;`.

template <class T>
void RecordAsset<T>::Save() {
    if (!SaveAllowed()) return;
    RecordFile::Save(record_, SavedFileName());
}

template <class T>
void RecordAsset<T>::Load() {
    SaveFileRead<T> read = RecordFile::Read<T>(SavedFileName());
    // Set on every load, so a file that loads normally clears the mark left by an earlier one.
    SetKeepBadFile(read.state == SaveFileState::Kept);
    record_.Load(read.record.get());
}

template <class T>
void RecordAsset<T>::Reset() {
    record_.Reset();
    RecordFile::Clean(SavedFileName());
    SetKeepBadFile(false);
}

template <class T>
bool RecordAsset<T>::LoadAuthoredContent(const std::filesystem::path& file) {
    bool ok = ReadAuthoredContent(file);
    // Runs after a failed read too, because the lookup tables must match the lists whichever way
    // the record was filled.
    IndexAuthoredContent();
    return ok;
}

template <class T>
bool RecordAsset<T>::ReadAuthoredContent(const std::filesystem::path& file) {
    std::optional<std::string> text = engine::Files::ReadText(file);
    if (!text) {
        engine::Log::Error(engine::Format("The authored content {0} of {1} cannot be read; the record starts as a new game.",
                                          file.string(), SavedFileName()));
        record_.Reset();
        return false;
    }
    // Reads straight into the live record, so the Reset on failure replaces whatever the attempt
    // left in it.
    if (engine::JsonResult read = engine::Json::Read(*text, record_); !read) {
        engine::Log::Error(engine::Format("The authored content {0} of {1} cannot be used ({2}); the record starts as a new game.",
                                          file.string(), SavedFileName(), read.error));
        record_.Reset();
        return false;
    }
    return true;
}
