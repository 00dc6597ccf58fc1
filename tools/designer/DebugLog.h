#pragma once

#include <deque>
#include <mutex>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"

namespace engine {
class Canvas;
class RichText;
} // namespace engine

// The on-screen log for designers on a device: the last MAX_ENTRIES lines of the game's
// log, newest first, each coloured by its severity (white messages, yellow warnings, red
// errors), in `logText` on `canvas`. It listens from the moment it wakes, shown or not, so
// the lines before ShowLog(true) are there when it opens. Any component may raise OnShow
// through ShowLog; every on-screen log shows or hides its canvas. Lines may come from any
// thread: they are kept under a lock and put on screen in the next frame.
class DebugLog : public engine::Component {
public:
    static constexpr std::size_t MAX_ENTRIES = 10;

    struct LogData {
        std::string logString;
        // Kept for the design's shape; the game's log has no stack traces to give.
        std::string stackTrace;
        engine::LogLevel logType = engine::LogLevel::Info;
    };

    // Settings.
    engine::Canvas* canvas = nullptr;
    engine::RichText* logText = nullptr;

    static engine::Event<bool>& OnShow();
    static void ShowLog(bool isShow);
    void HideLog();

    // The opening colour tag of a line of `level`.
    static const char* ColorTag(engine::LogLevel level);
    // The text as shown: newest entry first, one per line, each "<color=...>message</color>".
    std::string ComposedText() const;
    std::deque<LogData> Entries() const;

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    void Append(engine::LogLevel level, const std::string& text);
    void Compose();
    void SetShown(bool isShow);

    mutable std::mutex lock;
    std::deque<LogData> entries;
    std::string composedText;
    bool textChanged = false;
    engine::Connection logConnection;
    engine::Connection showConnection;
};
