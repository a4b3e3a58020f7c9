#include "shell/menu/boton_menu.h"

#include <memory>

#include "platform/numbers/number_text.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene.h"
#include "platform/services/services.h"
#include "shell/frame/dont_destroy.h"
#include "shell/ui/idioma.h"

namespace velmora {
namespace {
constexpr const char* kPrimeraVez = "PrimeraVez";

// A stored language means the first launch is over: a run started with "idioma" given
// keeps it instead of choosing one from the system language.
[[maybe_unused]] const bool kIdiomaDado = scene::resources::RegisterSettingImplication(kIdioma, kPrimeraVez, 0);
}  // namespace

BotonMenu::BotonMenu(services::Services& services) : conv(services) {}

void BotonMenu::Start() {
  auto& settings = services().settings;
  if (settings.GetInt(kPrimeraVez, 1) == 1) {
    const bool espanol = services().device.systemLanguage() == services::SystemLanguage::Spanish;
    settings.SetInt(kIdioma, espanol ? 1 : 0);
    settings.SetInt(kPrimeraVez, 0);
  }
  // A stored value outside 0 and 1 (a corrupted store) shows Spanish, as the exercises
  // read it, rather than no locale at all.
  scene().StartSequence(*this, SetLocale(LocaleDeIdioma(settings.GetInt(kIdioma, 0))));
}

void BotonMenu::ChangeLocale(int LocaleID) { scene().StartSequence(*this, SetLocale(LocaleID)); }

scene::SequenceStep BotonMenu::SetLocale(int LocaleID) {
  auto esperado = std::make_shared<bool>(false);
  return [this, LocaleID, esperado]() -> scene::Wait {
    auto& localization = services().localization;
    if (!*esperado) {
      *esperado = true;
      return scene::Wait::For(localization.Initialization());
    }
    // Outside the available locales nothing is selected and the flag stays. A corrupted
    // flag (neither 0 nor 1) that reads as the selected locale stays too: the exercises
    // read it as they always do.
    if (!localization.SelectLocale(LocaleID)) return scene::Wait::Done();
    auto& settings = services().settings;
    const int guardado = settings.GetInt(kIdioma, 0);
    const bool corrupto = guardado != 0 && guardado != 1;
    if (!corrupto || LocaleDeIdioma(guardado) != LocaleID) settings.SetInt(kIdioma, LocaleID);
    return scene::Wait::Done();
  };
}

void BotonMenu::PressExercise(scene::Object& g) {
  const std::string name = g.name();
  services().log.Write(name);
  if (!scene::resources::HasTemplate(name)) return;
  scene::Object* persistente = scene().FindWithTag(DontDestroy::kTag);
  if (!persistente) return;
  if (auto* dont = persistente->GetComponent<DontDestroy>()) dont->SetExercise(name);
}

void BotonMenu::transformarr() {
  if (!prueba) return;
  const auto numero = numbers::ParseDouble(prueba->text());
  if (!numero) return;
  prueba->SetText(conv.Notacionar(*numero));
}

}  // namespace velmora
