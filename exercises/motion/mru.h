#pragma once
// Uniform linear motion, distance = speed × time: five short stories, two of the three
// quantities given, the one set to 0 sought. The solver first brings the units of the data
// into agreement with the speed's unit, showing each conversion, and sends its result.

#include <string>

#include "exercises/common/paso.h"
#include "exercises/motion/mru_texts.h"
#include "shell/frame/ejercicio_base.h"

namespace velmora {

class MRU : public EjercicioBase<MRU> {
 public:
  explicit MRU(services::Services& services);

  void EscribirDatos();
  void ResolverEnunciado();
  void ResolverE();
  void ResolverV();
  void ResolverT();

 private:
  friend struct Protocolo;
  void Plantear(int variante);
  // x := x in unit `hacia`, its unit becomes `hacia`, the conversion line joins the derivation.
  void Convertir(float& x, MaybeText& unidad, const MaybeText& hacia);
  // The solver's step, and its result sent to the screen.
  void Resolver(const Paso& paso);

  float e = 0;
  MaybeText eu;
  float v = 0;
  MaybeText vu;
  float t = 0;
  MaybeText tu;
  int r = 0;  // the last variant drawn
  Magnitudes magnitudes_;
  Escritor escritor_;

 public:
  static constexpr Opciones<MRU> kOpciones{
      .variantes = 5,
      .pases = Pases::SinCodigo,
      .envio = Envio::SoloDerivacion,
      .hojaPrimero = true,
      .formulario = {mru::kFormulario},
      .unidades = {mru::kUnidadesEs, mru::kUnidadesEn},
      .variante = &MRU::r,
  };
};

}  // namespace velmora
