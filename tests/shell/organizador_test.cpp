// The exercise screen's organiser: formula sheet layout, display areas, panels, buttons.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/frame/organizador.h"
#include "tests/support/app_harness.h"

namespace velmora {
namespace {

using scene::Object;
using scene::Vec3;

// The exercise screen entered without the menu: an organiser and no exercise.
class OrganizadorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Loading the screen directly skips the menu, so no exercise has been chosen. Settling lets
    // the organiser start before it is looked up.
    harness.app->scene.LoadScreen("Ejercicio");
    harness.Settle();
    org = harness.FindComponent<Organizador>("Organizador");
    ASSERT_NE(org, nullptr);
  }

  // One item of the sheet, flattened for comparison. A row comes before its own cells and has no
  // formula of its own; a cell's position is relative to its row.
  struct Placed {
    std::string kind;  // card, row, left, right
    Vec3 position;
    std::string formula;
  };

  // What the sheet holds, in order: cards and rows under the container, cells in rows.
  std::vector<Placed> Sheet() const {
    std::vector<Placed> placed;
    auto formula = [](const Object& o) {
      auto* area = o.GetComponentInChildren<scene::TexArea>();
      // The question mark tells an item without a formula area from one whose formula is empty.
      return area ? area->text() : std::string("?");
    };
    for (const Object* child : org->Contenido->children()) {
      if (child->name() == "PrefabIzqDer") {
        placed.push_back({"row", child->localPosition(), ""});
        for (const Object* cell : child->children())
          placed.push_back({cell->name() == "FormulaIzquierda" ? "left" : "right", cell->localPosition(),
                            formula(*cell)});
      } else {
        placed.push_back({"card", child->localPosition(), formula(*child)});
      }
    }
    return placed;
  }

  testing::AppHarness harness;
  Organizador* org = nullptr;
};

// The sheet is taken as auto because Placed is protected inside the test class and cannot be named
// here. positions needs an entry for each item, rows included: a row's place is not compared, but
// its empty entry keeps the indices in step.
void ExpectSheet(const std::vector<std::pair<std::string, std::string>>& items, const auto& sheet,
                 const std::vector<Vec3>& positions) {
  // Stops before the loop if the sizes differ, since the loop indexes the sheet by the expected
  // items.
  ASSERT_EQ(sheet.size(), items.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(sheet[i].kind, items[i].first) << "item " << i;
    EXPECT_EQ(sheet[i].formula, items[i].second) << "item " << i;
    if (sheet[i].kind != "row") {
      EXPECT_EQ(sheet[i].position, positions[i]) << "item " << i;
    }
  }
}

TEST_F(OrganizadorTest, EnteredWithoutMenuCreatesNoExercise) {
  EXPECT_EQ(harness.Find("MRUA"), nullptr);
  EXPECT_EQ(harness.app->log.lines, std::vector<std::string>{"OrganizadorStart"});
  // The call must also leave the log alone: the line from the organiser's start remains the only
  // one.
  org->EscribirEnunciado();  // no registered exercise: nothing happens
  EXPECT_EQ(harness.app->log.lines.size(), 1u);
}

TEST_F(OrganizadorTest, RowThenCardSkipsTheTrailingEmptyItem) {
  // Items end with two backslashes, and the first three letters choose the kind: IZQ opens a row
  // with its left cell, DER adds the right cell and COM makes a card. The row takes the first slot
  // and the card the second, at 2 times -175, which is -350.
  org->PublicarFormulas(std::string(R"(IZQv=\frac{e}{t}\\DERt=\frac{e}{v}\\COMe=vt\\)"));
  ExpectSheet({{"row", ""}, {"left", R"(v=\frac{e}{t})"}, {"right", R"(t=\frac{e}{v})"}, {"card", "e=vt"}}, Sheet(),
              {{}, {-225, 0, 0}, {225, 0, 0}, {0, -350, 0}});
}

