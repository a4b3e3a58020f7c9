#include "exercises/motion/tiro_parabolico.h"

#include <array>
#include <optional>
#include <tuple>

#include "exercises/motion/tiro_parabolico_texts.h"
#include "platform/numbers/number_text.h"
#include "shell/frame/exercise_template.h"
#include "exercises/common/planteo.h"

namespace velmora {
namespace {

using numbers::ToText;

}  // namespace

TiroParabolico::TiroParabolico(services::Services& services)
    : EjercicioBase(services),
      magnitudes_{{&d, &du},     {&h, &hu},    {&ho, &hu},  {&vfy, &vfu},    {&voy, &vou},
                  {&g, &gu},     {&t, &tu},    {&tv, &tu},  {&xmax, &du},    {&hmax, &hu},
                  {&v, &vou},    {&vox, &vou}, {&vf, &vfu}, {&a, &au},       {&alcance, &du}},
      escritor_(magnitudes_, tiro::kCabezas, PasoPaso, Resultado),
      resolvedor(tiro::copia::kCopia, {{&h, &vfy, &voy, &g, &t, &ho},
                                       {&hu, &vfu, &vou, &gu, &tu, &hu},
                                       &PasoPaso,
                                       &Resultado,
                                       &conv,
                                       {{tiro::copia::kTiempoDeVuelo, {acelerado::Rol::T, [this] { ResolverTs(); }}}}}) {}

// `altura`, `vf` and the change values keep theirs: each is set before it is read.
void TiroParabolico::Reiniciar() {
  v = 0, a = 0, adir = "h";
  tv = 0, xmax = 0;
  vox = 0, vou = std::string("m/s");
  voy = 0, vfy = 0, vfu = std::string("m/s");
  t = 0, tu = std::string("s");
  h = 0, hu = std::string("m"), ho = 0;
  hmax = 0;
  g = 9.8f, gu = std::string("m/s²");
  d = 0, du = std::string("m");
  incognita1.reset(), incognita2.reset(), incognita3.reset();
}

void TiroParabolico::Plantear(int variante) {
  const Planteo p(services().random, conv, tiro::kEnunciados[variante - 1], enunciadoBase, enunciadoIngles);
  auto buscar = [&](const char* i1, const char* i2, const char* i3) {
    incognita1 = i1, incognita2 = i2;
    if (i3) incognita3 = i3;
  };
  switch (variante) {
    case 1:
      v = p.Entero(20, 50);
      a = p.Entero(10, 35);
      buscar("hmax", "xmax", "tv");
      p.Componer({ToText(v), ToText(a)});
      break;
    case 2:
      v = p.Entero(20, 50);
      a = p.Entero(10, 35);
      buscar("ts", "d", "hmax2");
      p.Componer({ToText(v), ToText(a)});
      break;
    case 3:
      // The can must reach the wall: a throw that lands before it (a negative height at
      // the wall) is drawn again, speed, angle and distance.
      do {
        v = p.Entero(20, 40);
        a = p.Entero(20, 55);
        d = p.Entero(10, 30);
      } while (AlturaEnLaPared() < 0.0f);
      buscar("t2", "h", nullptr);
      p.Componer({ToText(v), ToText(a), ToText(d)});
      break;
    case 4:
      v = p.Entero(10, 60);
      a = 2;
      buscar("tv", "vfy", "vf");
      p.Componer({ToText(v)});
      break;
    case 5:
      ho = p.Entero(90, 300);
      v = p.Entero(80, 130);
      a = p.Entero(40, 60);
      buscar("hmax", "vfy2", "vf");
      // From the top the fall starts with no vertical speed.
      cambio1 = "voy", cambiovalor1 = 0;
      p.Componer({ToText(ho), ToText(v), ToText(a)});
      break;
    case 6:
      v = p.Entero(40, 70);
      a = p.Entero(10, 20);
      altura = p.Decimal(1.4f, 1.8f);
      d = p.Entero(5, 15);
      buscar("t2", "h", "altura");
      p.Componer({ToText(a), ToText(v), ToText(altura), ToText(d)});
      break;
    default:
      v = p.Entero(165, 290);
      a = p.Entero(5, 15);
      buscar("tv", "h", "d");
      // Halfway along the path is the top, reached at v_oy/g.
      cambio1 = "t", cambiovalor1 = conv.EliminarDecimal(conv.EliminarDecimal(v * conv.Sen(a)) / g);
      p.Componer({ToText(v), ToText(a)});
      break;
  }
}

// The height at the wall as the solvers will give it (components, time to the wall, then
// the height, each truncated as they truncate it), leaving no trace in fields or texts.
float TiroParabolico::AlturaEnLaPared() {
  const auto antes = std::tuple(voy, vox, t, h, PasoPaso, Resultado);
  ResolverVoy(std::string());
  ResolverVox();
  ResolverT2();
  ResolverH(std::nullopt);
  const float enLaPared = h;
  std::tie(voy, vox, t, h, PasoPaso, Resultado) = antes;
  return enLaPared;
}

// Written before anything is solved, so only the drawn data and g are listed.
void TiroParabolico::EscribirDatos() {
  using T = TiroParabolico;
  static constexpr std::array<Dato<T>, 13> kDatos{{
      {nullptr, tiro::kEtiquetaV, &T::v, &T::vfu},
      {"h", tiro::kEtiquetaH, &T::h, &T::hu},
      {"a", tiro::kEtiquetaA, &T::a, &T::au},
      {"ho", tiro::kEtiquetaHo, &T::ho, &T::hu},
      {"vfy", tiro::kEtiquetaVfy, &T::vfy, &T::vfu},
      {"voy", tiro::kEtiquetaVoy, &T::voy, &T::vou},
      {"g", tiro::kEtiquetaG, &T::g, &T::gu},
      {"t", tiro::kEtiquetaT, &T::t, &T::tu},
      {"tv", tiro::kEtiquetaTv, &T::tv, &T::tu},
      {"d", tiro::kEtiquetaD, &T::d, &T::du},
      {"xmax", tiro::kEtiquetaXmax, &T::xmax, &T::du},
      {"hmax", tiro::kEtiquetaHmax, &T::hmax, &T::du},
      {"vox", tiro::kEtiquetaVox, &T::vox, &T::vou},
  }};
  Protocolo::EscribirDatos(*this, kDatos, Listado::NoCeroNoBuscado);
}

// Both components once, in their own block before the passes; after the reset both are 0.
void TiroParabolico::PasoInicial() {
  if (voy == 0.0f) ResolverVoy(std::string());
  if (vox == 0.0f) ResolverVox();
  PasoPaso += kSeparadorConBlanco;
}

const std::array<Solver<TiroParabolico>, 20> TiroParabolico::kSolvers{{
    {"t2", &TiroParabolico::ResolverT2},
    {"altura", &TiroParabolico::Veredicto},
    {"tb", &TiroParabolico::ResolverTb},
    {"ao", &TiroParabolico::ResolverAo},
    {"ts", &TiroParabolico::ResolverTs, tiro::kSimboloTv},
    {"af", &TiroParabolico::ResolverAf},
    {"tv", &TiroParabolico::ResolverTv, tiro::kSimboloTv},
    {"vf", &TiroParabolico::ResolverVf},
    {"vfy2", &TiroParabolico::ResolverVfy2},
    {"vox", &TiroParabolico::ResolverVox, tiro::kSimboloVox},
    {"voy", &TiroParabolico::ResolverVoy, tiro::kSimboloVoy},
    {"vfy", &TiroParabolico::ResolverVfy, tiro::kSimboloVfy},
    {"hmax", &TiroParabolico::ResolverHM, tiro::kSimboloHmax},
    {"xmax", &TiroParabolico::ResolverXmax, tiro::kSimboloXmax},
    {"d", &TiroParabolico::ResolverD},
    {"g", &TiroParabolico::ResolverG},
    {"h", &TiroParabolico::ResolverH},
    {"t", &TiroParabolico::ResolverT},
    {"v", &TiroParabolico::ResolverV},
    {"hmax2", &TiroParabolico::ResolverHM2, tiro::kSimboloHmax},
}};

// The codes solved with a hint get the second code as theirs.
void TiroParabolico::ResolverEnunciado(const MaybeText& faltante, const MaybeText& faltante2) {
  Resolver(*this, kSolvers, faltante, faltante2);
}

void TiroParabolico::CambiarValor(const MaybeText& cambio, float cambiovalor) {
  if (Is(cambio, "h")) h = cambiovalor;
  else if (Is(cambio, "vfy")) vfy = cambiovalor;
  else if (Is(cambio, "voy")) voy = cambiovalor;
  else if (Is(cambio, "g")) g = cambiovalor;
  else if (Is(cambio, "t")) t = cambiovalor;
}

// Codes without a symbol of their own show as themselves.
MaybeText TiroParabolico::EscribirIncognita(const MaybeText& incognita) const {
  if (MaybeText simbolo = Simbolo(kSolvers, incognita)) return simbolo;
  return incognita;
}

namespace tiro {

// Tested in this order: over the person, on the ground first, else a hit (h equal to the
// person's height still hits).
Veredicto Juzgar(float h, float altura, int idioma) {
  if (idioma != 0 && idioma != 1) return {std::string(), kError};
  const FrasesVeredicto& f = idioma == 1 ? kVeredictoEs : kVeredictoEn;
  if (h > altura) return {Componer(f.encima, {ToText(h), ToText(altura)}), f.noAlcanza};
  if (h <= 0.0f) return {Componer(f.suelo, {ToText(h)}), f.noAlcanza};
  return {Componer(f.golpe, {ToText(h), ToText(altura)}), f.alcanza};
}

}  // namespace tiro

// The words follow the last result line directly, with no line break after them.
void TiroParabolico::Veredicto() {
  const tiro::Veredicto veredicto = tiro::Juzgar(h, altura, IdiomaActual);
  PasoPaso += veredicto.paso;
  Resultado += veredicto.resultado;
}

namespace {
[[maybe_unused]] const bool kRegistered = RegisterExercise<TiroParabolico>({
    .nombre = "TiroParabolico",
    .tituloEs = tiro::kTituloEs,
    .tituloEn = tiro::kTituloEn,
    .tema = temas::kCinematica,
    .grid = Grid::Dificil,
    .orden = 40,
    .panel = "TiroParabolico",
    .explicacion = tiro::kExplicacion,
});
}

}  // namespace velmora
