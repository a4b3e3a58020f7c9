// Gravitation: the same empty frame for every problem, in its send order; the projectile's
// title, legend and panel by language; its own sheet; the menu label; the display symbols;
// and the double-precision solvers that no problem reaches.

#include "exercises/forces/fuerza_gravitatoria.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/elements.h"
#include "platform/services/random.h"
#include "tests/exercises/forces/force_cases.h"
#include "tests/support/app_harness.h"
#include "tests/support/inicio.h"

namespace velmora {

// Sets the masses and distances no problem sets, and reads what the solvers write.
struct FuerzaGravitatoriaPeer {
  static void Tierra(FuerzaGravitatoria& x) {
    x.PasoPaso.clear();
    x.Resultado.clear();
    x.m1 = 6e24, x.m2 = 70, x.d = 6.4e6, x.r = 6.4e6;
  }
  static const std::string& Paso(const FuerzaGravitatoria& x) { return x.PasoPaso; }
  static const std::string& Resultado(const FuerzaGravitatoria& x) { return x.Resultado; }
  static double Valor(const FuerzaGravitatoria& x, char cual) { return cual == 'g' ? x.g : cual == 'f' ? x.fg : x.ve; }
};

namespace {

const char* kDerivacion = R"(\begin{align}\end{align} \\ \begin{align}\end{align} \\ \begin{align}\end{align})";

// Statement (none), data block, derivation, result: the first problem and each new one.
TEST(FuerzaGravitatoriaTest, EveryProblemIsTheSameEmptyFrame) {
  testing::CultureScope culture("en-US");
  // The second problem's first draw repeats the first one's and is drawn again.
  testing::AppHarness h({.draws = "3,3,5,1", .settings = {{"idioma", 1}}});
  h.Open("FuerzaGravitatoria");
  for (int problema = 0; problema < 3; ++problema) {
    SCOPED_TRACE(problema);
    if (problema > 0) {
      h.record.Clear();
      h.Press("BotonNuevo");
      EXPECT_EQ(h.record.Count("titulo1"), 0u);
      EXPECT_EQ(h.record.Count("formula"), 0u);
    }
    std::vector<std::pair<std::string, std::string>> envios;
    for (const auto& envio : h.record.order)
      if (envio.first == "enunciado" || envio.first == "datos" || envio.first == "pasopaso" ||
          envio.first == "resultado")
        envios.push_back(envio);
    EXPECT_EQ(envios, (std::vector<std::pair<std::string, std::string>>{
                          {"enunciado", ""}, {"datos", R"(= ?\\)"}, {"pasopaso", kDerivacion}, {"resultado", ""}}));
  }
  EXPECT_EQ(dynamic_cast<const services::ReplayRandom&>(*h.app->source).remaining(), 0u);
  // The number is drawn from 1 to 7.
  for (const char* fuera : {"0", "8"}) {
    testing::AppHarness g({.draws = fuera, .settings = {{"idioma", 1}}});
    EXPECT_THROW(g.Open("FuerzaGravitatoria"), services::ReplayError) << fuera;
  }
}

// After the problem: sheet, legend, title and the projectile's panel; the language changes
// only title, panel and legend (2 and −1 are Spanish). The sheet opens with the law of
// gravitation, then the projectile's formulas with g taken with its sign.
TEST(FuerzaGravitatoriaTest, StartTextsAreTheProjectilesByLanguage) {
  const std::string leyendaEn =
      R"(Magnitudes and Units:\\v = Speed\\α = Angle alpha\\v_f = Final Velocity\\v_{oy} = Vertical initial velocity\\)"
      R"(v_{fy} = Final vertical velocity\\v_{ox} = Horizontal initial velocity\\t = Time \\t_v = Time of flight \\)"
      R"(g = Gravity \\h = Height\\h_o = Initial Height\\h_{max} = Maximum height\\d = Distance\\)"
      R"(x_{max} = Maximum Distance or Range)";
  const std::string leyendaEs =
      R"(Magnitudes y Unidades:\\v = Velocidad\\α = Angulo alfa\\v_f = Velocidad Final\\)"
      R"(v_{oy} = Velocidad inicial vertical\\v_{fy} = Velocidad final vertical\\v_{ox} = Velocidad inicial horizontal\\)"
      R"(t = Tiempo \\t_v = Tiempo de vuelo \\g = Gravedad \\h = Altura\\h_o = Altura Inicial\\)"
      R"(h_{max} = Altura maxima\\d = Distancia\\x_{max} = Distancia maxima o Alcance)";
  testing::EsperarInicio("FuerzaGravitatoria", "7",
                         {{0, "Projectile Motion", "ExplicationTiroParabolico", leyendaEn, ""},
                          {1, "Tiro Parabolico", "ExplicacionTiroParabolico", leyendaEs, ""},
                          {2, "Tiro Parabolico", "ExplicacionTiroParabolico", leyendaEs, ""},
                          {-1, "Tiro Parabolico", "ExplicacionTiroParabolico", leyendaEs, ""}},
                         {R"(F_g &= G\cdot{\frac{m_{1}m_{2}}{d^2}})", R"(h&=v_{oy}t + \frac{gt²}{2})",
                          R"(v_{fy}^2&=v_{oy}^2+2gh)", R"(v_{fy}&=v_{oy}+gt)", R"(h_{max}&=\frac{-v_{oy}^2}{2g})",
                          R"(x_{max}&=\frac{v^2sen(2θ)}{g})", R"(t_v&=\frac{2\cdot{v_{oy}}}{g})", R"(d&=v_{ox}\cdot{t})"},
                         {"enunciado", "datos", "pasopaso", "resultado", "formula", "unidades", "titulo1", "titulo2",
                          "tituloexp"});
}

// The menu names the entry after gravitation, though its title is the projectile's.
TEST(FuerzaGravitatoriaTest, MenuLabel) {
  for (const int idioma : {0, 1}) {
    testing::AppHarness h({.settings = {{"idioma", idioma}}});
    h.Start();
    auto* etiqueta = h.FindComponent<scene::Label>("FuerzaGravitatoriaTexto");
    ASSERT_NE(etiqueta, nullptr);
    EXPECT_EQ(etiqueta->text(), idioma == 0 ? "Gravitational Force" : "Fuerza Gravitatoria");
  }
}

// Other codes are shown as they are, null as null.
TEST(FuerzaGravitatoriaTest, DisplaySymbols) {
  testing::AppHarness h({.draws = "1", .settings = {{"idioma", 1}}});
  testing::EsperarSimbolos(testing::Ejercicio<FuerzaGravitatoria>(h, "FuerzaGravitatoria"),
                           {{"ts", "t_{v}"},     {"tv", "t_{v}"},     {"vox", "v_{ox}"},     {"voy", "v_{oy}"},
                            {"vfy", "v_{fy}"},   {"hmax", "h_{max}"}, {"hmax2", "h_{max}"}, {"xmax", "x_{max}"},
                            {"g", "g"},          {"fg", "fg"},        {"", ""},             {std::nullopt, std::nullopt}});
}

// In double precision, G written as a fixed text: g = 6.67e-11·6e24/(6.4e6)² = 9.7705…,
// F_g = 6.67e-11·(6e24·70/(6.4e6)²) = 683.9355…, v_e = √(2G·6e24/6.4e6) = 11183.134…, each cut
// to two decimals. The units are never set.
TEST(FuerzaGravitatoriaTest, SolversNoProblemReaches) {
  testing::CultureScope culture("en-US");
  testing::AppHarness h({.draws = "1", .settings = {{"idioma", 1}}});
  FuerzaGravitatoria* x = &testing::Ejercicio<FuerzaGravitatoria>(h, "FuerzaGravitatoria");

  FuerzaGravitatoriaPeer::Tierra(*x);
  x->ResolverEnunciado(std::string("g"), std::nullopt);
  EXPECT_EQ(FuerzaGravitatoriaPeer::Paso(*x),
            R"(g&=\frac{G\cdot{m_{1}}}{R^2}\\g&=\frac{6.67x10^{-11}\cdot6E+24}{6400000^{2}}\\g&=9.77\\)");
  EXPECT_EQ(FuerzaGravitatoriaPeer::Resultado(*x), R"(g&=9.77\\)");
  EXPECT_DOUBLE_EQ(FuerzaGravitatoriaPeer::Valor(*x, 'g'), 9.77);

  FuerzaGravitatoriaPeer::Tierra(*x);
  x->ResolverFg();
  EXPECT_EQ(FuerzaGravitatoriaPeer::Paso(*x),
            R"(F_g&=G\cdot{\frac{m_{1}m_{2}}{d^2}}\\F_g&=6.67x10^{-11}\cdot{\frac{6E+24\cdot70}{6400000^{2}}\\F_g&=683.93\\)");
  EXPECT_EQ(FuerzaGravitatoriaPeer::Resultado(*x), R"(F_g&=683.93\\)");

  FuerzaGravitatoriaPeer::Tierra(*x);
  x->ResolverVe();
  EXPECT_EQ(FuerzaGravitatoriaPeer::Paso(*x),
            R"(v_e&=\sqrt[2]{\frac{2\cdot{G}\cdot{m_t}}{R_t}}\\v_e&=\sqrt[2]{\frac{2\cdot{G}\cdot{6E+24}}{6400000}}\\v_e&=11183.13\\)");
  EXPECT_EQ(FuerzaGravitatoriaPeer::Resultado(*x), R"(v_e&=11183.13\\)");
  EXPECT_DOUBLE_EQ(FuerzaGravitatoriaPeer::Valor(*x, 'v'), 11183.13);

  // Other codes solve nothing and add nothing, not even a separator.
  FuerzaGravitatoriaPeer::Tierra(*x);
  x->ResolverEnunciado(std::string("fg"), std::string("g"));
  x->ResolverEnunciado(std::nullopt, std::nullopt);
  EXPECT_EQ(FuerzaGravitatoriaPeer::Paso(*x), "");
  EXPECT_EQ(FuerzaGravitatoriaPeer::Resultado(*x), "");
}

}  // namespace
}  // namespace velmora
