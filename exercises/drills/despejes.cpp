#include "exercises/drills/despejes.h"

#include <iterator>
#include <string_view>

#include "platform/services/random.h"
#include "platform/text/strings.h"
#include "shell/frame/exercise_template.h"

namespace velmora {
namespace {

using despejes::Linea;
using despejes::Trozo;

const despejes::Plantilla& Plantilla(int numero) { return despejes::kPlantillas[numero - 1]; }

bool Es(const Trozo& t, const Trozo& pieza) { return t.texto && std::string_view(t.texto) == pieza.texto; }

}  // namespace

void Despejes::EscribirDatos() { Protocolo::Enviar(*this, &Organizador::RecibirDatos, datos); }

// The letters come before the template: all six, whatever the template uses.
void Despejes::SortearLetras() {
  letrasusadas = std::string();
  for (std::string Despejes::*ranura : kRanuras) this->*ranura = RandomLetra();
}

// A letter not yet drawn for this problem; at most six of 23 are taken, so redrawing ends.
std::string Despejes::RandomLetra() {
  constexpr int kCuantas = static_cast<int>(std::size(despejes::kLetras));
  std::string letra;
  do {
    letra = despejes::kLetras[services().random.Range(0, kCuantas)];
  } while (text::Contains(letrasusadas, letra));
  letrasusadas += letra;
  return letra;
}

std::string Despejes::Escribir(const Linea& linea) const {
  std::string texto;
  for (const Trozo& t : linea) texto += t.texto ? t.texto : this->*kRanuras[t.ranura];
  return texto;
}

// The statement: the heading, then the formula. English has "Solve" for "Despejar", then
// "if" for "si", over the whole text.
void Despejes::Plantear(int plantilla) {
  const despejes::Plantilla& p = Plantilla(plantilla);
  const std::string encabezado = p.condicion < 0 ? std::string(despejes::kDespejar)
                                                 : despejes::kDespejarSi + this->*kRanuras[p.condicion] +
                                                       despejes::kIgualCero;
  enunciadoBase = encabezado + Escribir(p.formula);
  enunciadoIngles = text::ReplaceAll(text::ReplaceAll(enunciadoBase, despejes::kEs1, despejes::kEn1),
                                     despejes::kEs2, despejes::kEn2);
}

// The first line is the formula as an aligned line; the result repeats the last line.
void Despejes::ResolverEnunciado() {
  const despejes::Plantilla& p = Plantilla(random);
  Linea primera;
  for (const Trozo& t : p.formula) primera.push_back(Es(t, despejes::ig2) ? despejes::ig : t);
  if (!Es(p.formula.back(), despejes::sl)) primera.push_back(despejes::sl);
  std::string linea = Escribir(primera);
  PasoPaso += linea;
  for (const Linea& siguiente : p.lineas) {
    linea = Escribir(siguiente);
    PasoPaso += linea;
  }
  Resultado = linea;
}

namespace {
[[maybe_unused]] const bool kRegistered = RegisterExercise<Despejes>({
    .nombre = "Despejes",
    .tituloEs = despejes::kTituloEs,
    .tituloEn = despejes::kTituloEn,
    .tema = temas::kOtros,
    .grid = Grid::Dificil,
    .orden = 170,
    .panel = "Despejes",
    .explicacion = despejes::kExplicacion,
});
}

}  // namespace velmora
