// The projectile's own solving operations: each one a step of tiro_parabolico_texts.h,
// chosen by the angle's direction or by which data are there.

#include "exercises/motion/tiro_parabolico.h"
#include "exercises/motion/tiro_parabolico_texts.h"

namespace velmora {

// Without a launch speed and angle the components come from the set or from the path.
void TiroParabolico::ResolverVoy(const MaybeText& faltante) {
  if (v == 0.0f || a == 0.0f) {
    resolvedor.ResolverVi(faltante);
    return;
  }
  escritor_.Resolver(adir == "v" ? tiro::kVoyCos : tiro::kVoySen);
}

void TiroParabolico::ResolverVox() {
  if (v == 0.0f || a == 0.0f) escritor_.Resolver(tiro::kVoxDt);
  else escritor_.Resolver(adir == "v" ? tiro::kVoxSen : tiro::kVoxCos);
}

void TiroParabolico::ResolverHM() { escritor_.Resolver(tiro::kHM); }
void TiroParabolico::ResolverHM2() { escritor_.Resolver(tiro::kHM2); }
void TiroParabolico::ResolverXmax() { escritor_.Resolver(tiro::kXmax); }
void TiroParabolico::ResolverTv() { escritor_.Resolver(tiro::kTv); }

// Leaves the time of flight, twice the time to the top, in t; only it reaches the result.
void TiroParabolico::ResolverTs() {
  escritor_.Resolver(tiro::kTs);
  escritor_.Resolver(tiro::kTsVuelo);
}

void TiroParabolico::ResolverTb() {
  escritor_.Resolver(tiro::kTb);
  Resultado += escritor_.Linea(tiro::kTbResultado);
}

void TiroParabolico::ResolverT2() { escritor_.Resolver(tiro::kT2); }
void TiroParabolico::ResolverD() { escritor_.Resolver(tiro::kD); }
void TiroParabolico::ResolverVfy2() { escritor_.Resolver(tiro::kVfy2); }
void TiroParabolico::ResolverVf() { escritor_.ResolverCaso(tiro::kVf); }

// The speed over the rise: the distance is the greatest height, the time half the flight.
void TiroParabolico::ResolverV() {
  d = hmax;
  if (tv != 0.0f) t = tv / 2.0f;
  escritor_.Resolver(tiro::kV);
}

void TiroParabolico::ResolverAo() { escritor_.Resolver(tiro::kAo); }
void TiroParabolico::ResolverAf() { escritor_.Resolver(tiro::kAf); }
void TiroParabolico::ResolverR() { escritor_.Resolver(tiro::kR); }

}  // namespace velmora
