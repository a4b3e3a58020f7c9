#pragma once
// Uniform circular motion: five stories on a circle and two unit-conversion drills (turns
// to radians, RPM to rad/s), up to three sought quantities solved one per pass.

#include <initializer_list>
#include <string>

#include "platform/scene/component.h"
#include "shell/frame/convertidor.h"
#include "shell/frame/exercise_protocol.h"

namespace velmora {
namespace mcu {
struct Rama;
}

class MCU : public scene::Component {
 public:
  explicit MCU(services::Services& services);

  void CrearEnunciado();
  void EscribirDatos();
  void ResolverEnunciado(const MaybeText& incognita);
  std::string EscribirIncognita(const MaybeText& incognita) const;
  void ResolverL();
  void ResolverE();
  void ResolverW();
  void ResolverV();
  void ResolverT();   // the time
  void ResolverR();
  void ResolverTT();  // the period
  void ResolverF();
  void ResolverAC();
  void ResolverCambio();

  static constexpr int kVariantes = 7;
  static constexpr Pases kPases = Pases::UnoPorLlamada;

 protected:
  void Start() override { Protocolo::Iniciar(*this); }

 private:
  friend struct Protocolo;
  static const Nombres kNombres;

  void CambiarIdioma() { Protocolo::CambiarIdioma(*this); }
  void CrearFormulas();
  void CrearUnidades();
  void Reiniciar();
  void Plantear(int variante);
  std::string LineaCambio() const;
  // Appends a solver's formula line, its substituted line (the values between the
  // fragments) and its result line, and stores the value in the datum.
  void Escribir(const char* etiqueta, const mcu::Rama& rama, std::initializer_list<std::string> valores, float& dato,
                float valor, const MaybeText& unidad);

  Organizador* org = nullptr;
  std::string datos;
  std::string enunciadoBase;
  std::string enunciadoIngles;
  std::string PasoPaso;
  std::string Resultado;
  float r = 0;
  MaybeText ru;
  float e = 0;
  MaybeText eu;
  float l = 0;
  MaybeText lu;
  float w = 0;
  MaybeText wu;
  float v = 0;
  MaybeText vu;
  float t = 0;
  MaybeText tu;
  float T = 0;
  MaybeText Tu;
  float f = 0;
  MaybeText fu;
  float ac = 0;
  MaybeText acu;
  MaybeText incognita1, incognita2, incognita3;
  float vueltaaradian = 0;
  float rpmarads = 0;
  Convertidor conv;
  int random = 0;
  std::string TituloName;
  std::string ExplicacionName;
  int IdiomaActual = 0;
};

}  // namespace velmora
