#pragma once
// The debug log: diagnostics only, never shown to the student.

#include <string>
#include <string_view>
#include <vector>

namespace velmora::services {

class Log {
 public:
  virtual ~Log() = default;
  virtual void Write(std::string_view line) = 0;
};

// stderr natively, the browser console under Emscripten; a log that is not enabled
// drops every line (the browser's console keeps what it is given, and a problem's
// derivation is long).
class ConsoleLog : public Log {
 public:
  explicit ConsoleLog(bool enabled = true) : enabled_(enabled) {}
  void Write(std::string_view line) override;

 private:
  bool enabled_;
};

// Keeps every line, for tests.
class CapturedLog : public Log {
 public:
  void Write(std::string_view line) override { lines.emplace_back(line); }
  std::vector<std::string> lines;
};

}  // namespace velmora::services
