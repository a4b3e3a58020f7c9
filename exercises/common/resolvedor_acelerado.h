#pragma once
// The uniformly accelerated solver set: ResolverE (distance or angle), ResolverV (final
// speed), ResolverVi (initial speed), ResolverA (acceleration) and ResolverT (time). Each
// takes `faltante`, the other quantity still sought, and uses the formula that avoids it.
//
// One implementation serves every exercise that carries the set. A copy states its
// symbols, its relation mark, its formula lines and where it differs (branch choice,
// spacing, its own branches) in a `CopiaAcelerada` table next to its class; the set
// works on the class's own fields through `CamposAcelerados` and writes each branch with
// the common step writer.

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "exercises/common/paso.h"
#include "exercises/common/solvers.h"
#include "shell/frame/convertidor.h"
#include "shell/frame/maybe_text.h"

namespace velmora::acelerado {

// The quantities of the set, numbered as its lines name them; Extra is a datum a copy adds
// to its own branches. A copy that needs more binds them after the roles (`extras`),
// numbered from kRoles on.
enum Rol : int { E, V, Vi, A, T, Extra };
inline constexpr int kRoles = 6;

// The branches of the set, named by the operation and the quantity their formula avoids.
enum class Rama {
  E_SinV,   // e = v₀t + at²/2
  E_SinT,   // e = (v² − v₀²)/2a
  E_SinA,   // e = (v + v₀)/2 · t
  V_SinA,   // v = 2e/t − v₀
  V_SinT,   // v² = v₀² + 2ae, then the root
  V_SinE,   // v = v₀ + at
  Vi_SinA,  // v₀ = 2e/t − v
  Vi_SinV,  // v₀ = e/t − at²/2
  Vi_SinT,  // v₀² = v² − 2ae, then the root
  Vi_SinE,  // v₀ = v − at
  A_SinT,   // a = (v² − v₀²)/2e
  A_SinV,   // a = (2e − 2v₀t)/t²
  A_SinE,   // a = (v − v₀)/t
  T_SinE,   // t = (v − v₀)/a
  T_SinA,   // t = 2e/(v + v₀)
  T_Raiz,   // t = √(2e/a), one truncation of the root
  // No lines: the operation's quantity keeps its value and only its result line is
  // written; for a copy whose data already fix it.
  SoloResultado,
  Propia1,  // branches a copy defines itself
  Propia2,
  Propia3,
};

// Chooses a branch from the hint and the current values.
using Eleccion = std::function<Rama(const MaybeText& faltante, const Magnitudes& valores)>;

// What a copy of the set states.
struct CopiaAcelerada {
  std::array<const char*, kRoles> simbolo;  // heads of lines: "e", "v", "v₀", "a", "t", extra
  const char* cuadradoV;                    // head of the squared final speed line: "v²"
  const char* cuadradoVi;                   // head of the squared initial speed line: "v₀²"
  const char* relacion;                     // " &= " or "&="
  std::map<Rama, const char*> formula;      // the formula line of each branch it reaches
  // The default speed lines join with "+" and "-{" instead of " + " and " -{".
  bool juntas = false;
  // The squared speed lines end with their own "\\", so the root line, which begins with
  // one, follows an empty line.
  bool cuadradoCerrado = false;
  // Branch choice per operation; unset: the standard tests of the hint.
  Eleccion elegirE = {}, elegirV = {}, elegirVi = {}, elegirA = {}, elegirT = {};
  // Branches this copy writes differently, or adds: each a step without its formula line.
  std::map<Rama, Paso> propias = {};
};

// A branch handed over to an operation of the class: the operation writes the lines and
// the value, the set then adds the target's result line.
struct Entrega {
  Rol objetivo;
  std::function<void()> operacion;
};

// The class's fields the set reads and writes.
struct CamposAcelerados {
  std::array<float*, kRoles> valor{};
  std::array<MaybeText*, kRoles> unidad{};
  std::string* PasoPaso = nullptr;
  std::string* Resultado = nullptr;
  Convertidor* conv = nullptr;
  // Bound with the fields because the operations belong to the instance.
  std::map<Rama, Entrega> entregas = {};
  // Further data the copy's own branches and choosers read, numbered from kRoles on.
  std::vector<Magnitud> extras = {};
};

// The time rule of the copies in free fall and circular motion: the root formula when the
// initial speed is exactly 0, whatever the hint; "a" the sum of the speeds; else (v − v₀)/a.
Rama TiempoConRaiz(const MaybeText& faltante, const Magnitudes& valores);

class ResolvedorAcelerado {
 public:
  ResolvedorAcelerado(const CopiaAcelerada& copia, CamposAcelerados campos);
  ResolvedorAcelerado(const ResolvedorAcelerado&) = delete;
  ResolvedorAcelerado& operator=(const ResolvedorAcelerado&) = delete;

  void ResolverE(const MaybeText& faltante);
  void ResolverV(const MaybeText& faltante);
  void ResolverVi(const MaybeText& faltante);
  void ResolverA(const MaybeText& faltante);
  void ResolverT(const MaybeText& faltante);

  // By the set's quantity codes "e", "v", "vi", "a", "t": solves the coded quantity with
  // the hint `faltante`. Any other code, null included, solves nothing (false).
  bool ResolverCodigo(const MaybeText& codigo, const MaybeText& faltante);
  // Sets the coded quantity to `valor`; any other code changes nothing (false).
  bool CambiarValor(const MaybeText& codigo, float valor);

  // Runs one branch: formula line, value truncated into its target, substituted line
  // (and root line), result line to the derivation and to the result. A handed-over
  // branch runs the class's operation instead of the first three. SoloResultado belongs
  // to an operation, which names its target: here it is refused like an unknown branch.
  void Resolver(Rama rama);

 private:
  void Elegir(Rol objetivo, const Eleccion& propia, Rama (*estandar)(const MaybeText&), const MaybeText& faltante);
  // The target's result line, to the derivation and to the result.
  void EscribirResultado(Rol objetivo);
  const Paso& Definicion(Rama rama) const;

  const CopiaAcelerada& copia_;
  CamposAcelerados campos_;
  Magnitudes magnitudes_;
  Cabezas cabezas_;
  Escritor escritor_;
};

}  // namespace velmora::acelerado
