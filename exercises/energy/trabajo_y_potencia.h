#pragma once
// Work and power: seven stories of pushing, pulling and lifting, up to two sought
// quantities, each solver showing the derivation so far and its own result at once.

#include <string>
#include <vector>

#include "exercises/common/paso.h"
#include "exercises/energy/trabajo_y_potencia_texts.h"
#include "shell/frame/ejercicio_base.h"

namespace velmora {

class TrabajoYPotencia : public EjercicioBase<TrabajoYPotencia> {
 public:
  explicit TrabajoYPotencia(services::Services& services);

  void EscribirDatos();
  MaybeText EscribirIncognita(const MaybeText& incognita) const;
  // Solves one code, then appends the pass separator whether or not any solver ran.
  void ResolverEnunciado(const MaybeText& incognita);
  void ResolverW() { ResolverYMostrar(trabajo_y_potencia::kW); }
  void ResolverP() { ResolverYMostrar(trabajo_y_potencia::kP); }
  void ResolverF() { ResolverYMostrar(trabajo_y_potencia::kF); }
  void ResolverT() { ResolverYMostrar(trabajo_y_potencia::kT); }
  void ResolverD() { ResolverYMostrar(trabajo_y_potencia::kD); }
  void ResolverTH() { ResolverYMostrar(trabajo_y_potencia::kTH); }
  // No code leads here.
  void ResolverV() { ResolverYMostrar(trabajo_y_potencia::kV); }

 private:
  friend struct Protocolo;
  void Reiniciar();
  void Plantear(int variante);
  // Writes the first form whose test holds and sends the derivation and its result.
  void ResolverYMostrar(const std::vector<Paso>& casos);

  float m = 0, a = 0, v = 0, W = 0, d = 0, f = 0, th = 0, t = 0, p = 0;
  MaybeText mu, au, vu, Wu, du, fu, thu, tu, pu;
  Magnitudes magnitudes_;
  Escritor escritor_;

 public:
  static constexpr Opciones<TrabajoYPotencia> kOpciones{
      .variantes = 7,
      .pases = Pases::UnoPorLlamada,
      .ranuras = 3,
      .envio = Envio::Ninguno,
      .formulario = {trabajo_y_potencia::kFormulario},
      .unidades = {trabajo_y_potencia::kUnidadesEs, trabajo_y_potencia::kUnidadesEn},
      .reiniciar = &TrabajoYPotencia::Reiniciar,
      .escribirIncognita = &TrabajoYPotencia::EscribirIncognita,
  };
};

}  // namespace velmora
