#pragma once
// Friction: eight stories of bodies pushed across a floor or held against a wall, with the
// static and kinetic forms F_re = μ_e·N and F_rc = μ_c·N, a will-it-move verdict and the
// push that stops a fall along a wall; up to three sought quantities solved one per pass,
// the result sent before the derivation.

#include <string>

#include "exercises/common/paso.h"
#include "exercises/forces/fuerza_friccion_texts.h"
#include "shell/frame/ejercicio_base.h"

namespace velmora {

class FuerzaFriccion : public EjercicioBase<FuerzaFriccion> {
 public:
  explicit FuerzaFriccion(services::Services& services);

  void EscribirDatos();
  MaybeText EscribirIncognita(const MaybeText& incognita) const;
  void ResolverEnunciado(const MaybeText& incognita);
  void ResolverF();
  void ResolverFx();
  void ResolverFy();
  void ResolverN();
  void ResolverP();
  void ResolverFr();
  void ResolverFrc();
  void ResolverFre();
  void ResolverU();
  void ResolverUc();
  void ResolverUe();
  void ResolverSp();

 private:
  friend struct Protocolo;
  // Tests reach the fields of the solvers and cases that no problem reaches.
  friend struct FuerzaFriccionPeer;
  void Reiniciar();
  void Plantear(int variante);
  // Whether the body moves, in the language shown, after the net force.
  void Veredicto();
  float NormalBajoEmpuje() const;

  bool desplazar = false;  // the problem asks whether the body moves
  float a = 0;             // α in degrees: a ramp's slope or the angle of a push
  // The reference of α, "v" from the vertical or else from the horizontal, and the sense
  // of the push's vertical part, "up" or else down; kept from the last problem that set
  // them.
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
  float frc = 0;
  float fre = 0;
  float fr = 0;
  float u = 0;
  float uc = 0;
  float ue = 0;
  Magnitudes magnitudes_;
  Escritor escritor_;

 public:
  static constexpr Opciones<FuerzaFriccion> kOpciones{
      .variantes = 8,
      .pases = Pases::UnoPorLlamada,
      .ranuras = 3,
      .envio = Envio::ResultadoYDerivacion,
      .formulario = {friccion::kFormulario},
      .unidades = {friccion::kUnidadesEs, friccion::kUnidadesEn},
      .reiniciar = &FuerzaFriccion::Reiniciar,
      .escribirIncognita = &FuerzaFriccion::EscribirIncognita,
  };
};

}  // namespace velmora
