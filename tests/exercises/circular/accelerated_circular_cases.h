#pragma once
// What the tests of the two accelerated circular exercises share: the new-problem walk and
// a bench of the fields their solver copies work on.

#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <string>
#include <utility>

#include "exercises/circular/circular_common.h"
#include "exercises/common/resolvedor_acelerado.h"
#include "platform/services/random.h"
#include "shell/frame/convertidor.h"
#include "tests/support/app_harness.h"

namespace velmora::testing {

inline int Cuenta(const std::string& texto, const std::string& trozo) {
  int n = 0;
  for (auto i = texto.find(trozo); i != std::string::npos; i = texto.find(trozo, i + trozo.size())) ++n;
  return n;
}

// New problems in Spanish from a seed: the variant (known by a piece of its statement)
// never follows itself, all of them come up, and each derivation is two blocks joined
// by `separador`.
inline void EsperarProblemasNuevos(const char* ejercicio,
                                   std::initializer_list<std::pair<const char*, int>> trozos,
                                   const char* separador) {
  CultureScope cultura("en-US");
  AppHarness h({.seed = 11, .settings = {{"idioma", 1}}});
  h.Open(ejercicio);
  int anterior = 0;
  std::set<int> vistas;
  for (int i = 0; i < 60; ++i) {
    if (i > 0) h.Press("BotonNuevo");
    const std::string enunciado = h.record.Last("enunciado");
    int variante = 0, coincidencias = 0;
    for (const auto& [trozo, v] : trozos)
      if (enunciado.find(trozo) != std::string::npos) variante = v, ++coincidencias;
    ASSERT_EQ(coincidencias, 1) << enunciado;
    EXPECT_NE(variante, anterior);
    anterior = variante;
    vistas.insert(variante);
    const std::string paso = h.record.Last("pasopaso");
    EXPECT_EQ(Cuenta(paso, separador), 1) << paso;
    EXPECT_EQ(Cuenta(paso, R"(\begin{align})"), 2) << paso;
    EXPECT_EQ(Cuenta(paso, R"(\end{align})"), 2) << paso;
  }
  EXPECT_EQ(vistas.size(), trozos.size());
}

// The fields of a circular class bound to a copy's solvers: for the branches and codes
// that no variant reaches.
struct BancoCircular {
  BancoCircular(const acelerado::CopiaAcelerada& copia, const circular::CopiaCircular& circulo_)
      : acelerado(copia, {{&e, &v, &vi, &a, &t, nullptr}, {&eu, &vu, &viu, &au, &tu, nullptr}, &PasoPaso, &Resultado,
                          &conv}),
        circulo(circulo_, {{&e, &v, &vi, &a, &t, &r, &l2, &v2, &at, &ac, &aa},
                           {&eu, &vu, &viu, &au, &tu, &ru, &l2u, &v2u, &atu, &acu, &aau},
                           &convalor,
                           &con,
                           &PasoPaso,
                           &Resultado,
                           &conv,
                           &acelerado}) {}

  float e = 0, v = 0, vi = 0, a = 0, t = 0, r = 0, l2 = 0, v2 = 0, at = 0, ac = 0, aa = 0;
  MaybeText eu, vu, viu, au, tu, ru, l2u, v2u, atu, acu, aau;
  float convalor = 0;
  MaybeText con;
  std::string PasoPaso, Resultado;
  AppHarness harness;
  Convertidor conv{harness.app->services};
  acelerado::ResolvedorAcelerado acelerado;
  circular::ResolvedorCircular circulo;
};

}  // namespace velmora::testing
