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

class MCUAT : public EjercicioBase<MCUAT>, public circular::MovimientoCircular {
 public:
  explicit MCUAT(services::Services& services);

  void EscribirDatos();

 private:
  friend struct Protocolo;

  void Reiniciar() { pistaInicial.reset(); }
  void Plantear(int variante);

  // The first pass's hint where it is not the second sought code: "nohay" when the
  // acceleration comes from the speed reached at the stated time.
  MaybeText pistaInicial;

 public:
  // Defined after the class: some of its hooks are members of the shared base.
  static const Opciones<MCUAT> kOpciones;
};

inline constexpr Opciones<MCUAT> MCUAT::kOpciones{
    .variantes = 8,
    .pases = Pases::DosConPista,
    .formulario = {mcuat::kFormularioAcelerado, circular::kFormularioCirculo},
    .unidades = {circular::kUnidadesEs, circular::kUnidadesEn},
    .reiniciar = &MCUAT::Reiniciar,
    .escribirIncognita = &MCUAT::EscribirIncognita,
    .lineaCambio = &MCUAT::LineaCambio,
    .pistaInicial = &MCUAT::pistaInicial,
};

}  // namespace velmora
