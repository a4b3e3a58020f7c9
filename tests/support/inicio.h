#pragma once
// What an exercise's start sequence shows in each language: the title in its three labels,
// the explanation panel, the units legend, the first statement and the formula sheet.

#include <string>
#include <vector>

namespace velmora::testing {

struct Inicio {
  int idioma;
  std::string titulo;
  std::string panel;  // the panel template's object name
  std::string leyenda;
  std::string enunciado;
};

// Opens `ejercicio` with `draws` (in the en-US culture) once per case, and checks what it
// shows; every case also shows the formula cards `formulas`, in order. Where `orden` is
// given, the screen's problem and start areas are sent in that order: each area by name,
// once for a run of sends to it.
void EsperarInicio(const std::string& ejercicio, const std::string& draws, const std::vector<Inicio>& casos,
                   const std::vector<std::string>& formulas, const std::vector<std::string>& orden = {});

// The first problem's statement, data, derivation and result come before the sheet, the
// legend and the title, each kind in the order of its first send.
void EsperarProblemaAntesDeLaHoja(const std::string& ejercicio, const std::string& draws);

}  // namespace velmora::testing
