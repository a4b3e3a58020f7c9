#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/services/settings.h"

namespace velmora::services {

namespace {

// Closes the descriptor on every way out.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  bool ok() const { return fd_ >= 0; }
  // Closes now, reporting whether the last writes reached the file.
  bool Close() {
    int fd = std::exchange(fd_, -1);
    return fd < 0 || ::close(fd) == 0;
  }

 private:
  int fd_;
};

enum class ReadOutcome { Read, Missing, Failed };

ReadOutcome ReadWholeFile(const std::string& path, std::string& contents) {
  Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!file.ok()) return errno == ENOENT ? ReadOutcome::Missing : ReadOutcome::Failed;
  char buffer[8192];
  for (;;) {
    ssize_t count = ::read(file.get(), buffer, sizeof buffer);
    if (count > 0) {
      contents.append(buffer, static_cast<std::size_t>(count));
    } else if (count == 0) {
      return ReadOutcome::Read;
    } else if (errno != EINTR) {
      return ReadOutcome::Failed;  // a directory, an I/O error
    }
  }
}

bool WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    ssize_t count = ::write(fd, text.data() + done, text.size() - done);
    if (count > 0) {
      done += static_cast<std::size_t>(count);
    } else if (count < 0 && errno != EINTR) {
      return false;
    }
  }
  return true;
}

// Exactly what SetInt writes: an optional minus and decimal digits within int range.
std::optional<int> ParseValue(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto parsed = std::from_chars(text.data(), end, value);
  if (text.empty() || parsed.ec != std::errc() || parsed.ptr != end) return std::nullopt;
  return value;
}

// Calls `entry(name, value)` for every well-formed line, in file order; anything else
// (no "=", an empty name, a value that is not an int) is skipped.
template <class Entry>
void ForEachEntry(std::string_view contents, Entry&& entry) {
  while (!contents.empty()) {
    std::size_t newline = contents.find('\n');
    std::string_view line = contents.substr(0, newline);
    contents.remove_prefix(newline == std::string_view::npos ? contents.size() : newline + 1);
    std::size_t equals = line.find('=');
    if (equals == std::string_view::npos || equals == 0) continue;
    if (auto value = ParseValue(line.substr(equals + 1))) entry(line.substr(0, equals), *value);
  }
}

std::string DirectoryOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// mkdir -p: existing components are fine; whether it worked is whether the directory is there.
bool MakeDirectories(const std::string& directory) {
  for (std::size_t at = 1; at < directory.size(); ++at) {
    if (directory[at] == '/') ::mkdir(directory.substr(0, at).c_str(), 0700);
  }
  ::mkdir(directory.c_str(), 0700);
  struct stat info {};
  return ::stat(directory.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string HomeDirectory() {
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] != '\0') return home;
  const passwd* user = ::getpwuid(::getuid());
  return user != nullptr && user->pw_dir != nullptr ? user->pw_dir : "";
}

}  // namespace

FileSettings::FileSettings(std::string path) : path_(std::move(path)) {}

std::string FileSettings::DefaultPath() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (config != nullptr && config[0] == '/') return std::string(config) + "/velmora/settings";
  std::string home = HomeDirectory();
  return (home.empty() ? std::string() : home + "/") + ".config/velmora/settings";
}

// Read without the lock: the file is only ever replaced by rename, so a reader sees
// either the old file or the new one, whole.
int FileSettings::GetInt(std::string_view name, int defaultValue) {
  std::string contents;
  if (ReadWholeFile(path_, contents) != ReadOutcome::Read) return defaultValue;
  int result = defaultValue;
  ForEachEntry(contents, [&](std::string_view entryName, int value) {
    if (entryName == name) result = value;
  });
  return result;
}

// A failed write leaves the stored file as it was; the app runs on without persistence.
void FileSettings::SetInt(std::string_view name, int value) {
  if (name.empty() || name.find_first_of("=\n") != std::string_view::npos)
    throw std::invalid_argument("a setting name holds no '=' or line break and is not empty");

  const std::string directory = DirectoryOf(path_);
  if (!MakeDirectories(directory)) return;
  Descriptor lock(::open((path_ + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
  if (!lock.ok()) return;
  while (::flock(lock.get(), LOCK_EX) != 0) {
    if (errno != EINTR) return;
  }

  // Re-read under the lock so that another writer's names are kept. A file that exists
  // but cannot be read is left alone rather than replaced by one without its values.
  std::string contents;
  if (ReadWholeFile(path_, contents) == ReadOutcome::Failed) return;
  std::map<std::string, int, std::less<>> values;
  ForEachEntry(contents, [&](std::string_view entryName, int entryValue) {
    values[std::string(entryName)] = entryValue;
  });
  values[std::string(name)] = value;
  std::string text;
  for (const auto& [entryName, entryValue] : values) text += entryName + "=" + std::to_string(entryValue) + "\n";

  std::string temporary = path_ + ".XXXXXX";
  Descriptor file(::mkstemp(temporary.data()));
  if (!file.ok()) return;
  bool written = WriteAll(file.get(), text) && ::fsync(file.get()) == 0;
  written = file.Close() && written;
  if (!written || ::rename(temporary.c_str(), path_.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return;
  }
  // The rename itself is durable once the directory is synced.
  Descriptor parent(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (parent.ok()) ::fsync(parent.get());
}

}  // namespace velmora::services
