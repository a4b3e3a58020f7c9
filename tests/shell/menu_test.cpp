// The menu: entries by topic and grid, topic titles, search, difficulty grids, the
// first-launch language and the locale sequence, entry presses, quit, rate, test hook.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/scene/resources.h"
#include "shell/menu/boton_menu.h"
#include "shell/frame/dont_destroy.h"
#include "shell/menu/menu_layout.h"
#include "shell/frame/exercise_template.h"
#include "tests/support/app_harness.h"

namespace velmora {
namespace {

using Names = std::set<std::string>;

// The app's exercises, as their declarations list them.
std::vector<const ExerciseInfo*> Declared() { return Exercises(); }

Names Topic(const std::string& tema) {
  Names names;
  for (const ExerciseInfo* e : Declared())
    if (tema == "Todos" || tema == e->tema) names.insert(e->nombre);
  return names;
}

// A test's own exercise, declared like the app's; the menu gives it an entry all the same.
class PruebaMenu : public scene::Component {
 public:
  explicit PruebaMenu(services::Services&) {}
  void CrearEnunciado() {}
};
// Registration runs while globals are initialised, before a test starts the menu, so the entry is
// there from the start. It declares no topic, and prueba sends it to the hard grid.
[[maybe_unused]] const bool kFixture =
    RegisterExercise<PruebaMenu>({.nombre = "PruebaMenu", .tituloEs = "Prueba", .tituloEn = "Test", .prueba = true});

// Starts the app anew for each test with Spanish stored, and finds the two menu components. The
// harness owns the app, so menu and boton are plain pointers that hold only while that menu screen
// is loaded.
class MenuTest : public ::testing::Test {
 protected:
  explicit MenuTest(testing::AppOptions options = {.settings = {{"idioma", 1}}}) : h(options) {}
  void SetUp() override {
    h.Start();
    menu = h.FindComponent<MenuLayout>("MenuLayout");
    boton = h.FindComponent<BotonMenu>("BotonMenu");
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(boton, nullptr);
  }

  scene::Object& Entry(const std::string& name) const {
    scene::Object* o = h.Find(name);
    // An ASSERT cannot be used in a function that returns a value. The name must therefore belong
    // to an existing entry, as the pointer is followed either way.
    EXPECT_NE(o, nullptr) << name;
    return *o;
  }
  // The entries shown by their own flag (the grid decides what is on screen).
  Names Shown() const {
    Names names;
    for (const ExerciseInfo* e : Declared())
      if (Entry(e->nombre).activeSelf()) names.insert(e->nombre);
    return names;
  }
  // The entries on screen: shown, in the grid that is shown.
  Names Visible() const {
    Names names;
    for (const ExerciseInfo* e : Declared())
      if (Entry(e->nombre).activeInHierarchy()) names.insert(e->nombre);
    return names;
  }
  void Type(const std::string& text) {
    h.FindComponent<scene::InputField>("Buscador")->Type(text);
    // The frames are run until the app is idle, so the search has been applied before a test reads
    // the entries.
    h.Settle();
  }
  std::string Label(const std::string& name) const {
    return Entry(name).GetComponentInChildren<scene::Label>()->text();
  }
  void SetLabel(const std::string& name, const std::string& text) {
    Entry(name).GetComponentInChildren<scene::Label>()->SetText(text);
  }

