#include "tests/support/inicio.h"

#include <gtest/gtest.h>

#include "tests/support/app_harness.h"

namespace velmora::testing {

void EsperarInicio(const std::string& ejercicio, const std::string& draws, const std::vector<Inicio>& casos,
                   const std::vector<std::string>& formulas) {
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
    EXPECT_EQ(h.record.texts["formula"], formulas);
  }
}

}  // namespace velmora::testing
