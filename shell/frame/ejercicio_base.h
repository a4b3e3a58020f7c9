#pragma once
// The fields and operations of the exercise protocol that every exercise has, once. Each
// class derives from its own instance of this template (`class MRUA : public
// EjercicioBase<MRUA>`), so exercises still share no base class beyond the component:
// each gets its own copy of these fields, kept from everyone but the class itself and the
// protocol.

#include <string>

#include "platform/scene/component.h"
#include "shell/frame/convertidor.h"
#include "shell/frame/exercise_protocol.h"
#include "shell/frame/maybe_text.h"
#include "shell/frame/organizador.h"

namespace velmora::services {
struct Services;
}

namespace velmora {

template <class E>
class EjercicioBase : public scene::Component {
 public:
  // The Spanish title and panel, until the language is read at start.
  explicit EjercicioBase(services::Services& services) : conv(services) {
    if (const ExerciseInfo* info = Declaracion<E>::info) {
      TituloName = info->tituloEs;
      ExplicacionName = std::string("Explicacion") + info->panel;
    }
  }

  // One whole problem; the new-problem button's request.
  void CrearEnunciado() { Protocolo::CrearEnunciado(static_cast<E&>(*this)); }

 protected:
  void Start() override { Protocolo::Iniciar(static_cast<E&>(*this)); }
  void CambiarIdioma() { Protocolo::CambiarIdioma(static_cast<E&>(*this)); }
  void CrearFormulas() { Protocolo::CrearFormulas(static_cast<E&>(*this)); }
  void CrearUnidades() { Protocolo::CrearUnidades(static_cast<E&>(*this)); }

  Organizador* org = nullptr;
  Convertidor conv;
  std::string enunciadoBase;
  std::string enunciadoIngles;
  std::string datos;
  std::string PasoPaso;
  std::string Resultado;
  MaybeText incognita1, incognita2, incognita3;
  MaybeText cambio1, cambio2;
  float cambiovalor1 = 0, cambiovalor2 = 0;
  int random = 0;  // the last variant drawn
  std::string TituloName;
  std::string ExplicacionName;
  int IdiomaActual = 0;  // 0 English, any other value Spanish

 private:
  friend struct Protocolo;
};

}  // namespace velmora
