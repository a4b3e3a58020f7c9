/*
 * Replays scripted problems and compares the texts they produce, one variant at a time or as a
 * chain of new problems in a single app. Further scripts probe the limits of each draw. After a
 * successful replay the source must have nothing left, which catches an exercise that takes fewer
 * draws than its script lists.
 */
#include "tests/support/variantes.h"

#include <gtest/gtest.h>

#include "platform/services/random.h"
#include "tests/support/app_harness.h"

namespace velmora::testing {

void EsperarVariante(const std::string& ejercicio, const Variante& variante) {
  CultureScope cultura("en-US");
  for (const int idioma : {0, 1}) {
    SCOPED_TRACE(variante.nombre + " (" + variante.draws + "), idioma " + std::to_string(idioma));
    AppHarness h({.draws = variante.draws, .settings = {{"idioma", idioma}}});
    h.Open(ejercicio);
    EXPECT_EQ(h.record.Last(variante.area), idioma == 0 ? variante.en : variante.es);
    EXPECT_EQ(h.record.Last("datos"), variante.datos);
    // The separate English derivation applies only when one is given; otherwise both languages are
    // held to the same text.
    const bool propia = idioma == 0 && !variante.pasopasoEn.empty();
    EXPECT_EQ(h.record.Last("pasopaso"), propia ? variante.pasopasoEn : variante.pasopaso);
    EXPECT_EQ(h.record.Last("resultado"), variante.resultado);
    // The cast to a reference throws unless the source is a replay, so the variant's draws must
    // not be empty: the harness falls back to a seeded source then.
    EXPECT_EQ(dynamic_cast<const services::ReplayRandom&>(*h.app->source).remaining(), 0u)
        << "every scripted draw is taken";
  }
}

void EsperarVariantes(const std::string& ejercicio, const std::vector<Variante>& variantes) {
  for (const Variante& variante : variantes) EsperarVariante(ejercicio, variante);
}

// The variants must be listed by number, variant 1 first, because DrawsInOrder derives the
// repeated draw from the position. Three variants are walked as 1, 2, 3 and then, in a new app, as
// 3, 2, 1.
void EsperarRecorrido(const std::string& ejercicio, const std::vector<Variante>& variantes) {
  CultureScope cultura("en-US");
  const int n = static_cast<int>(variantes.size());
  std::vector<std::string> propios;
  for (const Variante& v : variantes) propios.push_back(v.draws);
  for (bool adelante : {true, false}) {
    SCOPED_TRACE(adelante ? "first to last" : "last to first");
    std::vector<int> orden;
    for (int i = 0; i < n; ++i) orden.push_back(adelante ? i : n - 1 - i);
    AppHarness h({.draws = DrawsInOrder(orden, propios), .settings = {{"idioma", 1}}});
    h.Open(ejercicio);
    for (std::size_t k = 0; k < orden.size(); ++k) {
      const Variante& v = variantes[static_cast<std::size_t>(orden[k])];
      SCOPED_TRACE(v.nombre);
      if (k > 0) {
        // Without this, Last could return the previous problem's text, and the zero counts below
        // would fail on what the start sent.
        h.record.Clear();
        h.Press("BotonNuevo");
        EXPECT_EQ(h.record.Count("titulo1"), 0u) << "the title is sent once";
        EXPECT_EQ(h.record.Count("unidades"), 0u) << "the legend is sent once";
        EXPECT_EQ(h.record.Count("formula"), 0u) << "the sheet is sent once";
      }
      EXPECT_EQ(h.record.Last(v.area), v.es);
      EXPECT_EQ(h.record.Last("datos"), v.datos);
      EXPECT_EQ(h.record.Last("pasopaso"), v.pasopaso);
      EXPECT_EQ(h.record.Last("resultado"), v.resultado);
    }
    EXPECT_EQ(dynamic_cast<const services::ReplayRandom&>(*h.app->source).remaining(), 0u);
  }
}

void EsperarRangos(const std::string& ejercicio, const std::vector<RangosVariante>& casos) {
  CultureScope cultura("en-US");
  // The largest index value matches no range, so a script built with it stays within all of them.
  constexpr std::size_t kNinguno = static_cast<std::size_t>(-1);
  // The variant, then each range's lower or upper end, but a step beyond it at `fuera`.
  auto guion = [](const RangosVariante& c, bool mayor, std::size_t fuera) {
    std::string draws = c.variante;
    for (std::size_t i = 0; i < c.rangos.size(); ++i) {
      const Rango& r = c.rangos[i];
      // With variant "1" and one range from 1 to 9, the scripts are "1,1" and "1,9", and beyond
      // the ends "1,0" and "1,10". The draws other than the one at `fuera` keep to valid ends, so
      // a refusal points to that draw.
      draws += std::string(",") + (i == fuera ? (mayor ? r.encima : r.debajo) : mayor ? r.mayor : r.menor);
    }
    return draws;
  };
  for (const RangosVariante& c : casos)
    for (bool mayor : {false, true}) {
      SCOPED_TRACE(std::string(c.variante) + (mayor ? " upper" : " lower"));
      {
        AppHarness h({.draws = guion(c, mayor, kNinguno), .settings = {{"idioma", 1}}});
        EXPECT_NO_THROW(h.Open(ejercicio));
        EXPECT_EQ(dynamic_cast<const services::ReplayRandom&>(*h.app->source).remaining(), 0u);
      }
      for (std::size_t fuera = 0; fuera < c.rangos.size(); ++fuera) {
        SCOPED_TRACE(fuera);
        AppHarness h({.draws = guion(c, mayor, fuera), .settings = {{"idioma", 1}}});
        // The app is new for each script, and the error has to come out of Open itself, while the
        // first problem is being drawn.
        EXPECT_THROW(h.Open(ejercicio), services::ReplayError);
      }
    }
}

}  // namespace velmora::testing
