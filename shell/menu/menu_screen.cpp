// The menu screen "Menu": header with the title, quit and rate; language, topic, search
// and difficulty controls; the easy and hard grids of entries in a scrolling view; the
// test hook's area; and the persistent object.
//
// Each entry is named after the exercise template it opens, carries its topic as tag
// and its title as the label the search reads; the entries are the app's list of
// exercises, in its order.

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/resources.h"
#include "platform/services/services.h"
#include "shell/menu/boton_menu.h"
#include "shell/frame/dont_destroy.h"
#include "shell/frame/exercise_registry.h"
#include "shell/menu/menu_layout.h"
#include "shell/ui/idioma.h"
#include "shell/ui/ui_builder.h"

namespace velmora {
namespace {

using scene::Label;
using scene::Layout;
using scene::Object;
using scene::Panel;
using scene::Scene;

constexpr float kAncho = 1080;
constexpr float kAlto = 1920;

struct BotonTema {
  const char* name;
  const char* tema;
  float ancho;
};

constexpr const char* kPestana = "topic-button";
constexpr const char* kPestanaElegida = "topic-button selected";

// The five tabs share the row by the length of their words, so that on a phone, where
// captions stop shrinking at the smallest readable size, "Cinemática" and "Kinematics"
// still keep clear of their tab's rounded ends.
constexpr BotonTema kBotonesTema[] = {
    {"BotonTodos", MenuLayout::kTodos, 160},
    {"BotonCinematica", MenuLayout::kCinematica, 245},
    {"BotonDinamica", MenuLayout::kDinamica, 215},
    {"BotonEnergia", MenuLayout::kEnergia, 200},
    {"BotonOtros", MenuLayout::kOtros, 180},
};

// Localized texts are shown once a locale is selected; until then a caption shows the
// text of the stored language, so the first frame is not blank.
class Captions {
 public:
  explicit Captions(Scene& scene) : locale_(LocaleDeIdioma(scene.services().settings.GetInt(kIdioma, 0))) {}
  std::string operator()(const std::string& key) const {
    const auto& table = scene::resources::LocaleTexts();
    if (locale_ >= table.size()) return key;
    const auto found = table[locale_].find(key);
    return found == table[locale_].end() ? key : found->second;
  }

