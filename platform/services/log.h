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

// stderr natively, the browser console under Emscripten.
class ConsoleLog : public Log {
 public:
  void Write(std::string_view line) override;
};

// Keeps every line, for tests.
class CapturedLog : public Log {
 public:
  void Write(std::string_view line) override { lines.emplace_back(line); }
  std::vector<std::string> lines;
};

}  // namespace velmora::services
