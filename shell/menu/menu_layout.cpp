/*
 * Decides which menu entries are visible by switching the active flag of scene objects. Start
 * gathers the tagged entries into one list per topic, and the topic choice and the search then
 * walk those lists, so neither affects an entry that was not collected. Both write the same flags:
 * a search covers all four topics whatever tab was chosen, and a later topic choice overrides the
 * search. The difficulty switch acts on the grids instead and leaves the entries' own flags alone.
 */
#include "shell/menu/menu_layout.h"

#include <string_view>

#include "platform/scene/scene.h"
#include "platform/services/store_page.h"
#include "platform/services/services.h"
#include "platform/text/search.h"
#include "platform/text/strings.h"
#include "platform/text/utf8.h"
#include "shell/ui/idioma.h"

namespace velmora {
namespace {

struct TituloTema {
  const char* tema;
  const char* espanol;
  const char* ingles;
};

constexpr TituloTema kTitulos[] = {
    {MenuLayout::kTodos, "Velmora", "Velmora"},
    {MenuLayout::kCinematica, "Ejercicios de Cinematica", "Kinematics problems"},
    {MenuLayout::kEnergia, "Ejercicios de Energia", "Energy problems"},
    {MenuLayout::kDinamica, "Ejercicios de Dinamica", "Dynamic problems"},
    {MenuLayout::kOtros, "Ejercicios varios", "Other problems"},
};

// Whether `o` would be shown if `grid` were: every object from it up to the grid is
// active, and so is what holds the grid. Entries of the hidden grid count as found.
bool ActiveInGrid(const scene::Object& o, const scene::Object* grid) {
  if (!grid || !o.IsDescendantOf(*grid)) return false;
  // The grid's own flag is deliberately left out of this walk, which stops on reaching it.
  for (const scene::Object* p = &o; p != grid; p = p->parent())
    if (!p->activeSelf()) return false;
  return !grid->parent() || grid->parent()->activeInHierarchy();
}

// Where each character of `s` starts (and its end): a match must begin and end on one
// of them, so a stray byte of the search text never matches inside a label's letter.
std::vector<bool> CharacterBounds(std::string_view s) {
  // One slot more than the bytes, for the end position. With a two-byte "é", "né" gets true at 0,
  // 1 and 3 and false at 2, inside the letter.
  std::vector<bool> bounds(s.size() + 1, false);
  std::size_t i = 0;
  for (; i < s.size(); i += text::DecodeUtf8(s, i).length) bounds[i] = true;
  bounds[i] = true;
  return bounds;
}

// `label` holds the searched characters in a row (an exact comparison of characters).
bool ContainsCharacters(std::string_view label, const text::Searcher& searcher, std::size_t length) {
  if (length > label.size()) return false;
  const std::vector<bool> bounds = CharacterBounds(label);
  // A match off the character bounds is rejected and the search resumes one byte later, so
  // overlapping occurrences are tried too.
  for (std::size_t at = searcher.FindFirst(label); at != std::string_view::npos; at = searcher.FindFirst(label, at + 1))
    if (bounds[at] && bounds[at + length]) return true;
  return false;
}

}  // namespace

const MenuLayout::Tema MenuLayout::kTemas[4] = {
    {kCinematica, &MenuLayout::Cinematica},
    {kEnergia, &MenuLayout::Energia},
    {kDinamica, &MenuLayout::Dinamica},
    {kOtros, &MenuLayout::Otros},
};

void MenuLayout::Start() {
  for (const Tema& tema : kTemas) this->*tema.entradas = Entradas(tema.nombre);
}

std::vector<scene::Object*> MenuLayout::Entradas(const char* tag) const {
  std::vector<scene::Object*> found;
  for (const auto& o : scene().objects()) {
    if (o->tag() != tag) continue;
    // Entries of a hidden grid are not active in the hierarchy, so the grid checks are what bring
    // them into the lists; without them neither topics nor search would reach those entries.
    if (o->activeInHierarchy() || ActiveInGrid(*o, gridfacil) || ActiveInGrid(*o, griddificil))
      found.push_back(o.get());
  }
  return found;
}

void MenuLayout::EscogerTema(const std::string& tema) {
  const bool ingles = EsIngles(services().settings.GetInt(kIdioma, 0));
  // Runs before the title lookup, so a topic missing from kTitulos hides all the listed entries
  // and leaves the title as it was.
  ActivarTodos(tema, false);
  for (const TituloTema& fila : kTitulos) {
    if (tema != fila.tema) continue;
    for (const Tema& t : kTemas)
      if (tema == t.nombre)
        for (scene::Object* entrada : this->*t.entradas) entrada->SetActive(true);
    if (TituloMedio) TituloMedio->SetText(ingles ? fila.ingles : fila.espanol);
    return;
  }
}

void MenuLayout::ActivarTodos(const std::string& excepcion, bool bolean) {
  const bool v = bolean || excepcion == kTodos;
  for (const Tema& tema : kTemas) {
    if (excepcion == tema.nombre) continue;
    for (scene::Object* entrada : this->*tema.entradas)
      if (entrada->activeSelf() != v) entrada->SetActive(v);
  }
}

void MenuLayout::Buscar() {
  const std::string q = text::LowerInvariant(Buscado ? Buscado->text() : std::string());
  const text::Searcher searcher(q);
  for (const Tema& tema : kTemas)
    for (scene::Object* entrada : this->*tema.entradas) {
      const scene::Label* label = entrada->GetComponentInChildren<scene::Label>();
      const std::string nombre = text::LowerInvariant(label ? label->text() : std::string());
      entrada->SetActive(ContainsCharacters(nombre, searcher, q.size()));
    }
}

void MenuLayout::CambiarDificultad() {
  // Read once before any change, since the next line flips the flag. If the easy grid was showing,
  // e is true: it hides, and the hard grid and down arrow appear.
  const bool e = gridfacil && gridfacil->activeSelf();
  if (gridfacil) gridfacil->SetActive(!e);
  if (griddificil) griddificil->SetActive(e);
  if (FlechaArriba) FlechaArriba->SetActive(!e);
  if (FlechaAbajo) FlechaAbajo->SetActive(e);
  ContentReset();
}

void MenuLayout::ContentReset() {
  if (content) content->set_localPosition({0, 0, 0});
}

void MenuLayout::CerrarApp() { services().device.Quit(); }

void MenuLayout::ValorarApp() { services::OpenStorePage(services()); }

}  // namespace velmora
