#pragma once
// The calculator panel: keys build an expression shown on one line, evaluated after
// every change, its value cut to three decimals on a second line. It keeps nothing
// between runs; starting it switches the process to the "en-US" culture for good.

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

  void EscribirNumero(const std::string& tecla);
  void Parentesis();
  void Borrar();
  void BorrarTodo();
  void BotonIgual();
  void Igualar();
  // The evaluator's text of the expression's value; null when it is no number.
  MaybeText Calculate(const std::string& equation);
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
  MaybeText Evaluar(const std::string& expresion);
  void Mostrar(scene::Label* label, const std::string& text);

  std::string operacion;
  // Never set: expressions are evaluated without a context, so they know no names.
  const services::ExpressionContext* flow = nullptr;
};

}  // namespace velmora
