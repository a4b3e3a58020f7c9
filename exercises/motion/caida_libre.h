#pragma once
// Free fall and vertical throws: four short stories, up to two sought quantities, solved
// in two passes with the accelerated solver set, the acceleration being g.

#include <string>

#include "exercises/motion/caida_libre_texts.h"
#include "exercises/common/movimiento_acelerado.h"
#include "shell/frame/ejercicio_base.h"

namespace velmora {

class CaidaLibre : public EjercicioBase<CaidaLibre>, public acelerado::MovimientoAcelerado {
 public:
  explicit CaidaLibre(services::Services& services);

  void EscribirDatos();

 private:
  friend struct Protocolo;
  void Plantear(int variante);


 public:
  static constexpr Opciones<CaidaLibre> kOpciones{
      .variantes = 4,
      .pases = Pases::DosConPista,
      .formulario = {caida_libre::kFormulario},
      .unidades = {caida_libre::kUnidadesEs, caida_libre::kUnidadesEn},
  };
};

}  // namespace velmora
