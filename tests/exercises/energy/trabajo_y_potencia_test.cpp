// Work and power: every variant's texts in both languages from scripted draws, what each
// solver sends and in which order, the crane's weight by value, the start texts, new
// problems, the draw ranges, the display symbols, and the solvers no variant reaches.

#include "exercises/energy/trabajo_y_potencia.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "exercises/energy/trabajo_y_potencia_texts.h"
#include "platform/services/random.h"
#include "tests/support/app_harness.h"
#include "tests/support/inicio.h"
#include "tests/support/variantes.h"

namespace velmora {
namespace {

// The derivation as the last solver sends it: open, never closed; solving blocks joined
// by the separator with a blank before "\\".
std::string Enviada(const std::string& paso1, const std::string& paso2 = "") {
  return R"(\begin{align})" + paso1 + (paso2.empty() ? "" : R"(\end{align} \\ \begin{align})" + paso2);
}

// Expected values worked in single precision and cut toward zero to two decimals; the
// result shown is the last solver's line without its "\\".
const std::vector<testing::Variante>& Casos() {
  static const std::vector<testing::Variante> casos = {
      // 75·12·cos 0° = 900, exactly F·d.
      {"variante 1", "1,75,12",
       "Se empuja un cajón con una fuerza de 75 N a lo largo de una distancia horizontal de 12 metros. ¿Cuánto "
       "trabajo se realiza sobre el cajón?",
       "A box is pushed with a force of 75 N over a horizontal distance of 12 meters. How much work is done on the "
       "box?",
       R"(F = 75N\\d = 12m\\θ = 0°\\W= ?\\)", Enviada(R"(W&=Fdcosθ\\W&=75N\cdot12m\cdot{cos0°}\\W&=900J\\)"),
       "W&=900J"},
      // 157/(4·cos 0°) = 39.25; the factor shows as 1.
      {"variante 2", "2,157,4",
       "Se realiza un trabajo de 157 J al levantar verticalmente una silla a una altura de 4 metros con una fuerza "
       "constante. ¿Cual es el peso de la silla?",
       "A work of 157 J is done by lifting a chair vertically to a height of 4 meters with a constant force. What is "
       "the weight of the chair?",
       R"(W = 157J\\d = 4m\\θ = 0°\\F= ?\\)",
       Enviada(R"(F&=\frac{W}{dcosθ}\\F&=\frac{157J}{4m\cdot1}\\F&=39.25N\\)"), "F&=39.25N"},
      // 75·12·cos 25° = 815.677… → 815.67.
      {"variante 3", "3,75,12,25",
       "Se jala una caja con una fuerza constante de 75 N de angulo de 25° respecto al desplazamiento a lo largo de "
       "una distancia de 12 metros. ¿Cuánto trabajo se realiza en el proceso?",
       "A box is pulled with a constant force of 75 N at an angle of 25° with respect to the displacement over a "
       "distance of 12 meters. How much work is done in the process?",
       R"(F = 75N\\d = 12m\\θ = 25°\\W= ?\\)",
       Enviada(R"(W&=Fdcosθ\\W&=75N\cdot12m\cdot{cos25°}\\W&=815.67J\\)"), "W&=815.67J"},
      // W is still 0: F = m·a = 60, its line already showing it; then W = 60·40. The result
      // area ends with the work alone.
      {"variante 4", "4,20,3,40",
       "Cuanto trabajo se necesita realizar para empujar horizontalmente una peluche gigante de 20 Kg mientras se "
       "mantiene una aceleracion constante de 3 m/s² por 40 metros?",
       "How much work is needed to push a giant plushie of 20 Kg horizontally while maintaining a constant "
       "acceleration of 3 m/s² per 40 meters?",
       R"(d = 40m\\θ = 0°\\m = 20Kg\\a = 3m/s²\\F= ?\\W=?\\)",
       Enviada(R"(F&=ma\\F&=20Kg\cdot3m/s²=60N\\F&=60N\\)", R"(W&=Fdcosθ\\W&=60N\cdot40m\cdot{cos0°}\\W&=2400J\\)"),
       "W&=2400J"},
      // 19·29·cos 20° = 517.770… → 517.77.
      {"variante 5", "5,19,29,20",
       "Si empujas una lavadora con una fuerza de 19 N y con un angulo de 20 grados respecto a un movimiento de 29 "
       "metros. ¿Cuanto Trabajo se realizaria en la lavadora?",
       "If you push a washing machine with a force of 19 N and with an angle of 20 degrees with respect to a "
       "movement of 29 meters. How much work would be done in the machine?",
       R"(F = 19N\\d = 29m\\θ = 20°\\W= ?\\)",
       Enviada(R"(W&=Fdcosθ\\W&=19N\cdot29m\cdot{cos20°}\\W&=517.77J\\)"), "W&=517.77J"},
      // 49·29·cos 40° = 1088.549… → 1088.54.
      {"variante 6", "6,49,29,40",
       "Si empujas una caja con una fuerza de 49 N y con un angulo de 40 grados respecto a un movimiento de 29 "
       "metros. ¿Cuanto Trabajo se realizaria en la caja?",
       "If you push a box with a force of 49 N and with an angle of 40 degrees with respect to a movement of 29 "
       "meters. How much work would be done in the box?",
       R"(F = 49N\\d = 29m\\θ = 40°\\W= ?\\)",
       Enviada(R"(W&=Fdcosθ\\W&=49N\cdot29m\cdot{cos40°}\\W&=1088.54J\\)"), "W&=1088.54J"},
      // 40 bags of 25 kg weigh 1000·9.8 = 9800 N; W = 9800·3 = 29400, P = 29400/7 = 4200.
      {"variante 7", "7,40,25,7,3",
       "Calcular la potencia de una grúa que es capaz de levantar 40 bultos de cemento hasta una altura de 3 metros "
       "en un tiempo de 7 segundos, si cada bulto tiene una masa de 25 Kg.",
       "Calculate the power of a crane that is capable of lifting 40 lumps of cement to a height of 3 meters in a "
       "time of 7 seconds, if each lump has a mass of 25 Kg.",
       R"(F = 9800N\\d = 3m\\t = 7s\\θ = 0°\\W= ?\\p=?\\)",
       Enviada(R"(W&=Fdcosθ\\W&=9800N\cdot3m\cdot{cos0°}\\W&=29400J\\)",
               R"(P&=\frac{W}{t}\\P&=\frac{29400J}{7s}\\P&=4200W\\)"),
       "P&=4200W"},
  };
  return casos;
}

TEST(TrabajoYPotenciaTest, EveryVariantInBothLanguages) { testing::EsperarVariantes("TrabajoYPotencia", Casos()); }

// The problem's own sends, in order: statement, data, then each solver's derivation so far
// and its result; the closed derivation is never sent.
std::vector<std::pair<std::string, std::string>> Envios(const testing::TextRecord& record) {
  std::vector<std::pair<std::string, std::string>> envios;
  for (const auto& envio : record.order)
    if (envio.first == "enunciado" || envio.first == "datos" || envio.first == "pasopaso" ||
        envio.first == "resultado")
      envios.push_back(envio);
  return envios;
}

TEST(TrabajoYPotenciaTest, EachSolverSendsItsDerivationAndResult) {
  testing::CultureScope culture("en-US");
  for (const testing::Variante* v : {&Casos()[0], &Casos()[3]}) {
    SCOPED_TRACE(v->nombre);
    testing::AppHarness h({.draws = v->draws, .settings = {{"idioma", 1}}});
    h.Open("TrabajoYPotencia");
    std::vector<std::pair<std::string, std::string>> esperado = {{"enunciado", v->es}, {"datos", v->datos}};
    if (v == &Casos()[3])
      esperado.insert(esperado.end(), {{"pasopaso", Enviada(R"(F&=ma\\F&=20Kg\cdot3m/s²=60N\\F&=60N\\)")},
                                       {"resultado", "F&=60N"}});
    esperado.insert(esperado.end(), {{"pasopaso", v->pasopaso}, {"resultado", v->resultado}});
    EXPECT_EQ(Envios(h.record), esperado);
    for (const std::string& paso : h.record.texts["pasopaso"])
      EXPECT_FALSE(std::string_view(paso).ends_with(R"(\end{align})")) << "never closed";
  }
}

// The stored derivation goes on after the last solver: a separator per sought slot, set or
// not, none of it sent. The speed's solver, which no code reaches, shows it, with the
// time's and the speed's units unset and the division by a time of 0.
TEST(TrabajoYPotenciaTest, StoredDerivationEndsWithEverySlotsSeparator) {
  testing::CultureScope culture("en-US");
  testing::AppHarness h({.draws = "1,75,12", .settings = {{"idioma", 1}}});
  h.Open("TrabajoYPotencia");
  TrabajoYPotencia* x = h.FindComponent<TrabajoYPotencia>("TrabajoYPotencia");
  ASSERT_NE(x, nullptr);
  h.record.Clear();
  x->ResolverV();
  const std::string separador = R"(\end{align} \\ \begin{align})";
  EXPECT_EQ(h.record.Last("pasopaso"), R"(\begin{align}W&=Fdcosθ\\W&=75N\cdot12m\cdot{cos0°}\\W&=900J\\)" +
                                           separador + separador + separador +
                                           R"(v&=\frac{d}{t}\\v&=\frac{12m}{0}\\v&=-2.147484E+07\\)");
  EXPECT_EQ(h.record.Last("resultado"), "v&=-2.147484E+07");
  // A code no solver takes, "v" included, sends nothing and still appends the separator.
  h.record.Clear();
  for (const MaybeText& codigo : {MaybeText("v"), MaybeText("F"), MaybeText("w"), MaybeText(std::nullopt)})
    x->ResolverEnunciado(codigo);
  EXPECT_EQ(h.record.Count("pasopaso"), 0u);
  x->ResolverW();
  const std::string paso = h.record.Last("pasopaso");
  const std::string cola = R"(v&=\frac{d}{t}\\v&=\frac{12m}{0}\\v&=-2.147484E+07\\)" + separador +
                           separador + separador + separador + R"(W&=Fdcosθ\\)";
  EXPECT_NE(paso.find(cola), std::string::npos);
}

// The crane lifts the bags' weight, their whole mass times 9.8: the force, the work and the
// power follow from it. 851·9.8 is 8339.8 as a float just below it, so three times it cuts
// to 25019.39.
TEST(TrabajoYPotenciaTest, CraneLiftsTheWeightOfTheBags) {
  testing::CultureScope culture("en-US");
  const struct {
    const char* draws;
    const char* fuerza;
    const char* trabajo;
    const char* potencia;
  } casos[] = {
      {"7,40,25,7,3", "9800N", "29400J", "4200W"},
      {"7,30,20,2,1", "5880N", "5880J", "2940W"},
      {"7,37,23,7,3", "8339.8N", "25019.39J", "3574.19W"},
      {"7,49,49,14,4", "23529.8N", "94119.2J", "6722.8W"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.draws);
    testing::AppHarness h({.draws = c.draws, .settings = {{"idioma", 1}}});
    h.Open("TrabajoYPotencia");
    EXPECT_EQ(h.record.Last("datos").rfind(std::string("F = ") + c.fuerza + R"(\\)", 0), 0u);
    EXPECT_NE(h.record.Last("pasopaso").find(std::string("W&=") + c.trabajo + R"(\\)"), std::string::npos);
    EXPECT_EQ(h.record.Last("resultado"), std::string("P&=") + c.potencia);
  }
}

TEST(TrabajoYPotenciaTest, StartTextsFollowTheLanguageAndComeAfterTheProblem) {
  const char* leyendaEn =
      R"(Magnitudes and Units:\\F = Force (N=Kg m/s²)\\m = Mass (Kg)\\t = Time (s)\\a = Acceleration (m/s²)\\d = Displacement (m)\\W = Work (J)\\p = Power (W)\\θ = Angle Theta, angle between the force vector and the displacement vector\\\\Note: In cases where something is lifted, the weight of the object is the force necessary to lift it. That is, P = F)";
  const char* leyendaEs =
      R"(Magnitudes y Unidades:\\F = Fuerza (N=Kg m/s²)\\m = Masa (Kg)\\t = Tiempo (s)\\a = Aceleracion (m/s²)\\d = Desplazamiento (m)\\W = Trabajo (J)\\p = Potencia (W)\\θ = Angulo Theta, angulo entre el vector fuerza y el vector de desplazamiento\\\\Nota: En los casos donde se levanta algo, el peso del objeto es la fuerza necesaria para levantarlo. Osea P = F)";
  const std::string& es = Casos()[0].es;
  testing::EsperarInicio("TrabajoYPotencia", Casos()[0].draws,
                         {{0, "Work and Power", "ExplicationTrabajoYPotencia", leyendaEn, Casos()[0].en},
                          {1, "Trabajo y Potencia", "ExplicacionTrabajoYPotencia", leyendaEs, es},
                          {2, "Trabajo y Potencia", "ExplicacionTrabajoYPotencia", leyendaEs, es},
                          {-1, "Trabajo y Potencia", "ExplicacionTrabajoYPotencia", leyendaEs, es}},
                         {R"(P&=\frac{W}{t})", "W&=Fdcosθ"});
  testing::EsperarProblemaAntesDeLaHoja("TrabajoYPotencia", Casos()[0].draws);
}

// Each problem starts from nothing: the plushie's mass and acceleration, the crane's time
// and power stay with their own variants.
TEST(TrabajoYPotenciaTest, NewProblemsNeverRepeatTheVariantAndKeepNothingOfTheLastOne) {
  testing::EsperarRecorrido("TrabajoYPotencia", Casos());
}

TEST(TrabajoYPotenciaTest, DrawRangesOfEveryVariant) {
  const testing::Rango distancia{"10", "29", "9", "30"};
  testing::EsperarRangos("TrabajoYPotencia", {
      {"1", {{"50", "119", "49", "120"}, {"5", "29", "4", "30"}}},
      {"2", {{"80", "159", "79", "160"}, {"1", "5", "0", "6"}}},
      {"3", {{"30", "79", "29", "80"}, distancia, {"20", "39", "19", "40"}}},
      {"4", {{"10", "29", "9", "30"}, {"1", "4", "0", "5"}, {"30", "49", "29", "50"}}},
      {"5", {{"5", "19", "4", "20"}, distancia, {"1", "20", "0", "21"}}},
      {"6", {{"20", "49", "19", "50"}, distancia, {"19", "40", "18", "41"}}},
      {"7", {{"30", "49", "29", "50"}, {"20", "49", "19", "50"}, {"2", "14", "1", "15"}, {"1", "4", "0", "5"}}},
  });
  for (const char* variante : {"0", "8"}) {
    testing::AppHarness h({.draws = variante, .settings = {{"idioma", 1}}});
    EXPECT_THROW(h.Open("TrabajoYPotencia"), services::ReplayError) << variante;
  }
}

TEST(TrabajoYPotenciaTest, DisplaySymbolsAreTheCodeUnlessNamed) {
  testing::AppHarness h({.draws = "1,75,12", .settings = {{"idioma", 1}}});
  h.Open("TrabajoYPotencia");
  const TrabajoYPotencia* x = h.FindComponent<TrabajoYPotencia>("TrabajoYPotencia");
  ASSERT_NE(x, nullptr);
  const struct {
    MaybeText codigo;
    MaybeText simbolo;
  } casos[] = {{"th", "θ"}, {"f", "F"}, {"W", "W"}, {"d", "d"}, {"a", "a"},  {"m", "m"},
               {"t", "t"},  {"v", "v"}, {"p", "p"}, {"F", "F"}, {"TH", "TH"}, {std::nullopt, std::nullopt}};
  for (const auto& c : casos) EXPECT_EQ(x->EscribirIncognita(c.codigo), c.simbolo) << Shown(c.codigo);
}

// The solvers' rows on fields of their own: the forms no variant asks for, the cosine factor
// shown untruncated, and an angle of 90°, whose cosine is not quite 0.
class Datos {
 public:
  Datos()
      : magnitudes_{{&f, &fu}, {&W, &Wu}, {&d, &du}, {&t, &tu}, {&p, &pu}, {&th, &thu}, {&v, &vu}, {&m, &mu}, {&a, &au}},
        escritor(magnitudes_, trabajo_y_potencia::kCabezas, PasoPaso, Resultado, trabajo_y_potencia::kCierre) {}

