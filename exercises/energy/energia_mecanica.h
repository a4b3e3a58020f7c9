#pragma once
// Mechanical energy: seven stories of kinetic, gravitational and elastic energy, up to
// three sought quantities solved in a chain of three passes (one story changes two data
// between the first two), and the class's copy of the accelerated solver set.

#include <array>
#include <string>

#include "exercises/common/movimiento_acelerado.h"
#include "exercises/common/paso.h"
#include "exercises/energy/energia_mecanica_texts.h"
#include "shell/frame/ejercicio_base.h"

namespace velmora {

class EnergiaMecanica : public EjercicioBase<EnergiaMecanica>, public acelerado::MovimientoAcelerado {
 public:
  explicit EnergiaMecanica(services::Services& services);

  void EscribirDatos();
  MaybeText EscribirIncognita(const MaybeText& incognita) const;
  // Solves the quantity `faltante`, whatever `faltante2`: the set's codes in the set, the
  // energies and their data here; any other code, null included, solves nothing.
  void ResolverEnunciado(const MaybeText& faltante, const MaybeText& faltante2);
  // Sets the value of any of the fourteen codes; its unit stays.
  void CambiarValor(const MaybeText& cambio, float cambiovalor);
  void ResolverEc() { escritor_.ResolverCaso(energia_mecanica::kEc); }
  void ResolverEpg() { escritor_.ResolverCaso(energia_mecanica::kEpg); }
  void ResolverEpe() { escritor_.ResolverCaso(energia_mecanica::kEpe); }
  void ResolverEm() { escritor_.Resolver(energia_mecanica::kEm); }
  void ResolverM() { escritor_.ResolverCaso(energia_mecanica::kM); }
  void ResolverG() { escritor_.Resolver(energia_mecanica::kG); }
  void ResolverH() { escritor_.Resolver(energia_mecanica::kH); }
  void ResolverK() { escritor_.Resolver(energia_mecanica::kK); }
  void ResolverAMayus() { escritor_.Resolver(energia_mecanica::kAmp); }

 private:
  friend struct Protocolo;
  void Reiniciar();
  void Plantear(int variante);

  // The fourteen data in the data block's order, with their codes and labels.
  static const std::array<Dato<EnergiaMecanica>, 14> kDatos;

  float g = 0, h = 0, m = 0, K = 0, A = 0, Ec = 0, Epg = 0, Epe = 0, Em = 0;
  MaybeText gu, hu, mu, Ku, Au, Ecu, Epgu, Epeu, Emu;
  Magnitudes magnitudes_;
  Escritor escritor_;

 public:
  static constexpr Opciones<EnergiaMecanica> kOpciones{
      .variantes = 7,
      .pases = Pases::TresConPista,
      .ranuras = 3,
      .formulario = {energia_mecanica::kFormulario},
      .unidades = {energia_mecanica::kUnidadesEs, energia_mecanica::kUnidadesEn},
      .reiniciar = &EnergiaMecanica::Reiniciar,
      .escribirIncognita = &EnergiaMecanica::EscribirIncognita,
  };
};

}  // namespace velmora
