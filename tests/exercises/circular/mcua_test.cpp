// Accelerated circular motion in angular quantities: every variant in both languages, the
// stopping wheel's negative accelerations, a comma culture, the language's texts, new
// problems, and the branches no variant reaches.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exercises/circular/mcua.h"
#include "exercises/circular/mcua_texts.h"
#include "tests/exercises/circular/accelerated_circular_cases.h"
#include "tests/support/variantes.h"

namespace velmora {
namespace {


// Each row holds a label, the scripted draws, the Spanish and English statements, the data, the
// derivation and the result. The first draw picks the variant; the rest come in the order the
// exercise asks for them, which can differ from the data: "5,0.5,10,3" is R 0.5, t 10 and 3 as the
// factor of π. Values are cut to two decimals before the next pass uses them, so 3π enters as
// 9.42, ω becomes 94.2 and v 47.1, where uncut values would end at 47.12.
const std::vector<testing::Variante> kCasos = {
    {"1: roulette from rest", "1,3,250,30",
     "Una ruleta de 600cm de diámetro tarda 30 segundos en adquirir una velocidad de 250 rad/s. ¿Cual seria la "
     "aceleración angular del movimiento y la velocidad lineal de un punto de la periferia en ese momento?",
     "A roulette wheel of 600 cm in diameter takes 30 seconds to acquire a speed of 250 rad/s. What would be the "
     "angular acceleration of the movement and the linear velocity of a point? of the periphery at that time?",
     R"(R = 3m\\ω = 250rad/s\\ω₀ = 0rad/s\\t = 30s\\α= ?\\v=?)",
     R"(\begin{align}α&=\frac{ω - ω₀}{t}\\α&=\frac{250rad/s-{0rad/s}}{30s}\\α&=8.33rad/s²\\)"
     R"(\end{align}\\ \begin{align}v&=ω\cdot R\\v&=250rad/s\cdot3m\\v&=750m/s\\\end{align})",
     R"(α&=8.33rad/s²\\v&=750m/s\\)"},
    {"2: turbine", "2,5,99,7",
     "Una turbina de 10 metros de diámetro a los 7 segundos de ponerse en marcha alcanza una velocidad de 99 rad/s. "
     "Calcular el Desplazamiento angular y la Longitud de arco.",
     "A turbine of 10 meters in diameter, 7 seconds after starting up, reaches a speed of 99 rad/s. Calculate the "
     "Angular displacement and the Arc length.",
     R"(R = 5m\\ω = 99rad/s\\ω₀ = 0rad/s\\t = 7s\\θ= ?\\L=?)",
     R"(\begin{align}θ&=\frac{ω + ω₀}{2}\cdot{t}\\θ&=\frac{99rad/s + 0rad/s}{2}\cdot7s\\θ&=346.5rad\\)"
     R"(\end{align}\\ \begin{align}L&=θ\cdot R\\L&=346.5rad\cdot5m\\L&=1732.5m\\\end{align})",
     R"(θ&=346.5rad\\L&=1732.5m\\)"},
    // The body slows from the speed drawn to a stop: ω₀ is that speed, ω is 0.
    {"3: slows to a stop", "3,50,300,40",
     "Un móvil que se recorre una circunferencia de 50 metros de radio a una velocidad de 300 rad/s comienza a "
     "disminuir su velocidad hasta que se detiene a los 40 segundos.Calcular la aceleración angular y tangencial.",
     "A body traveling through a circle of radius 50 meters at a speed of 300 rad/s begins to slow down until it "
     "stops after 40 seconds. Calculate the acceleration angular and tangential.",
     R"(R = 50m\\ω = 0rad/s\\ω₀ = 300rad/s\\t = 40s\\α= ?\\a_t=?)",
     R"(\begin{align}α&=\frac{ω - ω₀}{t}\\α&=\frac{0rad/s-{300rad/s}}{40s}\\α&=-7.5rad/s²\\)"
     R"(\end{align}\\ \begin{align}a_t&=αR\\a_t&=-7.5rad/s²\cdot50m\\a_t&=-375m/s²\\\end{align})",
     R"(α&=-7.5rad/s²\\a_t&=-375m/s²\\)"},
    // Two minutes in the statement, 120 s in the data; θ holds the whole αt²/2 term.
    {"4: spinning top", "4,10,5,2",
     "Una trompo que gira a 10 rad/s tiene una aceleracion de 5 rad/s². ¿Cuál sera el desplazamiento angular y la "
     "velocidad angular de la rueda en 2 minutos? ",
     "A top spinning at 10 rad/s has an acceleration of 5 rad/s². What will be the angular displacement and angular "
     "velocity of the wheel in 2 minutes? ",
     R"(ω₀ = 10rad/s\\α = 5rad/s²\\t = 120s\\θ= ?\\ω=?)",
     R"(\begin{align}θ&=ω₀t + \frac{αt²}{2}\\θ&=10rad/s\cdot120s+\frac{5rad/s²\cdot(120s)²}{2}\\θ&=37200rad\\)"
     R"(\end{align}\\ \begin{align}ω&=ω₀+αt\\ω&=10rad/s+5rad/s²\cdot120s\\ω&=610rad/s\\\end{align})",
     R"(θ&=37200rad\\ω&=610rad/s\\)"},
    // 3π truncated: α is 9.42 in the data and the lines.
    {"5: sling", "5,0.5,10,3",
     "Un hombre hace girar una honda desde el reposo durante 10 segundos con una aceleración angular de 3π "
     "radianes/s², momento en el cual suelta la cuerda para dejar salir el proyectil. ¿A qué velocidad sale "
     "despedido este si la cuerda de la honda mide 50cm ?",
     "A man rotates a slingshot from rest for 10 seconds with an angular acceleration of 3π radians/s², at which "
     "time he releases the string to let the projectile exit. At what speed does it fly if the rope of the sling "
     "measures 50cm ?",
     R"(R = 0.5m\\ω₀ = 0rad/s\\α = 9.42rad/s²\\t = 10s\\ω= ?\\v=?)",
     R"(\begin{align}ω&=ω₀+αt\\ω&=0rad/s+9.42rad/s²\cdot10s\\ω&=94.2rad/s\\)"
     R"(\end{align}\\ \begin{align}v&=ω\cdot R\\v&=94.2rad/s\cdot0.5m\\v&=47.1m/s\\\end{align})",
     R"(ω&=94.2rad/s\\v&=47.1m/s\\)"},
    // The chain has no line break before the separator; the result has no label.
    {"6: RPM", "6,100", "Transforma 100 RPM a rad/s", "Convert100 RPM to rad/s", R"(100rpm\\)",
     R"(\begin{align}\frac{100vuelta}{1min}\cdot\frac{2πrad}{1vuelta}\cdot\frac{1min}{60s}&=10.47rad/s)"
     R"(\end{align}\\ \begin{align}\end{align})",
     R"(10.47rad/s\\)"},
    {"7: hertz", "7,25", "Transforma 25 Hz a rad/s", "Convert25 Hz to rad/s", R"(25hz\\)",
     R"(\begin{align}\frac{25vuelta}{1s}\cdot\frac{2πrad}{1vuelta}&=157.07rad/s\end{align}\\ \begin{align}\end{align})",
     R"(157.07rad/s\\)"},
    {"7: hertz, 100", "7,100", "Transforma 100 Hz a rad/s", "Convert100 Hz to rad/s", R"(100hz\\)",
     R"(\begin{align}\frac{100vuelta}{1s}\cdot\frac{2πrad}{1vuelta}&=628.31rad/s\end{align}\\ \begin{align}\end{align})",
     R"(628.31rad/s\\)"},
    // 70/15.7 is 4.458...: cut, not rounded.
    {"8: drill", "8,0.5,10,80,5",
     "Un taladro de 50 centimetros de radio gira a 10 rad/s con una aceleración angular de 5π rad/s² ¿Cuanto tiempo "
     "tardaria en alcanzar los 80 rad/s y cual seria su aceleracion centripeta?",
     "A drill with a radius of 50 centimeters rotates at 10 rad/s with an angular acceleration of 5π rad/s². How long "
     "would it take to reach 80 rad/s and what would be its centripetal acceleration?",
     R"(R = 0.5m\\ω = 80rad/s\\ω₀ = 10rad/s\\α = 15.7rad/s²\\t= ?\\a_c=?)",
     R"(\begin{align}t&=\frac{ω -{ω₀}}{α}\\t&=\frac{80rad/s-{10rad/s}}{15.7rad/s²}\\t&=4.45s\\)"
     R"(\end{align}\\ \begin{align}a_c&=ω²R\\a_c&=(80rad/s)²\cdot0.5m\\a_c&=3200m/s²\\\end{align})",
     R"(t&=4.45s\\a_c&=3200m/s²\\)"},
};

TEST(MCUATest, EveryVariantInBothLanguages) {
  testing::EsperarVariantes("MCUA", kCasos);
}

// Variant 8 has fractions in all three texts: R is 0.5, α is 5π cut to 15.7, and t is 70/15.7 =
// 4.458..., cut to 4.45. The scripted draws keep the decimal point whatever the culture, since the
// comma separates one draw from the next.
TEST(MCUATest, CommaCultureInDataAndDerivation) {
  // Set before the exercise is opened, because the problem's numbers are turned into text during
  // Open.
  testing::CultureScope cultura("es-ES");
  testing::AppHarness h({.draws = "8,0.5,10,80,5", .settings = {{"idioma", 1}}});
  h.Open("MCUA");
  EXPECT_EQ(h.record.Last("datos"), R"(R = 0,5m\\ω = 80rad/s\\ω₀ = 10rad/s\\α = 15,7rad/s²\\t= ?\\a_c=?)");
  EXPECT_EQ(h.record.Last("resultado"), R"(t&=4,45s\\a_c&=3200m/s²\\)");
  // The substituted operand must show the comma too, not just the final values; (80)²·0.5 is the
  // 3200 of the result above.
  EXPECT_NE(h.record.Last("pasopaso").find(R"(a_c&=(80rad/s)²\cdot0,5m\\)"), std::string::npos);
}

// Three settings lead to two outcomes: 0 gives English, while 1 and 2 both give Spanish. The row
// for 2 pins what happens with a setting that is neither of the two locales.
TEST(MCUATest, LanguageChoosesTitleLegendAndPanel) {
  const struct {
    int idioma;
    const char* enunciado;
    const char* titulo;
    const char* unidades;
    const char* panel;
  } casos[] = {
      {0, "Convert100 RPM to rad/s", "Accelerated Uniform Circular Motion", "Magnitudes and Units:", "ExplicationMCUA"},
      {1, "Transforma 100 RPM a rad/s", "Movimiento Circular Uniforme Acelerado", "Magnitudes y Unidades:",
       "ExplicacionMCUA"},
      {2, "Transforma 100 RPM a rad/s", "Movimiento Circular Uniforme Acelerado", "Magnitudes y Unidades:",
       "ExplicacionMCUA"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.idioma);
    // No culture is set here because the texts compared below contain no fraction, so the decimal
    // separator cannot affect them.
    testing::AppHarness h({.draws = "6,100", .settings = {{"idioma", c.idioma}}});
    h.Open("MCUA");
    EXPECT_EQ(h.record.Last("enunciado"), c.enunciado);
    EXPECT_EQ(h.record.Last("titulo1"), c.titulo);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test; a
    // heading found later in the legend would not pass.
    EXPECT_EQ(h.record.Last("unidades").rfind(c.unidades, 0), 0u);
    // The panel's object name itself depends on the language, so finding the object shows which of
    // the two panels was opened.
    EXPECT_NE(h.Find(c.panel), nullptr);
  }
}

TEST(MCUATest, SheetAndLegend) {
  testing::AppHarness h({.draws = "6,100", .settings = {{"idioma", 0}}});
  h.Open("MCUA");
  // Comparing the whole list fixes the number of formulas and their order as well as their text. A
  // formula added to the sheet has to be added here at the same position.
  EXPECT_EQ(h.record.texts["formula"],
            (std::vector<std::string>{R"(θ&=ω₀t + \frac{αt²}{2})", R"(θ&=\frac{ω + ω₀}{2}\cdot{t})", "ω²&=ω₀²+2αθ",
                                      "ω&=ω₀+αt", "L&=θR", "v&=ωR", R"(a_c&=\frac{v²}{R})", "a_c&=ω²R", "a_t&=αR",
                                      R"(a&=\sqrt[2]{(a_t)²+(a_c)²})"}));
  EXPECT_EQ(h.record.Last("unidades"),
            R"(Magnitudes and Units:\\v₀ = Initial tangential or linear velocity (m/s)\\)"
            R"(v = Final tangential or linear speed (m/s)\\L = Arc Length (m)\\)"
            R"(a_t = Tangential or linear acceleration (m/s²)\\ω₀ = Initial Angular Velocity (rad/s)\\)"
            R"(ω = Final Angular Velocity (rad/s)\\θ = Angular Displacement (rad)\\)"
            R"(α = Angular Acceleration (rad/s²)\\R = Radius (m)\\t = Time (s)\\)"
            R"(a_c = Centripetal acceleration (m/s²)\\a = Acceleration (m/s²)\\)");
}

TEST(MCUATest, NewProblemsNeverRepeatTheVariant) {
  // A statement must contain exactly one of these fragments. Variants 6 and 7 both begin with
  // "Transforma", so they are told apart by the unit after the number. The variant numbers must
  // not be 0, which the helper uses for "no previous problem". The separator has no blank before
  // the line break here, unlike the one of the tangential exercise, and it must match exactly to
  // be counted once.
  testing::EsperarProblemasNuevos("MCUA",
                                  {{"Una ruleta", 1},
                                   {"Una turbina", 2},
                                   {"Un móvil", 3},
                                   {"Una trompo", 4},
                                   {"Un hombre", 5},
                                   {" RPM a rad/s", 6},
                                   {" Hz a rad/s", 7},
                                   {"Un taladro", 8}},
                                  R"(\end{align}\\ \begin{align})");
}

// The time from rest takes the root whatever the hint; otherwise "a" the sum of the speeds.
TEST(MCUATest, TimeBranches) {
  // Once ω₀ is not 0, the hint names the quantity that the chosen formula leaves out: "a" gives
  // 2·100/(30+10) = 5, "vi" gives √(2·100/2) = 10 and "e" gives (30-10)/2 = 10. The last two agree
  // in value, so only the full lines tell which branch ran.
  const struct {
    const char* pista;
    float vi;
    const char* lineas;
  } casos[] = {
      {"a", 0, R"(t&=\sqrt[2]{\frac{2θ}{α}}\\t&=\sqrt[2]{\frac{2\cpoint100rad}{2rad/s²}}\\t&=10s\\)"},
      {"nohay", 0, R"(t&=\sqrt[2]{\frac{2θ}{α}}\\t&=\sqrt[2]{\frac{2\cpoint100rad}{2rad/s²}}\\t&=10s\\)"},
      {"a", 10, R"(t&=\frac{2θ}{ω+ω₀}\\t&=\frac{2\cdot100rad}{30rad/s+10rad/s}\\t&=5s\\)"},
      {"vi", 10, R"(t&=\sqrt[2]{\frac{2θ}{α}}\\t&=\sqrt[2]{\frac{2\cpoint100rad}{2rad/s²}}\\t&=10s\\)"},
      {"e", 10, R"(t&=\frac{ω -{ω₀}}{α}\\t&=\frac{30rad/s-{10rad/s}}{2rad/s²}\\t&=10s\\)"},
  };
  for (const auto& c : casos) {
    // The starting speed is part of the trace because the hint "a" appears twice, once with 0 and
    // once with 10.
    SCOPED_TRACE(std::string(c.pista) + " " + std::to_string(c.vi));
    testing::CultureScope cultura("en-US");
    // A new bench for each case starts with an empty PasoPaso, which the comparison of the
    // complete text relies on.
    testing::BancoCircular b(mcua::kCopia, mcua::kCirculo);
    b.e = 100, b.eu = "rad";
    b.v = 30, b.vu = "rad/s";
    b.vi = c.vi, b.viu = "rad/s";
    b.a = 2, b.au = "rad/s²";
    // The time is the unknown, so its value stays 0 and only its unit is given.
    b.tu = "s";
    b.circulo.ResolverEnunciado(std::string("t"), std::string(c.pista));
    EXPECT_EQ(b.PasoPaso, c.lineas);
  }
}

// The resultant uses the rim's tangential acceleration and solves a_c first while it is 0.
TEST(MCUATest, ResultantAcceleration) {
  testing::CultureScope cultura("en-US");
  // 0 stands for "not solved yet" and 3 for a value already present. The 3 deliberately disagrees
  // with ω²R = 4·3 = 12, so a needless second computation would change the result.
  for (const float ac : {0.0f, 3.0f}) {
    SCOPED_TRACE(ac);
    testing::BancoCircular b(mcua::kCopia, mcua::kCirculo);
    b.v = 2, b.vu = "rad/s";
    b.r = 3, b.ru = "m";
    // In this exercise the tangential acceleration lives in at, while a is the angular one and
    // stays 0 here. Reading a by mistake would give 12 instead of 12.64, or 3 instead of 5.
    b.at = 4, b.atu = "m/s²";
    b.ac = ac, b.acu = "m/s²";
    b.aau = "m/s²";
    b.circulo.ResolverEnunciado(std::string("aa"), kNohay);
    if (ac == 0.0f) {
      // One call writes both derivations one after the other, without align blocks or a separator
      // between them. The resultant is √(16+144) = 12.649..., cut to 12.64.
      EXPECT_EQ(b.PasoPaso, R"(a_c&=ω²R\\a_c&=(2rad/s)²\cdot3m\\a_c&=12m/s²\\)"
                            R"(a&=\sqrt[2]{(a_t)²+(a_c)²}\\a&=\sqrt[2]{(4m/s²)²+(12m/s²)²}\\a&=12.64m/s²\\)");
      // The intermediate a_c is listed as a result of its own, ahead of the resultant that was
      // asked for.
      EXPECT_EQ(b.Resultado, R"(a_c&=12m/s²\\a&=12.64m/s²\\)");
    } else {
      // The given a_c is used as it stands, √(16+9) = 5, and leaves no lines of its own.
      EXPECT_EQ(b.PasoPaso, R"(a&=\sqrt[2]{(a_t)²+(a_c)²}\\a&=\sqrt[2]{(4m/s²)²+(3m/s²)²}\\a&=5m/s²\\)");
      EXPECT_EQ(b.Resultado, R"(a&=5m/s²\\)");
    }
  }
}

TEST(MCUATest, CodesWithoutSolverAndUnknownUnits) {
  testing::CultureScope cultura("en-US");
  testing::BancoCircular b(mcua::kCopia, mcua::kCirculo);
  // The four codes share one bench. "r" and "vi2" do have display symbols but no solver, "E" shows
  // that the match is case-sensitive, and the last one is an absent code.
  for (const MaybeText& codigo : {MaybeText("r"), MaybeText("vi2"), MaybeText("E"), MaybeText()})
    b.circulo.ResolverEnunciado(codigo, kNohay);
  EXPECT_EQ(b.PasoPaso, "");
  EXPECT_EQ(b.Resultado, "");
  // A unit the chain does not convert: no chain line, the value without a unit.
  b.circulo.ResolverCambio(5, std::string("rad/s"));
  // This exercise converts from rpm and hz; rad/s is already its target unit. The tangential
  // exercise, in contrast, turns rad/s into RPM.
  EXPECT_EQ(b.PasoPaso, "");
  EXPECT_EQ(b.Resultado, R"(5\\)");
}

TEST(MCUATest, DisplaySymbols) {
  testing::BancoCircular b(mcua::kCopia, mcua::kCirculo);
  // The plain codes stand for the angular quantities here, so "a" is α and the tangential
  // acceleration needs "at". "cambio" has no symbol, which is why a converted result appears
  // without a label. Unknown and absent codes give an empty text too.
  const std::pair<MaybeText, const char*> casos[] = {
      {"e", "θ"},     {"vi", "ω₀"}, {"a", "α"}, {"v2", "v"},   {"at", "a_t"}, {"aa", "a"},
      {"vi2", "v₀"}, {"r", "R"},    {"cambio", ""}, {"x", ""}, {MaybeText(), ""},
  };
  for (const auto& [codigo, simbolo] : casos) EXPECT_EQ(b.circulo.EscribirIncognita(codigo), simbolo);
}

}  // namespace
}  // namespace velmora
