#pragma once
// The menu's arrangement of entries: the four topics and their titles, the search over
// the entries' labels, the easy and hard grids, and the quit and rate controls.

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/elements.h"
#include "platform/scene/object.h"
#include "shell/frame/exercise_registry.h"

namespace velmora {

class MenuLayout : public scene::Component {
 public:
  static constexpr const char* kTodos = "Todos";
  static constexpr const char* kCinematica = temas::kCinematica;
  static constexpr const char* kEnergia = temas::kEnergia;
  static constexpr const char* kDinamica = temas::kDinamica;
  static constexpr const char* kOtros = temas::kOtros;

  // Shows one topic's entries (or all with "Todos") under its title.
  void EscogerTema(const std::string& tema);
  // Shows (v true) or hides the entries of every topic but `excepcion`; v is true when
  // `bolean` is or when `excepcion` is "Todos".
  void ActivarTodos(const std::string& excepcion, bool bolean);
  // Shows exactly the entries whose label holds the search text, both lower-cased.
  void Buscar();
  void CambiarDificultad();
  void CerrarApp();
  void ValorarApp();

  // Wired by the screen layout.
  scene::Object* gridfacil = nullptr;
  scene::Object* griddificil = nullptr;
  scene::Object* content = nullptr;
  scene::Object* FlechaArriba = nullptr;
  scene::Object* FlechaAbajo = nullptr;
  scene::Label* Buscado = nullptr;
  scene::Label* TituloMedio = nullptr;

 protected:
  void Start() override;

 private:
  struct Tema {
    const char* nombre;
    std::vector<scene::Object*> MenuLayout::*entradas;
  };
  // The four lists in the order every walk over them takes.
  static const Tema kTemas[4];

  std::vector<scene::Object*> Entradas(const char* tag) const;
  void ContentReset();

  std::vector<scene::Object*> Cinematica;
  std::vector<scene::Object*> Energia;
  std::vector<scene::Object*> Dinamica;
  std::vector<scene::Object*> Otros;
};

}  // namespace velmora
