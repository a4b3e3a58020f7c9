#pragma once
// The menu's language control and entry press: it picks the language on the first
// launch, selects the locale once the localization service is ready, opens the pressed
// exercise, and carries a test hook for the number notation.

#include "platform/scene/component.h"
#include "platform/scene/elements.h"
#include "platform/scene/object.h"
#include "platform/scene/sequence.h"
#include "shell/frame/convertidor.h"

namespace velmora {

class BotonMenu : public scene::Component {
 public:
  explicit BotonMenu(services::Services& services);

  // First launch: "idioma" from the system language; then the locale of "idioma".
  void Start() override;
  // Selects locale `LocaleID` (0 English, 1 Spanish) once the service is ready.
  void ChangeLocale(int LocaleID);
  // Opens the exercise named by entry `g`, when a template of that name exists.
  void PressExercise(scene::Object& g);
  // Test hook: the number in `prueba`, written by Convertidor::Notacionar.
  void transformarr();

  // Wired by the screen layout.
  scene::TexArea* prueba = nullptr;

 private:
  // The locale waiting sequence: wait for the service, select, store the index.
  scene::SequenceStep SetLocale(int LocaleID);

  Convertidor conv;
};

}  // namespace velmora