 private:
  std::size_t locale_;
};

// Hides its object once everything built with it has woken. The hard grid starts
// hidden this way, so that its labels follow the locale like the shown ones: the search
// reads them. Attached last, it wakes after all of them.
class HiddenOnceAwake : public scene::Component {
 protected:
  void Awake() override { object().SetActive(false); }
};

scene::Button& Boton(Scene& scene, Object* parent, const char* name, scene::Vec2 size, const char* style,
                     const std::string& key, const Captions& caption) {
  return ui::CaptionButton(scene, parent, name, size, style, key, caption(key));
}

Label& Texto(Scene& scene, Object* parent, const std::string& name, scene::Vec2 size, const char* style,
             const std::string& key, const Captions& caption) {
  Label& label = ui::Add<Label>(scene, parent, name, size, style);
  label.SetText(caption(key));
  label.object().AddComponent<scene::LocalizedText>(key);
  return label;
}

// A titled grid of two columns.
Object& Cuadricula(Scene& scene, Object* parent, const char* name, const char* headingKey,
                   const Captions& caption, Object*& entradas) {
  Object& grid = ui::FlowBox(scene, parent, name, {1040, 0}, "menu-grid", Layout::Flow::Column, 16);
  Texto(scene, &grid, std::string(name) + "Titulo", {1040, 70}, "menu-grid-title", headingKey, caption);
  entradas = &ui::FlowBox(scene, &grid, std::string(name) + "Entradas", {1040, 0}, "menu-entries",
                          Layout::Flow::Grid, 20);
  Layout* layout = entradas->GetComponent<Layout>();
  layout->columns = 2;
  layout->cell = {510, 170};
  return grid;
}

void Menu(Scene& scene) {
  const Captions caption(scene);
  Object& screen = ui::Add<Panel>(scene, nullptr, "Pantalla", {kAncho, kAlto}, "screen menu").object();
  screen.set_anchor(Object::Anchor::Stretch);

  Object& persistente = scene.CreateObject("DontDestroy");
  persistente.set_tag(DontDestroy::kTag);
  persistente.AddComponent<DontDestroy>();

  MenuLayout& menu = scene.CreateObject("MenuLayout", &screen).AddComponent<MenuLayout>();
  BotonMenu& botonMenu = scene.CreateObject("BotonMenu", &screen).AddComponent<BotonMenu>(scene.services());

  // Header: quit, title, rate ("Valorar" needs the width on a phone).
  Object& header = ui::Add<Panel>(scene, &screen, "Encabezado", {kAncho, 160}, "header").object();
  header.set_localPosition({0, kAlto / 2 - 80, 0});
  header.set_anchor(Object::Anchor::Top);
  scene::Button& salir =
      Boton(scene, &header, "BotonSalir", {170, 110}, "icon-button quit", "menu.quit", caption);
  salir.object().set_localPosition({-kAncho / 2 + 100, 0, 0});
  Label& titulo = ui::Add<Label>(scene, &header, "TituloMedio", {700, 120}, "title menu-title");
  titulo.SetText("Velmora");
  scene::Button& valorar =
      Boton(scene, &header, "BotonValorarApp", {170, 110}, "icon-button rate", "menu.rate", caption);
  valorar.object().set_localPosition({kAncho / 2 - 100, 0, 0});

  // Languages: the locale list holds English at 0 and Spanish at 1.
  Object& idiomas = ui::FlowBox(scene, &screen, "Idiomas", {kAncho, 90}, "language-bar", Layout::Flow::Row, 30);
  idiomas.set_localPosition({0, 735, 0});
  idiomas.set_anchor(Object::Anchor::Top);
  Boton(scene, &idiomas, "BotonIngles", {300, 80}, "language-button", "menu.english", caption).onPress =
      [&botonMenu] { botonMenu.ChangeLocale(0); };
  Boton(scene, &idiomas, "BotonEspanol", {300, 80}, "language-button", "menu.spanish", caption).onPress =
      [&botonMenu] { botonMenu.ChangeLocale(1); };

  // Topics.
  Object& temas = ui::FlowBox(scene, &screen, "Temas", {1040, 100}, "topic-bar", Layout::Flow::Row, 10);
  temas.set_localPosition({0, 625, 0});
  temas.set_anchor(Object::Anchor::Top);
  // The chosen topic's tab stands out; every entry shows at first, as under "Todos".
  auto pestanas = std::make_shared<std::vector<scene::Element*>>();
  for (const BotonTema& b : kBotonesTema) {
    const std::string tema = b.tema;
    scene::Button& boton = Boton(scene, &temas, b.name, {b.ancho, 90}, "topic-button", "menu.topic." + tema, caption);
    scene::Element* pestana = boton.object().GetComponent<scene::Element>();
    pestanas->push_back(pestana);
    boton.onPress = [&menu, tema, pestanas, pestana] {
      menu.EscogerTema(tema);
      for (scene::Element* p : *pestanas) p->set_style(p == pestana ? kPestanaElegida : kPestana);
    };
  }
  pestanas->front()->set_style(kPestanaElegida);

  // Search: the field's text lives in the label `Buscado`.
  Object& busqueda = ui::Add<Panel>(scene, &screen, "Busqueda", {1000, 100}, "search-bar").object();
  busqueda.set_localPosition({0, 510, 0});
  busqueda.set_anchor(Object::Anchor::Top);
  Texto(scene, &busqueda, "BuscadorTitulo", {220, 90}, "search-caption", "menu.search", caption)
      .object()
      .set_localPosition({-390, 0, 0});
  scene::InputField& buscador = ui::Add<scene::InputField>(scene, &busqueda, "Buscador", {760, 90}, "search-field");
  buscador.object().set_localPosition({120, 0, 0});
  Label& buscado = ui::Add<Label>(scene, &buscador.object(), "Buscado", {740, 90}, "search-text");
  buscador.textLabel = &buscado;
  buscador.onChange = [&menu] { menu.Buscar(); };

  // Difficulty: the up arrow shows with the easy grid, the down arrow with the hard one.
  Object& dificultad = ui::Add<Panel>(scene, &screen, "Dificultad", {1000, 100}, "difficulty-bar").object();
  dificultad.set_localPosition({0, 395, 0});
  dificultad.set_anchor(Object::Anchor::Top);
  scene::Button& cambiar =
      Boton(scene, &dificultad, "BotonDificultad", {600, 90}, "difficulty-button", "menu.difficulty", caption);
  cambiar.onPress = [&menu] { menu.CambiarDificultad(); };
  Label& arriba = ui::Add<Label>(scene, &dificultad, "FlechaArriba", {90, 90}, "arrow up");
  arriba.SetText("▲");
  arriba.object().set_localPosition({360, 0, 0});
  Label& abajo = ui::Add<Label>(scene, &dificultad, "FlechaAbajo", {90, 90}, "arrow down");
  abajo.SetText("▼");
  abajo.object().set_localPosition({360, 0, 0});
  abajo.object().SetActive(false);

  // The entries, in a scrolling view down to the screen's bottom.
  constexpr float kArriba = 345;
  constexpr float kAbajo = -kAlto / 2;
  auto& vista = ui::Add<scene::ScrollView>(scene, &screen, "MenuVista", {kAncho, kArriba - kAbajo}, "page");
  vista.object().set_localPosition({0, (kArriba + kAbajo) / 2, 0});
  vista.object().set_anchor(Object::Anchor::Stretch);
  Object& contenido =
      ui::FlowBox(scene, &vista.object(), "MenuContenido", {kAncho, 0}, "page-content", Layout::Flow::Column, 20);
  vista.content = &contenido;
  Object* faciles = nullptr;
  Object* dificiles = nullptr;
  Object& gridfacil = Cuadricula(scene, &contenido, "GridFacil", "menu.easy", caption, faciles);
  Object& griddificil = Cuadricula(scene, &contenido, "GridDificil", "menu.hard", caption, dificiles);
  // An entry opens the exercise named like it; the search reads its label. A test's own
  // exercise comes last in the hard grid, labelled with its name and outside the topics.
  for (const ExerciseInfo* e : Exercises(true)) {
    const std::string key = e->prueba ? std::string() : EntryLabelKey(e->nombre);
    const std::string style = e->tema ? std::string("menu-entry topic-") + e->tema : std::string("menu-entry");
    Object* grid = e->grid == Grid::Facil && !e->prueba ? faciles : dificiles;
    scene::Button& boton = ui::CaptionButton(scene, grid, e->nombre, {510, 170}, style, key,
                                             e->prueba ? std::string(e->nombre) : caption(key));
    Object& objeto = boton.object();
    boton.onPress = [&botonMenu, &objeto] { botonMenu.PressExercise(objeto); };
    if (e->tema) objeto.set_tag(e->tema);
  }

  // The test hook: hidden, pressed only by tests.
  Object& prueba = ui::Add<Panel>(scene, &screen, "Prueba", {1000, 120}, "test-hook").object();
  prueba.SetActive(false);
  botonMenu.prueba = &ui::Add<scene::TexArea>(scene, &prueba, "prueba", {700, 120}, "test-hook-area");
  scene::Button& transformar =
      Boton(scene, &prueba, "BotonPrueba", {250, 100}, "small-button", "menu.test", caption);
  transformar.object().set_localPosition({370, 0, 0});
  transformar.onPress = [&botonMenu] { botonMenu.transformarr(); };

  menu.gridfacil = &gridfacil;
  menu.griddificil = &griddificil;
  menu.content = &contenido;
  menu.FlechaArriba = &arriba.object();
  menu.FlechaAbajo = &abajo.object();
  menu.Buscado = &buscado;
  menu.TituloMedio = &titulo;
  salir.onPress = [&menu] { menu.CerrarApp(); };
  valorar.onPress = [&menu] { menu.ValorarApp(); };
  griddificil.AddComponent<HiddenOnceAwake>();
}

[[maybe_unused]] const bool kScreen = scene::resources::RegisterScreen("Menu", Menu);

}  // namespace
}  // namespace velmora
