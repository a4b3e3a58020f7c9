#include <cstdio>
#include <string>

#include "platform/services/log.h"

namespace velmora::services {

// One write per line, so lines from several writers never interleave mid-line. In the
// browser stdout reaches console.log; stderr would show every diagnostic as an error.
void ConsoleLog::Write(std::string_view line) {
  if (!enabled_) return;
  std::string text(line);
  text += '\n';
#ifdef __EMSCRIPTEN__
  std::FILE* out = stdout;
#else
  std::FILE* out = stderr;
#endif
  std::fwrite(text.data(), 1, text.size(), out);
  std::fflush(out);
}

}  // namespace velmora::services
