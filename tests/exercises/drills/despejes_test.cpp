// The formula-rearranging drill: all seventeen templates with fixed letters in both
// languages, the statement in the typeset area, what is sent and in which order, the
// language flag, the letter and template draws, and new problems.

#include "exercises/drills/despejes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services/random.h"
#include "tests/support/app_harness.h"
#include "tests/support/variantes.h"

namespace velmora {
namespace {

// The slots a to f hold K, M, P, Q, R and T (letters 10, 12, 15, 16, 17 and 19): not in
// drawing order alphabetically adjacent, so a slot read for another shows.
std::string Letras(const std::string& plantilla) { return "10,12,15,16,17,19," + plantilla; }

// One row per template, in template order, so template n is at index n - 1. Each script is six
// letters and then the template number: Letras("13") is "10,12,15,16,17,19,13", which fills the
// slots with K, M, P, Q, R and T and picks template 13. The unknown is X, letter 23, which lies
// just past the drawable letters and so can never share a name with a slot. A new template needs a
// row here and a wider template range in DrawRanges.
const std::vector<testing::Variante>& Plantillas() {
  // The texts are compared exactly. A leading minus is written with a space on both sides, hence
  // the double space in "&=  - X", and the statements of templates 1, 2 and 17 end without a line
  // break while the others have one. Each resultado repeats the last line of its pasopaso, so a
  // change to a final step must be made in both. The vector is static, so references into it stay
  // valid after the call returns.
  static const std::vector<testing::Variante> plantillas = {
      {.nombre = "plantilla 1",
       .draws = Letras("1"),
       .es = R"(Despejar X\\K + X = M + P)",
       .en = R"(Solve X\\K + X = M + P)",
       .datos = "",
       .pasopaso = R"(\begin{align}K + X &= M + P\\X &= M + P - K\\\end{align})",
       .resultado = R"(X &= M + P - K\\)",
       .area = "enunciado2"},
      {.nombre = "plantilla 2",
       .draws = Letras("2"),
       .es = R"(Despejar X\\K - M = P - X)",
       .en = R"(Solve X\\K - M = P - X)",
       .datos = "",
       .pasopaso = R"(\begin{align}K - M &= P - X\\K - M - P &=  - X\\X &=  - K + M + P\\\end{align})",
       .resultado = R"(X &=  - K + M + P\\)",
       .area = "enunciado2"},
      {.nombre = "plantilla 3",
       .draws = Letras("3"),
       .es = R"(Despejar X\\K = X \cdot M \cdot P\\)",
       .en = R"(Solve X\\K = X \cdot M \cdot P\\)",
       .datos = "",
       .pasopaso = R"(\begin{align}K &= X \cdot M \cdot P\\\frac{K}{M \cdot P} &= X\\\end{align})",
       .resultado = R"(\frac{K}{M \cdot P} &= X\\)",
       .area = "enunciado2"},
      {.nombre = "plantilla 4",
       .draws = Letras("4"),
       .es = R"(Despejar X\\K = X \cdot \frac{M}{P}\\)",
       .en = R"(Solve X\\K = X \cdot \frac{M}{P}\\)",
       .datos = "",
       .pasopaso = R"(\begin{align}K &= X \cdot \frac{M}{P}\\K \cdot P &= X \cdot M\\\frac{K \cdot P}{M} &= X\\\end{align})",
       .resultado = R"(\frac{K \cdot P}{M} &= X\\)",
       .area = "enunciado2"},
      {.nombre = "plantilla 5",
       .draws = Letras("5"),
       .es = R"(Despejar X\\K = \frac{X \cdot M + Q}{P}\\)",
       .en = R"(Solve X\\K = \frac{X \cdot M + Q}{P}\\)",
       .datos = "",
       .pasopaso = R"(\begin{align}K &= \frac{X \cdot M + Q}{P}\\K \cdot P &= X \cdot M + Q\\K \cdot P - Q &= X \cdot M\\\frac{K \cdot P - Q}{M} &= X\\\end{align})",
       .resultado = R"(\frac{K \cdot P - Q}{M} &= X\\)",
       .area = "enunciado2"},
      {.nombre = "plantilla 6",
       .draws = Letras("6"),
       .es = R"(Despejar X\\K = \frac{M + P}{X - Q \cdot R}\\)",
       .en = R"(Solve X\\K = \frac{M + P}{X - Q \cdot R}\\)",
       .datos = "",
       .pasopaso = R"(\begin{align}K &= \frac{M + P}{X - Q \cdot R}\\K(X - Q \cdot R) &= M + P\\X - Q \cdot R &= \frac{M + P}{K}\\X &= \frac{M + P}{K} + Q \cdot R\\\end{align})",
       .resultado = R"(X &= \frac{M + P}{K} + Q \cdot R\\)",
       .area = "enunciado2"},
      {.nombre = "plantilla 7",
       .draws = Letras("7"),
       .es = R"(Despejar X\\K + M = \frac{X \cdot R}{P} + Q\\)",
       .en = R"(Solve X\\K + M = \frac{X \cdot R}{P} + Q\\)",
       .datos = "",
       .pasopaso = R"(\begin{align}K + M &= \frac{X \cdot R}{P} + Q\\K + M - Q &= \frac{X \cdot R}{P}\\P \cdot (K + M - Q) &= X \cdot R\\\frac{P \cdot (K + M - Q)}{R} &= X\\\end{align})",
       .resultado = R"(\frac{P \cdot (K + M - Q)}{R} &= X\\)",
       .area = "enunciado2"},
      {.nombre = "plantilla 8",
       .draws = Letras("8"),
       .es = R"(Despejar X\\\frac{K}{M} + \frac{P}{X} = Q - \frac{R}{T}\\)",
       .en = R"(Solve X\\\frac{K}{M} + \frac{P}{X} = Q - \frac{R}{T}\\)",
       .datos = "",
       .pasopaso = R"(\begin{align}\frac{K}{M} + \frac{P}{X} &= Q - \frac{R}{T}\\\frac{P}{X} &= Q - \frac{R}{T} - \frac{K}{M}\\P &= X \cdot (Q - \frac{R}{T} - \frac{K}{M})\\\frac{P}{Q - \frac{R}{T} - \frac{K}{M}} &= X\\\frac{P}{\frac{QTM - RM - KT}{TM}} &= X\\\frac{PTM}{QTM - RM - KT} &= X\\\end{align})",
       .resultado = R"(\frac{PTM}{QTM - RM - KT} &= X\\)",
       .area = "enunciado2"},
      {.nombre = "plantilla 9",
       .draws = Letras("9"),
       .es = R"(Despejar X\\\frac{K - T}{M} + P = \frac{Q}{R - X}\\)",
       .en = R"(Solve X\\\frac{K - T}{M} + P = \frac{Q}{R - X}\\)",
       .datos = "",
       .pasopaso = R"(\begin{align}\frac{K - T}{M} + P &= \frac{Q}{R - X}\\(R - X) \cdot (\frac{K - T}{M} + P) &= Q\\R - X &= \frac{Q}{\frac{K - T}{M} + P}\\ - X &=  - R + \frac{Q}{\frac{K - T}{M} + P}\\X &= R - \frac{Q}{\frac{K - T}{M} + P}\\X &= R - \frac{Q}{\frac{K - T + MP}{M}}\\X &= R - \frac{QM}{K - T + MP}\\\end{align})",
       .resultado = R"(X &= R - \frac{QM}{K - T + MP}\\)",
       .area = "enunciado2"},
      {.nombre = "plantilla 10",
       .draws = Letras("10"),
       .es = R"(Despejar X\\(\frac{\sqrt[2]{X}}{K})^{2} \cdot M = P\\)",
       .en = R"(Solve X\\(\frac{\sqrt[2]{X}}{K})^{2} \cdot M = P\\)",
       .datos = "",
       .pasopaso = R"(\begin{align}(\frac{\sqrt[2]{X}}{K})^{2} \cdot M &= P\\(\frac{\sqrt[2]{X}}{K})^{2} &= \frac{P}{M}\\\frac{\sqrt[2]{X}}{K} &= \sqrt[2]{\frac{P}{M}}\\\sqrt[2]{X} &= K \cdot \sqrt[2]{\frac{P}{M}}\\X &= (K \cdot \sqrt[2]{\frac{P}{M}})^{2}\\\end{align})",
       .resultado = R"(X &= (K \cdot \sqrt[2]{\frac{P}{M}})^{2}\\)",
       .area = "enunciado2"},
      {.nombre = "plantilla 11",
       .draws = Letras("11"),
       .es = R"(Despejar X\\K^{2} = \frac{X^{2} - M}{P} \cdot Q + R\\)",
       .en = R"(Solve X\\K^{2} = \frac{X^{2} - M}{P} \cdot Q + R\\)",
       .datos = "",
       .pasopaso = R"(\begin{align}K^{2} &= \frac{X^{2} - M}{P} \cdot Q + R\\K^{2} - R &= \frac{X^{2} - M}{P} \cdot Q\\\frac{K^{2} - R}{Q} &= \frac{X^{2} - M}{P}\\P \cdot (\frac{K^{2} - R}{Q}) &= X^{2} - M\\P \cdot (\frac{K^{2} - R}{Q}) + M &= X^{2}\\\sqrt[2]{P \cdot (\frac{K^{2} - R}{Q}) + M} &= X\\\end{align})",
       .resultado = R"(\sqrt[2]{P \cdot (\frac{K^{2} - R}{Q}) + M} &= X\\)",
       .area = "enunciado2"},
      {.nombre = "plantilla 12",
       .draws = Letras("12"),
       .es = R"(Despejar X\\K - M = P - X + \frac{Q}{R}\\)",
       .en = R"(Solve X\\K - M = P - X + \frac{Q}{R}\\)",
       .datos = "",
       .pasopaso = R"(\begin{align}K - M &= P - X + \frac{Q}{R}\\K - M - P &=  - X + \frac{Q}{R}\\K - M - P - \frac{Q}{R} &=  - X\\ - K + M + P + \frac{Q}{R} &= X\\\end{align})",
       .resultado = R"( - K + M + P + \frac{Q}{R} &= X\\)",
       .area = "enunciado2"},
      {.nombre = "plantilla 13",
       .draws = Letras("13"),
       .es = R"(Despejar X si T=0\\K(M + X - P) = T \cdot (Q + R)\\)",
       .en = R"(Solve X if T=0\\K(M + X - P) = T \cdot (Q + R)\\)",
       .datos = "",
       .pasopaso = R"(\begin{align}K(M + X - P) &= T \cdot (Q + R)\\K(M + X - P) &= 0\\M + X - P &= \frac{0}{K}\\M + X - P &= 0\\X &= P - M\\\end{align})",
       .resultado = R"(X &= P - M\\)",
       .area = "enunciado2"},
      {.nombre = "plantilla 14",
       .draws = Letras("14"),
       .es = R"(Despejar X si M=0\\K = \frac{M^{2} - X^{2}}{P} \cdot Q\\)",
       .en = R"(Solve X if M=0\\K = \frac{M^{2} - X^{2}}{P} \cdot Q\\)",
       .datos = "",
       .pasopaso = R"(\begin{align}K &= \frac{M^{2} - X^{2}}{P} \cdot Q\\K &= \frac{0^{2} - X^{2}}{P} \cdot Q\\K &= \frac{ - X^{2} \cdot Q}{P}\\P \cdot K &=  - X^{2} \cdot Q\\\frac{P \cdot K}{Q} &=  - X^{2}\\X &= \sqrt[2]{ - \frac{P \cdot K}{Q}}\\\end{align})",
       .resultado = R"(X &= \sqrt[2]{ - \frac{P \cdot K}{Q}}\\)",
       .area = "enunciado2"},
      {.nombre = "plantilla 15",
       .draws = Letras("15"),
       .es = R"(Despejar X\\K + M = \frac{X - P + Q}{R + T}\\)",
       .en = R"(Solve X\\K + M = \frac{X - P + Q}{R + T}\\)",
       .datos = "",
       .pasopaso = R"(\begin{align}K + M &= \frac{X - P + Q}{R + T}\\(R + T) \cdot (K + M) &= X - P + Q\\(R + T) \cdot (K + M) + P - Q &= X\\RK + RM + TK + TM + P - Q &= X\\\end{align})",
       .resultado = R"(RK + RM + TK + TM + P - Q &= X\\)",
       .area = "enunciado2"},
      {.nombre = "plantilla 16",
       .draws = Letras("16"),
       .es = R"(Despejar X\\\frac{K}{X} = \frac{M - P \cdot Q}{R}\\)",
       .en = R"(Solve X\\\frac{K}{X} = \frac{M - P \cdot Q}{R}\\)",
       .datos = "",
       .pasopaso = R"(\begin{align}\frac{K}{X} &= \frac{M - P \cdot Q}{R}\\K &= (\frac{M - P \cdot Q}{R}) \cdot X\\\frac{K}{\frac{M - P \cdot Q}{R}} &= X\\\frac{K \cdot R}{M - P \cdot Q} &= X\\\end{align})",
       .resultado = R"(\frac{K \cdot R}{M - P \cdot Q} &= X\\)",
       .area = "enunciado2"},
      {.nombre = "plantilla 17",
       .draws = Letras("17"),
       .es = R"(Despejar X\\\sqrt[2]{Q(\frac{X^{2} + K}{M - P})} = R)",
       .en = R"(Solve X\\\sqrt[2]{Q(\frac{X^{2} + K}{M - P})} = R)",
       .datos = "",
       .pasopaso = R"(\begin{align}\sqrt[2]{Q(\frac{X^{2} + K}{M - P})} &= R\\Q(\frac{X^{2} + K}{M - P}) &= R^{2}\\\frac{X^{2} + K}{M - P} &= \frac{R^{2}}{Q}\\X^{2} + K &= \frac{R^{2} \cdot (M - P)}{Q}\\X^{2} &= \frac{R^{2} \cdot (M - P)}{Q} - K\\X &= \sqrt[2]{\frac{R^{2} \cdot (M - P)}{Q} - K}\\\end{align})",
       .resultado = R"(X &= \sqrt[2]{\frac{R^{2} \cdot (M - P)}{Q} - K}\\)",
       .area = "enunciado2"},
  };
  return plantillas;
}

// Each row has two statements but a single derivation and a single answer, because only the
// heading before the equation depends on the language.
TEST(DespejesTest, EveryTemplateInBothLanguages) { testing::EsperarVariantes("Despejes", Plantillas()); }

// The plain statement is blanked before the typeset one is sent; there is no data block and
// no formula card; a new problem sends only its four texts.
TEST(DespejesTest, SendsTheStatementAsTexAndNoDataBlock) {
  // The script holds fifteen draws. Opening takes the first seven, giving template 1; the button
  // takes six letters, then a 1 that is refused, then the 3. The same six letters are accepted the
  // second time, so letters are compared only within one problem, and a refused template is
  // redrawn alone, without drawing the letters again.
  testing::AppHarness h({.draws = Letras("1") + "," + Letras("1") + ",3", .settings = {{"idioma", 1}}});
  h.Open("Despejes");
  // The whole list is compared, so an added area such as "datos" fails here just as a changed
  // order does. The problem's own texts come first, and the legend and titles follow them.
  EXPECT_EQ(h.record.Areas(), (std::vector<std::string>{"enunciado", "enunciado2", "pasopaso", "resultado", "unidades",
                                                        "titulo1", "titulo2", "tituloexp"}));
  EXPECT_EQ(h.record.Last("enunciado"), "");
  // Emptying the record leaves only what the button sends. Without this, the areas from opening
  // would still be listed, and the blank statement checked below could be the one sent at the
  // start.
  h.record.Clear();
  h.Press("BotonNuevo");
  EXPECT_EQ(h.record.Areas(), (std::vector<std::string>{"enunciado", "enunciado2", "pasopaso", "resultado"}));
  EXPECT_EQ(h.record.Last("enunciado"), "");
  // Template 1 cannot follow itself: the redrawn template is 3.
  EXPECT_EQ(h.record.Last("enunciado2"), R"(Despejar X\\K = X \cdot M \cdot P\\)");
}

// The heading is translated, the rest is not; the legend is Spanish in both languages.
TEST(DespejesTest, TheLanguageFlagChoosesTheHeadingTitleAndPanel) {
  // Only 0 selects English. The values 1, 2 and -1 all expect Spanish, so an unexpected setting
  // falls back to Spanish instead of failing or leaving texts out.
  const struct {
    int idioma;
    const char* encabezado;
    const char* titulo;
    const char* panel;
  } casos[] = {
      {0, R"(Solve X if T=0\\)", "Solve Formulas", "ExplicationDespejes"},
      {1, R"(Despejar X si T=0\\)", "Despejes", "ExplicacionDespejes"},
      {2, R"(Despejar X si T=0\\)", "Despejes", "ExplicacionDespejes"},
      {-1, R"(Despejar X si T=0\\)", "Despejes", "ExplicacionDespejes"},
  };
  // Templates count from 1 and the vector from 0, so index 12 is template 13. Its heading carries
  // a condition, so two words change with the language: "Solve ... if" against "Despejar ... si".
  // The T in that condition is the letter of the sixth slot, drawn as 19, and not a fixed part of
  // the heading.
  const testing::Variante& plantilla13 = Plantillas()[12];
  for (const auto& c : casos) {
    SCOPED_TRACE(c.idioma);
    testing::AppHarness h({.draws = Letras("13"), .settings = {{"idioma", c.idioma}}});
    h.Open("Despejes");
    // The equation after the heading is the same for every flag. One operand has to be a
    // std::string, since two character pointers cannot be added.
    EXPECT_EQ(h.record.Last("enunciado2"), c.encabezado + std::string(R"(K(M + X - P) = T \cdot (Q + R)\\)"));
    // The derivation and the answer are compared with the same table row for every flag, which
    // shows that they do not depend on the language.
    EXPECT_EQ(h.record.Last("pasopaso"), plantilla13.pasopaso);
    EXPECT_EQ(h.record.Last("resultado"), plantilla13.resultado);
    EXPECT_EQ(h.record.Last("titulo1"), c.titulo);
    EXPECT_EQ(h.record.Last("tituloexp"), c.titulo);
    EXPECT_NE(h.Find(c.panel), nullptr);
    EXPECT_EQ(h.record.Last("unidades"), R"(Magnitudes y Unidades:\\No hay.)");
  }
}

// A letter already drawn for the problem is drawn again, so the six slots differ.
TEST(DespejesTest, ALetterDrawnTwiceIsDrawnAgain) {
  // Six of the thirteen draws are refused. 10 gives K, the next 10 is refused, 12 gives M, 10 and
  // 12 are refused, 15 gives P, 16 gives Q, 15 is refused, 17 gives R, 17 and 10 are refused, and
  // 19 gives T. A draw is therefore checked against all the earlier slots, not just the previous
  // one. The final 15 is the template number, which is accepted although 15 is already in use as a
  // letter. Template 15 shows all six slots, so a wrong letter in any of them would be visible.
  testing::AppHarness h({.draws = "10,10,12,10,12,15,16,15,17,17,10,19,15", .settings = {{"idioma", 1}}});
  h.Open("Despejes");
  EXPECT_EQ(h.record.Last("enunciado2"), R"(Despejar X\\K + M = \frac{X - P + Q}{R + T}\\)");
  // Nothing may be left in the script, which confirms that each repeated letter used up a draw.
  // The cast to a reference throws if the app's source is not the replaying one, so the check
  // cannot be skipped silently.
  EXPECT_EQ(dynamic_cast<const services::ReplayRandom&>(*h.app->source).remaining(), 0u);
}

// Letters come from [0, 23), A to W, six of them before the template, from [1, 18).
TEST(DespejesTest, DrawRanges) {
  // Five letters are fixed, and the sixth letter and the template are then tried at their lowest
  // and highest values and one step beyond each end. The fixed letters must not include 0 or 22,
  // since those values would then be redrawn as duplicates instead of being accepted as the ends
  // of the range.
  testing::EsperarRangos("Despejes", {{"10,12,15,16,17", {{"0", "22", "-1", "23"}, {"1", "17", "0", "18"}}}});
}

// The highest letter and the last template: W takes a slot the template shows.
TEST(DespejesTest, LastLetterAndTemplate) {
  // 22 puts W in the first slot and 0 puts A in the fifth, so both ends of the alphabet appear in
  // the statement. The sixth letter, 19, is drawn even though template 17 does not show it: the
  // number of letter draws does not depend on the template, and a script must always supply six.
  testing::AppHarness h({.draws = "22,12,15,16,0,19,17", .settings = {{"idioma", 1}}});
  h.Open("Despejes");
  EXPECT_EQ(h.record.Last("enunciado2"), R"(Despejar X\\\sqrt[2]{Q(\frac{X^{2} + W}{M - P})} = A)");
}

// Each new problem draws fresh letters, never the template just shown, and sends neither
// title, legend, sheet nor panel again.
TEST(DespejesTest, NewProblemsDrawNewLettersAndAnotherTemplate) {
  // The second problem draws 0 to 5, giving A to F, then 14, which is refused as the template just
  // shown, then 16. Template 16 uses five slots, so F is drawn but does not appear.
  testing::AppHarness h({.draws = Letras("14") + ",0,1,2,3,4,5,14,16", .settings = {{"idioma", 0}}});
  h.Open("Despejes");
  EXPECT_EQ(h.record.Last("enunciado2"), R"(Solve X if M=0\\K = \frac{M^{2} - X^{2}}{P} \cdot Q\\)");
  // The zero counts below hold only because the record is emptied here; opening the drill has
  // already sent a title and a legend.
  h.record.Clear();
  h.Press("BotonNuevo");
  EXPECT_EQ(h.record.Last("enunciado2"), R"(Solve X\\\frac{A}{X} = \frac{B - C \cdot D}{E}\\)");
  // The answer is checked as well as the statement, because both must be built from the new
  // letters: A/X = (B - C·D)/E gives X = A·E/(B - C·D).
  EXPECT_EQ(h.record.Last("resultado"), R"(\frac{A \cdot E}{B - C \cdot D} &= X\\)");
  EXPECT_EQ(h.record.Count("titulo1"), 0u);
  EXPECT_EQ(h.record.Count("unidades"), 0u);
}

}  // namespace
}  // namespace velmora
