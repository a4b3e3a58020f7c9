#pragma once
// Uniformly accelerated linear motion: seven short stories, up to two sought quantities,
// solved in two passes with the accelerated solver set.

#include <string>

#include "exercises/motion/mrua_texts.h"
#include "exercises/common/movimiento_acelerado.h"
#include "shell/frame/ejercicio_base.h"

namespace velmora {

class MRUA : public EjercicioBase<MRUA>, public acelerado::MovimientoAcelerado {
 public:
  explicit MRUA(services::Services& services);

  void EscribirDatos();

 private:
  friend struct Protocolo;
  void Reiniciar() { pistaFinal = kNohay; }
  void Plantear(int variante);

  int r = 0;  // the last variant drawn
  // The hint of the last pass: "nohay", or "v" where the change between the passes leaves
  // the final speed unknown.
  MaybeText pistaFinal = kNohay;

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
