// Accelerated circular motion in tangential quantities: every variant in both languages
// (with the units of statements 4 to 7 agreeing with the data), the later speed set
// between the passes, a comma culture, the language's texts, new problems, and the
// branches no variant reaches.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exercises/circular/mcuat.h"
#include "exercises/circular/mcuat_texts.h"
#include "platform/numbers/number_text.h"
#include "tests/exercises/circular/accelerated_circular_cases.h"
#include "tests/support/variantes.h"

namespace velmora {
namespace {


// The columns are those of the angular exercise's table: label, draws, Spanish, English, data,
// derivation, result. The draws follow each variant's own order: "4,10,300,2" is v₀, L and a_t,
// while "7,0.5,0.05,100,0.2" takes the time before the acceleration. Cut values feed the second
// pass: in variant 5, 2π becomes 6.28, v is 62.8 and ω is 62.8/0.5 = 125.6, where uncut values
// would give 125.66. The separator has a blank on both sides of the line break.
const std::vector<testing::Variante> kCasos = {
    {"1: mill from rest", "1,35,30,40",
     "Un molino de 70m de diámetro tarda 40 segundos en adquirir una velocidad de 30 m/s. ¿Cual seria la la longitud "
     "de arco y la aceleración tangencial del movimiento en ese momento?",
     "A mill of 70m in diameter takes 40 seconds to acquire a speed of 30 m/s. What would be the arc length and "
     "tangential acceleration of the movement at that moment?",
     R"(R = 35m\\v = 30m/s\\v₀ = 0m/s\\t = 40s\\L= ?\\a_t=?)",
     R"(\begin{align}L&=\frac{v + v₀}{2}\cdot t\\L&=\frac{30m/s + 0m/s}{2}\cdot40s\\L&=600m\\\end{align} \\ )"
     R"(\begin{align}a_t&=\frac{v - v₀}{t}\\a_t&=\frac{30m/s-{0m/s}}{40s}\\a_t&=0.75m/s²\\\end{align})",
     R"(L&=600m\\a_t&=0.75m/s²\\)"},
    // Pass 1 takes the default acceleration (hint "nohay"); then t becomes 2·10 + 10 and v 0.
    {"2: jet turbine, later speed", "2,5,150,10",
     "La turbina de un jet privado a los 10 segundos de ponerse en marcha alcanza una rapidez tangencial de 150 m/s. "
     "Calcular el rapidez tangencial a los 30segundos tras iniciar motor.",
     "The turbine of a private jet at 10 seconds after starting up reaches a tangential speed of 150 m/s. Calculate "
     "the tangential speed at 30seconds after starting engine.",
     R"(R = 5m\\v₀ = 0m/s\\t = 10s\\a_t= ?\\v=?)",
     R"(\begin{align}a_t&=\frac{v - v₀}{t}\\a_t&=\frac{150m/s-{0m/s}}{10s}\\a_t&=15m/s²\\\end{align} \\ )"
     R"(\begin{align}v&=v₀+a_t\cdot t\\v&=0m/s+15m/s²\cdot30s\\v&=450m/s\\\end{align})",
     R"(a_t&=15m/s²\\v&=450m/s\\)"},
    // a_c is set by pass 1, so the resultant writes only its own lines.
    {"3: robot", "3,80,20,12",
     "Un robot recorre una pista redonda de 160 m de diametro con una velocidad tangencial de 20 m/s y una "
     "aceleracion tangencial de 12 m/s². Calcular la aceleración centripeta y la aceleracion resultante.",
     "A robot runs along a round track of 160 m in diameter with a tangential speed of 20 m/s and a tangential "
     "acceleration of 12 m/s². Calculate the centripetal acceleration and the resulting acceleration.",
     R"(R = 80m\\v = 20m/s\\a_t = 12m/s²\\a_c= ?\\a=?)",
     R"(\begin{align}a_c&=\frac{v²}{R}\\a_c&=\frac{(20m/s)²}{80m}\\a_c&=5m/s²\\\end{align} \\ )"
     R"(\begin{align}a&=\sqrt[2]{(a_t)²+(a_c)²}\\a&=\sqrt[2]{(12m/s²)²+(5m/s²)²}\\a&=13m/s²\\\end{align})",
     R"(a_c&=5m/s²\\a&=13m/s²\\)"},
    // The root line shows the truncated square; t comes from the truncated v.
    {"4: washing machine, a_t in m/s²", "4,10,300,2",
     "El tambor de una lavadora que gira con una rapidez tangencial de 10 m/s y una aceleracion tangencial de 2 m/s². "
     "¿Cuanto tiempo tardara la Longitud del Arco en llegar a los 300 metros y cual sera su rapidez tangencial?",
     "The drum of a washing machine that rotates with a tangential speed of 10 m/s and a tangential acceleration of 2 "
     "m/s². How long will it take for the Arc Length to reach 300meters and what will be its tangential speed?",
     R"(L = 300m\\v₀ = 10m/s\\a_t = 2m/s²\\v= ?\\t=?)",
     R"(\begin{align}v²&=v₀²+2a_t\cdot{L}\\v²&=(10m/s)²+2\cdot2m/s²\cdot300m\\v&=\sqrt[2]{1300m/s}\\v&=36.05m/s\\)"
     R"(\end{align} \\ \begin{align}t&=\frac{v -{v₀}}{a_t}\\t&=\frac{36.05m/s-{10m/s}}{2m/s²}\\t&=13.02s\\)"
     R"(\end{align})",
     R"(v&=36.05m/s\\t&=13.02s\\)"},
    {"5: Superman, a_t in m/s²", "5,0.5,10,2",
     "Superman hace girar a Batman desde el reposo durante 10 segundos con una aceleración tangencial de 2π m/s², "
     "momento en el cual suelta a Batman para arrojarlo bien lejos. ¿A qué velocidad gira Batman antes de salir "
     "volando si el brazo de Superman mide 500mm ?",
     "Superman spins Batman from rest for 10 seconds with a tangential acceleration of 2π m/s², at which point he "
     "releases Batman and throws him far away. At what speed does he spin? Batman before flying off if Superman's "
     "arm measures 500mm ?",
     R"(R = 0.5m\\v₀ = 0m/s\\a_t = 6.28m/s²\\t = 10s\\v= ?\\ω=?)",
     R"(\begin{align}v&=v₀+a_t\cdot t\\v&=0m/s+6.28m/s²\cdot10s\\v&=62.8m/s\\\end{align} \\ )"
     R"(\begin{align}ω&=\frac{v}{R}\\ω&=\frac{62.8m/s}{0.5m}\\ω&=125.6rad/s\\\end{align})",
     R"(v&=62.8m/s\\ω&=125.6rad/s\\)"},
    // The wheel slows down: a_t is negative, from the truncated t.
    {"6: wheel, v₀ in m/s", "6,150,30,1000",
     "Una rueda gira con una rapidez tangencial de 150m/s, al cabo de un rato tiene a una velocidad de 30 tras "
     "recorrer 1 km. ¿En ese momento cuanto tiempo habría pasado y cual sería su aceleracion tangencial?",
     "A wheel rotates with a tangential speed of 150m/s, after a while it has a speed of 30 after traveling 1 km. At "
     "that moment How much time would have passed and what would be its tangential acceleration?",
     R"(L = 1000m\\v = 30m/s\\v₀ = 150m/s\\t= ?\\a_t=?)",
     R"(\begin{align}t&=\frac{2L}{v+v₀}\\t&=\frac{2\cdot1000m}{30m/s+150m/s}\\t&=11.11s\\\end{align} \\ )"
     R"(\begin{align}a_t&=\frac{v - v₀}{t}\\a_t&=\frac{30m/s-{150m/s}}{11.11s}\\a_t&=-10.8m/s²\\\end{align})",
     R"(t&=11.11s\\a_t&=-10.8m/s²\\)"},
    {"7: dung beetle, a_t in m/s², asks L and θ", "7,0.5,0.05,100,0.2",
     "Un escarabajo pelotero gira una bola de excremento con un radio de 50 centimetros a 5cm/s con una aceleracion "
     "tangencial de 0.2 m/s². Calcular Longitud de arco y Desplazamiento angular de la caca al cabo de 100 segundos.",
     "A dung beetle rotates a ball of dung with a radius of 50 centimeters to 5 cm/s with a tangential acceleration "
     "of 0.2 m/s². Calculate Arc length and Angular displacement of the poop after 100 seconds.",
     R"(R = 0.5m\\v₀ = 0.05m/s\\a_t = 0.2m/s²\\t = 100s\\L= ?\\θ=?)",
     R"(\begin{align}L&=v₀\cdot t + \frac{a_t\cdot t²}{2}\\L&=0.05m/s\cdot100s+\frac{0.2m/s²\cdot(100s)²}{2}\\)"
     R"(L&=1005m\\\end{align} \\ \begin{align}θ&=\frac{L}{R}\\θ&=\frac{1005m}{0.5m}\\θ&=2010rad\\\end{align})",
     R"(L&=1005m\\θ&=2010rad\\)"},
    // The later time is t·R + k: 4·3 + 7.
    {"8: drill, later speed", "8,3,30,4,7",
     "Un taladro de 300 centimetros de radio alcanza los 30 m/s tras 4 segundos de iniciar ¿Cual seria su rapidez "
     "tangencial tras 19 segundos?",
     "A drill with a radius of 300 centimeters reaches 30 m/s after 4 seconds of starting. What would be its "
     "tangential speed after 19 seconds?",
     R"(R = 3m\\v₀ = 0m/s\\t = 4s\\a_t= ?\\v=?)",
     R"(\begin{align}a_t&=\frac{v - v₀}{t}\\a_t&=\frac{30m/s-{0m/s}}{4s}\\a_t&=7.5m/s²\\\end{align} \\ )"
     R"(\begin{align}v&=v₀+a_t\cdot t\\v&=0m/s+7.5m/s²\cdot19s\\v&=142.5m/s\\\end{align})",
     R"(a_t&=7.5m/s²\\v&=142.5m/s\\)"},
};

TEST(MCUATTest, EveryVariantInBothLanguages) {
  testing::EsperarVariantes("MCUAT", kCasos);
}

// Variant 7 draws three fractions, 0.5, 0.05 and 0.2, so the comma can be checked in the statement
// as well as in the data and the derivation.
TEST(MCUATTest, CommaCultureInStatementDataAndDerivation) {
  testing::CultureScope cultura("es-ES");
  // Within the draws the comma is the separator and the point the decimal mark, even under a
  // culture that writes them differently.
  testing::AppHarness h({.draws = "7,0.5,0.05,100,0.2", .settings = {{"idioma", 1}}});
  h.Open("MCUAT");
  // The full stop that ends the sentence must survive: the culture changes the number 0.2, not the
  // punctuation of the text around it.
  EXPECT_NE(h.record.Last("enunciado").find("tangencial de 0,2 m/s²."), std::string::npos);
  EXPECT_EQ(h.record.Last("datos"), R"(R = 0,5m\\v₀ = 0,05m/s\\a_t = 0,2m/s²\\t = 100s\\L= ?\\θ=?)");
  // The second pass divides the L found by the first, 0.05·100 + 0.2·100²/2 = 1005, by the radius;
  // this operand comes from the data and needs the comma as well.
  EXPECT_NE(h.record.Last("pasopaso").find(R"(θ&=\frac{1005m}{0,5m}\\)"), std::string::npos);
}

// Setting 2 is expected to behave like 1, so a value outside the two locales falls to Spanish and
// not to English.
TEST(MCUATTest, LanguageChoosesTitleLegendAndPanel) {
  const struct {
    int idioma;
    const char* enunciado;
    const char* titulo;
    const char* unidades;
    const char* panel;
  } casos[] = {
      {0, "A drill with a radius of 300 centimeters", "Accelerated Uniform Circular Motion (Tangential)",
       "Magnitudes and Units:", "ExplicationMCUAT"},
      {1, "Un taladro de 300 centimetros", "Movimiento Circular Uniforme Acelerado (Tangencial)",
       "Magnitudes y Unidades:", "ExplicacionMCUAT"},
      {2, "Un taladro de 300 centimetros", "Movimiento Circular Uniforme Acelerado (Tangencial)",
       "Magnitudes y Unidades:", "ExplicacionMCUAT"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.idioma);
    // A radius draw of 3 appears in the statement as 300 centimeters, which is the number expected
    // in the openings above.
    testing::AppHarness h({.draws = "8,3,30,4,7", .settings = {{"idioma", c.idioma}}});
    h.Open("MCUAT");
    // Only the opening of the statement is compared: with position 0, rfind can match nowhere but
    // at the start, and returns npos otherwise.
    EXPECT_EQ(h.record.Last("enunciado").rfind(c.enunciado, 0), 0u);
    EXPECT_EQ(h.record.Last("titulo1"), c.titulo);
    EXPECT_EQ(h.record.Last("unidades").rfind(c.unidades, 0), 0u);
    // The name differs between the languages by its spelling, "Explication" against "Explicacion",
    // so the lookup identifies the panel's language.
    EXPECT_NE(h.Find(c.panel), nullptr);
  }
}

TEST(MCUATTest, SheetAndLegend) {
  testing::AppHarness h({.draws = "8,3,30,4,7", .settings = {{"idioma", 1}}});
  h.Open("MCUAT");
  // The first four formulas are the tangential versions of the motion laws; the remaining six are
  // the same as on the angular exercise's sheet. The comparison covers order and count, so a
  // change to the shared six has to be made in both tests.
  EXPECT_EQ(h.record.texts["formula"],
            (std::vector<std::string>{R"(L&=v₀t + \frac{a_t\cdot{t²}}{2})", R"(L&=\frac{v + v₀}{2}\cdot{t})",
                                      R"(v²&=v₀²+2\cdot{a_t}\cdot{L})", R"(v&=v₀+a_t\cdot{t})", "L&=θR", "v&=ωR",
                                      R"(a_c&=\frac{v²}{R})", "a_c&=ω²R", "a_t&=αR", R"(a&=\sqrt[2]{(a_t)²+(a_c)²})"}));
  // The Spanish legend is checked in full here, whereas the language test looks only at its
  // heading. The symbols must agree with those the solver writes, such as a_t and ω₀.
  EXPECT_EQ(h.record.Last("unidades"),
            R"(Magnitudes y Unidades:\\v₀ = Velocidad tangencial o lineal inicial (m/s)\\)"
            R"(v = Velocidad tangencial o lineal final (m/s)\\L = Longitud de Arco (m)\\)"
            R"(a_t = Aceleracion Tangencial o lineal (m/s²)\\ω₀ = Velocidad Angular inicial (rad/s)\\)"
            R"(ω = Velocidad Angular final (rad/s)\\θ = Desplazamiento Angular (rad)\\)"
            R"(α = Aceleracion Angular (rad/s²)\\R = Radio (m)\\t = Tiempo (s)\\)"
            R"(a_c = Aceleracion centripeta (m/s²)\\a = Aceleracion (m/s²)\\)");
}

TEST(MCUATTest, NewProblemsNeverRepeatTheVariant) {
  // The fragments are the openings of the Spanish statements, and each must identify one variant
  // alone. The count of distinct variants seen is compared with the length of this list, so a new
  // variant needs an entry. The separator includes the blank after \end{align}; with the angular
  // exercise's form the count would be 0 and each round would fail.
  testing::EsperarProblemasNuevos("MCUAT",
                                  {{"Un molino", 1},
                                   {"La turbina", 2},
                                   {"Un robot", 3},
                                   {"El tambor", 4},
                                   {"Superman", 5},
                                   {"Una rueda", 6},
                                   {"Un escarabajo", 7},
                                   {"Un taladro", 8}},
                                  R"(\end{align} \\ \begin{align})");
}

// The arc length tests only "a" and "t" (v₀t + a_t·t²/2 otherwise, "v" included); the
// time from rest takes the root whatever the hint.
TEST(MCUATTest, ArcLengthAndTimeBranches) {
  // The bench values do not describe one consistent motion, so the arc length differs by branch:
  // "t" gives (900-100)/4 = 200, "v" gives 10·5 + 2·25/2 = 75 and "a" gives (30+10)/2·5 = 100. For
  // the time, "a" gives 200/40 = 5 and the default (30-10)/2 = 10.
  const struct {
    const char* codigo;
    // When the body does not start from rest, the hint names the quantity missing from the
    // formula: "a" avoids a_t, "t" avoids the time and "v" the final speed. "nohay" selects the
    // default formula.
    const char* pista;
    float vi;
    const char* lineas;
  } casos[] = {
      {"e", "t", 10, R"(L&=\frac{v² - v₀²}{2a_t}\\L&=\frac{30^2m/s - 10^2m/s}{2\cdot2}\\L&=200m\\)"},
      {"e", "v", 10, R"(L&=v₀\cdot t + \frac{a_t\cdot t²}{2}\\L&=10m/s\cdot5s+\frac{2m/s²\cdot(5s)²}{2}\\L&=75m\\)"},
      {"e", "a", 10, R"(L&=\frac{v + v₀}{2}\cdot t\\L&=\frac{30m/s + 10m/s}{2}\cdot5s\\L&=100m\\)"},
      {"t", "a", 0, R"(t&=\sqrt[2]{\frac{2L}{a_t}}\\t&=\sqrt[2]{\frac{2\cpoint100m}{2m/s²}}\\t&=10s\\)"},
      {"t", "e", 0, R"(t&=\sqrt[2]{\frac{2L}{a_t}}\\t&=\sqrt[2]{\frac{2\cpoint100m}{2m/s²}}\\t&=10s\\)"},
      {"t", "a", 10, R"(t&=\frac{2L}{v+v₀}\\t&=\frac{2\cdot100m}{30m/s+10m/s}\\t&=5s\\)"},
      {"t", "nohay", 10, R"(t&=\frac{v -{v₀}}{a_t}\\t&=\frac{30m/s-{10m/s}}{2m/s²}\\t&=10s\\)"},
  };
  for (const auto& c : casos) {
    // Code and hint alone would not identify a case, since "t" with "a" is run both from rest and
    // from 10 m/s.
    SCOPED_TRACE(std::string(c.codigo) + " " + c.pista + " " + std::to_string(c.vi));
    testing::CultureScope cultura("en-US");
    // PasoPaso starts empty in each new bench, so the comparison sees the lines of this one call
    // and nothing from an earlier case.
    testing::BancoCircular b(mcuat::kCopia, mcuat::kCirculo);
    b.e = 100, b.eu = "m";
    b.v = 30, b.vu = "m/s";
    b.vi = c.vi, b.viu = "m/s";
    b.a = 2, b.au = "m/s²";
    // The same five fields are filled for each case, including the one being solved for. The 5 is
    // an input for the arc length but is not used when the time is asked: the expected times
    // follow from the other values.
    b.t = 5, b.tu = "s";
    b.circulo.ResolverEnunciado(std::string(c.codigo), std::string(c.pista));
    EXPECT_EQ(b.PasoPaso, c.lineas);
  }
}

// The resultant uses the tangential acceleration a_t and solves a_c first while it is 0.
TEST(MCUATTest, ResultantSolvesTheCentripetalFirstWhileZero) {
  testing::CultureScope cultura("en-US");
  testing::BancoCircular b(mcuat::kCopia, mcuat::kCirculo);
  b.v = 20, b.vu = "m/s";
  b.r = 80, b.ru = "m";
  // Here a holds the tangential acceleration, and at, the field for α, stays 0. Using at in the
  // resultant would give 5 instead of √(144+25) = 13.
  b.a = 12, b.au = "m/s²";
  // Only the units of the two unknowns are set. The value of a_c stays at 0, which is the
  // condition for solving it first.
  b.acu = "m/s²", b.aau = "m/s²";
  b.circulo.ResolverEnunciado(std::string("aa"), kNohay);
  // The first three lines come from the a_c step, 400/80 = 5, and the rest from the resultant.
  // They follow each other directly, because the align blocks are not added by this call.
  EXPECT_EQ(b.PasoPaso, R"(a_c&=\frac{v²}{R}\\a_c&=\frac{(20m/s)²}{80m}\\a_c&=5m/s²\\)"
                        R"(a&=\sqrt[2]{(a_t)²+(a_c)²}\\a&=\sqrt[2]{(12m/s²)²+(5m/s²)²}\\a&=13m/s²\\)");
  EXPECT_EQ(b.Resultado, R"(a_c&=5m/s²\\a&=13m/s²\\)");
}

// No variant converts: the chain as the code "cambio" runs it, from each unit.
TEST(MCUATTest, ConversionChain) {
  // The three known units give 100·2π/60 = 10.471..., 25·2π = 157.079... and 10.47·60/2π =
  // 99.98..., each cut to two decimals. Going to rad/s and back therefore ends at 99.98, not 100.
  // Units are matched by case: "RPM", which the chain itself writes as a result unit, is not
  // accepted as a source and leaves the value without a unit.
  const struct {
    float valor;
    const char* unidad;
    // The chain has a plain = here, where the angular exercise writes &= for the same conversion,
    // so the expected lines cannot be shared between the two tests.
    const char* linea;
    const char* resultado;
  } casos[] = {
      {100, "rpm", R"(\frac{100vuelta}{1min}\cdot\frac{2πrad}{1vuelta}\cdot\frac{1min}{60s}=10.47rad/s)",
       R"(10.47rad/s\\)"},
      {25, "hz", R"(\frac{25vuelta}{1s}\cdot\frac{2πrad}{1vuelta}=157.07rad/s)", R"(157.07rad/s\\)"},
      {10.47f, "rad/s", R"(\frac{10.47rad}{1s}\cdot\frac{1vuelta}{2πrad}\cdot\frac{60s}{1min}=99.98RPM)",
       R"(99.98RPM\\)"},
      {5, "RPM", "", R"(5\\)"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.unidad);
    testing::CultureScope cultura("en-US");
    testing::BancoCircular b(mcuat::kCopia, mcuat::kCirculo);
    // The code "cambio" takes its input from these two fields, not from the bench's motion
    // quantities, which stay at 0.
    b.convalor = c.valor, b.con = c.unidad;
    // The hint is absent because the conversion is chosen by the source unit alone.
    b.circulo.ResolverEnunciado(std::string("cambio"), MaybeText());
    EXPECT_EQ(b.PasoPaso, c.linea);
    EXPECT_EQ(b.Resultado, c.resultado);
    // The converted number goes to the texts only. The source value has to stay unchanged, because
    // the data line is built from it.
    EXPECT_EQ(b.convalor, c.valor);
    // Asked for after solving, the data line still shows the original pair, for example 100rpm and
    // a line break. The unit is written as given, even when the chain does not know it.
    EXPECT_EQ(b.circulo.LineaCambio(), std::string(numbers::ToText(c.valor)) + c.unidad + R"(\\)");
  }
}

TEST(MCUATTest, DisplaySymbols) {
  testing::BancoCircular b(mcuat::kCopia, mcuat::kCirculo);
  // Compared with the angular exercise the roles are swapped: "a" is a_t and "at" is α, and the
  // codes ending in 2 name the angular quantities. A symbol that is right in one exercise is
  // therefore wrong in the other for the same code.
  const std::pair<MaybeText, const char*> casos[] = {
      {"e", "L"}, {"a", "a_t"}, {"aa", "a"},     {"at", "α"}, {"l2", "θ"},        {"v2", "ω"},
      {"vi2", "ω₀"}, {"r", "R"}, {"cambio", ""}, {"x", ""},   {MaybeText(), ""},
  };
  for (const auto& [codigo, simbolo] : casos) EXPECT_EQ(b.circulo.EscribirIncognita(codigo), simbolo);
}

}  // namespace
}  // namespace velmora
