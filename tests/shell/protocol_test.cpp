// The exercise protocol, shown with a small exercise of its own: language, start order,
// new problems, the two-pass scheme with a change between passes, the data block.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/numbers/number_text.h"
#include "shell/frame/convertidor.h"
#include "shell/frame/ejercicio_base.h"
#include "shell/frame/exercise_template.h"
#include "tests/support/app_harness.h"

namespace velmora {
namespace {

using numbers::ToText;

// Variant 1 asks only for z; variant 2 asks for z and then for w, with x changed in between. Since
// y is fixed at 0.5, two draws settle a whole problem: the variant first, then x.
class Prueba : public EjercicioBase<Prueba> {
 public:
  explicit Prueba(services::Services& services) : EjercicioBase(services) {}
  void EscribirDatos() {
    // Each row ties a label to a value member and its unit member. A sought quantity is listed as
    // "?" without its unit, so the expected blocks read "x = 4m" but "z= ?".
    static constexpr std::array<Dato<Prueba>, 3> kDatos{{
        {"x", "x = ", &Prueba::x, &Prueba::xu},
        {"y", "y = ", &Prueba::y, &Prueba::yu},
        {"z", "z = ", &Prueba::z, &Prueba::zu},
    }};
    Protocolo::EscribirDatos(*this, kDatos, Listado::ConUnidadNoBuscado);
  }
  // The second name is passed on only to z, which prints it as the hint; w takes none. A name
  // other than z or w leaves the texts untouched.
  void ResolverEnunciado(const MaybeText& faltante, const MaybeText& faltante2) {
    if (Is(faltante, "z")) ResolverZ(faltante2);
    else if (Is(faltante, "w")) ResolverW();
  }
  // Only x can change. Variant 2 names it in cambio1 with the value 10, so w is worked out from 10
  // and not from the drawn x.
  void CambiarValor(const MaybeText& cambio, float cambiovalor) {
    if (Is(cambio, "x")) x = cambiovalor;
  }
  void ResolverZ(const MaybeText& faltante) {
    PasoPaso += R"(z &= x+y\\)";
    // z is stored before the result line is built, because that line prints the member: x = 4 and
    // y = 0.5 give "z &= 4.5m".
    z = conv.EliminarDecimal(x + y);
    PasoPaso += "z &= " + ToText(x) + Shown(xu) + "+" + ToText(y) + Shown(yu) + R"(\\)";
    // The same line goes to the derivation and to the result, but the bracketed hint is added to
    // the derivation alone. With no second unknown the brackets stay, empty, as "[]".
    const std::string linea = "z &= " + ToText(z) + Shown(zu) + R"(\\)";
    PasoPaso += linea + "[" + Shown(faltante) + "]";
    Resultado += linea;
  }
  void ResolverW() {
    // This reads x as it stands at the call, so a change between passes must already have been
    // applied: 10 gives 20, where the drawn 4 would give 8.
    w = conv.EliminarDecimal(x * 2.0f);
    PasoPaso += "w &= " + ToText(w) + R"(\\)";
    Resultado += "w &= " + ToText(w) + R"(\\)";
  }

  static constexpr Opciones<Prueba> kOpciones{
      .variantes = 2,
      .pases = Pases::DosConPista,
      .formulario = {R"(COMz=x+y\\)"},
      .unidades = {"Unidades", "Units"},
  };

 private:
  // Plantear is private, and the protocol needs this to call it.
  friend struct ::velmora::Protocolo;

  // The variant has been drawn by the time this runs, so x is the second number of a script: "2,4"
  // means variant 2 with x = 4.
  void Plantear(int variante) {
    x = static_cast<float>(services().random.Range(1, 10)), xu = "m";
    y = 0.5f, yu = "s";
    z = 0, zu = "m";
    incognita1 = "z";
    if (variante == 1) {
      // Clearing the second unknown is what makes this a one-quantity problem; a value kept from
      // variant 2 would add "w=?" to the data block.
      incognita2.reset();
    } else {
      incognita2 = "w";
      cambio1 = "x";
      cambiovalor1 = 10;
    }
    enunciadoBase = "Enunciado " + ToText(x);
    enunciadoIngles = "Statement " + ToText(x);
  }

