/*
 * Decodes pictures on background threads ahead of their use and hands each decoded surface out
 * once. Requests are counted per path, and an entry moves from Queued through Decoding and Done to
 * Taken under a single mutex, which is released while a picture is being decoded. Taking a surface
 * does not drop the request's count, so a Release is still due afterwards. Reset joins the workers
 * and discards what is left, and a later request starts them again.
 */
#include "engine/render/PictureDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/render/SdlLibraries.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// A PNG as ARGB pixels, or null.
SDL_Surface* Decode(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded || loaded->format->format == SDL_PIXELFORMAT_ARGB8888) return loaded;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    // Freed whether or not the conversion worked; a failed conversion comes back as null.
    SDL_FreeSurface(loaded);
    return converted;
}

// A path in the queue has an entry in state Queued, so code that takes a path off the queue also
// changes or erases its entry.
class Decoder {
public:
    // Destroying a std::thread that is still joinable ends the program, so the workers are joined
    // first.
    ~Decoder() { Stop(); }

    void Request(const std::string& path) {
        std::unique_lock lock(mutex_);
        bool fresh = !entries_.contains(path);
        Entry& entry = entries_[path];
        ++entry.refs;
        if (!fresh) return; // queued, decoding, decoded or taken already
        entry.state = State::Queued;
        queue_.push_back(path);
        StartWorkers();
        // A worker that has only just started may miss this signal, but it checks the queue before
        // it sleeps.
        wake_.notify_one();
    }

    void Release(const std::string& path) {
        std::unique_lock lock(mutex_);
        auto it = entries_.find(path);
        if (it == entries_.end() || --it->second.refs > 0) return;
        // The count stays at zero in the entry, which tells Finish to drop the result; a new
        // Request before then revives the same decode.
        if (it->second.state == State::Decoding) return; // the worker frees it when done
        if (it->second.state == State::Queued) std::erase(queue_, path);
        if (it->second.surface) SDL_FreeSurface(it->second.surface);
        entries_.erase(it);
    }

    SDL_Surface* Take(const std::string& path) {
        std::unique_lock lock(mutex_);
        auto it = entries_.find(path);
        if (it == entries_.end()) return nullptr;
        Entry& entry = it->second;
        if (entry.state == State::Queued) {
            // Needed now: decode it here rather than wait for a worker to reach it.
            std::erase(queue_, path);
            // Marks the entry as busy before unlocking, so other callers of Take wait for this
            // decode instead of starting their own.
            entry.state = State::Decoding;
            lock.unlock();
            SDL_Surface* surface = Decode(path);
            lock.lock();
            Finish(path, surface);
        }
        // Returns at once unless another thread is decoding this path. A missing entry also ends
        // the wait, because a release during the decode erases it.
        done_.wait(lock, [&] {
            auto found = entries_.find(path);
            return found == entries_.end() || found->second.state != State::Decoding;
        });
        // The map may have changed while the lock was released, so the entry is looked up afresh.
        it = entries_.find(path);
        if (it == entries_.end() || it->second.state != State::Done) return nullptr;
        SDL_Surface* surface = it->second.surface;
        // Ownership passes to the caller; with the pointer cleared, Release and Stop will not free
        // the surface.
        it->second.surface = nullptr;
        it->second.state = State::Taken;
        return surface;
    }

    bool InFlight(const std::string& path) {
        std::unique_lock lock(mutex_);
        auto it = entries_.find(path);
        return it != entries_.end() && (it->second.state == State::Queued || it->second.state == State::Decoding);
    }

    void Hurry(const std::string& path) {
        std::unique_lock lock(mutex_);
        auto it = std::find(queue_.begin(), queue_.end(), path);
        if (it == queue_.end()) return;
        // Only a path still waiting gets this far; moved to the front, it is the next one a worker
        // picks up.
        queue_.erase(it);
        queue_.push_front(path);
        wake_.notify_one();
    }

