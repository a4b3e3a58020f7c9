#include "exercises/motion/mru.h"

#include <optional>

#include "exercises/motion/mru_texts.h"
#include "platform/numbers/number_text.h"
#include "exercises/common/compose.h"
#include "shell/frame/exercise_template.h"
#include "exercises/common/planteo.h"

namespace velmora {
namespace {

using numbers::ToText;

// The distance and time units of a speed unit, split at its first "/".
struct PartesVelocidad {
  std::string distancia;
  std::string tiempo;
};

// None for a unit without "/" (or no unit): such a speed is taken as it stands.
std::optional<PartesVelocidad> Partes(const MaybeText& vu) {
  if (!vu) return std::nullopt;
  const std::size_t barra = vu->find(mru::kSeparadorUnidad);
  if (barra == std::string::npos) return std::nullopt;
  return PartesVelocidad{vu->substr(0, barra), vu->substr(barra + 1)};
}

}  // namespace

MRU::MRU(services::Services& services)
    : EjercicioBase(services),
      magnitudes_{{&e, &eu}, {&v, &vu}, {&t, &tu}},
      escritor_(magnitudes_, mru::kCabezas, PasoPaso, Resultado) {}

void MRU::Plantear(int variante) {
  const Planteo p(services().random, conv, mru::kEnunciados[variante - 1], enunciadoBase, enunciadoIngles);
  switch (variante) {
    case 1:
      e = p.Entero(20, 250), eu = "km";
      v = p.Entero(20, 120), vu = "km/h";
      t = 0, tu = "h";
      p.Componer({ToText(v), Shown(vu), ToText(e), Shown(eu)});
      break;
    case 2:
      e = p.Entero(10, 100), eu = "m";
      t = p.Entero(5, 30), tu = "s";
      v = 0, vu = "cm/min";
      p.Componer({ToText(t), Shown(tu), ToText(e), Shown(eu)});
      break;
    case 3:
      t = p.Entero(2, 8), tu = "h";
      v = p.Entero(40, 80), vu = "m/s";
      e = 0, eu.reset();
      p.Componer({ToText(v), Shown(vu), ToText(t)});
      break;
    case 4:
      e = p.Entero(100, 200), eu = "km";
      t = 20, tu = "min";
      v = 0, vu.reset();
      p.Componer({ToText(e)});
      break;
    default:
      // Half the race and the turtle's speed; the statement tells the whole race and the rabbit.
      e = p.Entero(150, 300), eu = "m";
      v = p.Entero(5, 30), vu = "m/s";
      t = 0, tu.reset();
      p.Componer({ToText(e + e), Shown(eu), ToText(v * 10.0f), Shown(vu)});
      break;
  }
}

// Built before solving: the data and units as drawn.
void MRU::EscribirDatos() {
  std::string datos;
  if (v == 0.0f) datos = Componer(mru::kDatosSinV, {ToText(e), Shown(eu), ToText(t), Shown(tu)});
  else if (e != 0.0f) datos = Componer(mru::kDatosSinT, {ToText(e), Shown(eu), ToText(v), Shown(vu)});
  else datos = Componer(mru::kDatosSinE, {ToText(v), Shown(vu), ToText(t), Shown(tu)});
  Protocolo::Enviar(*this, &Organizador::RecibirDatos, datos);
}

// The sought quantity is the one the variant set to 0.
void MRU::ResolverEnunciado() {
  PasoPaso = kAbrir;
  if (e == 0.0f) ResolverE();
  else if (v != 0.0f) ResolverT();
  else ResolverV();
}

void MRU::ResolverE() {
  // The time takes the speed's time unit; the distance comes out in its distance unit.
  if (const auto partes = Partes(vu)) {
    if (tu != partes->tiempo) Convertir(t, tu, partes->tiempo);
    eu = partes->distancia;
  }
  Resolver(mru::kE);
}

void MRU::ResolverV() {
  if (vu) {
    // Both conversions are made; one between equal units adds an empty line.
    if (const auto partes = Partes(vu)) {
      Convertir(e, eu, partes->distancia);
      Convertir(t, tu, partes->tiempo);
    }
  } else {
    vu = Shown(eu) + mru::kSeparadorUnidad + Shown(tu);
  }
  Resolver(mru::kV);
}

void MRU::ResolverT() {
  // The distance takes the speed's distance unit; the time comes out in its time unit.
  if (const auto partes = Partes(vu)) {
    if (eu != partes->distancia) Convertir(e, eu, partes->distancia);
    tu = partes->tiempo;
  }
  Resolver(mru::kT);
}

void MRU::Convertir(float& x, MaybeText& unidad, const MaybeText& hacia) {
  x = conv.Convertir(x, unidad, hacia);
  unidad = hacia;
  PasoPaso += Shown(conv.UltimoPasoPaso);
}

// The screen gets the result line without "&".
void MRU::Resolver(const Paso& paso) {
  escritor_.Resolver(paso);
  const int q = paso.objetivo.indice;
  Protocolo::Enviar(*this, &Organizador::RecibirResultado, Escribir({H(q), VU(q)}, magnitudes_, mru::kCabezasResultado));
}

namespace {
[[maybe_unused]] const bool kRegistered = RegisterExercise<MRU>({
    .nombre = "MRU",
    .tituloEs = mru::kTituloEs,
    .tituloEn = mru::kTituloEn,
    .tema = temas::kCinematica,
    .grid = Grid::Facil,
    .orden = 10,
    .panel = "MRU",
    .explicacion = mru::kExplicacion,
});
}

}  // namespace velmora