  testing::AppHarness h;
  MenuLayout* menu = nullptr;
  BotonMenu* boton = nullptr;
};

TEST_F(MenuTest, EveryExerciseHasOneEntryWithItsTopicGridAndTitle) {
  ASSERT_FALSE(Declared().empty());
  // Both language buttons are pressed in turn, since the captions must follow a change made while
  // the menu is open.
  for (int idioma : {0, 1}) {
    h.Press(idioma == 0 ? "BotonIngles" : "BotonEspanol");
    for (const ExerciseInfo* e : Declared()) {
      SCOPED_TRACE(std::string(e->nombre) + ", idioma " + std::to_string(idioma));
      int buttons = 0;
      // Objects are counted rather than looked up, because a lookup by name would not reveal a
      // duplicate entry. The Button test leaves out other objects of the same name.
      for (const auto& o : h.app->scene.objects())
        if (o->name() == e->nombre && o->GetComponent<scene::Button>()) ++buttons;
      EXPECT_EQ(buttons, 1);
      scene::Object& entry = Entry(e->nombre);
      ASSERT_NE(e->tema, nullptr);
      EXPECT_EQ(entry.tag(), e->tema);
      EXPECT_TRUE(entry.IsDescendantOf(*h.Find(e->grid == Grid::Facil ? "GridFacil" : "GridDificil")));
      // The short caption is optional: where it is null, the exercise's full title serves as the
      // caption in that language.
      const char* etiqueta = idioma == 0 ? (e->etiquetaEn ? e->etiquetaEn : e->tituloEn)
                                         : (e->etiquetaEs ? e->etiquetaEs : e->tituloEs);
      EXPECT_EQ(Label(e->nombre), etiqueta);
    }
  }
  EXPECT_EQ(h.FindComponent<scene::Label>("TituloMedio")->text(), "Velmora");
}

// Each grid holds its entries in the declared order, the test's own exercise last.
TEST_F(MenuTest, EntriesFollowTheDeclaredOrder) {
  for (const char* grid : {"GridFacilEntradas", "GridDificilEntradas"}) {
    SCOPED_TRACE(grid);
    std::vector<std::string> shown;
    // A grid may hold children that are not entries, so only those with a button are compared.
    for (scene::Object* child : h.Find(grid)->children())
      if (child->GetComponent<scene::Button>()) shown.push_back(child->name());
    std::vector<std::string> declared;
    // The flag asks for the test exercises as well. An entry belongs to the easy grid if it is
    // declared Facil and is no test exercise; all the rest, PruebaMenu included, are expected in
    // the hard grid.
    for (const ExerciseInfo* e : Exercises(true))
      if ((e->grid == Grid::Facil && !e->prueba) == (std::string(grid) == "GridFacilEntradas"))
        declared.push_back(e->nombre);
    EXPECT_EQ(shown, declared);
  }
  EXPECT_EQ(Declared().front()->nombre, std::string("MRU"));
}

TEST_F(MenuTest, TopicsShowTheirEntriesUnderTheirTitleInBothLanguages) {
  const struct {
    const char* tema;
    const char* boton;
    const char* english;
    const char* spanish;
  } cases[] = {
      {"Cinematica", "BotonCinematica", "Kinematics problems", "Ejercicios de Cinematica"},
      {"Energia", "BotonEnergia", "Energy problems", "Ejercicios de Energia"},
      {"Dinamica", "BotonDinamica", "Dynamic problems", "Ejercicios de Dinamica"},
      {"Otros", "BotonOtros", "Other problems", "Ejercicios varios"},
      {"Todos", "BotonTodos", "Velmora", "Velmora"},
  };
  for (int idioma : {0, 1}) {
    // Only the stored number changes here and no locale is selected, so the title must be read
    // from the setting at the press: Energia gives "Energy problems" with 0 and "Ejercicios de
    // Energia" with 1.
    h.app->settings.SetInt("idioma", idioma);
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.tema) + ", idioma " + std::to_string(idioma));
      h.Press(c.boton);
      EXPECT_EQ(Shown(), Topic(c.tema));
      EXPECT_EQ(h.FindComponent<scene::Label>("TituloMedio")->text(), idioma == 0 ? c.english : c.spanish);
    }
  }
}

TEST_F(MenuTest, TopicOutsideTheTableHidesEverythingAndKeepsTheTitle) {
  h.Press("BotonEnergia");
  // Topic names match exactly. A lower-case first letter, a trailing space or an empty text is an
  // unknown topic, which leaves the title of the last valid one.
  for (const char* tema : {"Mecanica", "", "cinematica", "Todos "}) {
    SCOPED_TRACE(tema);
    menu->EscogerTema(tema);
    EXPECT_EQ(Shown(), Names{});
    EXPECT_EQ(h.FindComponent<scene::Label>("TituloMedio")->text(), "Ejercicios de Energia");
  }
  // The loop left all entries hidden. This call shows those of the other topics and leaves out
  // Dinamica, so the count is the total less that topic.
  menu->ActivarTodos("Dinamica", true);
  EXPECT_EQ(Shown().size(), Topic("Todos").size() - Topic("Dinamica").size());
}

