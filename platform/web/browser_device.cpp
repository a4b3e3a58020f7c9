/*
 * Passes link and quit requests to functions on the page's Module object, doing nothing where the
 * page has not supplied them. A link goes out only if it is http or https with something after the
 * scheme.
 */
#include <emscripten.h>

#include "platform/web/web_services.h"

namespace {

// The page decides how: window.open(url, "_blank", "noopener,noreferrer").
EM_JS(void, velmora_page_open_link, (const char* url), {
  if (Module.openLink) Module.openLink(UTF8ToString(url));
});

EM_JS(void, velmora_page_quit, (), {
  if (Module.quit) Module.quit();
});

// Only text is folded, and only its ASCII letters, so prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

}  // namespace

namespace velmora::web {

bool IsWebLink(std::string_view url) {
  // Without the cast, UTF-8 bytes above 0x7F would be negative where char is signed, and be
  // refused like spaces.
  for (char c : url)
    if (static_cast<unsigned char>(c) <= 0x20) return false;
  for (std::string_view scheme : {std::string_view("http://"), std::string_view("https://")})
    if (StartsWithNoCase(url, scheme) && url.size() > scheme.size()) return true;
  return false;
}

void BrowserDevice::OpenLink(const std::string& url) {
  if (IsWebLink(url)) velmora_page_open_link(url.c_str());
}

void BrowserDevice::Quit() { velmora_page_quit(); }

}  // namespace velmora::web
