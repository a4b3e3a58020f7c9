#pragma once
// Newton's second law and weight: seven short problems with one or two sought quantities;
// every solver shows the whole derivation so far and its own result as soon as it solves.

#include <string>
#include <vector>

#include "exercises/common/paso.h"
#include "exercises/forces/segunda_ley_texts.h"
#include "shell/frame/ejercicio_base.h"

namespace velmora {

class SegundaLey : public EjercicioBase<SegundaLey> {
 public:
  explicit SegundaLey(services::Services& services);

  void EscribirDatos();
  MaybeText EscribirIncognita(const MaybeText& incognita) const;
  void ResolverEnunciado(const MaybeText& incognita);
  void ResolverP();
  void ResolverG();
  void ResolverM();
  void ResolverA();
  void ResolverF();

 private:
  friend struct Protocolo;
  void Reiniciar();
  void Plantear(int variante);
  // Solves by the first step that holds and shows the derivation so far and this result.
  void ResolverYMostrar(const std::vector<Paso>& casos);

  float a = 0;
  MaybeText au;
  float m = 0;
  MaybeText mu;
  float f = 0;
  MaybeText fu;
  float f1 = 0;
  MaybeText f1u;
  float f2 = 0;
  MaybeText f2u;
  float p = 0;
  MaybeText pu;
  float g = 0;
  MaybeText gu;
  Magnitudes magnitudes_;
  Escritor escritor_;

 public:
  static constexpr Opciones<SegundaLey> kOpciones{
      .variantes = 7,
      .pases = Pases::UnoPorLlamada,
      .ranuras = 3,
      .envio = Envio::Ninguno,
      .formulario = {segunda_ley::kFormulario},
      .unidades = {segunda_ley::kUnidadesEs, segunda_ley::kUnidadesEn},
      .reiniciar = &SegundaLey::Reiniciar,
      .escribirIncognita = &SegundaLey::EscribirIncognita,
  };
};

}  // namespace velmora
