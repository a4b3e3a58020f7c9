/*
 * Solves the circle's quantities for the accelerated exercises and converts angular speeds,
 * writing into fields the exercise owns. A sought code goes to the accelerated solvers first, then
 * to the circle's table, and last to the conversion chain. The solvers reach the fields through
 * pointers, so a result stored in one pass is input for the next.
 */
#include "exercises/circular/circular_common.h"

#include "platform/numbers/number_text.h"
#include "exercises/common/solvers.h"
#include "shell/frame/exercise_protocol.h"

namespace velmora::circular {
namespace {

constexpr float kPi = 3.1415927f;
constexpr float kDosPi = 6.2831855f;

}  // namespace

// Multiplying before dividing fixes the rounding: 30 rpm gives 60π/60, about 3.1416 rad/s.
float RpmARadS(float rpm) { return (rpm + rpm) * kPi / 60.0f; }
float HzARadS(float hz) { return (hz + hz) * kPi; }
float RadSARpm(float radS) { return radS * 60.0f / kDosPi; }

namespace {

// Positions follow Campo, so index 5 must hold r and its unit ru; a swapped entry would feed a
// formula the wrong quantity.
Magnitudes Enlazar(const CamposCirculares& c) {
  std::vector<Magnitud> todas;
  for (std::size_t i = 0; i < kCampos; ++i) todas.push_back({c.valor[i], c.unidad[i]});
  return Magnitudes(std::move(todas));
}

}  // namespace

ResolvedorCircular::ResolvedorCircular(const CopiaCircular& copia, CamposCirculares campos)
    : copia_(copia),
      campos_(campos),
      magnitudes_(Enlazar(campos_)),
      escritor_(magnitudes_, copia_.cabezas, *campos_.PasoPaso, *campos_.Resultado) {}

// The circle's own codes; the accelerated set's come first.
void ResolvedorCircular::ResolverEnunciado(const MaybeText& faltante, const MaybeText& faltante2) {
  static constexpr std::array<Solver<ResolvedorCircular>, 5> kCirculo{{
      {"l2", &ResolvedorCircular::ResolverL2},
      {"v2", &ResolvedorCircular::ResolverV2},
      {"at", &ResolvedorCircular::ResolverAT},
      {"ac", &ResolvedorCircular::ResolverAC},
      {"aa", &ResolvedorCircular::ResolverAA},
  }};
  if (campos_.acelerado->ResolverCodigo(faltante, faltante2)) return;
  if (velmora::Resolver(*this, kCirculo, faltante)) return;
  if (Is(faltante, "cambio")) ResolverCambio(*campos_.convalor, *campos_.con);
}

MaybeText ResolvedorCircular::EscribirIncognita(const MaybeText& incognita) const {
  for (const Simbolo& s : copia_.simbolos)
    if (Is(incognita, s.codigo)) return s.simbolo;
  // An unknown code gives an empty text that is set, not an unset value.
  return std::string();
}

std::string ResolvedorCircular::LineaCambio() const {
  return numbers::ToText(*campos_.convalor) + Shown(*campos_.con) + R"(\\)";
}

void ResolvedorCircular::ResolverAA() {
  // Zero stands for unsolved, so an acceleration that really is 0 is solved again.
  if (magnitudes_[Campo::Ac] == 0.0f) ResolverAC();
  Resolver(copia_.aa);
}

void ResolvedorCircular::ResolverCambio(float valor, const MaybeText& u) {
  std::string unidad;
  for (const Conversion& c : copia_.conversiones) {
    if (!Is(u, c.desde)) continue;
    // Reduced once here, so the chain and the result line show the same number.
    const float convertido = campos_.conv->EliminarDecimal(c.convertir(valor));
    *campos_.PasoPaso += c.abre + numbers::ToText(valor) + c.cadena + numbers::ToText(convertido) + c.hacia;
    valor = convertido;
    unidad = c.hacia;
    // Without this stop, a second entry for the same unit would convert the converted value again,
    // because u is not updated.
    break;
  }
  *campos_.Resultado += numbers::ToText(valor) + unidad + R"(\\)";
}

// The pointers refer to this object's own members, so a copy's solvers would write into the
// original; hence the deleted copy operations.
MovimientoCircular::MovimientoCircular(const acelerado::CopiaAcelerada& copia, const CopiaCircular& circulo_,
                                       std::string& PasoPaso, std::string& Resultado, Convertidor& conv)
    : MovimientoAcelerado(copia, PasoPaso, Resultado, conv),
      circulo(circulo_, {{&e, &v, &vi, &a, &t, &r, &l2, &v2, &at, &ac, &aa},
                         {&eu, &vu, &viu, &au, &tu, &ru, &l2u, &v2u, &atu, &acu, &aau},
                         &convalor,
                         &con,
                         &PasoPaso,
                         &Resultado,
                         &conv,
                         &resolvedor}) {}

}  // namespace velmora::circular
