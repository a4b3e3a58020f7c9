#pragma once
// The normal force: six stories of a body on a ramp or on level ground, pressed or lifted
// by a vertical force, up to three sought quantities solved one per pass; the result goes
// out before the derivation. On a ramp x runs along it and y across it.

#include <string>

#include "exercises/common/paso.h"
#include "exercises/forces/fuerza_normal_texts.h"
#include "shell/frame/ejercicio_base.h"

namespace velmora {

class FuerzaNormal : public EjercicioBase<FuerzaNormal> {
 public:
  explicit FuerzaNormal(services::Services& services);

  void EscribirDatos();
  MaybeText EscribirIncognita(const MaybeText& incognita) const;
  void ResolverEnunciado(const MaybeText& incognita);
  void ResolverN();
  void ResolverFx();
  void ResolverFy();
  void ResolverF();
  void ResolverP();

 private:
  friend struct Protocolo;
  // Tests reach the fields of the solvers and cases that no problem reaches.
  friend struct FuerzaNormalPeer;
  void Reiniciar();
  void Plantear(int variante);

  float a = 0;  // the ramp's angle α in degrees; 0 on level ground
  // Where α is measured from, "h" the ground or "v" gravity, and the sense of a vertical
  // force, "down" or "up"; both kept from the last problem that set them.
  MaybeText adir;
  MaybeText fdir;
  float f = 0;
  MaybeText fu;
  float fx = 0;
  float fy = 0;
  float p = 0;
  float m = 0;
  float g = 0;
  float n = 0;
  MaybeText pu, mu, gu, nu;
  Magnitudes magnitudes_;
  Escritor escritor_;

 public:
  static constexpr Opciones<FuerzaNormal> kOpciones{
      .variantes = 6,
      .pases = Pases::UnoPorLlamada,
      .ranuras = 3,
      .envio = Envio::ResultadoYDerivacion,
      .formulario = {normal::kFormulario},
      .unidades = {normal::kUnidadesEs, normal::kUnidadesEn},
      .reiniciar = &FuerzaNormal::Reiniciar,
      .escribirIncognita = &FuerzaNormal::EscribirIncognita,
  };
};

}  // namespace velmora
