#pragma once
// The exercise screen's display organiser: it has the chosen exercise created, shows
// every text the exercise sends in its own area, lays out the formula sheet, places the
// explanation panel and relays the screen's buttons.

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/elements.h"
#include "platform/scene/object.h"
#include "shell/frame/maybe_text.h"

namespace velmora {

class Organizador : public scene::Component {
 public:
  static constexpr const char* kObjectName = "Organizador";

  void ConseguirReferencia(scene::Object& g);
  void EscribirEnunciado();
  void RecibirEnunciado(const MaybeText& e);
  void RecibirEnunciado2(const MaybeText& e);
  void RecibirDatos(const MaybeText& e);
  void RecibirPasoPaso(const MaybeText& p);
  void RecibirResultado(const MaybeText& r);
  void RecibirUnidades(const MaybeText& u);
  void RecibirTitulo(const MaybeText& t);
  void RecibirExplicacion(const MaybeText& nombre);
  void PublicarFormulas(const MaybeText& formulario);
  void SubirPasoPaso();
  void RegresarEscena();
  void ValorarApp();

  // Wired by the screen layout. Templates are named resources.
  scene::Object* Contenido = nullptr;
  std::string FormulaCompleta;
  std::string FormulaDerecha;
  std::string FormulaIzquierda;
  scene::Object* pasopasocontent = nullptr;
  std::string PrefabIzqDer;
  scene::Object* ContentExplicativo = nullptr;
  scene::Label* enunciado = nullptr;
  scene::Label* titulo1 = nullptr;
  scene::Label* titulo2 = nullptr;
  scene::RichLabel* unidadespro = nullptr;
  scene::RichLabel* tituloexp = nullptr;
  scene::TexArea* pasopaso = nullptr;
  scene::TexArea* resultado = nullptr;
  scene::TexArea* datos = nullptr;
  scene::TexArea* unidades = nullptr;
  scene::TexArea* enunciado2 = nullptr;

 protected:
  void Start() override;

 private:
  // A copy of a template under `parent`, at scale 1, its first typesetting area showing
  // `formula`; nullptr when there is no such template.
  scene::Object* Celda(const std::string& plantilla, scene::Object* parent, const std::string& formula);

  int izqyder = 0;     // id of the row most recently opened; 0: none
  int ejercicio_ = 0;  // id of the registered exercise's object; 0: none
};

}  // namespace velmora
