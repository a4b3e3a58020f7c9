#pragma once
// Momentum and impulse: eleven short stories of p = m·v, I = F·Δt = Δp and the
// conservation of momentum in a closed system. Each variant solves itself, calling its
// solvers in turn or writing its own lines, and writes its own data lines; the result is
// sent before the derivation.

#include <initializer_list>
#include <string>

#include "exercises/common/paso.h"
#include "exercises/energy/cantidad_movimiento_texts.h"
#include "shell/frame/ejercicio_base.h"

namespace velmora {

class CantidadMovimiento : public EjercicioBase<CantidadMovimiento> {
 public:
  explicit CantidadMovimiento(services::Services& services);

  void EscribirDatos();
  MaybeText EscribirIncognita(const MaybeText& incognita) const;
  void ResolverP();
  void ResolverM();
  void Resolvervf1();
  void Resolvervf2();
  void Resolverm2();
  void ResolverI1();
  void ResolverF();
  void ResolverV();
  void ResolverI2();
  void ResolverI3();
  void ResolverFx();
  void ResolverFy();

 private:
  friend struct Protocolo;
  void Reiniciar();
  void Plantear(int variante);
  // The own lines of variants 5 and 8 and 11.
  void Granada();
  void CambioDeMomento();
  void BalaEnTrozos(float m3, float m4, float m5, float vf3, float vf4);
  // One solver's step, then the pass separator.
  void Resolver(const Paso& paso);
  // The closed-system heading of the language shown.
  void SistemaCerrado();
  // The variant's own data lines, each value followed by its unit.
  void DatosPropios(int variante, std::initializer_list<std::string> valores);

  float a = 0;
  float f = 0;
  float pf = 0, po = 0;
  float p = 0;
  float t = 0;
  float tf = 0, to = 0;
  float v = 0;
  float i = 0;
  float fx = 0, fy = 0;
  float vf = 0, vo = 0;
  float vf1 = 0, vo1 = 0, vf2 = 0, vo2 = 0;
  float m = 0;
  float m1 = 0, m2 = 0;
  MaybeText pu = std::string(cantidad_movimiento::kUnidadP);
  MaybeText mu = std::string(cantidad_movimiento::kUnidadM);
  MaybeText vu = std::string(cantidad_movimiento::kUnidadV);
  MaybeText fu = std::string(cantidad_movimiento::kUnidadF);
  MaybeText iu = std::string(cantidad_movimiento::kUnidadI);
  MaybeText tu = std::string(cantidad_movimiento::kUnidadT);
  MaybeText au = std::string(cantidad_movimiento::kUnidadA);
  Magnitudes magnitudes_;
  Escritor escritor_;

 public:
  static constexpr Opciones<CantidadMovimiento> kOpciones{
      .variantes = 11,
      .pases = Pases::EnElPlanteo,
      .ranuras = 3,
      .envio = Envio::ResultadoYDerivacion,
      .formulario = {cantidad_movimiento::kFormulario},
      .unidades = {cantidad_movimiento::kUnidadesEs, cantidad_movimiento::kUnidadesEn},
      .primeraBuscada = cantidad_movimiento::kPrimeraBuscada,
      .datosDelPlanteo = true,
      .reiniciar = &CantidadMovimiento::Reiniciar,
      .escribirIncognita = &CantidadMovimiento::EscribirIncognita,
  };
};

}  // namespace velmora
