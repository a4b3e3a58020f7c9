// One whole new problem of an exercise: the "CrearEnunciado" request on the exercise the
// screen registered, with every text it sends to the screen. One benchmark per exercise
// template; run with --benchmark_repetitions=N to get the median.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/headless/runtime.h"
#include "platform/numbers/culture.h"
#include "platform/services/random.h"
#include "shell/frame/dont_destroy.h"
#include "shell/frame/exercise_registry.h"
#include "shell/frame/organizador.h"

namespace velmora {
namespace {

void NuevoProblema(benchmark::State& state, const std::string& ejercicio) {
  numbers::SetCurrentCulture(numbers::CultureByName("en-US"));
  headless::Runtime app(std::make_unique<services::SeededRandom>(20261226));
  app.settings.SetInt("idioma", 1);
  app.settings.SetInt("PrimeraVez", 0);
  app.Start();
  app.RunUntilIdle();
  DontDestroy* persistente = nullptr;
  for (const auto& o : app.scene.objects())
    if (auto* d = o->GetComponent<DontDestroy>()) persistente = d;
  if (!persistente) {
    state.SkipWithError("no persistent object on the menu");
    return;
  }
  persistente->SetExercise(ejercicio);
  app.scene.EndEvent();
  app.RunUntilIdle();
  scene::Object* objeto = app.scene.Find("Organizador");
  Organizador* org = objeto ? objeto->GetComponent<Organizador>() : nullptr;
  if (!org) {
    state.SkipWithError("no exercise screen");
    return;
  }
  for (auto _ : state) {
    org->EscribirEnunciado();
    app.scene.EndEvent();
    // The debug log keeps every derivation sent.
    if (app.log.lines.size() >= 4096) app.log.lines.clear();
  }
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
  for (const velmora::ExerciseInfo* e : velmora::Exercises()) {
    const std::string nombre = e->nombre;
    benchmark::RegisterBenchmark(("NuevoProblema/" + nombre).c_str(),
                                 [nombre](benchmark::State& state) { velmora::NuevoProblema(state, nombre); });
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
