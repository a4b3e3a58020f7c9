// Friction: every variant from scripted draws, the ramp's normal force P·cos α, the
// strongbox's N lightened by the push (drawn again while it would lift the box), the
// will-it-move verdict and the wall push in each language value (with their error texts),
// new problems, draw ranges, start texts, the two coefficient glyphs, and the solvers and
// cases no problem reaches.

#include "exercises/forces/fuerza_friccion.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/text/strings.h"
#include "tests/exercises/forces/force_cases.h"
#include "tests/support/app_harness.h"
#include "tests/support/inicio.h"
#include "tests/support/variantes.h"

namespace velmora {

// Sets the fields the solvers read, as no problem does, and reads what they write.
struct FuerzaFriccionPeer {
  using X = FuerzaFriccion&;
  using Caso = testing::CasoSolver<FuerzaFriccion>;

  static std::vector<Caso> Casos() {
    return {
        // From the vertical with no force given, the weight is resolved; cos 60° is just
        // under one half, so 100·cos 60° is cut to 49.99.
        {"F_y from the vertical, force from the weight", "fy", [](X x) { x.p = 100, x.a = 60, x.adir = "v"; },
         R"(F&=P\\F&=100\\F_y&=F\cdot{cos(α)}\\F_y&=100\cdot0.5\\F_y&=49.99N\\)", R"(F_y&=49.99N\\)"},
        {"F_y from the horizontal", "fy", [](X x) { x.f = 200, x.p = 100, x.a = 30, x.adir = "h"; },
         R"(F_y&=F\cdot{sen(α)}\\F_y&=200\cdot0.5\\F_y&=100N\\)", R"(F_y&=100N\\)"},
        {"F_x from the vertical", "fx", [](X x) { x.f = 100, x.a = 30, x.adir = "v"; },
         R"(F_x&=F\cdot{sen(α)}\\F_x&=100\cdot0.5\\F_x&=50N\\)", R"(F_x&=50N\\)"},
        {"coefficient", "u", [](X x) { x.fr = 30, x.n = 100; }, R"(μ&=\frac{F_{r}}{N}\\μ&=\frac{30}{100}\\μ&=0.3\\)",
         R"(μ&=0.3\\)"},
        {"kinetic coefficient", "uc", [](X x) { x.frc = 25, x.n = 100; },
         R"(μ_c&=\frac{F_{rc}}{N}\\μ_c&=\frac{25}{100}\\μ_c&=0.25\\)", R"(μ_c&=0.25\\)"},
        {"static coefficient", "ue", [](X x) { x.fre = 40, x.n = 50; },
         R"(μ_e&=\frac{F_{re}}{N}\\μ_e&=\frac{40}{50}\\μ_e&=0.8\\)", R"(μ_e&=0.8\\)"},
        // The static friction wins over the kinetic one.
        {"net force with both frictions", "f", [](X x) { x.fx = 400, x.frc = 100, x.fre = 150; },
         R"(F&=F_x-F_r\\F&=400-150\\F&=250\\)", R"(F&=250N\\)"},
        {"net force with kinetic friction", "f", [](X x) { x.fx = 400, x.frc = 100; },
         R"(F&=F_x-F_r\\F&=400-100\\F&=300\\)", R"(F&=300N\\)"},
        // Friction is cut to the push; no verdict unless the problem asks for one.
        {"net force, friction above the push", "f", [](X x) { x.fx = 400, x.fr = 500; },
         R"(F&=F_x-F_r\\F&=400-400\\F&=0\\)", R"(F&=0N\\)"},
        {"lifted off a ramp", "n", [](X x) { x.p = 500, x.fy = 100, x.a = 30, x.fdir = "up"; },
         R"(N&=Sumatoria de F en el eje y\\N&=-F_y\\N&=-100N\\Fuerza normal no existe\\)",
         R"(Fuerza normal no existe\\)"},
        {"pressed onto a ramp", "n", [](X x) { x.p = 500, x.fy = 100, x.a = 30, x.fdir = "down"; },
         R"(N&=Sumatoria de F en el eje y\\N&=F_y\\N&=100N\\)", R"(N&=100N\\)"},
        // On level ground the sum and the difference are cut: 1.05 is just under itself.
        {"pressed on level ground", "n", [](X x) { x.p = 1, x.fy = 0.05f, x.fdir = "down"; },
         R"(N&=Sumatoria de F en el eje y\\N&=P+F_y\\N&=1+0.05\\N&=1.04N\\)", R"(N&=1.04N\\)"},
        {"lifted on level ground", "n", [](X x) { x.p = 500, x.fy = 120, x.fdir = "up"; },
         R"(N&=Sumatoria de F en el eje y\\N&=P-F_y\\N&=500 - 120\\N&=380N\\)", R"(N&=380N\\)"},
        {"mass is not solved", "m", [](X x) { x.m = 2; }, "", ""},
        {"unknown code", "F", [](X) {}, "", ""},
        {"no code", std::nullopt, [](X) {}, "", ""},
    };
  }

