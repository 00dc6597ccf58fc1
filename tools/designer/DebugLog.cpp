/*
 * Collects the game's log lines into a short coloured text and shows it on a canvas that a shared
 * event turns on and off. A line goes through Append and Compose under the lock, possibly on
 * another thread, and LateUpdate later hands the finished text to the label.
 */
#include "tools/designer/DebugLog.h"

#include "engine/render/Canvas.h"
#include "engine/ui/RichText.h"

// A static inside the function is created on first use, so every log and every caller shares one
// event whatever the start-up order.
engine::Event<bool>& DebugLog::OnShow() {
    static engine::Event<bool> event;
    return event;
}

void DebugLog::ShowLog(bool isShow) { OnShow().Invoke(isShow); }

void DebugLog::HideLog() { SetShown(false); }

const char* DebugLog::ColorTag(engine::LogLevel level) {
    switch (level) {
    case engine::LogLevel::Warning: return "<color=yellow>";
    case engine::LogLevel::Error: return "<color=red>";
    case engine::LogLevel::Info: break;
    }
    return "<color=white>";
}

std::string DebugLog::ComposedText() const {
    std::lock_guard<std::mutex> guard(lock);
    return composedText;
}

std::deque<DebugLog::LogData> DebugLog::Entries() const {
    std::lock_guard<std::mutex> guard(lock);
    return entries;
}

void DebugLog::Awake() {
    logConnection = engine::Log::OnLine().Subscribe(
        [this](engine::LogLevel level, const std::string& text) { Append(level, text); });
    showConnection = OnShow().Subscribe([this](bool isShow) { SetShown(isShow); });
}

void DebugLog::OnDestroy() {
    logConnection = {};
    showConnection = {};
}

void DebugLog::Append(engine::LogLevel level, const std::string& text) {
    std::lock_guard<std::mutex> guard(lock);
    entries.push_back({text, {}, level});
    while (entries.size() > MAX_ENTRIES) entries.pop_front();
    Compose();
}

// Append calls this with the lock held. It must not take the lock itself, as std::mutex is not
// recursive.
void DebugLog::Compose() {
    composedText.clear();
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        if (!composedText.empty()) composedText += '\n';
        composedText += ColorTag(entry->logType);
        composedText += entry->logString;
        composedText += "</color>";
    }
    textChanged = true;
}

void DebugLog::LateUpdate() {
    std::string text;
    {
        // The text is copied out and the lock dropped before SetText, so a line logged during that
        // call can enter Append without a deadlock.
        std::lock_guard<std::mutex> guard(lock);
        if (!textChanged) return;
        textChanged = false;
        text = composedText;
    }
    if (logText) logText->SetText(text);
}

void DebugLog::SetShown(bool isShow) {
    if (canvas) canvas->SetEnabled(isShow);
}
