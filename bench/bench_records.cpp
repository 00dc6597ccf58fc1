// Saving and loading all six records for a player far into the game: 200 chapter
// entries, 40 CGs, 6 characters with 50 conversations in both relationship kinds,
// 30 item kinds. A save blocks the frame in which the app loses focus.
// bench-deps: game_records
#include <benchmark/benchmark.h>

#include "bench/BenchMain.h"

#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Json.h"
#include "records/RecordFile.h"
#include "records/GameRecordAssets.h"
#include "records/PlayerPersistentData.h"
#include "records/OwnedEntryJson.h"
#include "records/RecordJsonText.h"
#include "tests/game/records/FarIntoGame.h"

namespace {

// A data folder of its own and a filled set of record assets, made once.
struct SaveWorld {
    std::filesystem::path folder;
    GameRecordAssets assets {GameRecordAsset::ContentFolder()};
    std::unique_ptr<PlayerPersistentData> store;

    SaveWorld() {
        engine::Log::SetStderrEnabled(false);
        const char* base = std::getenv("BENCH_DATA_DIR");
        folder = std::filesystem::path(base ? base : std::filesystem::temp_directory_path().string()) /
                 ("bench-records-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        engine::DataFolder::SetPath(folder);
        FillFarIntoGame(assets);
        store = std::make_unique<PlayerPersistentData>(assets.All());
        store->SaveGameRecord();
    }
    ~SaveWorld() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    static SaveWorld& Get() {
        static SaveWorld world;
        return world;
    }
};

// What the frame pays on focus loss: serialise and write all six files (temporary file,
// flush to disk, rename).
void BM_SaveAllRecords(benchmark::State& state) {
    SaveWorld& world = SaveWorld::Get();
    for (auto _ : state) world.store->SaveGameRecord();
}
BENCHMARK(BM_SaveAllRecords)->Unit(benchmark::kMillisecond);

// What the game's frame pays: the same save with the files written on the worker thread
// (the run waits for the worker between saves, outside the timing, as frames would).
void BM_SaveAllRecordsInBackground(benchmark::State& state) {
    SaveWorld& world = SaveWorld::Get();
    RecordFile::SetWritesInBackground(true);
    for (auto _ : state) {
        world.store->SaveGameRecord();
        state.PauseTiming();
        RecordFile::FinishWrites();
        state.ResumeTiming();
    }
    RecordFile::SetWritesInBackground(false);
}
BENCHMARK(BM_SaveAllRecordsInBackground)->Unit(benchmark::kMillisecond);

// The part of a save that is ours: the six JSON texts, without the disk. The save
// writes them directly (RecordJsonText); the second figure is the engine's serialiser
// for the same texts, through a JSON tree.
template <class Writer>
void SerialiseAll(benchmark::State& state, Writer write) {
    SaveWorld& world = SaveWorld::Get();
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        bytes += write(world.assets.chapterRecordAsset.ChapterRecord()).size();
        bytes += write(world.assets.playerAccountRecordAsset.PlayerAccountRecord()).size();
        bytes += write(world.assets.characterGiftingRecordAsset.CharacterGiftingRecord()).size();
        bytes += write(world.assets.characterRelationshipRecordAsset.CharacterRelationshipRecord()).size();
        bytes += write(world.assets.dialogueDatabaseRecordAsset.DialogueDatabaseRecord()).size();
        bytes += write(world.assets.breedingOperationRecordAsset.BreedingOperationRecord()).size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
void BM_SerialiseAllRecords(benchmark::State& state) {
    SerialiseAll(state, [](const auto& record) { return RecordJsonText::Write(record); });
}
BENCHMARK(BM_SerialiseAllRecords)->Unit(benchmark::kMillisecond);
void BM_SerialiseAllRecordsThroughJsonTree(benchmark::State& state) {
    SerialiseAll(state, [](const auto& record) { return engine::Json::Write(record); });
}
BENCHMARK(BM_SerialiseAllRecordsThroughJsonTree)->Unit(benchmark::kMillisecond);

// Loading at start: fresh assets with their authored content, then all six files read,
// parsed and merged.
void BM_LoadAllRecords(benchmark::State& state) {
    SaveWorld::Get();
    for (auto _ : state) {
        state.PauseTiming();
        auto fresh = std::make_unique<GameRecordAssets>(GameRecordAsset::ContentFolder());
        PlayerPersistentData store(fresh->All());
        state.ResumeTiming();
        store.LoadGameRecord();
        benchmark::DoNotOptimize(fresh->chapterRecordAsset.ChapterRecord().GetAllChapter().size());
        state.PauseTiming();
        fresh.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadAllRecords)->Unit(benchmark::kMillisecond);

} // namespace

HEARTLINE_BENCHMARK_MAIN()
