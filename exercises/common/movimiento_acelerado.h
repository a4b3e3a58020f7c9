#pragma once
// The five quantities of a class that carries the accelerated solver set under their own
// names (distance or angle e, speeds v and v₀, acceleration a, time t), with the class's
// copy of the set bound to them. A class derives from it beside its protocol base, which
// gives it the operations below; its variants set these fields by name and it states only its copy's lines.

#include <string>
#include <utility>
#include <vector>

#include "exercises/common/resolvedor_acelerado.h"
#include "shell/frame/convertidor.h"
#include "shell/frame/maybe_text.h"

namespace velmora::acelerado {

class MovimientoAcelerado {
 public:
  // The set's codes "e", "v", "vi", "a", "t" solve with ResolverE ... ResolverT, the
  // second code the hint; any other code solves nothing.
  void ResolverEnunciado(const MaybeText& faltante, const MaybeText& faltante2) {
    resolvedor.ResolverCodigo(faltante, faltante2);
  }
  // Sets e, v, vi, a or t; any other code changes nothing.
  void CambiarValor(const MaybeText& cambio, float cambiovalor) { resolvedor.CambiarValor(cambio, cambiovalor); }

 protected:
  // `extras`: the class's further data its copy reads, numbered from kRoles on.
  MovimientoAcelerado(const CopiaAcelerada& copia, std::string& PasoPaso, std::string& Resultado, Convertidor& conv,
                      std::vector<Magnitud> extras = {})
      : resolvedor(copia, {{&e, &v, &vi, &a, &t, nullptr},
                           {&eu, &vu, &viu, &au, &tu, nullptr},
                           &PasoPaso,
                           &Resultado,
                           &conv,
                           {},
                           std::move(extras)}) {}
  MovimientoAcelerado(const MovimientoAcelerado&) = delete;
  MovimientoAcelerado& operator=(const MovimientoAcelerado&) = delete;

  float e = 0, v = 0, vi = 0, a = 0, t = 0;
  MaybeText eu, vu, viu, au, tu;
  ResolvedorAcelerado resolvedor;
};

}  // namespace velmora::acelerado