    std::size_t Pending() {
        std::unique_lock lock(mutex_);
        return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](const auto& e) {
            return e.second.state == State::Queued || e.second.state == State::Decoding;
        }));
    }

    void Stop() {
        {
            std::unique_lock lock(mutex_);
            stopping_ = true;
            queue_.clear();
            wake_.notify_all();
        }
        // Joined without the lock, since a worker needs it to store its last decode and to see the
        // stop flag. Surfaces finished that late are freed below.
        for (std::thread& worker : workers_) worker.join();
        workers_.clear();
        std::unique_lock lock(mutex_);
        for (auto& [path, entry] : entries_)
            if (entry.surface) SDL_FreeSurface(entry.surface);
        entries_.clear();
        stopping_ = false;
    }

private:
    enum class State { Queued, Decoding, Done, Taken };
    struct Entry {
        int refs = 0;
        State state = State::Queued;
        SDL_Surface* surface = nullptr;
    };

    // A few threads, leaving cores for the game's own.
    void StartWorkers() {
        if (!workers_.empty()) return;
        // With 6 hardware threads this gives 3 workers, with 16 it gives 4. An unknown count is
        // reported as 0 and still gives 1.
        unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u);
        for (unsigned i = 0; i < count; ++i) workers_.emplace_back([this] { Work(); });
    }

    void Work() {
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            std::string path = std::move(queue_.front());
            queue_.pop_front();
            // Set under the same lock as the removal from the queue, so no other thread sees a
            // Queued entry that is no longer queued.
            entries_[path].state = State::Decoding;
            lock.unlock();
            SDL_Surface* surface = Decode(path);
            lock.lock();
            Finish(path, surface);
        }
    }

    // With the lock held: a decode ended.
    void Finish(const std::string& path, SDL_Surface* surface) {
        // Without an entry, or with its count at zero, nobody is left to take or release the
        // surface, so it is freed here. A failed decode is kept as Done with a null surface and is
        // not tried again while requests remain.
        auto it = entries_.find(path);
        if (it == entries_.end() || it->second.refs <= 0) {
            if (surface) SDL_FreeSurface(surface);
            if (it != entries_.end()) entries_.erase(it);
        } else {
            it->second.surface = surface;
            it->second.state = State::Done;
        }
        // Wakes all waiters because they may be waiting for different paths; each checks its own
        // again.
        done_.notify_all();
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::deque<std::string> queue_;
    std::map<std::string, Entry> entries_;
    std::vector<std::thread> workers_;
    bool stopping_ = false;
};

Decoder& TheDecoder() {
    static Decoder decoder;
    return decoder;
}

} // namespace

void PictureDecoder::Request(const std::string& path) {
    // A picture already loaded is handed out again by Texture::Load, which never takes
    // its decode: decoding it once more would only hold a second copy until released.
    if (path.empty() || Texture::IsLoaded(path) || !SdlLibraries::EnsureImage()) return;
    TheDecoder().Request(path);
}

void PictureDecoder::Release(const std::string& path) { TheDecoder().Release(path); }

SDL_Surface* PictureDecoder::Take(const std::string& path) { return TheDecoder().Take(path); }

std::size_t PictureDecoder::PendingCount() { return TheDecoder().Pending(); }

bool PictureDecoder::InFlight(const std::string& path) { return TheDecoder().InFlight(path); }

void PictureDecoder::Hurry(const std::string& path) { TheDecoder().Hurry(path); }

bool PictureDecoder::ReadSize(const std::string& path, int& width, int& height) {
    // The signature (8 bytes), then the IHDR chunk: length, type, width, height (big-endian).
    std::ifstream file(path, std::ios::binary);
    unsigned char header[24];
    // A file shorter than 24 bytes fails here, before the outputs are touched.
    if (!file.read(reinterpret_cast<char*>(header), sizeof header)) return false;
    static const unsigned char SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!std::equal(SIGNATURE, SIGNATURE + 8, header) || !std::equal(header + 12, header + 16, "IHDR")) return false;
    // Bytes 00 00 07 80 give 7 * 256 + 128 = 1920. A word with its top bit set turns negative and
    // is refused by the final check.
    auto word = [&](int at) {
        return static_cast<int>((header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3]);
    };
    width = word(16);
    height = word(20);
    return width > 0 && height > 0;
}

void PictureDecoder::Reset() { TheDecoder().Stop(); }

} // namespace engine
