// The normal force: every variant in both languages from scripted draws, the result sent
// before the derivation, new problems that keep the directions, the draw ranges, the start
// texts by language, the display symbols, and the solvers and cases no problem reaches.

#include "exercises/forces/fuerza_normal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tests/exercises/forces/force_cases.h"
#include "tests/support/app_harness.h"
#include "tests/support/inicio.h"
#include "tests/support/variantes.h"

namespace velmora {

// Sets the fields the solvers read, as no problem does, and reads what they write.
struct FuerzaNormalPeer {
  using X = FuerzaNormal&;
  using Caso = testing::CasoSolver<FuerzaNormal>;

  static std::vector<Caso> Casos() {
    return {
        // sin 30° is 0.5 and cos 60° just under it: 100·cos 60° is cut to 49.99.
        {"F_x from the ground", "fx", [](X x) { x.f = 100, x.a = 30, x.adir = "h"; },
         R"(F_x&=F\cdot{sen(α)}\\F_x&=100\cdot0.5\\F_x&=50N\\)", R"(F_x&=50N\\)"},
        {"F_x from gravity", "fx", [](X x) { x.f = 100, x.a = 60, x.adir = "v"; },
         R"(F_x&=F\cdot{cos(α)}\\F_x&=100\cdot0.5\\F_x&=49.99N\\)", R"(F_x&=49.99N\\)"},
        // √(30² + 40² + 2·30·40·cos 60°) = √3700 = 60.82; the 2 is glued to F_x and the
        // angle, not its cosine, follows "cos".
        {"resultant of two forces", "f", [](X x) { x.fx = 30, x.fy = 40, x.a = 60, x.adir = "h"; },
         R"(F&=\sqrt[2]{F^2_1+F^2_2+2F_1\cdot{F_2\cdot{cos(α)}}}\\F&=\sqrt[2]{30^2+40^2+230\cdot{40\cdot{cos60}}}\\F&=60.82N\\)",
         R"(F&=60.82N\\)"},
        {"F from F_x, angle from gravity", "f", [](X x) { x.fx = 50, x.a = 30, x.adir = "v"; },
         R"(F&=\frac{F_x}{sen(α)}\\F&=\frac{50}{0.5}\\F&=100N\\)", R"(F&=100N\\)"},
        {"F from F_x, angle from the ground", "f", [](X x) { x.fx = 50, x.a = 30, x.adir = "h"; },
         R"(F&=\frac{F_x}{cos(α)}\\F&=\frac{50}{0.8660254}\\F&=57.73N\\)", R"(F&=57.73N\\)"},
        {"F from F_y, angle from gravity", "f", [](X x) { x.fy = 50, x.a = 30, x.adir = "v"; },
         R"(F&=\frac{F_y}{cos(α)}\\F&=\frac{50}{0.8660254}\\F&=57.73N\\)", R"(F&=57.73N\\)"},
        // A null reference counts as horizontal.
        {"F from F_y, no reference", "f", [](X x) { x.fy = 50, x.a = 30, x.adir.reset(); },
         R"(F&=\frac{F_y}{sen(α)}\\F&=\frac{50}{0.5}\\F&=100N\\)", R"(F&=100N\\)"},
        // A given F is resolved as it is, not replaced by the weight.
        {"F_y of a given force", "fy", [](X x) { x.f = 200, x.p = 900, x.a = 30, x.adir = "v"; },
         R"(F_y&=F\cdot{sen(α)}\\F_y&=200\cdot0.5\\F_y&=100N\\)", R"(F_y&=100N\\)"},
        // Lifted off a ramp: the result says there is no normal force.
        {"lifted off a ramp", "n", [](X x) { x.fy = 100, x.a = 30, x.fdir = "up"; },
         R"(N&=Sumatoria de F en el eje y\\N&=-F_y\\N&=-100N\\Fuerza normal no existe\\)",
         R"(Fuerza normal no existe\\)"},
        {"unknown code", "fr", [](X) {}, "", ""},
        {"no code", std::nullopt, [](X) {}, "", ""},
    };
  }

