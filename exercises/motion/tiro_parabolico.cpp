#include "exercises/motion/tiro_parabolico.h"

#include <array>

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
      v = p.Entero(20, 40);
      a = p.Entero(20, 55);
      d = p.Entero(10, 30);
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

void TiroParabolico::ResolverEnunciado(const MaybeText& faltante, const MaybeText& faltante2) {
  if (Is(faltante, "t2")) ResolverT2();
  else if (Is(faltante, "altura")) Veredicto();
  else if (Is(faltante, "tb")) ResolverTb();
  else if (Is(faltante, "ao")) ResolverAo();
  else if (Is(faltante, "ts")) ResolverTs();
  else if (Is(faltante, "af")) ResolverAf();
  else if (Is(faltante, "tv")) ResolverTv();
  else if (Is(faltante, "vf")) ResolverVf();
  else if (Is(faltante, "vfy2")) ResolverVfy2();
  else if (Is(faltante, "vox")) ResolverVox();
  else if (Is(faltante, "voy")) ResolverVoy(faltante2);
  else if (Is(faltante, "vfy")) ResolverVfy(faltante2);
  else if (Is(faltante, "hmax")) ResolverHM();
  else if (Is(faltante, "xmax")) ResolverXmax();
  else if (Is(faltante, "d")) ResolverD();
  else if (Is(faltante, "g")) ResolverG(faltante2);
  else if (Is(faltante, "h")) ResolverH(faltante2);
  else if (Is(faltante, "t")) ResolverT(faltante2);
  else if (Is(faltante, "v")) ResolverV();
  else if (Is(faltante, "hmax2")) ResolverHM2();
}

void TiroParabolico::CambiarValor(const MaybeText& cambio, float cambiovalor) {
  if (Is(cambio, "h")) h = cambiovalor;
  else if (Is(cambio, "vfy")) vfy = cambiovalor;
  else if (Is(cambio, "voy")) voy = cambiovalor;
  else if (Is(cambio, "g")) g = cambiovalor;
  else if (Is(cambio, "t")) t = cambiovalor;
}

MaybeText TiroParabolico::EscribirIncognita(const MaybeText& incognita) const {
  if (Is(incognita, "ts") || Is(incognita, "tv")) return std::string(tiro::kSimboloTv);
  if (Is(incognita, "hmax") || Is(incognita, "hmax2")) return std::string(tiro::kSimboloHmax);
  if (Is(incognita, "xmax")) return std::string(tiro::kSimboloXmax);
  if (Is(incognita, "voy")) return std::string(tiro::kSimboloVoy);
  if (Is(incognita, "vox")) return std::string(tiro::kSimboloVox);
  if (Is(incognita, "vfy")) return std::string(tiro::kSimboloVfy);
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
