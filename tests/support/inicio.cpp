/*
 * Checks what an exercise shows when it is opened, using a fresh app for each check and reading
 * the texts back from the harness record. One function compares the contents per language and, on
 * request, the order of sends; the other compares only the order in which areas first appear. Both
 * fix the culture so that numbers print the same on any machine.
 */
#include "tests/support/inicio.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/app_harness.h"

namespace velmora::testing {

void EsperarInicio(const std::string& ejercicio, const std::string& draws, const std::vector<Inicio>& casos,
                   const std::vector<std::string>& formulas, const std::vector<std::string>& orden) {
  CultureScope cultura("en-US");
  for (const Inicio& c : casos) {
    SCOPED_TRACE("idioma " + std::to_string(c.idioma));
    AppHarness h({.draws = draws, .settings = {{"idioma", c.idioma}}});
    h.Open(ejercicio);
    EXPECT_EQ(h.record.Last("titulo1"), c.titulo);
    EXPECT_EQ(h.record.Last("titulo2"), c.titulo);
    EXPECT_EQ(h.record.Last("tituloexp"), c.titulo);
    EXPECT_NE(h.Find(c.panel), nullptr) << c.panel;
    EXPECT_EQ(h.record.Last("unidades"), c.leyenda);
    EXPECT_EQ(h.record.Last("enunciado"), c.enunciado);
    // The whole list is compared, so a missing, extra or reordered card fails.
    EXPECT_EQ(h.record.texts["formula"], formulas);
    if (orden.empty()) continue;
    std::vector<std::string> enviados;
    // Only neighbouring repeats are merged: formula, formula, unidades becomes formula, unidades,
    // but an area returned to later is listed again.
    for (const std::string& area : h.record.Areas())
      if (enviados.empty() || enviados.back() != area) enviados.push_back(area);
    EXPECT_EQ(enviados, orden);
  }
}

void EsperarProblemaAntesDeLaHoja(const std::string& ejercicio, const std::string& draws) {
  CultureScope cultura("en-US");
  AppHarness h({.draws = draws, .settings = {{"idioma", 1}}});
  h.Open(ejercicio);
  const std::vector<std::string> orden = {"enunciado", "datos",   "pasopaso", "resultado", "formula",
                                          "unidades",  "titulo1", "titulo2",  "tituloexp"};
  std::vector<std::string> vistos;
  // Here every later repeat is dropped, even after other areas.
  for (const std::string& area : h.record.Areas())
    if (std::find(vistos.begin(), vistos.end(), area) == vistos.end()) vistos.push_back(area);
  EXPECT_EQ(vistos, orden);
}

}  // namespace velmora::testing
