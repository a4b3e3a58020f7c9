// Projectile motion: every variant in both languages, with gravity pulling down in every
// line (heights h₀ + v_oy·t − g·t²/2, vertical speed v_oy − g·t, greatest height over the
// time to the top); the three outcomes of the bottle's verdict; the relabelled solver set
// and the operations that no problem reaches; draw ranges, start and new problems.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "exercises/motion/tiro_parabolico.h"
#include "tests/support/app_harness.h"
#include "tests/support/variantes.h"

namespace velmora {

// Sets the fields that the operations read, as no problem does, and reads their texts.
struct TiroParabolicoPeer {
  struct Caso {
    const char* nombre;
    MaybeText codigo;
    MaybeText pista;
    std::function<void(TiroParabolico&)> preparar;
    const char* paso;
    const char* resultado;
  };

  // A body thrown up at v_oy = 20 m/s under g = 8 m/s² (exact in binary), seen at t = 2 s:
  // v_fy = 20 − 8·2 = 4 m/s and h = 20·2 − 8·2²/2 = 24 m. Each relabelled branch solves
  // one of these back from the others. v = 0 puts the initial vertical speed on its
  // fallback, the accelerated set's form.
  static void Estado(TiroParabolico& x) {
    x.Reiniciar();
    x.PasoPaso.clear();
    x.Resultado.clear();
    x.voy = 20, x.g = 8, x.t = 2, x.vfy = 4, x.h = 24;
  }

