#pragma once
// Free fall and vertical throws: four short stories, up to two sought quantities, solved
// in two passes with the accelerated solver set, the acceleration being g.

#include <string>

#include "exercises/motion/resolvedor_acelerado.h"
#include "platform/scene/component.h"
#include "shell/frame/convertidor.h"
#include "shell/frame/exercise_protocol.h"

namespace velmora {

class CaidaLibre : public scene::Component {
 public:
  explicit CaidaLibre(services::Services& services);

  void CrearEnunciado();
  void EscribirDatos();
  void ResolverEnunciado(const MaybeText& faltante, const MaybeText& faltante2);
  void CambiarValor(const MaybeText& cambio, float cambiovalor);
  void ResolverE(const MaybeText& faltante) { resolvedor.ResolverE(faltante); }
  void ResolverV(const MaybeText& faltante) { resolvedor.ResolverV(faltante); }
  void ResolverVi(const MaybeText& faltante) { resolvedor.ResolverVi(faltante); }
  void ResolverA(const MaybeText& faltante) { resolvedor.ResolverA(faltante); }
  void ResolverT(const MaybeText& faltante) { resolvedor.ResolverT(faltante); }

  static constexpr int kVariantes = 4;
  static constexpr Pases kPases = Pases::DosConPista;

 protected:
  void Start() override { Protocolo::Iniciar(*this); }

 private:
  friend struct Protocolo;
  static const Nombres kNombres;

  void CambiarIdioma() { Protocolo::CambiarIdioma(*this); }
  void CrearFormulas();
  void CrearUnidades();
  void Plantear(int variante);

  Convertidor conv;
  Organizador* org = nullptr;
  std::string enunciadoBase;
  std::string enunciadoIngles;
  std::string PasoPaso;
  std::string Resultado;
  std::string datos;
  float e = 0, v = 0, vi = 0;
  float a = 0;  // g: 9.8 downward, -9.8 for a body thrown upward
  float t = 0;
  MaybeText eu, vu, viu, au, tu;
  MaybeText cambio1, cambio2;
  float cambiovalor1 = 0, cambiovalor2 = 0;
  int random = 0;
  std::string TituloName;
  std::string ExplicacionName;
  MaybeText incognita1, incognita2;
  int IdiomaActual = 0;
  motion::ResolvedorAcelerado resolvedor;
};

}  // namespace velmora
