/*
 * Writes text files on one worker thread and keeps only the newest waiting text for each path.
 * Write fills waiting_ and order_, Run takes the paths in order and writes without the lock, and
 * Wait and Flush sleep on done_ until the work they name is over.
 */
#include "engine/storage/BackgroundFileWriter.h"

#include <optional>

#include "engine/storage/Files.h"

namespace engine {

BackgroundFileWriter::BackgroundFileWriter() : worker_([this] { Run(); }) {}

BackgroundFileWriter::~BackgroundFileWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

void BackgroundFileWriter::Write(const std::filesystem::path& file, std::string text) {
    {
        std::lock_guard lock(mutex_);
        std::string key = file.string();
        auto [slot, added] = waiting_.try_emplace(key);
        slot->second = std::move(text);
        // A path already waiting keeps its place: writing A, B, then A again leaves the order A, B
        // with A's second text.
        if (added) order_.push_back(std::move(key));
    }
    wake_.notify_one();
}

// Reads shared state, so the caller must hold mutex_.
bool BackgroundFileWriter::Busy(const std::string& key) const { return writing_ == key || waiting_.contains(key); }

void BackgroundFileWriter::Wait(const std::filesystem::path& file) {
    const std::string key = file.string();
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return !Busy(key); });
}

void BackgroundFileWriter::Flush() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return waiting_.empty() && writing_.empty(); });
}

bool BackgroundFileWriter::IsIdle() {
    std::lock_guard lock(mutex_);
    return waiting_.empty() && writing_.empty();
}

std::vector<std::string> BackgroundFileWriter::TakeFailures() {
    std::lock_guard lock(mutex_);
    return std::exchange(failures_, {});
}

void BackgroundFileWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || !order_.empty(); });
        if (order_.empty()) return; // stopping, and nothing is left to write
        writing_ = std::move(order_.front());
        order_.pop_front();
        auto slot = waiting_.find(writing_);
        std::string text = std::move(slot->second);
        // Removed before the lock is released, so a Write to the same path meanwhile queues a new
        // entry.
        waiting_.erase(slot);
        const std::filesystem::path file = writing_;
        lock.unlock();
        std::optional<std::string> failure = Files::TryWriteText(file, text);
        lock.lock();
        if (failure) failures_.push_back(std::move(*failure));
        // An empty name means that no write is in progress.
        writing_.clear();
        done_.notify_all();
    }
}

} // namespace engine