  static std::vector<Caso> Casos() {
    using X = TiroParabolico&;
    return {
        {"height, mean speed", "h", "g", [](X x) { x.h = 0; },
         R"(h&=\frac{v_{fy} + v_{oy}}{2}\cdot{t}\\h&=\frac{4m/s + 20m/s}{2}\cdot2s\\h&=24m\\)", R"(h&=24m\\)"},
        {"height from the squares, g downward", "h", "t", [](X x) { x.h = 0; },
         R"(h&=\frac{v_{fy}² - v_{oy}²}{-2g}\\h&=\frac{4^2m/s - 20^2m/s}{-2\cdot8}\\h&=24m\\)", R"(h&=24m\\)"},
        // 5 + 20·2 − 8·2²/2 = 29: the initial height is added, shown without its unit.
        {"height from an initial height", "h", std::nullopt, [](X x) { x.h = 0, x.ho = 5; },
         R"(h&=h_o+v_{oy}t - \frac{gt²}{2}\\h&=5+20m/s\cdot2s-\frac{8m/s²\cdot(2s)²}{2}\\h&=29m\\)", R"(h&=29m\\)"},
        {"final vertical speed, mean speed", "vfy", "g", [](X x) { x.vfy = 0; },
         R"(v_{fy}&=\frac{2h}{t} - v_{oy}\\v_{fy}&=\frac{2\cdot24m}{2s}-{20m/s}\\v_{fy}&=4m/s\\)",
         R"(v_{fy}&=4m/s\\)"},
        // 20² − 2·8·24 = 16; the square line ends its line, so an empty line precedes the root.
        {"final vertical speed from the squares", "vfy", "t", [](X x) { x.vfy = 0; },
         R"(v_{fy}²&=v_{oy}²-2gh\\v_{fy}²&=(20m/s)²-2\cdot8m/s²\cdot24m\\\\v_{fy}&=\sqrt[2]{16m/s}\\v_{fy}&=4m/s\\)",
         R"(v_{fy}&=4m/s\\)"},
        {"final vertical speed falls", "vfy", "nohay", [](X x) { x.vfy = 0; },
         R"(v_{fy}&=v_{oy}-gt\\v_{fy}&=20m/s-8m/s²\cdot2s\\v_{fy}&=4m/s\\)", R"(v_{fy}&=4m/s\\)"},
        {"initial vertical speed, mean speed", "voy", "g", [](X x) { x.voy = 0; },
         R"(v_{oy}&=\frac{2h}{t} -{v_{fy}}\\v_{oy}&=\frac{2\cdot24m}{2s}-{4m/s}\\v_{oy}&=20m/s\\)",
         R"(v_{oy}&=20m/s\\)"},
        // The set's e/t − a·t²/2 with a = −g: 24/2 + 8·2²/2 = 28 (t², as the set writes it).
        {"initial vertical speed without the final one", "voy", "vfy", [](X x) { x.voy = 0; },
         R"(v_{oy}&=\frac{h}{t} +{\frac{gt²}{2}}\\v_{oy}&=\frac{24m}{2s}+{\frac{8m/s²\cdot2^2s}{2}}\\v_{oy}&=28m/s\\)",
         R"(v_{oy}&=28m/s\\)"},
        // 4² + 2·8·24 = 400; the root line follows the square line directly.
        {"initial vertical speed from the squares", "voy", "t", [](X x) { x.voy = 0; },
         R"(v_{oy}²&=v_{fy}² +{2gh}\\v_{oy}²&=(4m/s)²+{2}\cdot8m/s²\cdot24m\\v_{oy}&=\sqrt[2]{400m/s^2}\\)"
         R"(v_{oy}&=20m/s\\)",
         R"(v_{oy}&=20m/s\\)"},
        {"initial vertical speed, default", "voy", "", [](X x) { x.voy = 0; },
         R"(v_{oy}&=v_{fy}+{gt}\\v_{oy}&=4m/s+{8m/s²\cdot2s}\\v_{oy}&=20m/s\\)", R"(v_{oy}&=20m/s\\)"},
        // The gravity comes out as its magnitude from each form.
        {"gravity from the squares", "g", "t", [](X x) { x.g = 0; },
         R"(g&=\frac{v_{fy}² - v_{oy}²}{-2h}\\g&=\frac{(4m/s)²-{20^2m/s}}{-2\cdot24}\\g&=8m/s²\\)", R"(g&=8m/s²\\)"},
        {"gravity without the final speed", "g", "vfy", [](X x) { x.g = 0; },
         R"(g&=\frac{2h - 2v_{oy}t}{-t²}\\g&=\frac{2\cdot24m-{2}\cdot20m/s\cdot2s}{-2^2s}\\g&=8m/s²\\)",
         R"(g&=8m/s²\\)"},
        {"gravity, default", "g", "nohay", [](X x) { x.g = 0; },
         R"(g&=\frac{v_{fy} - v_{oy}}{-t}\\g&=\frac{4m/s-{20m/s}}{-2s}\\g&=8m/s²\\)", R"(g&=8m/s²\\)"},
        {"time, mean speed", "t", "g", [](X x) { x.t = 0; },
         R"(t&=\frac{2h}{v_{fy}+v_{oy}}\\t&=\frac{2\cdot24m}{4m/s+20m/s}\\t&=2s\\)", R"(t&=2s\\)"},
        {"time, default", "t", "nohay", [](X x) { x.t = 0; },
         R"(t&=\frac{v_{fy}-{v_{oy}}}{-g}\\t&=\frac{4m/s-{20m/s}}{-8m/s²}\\t&=2s\\)", R"(t&=2s\\)"},
        // From rest the body falls h = −8·2²/2 = −16 m in 2 s; v_oy 0 takes the root whatever the hint.
        {"time from rest", "t", "g", [](X x) { x.t = 0, x.voy = 0, x.h = -16, x.vfy = -16; },
         R"(t&=\sqrt[2]{\frac{2h}{-g}}\\t&=\sqrt[2]{\frac{2\cpoint-16m}{-8m/s²}}\\t&=2s\\)", R"(t&=2s\\)"},
        // No height and no final speed: the time of flight, 2·(16/8), then the time's own line.
        {"time handed over to the time of flight", "t", "g", [](X x) { x.t = 0, x.voy = 16, x.h = 0, x.vfy = 0; },
         R"(t_s&=\frac{v_{fy}-{v_{oy}}}{-g}\\t_s&=\frac{0m/s²-{16m/s}}{-8m/s²}\\t_s&=2\\t_v&=t_s\cdot{2}\\t_v&=4s\\)"
         R"(t&=4s\\)",
         R"(t_v&=4s\\t&=4s\\)"},
        {"time to the top", "tb", std::nullopt, [](X x) { x.voy = 16; },
         R"(t_b&=\frac{v_{fy}-{v_{oy}}}{-g}\\t_b&=\frac{0m/s²-{16m/s}}{-8m/s²}\\t_b&=2\\)", R"(t_b&=2s\\)"},
        {"speed over half the time of flight", "v", std::nullopt, [](X x) { x.hmax = 24, x.tv = 4; },
         R"(v&=\frac{d}{t}\\v&=\frac{24m}{2s}\\v&=12m/s\\)", R"(v&=12m/s\\)"},
        {"speed over the time as it stands", "v", std::nullopt, [](X x) { x.hmax = 24, x.tv = 0, x.t = 3; },
         R"(v&=\frac{d}{t}\\v&=\frac{24m}{3s}\\v&=8m/s\\)", R"(v&=8m/s\\)"},
        {"launch angle", "ao", std::nullopt, [](X x) { x.voy = 10, x.vox = 10; },
         R"(α&=arctan(\frac{v_{oy}}{v_{ox}})\\α&=arctan(\frac{10}{10})\\α&=45°)", "α&=45°"},
        {"landing angle", "af", std::nullopt, [](X x) { x.vfy = -10, x.vox = 10; },
         R"(α&=arctan(\frac{v_{fy}}{v_{ox}})\\α&=arctan(\frac{-10}{10})\\α&=-45°)", "α&=-45°"},
        // An angle from the vertical swaps sine and cosine; cos 60° is just under one half.
        {"vertical component, angle from the vertical", "voy", "", [](X x) { x.v = 10, x.a = 60, x.adir = "v"; },
         R"(v_{oy}&=v\cdot{cos(α)}\\v_{oy}&=10\cdot0.5\\v_{oy}&=4.99m/s\\)", R"(v_{oy}&=4.99m/s\\)"},
        {"horizontal component, angle from the vertical", "vox", std::nullopt,
         [](X x) { x.v = 10, x.a = 30, x.adir = "v"; }, R"(v_{ox}&=v\cdot{sen(α)}\\v_{ox}&=10\cdot0.5\\v_{ox}&=5m/s\\)",
         R"(v_{ox}&=5m/s\\)"},
        {"horizontal component without a launch speed", "vox", std::nullopt, [](X x) { x.d = 30, x.t = 3; },
         R"(v_{ox}&=\frac{d}{t}\\v_{ox}&=\frac{30m}{3s}\\v_{ox}&=10m/s\\)", R"(v_{ox}&=10m/s\\)"},
        {"unknown code", "zz", "g", [](X) {}, "", ""},
        {"no code", std::nullopt, "g", [](X) {}, "", ""},
    };
  }

