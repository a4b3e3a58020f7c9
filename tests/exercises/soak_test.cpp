// Every registered exercise through many seeded problems: each new problem finishes, no
// text on the screen shows an undefined or infinite number, and no statement variant
// comes twice in a row (in an exercise that has variants).

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/text/decimal_text.h"
#include "shell/frame/exercise_registry.h"
#include "shell/frame/dont_destroy.h"
#include "shell/frame/organizador.h"
#include "tests/support/app_harness.h"

namespace velmora {
namespace {

constexpr long long kProblemas = 100000;

// VELMORA_SOAK_PROBLEMS=N runs N problems per exercise instead, any positive count (a
// shorter soak where each problem costs more, as under the sanitizers, or a longer one).
long long Problemas() {
  const char* texto = std::getenv("VELMORA_SOAK_PROBLEMS");
  if (texto == nullptr || *texto == '\0') return kProblemas;
  const std::optional<long long> n = text::ParseInteger(texto);
  if (!n || *n <= 0) {
    ADD_FAILURE() << "VELMORA_SOAK_PROBLEMS=\"" << texto << "\": expected a positive count";
    return 0;
  }
  return *n;
}

std::vector<std::string> Ejercicios() {
  std::vector<std::string> nombres;
  for (const ExerciseInfo* e : Exercises()) nombres.push_back(e->nombre);
  return nombres;
}

// Watches the problem texts as they are sent, keeping only what the checks need.
class Vigilante : public scene::SceneObserver {
 public:
  void OnText(const scene::Object& object, const std::string& text) override {
    const std::string& nombre = object.name();
    const bool enunciado = nombre == "enunciado" || nombre == "enunciado2";
    if (!enunciado && nombre != "datos" && nombre != "pasopaso" && nombre != "resultado") return;
    if (text.find("NaN") != std::string::npos || text.find("Infinity") != std::string::npos) {
      ++malos;
      if (primerMalo.empty()) primerMalo = nombre + ": " + text;
    }
    // An empty statement (the gravitation exercise sends none) tells no variant apart.
    if (enunciado && !text.empty()) clave += Fijo(text) + "|";
  }

  // The statement's fixed fragments: the text without its digits, so that two problems of
  // one variant give the same key whatever numbers were drawn.
  static std::string Fijo(const std::string& text) {
    std::string fijo;
    for (char c : text)
      if (c < '0' || c > '9') fijo += c;
    return fijo;
  }

  std::string clave;
  long malos = 0;
  std::string primerMalo;
};

class SoakTest : public ::testing::TestWithParam<std::string> {};

TEST_P(SoakTest, ManyNewProblems) {
  const std::string& ejercicio = GetParam();
  testing::CultureScope culture("en-US");
  testing::AppHarness h({.seed = 20261226, .settings = {{"idioma", 1}}});
  Vigilante vigilante;
  h.app->scene.SetObserver(&vigilante);
  h.Start();
  DontDestroy* persistente = nullptr;
  for (const auto& o : h.app->scene.objects())
    if (auto* d = o->GetComponent<DontDestroy>()) persistente = d;
  ASSERT_NE(persistente, nullptr);
  persistente->SetExercise(ejercicio);
  h.Settle();
  auto* org = h.FindComponent<Organizador>("Organizador");
  ASSERT_NE(org, nullptr);

  const bool variantes = FindExercise(ejercicio)->variantes > 1;
  std::string anterior = vigilante.clave;
  long repetidos = 0;
  std::string primerRepetido;
  const long long problemas = Problemas();
  for (long long i = 0; i < problemas; ++i) {
    vigilante.clave.clear();
    org->EscribirEnunciado();
    h.app->scene.EndEvent();
    // An exercise that sends no statement, or has no variants, has none to tell apart.
    if (variantes && !vigilante.clave.empty() && vigilante.clave == anterior) {
      if (repetidos++ == 0) primerRepetido = "problem " + std::to_string(i + 1) + ": " + vigilante.clave;
    }
    anterior = vigilante.clave;
    // The debug log keeps every derivation sent.
    if (h.app->log.lines.size() > 1000) h.app->log.lines.clear();
  }
  EXPECT_EQ(vigilante.malos, 0) << vigilante.primerMalo;
  EXPECT_EQ(repetidos, 0) << primerRepetido;
}

INSTANTIATE_TEST_SUITE_P(Ejercicios, SoakTest, ::testing::ValuesIn(Ejercicios()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace velmora
