#pragma once
// The formula-rearranging drill: six random letters in one of seventeen formulas, and the
// lines that isolate X. The statement is TeX, for the typeset statement area.

#include <string>

#include "exercises/drills/despejes_texts.h"
#include "shell/frame/ejercicio_base.h"

namespace velmora {

class Despejes : public EjercicioBase<Despejes> {
 public:
  explicit Despejes(services::Services& services) : EjercicioBase(services) {}

  // Sends the data text, which stays empty; nothing on the road of a problem calls it.
  void EscribirDatos();

 private:
  friend struct Protocolo;
  void SortearLetras();
  std::string RandomLetra();
  void Plantear(int plantilla);
  void ResolverEnunciado();
  std::string Escribir(const despejes::Linea& linea) const;

  // The letter slots, named by drawing order; each problem draws all six.
  std::string a, b, c, d, e, f;
  std::string letrasusadas;  // this problem's letters so far, in drawing order
  static constexpr std::string Despejes::*kRanuras[6] = {&Despejes::a, &Despejes::b, &Despejes::c,
                                                         &Despejes::d, &Despejes::e, &Despejes::f};

 public:
  static constexpr Opciones<Despejes> kOpciones{
      .variantes = 17,
      .pases = Pases::SinCodigo,
      .formulario = {despejes::kFormulario},
      .unidades = {despejes::kUnidades, despejes::kUnidades},
      .conDatos = false,
      .enunciadoTex = true,
      .reiniciar = &Despejes::SortearLetras,
  };
};

}  // namespace velmora