  static void Ejecutar(TiroParabolico& x, const Caso& c) {
    Estado(x);
    c.preparar(x);
    x.ResolverEnunciado(c.codigo, c.pista);
  }

  // The range, which nothing dispatches: 30²·sin 60° / 9.8 = 79.53 m.
  static void Alcance(TiroParabolico& x) {
    Estado(x);
    x.g = 9.8f, x.v = 30, x.a = 30;
    x.ResolverR();
  }

  static const std::string& Paso(const TiroParabolico& x) { return x.PasoPaso; }
  static const std::string& Resultado(const TiroParabolico& x) { return x.Resultado; }
};

namespace {

// Every derivation opens with the launch-speed components in a block of their own.
const std::vector<testing::Variante> kVariantes = {
    // Greatest height 15²/(2·9.8) = 11.47, range 900·sin 60°/9.8 = 79.53, flight 30/9.8 = 3.06.
    {"variante 1", "1,30,30",
     "Se patea un balón a una velocidad de 30 m/s. Si sale del suelo con un ángulo de 30° y cae sobre el campo sin "
     "ser tocado. Calcula con formulas directas: Altura Maxima, Alcance y Tiempo de vuelo",
     "A ball is kicked at a speed of 30 m/s. If it leaves the ground with an angle of 30° and falls on the field "
     "without being touched. Calculate with direct formulas: Maximum Height , Range and Time of Flight",
     R"(v_o = 30m/s\\\alpha = 30°\\g = 9.8m/s²\\h_{max}= ?\\x_{max}=?\\t_{v}=?)",
     R"(\begin{align}v_{oy}&=v\cdot{sen(α)}\\v_{oy}&=30\cdot0.5\\v_{oy}&=15m/s\\)"
     R"(v_{ox}&=v\cdot{cos(α)}\\v_{ox}&=30\cdot0.8660254\\v_{ox}&=25.98m/s\\\end{align} \\ \begin{align})"
     R"(h_{max}&=h_o+\frac{(v_{oy})²}{2g}\\h_{max}&=0m+\frac{(15m/s)^2}{2\cdot9.8m/s²}\\h_{max}&=11.47m\\)"
     R"(\end{align} \\ \begin{align}x_{max}&=\frac{v²sen(2θ)}{g}\\x_{max}&=\frac{30²sen(2\cdot30)}{9.8m/s²}\\)"
     R"(x_{max}&=\frac{900sen(60)}{9.8m/s²}\\x_{max}&=79.53m\\\end{align} \\ \begin{align})"
     R"(t_v&=\frac{2\cdot{v_{oy}}}{g}\\t_v&=\frac{2\cdot{15m/s}}{9.8m/s²}\\t_v&=3.06s\\\end{align})",
     R"(v_{oy}&=15m/s\\v_{ox}&=25.98m/s\\h_{max}&=11.47m\\x_{max}&=79.53m\\t_v&=3.06s\\)"},
    // Rise 10/9.8 = 1.02 s, flight 2.04 s, distance 17.32·2.04 = 35.33 m; the greatest
    // height is reached at the top: 10/2·1.02 = 5.1 m (= 10²/(2·9.8)), not 10/2·2.04.
    {"variante 2", "2,20,30",
     "Lanzo una pelota a una velocidad de 20 m/s. Si sale del suelo con un ángulo de 30° y cae en el suelo sin que mi "
     "perro lo atrape. Calcula con formulas de MCU y MCUV: Altura Maxima, Distancia y Tiempo",
     "I throw a ball at a speed of 20 m/s. If it leaves the ground with an angle of 30° and falls on the ground "
     "without my dog catching it. Calculate with MCU formulas and MCUV: Maximum Height, Distance and Time",
     R"(v_o = 20m/s\\\alpha = 30°\\g = 9.8m/s²\\t_{v}= ?\\d=?\\h_{max}=?)",
     R"(\begin{align}v_{oy}&=v\cdot{sen(α)}\\v_{oy}&=20\cdot0.5\\v_{oy}&=10m/s\\)"
     R"(v_{ox}&=v\cdot{cos(α)}\\v_{ox}&=20\cdot0.8660254\\v_{ox}&=17.32m/s\\\end{align} \\ \begin{align})"
     R"(t_s&=\frac{v_{fy}-{v_{oy}}}{-g}\\t_s&=\frac{0m/s²-{10m/s}}{-9.8m/s²}\\t_s&=1.02\\t_v&=t_s\cdot{2}\\)"
     R"(t_v&=2.04s\\\end{align} \\ \begin{align}d&=v_{ox}\cdot{t}\\d&=17.32m/s\cpoint2.04s\\d&=35.33m\\)"
     R"(\end{align} \\ \begin{align}h_{max}&=\frac{v_{fy} + v_{oy}}{2}\cdot{t}\\)"
     R"(h_{max}&=\frac{0m/s + 10m/s}{2}\cdot1.02s\\h_{max}&=5.1m\\\end{align})",
     R"(v_{oy}&=10m/s\\v_{ox}&=17.32m/s\\t_v&=2.04s\\d&=35.33m\\h_{max}&=5.1m\\)"},
    // t = 20/21.21 = 0.94 s; h = 21.21·0.94 − 4.9·0.94² = 19.94 − 4.33 = 15.6 m (not 24.26).
    // No third code: the last block stays empty.
    {"variante 3", "3,30,45,20",
     "Una mujer patea una lata de cerveza a 30 m/s con un ángulo de 45° si en frente a 20m de la mujer esta una "
     "pared, a que altura chocara la lata contra la pared?",
     "A woman kicks a beer can at 30 m/s with an angle of 45° If in front of 20m of the woman is a wall, at what "
     "height will it collide the can against the wall?",
     R"(v_o = 30m/s\\\alpha = 45°\\g = 9.8m/s²\\d = 20m\\t2= ?\\h=?\\)",
     R"(\begin{align}v_{oy}&=v\cdot{sen(α)}\\v_{oy}&=30\cdot0.7071068\\v_{oy}&=21.21m/s\\)"
     R"(v_{ox}&=v\cdot{cos(α)}\\v_{ox}&=30\cdot0.7071068\\v_{ox}&=21.21m/s\\\end{align} \\ \begin{align})"
     R"(t&=\frac{d}{v_{ox}}\\t&=\frac{20m}{21.21m/s}\\t&=0.94s\\\end{align} \\ \begin{align})"
     R"(h&=h_o+v_{oy}t - \frac{gt²}{2}\\h&=0+21.21m/s\cdot0.94s-\frac{9.8m/s²\cdot(0.94s)²}{2}\\h&=15.6m\\)"
     R"(\end{align} \\ \begin{align}\end{align})",
     R"(v_{oy}&=21.21m/s\\v_{ox}&=21.21m/s\\t&=0.94s\\h&=15.6m\\)"},
    // Flight 2·1.74/9.8 = 0.35 s; the arrow comes down: v_fy = 1.74 − 9.8·0.35 = −1.69 m/s
    // (not +5.17); v_f = √(49.96² + 1.69²) = 49.98 m/s, about the launch speed.
    {"variante 4", "4,50",
     "Un arquero lanza una flecha con angulo de 2° que sale del arco a 50 m/s. Calcular a que velocidad impactara la "
     "flecha.",
     "An archer shoots an arrow with an angle of 2° that leaves the bow at 50 m/s. Calculate at what speed the arrow "
     "will impact.",
     R"(v_o = 50m/s\\\alpha = 2°\\g = 9.8m/s²\\t_{v}= ?\\v_{fy}=?\\vf=?)",
     R"(\begin{align}v_{oy}&=v\cdot{sen(α)}\\v_{oy}&=50\cdot0.0348995\\v_{oy}&=1.74m/s\\)"
     R"(v_{ox}&=v\cdot{cos(α)}\\v_{ox}&=50\cdot0.9993908\\v_{ox}&=49.96m/s\\\end{align} \\ \begin{align})"
     R"(t_v&=\frac{2\cdot{v_{oy}}}{g}\\t_v&=\frac{2\cdot{1.74m/s}}{9.8m/s²}\\t_v&=0.35s\\\end{align} \\ \begin{align})"
     R"(v_{fy}&=v_{oy}-gt\\v_{fy}&=1.74m/s-9.8m/s²\cdot0.35s\\v_{fy}&=-1.69m/s\\\end{align} \\ \begin{align})"
     R"(v_f&=\sqrt[2]{v_{fx}^2 + v_{fy}^2}\\v_f&=\sqrt[2]{49.96^2 + (-1.69)^2}\\v_f&=49.98m/s\\\end{align})",
     R"(v_{oy}&=1.74m/s\\v_{ox}&=49.96m/s\\t_v&=0.35s\\v_{fy}&=-1.69m/s\\v_f&=49.98m/s\\)"},
    // The greatest height with the launch's vertical speed, then the fall from it with v_oy 0:
    // the root line shows the truncated square followed by the speed's unit.
    {"variante 5", "5,100,100,45",
     "El equipo rocket sale volando desde una altura inicial de 100m por una explosion en su globo con una velocidad "
     "inicial de 100 m/s en un ángulo de 45°. Calcula la velocidad con la que llegarian al suelo si no fuesen una "
     "caricatura.",
     "The Team Rocket flies from an initial height of 100m due to an explosion in its balloon with an initial speed "
     "of 100 m/s at an angle of 45°. Calculate the speed with which they would reach the ground if they were not a "
     "cartoon.",
     R"(v_o = 100m/s\\\alpha = 45°\\h_o = 100m\\g = 9.8m/s²\\h_{max}= ?\\vfy2=?\\vf=?)",
     R"(\begin{align}v_{oy}&=v\cdot{sen(α)}\\v_{oy}&=100\cdot0.7071068\\v_{oy}&=70.71m/s\\)"
     R"(v_{ox}&=v\cdot{cos(α)}\\v_{ox}&=100\cdot0.7071068\\v_{ox}&=70.71m/s\\\end{align} \\ \begin{align})"
     R"(h_{max}&=h_o+\frac{(v_{oy})²}{2g}\\h_{max}&=100m+\frac{(70.71m/s)^2}{2\cdot9.8m/s²}\\h_{max}&=355.09m\\)"
     R"(\end{align} \\ \begin{align}v_{fy}^2&=v_{oy}^2+2gh\\v_{fy}^2&=(0m/s)^2+2\cdot9.8m/s²\cdot355.09m\\)"
     R"(\\v_{fy}&=\sqrt[2]{6959.76m/s}\\v_{fy}&=83.42m/s\\\end{align} \\ \begin{align})"
     R"(v_f&=\sqrt[2]{v_{fx}^2 + v_{fy}^2}\\v_f&=\sqrt[2]{70.71^2 + 83.42^2}\\v_f&=109.35m/s\\\end{align})",
     R"(v_{oy}&=70.71m/s\\v_{ox}&=70.71m/s\\h_{max}&=355.09m\\v_{fy}&=83.42m/s\\v_f&=109.35m/s\\)"},
    // Flight 2·34.72/9.8 = 7.08 s; halfway is the top at 34.72/9.8 = 3.54 s:
    // h = 34.72·3.54 − 4.9·3.54² = 122.91 − 61.40 = 61.5 m (= 34.72²/(2·9.8)), d = 196.96·3.54.
    {"variante 7", "7,200,10",
     "Una ballesta mecanica dispara una flecha con una velocidad de 200m/s en un angulo de 10° a que altura y a que "
     "distancia estara la flecha cuando vaya por la mitad de su recorrido?",
     "A mechanical crossbow fires an arrow with a speed of 200m/s at an angle of 10° at what height and at what "
     "distance will the arrow be when it is halfway along its path?",
     R"(v_o = 200m/s\\\alpha = 10°\\g = 9.8m/s²\\t_{v}= ?\\h=?\\d=?)",
     R"(\begin{align}v_{oy}&=v\cdot{sen(α)}\\v_{oy}&=200\cdot0.1736482\\v_{oy}&=34.72m/s\\)"
     R"(v_{ox}&=v\cdot{cos(α)}\\v_{ox}&=200\cdot0.9848077\\v_{ox}&=196.96m/s\\\end{align} \\ \begin{align})"
     R"(t_v&=\frac{2\cdot{v_{oy}}}{g}\\t_v&=\frac{2\cdot{34.72m/s}}{9.8m/s²}\\t_v&=7.08s\\\end{align} \\ \begin{align})"
     R"(h&=h_o+v_{oy}t - \frac{gt²}{2}\\h&=0+34.72m/s\cdot3.54s-\frac{9.8m/s²\cdot(3.54s)²}{2}\\h&=61.5m\\)"
     R"(\end{align} \\ \begin{align}d&=v_{ox}\cdot{t}\\d&=196.96m/s\cpoint3.54s\\d&=697.23m\\\end{align})",
     R"(v_{oy}&=34.72m/s\\v_{ox}&=196.96m/s\\t_v&=7.08s\\h&=61.5m\\d&=697.23m\\)"},
};

TEST(TiroParabolicoTest, EachVariantInBothLanguages) {
  testing::EsperarVariantes("TiroParabolico", kVariantes);
}

// At 20 m/s the can lands before a far wall: at 20° and 29 m it would be at −1.08 m, at
// 22° and 29 m at −0.24 m. Such throws are drawn again (speed, angle, distance) until the
// can reaches the wall; 21 m/s at 20° just reaches 29 m (0.03 m) and is kept, the script
// holding nothing more to draw.
TEST(TiroParabolicoTest, CanLandingBeforeTheWallIsDrawnAgain) {
  for (const char* draws : {"3,20,20,29,30,45,20", "3,20,20,29,20,22,29,30,45,20"}) {
    testing::Variante redibujada = kVariantes[2];
    ASSERT_EQ(redibujada.draws, "3,30,45,20");
    redibujada.draws = draws;
    testing::EsperarVariante("TiroParabolico", redibujada);
  }
  testing::CultureScope culture("en-US");
  testing::AppHarness h({.draws = "3,21,20,29", .settings = {{"idioma", 0}}});
  h.Open("TiroParabolico");
  EXPECT_EQ(h.record.Last("resultado"), R"(v_{oy}&=7.18m/s\\v_{ox}&=19.73m/s\\t&=1.46s\\h&=0.03m\\)");
}

// The bottle at 5 m is at 8.68·0.1 − 4.9·0.1² = 0.81 m, under the person's 1.6 m: a hit.
// At 14 m it is at 13.02·0.37 − 4.9·0.37² = 4.14 m, over the person's 1.8 m.
TEST(TiroParabolicoTest, BottleVerdictThroughTheExercise) {
  testing::CultureScope culture("en-US");
  const char* cerca =
      R"(\begin{align}v_{oy}&=v\cdot{sen(α)}\\v_{oy}&=50\cdot0.1736482\\v_{oy}&=8.68m/s\\)"
      R"(v_{ox}&=v\cdot{cos(α)}\\v_{ox}&=50\cdot0.9848077\\v_{ox}&=49.24m/s\\\end{align} \\ \begin{align})"
      R"(t&=\frac{d}{v_{ox}}\\t&=\frac{5m}{49.24m/s}\\t&=0.1s\\\end{align} \\ \begin{align})"
      R"(h&=h_o+v_{oy}t - \frac{gt²}{2}\\h&=0+8.68m/s\cdot0.1s-\frac{9.8m/s²\cdot(0.1s)²}{2}\\h&=0.81m\\)"
      R"(\end{align} \\ \begin{align})";
  const char* lejos =
      R"(\begin{align}v_{oy}&=v\cdot{sen(α)}\\v_{oy}&=40\cdot0.3255681\\v_{oy}&=13.02m/s\\)"
      R"(v_{ox}&=v\cdot{cos(α)}\\v_{ox}&=40\cdot0.9455186\\v_{ox}&=37.82m/s\\\end{align} \\ \begin{align})"
      R"(t&=\frac{d}{v_{ox}}\\t&=\frac{14m}{37.82m/s}\\t&=0.37s\\\end{align} \\ \begin{align})"
      R"(h&=h_o+v_{oy}t - \frac{gt²}{2}\\h&=0+13.02m/s\cdot0.37s-\frac{9.8m/s²\cdot(0.37s)²}{2}\\h&=4.14m\\)"
      R"(\end{align} \\ \begin{align})";
  // The person's height is only in the statement.
  const char* datosCerca = R"(v_o = 50m/s\\\alpha = 10°\\g = 9.8m/s²\\d = 5m\\t2= ?\\h=?\\altura=?)";
  const char* datosLejos = R"(v_o = 40m/s\\\alpha = 19°\\g = 9.8m/s²\\d = 14m\\t2= ?\\h=?\\altura=?)";
  const char* resultadoCerca = R"(v_{oy}&=8.68m/s\\v_{ox}&=49.24m/s\\t&=0.1s\\h&=0.81m\\)";
  const char* resultadoLejos = R"(v_{oy}&=13.02m/s\\v_{ox}&=37.82m/s\\t&=0.37s\\h&=4.14m\\)";
  const struct {
    const char* draws;
    int idioma;
    const char* enunciado;
    const char* derivacion;
    const char* veredicto;
    const char* resultado;
    const char* palabras;
  } casos[] = {
      {"6,50,10,1.6,5", 1,
       "Un borracho te arroja una botella de vidrio con un angulo de 10° a una velocidad de 50m/s, si mides 1.6m y "
       "estas a 5 metros del atacante, la botella te golpeara si o no?",
       cerca, R"(0.81(botella) &=< 1.6(tu)\\Si te alcanza &= te golpea.)", resultadoCerca, "Si te alcanza"},
      {"6,50,10,1.6,5", 0,
       "A drunk throws a glass bottle at you with an angle of 10° at a speed of 50m/s, if you are 1.6m and are 5 "
       "meters away of the attacker, will the bottle hit you yes or no?",
       cerca, R"(0.81(bottle) &=< 1.6(tu)\\The bottle hits you &= hit.)", resultadoCerca, "The bottle hits you"},
      {"6,40,19,1.8,14", 1,
       "Un borracho te arroja una botella de vidrio con un angulo de 19° a una velocidad de 40m/s, si mides 1.8m y "
       "estas a 14 metros del atacante, la botella te golpeara si o no?",
       lejos, R"(4.14(botella) &=> 1.8(tu)\\No te alcanza &= pasa por encima.)", resultadoLejos, "No te alcanza"},
      {"6,40,19,1.8,14", 0,
       "A drunk throws a glass bottle at you with an angle of 19° at a speed of 40m/s, if you are 1.8m and are 14 "
       "meters away of the attacker, will the bottle hit you yes or no?",
       lejos, R"(4.14(bottle) &=> 1.8(tu)\\Doesn't hit you &= goes over you.)", resultadoLejos, "Doesn't hit you"},
      // Another language value: no verdict line, "Error" after the last result line.
      {"6,50,10,1.6,5", 2,
       "Un borracho te arroja una botella de vidrio con un angulo de 10° a una velocidad de 50m/s, si mides 1.6m y "
       "estas a 5 metros del atacante, la botella te golpeara si o no?",
       cerca, "", resultadoCerca, "Error"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.draws) + " idioma " + std::to_string(c.idioma));
    testing::AppHarness h({.draws = c.draws, .settings = {{"idioma", c.idioma}}});
    h.Open("TiroParabolico");
    EXPECT_EQ(h.record.Last("enunciado"), c.enunciado);
    EXPECT_EQ(h.record.Last("datos"), c.derivacion == cerca ? datosCerca : datosLejos);
    EXPECT_EQ(h.record.Last("pasopaso"), std::string(c.derivacion) + c.veredicto + R"(\end{align})");
    EXPECT_EQ(h.record.Last("resultado"), std::string(c.resultado) + c.palabras);
  }
}

// Over the person, on the ground first, else a hit, tested in that order; equal heights
// are a hit and a height of 0 lands first.
TEST(TiroParabolicoTest, VerdictOutcomes) {
  testing::CultureScope culture("en-US");
  const struct {
    float h, altura;
    int idioma;
    const char* paso;
    const char* resultado;
  } casos[] = {
      {1.9f, 1.75f, 1, R"(1.9(botella) &=> 1.75(tu)\\No te alcanza &= pasa por encima.)", "No te alcanza"},
      {1.9f, 1.75f, 0, R"(1.9(bottle) &=> 1.75(tu)\\Doesn't hit you &= goes over you.)", "Doesn't hit you"},
      {1.75f, 1.75f, 1, R"(1.75(botella) &=< 1.75(tu)\\Si te alcanza &= te golpea.)", "Si te alcanza"},
      {1.75f, 1.75f, 0, R"(1.75(bottle) &=< 1.75(tu)\\The bottle hits you &= hit.)", "The bottle hits you"},
      {0.01f, 1.5f, 1, R"(0.01(botella) &=< 1.5(tu)\\Si te alcanza &= te golpea.)", "Si te alcanza"},
      {0.0f, 1.5f, 1, R"(0(botella) &=< 0\\No te alcanza &= choca en el suelo.)", "No te alcanza"},
      {0.0f, 1.5f, 0, R"(0(bottle) &=< 0\\Doesn't hit you &= crashes on the ground.)", "Doesn't hit you"},
      {-3.2f, 1.5f, 1, R"(-3.2(botella) &=< 0\\No te alcanza &= choca en el suelo.)", "No te alcanza"},
      {-3.2f, 1.5f, 0, R"(-3.2(bottle) &=< 0\\Doesn't hit you &= crashes on the ground.)", "Doesn't hit you"},
      {1.0f, 1.5f, 2, "", "Error"},
      {-1.0f, 1.5f, -1, "", "Error"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.h) + " idioma " + std::to_string(c.idioma));
    const tiro::Veredicto v = tiro::Juzgar(c.h, c.altura, c.idioma);
    EXPECT_EQ(v.paso, c.paso);
    EXPECT_EQ(v.resultado, c.resultado);
  }
}