TEST_F(MenuTest, BothGridsAreGatheredWhicheverIsShown) {
  h.Press("BotonCinematica");
  // Cinematica has entries in both grids. The topic sets the flags in both at once, so switching
  // the grid below shows the other three without choosing the topic again.
  EXPECT_EQ(Visible(), (Names{"MRU", "MRUA", "CaidaLibre", "MCU"}));
  h.Press("BotonDificultad");
  EXPECT_EQ(Visible(), (Names{"TiroParabolico", "MCUA", "MCUAT"}));
  // The hard grid is on screen during this search, yet the easy one is filtered with it: after the
  // switch only MRUA is left there.
  Type("acelerado");
  EXPECT_EQ(Visible(), (Names{"MCUA", "MCUAT"}));
  h.Press("BotonDificultad");
  EXPECT_EQ(Visible(), (Names{"MRUA"}));
}

TEST_F(MenuTest, SearchLowerCasesBothSidesAndMatchesAccentsExactly) {
  // Lower-casing makes "CAIDA" find "Caida Libre", but accents are not folded, so "caída" finds
  // nothing. The trailing space in "uniforme " counts as well: it needs a further word in the
  // caption, which leaves MCU out. An empty text brings all entries back.
  const struct {
    const char* text;
    Names found;
  } cases[] = {
      {"CAIDA", {"CaidaLibre"}},
      {"caída", {}},
      {"Circular Uniforme", {"MCU", "MCUA", "MCUAT"}},
      {"(TANGENCIAL)", {"MCUAT"}},
      {"uniforme ", {"MRUA", "MCUA", "MCUAT"}},
      {"xyz", {}},
      {"", Topic("Todos")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Type(c.text);
    EXPECT_EQ(h.FindComponent<scene::Label>("Buscado")->text(), c.text);
    EXPECT_EQ(Shown(), c.found);
  }
  // Letters beyond ASCII: the label's capitals are lowered too, the accent stays.
  SetLabel("MCU", "FRICCIÓN");
  // This caption lacks the accent and must stay hidden, which shows that only the case is ignored.
  SetLabel("MRU", "Friccion");
  Type("Fricción");
  EXPECT_EQ(Shown(), Names{"MCU"});
  // One byte of "ó" is no character of its own: it matches nothing inside the letter.
  Type("\xB3");
  EXPECT_EQ(Shown(), Names{});
  // The first byte of the letter is no whole character either, although it occurs in the caption
  // of MCU.
  Type("\xC3");
  EXPECT_EQ(Shown(), Names{});
}

TEST_F(MenuTest, SearchFieldTakesAnyText) {
  std::string everyPlane;
  // The characters cover the UTF-8 lengths of two, three and four bytes, up to the highest code
  // point. None is ASCII, so the encoder below has no one-byte branch.
  for (char32_t c : {U'\u00e9', U'\u0391', U'\u4e2d', U'\U0001F680', U'\u0301', U'\uFFFD', U'\U0010FFFF'}) {
    if (c < 0x800) {
      // The lead byte carries the length mark and the top bits; the last six bits are added after
      // the branches. For é, 0xE9 gives 0xC3 here and 0xA9 there.
      everyPlane += static_cast<char>(0xC0 | (c >> 6));
    } else if (c < 0x10000) {
      everyPlane += static_cast<char>(0xE0 | (c >> 12));
      everyPlane += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    } else {
      // A four-byte character needs two middle bytes of six bits each: U+1F680 becomes F0 9F 9A
      // 80.
      everyPlane += static_cast<char>(0xF0 | (c >> 18));
      everyPlane += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      everyPlane += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    }
    everyPlane += static_cast<char>(0x80 | (c & 0x3F));
  }
  // Very long texts, control characters and malformed UTF-8 must be shown unchanged and match
  // nothing. The control text gives its length because a zero byte would end it at once. In the
  // last one a stray byte follows a word that captions do contain, so dropping that byte would
  // produce matches.
  const std::string texts[] = {
      std::string(200000, 'a'),
      std::string(100000, 'x') + "movimiento",
      everyPlane,
      std::string("\0\x01\t\n\r\x1b\x7f", 7),
      "\xFF\xFE\xC3\x28\xED\xA0\x80\xF4\x90\x80\x80",
      "movimiento\xFF",
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text.substr(0, 20));
    Type(text);
    EXPECT_EQ(h.FindComponent<scene::Label>("Buscado")->text(), text);
    EXPECT_EQ(Shown(), Names{});
  }
  // A normal search after all those texts shows that none of them left the field or the filter in
  // a bad state.
  Type("circular");
  EXPECT_EQ(Shown().size(), 3u);
}

