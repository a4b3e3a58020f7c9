/*
 * Draws the numbers for one of seven energy stories, writes its statement and leaves the sought
 * quantities as codes for the solvers. The kDatos table ties each code to a value and a unit, and
 * resetting, listing and changing data all walk it. Solving goes first to the accelerated motion
 * set, which shares the mass and energy fields, and then to this class's own solvers. Later
 * unknowns can depend on earlier results, so the order of the incognita slots matters.
 */
#include "exercises/energy/energia_mecanica.h"

#include "exercises/common/planteo.h"
#include "exercises/common/solvers.h"
#include "exercises/energy/energia_mecanica_texts.h"
#include "platform/numbers/number_text.h"
#include "shell/frame/exercise_template.h"

namespace velmora {
namespace {

using numbers::ToText;
namespace copia = energia_mecanica::copia;

// A unit is more than a label: a solver form counts a quantity as given when it is not 0 and has a
// unit, while the speed chooser tests the energies for their units alone.
const MaybeText kKg = std::string("kg");
const MaybeText kM = std::string("m");
const MaybeText kMs = std::string("m/s");
const MaybeText kMs2 = std::string("m/s²");
const MaybeText kNm = std::string("N/m");
const MaybeText kJ = std::string("J");

// The explanation panel quotes this same 9.8, so the two must change together.
constexpr float kGravedad = 9.8f;

// The energies and their data solved here, and the symbols that differ from the code (the
// motion codes solve in the set).
constexpr std::array<Solver<EnergiaMecanica>, 11> kSolvers{{
    {"A", &EnergiaMecanica::ResolverAMayus, "A"},
    {"K", &EnergiaMecanica::ResolverK, "K"},
    {"m", &EnergiaMecanica::ResolverM, "m"},
    {"h", &EnergiaMecanica::ResolverH, "h"},
    {"g", &EnergiaMecanica::ResolverG, "g"},
    {"Ec", &EnergiaMecanica::ResolverEc, "E_c"},
    {"Epg", &EnergiaMecanica::ResolverEpg, "E_{pg}"},
    {"Epe", &EnergiaMecanica::ResolverEpe, "E_{pe}"},
    {"Em", &EnergiaMecanica::ResolverEm, "E_m"},
    {"vi", nullptr, "v₀"},
    {"th", nullptr, "θ"},
}};

}  // namespace

// A field missing from this table would keep its value from the previous variant, since Reiniciar
// clears through it, and CambiarValor could not reach it.
const std::array<Dato<EnergiaMecanica>, 14> EnergiaMecanica::kDatos{{
    {"e", "e = ", &EnergiaMecanica::e, &EnergiaMecanica::eu},
    {"v", "v = ", &EnergiaMecanica::v, &EnergiaMecanica::vu},
    {"vi", "v₀ = ", &EnergiaMecanica::vi, &EnergiaMecanica::viu},
    {"a", "a = ", &EnergiaMecanica::a, &EnergiaMecanica::au},
    {"t", "t = ", &EnergiaMecanica::t, &EnergiaMecanica::tu},
    {"A", "A = ", &EnergiaMecanica::A, &EnergiaMecanica::Au},
    {"K", "K = ", &EnergiaMecanica::K, &EnergiaMecanica::Ku},
    {"m", "m = ", &EnergiaMecanica::m, &EnergiaMecanica::mu},
    {"h", "h = ", &EnergiaMecanica::h, &EnergiaMecanica::hu},
    {"g", "g = ", &EnergiaMecanica::g, &EnergiaMecanica::gu},
    {"Ec", "E_c = ", &EnergiaMecanica::Ec, &EnergiaMecanica::Ecu},
    {"Epg", "E_{pg} = ", &EnergiaMecanica::Epg, &EnergiaMecanica::Epgu},
    {"Epe", "E_{pe} = ", &EnergiaMecanica::Epe, &EnergiaMecanica::Epeu},
    {"Em", "E_m = ", &EnergiaMecanica::Em, &EnergiaMecanica::Emu},
}};

// Both lists are positional. The first follows copia::Energia, the second the enum M; a swapped
// pair would compile and feed the formulas the wrong quantity.
EnergiaMecanica::EnergiaMecanica(services::Services& services)
    : EjercicioBase(services),
      MovimientoAcelerado(copia::kCopia, PasoPaso, Resultado, conv,
                          {{&Ec, &Ecu}, {&m, &mu}, {&Epg, &Epgu}, {&Epe, &Epeu}, {&Em, &Emu}}),
      magnitudes_{{&v, &vu}, {&g, &gu},  {&h, &hu},     {&m, &mu},     {&K, &Ku},
                  {&A, &Au}, {&Ec, &Ecu}, {&Epg, &Epgu}, {&Epe, &Epeu}, {&Em, &Emu}},
      escritor_(magnitudes_, energia_mecanica::kCabezas, PasoPaso, Resultado) {}

// Every variant sets only what it names: the rest is 0 and not given.
void EnergiaMecanica::Reiniciar() {
  for (const Dato<EnergiaMecanica>& dato : kDatos) {
    this->*dato.valor = 0;
    (this->*dato.unidad).reset();
  }
  // Stories with fewer than three unknowns rely on the remaining slots being null.
  incognita1.reset(), incognita2.reset(), incognita3.reset();
}

void EnergiaMecanica::Plantear(int variante) {
  // The variant counts from 1, so it must lie between 1 and 7 to index the statements.
  const Planteo p(services().random, conv, energia_mecanica::kEnunciados[variante - 1], enunciadoBase,
                  enunciadoIngles);
  // The car and the hero: kinetic, potential and mechanical energy sought, no spring.
  const auto LasTresEnergias = [this] {
    Epe = 0, Epeu = kJ;
    Ecu = kJ, Epgu = kJ, Emu = kJ;
    // E_m comes last because its solver adds the other energies. In variant 7, 150 kg at 200 m/s
    // and 1600 m gives 3000000 J + 2352000 J + 0 J = 5352000 J.
    incognita1 = "Ec", incognita2 = "Epg", incognita3 = "Em";
  };
  switch (variante) {
    case 1:
      m = p.Entero(1, 5), mu = kKg;
      h = p.Decimal(0.6f, 1.4f), hu = kM;
      g = kGravedad, gu = kMs2;
      Epgu = kJ;
      incognita1 = "Epg";
      // The statement gives the mass in grams and the height in centimetres.
      p.Componer({ToText(m * 1000.0f), ToText(h * 100.0f)});
      break;
    case 2:
      m = p.Entero(1500, 2200), mu = kKg;
      v = p.Entero(80, 120), vu = kMs;
      h = p.Entero(50, 86), hu = kM;
      g = kGravedad, gu = kMs2;
      LasTresEnergias();
      p.Componer({ToText(m), ToText(v), ToText(h)});
      // The statement's km/h, in m/s for the data and the solvers.
      v = Convertidor::EliminarDecimal(v / 3.6f);
      break;
    case 3:
      A = p.Decimal(0.25f, 0.99f), Au = kM;
      K = p.Entero(150, 200), Ku = kNm;
      Epeu = kJ;
      incognita1 = "Epe";
      // The spring is stored in metres but stated in centimetres: 0.5 m reads as 50.
      p.Componer({ToText(A * 100.0f), ToText(K)});
      break;
    case 4:
      m = p.Entero(500, 800), mu = kKg;
      Em = p.Entero(600000, 800000), Emu = kJ;
      g = kGravedad, gu = kMs2;
      // These zeros need their units: the final speed is taken from E_c only when all four
      // energies carry one. With 500 kg and 625000 J, E_c is the whole 625000 J and v =
      // √(2·625000/500) = 50 m/s.
      Epg = 0, Epgu = kJ;
      Epe = 0, Epeu = kJ;
      Ecu = kJ;
      vu = kMs;
      incognita1 = "Ec", incognita2 = "v";
      p.Componer({ToText(m), ToText(Em)});
      break;
    case 5: {
      // The dog is heavier than the cat by a number of the statement alone.
      const float d = p.Entero(20, 30);
      g = kGravedad, gu = kMs2;
      m = p.Entero(2, 5), mu = kKg;
      Epg = p.Entero(900, 1600), Epgu = kJ;
      hu = kM;
      incognita1 = "h", incognita2 = "Epg";
      // The dog at the cat's height: its mass, and its energy solved again.
      cambio1 = "m", cambiovalor1 = d + m;
      cambio2 = "Epg", cambiovalor2 = 0;
      p.Componer({ToText(m), ToText(Epg), ToText(d + m)});
      break;
    }
    case 6:
      v = p.Entero(6, 12), vu = kMs;
      Ec = p.Entero(200, 400), Ecu = kJ;
      mu = kKg;
      // Without E_pg, g and h the mass falls to its second form, 2E_c/v²: 200 J at 10 m/s gives 4
      // kg.
      incognita1 = "m";
      p.Componer({ToText(v), ToText(Ec)});
      break;
    default:
      g = kGravedad, gu = kMs2;
      m = p.Entero(120, 180), mu = kKg;
      h = p.Entero(1500, 2000), hu = kM;
      v = p.Entero(150, 250), vu = kMs;
      LasTresEnergias();
      p.Componer({ToText(m), ToText(h), ToText(v)});
      break;
  }
}

void EnergiaMecanica::EscribirDatos() { Protocolo::EscribirDatos(*this, kDatos, Listado::ConUnidadNoBuscado); }

MaybeText EnergiaMecanica::EscribirIncognita(const MaybeText& incognita) const {
  return SimboloOCodigo(kSolvers, incognita);
}

void EnergiaMecanica::ResolverEnunciado(const MaybeText& faltante, const MaybeText& faltante2) {
  // The own table is tried only when the motion set does not take the code.
  if (!resolvedor.ResolverCodigo(faltante, faltante2)) Resolver(*this, kSolvers, faltante);
}

void EnergiaMecanica::CambiarValor(const MaybeText& cambio, float cambiovalor) {
  for (const Dato<EnergiaMecanica>& dato : kDatos)
    if (Is(cambio, dato.codigo)) {
      this->*dato.valor = cambiovalor;
      return;
    }
}

namespace {
[[maybe_unused]] const bool kRegistered = RegisterExercise<EnergiaMecanica>({
    .nombre = "EnergiaMecanica",
    .tituloEs = energia_mecanica::kTituloEs,
    .tituloEn = energia_mecanica::kTituloEn,
    .tema = temas::kEnergia,
    .grid = Grid::Dificil,
    .orden = 160,
    .panel = "EnergiaMecanica",
    .explicacion = energia_mecanica::kExplicacion,
});
}

}  // namespace velmora
