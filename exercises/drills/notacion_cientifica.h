#pragma once
// The scientific-notation drill: a decimal number to write as a mantissa times a power of
// ten, or the other way round, in one plain line. It sets the culture to "en-US" when it
// starts, for the rest of the run.

#include <string>

#include "exercises/drills/notacion_cientifica_texts.h"
#include "shell/frame/ejercicio_base.h"

namespace velmora {

class NotacionCientifica : public EjercicioBase<NotacionCientifica> {
 public:
  explicit NotacionCientifica(services::Services& services) : EjercicioBase(services) {}

  void EscribirDatos();
  void ResolverEnunciado();

 private:
  friend struct Protocolo;
  void Reiniciar();
  void Plantear(int variante);
  std::string Potencia() const;

  float inicial = 0;  // the number in decimal notation; 0 while not set
  float final = 0;    // the mantissa
  float final2 = 0;   // the exponent of ten, a whole number

 public:
  static constexpr Opciones<NotacionCientifica> kOpciones{
      .variantes = 4,
      .pases = Pases::SinCodigo,
      .unidades = {notacion::kUnidadesEs, notacion::kUnidadesEn},
      .alinear = false,
      .cultura = "en-US",
      .reiniciar = &NotacionCientifica::Reiniciar,
  };
};

}  // namespace velmora
