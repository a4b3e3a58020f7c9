#pragma once
// Free fall and vertical throws: four short stories, up to two sought quantities, solved
// in two passes with the accelerated solver set, the acceleration being g.

#include <string>

#include "exercises/motion/caida_libre_texts.h"
#include "exercises/common/resolvedor_acelerado.h"
#include "shell/frame/ejercicio_base.h"

namespace velmora {

class CaidaLibre : public EjercicioBase<CaidaLibre> {
 public:
  explicit CaidaLibre(services::Services& services);

  void EscribirDatos();
  void ResolverEnunciado(const MaybeText& faltante, const MaybeText& faltante2);
  void CambiarValor(const MaybeText& cambio, float cambiovalor);
  void ResolverE(const MaybeText& faltante) { resolvedor.ResolverE(faltante); }
  void ResolverV(const MaybeText& faltante) { resolvedor.ResolverV(faltante); }
  void ResolverVi(const MaybeText& faltante) { resolvedor.ResolverVi(faltante); }
  void ResolverA(const MaybeText& faltante) { resolvedor.ResolverA(faltante); }
  void ResolverT(const MaybeText& faltante) { resolvedor.ResolverT(faltante); }

 private:
  friend struct Protocolo;
  void Plantear(int variante);

  float e = 0, v = 0, vi = 0;
  float a = 0;  // g: 9.8 downward, -9.8 for a body thrown upward
  float t = 0;
  MaybeText eu, vu, viu, au, tu;
  acelerado::ResolvedorAcelerado resolvedor;

 public:
  static constexpr Opciones<CaidaLibre> kOpciones{
      .variantes = 4,
      .pases = Pases::DosConPista,
      .formulario = {caida_libre::kFormulario},
      .unidades = {caida_libre::kUnidadesEs, caida_libre::kUnidadesEn},
  };
};

}  // namespace velmora
