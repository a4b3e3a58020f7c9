#pragma once
// Named integer settings kept between runs. A missing, unreadable or malformed stored
// value reads as the caller's default; writing never loses another name's value.

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace velmora::services {

class Settings {
 public:
  virtual ~Settings() = default;
  virtual int GetInt(std::string_view name, int defaultValue) = 0;
  virtual void SetInt(std::string_view name, int value) = 0;
};

// In memory, for tests and the headless front end.
class MemorySettings : public Settings {
 public:
  int GetInt(std::string_view name, int defaultValue) override;
  void SetInt(std::string_view name, int value) override;
  const std::map<std::string, int, std::less<>>& values() const { return values_; }

 private:
  std::map<std::string, int, std::less<>> values_;
};

// One text file of "name=value" lines. Each write takes an exclusive lock, re-reads the
// file, changes one line and replaces the file atomically (temporary file and rename),
// so two writers never lose each other's values.
class FileSettings : public Settings {
 public:
  explicit FileSettings(std::string path);
  // $XDG_CONFIG_HOME/velmora/settings, or $HOME/.config/velmora/settings.
  static std::string DefaultPath();

  int GetInt(std::string_view name, int defaultValue) override;
  void SetInt(std::string_view name, int value) override;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace velmora::services
