/*
 * Solves one quantity of uniformly accelerated motion from the others and writes the derivation as
 * it goes. A request for a quantity carries a hint about which other one is unknown; a chooser
 * turns the hint into a branch, and the branch supplies a value function and the pieces of its
 * text lines. The values live in the exercise's own fields, reached through pointers, so each
 * result is stored where the next request will read it. Those same fields feed the text, which
 * makes the order of storing and writing matter.
 */
#include "exercises/motion/resolvedor_acelerado.h"

#include <cmath>
#include <stdexcept>

#include "platform/numbers/number_text.h"

namespace velmora::motion {
namespace {

constexpr auto E = Rol::E;
constexpr auto V = Rol::V;
constexpr auto Vi = Rol::Vi;
constexpr auto A = Rol::A;
constexpr auto T = Rol::T;

// The role's number is the index here, in the bound fields and in the symbols, so reordering the
// roles means reordering all of them.
float x(const Valores& v, Rol r) { return v[static_cast<int>(r)]; }

// The set as the accelerated linear motion exercise carries it; every value is computed
// in single precision in the order written.
std::map<Rama, DefinicionRama> Estandar(bool juntas) {
  // Each entry holds the target, the value function, the substitution line and the root line. A
  // non-empty root line tells Resolver that the function yields a square whose root is still to be
  // taken. A function that divides does not test its divisor, so the branch must be chosen with
  // that datum non-zero.
  std::map<Rama, DefinicionRama> d;
  // With vi = 2, t = 3 and a = 4: 2·3 + 3·3·(4·0.5) = 24.
  d[Rama::E_SinV] = {E,
                     [](const Valores& q) { return x(q, Vi) * x(q, T) + x(q, T) * x(q, T) * (x(q, A) * 0.5f); },
                     {H(E), VU(Vi), L(R"(\cdot)"), VU(T), L(R"(+\frac{)"), VU(A), L(R"(\cdot()"), VU(T),
                      L(R"()²}{2}\\)")},
                     {}};
  // The acceleration in the denominator stands without its unit.
  d[Rama::E_SinT] = {E, [](const Valores& q) { return (x(q, V) * x(q, V) - x(q, Vi) * x(q, Vi)) / (x(q, A) + x(q, A)); },
                     {H(E), L(R"(\frac{)"), Val(V), L("^2"), Uni(V), L(" - "), Val(Vi), L("^2"), Uni(Vi),
                      L(R"(}{2\cdot)"), Val(A), L(R"(}\\)")},
                     {}};
  d[Rama::E_SinA] = {E, [](const Valores& q) { return x(q, T) * ((x(q, V) + x(q, Vi)) * 0.5f); },
                     {H(E), L(R"(\frac{)"), VU(V), L(" + "), VU(Vi), L(R"(}{2}\cdot)"), VU(T), L(R"(\\)")},
                     {}};
  // The mean-speed relation turned round: e = 24, t = 3, vi = 2 gives 48/3 − 2 = 14.
  d[Rama::V_SinA] = {V, [](const Valores& q) { return (x(q, E) + x(q, E)) / x(q, T) - x(q, Vi); },
                     {H(V), L(R"(\frac{2\cdot)"), VU(E), L("}{"), VU(T), L("}-{"), VU(Vi), L(R"(}\\)")},
                     {}};
  // The square line has no break of its own; the root line shows the truncated square.
  d[Rama::V_SinT] = {V, [](const Valores& q) { return x(q, Vi) * x(q, Vi) + (x(q, A) + x(q, A)) * x(q, E); },
                     {H2(V), L("("), VU(Vi), L(R"()²+2\cdot)"), VU(A), L(R"(\cdot)"), VU(E)},
                     {L(R"(\\)"), H(V), L(R"(\sqrt[2]{)"), VU(V), L(R"(}\\)")}};
  // The flag changes only the spaces around the sign; both tables compute the same values.
  d[Rama::V_SinE] = {V, [](const Valores& q) { return x(q, Vi) + x(q, A) * x(q, T); },
                     {H(V), VU(Vi), L(juntas ? "+" : " + "), VU(A), L(R"(\cdot)"), VU(T), L(R"(\\)")},
                     {}};
  d[Rama::Vi_SinA] = {Vi, [](const Valores& q) { return (x(q, E) + x(q, E)) / x(q, T) - x(q, V); },
                      {H(Vi), L(R"(\frac{2\cdot)"), VU(E), L("}{"), VU(T), L("}-{"), VU(V), L(R"(}\\)")},
                      {}};
  // a·t² over 2, subtracted from e/t, as the formula line shows.
  d[Rama::Vi_SinV] = {Vi, [](const Valores& q) { return x(q, E) / x(q, T) + x(q, A) * (x(q, T) * x(q, T)) * (-0.5f); },
                      {H(Vi), L(R"(\frac{)"), VU(E), L("}{"), VU(T), L(R"(}-{\frac{)"), VU(A), L(R"(\cdot)"),
                       Val(T), L("^2"), Uni(T), L(R"(}{2}}\\)")},
                      {}};
  // Yields the square, not the speed: v = 14, a = 4, e = 24 gives 196 − 192 = 4, and Resolver then
  // takes the root, 2.
  d[Rama::Vi_SinT] = {Vi, [](const Valores& q) { return x(q, V) * x(q, V) + (x(q, A) * (-2.0f)) * x(q, E); },
                      {H2(Vi), L("("), VU(V), L(R"()²-{2}\cdot)"), VU(A), L(R"(\cdot)"), VU(E)},
                      {L(R"(\\)"), H(Vi), L(R"(\sqrt[2]{)"), VU(Vi), L(R"(^2}\\)")}};
  d[Rama::Vi_SinE] = {Vi, [](const Valores& q) { return x(q, V) - x(q, A) * x(q, T); },
                      {H(Vi), VU(V), L(juntas ? "-{" : " -{"), VU(A), L(R"(\cdot)"), VU(T), L(R"(}\\)")},
                      {}};
  // The distance in the denominator stands without its unit.
  d[Rama::A_SinT] = {A, [](const Valores& q) { return (x(q, V) * x(q, V) - x(q, Vi) * x(q, Vi)) / (x(q, E) + x(q, E)); },
                     {H(A), L(R"(\frac{()"), VU(V), L(")²-{"), Val(Vi), L("^2"), Uni(Vi), L(R"(}}{2\cdot)"), Val(E),
                      L(R"(}\\)")},
                     {}};
  d[Rama::A_SinV] = {A,
                     [](const Valores& q) {
                       // With e = 24, vi = 2 and t = 3: (48 − 4·3)/(3·3) = 36/9 = 4.
                       return ((x(q, E) + x(q, E)) - (x(q, Vi) + x(q, Vi)) * x(q, T)) / (x(q, T) * x(q, T));
                     },
                     {H(A), L(R"(\frac{2\cdot)"), VU(E), L(R"(-{2}\cdot)"), VU(Vi), L(R"(\cdot)"), VU(T), L("}{"),
                      Val(T), L("^2"), Uni(T), L(R"(}\\)")},
                     {}};
  d[Rama::A_SinE] = {A, [](const Valores& q) { return (x(q, V) - x(q, Vi)) / x(q, T); },
                     {H(A), L(R"(\frac{)"), VU(V), L("-{"), VU(Vi), L("}}{"), VU(T), L(R"(}\\)")},
                     {}};
  d[Rama::T_SinE] = {T, [](const Valores& q) { return (x(q, V) - x(q, Vi)) / x(q, A); },
                     {H(T), L(R"(\frac{)"), VU(V), L("-{"), VU(Vi), L("}}{"), VU(A), L(R"(}\\)")},
                     {}};
  d[Rama::T_SinA] = {T, [](const Valores& q) { return (x(q, E) + x(q, E)) / (x(q, V) + x(q, Vi)); },
                     {H(T), L(R"(\frac{2\cdot)"), VU(E), L("}{"), VU(V), L("+"), VU(Vi), L(R"(}\\)")},
                     {}};
  // The root of the untruncated quotient, truncated once: no root line.
  d[Rama::T_Raiz] = {T, [](const Valores& q) { return std::sqrt((x(q, E) + x(q, E)) / x(q, A)); },
                     {H(T), L(R"(\sqrt[2]{\frac{2\cpoint)"), VU(E), L("}{"), VU(A), L(R"(}}\\)")},
                     {}};
  return d;
}

// Both tables are built on the first call, whichever is asked for, and are not changed afterwards,
// so references into them stay valid between calls.
const std::map<Rama, DefinicionRama>& Tabla(bool juntas) {
  static const auto separadas = Estandar(false);
  static const auto unidas = Estandar(true);
  return juntas ? unidas : separadas;
}

// The standard tests: a code matches one test at most, so their order does not matter.
Rama EstandarE(const MaybeText& f) { return Is(f, "v") ? Rama::E_SinV : Is(f, "t") ? Rama::E_SinT : Rama::E_SinA; }
Rama EstandarV(const MaybeText& f) { return Is(f, "a") ? Rama::V_SinA : Is(f, "t") ? Rama::V_SinT : Rama::V_SinE; }
// A hint that matches no test falls through to the last branch, here the one that needs no
// distance.
Rama EstandarVi(const MaybeText& f) {
  return Is(f, "a") ? Rama::Vi_SinA : Is(f, "v") ? Rama::Vi_SinV : Is(f, "t") ? Rama::Vi_SinT : Rama::Vi_SinE;
}
Rama EstandarA(const MaybeText& f) { return Is(f, "t") ? Rama::A_SinT : Is(f, "v") ? Rama::A_SinV : Rama::A_SinE; }
// The root branch cannot be reached from here; a copy that wants it supplies its own chooser, such
// as TiempoConRaiz.
Rama EstandarT(const MaybeText& f) { return Is(f, "e") ? Rama::T_SinE : Rama::T_SinA; }

}  // namespace

// A start from rest is tested first and overrides the hint, since without the vi·t term the time
// follows from distance and acceleration alone: e = 18, a = 4 gives √(36/4) = 3. An unbound
// initial speed reads as 0 and takes the same path.
Rama TiempoConRaiz(const MaybeText& faltante, const Valores& valores) {
  if (x(valores, Vi) == 0.0f) return Rama::T_Raiz;
  if (Is(faltante, "a")) return Rama::T_SinA;
  if (Is(faltante, "vi")) return Rama::T_Raiz;
  return Rama::T_SinE;
}

// The bound fields must outlive the solver. A value or unit pointer may be null for a quantity the
// exercise lacks, but the converter, both texts and the field of any target being solved are
// dereferenced untested.
ResolvedorAcelerado::ResolvedorAcelerado(const CopiaAcelerada& copia, CamposAcelerados campos)
    : copia_(copia), campos_(campos) {}

void ResolvedorAcelerado::ResolverE(const MaybeText& f) { Elegir(copia_.elegirE, EstandarE, f); }
void ResolvedorAcelerado::ResolverV(const MaybeText& f) { Elegir(copia_.elegirV, EstandarV, f); }
void ResolvedorAcelerado::ResolverVi(const MaybeText& f) { Elegir(copia_.elegirVi, EstandarVi, f); }
void ResolvedorAcelerado::ResolverA(const MaybeText& f) { Elegir(copia_.elegirA, EstandarA, f); }
void ResolvedorAcelerado::ResolverT(const MaybeText& f) { Elegir(copia_.elegirT, EstandarT, f); }

namespace {
// The quantity codes of the set, in the order of its roles.
constexpr const char* kCodigos[] = {"e", "v", "vi", "a", "t"};
}  // namespace

// Accepts only the set's own codes, not a copy's relabelled ones: "e" works where the projectile
// says "h". Returns false with nothing solved or written when the code is not one of them.
bool ResolvedorAcelerado::ResolverCodigo(const MaybeText& codigo, const MaybeText& faltante) {
  // Must keep the order of kCodigos, because one index serves both arrays.
  void (ResolvedorAcelerado::*const operaciones[])(const MaybeText&) = {
      &ResolvedorAcelerado::ResolverE, &ResolvedorAcelerado::ResolverV, &ResolvedorAcelerado::ResolverVi,
      &ResolvedorAcelerado::ResolverA, &ResolvedorAcelerado::ResolverT};
  for (int i = 0; i < 5; ++i)
    if (Is(codigo, kCodigos[i])) {
      (this->*operaciones[i])(faltante);
      return true;
    }
  return false;
}

// Stores the value as given, without truncating it or writing any text. False means an unknown
// code or a quantity with no bound field.
bool ResolvedorAcelerado::CambiarValor(const MaybeText& codigo, float valor) {
  for (int i = 0; i < 5; ++i)
    if (Is(codigo, kCodigos[i]) && campos_.valor[i]) {
      *campos_.valor[i] = valor;
      return true;
    }
  return false;
}

// The copy's chooser wins over the standard one and also sees the current values, so it can react
// to a zero; the standard one sees only the hint.
void ResolvedorAcelerado::Elegir(const Eleccion& propia, Rama (*estandar)(const MaybeText&),
                                 const MaybeText& faltante) {
  Resolver(propia ? propia(faltante, Leer()) : estandar(faltante));
}

void ResolvedorAcelerado::Resolver(Rama rama) {
  // A branch handed to the exercise needs neither a definition nor a formula line. Its operation
  // must leave the value in the target's field, because Anotar reads it from there.
  if (const auto entrega = campos_.entregas.find(rama); entrega != campos_.entregas.end()) {
    entrega->second.operacion();
    Anotar(entrega->second.objetivo);
    return;
  }
  // Both lookups come before the first write, so a missing entry throws with the fields and texts
  // still untouched.
  const DefinicionRama& def = Definicion(rama);
  const auto formula = copia_.formula.find(rama);
  if (formula == copia_.formula.end()) throw std::logic_error("accelerated solver copy lacks a formula line");
  Convertidor& conv = *campos_.conv;
  float& objetivo = *campos_.valor[static_cast<int>(def.objetivo)];
  std::string& paso = *campos_.PasoPaso;

  paso += formula->second;
  // Stored before any root line is written, because that line prints the target's field. In a root
  // branch the field holds the truncated square until the root replaces it, so the result is
  // truncated twice.
  objetivo = conv.EliminarDecimal(def.valor(Leer()));
  paso += Escribir(def.sustitucion);
  if (!def.raiz.empty()) {
    paso += Escribir(def.raiz);
    objetivo = conv.EliminarDecimal(std::sqrt(objetivo));
  }
  Anotar(def.objetivo);
}

// The result line, to the derivation and to the result.
void ResolvedorAcelerado::Anotar(Rol objetivo) {
  // Reads the target's field, so it has to run after the final value is stored.
  const std::string resultado = Escribir({H(objetivo), VU(objetivo), L(R"(\\)")});
  *campos_.PasoPaso += resultado;
  *campos_.Resultado += resultado;
}

// An unbound field reads as 0, so choosers cannot tell an absent quantity from one that is zero.
Valores ResolvedorAcelerado::Leer() const {
  Valores v{};
  for (int i = 0; i < kRoles; ++i) v[i] = campos_.valor[i] ? *campos_.valor[i] : 0.0f;
  return v;
}

// Prints the fields as they stand at the moment of the call, so the same piece can show a square
// before the root step and the speed after it.
std::string ResolvedorAcelerado::Escribir(const std::vector<Pieza>& piezas) const {
  std::string s;
  for (const Pieza& p : piezas) {
    const int i = static_cast<int>(p.rol);
    const auto valor = [&] { return numbers::ToText(campos_.valor[i] ? *campos_.valor[i] : 0.0f); };
    // A missing unit, whether the pointer is null or the text is empty, prints nothing, while a
    // missing value prints as 0.
    const auto unidad = [&] { return campos_.unidad[i] ? campos_.unidad[i]->value_or(std::string()) : std::string(); };
    switch (p.tipo) {
      case Pieza::Tipo::Texto: s += p.texto; break;
      case Pieza::Tipo::Valor: s += valor(); break;
      case Pieza::Tipo::Unidad: s += unidad(); break;
      case Pieza::Tipo::ValorUnidad: s += valor() + unidad(); break;
      case Pieza::Tipo::Cabeza: s += std::string(copia_.simbolo[i]) + copia_.relacion; break;
      case Pieza::Tipo::CabezaCuadrado:
        // Only the two speeds have a squared symbol; any role other than Vi gets that of V.
        s += std::string(p.rol == Rol::Vi ? copia_.cuadradoVi : copia_.cuadradoV) + copia_.relacion;
        break;
    }
  }
  return s;
}

// A copy's own definition replaces the standard one branch by branch, so a copy lists only what
// differs. A branch in neither place throws, which is why one like the projectile's time of flight
// must be handed over in the bound fields.
const DefinicionRama& ResolvedorAcelerado::Definicion(Rama rama) const {
  if (auto propia = copia_.propias.find(rama); propia != copia_.propias.end()) return propia->second;
  const auto& tabla = Tabla(copia_.juntas);
  auto it = tabla.find(rama);
  if (it == tabla.end()) throw std::logic_error("accelerated solver branch not defined");
  return it->second;
}

}  // namespace velmora::motion