  static void Limpiar(X x) {
    x.Reiniciar();
    x.PasoPaso.clear();
    x.Resultado.clear();
  }

  // Components of two forces are F_1 and F_2; a given F is listed once more when not sought.
  static std::string Datos(X x, const MaybeText& buscada) {
    x.Reiniciar();
    x.fx = 30, x.fy = 40, x.f = 50, x.a = 10;
    x.incognita1 = buscada;
    x.EscribirDatos();
    return x.datos;
  }

  static const std::string& Paso(const FuerzaFriccion& x) { return x.PasoPaso; }
  static const std::string& Resultado(const FuerzaFriccion& x) { return x.Resultado; }
};

namespace {

using testing::TresPases;

// The net-force pass of the five boxes; the verdict stands between two blocks.
std::string Cajas(const char* empuje, const char* neta, const char* veredicto) {
  return TresPases(R"(N&=P\\N&=500N\\)", R"(F_{re}&=μ_e\cdot{N}\\F_{re}&=0.75\cdot{500}\\F_{re}&=375N\\)",
                    std::string(R"(F&=F_x-F_r\\F&=)") + empuje + "-" + neta + R"(\\F&=)" +
                        std::to_string(std::stoi(empuje) - std::stoi(neta)) + R"(\\\end{align})" + veredicto +
                        R"(\begin{align})");
}

// The wall push in each language, P over μ; Spanish writes its last lines without units.
std::string Pared(int idioma, const char* p, const char* u, const char* n) {
  if (idioma == 0)
    return std::string(R"(To make it stop, you need F_{r} &= P\\\end{align}What we want to look for is N against the )"
                       R"(wall, because N is equal to the force you use against the wall.\\\begin{align})"
                       R"(F_r&=μ\cdot{N}\\N&=\frac{F_r}{μ}\\N&=\frac{)") +
           p + "}{" + u + R"(}\\N&=)" + n + R"(N\\F&=)" + n + R"(N\\)";
  return std::string(R"(Para que se detenga, necesitas que F_{r} &= P\\\end{align}Lo que queremos buscar es N contra )"
                     R"(la pared, porque N es igual a la fuerza que usas contra la pared.\\\begin{align})"
                     R"(F_r&=μ\cdot{N}\\N&=\frac{F_r}{μ}\\N&=\frac{)") +
         p + "}{" + u + R"(}\\N&=)" + n + R"(\\F&=)" + n + R"(\\)";
}

// Hand-worked in single precision, each value cut toward zero to two decimals. Variants 4,
// 7 and 8 hold their Spanish derivations; their English ones are checked by language.
const std::vector<testing::Variante>& Casos() {
  static const std::vector<testing::Variante> casos = {
      // P = 80·9.81 = 784.8; on the ramp N = 784.8·cos 25° = 711.27, F_r = 0.55·711.27 = 391.19.
      {"variante 1", "1,80,25,0.55",
       "Una lavadora de 80Kg esta encima de una rampa de 25°, con un coeficiente de 0.55 (Gravedad 9.81); Calcula la "
       "fuerza de rozamiento.",
       "A washing machine of 80Kg is on a ramp of 25°, with a coefficient of 0.55; Calculate the friction force.",
       R"(μ = 0.55\\\alpha = 25°\\m = 80kg\\g = 9.81m/s²\\P= ?\\N=?\\F_{r}=?)",
       TresPases(R"(P&=mg\\P&=80\cdot9.81\\P&=784.8N\\)", R"(N&=P\cdot{cos(α)}\\N&=784.8\cdot0.9063078\\N&=711.27N\\)",
                  R"(F_{r}&=μ\cdot{N}\\F_{r}&=0.55\cdot{711.27}\\F_{r}&=391.19N\\)"),
       R"(P&=784.8N\\N&=711.27N\\F_{r}&=391.19N\\)"},
      // μ_c = 0.8 − 0.3 = 0.5; P = N = 1600, F_re = 0.8·1600 = 1280. The first problem
      // leaves fdir null.
      {"variante 2", "2,200,8,0.8,0.3",
       "Cuanta fuerza hace falta para mover a una persona obesa de 200Kg en una superficie de μ=0.5 y 0.8? g=8m/s²",
       "How much force is needed to move an obese person of 200Kg on a surface of μ=0.5 and 0.8? g=8m/s²",
       R"(μ_e = 0.8\\μ_c = 0.5\\m = 200kg\\g = 8m/s²\\P= ?\\N=?\\F_{re}=?)",
       TresPases(R"(P&=mg\\P&=200\cdot8\\P&=1600N\\)", R"(N&=P\\N&=1600N\\)",
                  R"(F_{re}&=μ_e\cdot{N}\\F_{re}&=0.8\cdot{1600}\\F_{re}&=1280N\\)"),
       R"(P&=1600N\\N&=1600N\\F_{re}&=1280N\\)"},
      // N = 800, F_r = 480, F = 1500 − 480 = 1020.
      {"variante 3", "3,1500,800,0.6",
       "Cual seria la fuerza resultante de empujar un saco de cemento de 800N en un suelo de coeficiente de "
       "rozamiento 0.6 con una fuerza de 1500N?",
       "What would be the force resulting from pushing a bag of cement of 800N on a floor of friction coefficient "
       "0.6 with a force of 1500N?",
       R"(μ = 0.6\\F_x = 1500N\\P = 800N\\N= ?\\F_{r}=?\\F=?)",
       TresPases(R"(N&=P\\N&=800N\\)", R"(F_{r}&=μ\cdot{N}\\F_{r}&=0.6\cdot{800}\\F_{r}&=480N\\)",
                  R"(F&=F_x-F_r\\F&=1500-480\\F&=1020\\)"),
       R"(N&=800N\\F_{r}&=480N\\F&=1020N\\)"},
      // Boxes of 100 N: the column weighs 500; 400 − 375 = 25, it moves. μ_c = 0.75 − 0.19.
      {"variante 4", "4,100,400,0.75",
       "Si empujas una columna de 5 cajas de 100N cada una, con una fuerza de 400N en un suelo de μ=0.75 y 0.56, "
       "este se desplazara?",
       "If you push a column of 5 boxes of 100N each one, with a force of 400N on a floor of μ=0.75 and 0.56, will "
       "it move?",
       R"(μ_e = 0.75\\μ_c = 0.56\\F_x = 400N\\P = 500N\\N= ?\\F_{re}=?\\F=?)",
       Cajas("400", "375", R"(Si se desplaza\\)"), R"(N&=500N\\F_{re}&=375N\\F&=25N\\Si se desplaza\\)"},
      // The push's upward part lightens the strongbox: F_y = 1159·sin 13° = 260.71, so
      // N = 409 − 260.71 = 148.29 and F_r = 0.68·148.29 = 100.83. The first push drawn,
      // 881 N at 23° (344.23 N up), would lift the 188 N box: all three are drawn again.
      {"variante 5", "5,23,881,188,13,1159,409,0.68550837",
       "Empujamos una caja fuerte de 409N con una fuerza de 1159 N de angulo de 13° hacia arriba en un suelo de "
       "μ=0.68, calcular la fuerza final.",
       "We push a strongbox of 409N with a force of 1159 Newton at an angle of 13° upwards on a floor of μ=0.68, "
       "calculate the final force. ",
       R"(μ = 0.68\\\alpha = 13°\\P = 409N\\F = 1159N\\F_x= ?\\F_{r}=?\\F=?)",
       TresPases(R"(F_x&=F\cdot{cos(α)}\\F_x&=1159\cdot0.9743701\\F_x&=1129.29N\\)",
                  R"(F_y&=F\cdot{sen(α)}\\F_y&=1159\cdot0.224951\\F_y&=260.71N\\)"
                  R"(N&=Sumatoria de F en el eje y\\N&=P-F_y\\N&=409 - 260.71\\N&=148.29N\\)"
                  R"(F_{r}&=μ\cdot{N}\\F_{r}&=0.68\cdot{148.29}\\F_{r}&=100.83N\\)",
                  R"(F&=F_x-F_r\\F&=1129.29-100.83\\F&=1028.46\\)"),
       R"(F_x&=1129.29N\\F_y&=260.71N\\N&=148.29N\\F_{r}&=100.83N\\F&=1028.46N\\)"},
      // μ_c = 0.8 − 0.25 = 0.55: F_rc = 220, F_re = 320, and no net force.
      {"variante 6", "6,400,0.8,0.25",
       "Calcular la fuerza de rozamiento cinetico y estatico para una maquina de palomitas de 400N en una superficie "
       "de coeficiente 0.8 y 0.55.",
       "Calculate the force of kinetic and static friction for a popcorn machine of 400N on a surface of coefficient "
       "0.8 and 0.55.",
       R"(μ_e = 0.8\\μ_c = 0.55\\P = 400N\\N= ?\\F_{rc}=?\\F_{re}=?)",
       TresPases(R"(N&=P\\N&=400N\\)", R"(F_{rc}&=μ_c\cdot{N}\\F_{rc}&=0.55\cdot{400}\\F_{rc}&=220N\\)",
                  R"(F_{re}&=μ_e\cdot{N}\\F_{re}&=0.8\cdot{400}\\F_{re}&=320N\\)"),
       R"(N&=400N\\F_{rc}&=220N\\F_{re}&=320N\\)"},
      // N = 100/0.8 = 125; one sought line and three empty blocks.
      {"variante 7", "7,100,0.8",
       "Una pesa de 100N esta cayendo junto a una pared con un coeficiente de 0.8 (Gravedad 9.81); Calcula cuanta "
       "fuerza necesitas empujar la pesa contra la pared para que deje de caer",
       "A dumbbell of 100N is falling next to a wall with a coefficient of 0.8 (Gravity 9.81); Calculate how much "
       "force you need to push the dumbbell against the wall to stop it from falling",
       R"(μ = 0.8\\P = 100N\\g = 9.81m/s²\\F= ?\\)", TresPases(Pared(1, "100", "0.8", "125")), R"(F&=125\\)"},
      // P = 2·9.81 = 19.62, then N = 19.62/0.5 = 39.24.
      {"variante 8", "8,2,0.5",
       "Tu telefono medieval de 2Kg esta cayendo junto a una pared con un coeficiente de 0.5 (Gravedad 9.81); Calcula "
       "cuanta fuerza necesitas empujar el telefono contra la pared para que deje de caer",
       "Your phone (very old) of 2Kg is falling next to a wall with a coefficient of 0.5 (Gravity 9.81); Calculate "
       "how much force you need to push the phone against the wall to stop it from falling",
       R"(μ = 0.5\\m = 2kg\\g = 9.81m/s²\\P= ?\\F=?\\)",
       TresPases(R"(P&=mg\\P&=2\cdot9.81\\P&=19.62N\\)", Pared(1, "19.62", "0.5", "39.24")),
       R"(P&=19.62N\\F&=39.24\\)"},
  };
  return casos;
}

// The variants whose texts do not depend on the language value.
TEST(FuerzaFriccionTest, VariantsWithoutVerdictInBothLanguages) {
  const auto& c = Casos();
  testing::EsperarVariantes("FuerzaFriccion", {c[0], c[1], c[2], c[4], c[5]});
}

// The verdict and the wall push speak the language: English for 0, Spanish for 1, and
// for any other value the Spanish statement with the error texts, the wall push leaving
// no result.
TEST(FuerzaFriccionTest, VerdictAndWallPushByLanguage) {
  testing::CultureScope culture("en-US");
  const auto& c = Casos();
  const struct {
    const testing::Variante& variante;
    int idioma;
    std::string pasopaso;
    std::string resultado;
  } casos[] = {
      {c[3], 0, Cajas("400", "375", R"(Yes, this does move\\)"), R"(N&=500N\\F_{re}&=375N\\F&=25N\\Yes, this does move\\)"},
      {c[3], 1, c[3].pasopaso, c[3].resultado},
      {c[3], 2, Cajas("400", "375", R"(Error\\)"), R"(N&=500N\\F_{re}&=375N\\F&=25N\\Error\\)"},
      {c[3], -1, Cajas("400", "375", R"(Error\\)"), R"(N&=500N\\F_{re}&=375N\\F&=25N\\Error\\)"},
      {c[6], 0, TresPases(Pared(0, "100", "0.8", "125")), R"(F&=125N\\)"},
      {c[6], 1, c[6].pasopaso, c[6].resultado},
      {c[6], 2, TresPases(R"(Error in Language setting\\)"), ""},
      {c[7], 0, TresPases(R"(P&=mg\\P&=2\cdot9.81\\P&=19.62N\\)", Pared(0, "19.62", "0.5", "39.24")),
       R"(P&=19.62N\\F&=39.24N\\)"},
      {c[7], 1, c[7].pasopaso, c[7].resultado},
      {c[7], -1, TresPases(R"(P&=mg\\P&=2\cdot9.81\\P&=19.62N\\)", R"(Error in Language setting\\)"),
       R"(P&=19.62N\\)"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.variante.nombre + ", idioma " + std::to_string(k.idioma));
    testing::AppHarness h({.draws = k.variante.draws, .settings = {{"idioma", k.idioma}}});
    h.Open("FuerzaFriccion");
    EXPECT_EQ(h.record.Last("enunciado"), k.idioma == 0 ? k.variante.en : k.variante.es);
    EXPECT_EQ(h.record.Last("datos"), k.variante.datos);
    EXPECT_EQ(h.record.Last("pasopaso"), k.pasopaso);
    EXPECT_EQ(h.record.Last("resultado"), k.resultado);
  }
}

// Pushed with 350 N the friction is cut to the push: F = 0 and it does not move.
TEST(FuerzaFriccionTest, BoxesThatDoNotMove) {
  testing::CultureScope culture("en-US");
  for (const int idioma : {0, 1}) {
    SCOPED_TRACE(idioma);
    testing::AppHarness h({.draws = "4,100,350,0.75", .settings = {{"idioma", idioma}}});
    h.Open("FuerzaFriccion");
    const char* veredicto = idioma == 0 ? R"(Does not move\\)" : R"(No se desplaza\\)";
    EXPECT_EQ(h.record.Last("pasopaso"), Cajas("350", "350", veredicto));
    EXPECT_EQ(h.record.Last("resultado"), std::string(R"(N&=500N\\F_{re}&=375N\\F&=0N\\)") + veredicto);
  }
}

// On the ramp N is the weight's component across it, not the weight: 981·cos 30° = 849.57,
// and the friction follows from it. The drawn coefficient 0.53 is just under itself and is
// cut to 0.52.
TEST(FuerzaFriccionTest, RampNormalForceIsTheWeightsComponent) {
  testing::CultureScope culture("en-US");
  testing::AppHarness h({.draws = "1,100,30,0.53", .settings = {{"idioma", 1}}});
  h.Open("FuerzaFriccion");
  EXPECT_EQ(h.record.Last("datos"), R"(μ = 0.52\\\alpha = 30°\\m = 100kg\\g = 9.81m/s²\\P= ?\\N=?\\F_{r}=?)");
  EXPECT_EQ(h.record.Last("resultado"), R"(P&=981N\\N&=849.57N\\F_{r}&=441.77N\\)");
  EXPECT_NE(h.record.Last("pasopaso").find(R"(N&=P\cdot{cos(α)}\\N&=981\cdot0.8660254\\N&=849.57N\\)"),
            std::string::npos);
}

// Over many problems every strongbox stays on the floor: the weight less the push's upward
// part leaves an N above 0, and the friction is worked from that N.
TEST(FuerzaFriccionTest, TheStrongboxNeverLeavesTheFloor) {
  testing::CultureScope culture("en-US");
  testing::AppHarness h({.seed = 29, .settings = {{"idioma", 0}}});
  h.Open("FuerzaFriccion");
  int cajas = 0;
  for (int i = 0; i < 4000; ++i) {
    if (h.record.Last("enunciado").starts_with("We push a strongbox")) {
      ++cajas;
      // The result lists F_x, F_y, N, F_r and F; N is the third line.
      const std::string resultado = h.record.Last("resultado");
      const std::vector<std::string> lineas = text::Split(resultado, R"(\\)");
      ASSERT_GE(lineas.size(), 3u) << resultado;
      ASSERT_TRUE(lineas[2].starts_with("N&=")) << resultado;
      const std::string n = lineas[2].substr(3, lineas[2].size() - 4);
      EXPECT_GT(std::stof(n), 0.0f) << h.record.Last("enunciado");
      EXPECT_NE(h.record.Last("pasopaso").find(R"(\cdot{)" + n + "}"), std::string::npos) << resultado;
    }
    h.record.Clear();
    h.Press("BotonNuevo");
  }
  EXPECT_GT(cajas, 100);
}

// The kinetic coefficient is the static one less the draw, cut: 0.7 − 0.5 is 0.19999999
// in single precision, so 0.19; the boxes' one is not cut.
TEST(FuerzaFriccionTest, KineticCoefficientFromTheStaticOne) {
  testing::CultureScope culture("en-US");
  testing::AppHarness h({.draws = "2,150,7,0.7,0.5", .settings = {{"idioma", 1}}});
  h.Open("FuerzaFriccion");
  EXPECT_EQ(h.record.Last("datos"), R"(μ_e = 0.7\\μ_c = 0.19\\m = 150kg\\g = 7m/s²\\P= ?\\N=?\\F_{re}=?)");
  testing::AppHarness cajas({.draws = "4,80,300,0.6", .settings = {{"idioma", 1}}});
  cajas.Open("FuerzaFriccion");
  EXPECT_EQ(cajas.record.Last("datos"), R"(μ_e = 0.6\\μ_c = 0.41\\F_x = 300N\\P = 400N\\N= ?\\F_{re}=?\\F=?)");
}

// Each problem follows one with other data and codes; the walk runs in Spanish.
TEST(FuerzaFriccionTest, NewProblemsKeepNothingOfTheLastOne) { testing::EsperarRecorrido("FuerzaFriccion", Casos()); }

TEST(FuerzaFriccionTest, DrawRangesOfEveryVariant) {
  testing::EsperarRangos("FuerzaFriccion", {
      {"1", {{"50", "129", "49", "130"}, {"10", "39", "9", "40"}, {"0.4", "0.8", "0.39", "0.81"}}},
      {"2", {{"150", "299", "149", "300"}, {"7", "9", "6", "10"}, {"0.7", "0.9", "0.69", "0.91"},
             {"0.2", "0.5", "0.19", "0.51"}}},
      {"3", {{"1200", "1799", "1199", "1800"}, {"600", "999", "599", "1000"}, {"0.3", "0.9", "0.29", "0.91"}}},
      {"4", {{"80", "119", "79", "120"}, {"300", "749", "299", "750"}, {"0.6", "0.9", "0.59", "0.91"}}},
      // Both ends of the strongbox's push lift it (800 N at 10° on 100 N, 1199 N at 29° on
      // 499 N): the angle, the push and the weight are drawn again from the same ranges.
      {"5", {{"10", "29", "9", "30"}, {"800", "1199", "799", "1200"}, {"100", "499", "99", "500"},
             {"10", "10", "9", "30"}, {"800", "800", "799", "1200"}, {"499", "499", "99", "500"},
             {"0.4", "0.8", "0.39", "0.81"}}},
      {"6", {{"100", "899", "99", "900"}, {"0.5", "0.9", "0.49", "0.91"}, {"0.1", "0.3", "0.09", "0.31"}}},
      {"7", {{"50", "129", "49", "130"}, {"0.6", "0.9", "0.59", "0.91"}}},
      {"8", {{"1", "4", "0", "5"}, {"0.4", "0.7", "0.39", "0.71"}}},
  });
}

// The result goes out before the derivation.
TEST(FuerzaFriccionTest, StartTextsFollowTheLanguage) {
  const std::string leyendaEn =
      R"(Magnitudes and Units:\\N &= Normal Force\\F_{re} &= Static Resistance Force\\F_{rc} &= Kinetic Resistance )"
      R"(Force\\µ_{e} &= Static Friction Coefficient\\µ_{c} &= Kinetic Friction Coefficient\\)";
  const std::string leyendaEs =
      R"(Magnitudes y Unidades:\\N &= Fuerza Normal\\F_{re} &= Fuerza de Resistencia Estatica\\F_{rc} &= Fuerza de )"
      R"(Resistencia Cinetica\\µ_{e} &= Coeficiente de Friccion Estatico\\µ_{c} &= Coeficiente de Friccion Cinetico\\)";
  testing::EsperarInicio("FuerzaFriccion", "3,1500,800,0.6",
                         {{0, "Friction Force", "ExplicationFriccion", leyendaEn, Casos()[2].en},
                          {1, "Fuerza de Friccion", "ExplicacionFriccion", leyendaEs, Casos()[2].es},
                          {2, "Fuerza de Friccion", "ExplicacionFriccion", leyendaEs, Casos()[2].es},
                          {-1, "Fuerza de Friccion", "ExplicacionFriccion", leyendaEs, Casos()[2].es}},
                         {R"(F_{re}=µ_{e}\cdot{N})", R"(F_{rc}=µ_{c}\cdot{N})"},
                         {"enunciado", "datos", "resultado", "pasopaso", "formula", "unidades", "titulo1", "titulo2",
                          "tituloexp"});
}

// The sought symbols of the coefficients use the micro sign, the data lines the Greek mu.
TEST(FuerzaFriccionTest, DisplaySymbols) {
  testing::AppHarness h({.draws = "3,1500,800,0.6", .settings = {{"idioma", 1}}});
  testing::EsperarSimbolos(testing::Ejercicio<FuerzaFriccion>(h, "FuerzaFriccion"),
                           {{"p", "P"},         {"n", "N"},           {"fr", "F_{r}"}, {"fre", "F_{re}"},
                            {"frc", "F_{rc}"},  {"f", "F"},           {"fx", "F_x"},   {"fy", "F_y"},
                            {"u", "\u00b5"},    {"uc", "\u00b5_{c}"}, {"ue", "\u00b5_{e}"}, {"sp1", "F"},
                            {"m", "m"},         {"g", "g"},           {"a", "α"},      {"sp", ""},
                            {"U", ""},          {std::nullopt, ""}});
  EXPECT_EQ(h.record.Last("datos").rfind("\u03bc = 0.6", 0), 0u);
}

TEST(FuerzaFriccionTest, SolversAndCasesNoProblemReaches) {
  testing::CultureScope culture("en-US");
  testing::AppHarness h({.draws = "3,1500,800,0.6", .settings = {{"idioma", 1}}});
  FuerzaFriccion& x = testing::Ejercicio<FuerzaFriccion>(h, "FuerzaFriccion");
  testing::EsperarCasos<FuerzaFriccionPeer>(x, FuerzaFriccionPeer::Casos());
  EXPECT_EQ(FuerzaFriccionPeer::Datos(x, "n"), R"(F_1 = 30N\\F_2 = 40N\\\alpha = 10°\\F = 50N\\F = 50N\\N= ?\\)");
  EXPECT_EQ(FuerzaFriccionPeer::Datos(x, "f"), R"(F_1 = 30N\\F_2 = 40N\\\alpha = 10°\\F = 50N\\F= ?\\)");
}

}  // namespace
}  // namespace velmora
