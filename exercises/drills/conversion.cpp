#include "exercises/drills/conversion.h"

#include "exercises/common/planteo.h"
#include "exercises/drills/conversion_texts.h"
#include "exercises/drills/creador.h"
#include "platform/numbers/number_text.h"
#include "platform/services/random.h"
#include "shell/frame/equivalencias.h"
#include "shell/frame/exercise_template.h"

namespace velmora {
namespace {

using numbers::ToText;
using numbers::ToTextAsFloat;

// The pickers of each magnitude drawn: 1 length, 2 mass, 3 time.
struct Magnitud {
  std::string (*unidad)(services::Random&);
  std::string (*otra)(services::Random&, const MaybeText&);
};
constexpr Magnitud kMagnitudes[3] = {
    {&Creador::GetRandomDistanceUnit, &Creador::GetRandomDistanceUnitExcept},
    {&Creador::GetRandomMassUnit, &Creador::GetRandomMassUnitExcept},
    {&Creador::GetRandomTimeUnit, &Creador::GetRandomTimeUnitExcept},
};

// The conversion fraction, numerator over denominator: each side one and the same amount
// in the two units.
struct Fraccion {
  double arriba;
  double abajo;
};

}  // namespace

void Conversion::Plantear(int) {
  auto& random = services().random;
  const Planteo p(random, conv, conversion::kEnunciado, enunciadoBase, enunciadoIngles);
  var1 = p.Entero(5, 150);
  const Magnitud& magnitud = kMagnitudes[random.Range(1, 4) - 1];
  u1 = magnitud.unidad(random);
  uf = magnitud.otra(random, u1);
  p.Componer({ToText(var1) + Shown(u1), Shown(uf)});
}

double Conversion::EquivalenciaM(const MaybeText& unidad) { return Equivalencia(unidad); }

// The fraction follows the target unit: time in seconds per unit, every other magnitude in
// units per base unit. The answer is worked out in double from the decimal factors, so
// that every digit shown is right (5 mm are 5E-06 km, where floats give 5.000001E-06).
void Conversion::ResolverEnunciado() {
  const double fS = EquivalenciaM(u1);
  const double fT = EquivalenciaM(uf);
  Fraccion fraccion{fT, fS};
  if (Is(uf, "s")) fraccion = {fS, 1.0};
  else if (Is(uf, "h")) fraccion = {1.0, 3600.0 / fS};  // source units in one hour
  else if (Is(uf, "min")) fraccion = Is(u1, "s") ? Fraccion{1.0, fT} : Fraccion{fT, 1.0};
  else if (fT == 1.0) fraccion = {1.0, fS};
  const double exacto = static_cast<double>(var1) * fraccion.arriba / fraccion.abajo;
  varf = static_cast<float>(exacto);
  Resultado = ToTextAsFloat(exacto) + Shown(uf);
  PasoPaso = ToText(var1) + Shown(u1) + conversion::kPorFraccion + ToTextAsFloat(fraccion.arriba) + Shown(uf) +
             conversion::kEntre + ToTextAsFloat(fraccion.abajo) + Shown(u1) + conversion::kIgual + Resultado;
}

namespace {
[[maybe_unused]] const bool kRegistered = RegisterExercise<Conversion>({
    .nombre = "Conversion",
    .tituloEs = conversion::kTituloEs,
    .tituloEn = conversion::kTituloEn,
    .tema = temas::kOtros,
    .grid = Grid::Facil,
    .orden = 180,
    .panel = "Conversiones",
    .explicacion = conversion::kExplicacion,
});
}

}  // namespace velmora
