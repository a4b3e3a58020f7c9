#pragma once
// Uniform circular motion: five stories on a circle and two unit-conversion drills (turns
// to radians, RPM to rad/s), up to three sought quantities solved one per pass.

#include <string>

#include "exercises/circular/mcu_texts.h"
#include "exercises/common/paso.h"
#include "shell/frame/ejercicio_base.h"

namespace velmora {

class MCU : public EjercicioBase<MCU> {
 public:
  explicit MCU(services::Services& services);

  void EscribirDatos();
  void ResolverEnunciado(const MaybeText& incognita);
  MaybeText EscribirIncognita(const MaybeText& incognita) const;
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

 private:
  friend struct Protocolo;
  void Reiniciar();
  void Plantear(int variante);
  std::string LineaCambio() const;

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
  float vueltaaradian = 0;
  float rpmarads = 0;
  Magnitudes magnitudes_;
  Escritor escritor_;

 public:
  static constexpr Opciones<MCU> kOpciones{
      .variantes = 7,
      .pases = Pases::UnoPorLlamada,
      .ranuras = 3,
      .formulario = {mcu::kFormulario},
      .unidades = {mcu::kUnidadesEs, mcu::kUnidadesEn},
      .reiniciar = &MCU::Reiniciar,
      .escribirIncognita = &MCU::EscribirIncognita,
      .lineaCambio = &MCU::LineaCambio,
  };
};

}  // namespace velmora
