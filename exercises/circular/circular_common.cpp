#include "exercises/circular/circular_common.h"

#include "platform/numbers/number_text.h"
#include "shell/frame/exercise_protocol.h"

namespace velmora::circular {
namespace {

constexpr float kPi = 3.1415927f;
constexpr float kDosPi = 6.2831855f;

}  // namespace

float RpmARadS(float rpm) { return (rpm + rpm) * kPi / 60.0f; }
float HzARadS(float hz) { return (hz + hz) * kPi; }
float RadSARpm(float radS) { return radS * 60.0f / kDosPi; }

ResolvedorCircular::ResolvedorCircular(const CopiaCircular& copia, CamposCirculares campos)
    : copia_(copia), campos_(campos) {}

void ResolvedorCircular::ResolverEnunciado(const MaybeText& faltante, const MaybeText& faltante2) {
  if (campos_.acelerado->ResolverCodigo(faltante, faltante2)) return;
  if (Is(faltante, "l2")) ResolverL2();
  else if (Is(faltante, "v2")) ResolverV2();
  else if (Is(faltante, "at")) ResolverAT();
  else if (Is(faltante, "ac")) ResolverAC();
  else if (Is(faltante, "aa")) ResolverAA();
  else if (Is(faltante, "cambio")) ResolverCambio(*campos_.convalor, *campos_.con);
}

void ResolvedorCircular::CambiarValor(const MaybeText& cambio, float cambiovalor) {
  campos_.acelerado->CambiarValor(cambio, cambiovalor);
}

MaybeText ResolvedorCircular::EscribirIncognita(const MaybeText& incognita) const {
  for (const Simbolo& s : copia_.simbolos)
    if (Is(incognita, s.codigo)) return s.simbolo;
  return std::string();
}

std::string ResolvedorCircular::LineaCambio() const {
  return numbers::ToText(*campos_.convalor) + Shown(*campos_.con) + R"(\\)";
}

void ResolvedorCircular::ResolverAA() {
  if (Valor(Campo::Ac) == 0.0f) ResolverAC();
  Resolver(copia_.aa);
}

void ResolvedorCircular::ResolverCambio(float valor, const MaybeText& u) {
  std::string unidad;
  for (const Conversion& c : copia_.conversiones) {
    if (!Is(u, c.desde)) continue;
    const float convertido = campos_.conv->EliminarDecimal(c.convertir(valor));
    *campos_.PasoPaso += c.abre + numbers::ToText(valor) + c.cadena + numbers::ToText(convertido) + c.hacia;
    valor = convertido;
    unidad = c.hacia;
    break;
  }
  *campos_.Resultado += numbers::ToText(valor) + unidad + R"(\\)";
}

void ResolvedorCircular::Resolver(const PasoCircular& paso) {
  std::string& pasoPaso = *campos_.PasoPaso;
  pasoPaso += paso.formula;
  const auto& x = campos_.valor;
  const Medidas medidas{*x[0], *x[1], *x[2], *x[3], *x[4], *x[5], *x[6], *x[7], *x[8], *x[9], *x[10]};
  Valor(paso.objetivo) = campos_.conv->EliminarDecimal(paso.valor(medidas));
  pasoPaso += paso.cabeza + Escribir(paso.sustitucion);
  const std::string resultado = paso.cabeza + Escribir({VU(paso.objetivo), L(R"(\\)")});
  pasoPaso += resultado;
  *campos_.Resultado += resultado;
}

std::string ResolvedorCircular::Escribir(const std::vector<Trozo>& trozos) const {
  std::string s;
  for (const Trozo& t : trozos) {
    if (t.texto) s += t.texto;
    else s += numbers::ToText(Valor(t.campo)) + Shown(*campos_.unidad[static_cast<int>(t.campo)]);
  }
  return s;
}

}  // namespace velmora::circular