TEST_F(MenuTest, DifficultyButtonSwitchesGridsArrowsAndResetsTheScroll) {
  scene::Object& content = *h.Find("MenuContenido");
  // The four flags are the easy grid, the hard grid, the up arrow and the down arrow. The up arrow
  // goes with the easy grid and the down arrow with the hard one.
  auto state = [&] {
    return std::vector<bool>{h.Find("GridFacil")->activeSelf(), h.Find("GridDificil")->activeSelf(),
                             h.Find("FlechaArriba")->activeSelf(), h.Find("FlechaAbajo")->activeSelf()};
  };
  EXPECT_EQ(state(), (std::vector<bool>{true, false, true, false}));
  // The content is moved away first; otherwise a position of zero after the press would prove
  // nothing.
  content.set_localPosition({0, 640, 0});
  h.Press("BotonDificultad");
  EXPECT_EQ(state(), (std::vector<bool>{false, true, false, true}));
  EXPECT_EQ(content.localPosition(), (scene::Vec3{0, 0, 0}));
  content.set_localPosition({0, 300, 0});
  h.Press("BotonDificultad");
  EXPECT_EQ(state(), (std::vector<bool>{true, false, true, false}));
  EXPECT_EQ(content.localPosition(), (scene::Vec3{0, 0, 0}));
}

TEST_F(MenuTest, EachVisitStartsAfresh) {
  // The visit is left with the hard grid and a search active, so anything carried over to the next
  // visit would show in the checks below.
  h.Press("BotonDificultad");
  Type("caida");
  h.Press("MRUA");
  ASSERT_EQ(h.app->scene.screen(), "Ejercicio");
  h.Press("BotonRegresar");
  ASSERT_EQ(h.app->scene.screen(), "Menu");
  // The menu was built anew on return, so the pointer taken in SetUp is stale and has to be looked
  // up again.
  menu = h.FindComponent<MenuLayout>("MenuLayout");
  EXPECT_TRUE(h.Find("GridFacil")->activeSelf());
  EXPECT_FALSE(h.Find("GridDificil")->activeSelf());
  EXPECT_EQ(Shown(), Topic("Todos"));
  h.Press("BotonOtros");
  EXPECT_EQ(Shown(), Topic("Otros"));
  EXPECT_EQ(h.FindComponent<scene::Label>("TituloMedio")->text(), "Ejercicios varios");
}

TEST_F(MenuTest, PressingAnEntryLogsItsNameAndOpensOnlyATemplate) {
  // An object named after no template stays on the menu.
  scene::Object& ajena = h.app->scene.CreateObject("SinPlantilla");
  h.app->log.lines.clear();
  boton->PressExercise(ajena);
  h.Settle();
  EXPECT_EQ(h.app->log.lines, std::vector<std::string>{"SinPlantilla"});
  EXPECT_EQ(h.app->scene.screen(), "Menu");
  auto* dont = h.app->scene.FindWithTag(DontDestroy::kTag)->GetComponent<DontDestroy>();
  // The press is logged but no choice is stored, so nothing is waiting to be created on the
  // exercise screen.
  EXPECT_EQ(dont->GetExercise(), std::nullopt);

  h.app->log.lines.clear();
  h.Press("MRUA");
  ASSERT_FALSE(h.app->log.lines.empty());
  // Only the first line is compared, as opening the exercise logs more lines after the name.
  EXPECT_EQ(h.app->log.lines.front(), "MRUA");
  EXPECT_EQ(h.app->scene.screen(), "Ejercicio");
  // dont was fetched on the menu and is still valid here, because the persistent object survives
  // the change of screen.
  EXPECT_EQ(dont->GetExercise(), std::optional<std::string>("MRUA"));
}