TEST(TiroParabolicoTest, OperationsNoProblemReaches) {
  testing::CultureScope culture("en-US");
  testing::AppHarness h({.draws = "1,30,30", .settings = {{"idioma", 1}}});
  h.Open("TiroParabolico");
  TiroParabolico* x = h.FindComponent<TiroParabolico>("TiroParabolico");
  ASSERT_NE(x, nullptr);
  for (const auto& c : TiroParabolicoPeer::Casos()) {
    SCOPED_TRACE(c.nombre);
    TiroParabolicoPeer::Ejecutar(*x, c);
    EXPECT_EQ(TiroParabolicoPeer::Paso(*x), c.paso);
    EXPECT_EQ(TiroParabolicoPeer::Resultado(*x), c.resultado);
  }
  TiroParabolicoPeer::Alcance(*x);
  EXPECT_EQ(TiroParabolicoPeer::Paso(*x),
            R"(R&=\frac{v²sen(2θ)}{g}\\R&=\frac{(30m/s)²sen(2\cdot{30})}{9.8m/s²}\\R&=79.53m\\)");
  EXPECT_EQ(TiroParabolicoPeer::Resultado(*x), R"(R&=79.53m\\)");
}

// Each draw at both ends of its range is taken, one step beyond an end is refused by the
// scripted source: ranges, kinds (integer or float) and order are the stated ones.
TEST(TiroParabolicoTest, DrawRangesOfEveryVariant) {
  const testing::Rango velocidad{"20", "49", "19", "50"};
  testing::EsperarRangos("TiroParabolico", {
      {"1", {velocidad, {"10", "34", "9", "35"}}},
      {"2", {velocidad, {"10", "34", "9", "35"}}},
      {"3", {{"20", "39", "19", "40"}, {"20", "54", "19", "55"}, {"10", "29", "9", "30"}}},
      {"4", {{"10", "59", "9", "60"}}},
      {"5", {{"90", "299", "89", "300"}, {"80", "129", "79", "130"}, {"40", "59", "39", "60"}}},
      {"6", {{"40", "69", "39", "70"}, {"10", "19", "9", "20"}, {"1.4", "1.8", "1.39", "1.81"}, {"5", "14", "4", "15"}}},
      {"7", {{"165", "289", "164", "290"}, {"5", "14", "4", "15"}}},
  });
}

