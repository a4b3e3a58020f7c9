/*
 * Turns a heading and its paragraphs into a scene template whose factory builds a column of
 * labels. Each text is first copied into owned strings, which the factory captures and keeps.
 * Spanish and English take the same path under different names.
 */
#include "shell/frame/explanation_panel.h"

#include <string>
#include <vector>

#include "platform/scene/resources.h"
#include "shell/ui/ui_builder.h"

namespace velmora {
namespace {

struct Texto {
  std::string titulo;
  std::vector<std::string> parrafos;
};

bool RegisterPanel(const std::string& name, Texto texto) {
  return scene::resources::RegisterTemplate(name, [name, texto](scene::Scene& scene) -> scene::Object& {
    // The object's name drops the folder: "Explicaciones/ExplicacionMRU" gives "ExplicacionMRU".
    // Without a slash, npos + 1 is 0 and the whole name stays.
    scene::Object& panel = ui::FlowBox(scene, nullptr, name.substr(name.find('/') + 1), {1000, 0}, "explanation",
                                       scene::Layout::Flow::Column, 16);
    ui::Add<scene::Label>(scene, &panel, "ExplicacionTitulo", {1000, 0}, "explanation-heading title-area")
        .SetText(texto.titulo);
    for (const std::string& parrafo : texto.parrafos)
      ui::Add<scene::Label>(scene, &panel, "ExplicacionParrafo", {1000, 0}, "explanation-text").SetText(parrafo);
    return panel;
  });
}

Texto Copia(const Explicacion& e) {
  Texto t{e.titulo, {}};
  for (const char* p : e.parrafos) t.parrafos.emplace_back(p);
  return t;
}

}  // namespace

// The && skips the English panel when the Spanish registration returns false.
bool RegisterExplanation(const char* word, const Explicacion& spanish, const Explicacion& english) {
  return RegisterPanel(std::string("Explicaciones/Explicacion") + word, Copia(spanish)) &&
         RegisterPanel(std::string("Explicaciones/Explication") + word, Copia(english));
}

}  // namespace velmora
