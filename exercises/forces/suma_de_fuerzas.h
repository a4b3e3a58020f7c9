#pragma once
// The resultant of collinear forces: forces one way against opposing ones, in five short
// problems; the piano pulled upward finds its weight first, which then pulls against the lift.

#include <string>

#include "exercises/common/paso.h"
#include "exercises/forces/suma_de_fuerzas_texts.h"
#include "shell/frame/ejercicio_base.h"

namespace velmora {

class SumaDeFuerzas : public EjercicioBase<SumaDeFuerzas> {
 public:
  explicit SumaDeFuerzas(services::Services& services);

  void EscribirDatos();
  MaybeText EscribirIncognita(const MaybeText& incognita) const;
  void ResolverEnunciado(const MaybeText& incognita);
  void ResolverP() { escritor_.ResolverCaso(newton::kP); }
  void ResolverG() { escritor_.ResolverCaso(newton::kG); }
  void ResolverM() { escritor_.ResolverCaso(newton::kM); }
  void ResolverA() { escritor_.ResolverCaso(newton::kA); }
  void ResolverF();

 private:
  friend struct Protocolo;
  void Reiniciar();
  void Plantear(int variante);
  // Follows the resultant's line in the derivation and in the result.
  void Anotar(const char* nota);

  float a = 0;
  MaybeText au;
  float m = 0;
  MaybeText mu;
  float f = 0;
  MaybeText fu;  // also the unit of the six forces
  float f1 = 0, f2 = 0, f3 = 0;
  float fc1 = 0, fc2 = 0, fc3 = 0;
  float p = 0;
  MaybeText pu;
  float g = 0;
  MaybeText gu;
  Magnitudes magnitudes_;
  Escritor escritor_;    // weight, gravity, mass, acceleration
  Escritor resultante_;  // the resultant

 public:
  static constexpr Opciones<SumaDeFuerzas> kOpciones{
      .variantes = 5,
      .pases = Pases::UnoPorLlamada,
      .ranuras = 3,
      .formulario = {suma::kFormulario},
      .unidades = {suma::kUnidadesEs, suma::kUnidadesEn},
      .reiniciar = &SumaDeFuerzas::Reiniciar,
      .escribirIncognita = &SumaDeFuerzas::EscribirIncognita,
  };
};

}  // namespace velmora
