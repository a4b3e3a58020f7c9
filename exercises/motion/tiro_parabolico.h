#pragma once
// Projectile motion: seven stories of a body launched at speed v and angle α above the
// horizontal. Every problem first splits the launch speed into its components, then
// solves up to three sought quantities in three passes; the thrown bottle ends with a
// verdict. Gravity g is stored as its magnitude and acts downward in every line.

#include <array>
#include <string>

#include "exercises/common/resolvedor_acelerado.h"
#include "exercises/common/paso.h"
#include "exercises/common/solvers.h"
#include "exercises/motion/tiro_parabolico_texts.h"
#include "shell/frame/ejercicio_base.h"

namespace velmora {

namespace tiro {

// What the verdict adds: a line to the derivation and words to the result.
struct Veredicto {
  std::string paso;
  std::string resultado;
};

// Does the bottle, at height `h` when it reaches the person, hit someone `altura` tall?
// Over them, on the ground first, or a hit; `idioma` other than 0 and 1 gives "Error".
Veredicto Juzgar(float h, float altura, int idioma);

}  // namespace tiro

class TiroParabolico : public EjercicioBase<TiroParabolico> {
 public:
  explicit TiroParabolico(services::Services& services);

  void EscribirDatos();
  void ResolverEnunciado(const MaybeText& faltante, const MaybeText& faltante2);
  void CambiarValor(const MaybeText& cambio, float cambiovalor);
  MaybeText EscribirIncognita(const MaybeText& incognita) const;

  // Launch-speed components.
  void ResolverVoy(const MaybeText& faltante);
  void ResolverVox();
  // The accelerated solver set relabelled for the vertical motion.
  void ResolverH(const MaybeText& faltante) { resolvedor.ResolverE(faltante); }
  void ResolverVfy(const MaybeText& faltante) { resolvedor.ResolverV(faltante); }
  void ResolverG(const MaybeText& faltante) { resolvedor.ResolverA(faltante); }
  void ResolverT(const MaybeText& faltante) { resolvedor.ResolverT(faltante); }
  // The projectile's own formulas.
  void ResolverHM();
  void ResolverHM2();
  void ResolverXmax();
  void ResolverTv();
  void ResolverTs();
  void ResolverTb();
  void ResolverT2();
  void ResolverD();
  void ResolverVfy2();
  void ResolverVf();
  void ResolverV();
  void ResolverAo();
  void ResolverAf();
  void ResolverR();


 private:
  friend struct Protocolo;
  // Tests reach the fields of the operations that no problem reaches.
  friend struct TiroParabolicoPeer;

  void Reiniciar();
  void Plantear(int variante);
  void PasoInicial();
  void Veredicto();
  float AlturaEnLaPared();
  // The class's own codes, their solvers and display symbols.
  static const std::array<Solver<TiroParabolico>, 20> kSolvers;


  float d = 0;
  float altura = 0;
  MaybeText du = std::string("m");
  float xmax = 0;
  float hmax = 0;
  float v = 0;
  float vox = 0;
  float h = 0;
  float ho = 0;
  float vfy = 0;
  float voy = 0;
  float vf = 0;
  float g = 9.8f;
  float t = 0;
  float tv = 0;
  std::string adir = "h";
  float a = 0;
  MaybeText hu = std::string("m");
  MaybeText vfu = std::string("m/s");
  MaybeText vou = std::string("m/s");
  MaybeText gu = std::string("m/s²");
  MaybeText tu = std::string("s");
  // The angle's unit, written after its value in the data block.
  MaybeText au = std::string("°");

  float alcance = 0;  // the range written by ResolverR, shown only
  Magnitudes magnitudes_;
  Escritor escritor_;
  acelerado::ResolvedorAcelerado resolvedor;

 public:
  static constexpr Opciones<TiroParabolico> kOpciones{
      .variantes = 7,
      .pases = Pases::TresConPista,
      .ranuras = 3,
      .formulario = {tiro::kFormulario},
      .unidades = {tiro::kUnidadesEs, tiro::kUnidadesEn},
      .reiniciar = &TiroParabolico::Reiniciar,
      .pasoInicial = &TiroParabolico::PasoInicial,
      .escribirIncognita = &TiroParabolico::EscribirIncognita,
  };
};

}  // namespace velmora
