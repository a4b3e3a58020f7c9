#pragma once
// The converter and number utility each exercise owns: variant draws that never repeat
// the previous one, truncation to two decimals, degree trigonometry, unit conversion
// with its derivation line, and two power-of-ten formatters.

#include <string>
#include <string_view>

#include "shell/frame/maybe_text.h"

namespace velmora::services {
struct Services;
}

namespace velmora {

class Convertidor {
 public:
  explicit Convertidor(services::Services& services);

  // An integer from [valor1, valor2) other than `excepcion`; the lower bound when the
  // range holds no other value.
  int RandomRangeExcept(int valor1, int valor2, int excepcion);
  // Toward zero to two decimals, saturating; NaN gives 0 and +infinity -21474836. Like
  // the degree trigonometry below it reads no state, so shared tables of solvers call it
  // without an instance.
  static float EliminarDecimal(float f);
  static double EliminarDecimal(double f);
  static float Sen(float grados);
  static float Cos(float grados);
  // The arctangent of a ratio, in degrees.
  static float Arctan(float grados);
  // `dato` from `unidad` to `unidadfinal`, truncated; the line stays in UltimoPasoPaso.
  float Convertir(float dato, const MaybeText& unidad, const MaybeText& unidadfinal);
  std::string Notacionar(double numero);
  std::string EngineeringNotation(double x);

  // The derivation line of the last conversion; null before the first one.
  MaybeText UltimoPasoPaso;

 private:
  float EquivalenciaM(const MaybeText& unidad) const;

  services::Services& services_;
  float var1 = 0;
  float varf = 0;
  MaybeText u1;
  MaybeText uf;
};

}  // namespace velmora