TEST_F(MenuTest, TestExerciseOpensFromTheHardGrid) {
  scene::Object& entry = Entry("PruebaMenu");
  EXPECT_TRUE(entry.IsDescendantOf(*h.Find("GridDificil")));
  EXPECT_EQ(entry.tag(), "");
  h.Open("PruebaMenu");
  EXPECT_EQ(h.app->scene.screen(), "Ejercicio");
  // The menu is gone by now, so this finds the exercise created on the new screen; the entry
  // reference above must no longer be used.
  EXPECT_NE(h.Find("PruebaMenu"), nullptr);
}

TEST_F(MenuTest, QuitAndRate) {
  h.Press("BotonSalir");
  // Quitting only sets a flag on the test device. The app keeps running, so the next button can be
  // pressed in the same test.
  EXPECT_TRUE(h.app->device.quitRequested);
  // This build has the placeholder store link: rating opens nothing and logs why.
  h.Press("BotonValorarApp");
  EXPECT_TRUE(h.app->device.openedLinks.empty());
  ASSERT_FALSE(h.app->log.lines.empty());
  EXPECT_EQ(h.app->log.lines.back().rfind("store page: ", 0), 0u);
}

TEST_F(MenuTest, TestHookWritesTheNumberInNotation) {
  // The hook reads the text as a number in the current culture, so the decimal point of 0.000123
  // needs this one. Text that it does not take as a number, such as "abc" or "12,5", stays as
  // typed.
  testing::CultureScope culture("en-US");
  const struct {
    const char* text;
    const char* shown;
  } cases[] = {
      {"1234567", "1.23x10^{6}"},
      {"12345", "12345"},
      {"0.000123", "1.23x10^{-4}"},
      {"abc", "abc"},
      {"", ""},
      {"12,5", "12,5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    boton->prueba->SetText(c.text);
    h.Press("BotonPrueba");
    EXPECT_EQ(boton->prueba->text(), c.shown);
  }
}

TEST_F(MenuTest, LanguageButtonsSelectTheLocaleAndStoreIt) {
  auto& localization = h.app->localization;
  h.Press("BotonIngles");
  EXPECT_EQ(localization.SelectedLocale(), 0);
  EXPECT_EQ(h.app->settings.GetInt("idioma", -1), 0);
  EXPECT_EQ(Label("CaidaLibre"), "Free fall motion");
  EXPECT_EQ(h.FindComponent<scene::Label>("BotonDinamicaTexto")->text(), "Dynamics");
  h.Press("BotonEspanol");
  EXPECT_EQ(localization.SelectedLocale(), 1);
  EXPECT_EQ(h.app->settings.GetInt("idioma", -1), 1);
  EXPECT_EQ(Label("CaidaLibre"), "Caida Libre");
  EXPECT_EQ(h.FindComponent<scene::Label>("BotonDinamicaTexto")->text(), "Dinámica");
  // Spanish is active at this point. An index outside the two locales is ignored whole: neither
  // the selection nor the stored number changes.
  for (int outside : {2, -1, 1000}) {
    SCOPED_TRACE(outside);
    boton->ChangeLocale(outside);
    h.Settle();
    EXPECT_EQ(localization.SelectedLocale(), 1);
    EXPECT_EQ(h.app->settings.GetInt("idioma", -1), 1);
  }
}

TEST(MenuLaunchTest, FirstLaunchFollowsTheSystemLanguageLaterOnesKeepTheStoredOne) {
  using services::SystemLanguage;
  // A missing PrimeraVez or a 1 marks the first launch, where the system language wins even over a
  // stored idioma, as in the third row. With 0 the stored number decides, and a missing one counts
  // as 0, so the last row gives English on a Spanish system.
  const struct {
    SystemLanguage system;
    std::map<std::string, int> settings;
    int idioma;
  } cases[] = {
      {SystemLanguage::Spanish, {}, 1},
      {SystemLanguage::Other, {}, 0},
      {SystemLanguage::Other, {{"PrimeraVez", 1}, {"idioma", 1}}, 0},
      {SystemLanguage::Other, {{"PrimeraVez", 0}, {"idioma", 1}}, 1},
      {SystemLanguage::Spanish, {{"PrimeraVez", 0}, {"idioma", 0}}, 0},
      {SystemLanguage::Spanish, {{"PrimeraVez", 0}}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.settings.size()) + " settings, expecting " + std::to_string(c.idioma));
    testing::AppHarness h({.settings = c.settings, .language = c.system});
    // The app is started without running it to the end, so that the moment before a locale is
    // selected can be seen.
    h.app->Start();
    // The locale waits for the localization service.
    EXPECT_EQ(h.app->localization.SelectedLocale(), -1);
    h.app->RunUntilIdle();
    // The flag is cleared on the first launch, so later launches keep to the stored language.
    EXPECT_EQ(h.app->settings.GetInt("PrimeraVez", 1), 0);
    EXPECT_EQ(h.app->settings.GetInt("idioma", -1), c.idioma);
    EXPECT_EQ(h.app->localization.SelectedLocale(), c.idioma);
    EXPECT_EQ(h.FindComponent<scene::Label>("GridFacilTitulo")->text(),
              c.idioma == 0 ? "Basic exercises" : "Ejercicios básicos");
    // The hidden grid's labels follow too: the search reads them.
    EXPECT_EQ(h.Find("MCUA")->GetComponentInChildren<scene::Label>()->text(),
              c.idioma == 0 ? "Accelerated Uniform Circular Motion" : "Movimiento Circular Uniforme Acelerado");
  }
}

