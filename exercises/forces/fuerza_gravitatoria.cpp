/*
 * Fills the data block of the gravitation exercise and turns a sought code into its symbol or its
 * worked solution. ResolverEnunciado looks the code up in kSolvers to find its solver. The three
 * solvers each compute their value in one expression and leave the writing to Escribir, which adds
 * all the lines to PasoPaso and the result line to Resultado as well.
 */
#include "exercises/forces/fuerza_gravitatoria.h"

#include <array>
#include <cmath>

#include "exercises/common/compose.h"
#include "exercises/common/solvers.h"
#include "platform/numbers/number_text.h"
#include "shell/frame/exercise_template.h"

namespace velmora {
namespace {

using numbers::ToText;

// Gravity is the one code solved; the projectile's codes are shown by their symbols, any
// other code as it is.
constexpr std::array<Solver<FuerzaGravitatoria>, 9> kSolvers{{
    {"g", &FuerzaGravitatoria::ResolverG, "g"},
    {"ts", nullptr, "t_{v}"},
    {"tv", nullptr, "t_{v}"},
    {"vox", nullptr, "v_{ox}"},
    {"voy", nullptr, "v_{oy}"},
    {"vfy", nullptr, "v_{fy}"},
    {"hmax", nullptr, "h_{max}"},
    {"hmax2", nullptr, "h_{max}"},
    {"xmax", nullptr, "x_{max}"},
}};

}  // namespace

// Gravity is listed when given and not sought; then the sought lines, the first one even
// without a code.
void FuerzaGravitatoria::EscribirDatos() {
  datos = std::string();
  // Zero stands for "not given", so g gets a line only once it holds a value.
  if (g != 0 && !Protocolo::Buscado(*this, "g")) datos += gravitacion::kLineaG + ToText(g) + Shown(gu) + R"(\\)";
  datos += Protocolo::LineasBuscadas(*this);
  Protocolo::Enviar(*this, &Organizador::RecibirDatos, datos);
}

MaybeText FuerzaGravitatoria::EscribirIncognita(const MaybeText& incognita) const {
  const MaybeText simbolo = Simbolo(kSolvers, incognita);
  return simbolo ? simbolo : incognita;
}

// The separators between the passes are the protocol's.
void FuerzaGravitatoria::ResolverEnunciado(const MaybeText& faltante, const MaybeText&) {
  Resolver(*this, kSolvers, faltante);
}

void FuerzaGravitatoria::Escribir(const gravitacion::Lineas& lineas, double& objetivo, double valor,
                                  std::initializer_list<std::string> operandos, const MaybeText& unidad) {
  PasoPaso += lineas.formula;
  // Truncated before its text is made, so the stored field and the printed result agree.
  objetivo = Convertidor::EliminarDecimal(valor);
  PasoPaso += Componer(lineas.sustitucion, operandos);
  const std::string resultado = Componer(lineas.resultado, {ToText(objetivo) + Shown(unidad)});
  PasoPaso += resultado;
  Resultado += resultado;
}

void FuerzaGravitatoria::ResolverG() {
  // With m1 = 6e24 and d = 6.4e6, G·m1 is about 4.0e14 and d² about 4.1e13, so g comes to about
  // 9.77; d must not be 0.
  Escribir(gravitacion::kG, g, G * m1 / std::pow(d, 2), {ToText(m1), ToText(d)}, gu);
}

void FuerzaGravitatoria::ResolverFg() {
  Escribir(gravitacion::kFg, fg, G * (m1 * m2 / std::pow(d, 2)), {ToText(m1), ToText(m2), ToText(d)}, fgu);
}

void FuerzaGravitatoria::ResolverVe() {
  // G + G is the 2G under the root: m1 = 6e24 and r = 6.4e6 give the root of about 1.25e8, some
  // 11180.
  Escribir(gravitacion::kVe, ve, std::sqrt((G + G) * m1 / r), {ToText(m1), ToText(r)}, veu);
}

namespace {
[[maybe_unused]] const bool kRegistered = RegisterExercise<FuerzaGravitatoria>({
    .nombre = "FuerzaGravitatoria",
    .tituloEs = gravitacion::kTituloEs,
    .tituloEn = gravitacion::kTituloEn,
    .tema = temas::kDinamica,
    .grid = Grid::Dificil,
    .orden = 130,
    .panel = "TiroParabolico",
    .etiquetaEs = "Fuerza Gravitatoria",
    .etiquetaEn = "Gravitational Force",
});
}

}  // namespace velmora
