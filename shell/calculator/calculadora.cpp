#include "shell/calculator/calculadora.h"

#include <algorithm>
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
  const std::string texto = tecla == kRaiz && UltimoEsNumero() ? "*" + tecla : tecla;
  if (!Cabe(texto)) return;
  operacion += texto;
  Mostrar(central, UltimosNumeros(operacion));
  Igualar();
}

void Calculadora::Parentesis() {
  // Closes a bracket only while one is open ("Sqrt(" opens one too) and what it closes
  // ends in a number or a bracket; otherwise it opens one, so that (2+Sqrt(9)) and
  // Sqrt(Sqrt(16)) can be finished.
  const auto abiertos = std::count(operacion.begin(), operacion.end(), '(');
  const auto cerrados = std::count(operacion.begin(), operacion.end(), ')');
  const bool cierra = abiertos > cerrados && (UltimoEsNumero() || operacion.ends_with(')'));
  EscribirNumero(cierra ? ")" : "(");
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
  // Only an expression with a value hands on a result: after 1 ÷ 0 no earlier result
  // may come back into the expression.
  if (!Calculate(operacion).valor) return;
  const std::string resultado = abajo ? abajo->text() : std::string();
  Mostrar(central, resultado);
  operacion = resultado;
  Mostrar(abajo, "");
}

// One guard over every step: the first that fails ends it. An unfinished expression
// keeps the last result; one whose value is no number empties the result line, so that
// no earlier result stands beside it.
void Calculadora::Igualar() {
  services::Log& log = services().log;
  log.Write("operacion = " + operacion);
  const Calculo r = Calculate(operacion);
  if (!r.valor) {
    if (r.legible) Mostrar(abajo, "");
    return;
  }
  log.Write("resultado = " + *r.valor);
  std::optional<float> x = numbers::ParseFloat(*r.valor);
  if (!x || !std::isfinite(*x)) {
    Mostrar(abajo, "");
    return;
  }
  log.Write("resultado2 = " + ToText(*x));
  x = EliminarDecimal(*x);
  log.Write("resultado2.1 = " + ToText(*x));
  const std::string s = ToText(*x);
  log.Write("resultado = " + s);
  if (!abajo) return;
  abajo->SetText(s);
}

Calculadora::Calculo Calculadora::Calculate(const std::string& equation) {
  const std::string texto = equation.find('.') == std::string::npos ? kFactorDecimal + equation : equation;
  const services::Evaluation e = services::EvaluateExpression(texto, flow);
  return {e.value ? MaybeText(ToText(*e.value)) : std::nullopt, e.readable};
}

// Keeps the first three decimals of a value in fixed form. A value the display writes
// with an exponent is kept whole: cutting its mantissa would lose the digits of a large
// or small number (123456789 would show 1.234E+08).
float Calculadora::EliminarDecimal(float f) {
  const std::string s = ToText(f);
  const std::string& separador = numbers::CurrentCulture().decimalSeparator;
  const std::size_t punto = s.find(separador);
  if (punto == std::string::npos || s.find('E') != std::string::npos) return f;
  const std::optional<float> leido = numbers::ParseFloat(s.substr(0, punto + separador.size() + kDecimales));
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

Calculadora::Calculo Calculadora::Evaluar(const std::string& expresion) { return Calculate(expresion); }

// Whether `texto` may join the expression: within its length, and within the nesting of
// parentheses and roots that the evaluator reads.
bool Calculadora::Cabe(const std::string& texto) const {
  if (text::Utf16Length(operacion) + text::Utf16Length(texto) > kLargoMaximo) return false;
  int abiertos = 0;
  for (const std::string* parte : {&operacion, &texto}) {
    for (char c : *parte) {
      if (c == '(' && ++abiertos > services::kMaxExpressionDepth) return false;
      if (c == ')') --abiertos;
    }
  }
  return true;
}

void Calculadora::Mostrar(scene::Label* label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace velmora
