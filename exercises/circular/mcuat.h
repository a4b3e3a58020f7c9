#pragma once
// Uniformly accelerated motion on a circle in tangential quantities: eight stories, two
// sought quantities, solved in two passes with the accelerated solver set and the solvers
// of the angular quantities; two stories ask for a later speed, set between the passes.

#include <string>

#include "exercises/circular/circular_common.h"
#include "exercises/motion/resolvedor_acelerado.h"
#include "platform/scene/component.h"
#include "shell/frame/convertidor.h"
#include "shell/frame/exercise_protocol.h"

namespace velmora {

class MCUAT : public scene::Component {
 public:
  explicit MCUAT(services::Services& services);

  void CrearEnunciado();
  void EscribirDatos();
  void ResolverEnunciado(const MaybeText& faltante, const MaybeText& faltante2) {
    circulo.ResolverEnunciado(faltante, faltante2);
  }
  void CambiarValor(const MaybeText& cambio, float cambiovalor) { circulo.CambiarValor(cambio, cambiovalor); }
  std::string EscribirIncognita(const MaybeText& incognita) const { return circulo.EscribirIncognita(incognita); }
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

  static constexpr int kVariantes = 8;
  static constexpr Pases kPases = Pases::DosConPista;

 protected:
  void Start() override { Protocolo::Iniciar(*this); }

 private:
  friend struct Protocolo;
  static const Nombres kNombres;

  void CambiarIdioma() { Protocolo::CambiarIdioma(*this); }
  void CrearFormulas();
  void CrearUnidades();
  void Reiniciar() { pistaInicial.reset(); }
  void Plantear(int variante);
  std::string LineaCambio() const { return circulo.LineaCambio(); }

  Convertidor conv;
  Organizador* org = nullptr;
  std::string enunciadoBase;
  std::string enunciadoIngles;
  std::string PasoPaso;
  std::string Resultado;
  std::string datos;
  float e = 0, v = 0, vi = 0, a = 0, t = 0, r = 0, l2 = 0, v2 = 0, at = 0, ac = 0, aa = 0;
  MaybeText eu, vu, viu, au, tu, ru, l2u, v2u, atu, acu, aau;
  MaybeText cambio1, cambio2;
  MaybeText con;
  float cambiovalor1 = 0, cambiovalor2 = 0;
  float convalor = 0;
  int random = 0;
  std::string TituloName;
  std::string ExplicacionName;
  MaybeText incognita1, incognita2;
  int IdiomaActual = 0;
  // The first pass's hint where it is not the second sought code: "nohay" when the
  // acceleration comes from the speed reached at the stated time.
  MaybeText pistaInicial;
  motion::ResolvedorAcelerado resolvedor;
  circular::ResolvedorCircular circulo;
};

}  // namespace velmora