  static void Limpiar(X x) {
    x.Reiniciar();
    x.PasoPaso.clear();
    x.Resultado.clear();
  }

  // Components of two forces are listed as F_1 and F_2, and a given F when not sought.
  static std::string Datos(X x, const MaybeText& buscada) {
    x.Reiniciar();
    x.fx = 30, x.fy = 40, x.f = 50;
    x.incognita1 = buscada;
    x.EscribirDatos();
    return x.datos;
  }

  static const std::string& Paso(const FuerzaNormal& x) { return x.PasoPaso; }
  static const std::string& Resultado(const FuerzaNormal& x) { return x.Resultado; }
};

namespace {

using testing::TresPases;

const char* kSumatoria = R"(N&=Sumatoria de F en el eje y\\)";

// Hand-worked in single precision: components are cut to two decimals, N is not.
const std::vector<testing::Variante>& Casos() {
  static const std::vector<testing::Variante> casos = {
      // 800·cos 30° = 692.820… cut to 692.82; the weight is the force resolved.
      {"variante 1", "1,800,30",
       "Calcular la fuerza normal de una caja que pesa 800 Newton mientras esta encima de una rampa de 30° respecto "
       "al suelo.",
       "Calculate the normal force of a box weighing 800 Newton while it is on a ramp of 30° with respect to the "
       "ground.",
       R"(\alpha = 30° \\P = 800N\\F_y= ?\\N=?\\)",
       TresPases(R"(F&=P=800\\F_y&=F\cdot{cos(α)}\\F_y&=800\cdot0.8660254\\F_y&=692.82N\\)",
                  std::string(kSumatoria) + R"(N&=F_y\\N&=692.82N\\)"),
       R"(F_y&=692.82N\\N&=692.82N\\)"},
      // Level ground, nothing else acting: N = P = 70·10. The first problem: fdir null.
      {"variante 2", "2,70,10",
       "Calcular la fuerza normal de una persona de 70Kg en un lugar donde la gravedad es 10m/s²",
       "Calculate the normal force of a person of 70Kg in a place where gravity is 10m/s²",
       R"(m = 70kg\\g = 10m/s²\\P= ?\\N=?\\)",
       TresPases(R"(P&=mg\\P&=70kg\cdot10m/s²\\P&=700N\\)", R"(N&=P\\N&=700N\\)"), R"(P&=700N\\N&=700N\\)"},
      // The angle is measured from gravity: the sine, 1200·sin 30° = 600.
      {"variante 3", "3,1200,30",
       "Calcular la fuerza normal de un ancla con un peso de 1200 Newton que esta encima de una rampa de 30° "
       "respecto a la gravedad.",
       "Calculate the normal force of an anchor with a weight of 1200 Newton that is on a ramp of 30° with respect "
       "to gravity.",
       R"(\alpha = 30° \\P = 1200N\\F_y= ?\\N=?\\)",
       TresPases(R"(F&=P=1200\\F_y&=F\cdot{sen(α)}\\F_y&=1200\cdot0.5\\F_y&=600N\\)",
                  std::string(kSumatoria) + R"(N&=F_y\\N&=600N\\)"),
       R"(F_y&=600N\\N&=600N\\)"},
      // P = 10·10 = 100, F_y = 100·cos 30° = 86.602… cut to 86.6; three codes, one empty block.
      {"variante 4", "4,30,10,10",
       "Calcular la fuerza normal de una mancuerna de 10Kg si la gravedad es de 10m/s² y esta en una cuesta de 30° "
       "respecto a la horizontal.",
       "Calculate the normal force of a dumbbell of 10Kg if gravity is 10m/s² and it is on a slope of 30° with "
       "respect to the horizontal.",
       R"(\alpha = 30° \\m = 10kg\\g = 10m/s²\\P= ?\\F_y=?\\N=?)",
       TresPases(R"(P&=mg\\P&=10kg\cdot10m/s²\\P&=100N\\)",
                  R"(F&=P=100\\F_y&=F\cdot{cos(α)}\\F_y&=100\cdot0.8660254\\F_y&=86.6N\\)",
                  std::string(kSumatoria) + R"(N&=F_y\\N&=86.6N\\)"),
       R"(P&=100N\\F_y&=86.6N\\N&=86.6N\\)"},
      // Pressed down: N = 4.9 + 2000, the plain sum.
      {"variante 5", "5,0.5,2000",
       "Calcular la fuerza normal de una silla de 0.5Kg que esta siendo aplastada con una fuerza vertical de 2000N. "
       "Gravedad 9.8m/s².",
       "Calculate the normal force of a chair of 0.5Kg that is being crushed with a vertical force of 2000N. Gravity "
       "9.8m/s².",
       R"(F_y = 2000N\\m = 0.5kg\\g = 9.8m/s²\\P= ?\\N=?\\)",
       TresPases(R"(P&=mg\\P&=0.5kg\cdot9.8m/s²\\P&=4.9N\\)",
                  std::string(kSumatoria) + R"(N&=P+F_y\\N&=4.9+2000\\N&=2004.9N\\)"),
       R"(P&=4.9N\\N&=2004.9N\\)"},
      // Lifted: N = 24500 − 1500.
      {"variante 6", "6,2500,1500",
       "Calcular la fuerza normal de un auto Tesla de 2500Kg que esta siendo levantado con una fuerza de 1500N. "
       "Gravedad 9.8m/s².",
       "Calculate the normal force of a Tesla car of 2500Kg that is being lifted with a force of 1500N. Gravity "
       "9.8m/s².",
       R"(F_y = 1500N\\m = 2500kg\\g = 9.8m/s²\\P= ?\\N=?\\)",
       TresPases(R"(P&=mg\\P&=2500kg\cdot9.8m/s²\\P&=24500N\\)",
                  std::string(kSumatoria) + R"(N&=P-F_y\\N&=24500 - 1500\\N&=23000N\\)"),
       R"(P&=24500N\\N&=23000N\\)"},
  };
  return casos;
}

TEST(FuerzaNormalTest, EveryVariantInBothLanguages) { testing::EsperarVariantes("FuerzaNormal", Casos()); }

// A ramp after a problem with mass and gravity lists only its angle and weight, and
// variant 2 after the lifted car (fdir left at "up") still gives N = P.
TEST(FuerzaNormalTest, NewProblemsKeepOnlyTheDirections) { testing::EsperarRecorrido("FuerzaNormal", Casos()); }

TEST(FuerzaNormalTest, PersonAfterTheLiftedCarIsNotLifted) {
  testing::CultureScope culture("en-US");
  testing::AppHarness h({.draws = "6,2500,1500,6,2,70,10", .settings = {{"idioma", 1}}});
  h.Open("FuerzaNormal");
  h.Press("BotonNuevo");
  EXPECT_EQ(h.record.Last("resultado"), R"(P&=700N\\N&=700N\\)");
  EXPECT_EQ(h.record.Last("pasopaso"), Casos()[1].pasopaso);
}

// The mass of the chair is cut to two decimals: 1.05 is just under itself in single
// precision and becomes 1.04, so P = 1.04·9.8 = 10.19.
TEST(FuerzaNormalTest, ChairMassIsCut) {
  testing::CultureScope culture("en-US");
  testing::AppHarness h({.draws = "5,1.05,1500", .settings = {{"idioma", 0}}});
  h.Open("FuerzaNormal");
  EXPECT_EQ(h.record.Last("datos"), R"(F_y = 1500N\\m = 1.04kg\\g = 9.8m/s²\\P= ?\\N=?\\)");
  EXPECT_EQ(h.record.Last("resultado"), R"(P&=10.19N\\N&=1510.19N\\)");
}

TEST(FuerzaNormalTest, DrawRangesOfEveryVariant) {
  testing::EsperarRangos("FuerzaNormal", {
      {"1", {{"500", "999", "499", "1000"}, {"5", "43", "4", "44"}}},
      {"2", {{"60", "89", "59", "90"}, {"8", "13", "7", "14"}}},
      {"3", {{"1000", "1299", "999", "1300"}, {"5", "39", "4", "40"}}},
      {"4", {{"10", "39", "9", "40"}, {"2", "19", "1", "20"}, {"8", "12", "7", "13"}}},
      {"5", {{"0.3", "1.5", "0.29", "1.51"}, {"1500", "2999", "1499", "3000"}}},
      {"6", {{"2050", "2799", "2049", "2800"}, {"1000", "1999", "999", "2000"}}},
  });
}

// English for 0 only; 2 and −1 are Spanish with no error text. The sheet's last entry is
// Spanish in both. The result goes out before the derivation.
TEST(FuerzaNormalTest, StartTextsFollowTheLanguage) {
  const std::string leyendaEn =
      R"(Magnitudes and Units:\\α&=Alpha angle\\F&=Strength\\F_{AlphaSide}&=Force that is connected to the main force )"
      R"(through the angle α\\F_x&=Force on the x axis, horizontal (inclined)\\F_y&=Force in the y axis, vertical )"
      R"((inclined)\\N&=Normal Force\\P&=Weight\\)";
  const std::string leyendaEs =
      R"(Magnitudes y Unidades:\\α&=Angulo alfa\\F&=Fuerza\\F_{LadodeAlfa}&=Fuerza que se conecta a la fuerza )"
      R"(principal mediante el angulo α\\F_x&=Fuerza en el eje x, horizontal(inclinado)\\F_y&=Fuerza en el eje y, )"
      R"(vertical(inclinado)\\N&=Fuerza Normal\\P&=Peso\\)";
  testing::EsperarInicio("FuerzaNormal", "2,70,10",
                         {{0, "Normal Force", "ExplicationFuerzaNormal", leyendaEn, Casos()[1].en},
                          {1, "Fuerza Normal", "ExplicacionFuerzaNormal", leyendaEs, Casos()[1].es},
                          {2, "Fuerza Normal", "ExplicacionFuerzaNormal", leyendaEs, Casos()[1].es},
                          {-1, "Fuerza Normal", "ExplicacionFuerzaNormal", leyendaEs, Casos()[1].es}},
                         {R"(F_{LadoDeAlfa}&=F\cdot{cos(α)})", R"(F_{OpuestoDeAlfa}&=F\cdot{sen(α)})",
                          R"(F&=\sqrt[2]{F^2_1+F^2_2+2F_1\cdot{F_2\cdot{cos(α)}}})", "N&=Suma de fuerzas en el eje Y"},
                         {"enunciado", "datos", "resultado", "pasopaso", "formula", "unidades", "titulo1", "titulo2",
                          "tituloexp"});
}

TEST(FuerzaNormalTest, DisplaySymbols) {
  testing::AppHarness h({.draws = "2,70,10", .settings = {{"idioma", 1}}});
  testing::EsperarSimbolos(testing::Ejercicio<FuerzaNormal>(h, "FuerzaNormal"),
                           {{"fy", "F_y"}, {"fx", "F_x"}, {"g", "g"}, {"f", "F"},  {"a", "α"},
                            {"m", "m"},    {"n", "N"},    {"p", "P"}, {"FY", ""}, {"fr", ""}, {std::nullopt, ""}});
}

TEST(FuerzaNormalTest, SolversAndCasesNoProblemReaches) {
  testing::CultureScope culture("en-US");
  testing::AppHarness h({.draws = "2,70,10", .settings = {{"idioma", 1}}});
  FuerzaNormal& x = testing::Ejercicio<FuerzaNormal>(h, "FuerzaNormal");
  testing::EsperarCasos<FuerzaNormalPeer>(x, FuerzaNormalPeer::Casos());
  EXPECT_EQ(FuerzaNormalPeer::Datos(x, "n"), R"(F_1 = 30N\\F_2 = 40N\\F = 50N\\N= ?\\)");
  EXPECT_EQ(FuerzaNormalPeer::Datos(x, "f"), R"(F_1 = 30N\\F_2 = 40N\\F= ?\\)");
}

}  // namespace
}  // namespace velmora
