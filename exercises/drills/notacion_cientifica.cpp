#include "exercises/drills/notacion_cientifica.h"

#include <cstdlib>
#include <string>

#include "exercises/common/planteo.h"
#include "platform/numbers/number_text.h"
#include "platform/services/random.h"
#include "platform/services/services.h"
#include "shell/frame/exercise_template.h"

namespace velmora {
namespace {

using numbers::ToDecimalText;
using numbers::ToText;

// A power of ten in double: exact up to 10^22.
double Diez(int exponente) {
  double p = 1.0;
  for (int i = 0; i < exponente; ++i) p *= 10.0;
  return p;
}

}  // namespace

// The exponent is set by every variant before it is read.
void NotacionCientifica::Reiniciar() {
  inicial = 0;
  final = 0;
}

void NotacionCientifica::Plantear(int variante) {
  auto& random = services().random;
  const bool aCientifica = variante <= 2;
  const Planteo p(random, conv, aCientifica ? notacion::kACientifica : notacion::kADecimal, enunciadoBase,
                  enunciadoIngles);
  switch (variante) {
    case 1:
      inicial = random.Range(0.00001f, 0.01f);
      break;
    case 2:
      inicial = p.Entero(18, 950977);
      break;
    case 3:
      final = random.Range(0.00001f, 0.1f);
      final2 = p.Entero(2, 6);
      break;
    default:
      final = random.Range(1.2f, 9.194412f);
      final2 = p.Entero(-7, -2);
      break;
  }
  // The decimal side is written positionally, never with an exponent.
  if (aCientifica) p.Componer({ToDecimalText(inicial)});
  else p.Componer({ToDecimalText(final), ToText(final2)});
}

// The mantissa and the power as the data block and the derivation write them.
std::string NotacionCientifica::Potencia() const {
  return ToDecimalText(final) + notacion::kPor10 + ToText(final2) + notacion::kCierre;
}

// The bare number: no label, no unit, no sought line.
void NotacionCientifica::EscribirDatos() {
  datos = inicial != 0 ? ToDecimalText(inicial) : Potencia();
  Protocolo::Enviar(*this, &Organizador::RecibirDatos, datos);
}

void NotacionCientifica::ResolverEnunciado() {
  PasoPaso = std::string();
  if (inicial != 0) {
    // The exponent format splits at its "E" into the mantissa and the exponent, each read
    // back in the culture that wrote it; the mantissa's trailing zeros go.
    const std::string t = numbers::FormatE(inicial);
    const std::size_t i = t.find('E');
    services().log.Write(t);
    services().log.Write(t.substr(0, i));
    final = numbers::ParseFloat(t.substr(0, i)).value_or(0.0f);
    final2 = numbers::ParseFloat(t.substr(i + 1)).value_or(0.0f);
    Resultado += Potencia();
    PasoPaso += ToDecimalText(inicial) + notacion::kIgual + Resultado;
  } else {
    // The answer is the mantissa as shown with its point moved, worked out in double from
    // the shown digits, so that every digit is right: 1E-05 × 10² is 0.001, where floats
    // give 0.0009999999.
    const double mantisa = numbers::ParseDouble(ToDecimalText(final)).value_or(0.0);
    const int exponente = static_cast<int>(final2);
    const double exacto = exponente >= 0 ? mantisa * Diez(exponente) : mantisa / Diez(-exponente);
    inicial = static_cast<float>(exacto);
    PasoPaso += notacion::kSalto;
    Resultado += numbers::ToDecimalTextAsFloat(exacto);
    PasoPaso += Potencia() + notacion::kIgual + Resultado;
  }
}

namespace {
[[maybe_unused]] const bool kRegistered = RegisterExercise<NotacionCientifica>({
    .nombre = "NotacionCientifica",
    .tituloEs = notacion::kTituloEs,
    .tituloEn = notacion::kTituloEn,
    .tema = temas::kOtros,
    .grid = Grid::Facil,
    .orden = 190,
    .panel = "NotacionCientifica",
    .explicacion = notacion::kExplicacion,
});
}

}  // namespace velmora