// A corrupted store: "idioma" outside 0 and 1 reads as Spanish everywhere, so the menu
// selects the Spanish locale and neither it nor the exercise opened from it is left
// without captions and titles.
TEST(MenuLaunchTest, StoredLanguageOutsideZeroAndOneShowsSpanish) {
  for (int idioma : {99, -1}) {
    SCOPED_TRACE(idioma);
    testing::AppHarness h({.draws = "3,2500,150", .settings = {{"idioma", idioma}}});
    h.Start();
    EXPECT_EQ(h.app->localization.SelectedLocale(), 1);
    EXPECT_EQ(h.app->settings.GetInt("idioma", 0), idioma);  // read as Spanish, not rewritten
    EXPECT_EQ(h.FindComponent<scene::Label>("GridFacilTitulo")->text(), "Ejercicios básicos");
    EXPECT_EQ(h.FindComponent<scene::Label>("BotonDinamicaTexto")->text(), "Dinámica");
    EXPECT_EQ(h.Find("MCUA")->GetComponentInChildren<scene::Label>()->text(), "Movimiento Circular Uniforme Acelerado");
    // Titles, captions and the exercise's own texts are looked up in different places, so each is
    // checked for the same reading of the bad number.
    h.Press("BotonEnergia");
    EXPECT_EQ(h.FindComponent<scene::Label>("TituloMedio")->text(), "Ejercicios de Energia");

    h.Open("MRUA");
    EXPECT_EQ(h.FindComponent<scene::Label>("BotonNuevoTexto")->text(), "Nuevo problema");
    EXPECT_EQ(h.FindComponent<scene::Label>("DatosTitulo")->text(), "Datos");
    EXPECT_EQ(h.FindComponent<scene::Label>("ResultadoTitulo")->text(), "Resultado");
    EXPECT_EQ(h.record.Last("titulo1"), "Movimiento Rectilineo Uniforme Acelerado");

    // The language buttons are on the menu, so the exercise has to be left first.
    h.Press("BotonRegresar");
    h.Press("BotonIngles");  // a choice in the menu is stored as ever
    EXPECT_EQ(h.app->localization.SelectedLocale(), 0);
    EXPECT_EQ(h.app->settings.GetInt("idioma", -1), 0);
  }
}

}  // namespace
}  // namespace velmora
