// The unit-conversion drill: every unit pair in both languages, every answer right to
// every digit shown (the imperial units by their definitions), what is sent and in which
// order, the language flag, the draws and their ranges, and the culture's separator.

#include "exercises/drills/conversion.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/numbers/number_text.h"
#include "platform/services/random.h"
#include "tests/support/app_harness.h"
#include "tests/support/inicio.h"
#include "tests/support/variantes.h"

namespace velmora {
namespace {

// Each ordered pair of different units of a magnitude once: the amount, the magnitude
// (1 length, 2 mass, 3 time) and the two units' places in their lists. Results to seven
// significant digits of the exact quotient; the imperial units by their definitions
// (12 ft are 144 in, 16 oz are 1 lb), their factors shown to seven digits.
const std::vector<testing::Variante>& Pares() {
  // Built on the first call and then returned by reference. A row holds its name, the four draws,
  // the Spanish and English statements, the data block (empty for this drill), the derivation and
  // the answer. The factors in a derivation are rounded for display, so the answer can't be
  // rebuilt from them: 124 × 3.28084 / 1.093613 gives 372.0001 to seven digits, while the row
  // expects 372ft. Answers of up to seven whole digits stay positional (9400000cm); larger ones
  // take an exponent (1E+07g).
  static const std::vector<testing::Variante> pares = {
      {"ft a yd", "5,1,1,2", "Convierta 5ft a yd", "Convert 5ft to yd", "", R"(5ft\cdot\frac{1.093613yd}{3.28084ft}=1.666667yd)", "1.666667yd"},
      {"ft a in", "12,1,1,3", "Convierta 12ft a in", "Convert 12ft to in", "", R"(12ft\cdot\frac{39.37008in}{3.28084ft}=144in)", "144in"},
      {"ft a km", "79,1,1,4", "Convierta 79ft a km", "Convert 79ft to km", "", R"(79ft\cdot\frac{0.001km}{3.28084ft}=0.0240792km)", "0.0240792km"},
      {"ft a m", "7,1,1,5", "Convierta 7ft a m", "Convert 7ft to m", "", R"(7ft\cdot\frac{1m}{3.28084ft}=2.1336m)", "2.1336m"},
      {"ft a cm", "8,1,1,6", "Convierta 8ft a cm", "Convert 8ft to cm", "", R"(8ft\cdot\frac{100cm}{3.28084ft}=243.84cm)", "243.84cm"},
      {"ft a mm", "45,1,1,7", "Convierta 45ft a mm", "Convert 45ft to mm", "", R"(45ft\cdot\frac{1000mm}{3.28084ft}=13716mm)", "13716mm"},
      {"yd a ft", "124,1,2,1", "Convierta 124yd a ft", "Convert 124yd to ft", "", R"(124yd\cdot\frac{3.28084ft}{1.093613yd}=372ft)", "372ft"},
      {"yd a in", "119,1,2,3", "Convierta 119yd a in", "Convert 119yd to in", "", R"(119yd\cdot\frac{39.37008in}{1.093613yd}=4284in)", "4284in"},
      {"yd a km", "11,1,2,4", "Convierta 11yd a km", "Convert 11yd to km", "", R"(11yd\cdot\frac{0.001km}{1.093613yd}=0.0100584km)", "0.0100584km"},
      {"yd a m", "48,1,2,5", "Convierta 48yd a m", "Convert 48yd to m", "", R"(48yd\cdot\frac{1m}{1.093613yd}=43.8912m)", "43.8912m"},
      {"yd a cm", "85,1,2,6", "Convierta 85yd a cm", "Convert 85yd to cm", "", R"(85yd\cdot\frac{100cm}{1.093613yd}=7772.4cm)", "7772.4cm"},
      {"yd a mm", "122,1,2,7", "Convierta 122yd a mm", "Convert 122yd to mm", "", R"(122yd\cdot\frac{1000mm}{1.093613yd}=111556.8mm)", "111556.8mm"},
      {"in a ft", "14,1,3,1", "Convierta 14in a ft", "Convert 14in to ft", "", R"(14in\cdot\frac{3.28084ft}{39.37008in}=1.166667ft)", "1.166667ft"},
      {"in a yd", "51,1,3,2", "Convierta 51in a yd", "Convert 51in to yd", "", R"(51in\cdot\frac{1.093613yd}{39.37008in}=1.416667yd)", "1.416667yd"},
      {"in a km", "88,1,3,4", "Convierta 88in a km", "Convert 88in to km", "", R"(88in\cdot\frac{0.001km}{39.37008in}=0.0022352km)", "0.0022352km"},
      {"in a m", "100,1,3,5", "Convierta 100in a m", "Convert 100in to m", "", R"(100in\cdot\frac{1m}{39.37008in}=2.54m)", "2.54m"},
      {"in a cm", "50,1,3,6", "Convierta 50in a cm", "Convert 50in to cm", "", R"(50in\cdot\frac{100cm}{39.37008in}=127cm)", "127cm"},
      {"in a mm", "54,1,3,7", "Convierta 54in a mm", "Convert 54in to mm", "", R"(54in\cdot\frac{1000mm}{39.37008in}=1371.6mm)", "1371.6mm"},
      {"km a ft", "91,1,4,1", "Convierta 91km a ft", "Convert 91km to ft", "", R"(91km\cdot\frac{3.28084ft}{0.001km}=298556.4ft)", "298556.4ft"},
      {"km a yd", "128,1,4,2", "Convierta 128km a yd", "Convert 128km to yd", "", R"(128km\cdot\frac{1.093613yd}{0.001km}=139982.5yd)", "139982.5yd"},
      {"km a in", "20,1,4,3", "Convierta 20km a in", "Convert 20km to in", "", R"(20km\cdot\frac{39.37008in}{0.001km}=787401.6in)", "787401.6in"},
      {"km a m", "57,1,4,5", "Convierta 57km a m", "Convert 57km to m", "", R"(57km\cdot\frac{1m}{0.001km}=57000m)", "57000m"},
      {"km a cm", "94,1,4,6", "Convierta 94km a cm", "Convert 94km to cm", "", R"(94km\cdot\frac{100cm}{0.001km}=9400000cm)", "9400000cm"},
      {"km a mm", "131,1,4,7", "Convierta 131km a mm", "Convert 131km to mm", "", R"(131km\cdot\frac{1000mm}{0.001km}=1.31E+08mm)", "1.31E+08mm"},
      {"m a ft", "23,1,5,1", "Convierta 23m a ft", "Convert 23m to ft", "", R"(23m\cdot\frac{3.28084ft}{1m}=75.45932ft)", "75.45932ft"},
      {"m a yd", "60,1,5,2", "Convierta 60m a yd", "Convert 60m to yd", "", R"(60m\cdot\frac{1.093613yd}{1m}=65.6168yd)", "65.6168yd"},
      {"m a in", "5,1,5,3", "Convierta 5m a in", "Convert 5m to in", "", R"(5m\cdot\frac{39.37008in}{1m}=196.8504in)", "196.8504in"},
      {"m a km", "134,1,5,4", "Convierta 134m a km", "Convert 134m to km", "", R"(134m\cdot\frac{0.001km}{1m}=0.134km)", "0.134km"},
      {"m a cm", "26,1,5,6", "Convierta 26m a cm", "Convert 26m to cm", "", R"(26m\cdot\frac{100cm}{1m}=2600cm)", "2600cm"},
      {"m a mm", "63,1,5,7", "Convierta 63m a mm", "Convert 63m to mm", "", R"(63m\cdot\frac{1000mm}{1m}=63000mm)", "63000mm"},
      {"cm a ft", "100,1,6,1", "Convierta 100cm a ft", "Convert 100cm to ft", "", R"(100cm\cdot\frac{3.28084ft}{100cm}=3.28084ft)", "3.28084ft"},
      {"cm a yd", "137,1,6,2", "Convierta 137cm a yd", "Convert 137cm to yd", "", R"(137cm\cdot\frac{1.093613yd}{100cm}=1.49825yd)", "1.49825yd"},
      {"cm a in", "29,1,6,3", "Convierta 29cm a in", "Convert 29cm to in", "", R"(29cm\cdot\frac{39.37008in}{100cm}=11.41732in)", "11.41732in"},
      {"cm a km", "66,1,6,4", "Convierta 66cm a km", "Convert 66cm to km", "", R"(66cm\cdot\frac{0.001km}{100cm}=0.00066km)", "0.00066km"},
      {"cm a m", "103,1,6,5", "Convierta 103cm a m", "Convert 103cm to m", "", R"(103cm\cdot\frac{1m}{100cm}=1.03m)", "1.03m"},
      {"cm a mm", "45,1,6,7", "Convierta 45cm a mm", "Convert 45cm to mm", "", R"(45cm\cdot\frac{1000mm}{100cm}=450mm)", "450mm"},
      {"mm a ft", "32,1,7,1", "Convierta 32mm a ft", "Convert 32mm to ft", "", R"(32mm\cdot\frac{3.28084ft}{1000mm}=0.1049869ft)", "0.1049869ft"},
      {"mm a yd", "69,1,7,2", "Convierta 69mm a yd", "Convert 69mm to yd", "", R"(69mm\cdot\frac{1.093613yd}{1000mm}=0.07545932yd)", "0.07545932yd"},
      {"mm a in", "106,1,7,3", "Convierta 106mm a in", "Convert 106mm to in", "", R"(106mm\cdot\frac{39.37008in}{1000mm}=4.173228in)", "4.173228in"},
      {"mm a km", "5,1,7,4", "Convierta 5mm a km", "Convert 5mm to km", "", R"(5mm\cdot\frac{0.001km}{1000mm}=5E-06km)", "5E-06km"},
      {"mm a m", "35,1,7,5", "Convierta 35mm a m", "Convert 35mm to m", "", R"(35mm\cdot\frac{1m}{1000mm}=0.035m)", "0.035m"},
      {"mm a cm", "72,1,7,6", "Convierta 72mm a cm", "Convert 72mm to cm", "", R"(72mm\cdot\frac{100cm}{1000mm}=7.2cm)", "7.2cm"},
      {"lb a oz", "111,2,1,2", "Convierta 111lb a oz", "Convert 111lb to oz", "", R"(111lb\cdot\frac{35.27396oz}{2.204623lb}=1776oz)", "1776oz"},
      {"lb a t", "146,2,1,3", "Convierta 146lb a t", "Convert 146lb to t", "", R"(146lb\cdot\frac{0.001t}{2.204623lb}=0.06622449t)", "0.06622449t"},
      {"lb a kg", "38,2,1,4", "Convierta 38lb a kg", "Convert 38lb to kg", "", R"(38lb\cdot\frac{1kg}{2.204623lb}=17.23651kg)", "17.23651kg"},
      {"lb a g", "75,2,1,5", "Convierta 75lb a g", "Convert 75lb to g", "", R"(75lb\cdot\frac{1000g}{2.204623lb}=34019.43g)", "34019.43g"},
      {"lb a mg", "6,2,1,6", "Convierta 6lb a mg", "Convert 6lb to mg", "", R"(6lb\cdot\frac{1000000mg}{2.204623lb}=2721554mg)", "2721554mg"},
      {"oz a lb", "16,2,2,1", "Convierta 16oz a lb", "Convert 16oz to lb", "", R"(16oz\cdot\frac{2.204623lb}{35.27396oz}=1lb)", "1lb"},
      {"oz a t", "41,2,2,3", "Convierta 41oz a t", "Convert 41oz to t", "", R"(41oz\cdot\frac{0.001t}{35.27396oz}=0.00116233t)", "0.00116233t"},
      {"oz a kg", "78,2,2,4", "Convierta 78oz a kg", "Convert 78oz to kg", "", R"(78oz\cdot\frac{1kg}{35.27396oz}=2.211263kg)", "2.211263kg"},
      {"oz a g", "115,2,2,5", "Convierta 115oz a g", "Convert 115oz to g", "", R"(115oz\cdot\frac{1000g}{35.27396oz}=3260.195g)", "3260.195g"},
      {"oz a mg", "7,2,2,6", "Convierta 7oz a mg", "Convert 7oz to mg", "", R"(7oz\cdot\frac{1000000mg}{35.27396oz}=198446.7mg)", "198446.7mg"},
      {"t a lb", "44,2,3,1", "Convierta 44t a lb", "Convert 44t to lb", "", R"(44t\cdot\frac{2.204623lb}{0.001t}=97003.4lb)", "97003.4lb"},
      {"t a oz", "81,2,3,2", "Convierta 81t a oz", "Convert 81t to oz", "", R"(81t\cdot\frac{35.27396oz}{0.001t}=2857191oz)", "2857191oz"},
      {"t a kg", "118,2,3,4", "Convierta 118t a kg", "Convert 118t to kg", "", R"(118t\cdot\frac{1kg}{0.001t}=118000kg)", "118000kg"},
      {"t a g", "10,2,3,5", "Convierta 10t a g", "Convert 10t to g", "", R"(10t\cdot\frac{1000g}{0.001t}=1E+07g)", "1E+07g"},
      {"t a mg", "149,2,3,6", "Convierta 149t a mg", "Convert 149t to mg", "", R"(149t\cdot\frac{1000000mg}{0.001t}=1.49E+11mg)", "1.49E+11mg"},
      {"kg a lb", "84,2,4,1", "Convierta 84kg a lb", "Convert 84kg to lb", "", R"(84kg\cdot\frac{2.204623lb}{1kg}=185.1883lb)", "185.1883lb"},
      {"kg a oz", "121,2,4,2", "Convierta 121kg a oz", "Convert 121kg to oz", "", R"(121kg\cdot\frac{35.27396oz}{1kg}=4268.149oz)", "4268.149oz"},
      {"kg a t", "13,2,4,3", "Convierta 13kg a t", "Convert 13kg to t", "", R"(13kg\cdot\frac{0.001t}{1kg}=0.013t)", "0.013t"},
      {"kg a g", "50,2,4,5", "Convierta 50kg a g", "Convert 50kg to g", "", R"(50kg\cdot\frac{1000g}{1kg}=50000g)", "50000g"},
      {"kg a mg", "87,2,4,6", "Convierta 87kg a mg", "Convert 87kg to mg", "", R"(87kg\cdot\frac{1000000mg}{1kg}=8.7E+07mg)", "8.7E+07mg"},
      {"g a lb", "124,2,5,1", "Convierta 124g a lb", "Convert 124g to lb", "", R"(124g\cdot\frac{2.204623lb}{1000g}=0.2733732lb)", "0.2733732lb"},
      {"g a oz", "16,2,5,2", "Convierta 16g a oz", "Convert 16g to oz", "", R"(16g\cdot\frac{35.27396oz}{1000g}=0.5643834oz)", "0.5643834oz"},
      {"g a t", "53,2,5,3", "Convierta 53g a t", "Convert 53g to t", "", R"(53g\cdot\frac{0.001t}{1000g}=5.3E-05t)", "5.3E-05t"},
      {"g a kg", "90,2,5,4", "Convierta 90g a kg", "Convert 90g to kg", "", R"(90g\cdot\frac{1kg}{1000g}=0.09kg)", "0.09kg"},
      {"g a mg", "127,2,5,6", "Convierta 127g a mg", "Convert 127g to mg", "", R"(127g\cdot\frac{1000000mg}{1000g}=127000mg)", "127000mg"},
      {"mg a lb", "19,2,6,1", "Convierta 19mg a lb", "Convert 19mg to lb", "", R"(19mg\cdot\frac{2.204623lb}{1000000mg}=4.188783E-05lb)", "4.188783E-05lb"},
      {"mg a oz", "56,2,6,2", "Convierta 56mg a oz", "Convert 56mg to oz", "", R"(56mg\cdot\frac{35.27396oz}{1000000mg}=0.001975342oz)", "0.001975342oz"},
      {"mg a t", "93,2,6,3", "Convierta 93mg a t", "Convert 93mg to t", "", R"(93mg\cdot\frac{0.001t}{1000000mg}=9.3E-08t)", "9.3E-08t"},
      {"mg a kg", "130,2,6,4", "Convierta 130mg a kg", "Convert 130mg to kg", "", R"(130mg\cdot\frac{1kg}{1000000mg}=0.00013kg)", "0.00013kg"},
      {"mg a g", "22,2,6,5", "Convierta 22mg a g", "Convert 22mg to g", "", R"(22mg\cdot\frac{1000g}{1000000mg}=0.022g)", "0.022g"},
      {"h a min", "59,3,1,2", "Convierta 59h a min", "Convert 59h to min", "", R"(59h\cdot\frac{60min}{1h}=3540min)", "3540min"},
      {"h a s", "96,3,1,3", "Convierta 96h a s", "Convert 96h to s", "", R"(96h\cdot\frac{3600s}{1h}=345600s)", "345600s"},
      {"min a h", "13,3,2,1", "Convierta 13min a h", "Convert 13min to h", "", R"(13min\cdot\frac{1h}{60min}=0.2166667h)", "0.2166667h"},
      {"min a s", "25,3,2,3", "Convierta 25min a s", "Convert 25min to s", "", R"(25min\cdot\frac{60s}{1min}=1500s)", "1500s"},
      {"s a h", "90,3,3,1", "Convierta 90s a h", "Convert 90s to h", "", R"(90s\cdot\frac{1h}{3600s}=0.025h)", "0.025h"},
      {"s a min", "30,3,3,2", "Convierta 30s a min", "Convert 30s to min", "", R"(30s\cdot\frac{1min}{60s}=0.5min)", "0.5min"},
  };
  return pares;
}

// The table has 42 length, 30 mass and 6 time rows, one for each ordered pair. A unit added to a
// list needs a row in both directions with each unit already there, and the later indexes in the
// draws shift unless it goes last.
TEST(ConversionTest, EveryUnitPairInBothLanguages) { testing::EsperarVariantes("Conversion", Pares()); }

// The result goes before the derivation; no data block, sheet or legend.
TEST(ConversionTest, SendsTheResultFirstAndNoDataSheetOrLegend) {
  testing::CultureScope cultura("en-US");
  // Two problems of four draws each: amount 45, magnitude 1 (length), source unit 6 (cm), target
  // unit 7 (mm). They are the same on purpose, so the second one also tests whether a repeat is
  // accepted.
  testing::AppHarness h({.draws = "45,1,6,7,45,1,6,7", .settings = {{"idioma", 1}}});
  h.Open("Conversion");
  // Comparing the whole list fixes the order and also the absences: a "datos" or "unidades" area,
  // such as the scientific-notation drill sends, would make it fail.
  EXPECT_EQ(h.record.Areas(),
            (std::vector<std::string>{"enunciado", "resultado", "pasopaso", "titulo1", "titulo2", "tituloexp"}));
  // Clearing here limits the next list to what the button sends, which shows that the two titles
  // and the panel go out at the start and not again.
  h.record.Clear();
  h.Press("BotonNuevo");
  EXPECT_EQ(h.record.Areas(), (std::vector<std::string>{"enunciado", "resultado", "pasopaso"}));
  // Nothing excludes the problem just shown.
  EXPECT_EQ(h.record.Last("pasopaso"), R"(45cm\cdot\frac{1000mm}{100cm}=450mm)");
  // The eight scripted values must be used up exactly, four to a problem. If the source were not a
  // ReplayRandom, the reference cast would throw and the test would fail rather than pass
  // unnoticed.
  EXPECT_EQ(dynamic_cast<const services::ReplayRandom&>(*h.app->source).remaining(), 0u);
}

// No legend and no sheet in any language.
TEST(ConversionTest, TheLanguageFlagChoosesStatementTitleAndPanel) {
  // Shared by the rows for 1, 2 and -1: flag 0 selects English, and these other values fall back
  // to Spanish.
  const std::string es = "Conversion de Unidades basicas";
  // A row gives the flag, the title, the explanation panel, the legend (empty in all four) and the
  // statement. The draws stay the same, so the rows differ by language alone.
  testing::EsperarInicio("Conversion", "45,1,6,7",
                         {
                             {0, "Basic Unit Conversion", "ExplicationConversiones", "", "Convert 45cm to mm"},
                             {1, es, "ExplicacionConversiones", "", "Convierta 45cm a mm"},
                             {2, es, "ExplicacionConversiones", "", "Convierta 45cm a mm"},
                             {-1, es, "ExplicacionConversiones", "", "Convierta 45cm a mm"},
                         },
                         {});
}

// A unit factor as a fraction of whole numbers: units per metre or kilogram, seconds per
// unit of time; the lists in the order the pickers draw from. The imperial units by their
// definitions: 0.3048 m, 0.9144 m, 0.0254 m, 0.45359237 kg, and 16 oz to the pound.
struct Factor {
  // The unit as it is written after a number. The full sweep uses its length to cut the number out
  // of a shown result, so it must match the drill's text exactly.
  const char* unidad;
  // Numerator and denominator stay whole so that Exacta never works with a rounded factor. Both
  // must be positive, as Exacta divides by the numerator of one unit and the denominator of the
  // other.
  std::int64_t numerador;
  std::int64_t denominador;
};
// A unit's place plus one is the value drawn for it, so reordering this list would pair draws with
// the wrong units. A foot is 3048/10000 m, which makes 10000/3048 = 3.28084 ft to the metre.
const std::vector<Factor> kLongitud = {{"ft", 10000, 3048}, {"yd", 10000, 9144}, {"in", 10000, 254}, {"km", 1, 1000},
                                       {"m", 1, 1},         {"cm", 100, 1},      {"mm", 1000, 1}};
// A pound is 45359237/100000000 kg, so its factor is the inverse, about 2.204623 lb to the
// kilogram. The ounce has the same denominator and 16 times the numerator, about 35.27396.
const std::vector<Factor> kMasa = {{"lb", 100000000, 45359237}, {"oz", 1600000000, 45359237}, {"t", 1, 1000},
                                   {"kg", 1, 1},                {"g", 1000, 1},                  {"mg", 1000000, 1}};
// These factors run the other way from the two lists above: seconds in one unit, not units in one
// base unit. Exacta needs its last argument to be true for them.
const std::vector<Factor> kTiempo = {{"h", 3600, 1}, {"min", 60, 1}, {"s", 1, 1}};

// The exact answer rounded half up to seven significant digits, read as a double.
double Exacta(int cantidad, const Factor& de, const Factor& a, bool tiempo) {
  // For length and mass the target's factor goes on top: 7 ft to m is 7 × 1 / (10000/3048) =
  // 2.1336. For time the source's does: 59 h to min is 59 × 3600 / 60 = 3540.
  const Factor& arriba = tiempo ? de : a;
  const Factor& abajo = tiempo ? a : de;
  // The 128 bits are needed even before scaling: 149 lb to oz gives 149 × 1600000000 × 45359237,
  // about 1.08E+19, which is beyond the range of a signed 64-bit integer.
  __int128 p = static_cast<__int128>(cantidad) * arriba.numerador * abajo.denominador;
  __int128 q = static_cast<__int128>(arriba.denominador) * abajo.numerador;
  // The two loops bring p / q into [1000000, 10000000), so that its whole part has seven digits.
  // For 7 ft to m, p / q starts at 21336 / 10000; six steps of the first loop make it 2133600 with
  // k = 6. For 131 km to mm it starts at 131000000 and the second loop ends with k = -2. The
  // amount must be above zero, or the first loop would never end.
  int k = 0;  // the answer is p / q × 10^-k
  while (p < q * 1000000) p *= 10, ++k;
  while (p >= q * 10000000) q *= 10, --k;
  // Adding half of q before the whole-number division rounds half up without floating point: 5 ft
  // to yd scales to 1666666.67 and gives 1666667. If rounding reaches 10000000, the value is still
  // right, since k has not changed.
  std::int64_t n = static_cast<std::int64_t>((2 * p + q) / (2 * q));
  // Going through text such as "2133600e-6" gives the double that parsing the shown decimal also
  // gives. Multiplying by a power of ten could round a second time and break the exact comparison
  // in the test below.
  return *numbers::ParseDouble(std::to_string(n) + "e" + std::to_string(-k));
}

// Every amount of every pair: the shown answer is the exact one to all its digits (single
// precision misses the last digit in more than one problem in ten), in the result and at
// the end of the derivation.
TEST(ConversionTest, EveryAnswerIsRightToEveryDigitShown) {
  testing::CultureScope cultura("en-US");
  struct Problema {
    int cantidad;
    // Both pointers refer to elements of the constant lists above, which outlive the test.
    const Factor* de;
    const Factor* a;
    bool tiempo;
  };
  // Runs in step with the script: entry k describes the problem made by the k-th group of four
  // draws.
  std::vector<Problema> problemas;
  // One script for the whole sweep: 78 pairs × 145 amounts make 11310 problems and 45240 draws.
  std::string draws;
  // Raised at the top of the loop, so it is 1, 2 and 3 for length, mass and time, the values the
  // drill draws. The lists must therefore be visited in this order.
  int magnitud = 0;
  for (const std::vector<Factor>* lista : {&kLongitud, &kMasa, &kTiempo}) {
    ++magnitud;
    for (std::size_t i = 0; i < lista->size(); ++i)
      for (std::size_t j = 0; j < lista->size(); ++j) {
        // A pair of equal units can't be scripted: the drill would draw the target again and take
        // the next problem's amount as a unit, putting the rest of the script out of step.
        if (i == j) continue;
        for (int cantidad = 5; cantidad < 150; ++cantidad) {
          problemas.push_back({cantidad, &(*lista)[i], &(*lista)[j], magnitud == 3});
          // The indexes count from 0 and the draws from 1, hence the + 1. The script begins
          // "5,1,1,2": 5 ft to yd.
          draws += (draws.empty() ? "" : ",") + std::to_string(cantidad) + "," + std::to_string(magnitud) + "," +
                   std::to_string(i + 1) + "," + std::to_string(j + 1);
        }
      }
  }
  testing::AppHarness h({.draws = draws, .settings = {{"idioma", 1}}});
  h.Open("Conversion");
  int errores = 0;
  for (std::size_t k = 0; k < problemas.size(); ++k) {
    // Opening the drill has already shown the first problem, so the button is pressed only from
    // the second one on.
    if (k > 0) {
      // Drops the previous problem's texts, so that they can't be taken for the answer to this
      // one.
      h.record.Clear();
      h.Press("BotonNuevo");
    }
    const Problema& p = problemas[k];
    const std::string unidad = p.a->unidad;
    const std::string resultado = h.record.Last("resultado");
    // If the result were shorter than the unit, the subtraction would wrap to a huge count and
    // substr would return the whole text. It doesn't throw, and the ends_with check below then
    // counts the problem as an error.
    const std::string numero = resultado.substr(0, resultado.size() - unidad.size());
    const double esperado = Exacta(p.cantidad, *p.de, *p.a, p.tiempo);
    // Exact equality of doubles works here because both sides are parsed from decimal text. The
    // "=" in the derivation check makes the whole number match: without it, a derivation ending in
    // 13716mm would also fit a result of 716mm.
    const bool bien = resultado.ends_with(unidad) && numbers::ParseDouble(numero) == esperado &&
                      h.record.Last("pasopaso").ends_with("=" + resultado);
    // The counter is raised for each wrong problem, but only the first five are printed, so a
    // mistake that affects a whole list doesn't flood the output.
    if (!bien && errores++ < 5)
      ADD_FAILURE() << p.cantidad << p.de->unidad << " to " << unidad << ": " << resultado << ", expected "
                    << numbers::ToTextAsFloat(esperado);
  }
  EXPECT_EQ(errores, 0);
  // An empty script shows that the problems took exactly four draws each and that the list and the
  // drill stayed in step to the end.
  EXPECT_EQ(dynamic_cast<const services::ReplayRandom&>(*h.app->source).remaining(), 0u);
}

// The target unit is drawn again while it is the source unit; every redraw is a real draw.
TEST(ConversionTest, TheTargetUnitIsDrawnAgainWhileItIsTheSource) {
  testing::CultureScope cultura("en-US");
  // Amount 120, magnitude 3 (time), source 2 (min); then the target comes up as 2 twice and is
  // refused, and 1 (h) is taken.
  testing::AppHarness h({.draws = "120,3,2,2,2,1", .settings = {{"idioma", 1}}});
  h.Open("Conversion");
  EXPECT_EQ(h.record.Last("pasopaso"), R"(120min\cdot\frac{1h}{60min}=2h)");
  // Nothing left means that both refused targets used up a scripted value; a drill that picked
  // another unit without drawing would leave some over.
  EXPECT_EQ(dynamic_cast<const services::ReplayRandom&>(*h.app->source).remaining(), 0u);
}

// The amount from [5, 150), the magnitude from [1, 4), each unit from [1, n + 1) of its list.
TEST(ConversionTest, DrawRanges) {
  testing::CultureScope cultura("en-US");
  const struct {
    const char* draws;
    // True where the four draws are in range. The accepted scripts join the lowest and highest
    // amounts with the end units of each list. Each refused one has a single value just outside
    // its range, so the failure can be put down to that bound. Unit 7 is accepted for length and
    // refused for mass, which shows that the limit follows the list drawn from.
    bool tomado;
  } casos[] = {
      {"5,1,1,7", true},    {"149,1,7,1", true},  {"5,2,1,6", true},     {"149,2,6,1", true},
      {"5,3,1,3", true},    {"149,3,3,1", true},  {"4,1,1,7", false},    {"150,1,1,7", false},
      {"5,0,1,7", false},   {"5,4,1,3", false},   {"5,1,0,7", false},    {"5,1,8,7", false},
      {"5,1,1,8", false},   {"5,2,7,1", false},   {"5,2,1,7", false},    {"5,3,4,1", false},
      {"5,3,1,4", false},   {"5,3,1,0", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.draws);
    // A new harness for each case gives it a script of its own, so a refused draw can't affect the
    // next case.
    testing::AppHarness h({.draws = c.draws, .settings = {{"idioma", 1}}});
    if (c.tomado) {
      EXPECT_NO_THROW(h.Open("Conversion"));
      EXPECT_EQ(dynamic_cast<const services::ReplayRandom&>(*h.app->source).remaining(), 0u);
    } else {
      // The replayed source throws when a scripted value lies outside the range asked for, so the
      // exception comes from the drill's own bounds.
      EXPECT_THROW(h.Open("Conversion"), services::ReplayError);
    }
  }
}

// The numbers follow the current culture.
TEST(ConversionTest, ACommaCultureShowsDecimalCommas) {
  testing::CultureScope cultura("es-ES");
  // The same draws as the "ft a m" row of the table, so the separator is the one thing that
  // differs from the text expected there.
  testing::AppHarness h({.draws = "7,1,1,5", .settings = {{"idioma", 1}}});
  h.Open("Conversion");
  // The comma must appear in the factor as well as in the answer, as both are written with the
  // current culture.
  EXPECT_EQ(h.record.Last("pasopaso"), R"(7ft\cdot\frac{1m}{3,28084ft}=2,1336m)");
  EXPECT_EQ(h.record.Last("resultado"), "2,1336m");
}

}  // namespace
}  // namespace velmora
