#pragma once
// Uniform linear motion, distance = speed × time: five short stories, two of the three
// quantities given, the one set to 0 sought. The solver first brings the units of the data
// into agreement with the speed's unit, showing each conversion, and sends its result.

#include <string>

#include "platform/scene/component.h"
#include "shell/frame/convertidor.h"
#include "shell/frame/exercise_protocol.h"

namespace velmora {

class MRU : public scene::Component {
 public:
  explicit MRU(services::Services& services);

  void CrearEnunciado();
  void EscribirDatos();
  void ResolverEnunciado();
  void ResolverE();
  void ResolverV();
  void ResolverT();

  static constexpr int kVariantes = 5;
  static constexpr Pases kPases = Pases::SinCodigo;
  // Formula sheet, legend and title go out before the first problem.
  static constexpr bool kHojaPrimero = true;

 protected:
  void Start() override { Protocolo::Iniciar(*this); }

 private:
  friend struct Protocolo;
  static const Nombres kNombres;

  void CambiarIdioma() { Protocolo::CambiarIdioma(*this); }
  void CrearFormulas();
  void CrearUnidades();
  void Plantear(int variante);
  // x := x in unit `hacia`, its unit becomes `hacia`, the conversion line joins the derivation.
  void Convertir(float& x, MaybeText& unidad, const MaybeText& hacia);
  // The result line of the derivation, and the result sent to the screen.
  void Escribir(const char* simbolo, float valor, const MaybeText& unidad);

  Organizador* org = nullptr;
  std::string enunciadoBase;
  std::string enunciadoIngles;
  std::string PasoPaso;
  float e = 0;
  MaybeText eu;
  float v = 0;
  MaybeText vu;
  float t = 0;
  MaybeText tu;
  Convertidor conv;
  int r = 0;
  std::string TituloName;
  std::string ExplicacionName;
  int IdiomaActual = 0;
};

}  // namespace velmora
