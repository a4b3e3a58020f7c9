#pragma once
// Explanation panels: screen content registered as the templates
// "Explicaciones/Explicacion<word>" (Spanish) and "Explicaciones/Explication<word>" (English).

#include <vector>

namespace velmora {

// A panel in one language: its heading and its paragraphs.
struct Explicacion {
  const char* titulo;
  std::vector<const char*> parrafos;
};

bool RegisterExplanation(const char* word, const Explicacion& spanish, const Explicacion& english);

}  // namespace velmora
