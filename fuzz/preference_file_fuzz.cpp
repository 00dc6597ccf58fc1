// The preference file: any file content is read (or set aside with a message) and every
// getter answers; a value set afterwards is saved and read back.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PreferenceStore.h"

namespace {

// The folder is made on the first call and carries the process id, so fuzzing processes running
// side by side do not overwrite each other's files.
std::filesystem::path Folder() {
    static std::filesystem::path folder = [] {
        auto made = std::filesystem::temp_directory_path() / ("preference-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(made);
        return made;
    }();
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderrEnabled(false);
    engine::DataFolder::SetPath(Folder());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Removes what the previous input left, including the file its Flush saved, so each result
    // depends on the current input alone.
    for (const auto& entry : std::filesystem::directory_iterator(Folder())) std::filesystem::remove_all(entry.path());
    {
        // The inner block closes the stream, which writes its buffer out before Reload reads the
        // file.
        std::ofstream file(Folder() / engine::PreferenceStore::FILE_NAME, std::ios::binary);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    engine::PreferenceStore::Reload();
    engine::PreferenceStore::GetInt("MUSIC_VOLUME", 3);
    engine::PreferenceStore::GetFloat("SFX_VOLUME", 0.5f);
    engine::PreferenceStore::GetString("LANGUAGE", "en");
    engine::PreferenceStore::SetInt("FUZZ", 7);
    engine::PreferenceStore::Flush();
    // Reading the file again makes the check below test what was saved, not the value still in
    // memory. The fallback of 0 differs from 7, so a lost value cannot pass.
    engine::PreferenceStore::Reload();
    if (engine::PreferenceStore::GetInt("FUZZ", 0) != 7) {
        std::fprintf(stderr, "a saved preference did not read back\n");
        std::abort();
    }
    return 0;
}
