#pragma once
// What the app asks of the device: its system language, opening an external link
// (by the front end, in a new browsing context without opener; never through a shell)
// and quitting.

#include <string>
#include <vector>

namespace velmora::services {

enum class SystemLanguage { Spanish, Other };

class Device {
 public:
  virtual ~Device() = default;
  virtual SystemLanguage systemLanguage() const = 0;
  virtual void OpenLink(const std::string& url) = 0;
  virtual void Quit() = 0;
};

// Records what was asked; the front ends act on it.
class RecordingDevice : public Device {
 public:
  explicit RecordingDevice(SystemLanguage language = SystemLanguage::Other) : language(language) {}
  SystemLanguage systemLanguage() const override { return language; }
  void OpenLink(const std::string& url) override { openedLinks.push_back(url); }
  void Quit() override { quitRequested = true; }

  SystemLanguage language;
  std::vector<std::string> openedLinks;
  bool quitRequested = false;
};

}  // namespace velmora::services
