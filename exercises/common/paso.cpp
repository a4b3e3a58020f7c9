/*
 * Turns pieces of a line into text and carries out derivation steps on a class's own fields.
 * Escribir reads values when it is called, and Resolver stores the target midway, so the order of
 * its statements decides which number each line shows. Elegir picks the step and ResolverCaso runs
 * it.
 */
#include "exercises/common/paso.h"

#include <cmath>

#include "platform/numbers/number_text.h"
#include "shell/frame/convertidor.h"

namespace velmora {

float Magnitudes::Valor(int i) const {
  // A negative index wraps to a huge size_t, so the one bound check rejects it too.
  const auto k = static_cast<std::size_t>(i);
  return k < magnitudes_.size() && magnitudes_[k].valor ? *magnitudes_[k].valor : 0.0f;
}

std::string Magnitudes::Unidad(int i) const {
  const auto k = static_cast<std::size_t>(i);
  if (k >= magnitudes_.size() || !magnitudes_[k].unidad) return std::string();
  return magnitudes_[k].unidad->value_or(std::string());
}

bool Magnitudes::TieneUnidad(int i) const {
  const auto k = static_cast<std::size_t>(i);
  return k < magnitudes_.size() && magnitudes_[k].unidad && magnitudes_[k].unidad->has_value();
}

std::string Escribir(const std::vector<Pieza>& piezas, const Magnitudes& m, const Cabezas& cabezas) {
  auto simbolo = [](const std::vector<const char*>& tabla, int i) {
    const auto k = static_cast<std::size_t>(i);
    // A missing or null symbol becomes an empty text, because building a std::string from null is
    // undefined.
    return k < tabla.size() && tabla[k] ? tabla[k] : "";
  };
  std::string s;
  for (const Pieza& p : piezas) {
    switch (p.tipo) {
      case Pieza::Tipo::Texto: s += p.texto; break;
      case Pieza::Tipo::Valor: s += numbers::ToText(m.Valor(p.magnitud)); break;
      case Pieza::Tipo::Unidad: s += m.Unidad(p.magnitud); break;
      case Pieza::Tipo::ValorUnidad: s += numbers::ToText(m.Valor(p.magnitud)) + m.Unidad(p.magnitud); break;
      case Pieza::Tipo::Cabeza: s += std::string(simbolo(cabezas.simbolo, p.magnitud)) + cabezas.relacion; break;
      case Pieza::Tipo::CabezaCuadrado:
        s += std::string(simbolo(cabezas.cuadrado, p.magnitud)) + cabezas.relacion;
        break;
      case Pieza::Tipo::Calculo: s += numbers::ToText(p.calculo(m)); break;
    }
  }
  return s;
}

std::string Escritor::Resolver(const Paso& paso, const char* formula) const {
  const int q = paso.objetivo.indice;
  float& objetivo = magnitudes_.Ref(q);
  if (const char* linea = formula ? formula : paso.formula) PasoPaso_ += linea;
  const float valor = paso.valor(magnitudes_);
  // Stored before the substituted line is built, so a piece naming the target there shows the new
  // value, while `paso.valor` still read the old one.
  objetivo = paso.exacto ? valor : Convertidor::EliminarDecimal(valor);
  PasoPaso_ += Linea(paso.sustitucion);
  if (!paso.raiz.empty()) {
    // The square is truncated before the root, so the root line shows it.
    PasoPaso_ += Linea(paso.raiz);
    // A stored square of 30 stays 30 for the root line and then becomes 5.47; `exacto` spares only
    // the square this cut.
    objetivo = Convertidor::EliminarDecimal(std::sqrt(objetivo));
  }
  const std::string resultado = paso.resultado.empty()
                                    ? Linea({H(q), VU(q), L(cierre_.fin)})
                                    : Linea(paso.resultado);
  if (cierre_.enDerivacion) PasoPaso_ += resultado;
  if (cierre_.enResultado && !paso.soloDerivacion)
    Resultado_ += paso.soloResultado.empty() ? resultado : Linea(paso.soloResultado);
  return resultado;
}

// The pointer leads into `casos`, so it is valid only while that vector lives unchanged.
const Paso* Escritor::Elegir(const std::vector<Paso>& casos) const {
  for (const Paso& paso : casos)
    if (!paso.cuando || paso.cuando(magnitudes_)) return &paso;
  return nullptr;
}

bool Escritor::ResolverCaso(const std::vector<Paso>& casos) const {
  const Paso* paso = Elegir(casos);
  if (paso) Resolver(*paso);
  return paso != nullptr;
}

}  // namespace velmora