TEST(TiroParabolicoTest, StartSendsSheetLegendTitleAndPanelOnce) {
  testing::CultureScope culture("en-US");
  const char* leyendaEn =
      R"(Magnitudes and Units:\\v = Speed\\α = Angle alpha\\v_f = Final Velocity\\v_{oy} = Vertical initial velocity\\)"
      R"(v_{fy} = Final vertical velocity\\v_{ox} = Horizontal initial velocity\\t = Time \\t_v = Time of flight \\)"
      R"(g = Gravity \\h = Height\\h_o = Initial Height\\h_{max} = Maximum height\\d = Distance\\)"
      R"(x_{max} = Maximum Distance or Range)";
  const char* leyendaEs =
      R"(Magnitudes y Unidades:\\v = Velocidad\\α = Angulo alfa\\v_f = Velocidad Final\\)"
      R"(v_{oy} = Velocidad inicial vertical\\v_{fy} = Velocidad final vertical\\v_{ox} = Velocidad inicial horizontal\\)"
      R"(t = Tiempo \\t_v = Tiempo de vuelo \\g = Gravedad \\h = Altura\\h_o = Altura Inicial\\)"
      R"(h_{max} = Altura maxima\\d = Distancia\\x_{max} = Distancia maxima o Alcance)";
  const struct {
    int idioma;
    const char* titulo;
    const char* leyenda;
    const char* panel;
  } casos[] = {
      {0, "Projectile Motion", leyendaEn, "ExplicationTiroParabolico"},
      {1, "Tiro Parabolico", leyendaEs, "ExplicacionTiroParabolico"},
      {2, "Tiro Parabolico", leyendaEs, "ExplicacionTiroParabolico"},
  };
  // The sheet's vertical formulas carry gravity downward, as the derivations do.
  const std::vector<std::string> hoja = {
      R"(h&=\frac{v + v_{oy}}{2}\cdot{t})", R"(h&=v_{oy}t - \frac{gt²}{2})",  R"(v_{fy}^2&=v_{oy}^2-2gh)",
      R"(v_{fy}&=v_{oy}-gt)",               R"(h_{max}&=\frac{v_{oy}^2}{2g})", R"(x_{max}&=\frac{v^2sen(2θ)}{g})",
      R"(t_v&=\frac{2\cdot{v_{oy}}}{g})",   R"(d&=v_{ox}\cdot{t})",
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.idioma);
    testing::AppHarness h({.draws = "1,30,30,4,50", .settings = {{"idioma", c.idioma}}});
    h.Open("TiroParabolico");
    EXPECT_EQ(h.record.Last("titulo1"), c.titulo);
    EXPECT_EQ(h.record.Last("unidades"), c.leyenda);
    EXPECT_NE(h.Find(c.panel), nullptr);
    EXPECT_EQ(h.record.texts["formula"], hoja);
    // A new problem sends statement, data, derivation and result, nothing else.
    h.record.Clear();
    h.Press("BotonNuevo");
    std::vector<std::string> enviados;
    for (const auto& [nombre, texto] : h.record.order)
      if (nombre == "enunciado" || nombre == "datos" || nombre == "pasopaso" || nombre == "resultado" ||
          nombre == "formula" || nombre == "unidades" || nombre == "titulo1")
        enviados.push_back(nombre);
    EXPECT_EQ(enviados, (std::vector<std::string>{"enunciado", "datos", "pasopaso", "resultado"}));
    EXPECT_EQ(h.record.Last("datos"), R"(v_o = 50m/s\\\alpha = 2°\\g = 9.8m/s²\\t_{v}= ?\\v_{fy}=?\\vf=?)");
  }
}

