#pragma once
// The calculator panel: keys build an expression shown on one line, evaluated after
// every change, its value cut to three decimals on a second line (a value shown with an
// exponent is shown whole). It keeps nothing between runs; starting it switches the
// process to the "en-US" culture for good.

#include <cstddef>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/elements.h"
#include "platform/scene/object.h"
#include "platform/services/expression_evaluator.h"
#include "shell/frame/maybe_text.h"

namespace velmora {

class Calculadora : public scene::Component {
 public:
  // The expression line shows at most this many UTF-16 units, its end.
  static constexpr std::size_t kVisibles = 65;
  // The longest expression, in UTF-16 units: a key that would pass it changes nothing,
  // so the expression and every log line stay short.
  static constexpr std::size_t kLargoMaximo = 256;

  // The evaluator's reading of an expression: the text of its value, or none. An
  // expression without a value may be unfinished (not `legible`: it ends in an operator
  // or an open parenthesis) or read to no number (a division by zero, a root of a
  // negative, beyond the float range).
  struct Calculo {
    MaybeText valor;
    bool legible = false;
  };

  void EscribirNumero(const std::string& tecla);
  void Parentesis();
  void Borrar();
  void BorrarTodo();
  void BotonIgual();
  void Igualar();
  Calculo Calculate(const std::string& equation);
  float EliminarDecimal(float f);

  // Wired by the screen layout.
  scene::Label* abajo = nullptr;
  scene::Label* central = nullptr;
  scene::Object* TresPuntos = nullptr;

 protected:
  void Start() override;

 private:
  bool UltimoEsNumero() const;
  std::string UltimosNumeros(const std::string& cadena);
  Calculo Evaluar(const std::string& expresion);
  bool Cabe(const std::string& texto) const;
  void Mostrar(scene::Label* label, const std::string& text);

  std::string operacion;
  // Never set: expressions are evaluated without a context, so they know no names.
  const services::ExpressionContext* flow = nullptr;
};

}  // namespace velmora
