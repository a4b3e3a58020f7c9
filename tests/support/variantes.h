#pragma once
// The walk through an exercise's statement variants that every exercise test makes: each
// variant replayed from scripted draws in English (idioma 0) and in Spanish (idioma 1),
// with what the screen must show for it.

#include <string>
#include <vector>

namespace velmora::testing {

struct Variante {
  std::string nombre;
  std::string draws;  // the variant, then its draws in order
  std::string es;     // the statement in each language
  std::string en;
  std::string datos;  // the data block, derivation and result: the same in both languages
  std::string pasopaso;
  std::string resultado;
  // The English derivation, where words between its blocks differ; empty: `pasopaso`.
  std::string pasopasoEn = {};
  std::string area = "enunciado";  // where the statement goes
};

// Opens `ejercicio` with the variant's draws in each language (in the en-US culture) and
// checks the statement of that language, the data block, the derivation, the result and
// that every scripted draw was taken.
void EsperarVariante(const std::string& ejercicio, const Variante& variante);
void EsperarVariantes(const std::string& ejercicio, const std::vector<Variante>& variantes);

// One run through the variants in each direction, in Spanish, so that each problem follows
// one with other data, units and codes; the first draw of each new problem repeats the
// variant just shown, which the converter draws again. Each problem shows what its variant
// shows, and the title, legend and sheet are not sent again.
void EsperarRecorrido(const std::string& ejercicio, const std::vector<Variante>& variantes);

// A draw's range as a script writes it: both ends, and the steps just beyond them.
struct Rango {
  const char* menor;
  const char* mayor;
  const char* debajo;
  const char* encima;
};

struct RangosVariante {
  const char* variante;
  std::vector<Rango> rangos;  // in draw order
};

// Each draw at both ends of its range is taken, and one step beyond an end is refused by
// the scripted source: ranges, kinds (integer or float) and order are the stated ones.
void EsperarRangos(const std::string& ejercicio, const std::vector<RangosVariante>& casos);

}  // namespace velmora::testing
