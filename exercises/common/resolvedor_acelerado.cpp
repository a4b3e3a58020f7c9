/*
 * Solves one of five motion quantities from the others. An operation passes its hint to Elegir,
 * which picks a branch by the copy's chooser or the standard test; Resolver then runs the class's
 * own operation or has the shared writer carry out the branch's step. Values are read and stored
 * through pointers into the class's fields, so one result is input for the next solver and the
 * order of calls matters.
 */
#include "exercises/common/resolvedor_acelerado.h"

#include <cmath>
#include <stdexcept>

namespace velmora::acelerado {
namespace {

// The set as the accelerated linear motion exercise carries it; every value is computed
// in single precision in the order written.
std::map<Rama, Paso> Estandar(bool juntas, bool cerrado) {
  using M = const Magnitudes&;
  // The lambdas capture nothing, since `Paso::valor` is a plain function pointer; that lets
  // instances share one table and read their own fields through `q`.
  std::map<Rama, Paso> d;
  // With v₀ = 2, a = 4 and t = 3 this gives 6 + 9 · 2 = 24.
  d[Rama::E_SinV] = {E, [](M q) { return q[Vi] * q[T] + q[T] * q[T] * (q[A] * 0.5f); },
                     {H(E), VU(Vi), L(R"(\cdot)"), VU(T), L(R"(+\frac{)"), VU(A), L(R"(\cdot()"), VU(T),
                      L(R"()²}{2}\\)")}};
  // The acceleration in the denominator stands without its unit.
  d[Rama::E_SinT] = {E, [](M q) { return (q[V] * q[V] - q[Vi] * q[Vi]) / (q[A] + q[A]); },
                     {H(E), L(R"(\frac{)"), Val(V), L("^2"), Uni(V), L(" - "), Val(Vi), L("^2"), Uni(Vi),
                      L(R"(}{2\cdot)"), Val(A), L(R"(}\\)")}};
  // The mean speed times the time: v = 14, v₀ = 2 and t = 3 give 3 · 8 = 24.
  d[Rama::E_SinA] = {E, [](M q) { return q[T] * ((q[V] + q[Vi]) * 0.5f); },
                     {H(E), L(R"(\frac{)"), VU(V), L(" + "), VU(Vi), L(R"(}{2}\cdot)"), VU(T), L(R"(\\)")}};
  // Needs a time other than 0, as the float division would otherwise yield an infinity or NaN.
  // With e = 24, t = 3 and v₀ = 2 it gives 16 - 2 = 14.
  d[Rama::V_SinA] = {V, [](M q) { return (q[E] + q[E]) / q[T] - q[Vi]; },
                     {H(V), L(R"(\frac{2\cdot)"), VU(E), L("}{"), VU(T), L("}-{"), VU(Vi), L(R"(}\\)")}};
  // The square line has no break of its own; the root line shows the truncated square.
  d[Rama::V_SinT] = {V, [](M q) { return q[Vi] * q[Vi] + (q[A] + q[A]) * q[E]; },
                     {H2(V), L("("), VU(Vi), L(R"()²+2\cdot)"), VU(A), L(R"(\cdot)"), VU(E)},
                     {L(R"(\\)"), H(V), L(R"(\sqrt[2]{)"), VU(V), L(R"(}\\)")}};
  d[Rama::V_SinE] = {V, [](M q) { return q[Vi] + q[A] * q[T]; },
                     {H(V), VU(Vi), L(juntas ? "+" : " + "), VU(A), L(R"(\cdot)"), VU(T), L(R"(\\)")}};
  d[Rama::Vi_SinA] = {Vi, [](M q) { return (q[E] + q[E]) / q[T] - q[V]; },
                      {H(Vi), L(R"(\frac{2\cdot)"), VU(E), L("}{"), VU(T), L("}-{"), VU(V), L(R"(}\\)")}};
  // a·t² over 2, subtracted from e/t, as the formula line shows.
  d[Rama::Vi_SinV] = {Vi, [](M q) { return q[E] / q[T] + q[A] * (q[T] * q[T]) * (-0.5f); },
                      {H(Vi), L(R"(\frac{)"), VU(E), L("}{"), VU(T), L(R"(}-{\frac{)"), VU(A), L(R"(\cdot)"),
                       Val(T), L("^2"), Uni(T), L(R"(}{2}}\\)")}};
  // This yields the square, not the speed: v = 14, a = 4 and e = 24 give 196 - 192 = 4. The
  // non-empty root line that follows makes the writer take the root, leaving 2 in v₀.
  d[Rama::Vi_SinT] = {Vi, [](M q) { return q[V] * q[V] + (q[A] * (-2.0f)) * q[E]; },
                      {H2(Vi), L("("), VU(V), L(R"()²-{2}\cdot)"), VU(A), L(R"(\cdot)"), VU(E)},
                      {L(R"(\\)"), H(Vi), L(R"(\sqrt[2]{)"), VU(Vi), L(R"(^2}\\)")}};
  d[Rama::Vi_SinE] = {Vi, [](M q) { return q[V] - q[A] * q[T]; },
                      {H(Vi), VU(V), L(juntas ? "-{" : " -{"), VU(A), L(R"(\cdot)"), VU(T), L(R"(}\\)")}};
  // The distance in the denominator stands without its unit.
  d[Rama::A_SinT] = {A, [](M q) { return (q[V] * q[V] - q[Vi] * q[Vi]) / (q[E] + q[E]); },
                     {H(A), L(R"(\frac{()"), VU(V), L(")²-{"), Val(Vi), L("^2"), Uni(Vi), L(R"(}}{2\cdot)"), Val(E),
                      L(R"(}\\)")}};
  // With e = 24, v₀ = 2 and t = 3 this is (48 - 12) / 9 = 4.
  d[Rama::A_SinV] = {A, [](M q) { return ((q[E] + q[E]) - (q[Vi] + q[Vi]) * q[T]) / (q[T] * q[T]); },
                     {H(A), L(R"(\frac{2\cdot)"), VU(E), L(R"(-{2}\cdot)"), VU(Vi), L(R"(\cdot)"), VU(T), L("}{"),
                      Val(T), L("^2"), Uni(T), L(R"(}\\)")}};
  d[Rama::A_SinE] = {A, [](M q) { return (q[V] - q[Vi]) / q[T]; },
                     {H(A), L(R"(\frac{)"), VU(V), L("-{"), VU(Vi), L("}}{"), VU(T), L(R"(}\\)")}};
  d[Rama::T_SinE] = {T, [](M q) { return (q[V] - q[Vi]) / q[A]; },
                     {H(T), L(R"(\frac{)"), VU(V), L("-{"), VU(Vi), L("}}{"), VU(A), L(R"(}\\)")}};
  // With e = 24, v = 14 and v₀ = 2 this is 48 / 16 = 3; the two speeds must not cancel out.
  d[Rama::T_SinA] = {T, [](M q) { return (q[E] + q[E]) / (q[V] + q[Vi]); },
                     {H(T), L(R"(\frac{2\cdot)"), VU(E), L("}{"), VU(V), L("+"), VU(Vi), L(R"(}\\)")}};
  // The root of the untruncated quotient, truncated once: no root line.
  d[Rama::T_Raiz] = {T, [](M q) { return std::sqrt((q[E] + q[E]) / q[A]); },
                     {H(T), L(R"(\sqrt[2]{\frac{2\cpoint)"), VU(E), L("}{"), VU(A), L(R"(}}\\)")}};
  // Only these two steps have a root line, so only they get the extra break.
  if (cerrado)
    for (Rama cuadrado : {Rama::V_SinT, Rama::Vi_SinT}) d[cuadrado].sustitucion.push_back(L(R"(\\)"));
  return d;
}

// The set in each of its spacings, built once.
const std::map<Rama, Paso>& Tabla(const CopiaAcelerada& copia) {
  // Built on the first call and shared by all copies. The order must match the index below:
  // `juntas` adds 1 and `cuadradoCerrado` adds 2, so a copy with only the closed square takes
  // entry 2, Estandar(false, true).
  static const std::array<std::map<Rama, Paso>, 4> tablas{Estandar(false, false), Estandar(true, false),
                                                          Estandar(false, true), Estandar(true, true)};
  return tablas[(copia.juntas ? 1u : 0u) + (copia.cuadradoCerrado ? 2u : 0u)];
}

// The standard tests: a code matches one test at most, so their order does not matter.
Rama EstandarE(const MaybeText& f) { return Is(f, "v") ? Rama::E_SinV : Is(f, "t") ? Rama::E_SinT : Rama::E_SinA; }
// The last branch is also the fallback: "e", an unset hint and an unknown code all end at V_SinE.
Rama EstandarV(const MaybeText& f) { return Is(f, "a") ? Rama::V_SinA : Is(f, "t") ? Rama::V_SinT : Rama::V_SinE; }
Rama EstandarVi(const MaybeText& f) {
  return Is(f, "a") ? Rama::Vi_SinA : Is(f, "v") ? Rama::Vi_SinV : Is(f, "t") ? Rama::Vi_SinT : Rama::Vi_SinE;
}
Rama EstandarA(const MaybeText& f) { return Is(f, "t") ? Rama::A_SinT : Is(f, "v") ? Rama::A_SinV : Rama::A_SinE; }
Rama EstandarT(const MaybeText& f) { return Is(f, "e") ? Rama::T_SinE : Rama::T_SinA; }

// The set's own codes, in the order of its roles.
constexpr std::array<Solver<ResolvedorAcelerado>, 5> kCodigos{{
    {"e", &ResolvedorAcelerado::ResolverE},
    {"v", &ResolvedorAcelerado::ResolverV},
    {"vi", &ResolvedorAcelerado::ResolverVi},
    {"a", &ResolvedorAcelerado::ResolverA},
    {"t", &ResolvedorAcelerado::ResolverT},
}};

// A role the class lacks is still pushed with its null pointers. Skipping it would shift the
// numbering: Extra is 5 even when unbound, so the first of `extras` is always 6.
Magnitudes Enlazar(const CamposAcelerados& c) {
  std::vector<Magnitud> m;
  for (std::size_t rol = 0; rol < kRoles; ++rol) m.push_back({c.valor[rol], c.unidad[rol]});
  m.insert(m.end(), c.extras.begin(), c.extras.end());
  return Magnitudes(std::move(m));
}

}  // namespace

// The zero test comes first, so hint "a" with v₀ = 0 still takes the root formula. Hint "vi" takes
// it at any v₀, because that formula reads only e and a.
Rama TiempoConRaiz(const MaybeText& faltante, const Magnitudes& valores) {
  if (valores[Vi] == 0.0f) return Rama::T_Raiz;
  if (Is(faltante, "a")) return Rama::T_SinA;
  if (Is(faltante, "vi")) return Rama::T_Raiz;
  return Rama::T_SinE;
}

// The initializers rely on the order in which the members are declared: `campos` is moved away
// first, so the bindings must come from `campos_`. The writer keeps references to the members and
// to both texts, whose pointers must not be null. `copia` is held by reference too and must
// outlive the solver.
ResolvedorAcelerado::ResolvedorAcelerado(const CopiaAcelerada& copia, CamposAcelerados campos)
    : copia_(copia),
      campos_(std::move(campos)),
      magnitudes_(Enlazar(campos_)),
      cabezas_{{copia.simbolo.begin(), copia.simbolo.end()},
               {nullptr, copia.cuadradoV, copia.cuadradoVi, nullptr, nullptr, nullptr},
               copia.relacion},
      escritor_(magnitudes_, cabezas_, *campos_.PasoPaso, *campos_.Resultado) {}

void ResolvedorAcelerado::ResolverE(const MaybeText& f) { Elegir(E, copia_.elegirE, EstandarE, f); }
void ResolvedorAcelerado::ResolverV(const MaybeText& f) { Elegir(V, copia_.elegirV, EstandarV, f); }
void ResolvedorAcelerado::ResolverVi(const MaybeText& f) { Elegir(Vi, copia_.elegirVi, EstandarVi, f); }
void ResolvedorAcelerado::ResolverA(const MaybeText& f) { Elegir(A, copia_.elegirA, EstandarA, f); }
void ResolvedorAcelerado::ResolverT(const MaybeText& f) { Elegir(T, copia_.elegirT, EstandarT, f); }

// The qualified name is needed because the member Resolver(Rama) would hide the table lookup of
// the same name.
bool ResolvedorAcelerado::ResolverCodigo(const MaybeText& codigo, const MaybeText& faltante) {
  return velmora::Resolver(*this, kCodigos, codigo, faltante);
}

bool ResolvedorAcelerado::CambiarValor(const MaybeText& codigo, float valor) {
  // The rows of `kCodigos` follow the first five roles, so a row's index is also its field's
  // index. Extra has no row and cannot be set here. The value is stored as given, without
  // truncation, and a code whose field is unbound counts as unknown.
  for (int i = 0; i < static_cast<int>(kCodigos.size()); ++i)
    if (Is(codigo, kCodigos[static_cast<std::size_t>(i)].codigo) && campos_.valor[static_cast<std::size_t>(i)]) {
      *campos_.valor[static_cast<std::size_t>(i)] = valor;
      return true;
    }
  return false;
}

void ResolvedorAcelerado::Elegir(Rol objetivo, const Eleccion& propia, Rama (*estandar)(const MaybeText&),
                                 const MaybeText& faltante) {
  // A copy's chooser replaces the standard test entirely and sees the current values as well; the
  // standard test sees only the hint.
  const Rama rama = propia ? propia(faltante, magnitudes_) : estandar(faltante);
  if (rama == Rama::SoloResultado) EscribirResultado(objetivo);
  else Resolver(rama);
}

void ResolvedorAcelerado::EscribirResultado(Rol objetivo) {
  // Shows the field as it stands, computing nothing, so a handed-over operation must have stored
  // its value before this runs.
  const std::string resultado = escritor_.Linea({H(objetivo), VU(objetivo), L(R"(\\)")});
  *campos_.PasoPaso += resultado;
  *campos_.Resultado += resultado;
}

void ResolvedorAcelerado::Resolver(Rama rama) {
  // Looked up first, so a handed-over branch needs neither a formula line nor a step, and wins
  // over a step the copy defines for it.
  if (const auto entrega = campos_.entregas.find(rama); entrega != campos_.entregas.end()) {
    entrega->second.operacion();
    EscribirResultado(entrega->second.objetivo);
    return;
  }
  const auto formula = copia_.formula.find(rama);
  if (formula == copia_.formula.end()) throw std::logic_error("accelerated solver copy lacks a formula line");
  // The step is looked up before the writer starts, so a missing formula line or step throws with
  // the texts and the target still unchanged.
  escritor_.Resolver(Definicion(rama), formula->second);
}

const Paso& ResolvedorAcelerado::Definicion(Rama rama) const {
  // A copy's own step replaces the shared one for the same branch. Propia1 to Propia3 are in no
  // shared table, so they can be found only here.
  if (auto propia = copia_.propias.find(rama); propia != copia_.propias.end()) return propia->second;
  const auto& tabla = Tabla(copia_);
  auto it = tabla.find(rama);
  if (it == tabla.end()) throw std::logic_error("accelerated solver branch not defined");
  return it->second;
}

}  // namespace velmora::acelerado
