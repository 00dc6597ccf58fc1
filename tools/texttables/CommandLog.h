#pragma once

#include <ostream>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Log.h"

// While it lives, the log of a command-line tool goes to its two streams instead of the
// standard error sink: warnings and errors to `err` ("warning: ..."), and, when asked,
// the info lines to `out`. The sink's old state is restored afterwards.
class CommandLog {
public:
    CommandLog(std::ostream& out, std::ostream& err, bool showInfo)
        : stderrWasEnabled_(engine::Log::StderrEnabled()),
          connection_(engine::Log::OnLine().Subscribe([&out, &err, showInfo](engine::LogLevel level, const std::string& text) {
              if (level != engine::LogLevel::Info) {
                  err << (level == engine::LogLevel::Warning ? "warning: " : "error: ") << text << '\n';
              } else if (showInfo) {
                  out << text << '\n';
              }
          })) {
        engine::Log::SetStderrEnabled(false);
    }
    ~CommandLog() { engine::Log::SetStderrEnabled(stderrWasEnabled_); }
    CommandLog(const CommandLog&) = delete;
    CommandLog& operator=(const CommandLog&) = delete;

private:
    bool stderrWasEnabled_;
    engine::Connection connection_;
};
