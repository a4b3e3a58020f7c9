#pragma once
// Components and resultants of forces at an angle in whole degrees: decompose a force,
// compose two, or find a force from one of its components.

#include <string>

#include "exercises/common/paso.h"
#include "exercises/forces/descomposicion_de_fuerzas_texts.h"
#include "shell/frame/ejercicio_base.h"

namespace velmora {

class DescomposicionDeFuerzas : public EjercicioBase<DescomposicionDeFuerzas> {
 public:
  explicit DescomposicionDeFuerzas(services::Services& services);

  void EscribirDatos();
  MaybeText EscribirIncognita(const MaybeText& incognita) const;
  void ResolverEnunciado(const MaybeText& incognita);
  void ResolverF();
  void ResolverFx();
  void ResolverFy();

 private:
  friend struct Protocolo;
  void Reiniciar();
  void Plantear(int variante);
  // Whether α is measured from the vertical ("v"); anything else is the horizontal.
  bool Vertical() const { return Is(adir, "v"); }

  float a = 0;     // α, in degrees
  MaybeText adir;  // "h" or "v": kept from one problem to the next
  float f = 0;
  MaybeText fu;  // the unit of every force
  float fx = 0;  // F_x, or F_1 of two forces
  float fy = 0;  // F_y, or F_2 of two forces
  Magnitudes magnitudes_;
  Escritor escritor_;

 public:
  static constexpr Opciones<DescomposicionDeFuerzas> kOpciones{
      .variantes = 5,
      .pases = Pases::UnoPorLlamada,
      .ranuras = 3,
      .formulario = {descomposicion::kFormulario},
      .unidades = {descomposicion::kUnidadesEs, descomposicion::kUnidadesEn},
      .reiniciar = &DescomposicionDeFuerzas::Reiniciar,
      .escribirIncognita = &DescomposicionDeFuerzas::EscribirIncognita,
  };
};

}  // namespace velmora
