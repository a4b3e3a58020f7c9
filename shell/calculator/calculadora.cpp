#include "shell/calculator/calculadora.h"

#include <cmath>
#include <optional>

#include "platform/numbers/culture.h"
#include "platform/numbers/number_text.h"
#include "platform/services/services.h"
#include "platform/text/utf16.h"

namespace velmora {
namespace {

using numbers::ToText;

constexpr const char* kRaiz = "Sqrt(";
// A fractional factor in front of an expression written without a decimal point.
constexpr const char* kFactorDecimal = "(1.0*1.0)*";
constexpr std::size_t kDecimales = 3;

}  // namespace

void Calculadora::Start() { numbers::SetCurrentCulture(numbers::CultureByName("en-US")); }

void Calculadora::EscribirNumero(const std::string& tecla) {
  // A number written just before the root multiplies it.
  operacion += tecla == kRaiz && UltimoEsNumero() ? "*" + tecla : tecla;
  Mostrar(central, UltimosNumeros(operacion));
  Igualar();
}

void Calculadora::Parentesis() {
  // Only the last of each kind counts: "((2)" opens again rather than closing the outer one.
  const std::size_t cierre = operacion.rfind(')');
  const std::size_t apertura = operacion.rfind('(');
  const bool abierto = apertura != std::string::npos && (cierre == std::string::npos || apertura > cierre);
  EscribirNumero(abierto ? ")" : "(");
}

void Calculadora::Borrar() {
  const std::size_t largo = text::Utf16Length(operacion);
  if (largo == 0) return;
  operacion = text::Utf16Prefix(operacion, largo - 1);
  Mostrar(central, UltimosNumeros(operacion));
  Igualar();
}

void Calculadora::BorrarTodo() {
  operacion.clear();
  Mostrar(abajo, "");
  Mostrar(central, "");
}

void Calculadora::BotonIgual() {
  const std::string resultado = abajo ? abajo->text() : std::string();
  Mostrar(central, resultado);
  operacion = resultado;
  Mostrar(abajo, "");
}

// One guard over every step: the first that fails ends it, and the result line keeps
// what it showed.
void Calculadora::Igualar() {
  services::Log& log = services().log;
  log.Write("operacion = " + operacion);
  const MaybeText r = Calculate(operacion);
  if (!r) return;
  log.Write("resultado = " + *r);
  std::optional<float> x = numbers::ParseFloat(*r);
  if (!x || !std::isfinite(*x)) return;
  log.Write("resultado2 = " + ToText(*x));
  x = EliminarDecimal(*x);
  log.Write("resultado2.1 = " + ToText(*x));
  const std::string s = ToText(*x);
  log.Write("resultado = " + s);
  if (!abajo) return;
  abajo->SetText(s);
}

MaybeText Calculadora::Calculate(const std::string& equation) {
  const std::string texto = equation.find('.') == std::string::npos ? kFactorDecimal + equation : equation;
  return services::Evaluate(texto, flow);
}

// Keeps the first three decimals of the display. A value shown with an exponent keeps
// its order of magnitude: the mantissa's decimals are cut, the exponent stays.
float Calculadora::EliminarDecimal(float f) {
  const std::string s = ToText(f);
  const std::string& separador = numbers::CurrentCulture().decimalSeparator;
  const std::size_t punto = s.find(separador);
  if (punto == std::string::npos) return f;
  const std::size_t exponente = s.find('E');
  const std::string mantisa = s.substr(0, exponente);
  const std::string cola = exponente == std::string::npos ? std::string() : s.substr(exponente);
  const std::string cortado = mantisa.substr(0, punto + separador.size() + kDecimales) + cola;
  const std::optional<float> leido = numbers::ParseFloat(cortado);
  return leido ? *leido : f;
}

bool Calculadora::UltimoEsNumero() const {
  if (operacion.empty()) return false;
  const char c = operacion.back();
  return (c >= '0' && c <= '9') || c == '.';
}

std::string Calculadora::UltimosNumeros(const std::string& cadena) {
  if (text::Utf16Length(cadena) <= kVisibles) return cadena;
  if (TresPuntos && !TresPuntos->activeSelf()) TresPuntos->SetActive(true);
  return text::Utf16Suffix(cadena, kVisibles);
}

MaybeText Calculadora::Evaluar(const std::string& expresion) { return Calculate(expresion); }

void Calculadora::Mostrar(scene::Label* label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace velmora