// Seeded problems: no variant twice in a row, every variant comes, and each derivation
// has its four blocks (components, three passes) and its result begins with v_oy, v_ox.
TEST(TiroParabolicoTest, NewProblemsKeepTheirShape) {
  testing::CultureScope culture("en-US");
  const char* comienzos[] = {"A ball", "I throw", "A woman", "An archer", "The Team", "A drunk", "A mechanical"};
  testing::AppHarness h({.seed = 11, .settings = {{"idioma", 0}}});
  h.Open("TiroParabolico");
  int anterior = -1;
  std::vector<bool> visto(7, false);
  for (int i = 0; i < 80; ++i) {
    if (i > 0) h.Press("BotonNuevo");
    const std::string enunciado = h.record.Last("enunciado");
    int variante = -1;
    for (int k = 0; k < 7; ++k)
      if (enunciado.rfind(comienzos[k], 0) == 0) variante = k;
    ASSERT_NE(variante, -1) << enunciado;
    EXPECT_NE(variante, anterior);
    anterior = variante;
    visto[variante] = true;
    const std::string paso = h.record.Last("pasopaso");
    std::size_t bloques = 0;
    for (std::size_t at = paso.find(R"(\begin{align})"); at != std::string::npos;
         at = paso.find(R"(\begin{align})", at + 1))
      ++bloques;
    EXPECT_EQ(bloques, 4u);
    EXPECT_EQ(paso.rfind(R"(\begin{align}v_{oy}&=v\cdot{sen(α)}\\)", 0), 0u);
    EXPECT_EQ(h.record.Last("resultado").rfind("v_{oy}&=", 0), 0u);
    const std::string datos = h.record.Last("datos");
    EXPECT_EQ(datos.find("v_{oy} = "), std::string::npos);
    EXPECT_EQ(datos.find("v_{ox} = "), std::string::npos);
  }
  EXPECT_EQ(visto, std::vector<bool>(7, true));
}

// A comma culture shows the person's height and g with a decimal comma.
TEST(TiroParabolicoTest, CommaCulture) {
  testing::CultureScope culture("es-ES");
  testing::AppHarness h({.draws = "6,50,10,1.6,5", .settings = {{"idioma", 1}}});
  h.Open("TiroParabolico");
  EXPECT_NE(h.record.Last("enunciado").find("si mides 1,6m"), std::string::npos);
  EXPECT_EQ(h.record.Last("datos"), R"(v_o = 50m/s\\\alpha = 10°\\g = 9,8m/s²\\d = 5m\\t2= ?\\h=?\\altura=?)");
  EXPECT_NE(h.record.Last("pasopaso").find(R"(0,81(botella) &=< 1,6(tu)\\)"), std::string::npos);
}

}  // namespace
}  // namespace velmora
