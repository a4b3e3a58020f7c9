#pragma once
// Fixed screen texts in both locales (0 English, 1 Spanish), registered for the
// localization service by key.

#include <initializer_list>

namespace velmora {

struct ScreenText {
  const char* key;
  const char* english;
  const char* spanish;
};

bool RegisterScreenTexts(std::initializer_list<ScreenText> texts);

}  // namespace velmora
