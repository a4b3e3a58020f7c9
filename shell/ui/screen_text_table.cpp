/*
 * Registers each entry under both locale numbers with one shared key; the result is true even for
 * an empty list.
 */
#include "shell/ui/screen_text_table.h"

#include "platform/scene/resources.h"

namespace velmora {

bool RegisterScreenTexts(std::initializer_list<ScreenText> texts) {
  for (const ScreenText& t : texts) {
    scene::resources::RegisterLocaleText(0, t.key, t.english);
    scene::resources::RegisterLocaleText(1, t.key, t.spanish);
  }
  return true;
}

}  // namespace velmora
