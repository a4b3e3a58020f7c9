#pragma once
// Uniformly accelerated motion on a circle in tangential quantities: eight stories, two
// sought quantities, solved in two passes with the accelerated solver set and the solvers
// of the angular quantities; two stories ask for a later speed, set between the passes.

#include <string>

#include "exercises/circular/circular_common.h"
#include "exercises/circular/circular_common_texts.h"
#include "exercises/circular/mcuat_texts.h"
#include "exercises/common/resolvedor_acelerado.h"
#include "shell/frame/ejercicio_base.h"

namespace velmora {

class MCUAT : public EjercicioBase<MCUAT> {
 public:
  explicit MCUAT(services::Services& services);

  void EscribirDatos();
  void ResolverEnunciado(const MaybeText& faltante, const MaybeText& faltante2) {
    circulo.ResolverEnunciado(faltante, faltante2);
  }
  void CambiarValor(const MaybeText& cambio, float cambiovalor) { circulo.CambiarValor(cambio, cambiovalor); }
  MaybeText EscribirIncognita(const MaybeText& incognita) const { return circulo.EscribirIncognita(incognita); }
  void ResolverE(const MaybeText& faltante) { resolvedor.ResolverE(faltante); }
  void ResolverV(const MaybeText& faltante) { resolvedor.ResolverV(faltante); }
  void ResolverVi(const MaybeText& faltante) { resolvedor.ResolverVi(faltante); }
  void ResolverA(const MaybeText& faltante) { resolvedor.ResolverA(faltante); }
  void ResolverT(const MaybeText& faltante) { resolvedor.ResolverT(faltante); }
  void ResolverL2() { circulo.ResolverL2(); }
  void ResolverV2() { circulo.ResolverV2(); }
  void ResolverAT() { circulo.ResolverAT(); }
  void ResolverAC() { circulo.ResolverAC(); }
  void ResolverAA() { circulo.ResolverAA(); }
  void ResolverCambio(float valor, const MaybeText& u) { circulo.ResolverCambio(valor, u); }


 private:
  friend struct Protocolo;

  void Reiniciar() { pistaInicial.reset(); }
  void Plantear(int variante);
  std::string LineaCambio() const { return circulo.LineaCambio(); }

  float e = 0, v = 0, vi = 0, a = 0, t = 0, r = 0, l2 = 0, v2 = 0, at = 0, ac = 0, aa = 0;
  MaybeText eu, vu, viu, au, tu, ru, l2u, v2u, atu, acu, aau;
  MaybeText con;
  float convalor = 0;
  // The first pass's hint where it is not the second sought code: "nohay" when the
  // acceleration comes from the speed reached at the stated time.
  MaybeText pistaInicial;
  acelerado::ResolvedorAcelerado resolvedor;
  circular::ResolvedorCircular circulo;

 public:
  static constexpr Opciones<MCUAT> kOpciones{
      .variantes = 8,
      .pases = Pases::DosConPista,
      .formulario = {mcuat::kFormularioAcelerado, circular::kFormularioCirculo},
      .unidades = {circular::kUnidadesEs, circular::kUnidadesEn},
      .reiniciar = &MCUAT::Reiniciar,
      .escribirIncognita = &MCUAT::EscribirIncognita,
      .lineaCambio = &MCUAT::LineaCambio,
      .pistaInicial = &MCUAT::pistaInicial,
  };
};

}  // namespace velmora
