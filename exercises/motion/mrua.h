#pragma once
// Uniformly accelerated linear motion: seven short stories, up to two sought quantities,
// solved in two passes with the accelerated solver set.

#include <string>

#include "exercises/motion/mrua_texts.h"
#include "exercises/common/resolvedor_acelerado.h"
#include "shell/frame/ejercicio_base.h"

namespace velmora {

class MRUA : public EjercicioBase<MRUA> {
 public:
  explicit MRUA(services::Services& services);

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
  void Reiniciar() { pistaFinal = kNohay; }
  void Plantear(int variante);

  float e = 0, v = 0, vi = 0, a = 0, t = 0;
  MaybeText eu, vu, viu, au, tu;
  int r = 0;  // the last variant drawn
  // The hint of the last pass: "nohay", or "v" where the change between the passes leaves
  // the final speed unknown.
  MaybeText pistaFinal = kNohay;
  acelerado::ResolvedorAcelerado resolvedor;

 public:
  static constexpr Opciones<MRUA> kOpciones{
      .variantes = 7,
      .pases = Pases::DosConPista,
      .formulario = {mrua::kFormulario},
      .unidades = {mrua::kUnidadesEs, mrua::kUnidadesEn},
      .variante = &MRUA::r,
      .reiniciar = &MRUA::Reiniciar,
      .pistaFinal = &MRUA::pistaFinal,
  };
};

}  // namespace velmora
