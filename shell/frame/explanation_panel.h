#pragma once
// Explanation panels: screen content registered as the templates
// "Explicaciones/Explicacion<word>" (Spanish) and "Explicaciones/Explication<word>" (English).

#include <initializer_list>

namespace velmora {

struct Explicacion {
  const char* titulo;
  std::initializer_list<const char*> parrafos;
};

bool RegisterExplanation(const char* word, Explicacion spanish, Explicacion english);

}  // namespace velmora