  float x = 0, y = 0, z = 0, w = 0;
  MaybeText xu, yu, zu;
};

// The constant exists for its initializer, which registers the exercise under the name the tests
// pass to Open.
[[maybe_unused]] const bool kRegistered = RegisterExercise<Prueba>(
    {.nombre = "PruebaProtocolo", .tituloEs = "Prueba", .tituloEn = "Test", .panel = "MRUA", .prueba = true});

TEST(ProtocolTest, LanguageFlagChoosesTextsOnce) {
  // Setting 0 selects English, while both 1 and 2 select Spanish. The panel's object name varies
  // with the language too, not just the texts.
  const struct {
    int idioma;
    const char* statement;
    const char* title;
    const char* legend;
    const char* panel;
  } cases[] = {
      {0, "Statement 4", "Test", "Units", "ExplicationMRUA"},
      {1, "Enunciado 4", "Prueba", "Unidades", "ExplicacionMRUA"},
      {2, "Enunciado 4", "Prueba", "Unidades", "ExplicacionMRUA"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.idioma);
    testing::AppHarness harness({.draws = "1,4", .settings = {{"idioma", c.idioma}}});
    harness.Open("PruebaProtocolo");
    EXPECT_EQ(harness.record.Last("enunciado"), c.statement);
    EXPECT_EQ(harness.record.Last("titulo1"), c.title);
    EXPECT_EQ(harness.record.Last("unidades"), c.legend);
    EXPECT_NE(harness.Find(c.panel), nullptr);
  }
}

TEST(ProtocolTest, StartSendsTheProblemThenTheTextsSentOnce) {
  testing::AppHarness harness({.draws = "1,4,2,7", .settings = {{"idioma", 1}}});
  harness.Open("PruebaProtocolo");
  EXPECT_EQ(harness.record.Areas(), (std::vector<std::string>{"enunciado", "datos", "pasopaso", "resultado", "formula",
                                                             "unidades", "titulo1", "titulo2", "tituloexp"}));
  // Dropping the start's texts leaves only what the button press sends. The script's last two
  // numbers, 2 and 7, then make the second problem.
  harness.record.Clear();
  harness.Press("BotonNuevo");
  EXPECT_EQ(harness.record.Areas(), (std::vector<std::string>{"enunciado", "datos", "pasopaso", "resultado"}));
  EXPECT_EQ(harness.record.Last("enunciado"), "Enunciado 7");
}

TEST(ProtocolTest, OneSoughtQuantityLeavesAnEmptySecondBlock) {
  testing::AppHarness harness({.draws = "1,4", .settings = {{"idioma", 1}}});
  harness.Open("PruebaProtocolo");
  EXPECT_EQ(harness.record.Last("datos"), R"(x = 4m\\y = 0.5s\\z= ?\\)");
  EXPECT_EQ(harness.record.Last("pasopaso"),
            R"(\begin{align}z &= x+y\\z &= 4m+0.5s\\z &= 4.5m\\[]\end{align} \\ \begin{align}\end{align})");
  EXPECT_EQ(harness.record.Last("resultado"), R"(z &= 4.5m\\)");
}

TEST(ProtocolTest, ChangeBetweenPassesAndHints) {
  testing::AppHarness harness({.draws = "2,4", .settings = {{"idioma", 1}}});
  harness.Open("PruebaProtocolo");
  EXPECT_EQ(harness.record.Last("datos"), R"(x = 4m\\y = 0.5s\\z= ?\\w=?)");
  // Pass 1 solves z with the drawn x and the hint "w"; pass 2 doubles the changed x.
  EXPECT_EQ(harness.record.Last("pasopaso"),
            R"(\begin{align}z &= x+y\\z &= 4m+0.5s\\z &= 4.5m\\[w]\end{align} \\ \begin{align}w &= 20\\\end{align})");
  EXPECT_EQ(harness.record.Last("resultado"), R"(z &= 4.5m\\w &= 20\\)");
}

// With just two variants, never repeating one means strict alternation, so the presence of "w=?"
// must flip at every press. The draws come from a fixed seed, which keeps the 50 presses
// repeatable.
TEST(ProtocolTest, NoVariantFollowsItselfAndTheLanguageIsReadOnlyAtStart) {
  testing::AppHarness harness({.seed = 7, .settings = {{"idioma", 0}}});
  harness.Open("PruebaProtocolo");
  harness.app->settings.SetInt("idioma", 1);
  std::string previous = harness.record.Last("datos");
  for (int i = 0; i < 50; ++i) {
    harness.Press("BotonNuevo");
    // rfind with position 0 can match only at the start, so this is a prefix test. It holds even
    // though the setting was switched to Spanish after opening.
    EXPECT_EQ(harness.record.Last("enunciado").rfind("Statement", 0), 0u);
    const std::string datos = harness.record.Last("datos");
    const bool twoSought = datos.find("w=?") != std::string::npos;
    const bool wasTwo = previous.find("w=?") != std::string::npos;
    EXPECT_NE(twoSought, wasTwo);
    previous = datos;
  }
}

}  // namespace
}  // namespace velmora