  float f = 0, W = 0, d = 0, t = 0, p = 0, th = 0, v = 0, m = 0, a = 0;
  MaybeText fu = std::string("N"), Wu = std::string("J"), du = std::string("m"), tu = std::string("s"),
            pu = std::string("W"), thu = std::string("°"), vu, mu = std::string("Kg"), au = std::string("m/s²");
  std::string PasoPaso, Resultado;

 private:
  Magnitudes magnitudes_;

 public:
  Escritor escritor;
};

TEST(TrabajoYPotenciaTest, FormsNoVariantReaches) {
  testing::CultureScope culture("en-US");
  namespace tp = trabajo_y_potencia;
  const struct {
    const char* nombre;
    void (*datos)(Datos&);
    const std::vector<Paso>* casos;
    const char* lineas;
  } casos[] = {
      // With a power and a time, W = p·t: 428.57·7 = 2999.99.
      {"W from power", [](Datos& x) { x.p = 428.57f, x.t = 7, x.f = 75, x.d = 12; }, &tp::kW,
       R"(W&=pt\\W&=428.57W\cdot7s\\W&=2999.99J\\)"},
      {"t", [](Datos& x) { x.W = 3000, x.p = 428.57f; }, &tp::kT, R"(t&=\frac{W}{p}\\t&=\frac{3000J}{428.57W}\\t&=7s\\)"},
      // cos 25° shown with its seven digits: 815.67/(75·0.9063078) = 11.9998… → 11.99.
      {"d", [](Datos& x) { x.W = 815.67f, x.f = 75, x.th = 25; }, &tp::kD,
       R"(d&=\frac{W}{Fcosθ}\\d&=\frac{815.67J}{75N\cdot0.9063078}\\d&=11.99m\\)"},
      {"F over an angle", [](Datos& x) { x.W = 815.67f, x.d = 12, x.th = 25; }, &tp::kF,
       R"(F&=\frac{W}{dcosθ}\\F&=\frac{815.67J}{12m\cdot0.9063078}\\F&=74.99N\\)"},
      // A distance of 0 takes m·a even with a work given.
      {"F from mass, d 0", [](Datos& x) { x.W = 100, x.m = 20, x.a = 3; }, &tp::kF,
       R"(F&=ma\\F&=20Kg\cdot3m/s²=60N\\F&=60N\\)"},
      // arccos(815.67/900) in degrees: 25.00…
      {"θ", [](Datos& x) { x.W = 815.67f, x.f = 75, x.d = 12; }, &tp::kTH,
       R"(θ&=cos^−1\cdot{\frac{W}{Fd}}\\θ&=cos^−1\cdot{\frac{815.67J}{75N\cdot12m}}\\θ&=25°\\)"},
      // The speed has no unit.
      {"v", [](Datos& x) { x.d = 12, x.t = 4; }, &tp::kV, R"(v&=\frac{d}{t}\\v&=\frac{12m}{4s}\\v&=3\\)"},
      // cos 90° is −4.371139E-08: the quotient is far beyond the range and saturates.
      {"d at 90°", [](Datos& x) { x.W = 100, x.f = 10, x.th = 90; }, &tp::kD,
       R"(d&=\frac{W}{Fcosθ}\\d&=\frac{100J}{10N\cdot-4.371139E-08}\\d&=-2.147484E+07m\\)"},
      // A ratio beyond 1 has no angle: NaN is cut to 0.
      {"θ beyond 1", [](Datos& x) { x.W = 1000, x.f = 75, x.d = 12; }, &tp::kTH,
       R"(θ&=cos^−1\cdot{\frac{W}{Fd}}\\θ&=cos^−1\cdot{\frac{1000J}{75N\cdot12m}}\\θ&=0°\\)"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    Datos x;
    c.datos(x);
    x.escritor.ResolverCaso(*c.casos);
    EXPECT_EQ(x.PasoPaso, c.lineas);
    EXPECT_EQ(x.Resultado, "") << "the results go to the screen at once";
  }
}

}  // namespace
}  // namespace velmora
