/*
 * Subscribes to the engine's log on construction and stores level and text in order, so a test can
 * check afterwards what was reported.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace testing_support {

// Collects every log line written while it lives.
class LogCapture {
public:
    LogCapture()
        : connection_(engine::Log::OnLine().Subscribe(
              [this](engine::LogLevel level, const std::string& text) { lines.emplace_back(level, text); })) {}

    // Matches the whole text, not a part of it.
    bool Contains(engine::LogLevel level, const std::string& text) const {
        for (auto& [l, t] : lines) {
            if (l == level && t == text) return true;
        }
        return false;
    }
    std::vector<std::string> Texts(engine::LogLevel level) const {
        std::vector<std::string> out;
        for (auto& [l, t] : lines) {
            if (l == level) out.push_back(t);
        }
        return out;
    }

    std::vector<std::pair<engine::LogLevel, std::string>> lines;

private:
    // Declared after lines, so it is destroyed first and the subscription ends while the vector
    // still exists.
    engine::Connection connection_;
};

} // namespace testing_support
