#pragma once
// The unit-conversion drill: a whole amount in a unit of length, mass or time, converted to
// another unit of the same magnitude with one fraction, in one plain line.

#include "shell/frame/ejercicio_base.h"

namespace velmora {

class Conversion : public EjercicioBase<Conversion> {
 public:
  explicit Conversion(services::Services& services) : EjercicioBase(services) {}

 private:
  friend struct Protocolo;
  void Plantear(int);
  void ResolverEnunciado();
  static double EquivalenciaM(const MaybeText& unidad);

  float var1 = 0;  // the amount
  float varf = 0;  // the converted amount, not truncated
  MaybeText u1;    // the amount's unit
  MaybeText uf;    // the unit to convert to

 public:
  static constexpr Opciones<Conversion> kOpciones{
      .variantes = 0,
      .pases = Pases::SinCodigo,
      .envio = Envio::ResultadoYDerivacion,
      .alinear = false,
      .conDatos = false,
  };
};

}  // namespace velmora
