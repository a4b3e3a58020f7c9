#pragma once
// Uniformly accelerated circular motion in angular quantities: six stories on a circle and
// two unit-conversion drills, up to two sought quantities, solved in two passes with the
// accelerated solver set and the rim solvers.

#include <string>

#include "exercises/circular/circular_common.h"
#include "exercises/circular/circular_common_texts.h"
#include "exercises/circular/mcua_texts.h"
#include "exercises/common/resolvedor_acelerado.h"
#include "shell/frame/ejercicio_base.h"

namespace velmora {

class MCUA : public EjercicioBase<MCUA>, public circular::MovimientoCircular {
 public:
  explicit MCUA(services::Services& services);

  void EscribirDatos();

 private:
  friend struct Protocolo;

  void Plantear(int variante);

 public:
  // Defined after the class: some of its hooks are members of the shared base.
  static const Opciones<MCUA> kOpciones;
};

inline constexpr Opciones<MCUA> MCUA::kOpciones{
    .variantes = 8,
    .pases = Pases::DosConPista,
    .separador = kSeparadorJunto,
    .formulario = {mcua::kFormularioAcelerado, circular::kFormularioCirculo},
    .unidades = {circular::kUnidadesEs, circular::kUnidadesEn},
    .escribirIncognita = &MCUA::EscribirIncognita,
    .lineaCambio = &MCUA::LineaCambio,
};

}  // namespace velmora
