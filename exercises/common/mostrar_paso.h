#pragma once
// The solvers that show their own work (the protocol's Envio::Ninguno): each writes its
// step, then sends the derivation so far and its result line as the result area shows it,
// without the writer's line end. A later solver's texts replace an earlier one's.

#include <string>
#include <string_view>
#include <vector>

#include "exercises/common/paso.h"
#include "shell/frame/exercise_protocol.h"
#include "shell/frame/organizador.h"

namespace velmora {

// The first of `casos` whose test holds, written and shown; nothing when none holds.
template <class E>
void MostrarPaso(E& ejercicio, const std::string& PasoPaso, const Escritor& escritor, const std::vector<Paso>& casos) {
  const Paso* paso = escritor.Elegir(casos);
  if (!paso) return;
  std::string resultado = escritor.Resolver(*paso);
  const std::string_view fin = escritor.cierre().fin;
  if (resultado.ends_with(fin)) resultado.resize(resultado.size() - fin.size());
  Protocolo::Enviar(ejercicio, &Organizador::RecibirPasoPaso, PasoPaso);
  Protocolo::Enviar(ejercicio, &Organizador::RecibirResultado, resultado);
}

}  // namespace velmora
