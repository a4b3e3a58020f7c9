#pragma once
// Gravitation: the law of universal gravitation on the projectile's screen. It builds no
// problem: each one is the same empty frame (no statement, no data but the first sought
// line's ending, three empty blocks, no result). Its solvers for the gravitational
// acceleration, force and escape speed work in double precision; no problem reaches them.

#include <initializer_list>
#include <string>

#include "exercises/forces/fuerza_gravitatoria_texts.h"
#include "shell/frame/ejercicio_base.h"

namespace velmora {

class FuerzaGravitatoria : public EjercicioBase<FuerzaGravitatoria> {
 public:
  explicit FuerzaGravitatoria(services::Services& services) : EjercicioBase(services) {}

  void EscribirDatos();
  MaybeText EscribirIncognita(const MaybeText& incognita) const;
  void ResolverEnunciado(const MaybeText& faltante, const MaybeText& faltante2);
  void ResolverG();
  void ResolverFg();
  void ResolverVe();

 private:
  friend struct Protocolo;
  // Tests reach the fields of the solvers that no problem reaches.
  friend struct FuerzaGravitatoriaPeer;

  void Reiniciar() { incognita1.reset(), incognita2.reset(), incognita3.reset(); }
  // No statement, datum or code is ever set.
  void Plantear(int) {}
  // Writes a solver's lines and stores its value, truncated, in `objetivo`.
  void Escribir(const gravitacion::Lineas& lineas, double& objetivo, double valor,
                std::initializer_list<std::string> operandos, const MaybeText& unidad);

  double fg = 0;
  double G = 6.67e-11;  // the gravitational constant
  double ve = 0;
  double m1 = 0, m2 = 0;
  double g = 0;
  double r = 0;  // radius of the attracting body
  double d = 0;  // distance between the masses
  MaybeText veu, gu, fgu;

 public:
  static constexpr Opciones<FuerzaGravitatoria> kOpciones{
      .variantes = 7,
      .pases = Pases::TresConPista,
      .ranuras = 3,
      .cambios = false,
      .formulario = {gravitacion::kFormulario},
      .unidades = {gravitacion::kUnidadesEs, gravitacion::kUnidadesEn},
      .primeraBuscadaSiempre = true,
      .reiniciar = &FuerzaGravitatoria::Reiniciar,
      .escribirIncognita = &FuerzaGravitatoria::EscribirIncognita,
  };
};

}  // namespace velmora
