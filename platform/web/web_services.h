#pragma once
// The services of the browser: settings in localStorage, the device as the page sees
// it, and a review flow for a platform without an app store.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/services/async.h"
#include "platform/services/device.h"
#include "platform/services/review.h"
#include "platform/services/settings.h"

namespace velmora::web {

// Each setting is one localStorage item "velmora.NAME" holding a decimal integer. A
// missing or malformed item reads as the default. Where the browser refuses storage
// (private modes, quota) the values live in memory until the tab closes.
class LocalStorageSettings : public services::Settings {
 public:
  int GetInt(std::string_view name, int defaultValue) override;
  void SetInt(std::string_view name, int value) override;

 private:
  std::map<std::string, int, std::less<>> unsaved_;
};

// The system language is the page's navigator.language; links and quitting are the
// page's to carry out (a tab cannot close itself, so the page shows that the app ended).
class BrowserDevice : public services::Device {
 public:
  explicit BrowserDevice(services::SystemLanguage language) : language_(language) {}
  services::SystemLanguage systemLanguage() const override { return language_; }
  // Only http and https links leave the app, in a new browsing context without opener.
  void OpenLink(const std::string& url) override;
  void Quit() override;

 private:
  services::SystemLanguage language_;
};

// No store offers a review in the browser: the request and the launch each complete on
// the next frame with the error flag set, which the review sequence takes as "no review".
class BrowserReviewFlow : public services::ReviewFlow {
 public:
  explicit BrowserReviewFlow(services::FrameTasks& tasks) : tasks_(tasks) {}
  std::shared_ptr<const services::AsyncResult<services::ReviewInfo>> RequestReviewFlow() override;
  std::shared_ptr<const services::AsyncOperation> LaunchReviewFlow(const services::ReviewInfo& info) override;

 private:
  services::FrameTasks& tasks_;
};

// Whether the page may open `url`: http or https, nothing else (no javascript:, data:,
// file: or relative addresses).
bool IsWebLink(std::string_view url);

}  // namespace velmora::web
