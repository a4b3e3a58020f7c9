#pragma once
// What the two accelerated circular exercises share: the dispatch of the sought codes, the
// change between passes, the display symbols, the solvers of the quantities on the circle
// and the unit-conversion chain. Each class states its lines in a `CopiaCircular` next to
// it; the sequence of a solver and the arithmetic of a conversion are written once here.
// The accelerated solver set itself is the shared one of exercises/motion.

#include <array>
#include <string>
#include <vector>

#include "exercises/common/paso.h"
#include "exercises/common/movimiento_acelerado.h"
#include "exercises/common/resolvedor_acelerado.h"
#include "shell/frame/convertidor.h"
#include "shell/frame/maybe_text.h"

namespace velmora::circular {

// The data of both classes, named by the fields they both declare.
enum Campo : int { E, V, Vi, A, T, R, L2, V2, At, Ac, Aa };
inline constexpr int kCampos = 11;

// A unit the conversion chain converts from; the line is
// abre, the value, cadena, the converted value, hacia.
struct Conversion {
  const char* desde;  // unit code of the value: "rpm", "hz", "rad/s"
  float (*convertir)(float);
  const char* abre;
  const char* cadena;
  const char* hacia;  // unit of the converted value
};

// Turns per minute and per second to radians per second (the count doubled, then times π)
// and radians per second to turns per minute (times 60, over 2π); single precision.
float RpmARadS(float rpm);
float HzARadS(float hz);
float RadSARpm(float radS);

// A code and the symbol the data block shows for it.
struct Simbolo {
  const char* codigo;
  const char* simbolo;
};

// What a circular class states: the heads of its circle lines (symbols by field, "&=") and
// a step per circle solver, each with its formula line.
struct CopiaCircular {
  Cabezas cabezas;
  Paso l2, v2, at, ac, aa;
  std::vector<Conversion> conversiones;
  std::vector<Simbolo> simbolos;  // EscribirIncognita; other codes show nothing
};

// The class's fields the shared code reads and writes.
struct CamposCirculares {
  std::array<float*, kCampos> valor{};
  std::array<MaybeText*, kCampos> unidad{};
  float* convalor = nullptr;
  MaybeText* con = nullptr;
  std::string* PasoPaso = nullptr;
  std::string* Resultado = nullptr;
  Convertidor* conv = nullptr;
  acelerado::ResolvedorAcelerado* acelerado = nullptr;
};

class ResolvedorCircular {
 public:
  ResolvedorCircular(const CopiaCircular& copia, CamposCirculares campos);
  ResolvedorCircular(const ResolvedorCircular&) = delete;
  ResolvedorCircular& operator=(const ResolvedorCircular&) = delete;

  // The two-code form: the accelerated set with `faltante2` as its hint, the circle
  // solvers without one, "cambio" the conversion chain; any other code solves nothing.
  void ResolverEnunciado(const MaybeText& faltante, const MaybeText& faltante2);
  MaybeText EscribirIncognita(const MaybeText& incognita) const;
  // The data block's line of a conversion problem: the value, its unit code, `\\`.
  std::string LineaCambio() const;

  void ResolverL2() { Resolver(copia_.l2); }
  void ResolverV2() { Resolver(copia_.v2); }
  void ResolverAT() { Resolver(copia_.at); }
  void ResolverAC() { Resolver(copia_.ac); }
  // The resultant needs a centripetal acceleration: it is solved first when still 0.
  void ResolverAA();
  // The chain of the first conversion whose unit matches; the result line is the value
  // and its unit only (unconverted, without a unit, when none matches).
  void ResolverCambio(float valor, const MaybeText& u);

 private:
  void Resolver(const Paso& paso) { escritor_.Resolver(paso); }

  const CopiaCircular& copia_;
  CamposCirculares campos_;
  Magnitudes magnitudes_;
  Escritor escritor_;
};

// The data model both accelerated circular classes share: the accelerated set's quantities
// and the circle's, with the circle solvers bound to them; each class derives from it
// beside its protocol base and states only its copies of the lines.
class MovimientoCircular : public acelerado::MovimientoAcelerado {
 protected:
  MovimientoCircular(const acelerado::CopiaAcelerada& copia, const CopiaCircular& circulo_, std::string& PasoPaso,
                     std::string& Resultado, Convertidor& conv);
  MovimientoCircular(const MovimientoCircular&) = delete;
  MovimientoCircular& operator=(const MovimientoCircular&) = delete;

 public:
  // The two-code form: the accelerated set with `faltante2` as its hint, the circle
  // solvers without one, "cambio" the conversion chain; any other code solves nothing.
  void ResolverEnunciado(const MaybeText& faltante, const MaybeText& faltante2) {
    circulo.ResolverEnunciado(faltante, faltante2);
  }
  MaybeText EscribirIncognita(const MaybeText& incognita) const { return circulo.EscribirIncognita(incognita); }
  // The data block's line of a conversion problem.
  std::string LineaCambio() const { return circulo.LineaCambio(); }

 protected:
  float r = 0, l2 = 0, v2 = 0, at = 0, ac = 0, aa = 0;
  MaybeText ru, l2u, v2u, atu, acu, aau;
  MaybeText con;
  float convalor = 0;
  ResolvedorCircular circulo;
};

}  // namespace velmora::circular