TEST_F(OrganizadorTest, SheetLayoutCases) {
  struct Case {
    const char* sheet;
    std::vector<std::pair<std::string, std::string>> items;
    std::vector<Vec3> positions;
  };
  // Slots are 175 apart, and skipped items use none. In the third case "COMa" and "IZQx" have a
  // single character after the prefix and are dropped, so "ab" gets the first slot. With a card, a
  // row and a card, the last card is at -525.
  const Case cases[] = {
      {R"(IZQF&=ma\\DERP&=mg\\)", {{"row", ""}, {"left", "F&=ma"}, {"right", "P&=mg"}}, {{}, {-225, 0, 0}, {225, 0, 0}}},
      {"", {}, {}},
      {R"(COMa\\COMab\\IZQx\\)", {{"card", "ab"}}, {{0, -175, 0}}},
      {R"(COMa=1\\COMb=2)", {{"card", "a=1"}, {"card", "b=2"}}, {{0, -175, 0}, {0, -350, 0}}},
      {R"(COMa=1\\IZQb=2\\DERc=3\\COMd=4)",
       {{"card", "a=1"}, {"row", ""}, {"left", "b=2"}, {"right", "c=3"}, {"card", "d=4"}},
       {{0, -175, 0}, {}, {-225, 0, 0}, {225, 0, 0}, {0, -525, 0}}},
      // A second right cell joins the same row at the same place.
      {R"(IZQb=2\\DERc=3\\DERd=4)",
       {{"row", ""}, {"left", "b=2"}, {"right", "c=3"}, {"right", "d=4"}},
       {{}, {-225, 0, 0}, {225, 0, 0}, {225, 0, 0}}},
      // Lower-case and unknown prefixes are skipped; so is a right cell with no row.
      {R"(DERz=0\\comx=1\\XYZx=1\\COMy=2)", {{"card", "y=2"}}, {{0, -175, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sheet);
    // The screen is loaded again so that each case starts with an empty sheet and no open row. The
    // old organiser goes with it, hence the new lookup.
    harness.app->scene.LoadScreen("Ejercicio");
    harness.Settle();
    org = harness.FindComponent<Organizador>("Organizador");
    org->PublicarFormulas(std::string(c.sheet));
    ExpectSheet(c.items, Sheet(), c.positions);
  }
}

TEST_F(OrganizadorTest, SecondSheetCountsSlotsAgainAndKeepsTheOpenRow) {
  // The first sheet ends with a row that has only its left cell. The right cell of the second
  // sheet still joins that row, but its card is placed at -175 again, as slots are counted per
  // sheet.
  org->PublicarFormulas(std::string(R"(COMa=1\\IZQb=2)"));
  org->PublicarFormulas(std::string(R"(DERc=3\\COMd=4)"));
  ExpectSheet({{"card", "a=1"}, {"row", ""}, {"left", "b=2"}, {"right", "c=3"}, {"card", "d=4"}}, Sheet(),
              {{0, -175, 0}, {}, {-225, 0, 0}, {225, 0, 0}, {0, -175, 0}});
}

TEST_F(OrganizadorTest, EachAreaShowsTheLastTextAndDerivationsAreLogged) {
  org->RecibirPasoPaso(std::string("uno"));
  org->RecibirPasoPaso(std::string("dos"));
  EXPECT_EQ(org->pasopaso->text(), "dos");
  // Derivation texts replace each other on screen, while the log keeps both in order. The check
  // comes before the other areas are written.
  EXPECT_EQ(harness.app->log.lines, (std::vector<std::string>{"OrganizadorStart", "uno", "dos"}));

  org->RecibirEnunciado2(std::string("x^2"));
  org->RecibirEnunciado(std::string("texto"));
  // An empty text clears the first statement area and must leave the formula area, filled earlier,
  // untouched.
  org->RecibirEnunciado(std::string());
  EXPECT_EQ(org->enunciado->text(), "");
  EXPECT_EQ(org->enunciado2->text(), "x^2");

  org->RecibirTitulo(std::string("Titulo"));
  EXPECT_EQ(org->titulo1->text(), "Titulo");
  EXPECT_EQ(org->titulo2->text(), "Titulo");
  EXPECT_EQ(org->tituloexp->text(), "Titulo");

  // A missing value is shown as empty text.
  org->RecibirDatos(std::optional<std::string>());
  EXPECT_EQ(org->datos->text(), "");
}

TEST_F(OrganizadorTest, UnitsLegendFallsBackWhenItsAreaIsMissing) {
  org->RecibirUnidades(std::string("leyenda"));
  EXPECT_EQ(org->unidades->text(), "leyenda");
  EXPECT_EQ(org->unidadespro->text(), "");
  // Clearing the pointer stands for a screen without that area. Only then does the legend go to
  // unidadespro, which was still empty above.
  org->unidades = nullptr;
  org->RecibirUnidades(std::string("otra"));
  EXPECT_EQ(org->unidadespro->text(), "otra");
}

TEST_F(OrganizadorTest, PanelsAccumulateAtTheSamePlace) {
  org->RecibirExplicacion(std::string("ExplicacionMRUA"));
  // A repeated name adds a second panel at the same spot instead of replacing the first. The
  // unknown name after it adds none, which leaves two.
  org->RecibirExplicacion(std::string("ExplicacionMRUA"));
  org->RecibirExplicacion(std::string("NoSuchPanel"));
  const auto& panels = org->ContentExplicativo->children();
  ASSERT_EQ(panels.size(), 2u);
  for (const Object* panel : panels) {
    EXPECT_EQ(panel->localPosition(), (Vec3{495, 0, 0}));
    EXPECT_EQ(panel->localScale(), (Vec3{1, 1, 1}));
  }
}

TEST_F(OrganizadorTest, ButtonsScrollBackAndRate) {
  // Only the vertical offset is reset by the button; the x of 3 must survive.
  org->pasopasocontent->set_localPosition({3, 400, 0});
  harness.Press("BotonSubir");
  EXPECT_EQ(org->pasopasocontent->localPosition(), (Vec3{3, 0, 0}));

  // This build has the placeholder store link: rating opens nothing and logs why.
  harness.Press("BotonValorar");
  EXPECT_TRUE(harness.app->device.openedLinks.empty());
  ASSERT_FALSE(harness.app->log.lines.empty());
  EXPECT_EQ(harness.app->log.lines.back().rfind("store page: ", 0), 0u);

  // This press comes last because leaving the screen destroys the organiser, after which org may
  // no longer be used.
  harness.Press("BotonRegresar");
  EXPECT_EQ(harness.app->scene.screen(), "Menu");
  EXPECT_EQ(harness.Find("Organizador"), nullptr);
}

}  // namespace
}  // namespace velmora
