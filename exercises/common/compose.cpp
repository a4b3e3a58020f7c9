/*
 * Walks the values with one cursor through both loops: fragments {"a", "b"} with values {"1", "2",
 * "3"} give "a1b23".
 */
#include "exercises/common/compose.h"

namespace velmora {

std::string Componer(const std::vector<const char*>& fragmentos, std::initializer_list<std::string> valores) {
  std::string texto;
  auto valor = valores.begin();
  for (const char* fragmento : fragmentos) {
    texto += fragmento;
    if (valor != valores.end()) texto += *valor++;
  }
  for (; valor != valores.end(); ++valor) texto += *valor;
  return texto;
}

}  // namespace velmora
