#pragma once
// Named integer settings. A missing, unreadable or malformed stored value reads as the
// caller's default. Two stores: this memory one, and the browser's localStorage
// (platform/web), which keeps them between runs.

#include <map>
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

// Reads another store (or none) and keeps its own writes in memory: for a scene that
// must see the app's settings and change none of them.
class OverlaySettings : public Settings {
 public:
  explicit OverlaySettings(Settings* under) : under_(under) {}
  int GetInt(std::string_view name, int defaultValue) override;
  void SetInt(std::string_view name, int value) override { own_.SetInt(name, value); }

 private:
  Settings* under_;
  MemorySettings own_;
};

}  // namespace velmora::services
