// The solvers of the momentum exercise: each writes its lines and result, then the pass
// separator; the conservation solvers open with the closed-system heading.

#include "exercises/energy/cantidad_movimiento.h"
#include "exercises/energy/cantidad_movimiento_texts.h"

namespace velmora {

namespace cm = cantidad_movimiento;

void CantidadMovimiento::Resolver(const Paso& paso) {
  escritor_.Resolver(paso);
  PasoPaso += kSeparadorConBlanco;
}

void CantidadMovimiento::ResolverP() { Resolver(cm::kP); }
void CantidadMovimiento::ResolverM() { Resolver(cm::kM); }
void CantidadMovimiento::ResolverV() { Resolver(cm::kV); }
void CantidadMovimiento::ResolverI3() { Resolver(cm::kI3); }
void CantidadMovimiento::ResolverF() { Resolver(cm::kF); }
void CantidadMovimiento::ResolverI1() { Resolver(cm::kI1); }
void CantidadMovimiento::ResolverI2() { Resolver(cm::kI2); }
void CantidadMovimiento::ResolverFx() { Resolver(cm::kFx); }
void CantidadMovimiento::ResolverFy() { Resolver(cm::kFy); }

void CantidadMovimiento::Resolvervf2() {
  SistemaCerrado();
  escritor_.ResolverCaso(cm::kVf2);
  PasoPaso += kSeparadorConBlanco;
}

void CantidadMovimiento::Resolvervf1() {
  SistemaCerrado();
  Resolver(cm::kVf1);
}

// The conservation lines with all four velocities given, then the impulse of one body.
void CantidadMovimiento::Resolverm2() {
  SistemaCerrado();
  Resolver(cm::kM2);
}

}  // namespace velmora
