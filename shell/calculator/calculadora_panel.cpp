#include "shell/calculator/calculadora_panel.h"

#include "shell/calculator/calculadora.h"
#include "shell/ui/ui_builder.h"

namespace velmora {
namespace {

using scene::Label;
using scene::Object;
using scene::Scene;
using scene::Vec2;

enum class Accion { Escribir, Parentesis, Borrar, BorrarTodo, Igual };

// A key: its object, its caption (fixed, or a localized text by key) and what it does;
// a writing key passes `texto` to the calculator.
struct Tecla {
  const char* nombre;
  const char* rotulo;
  const char* clave;
  Accion accion;
  const char* texto;
};

// Four columns, row by row.
constexpr Tecla kTeclas[] = {
    {"TeclaBorrarTodo", "", "calculator.clear", Accion::BorrarTodo, nullptr},
    {"TeclaBorrar", "", "calculator.delete", Accion::Borrar, nullptr},
    {"TeclaParentesis", "( )", "", Accion::Parentesis, nullptr},
    {"TeclaEntre", "÷", "", Accion::Escribir, "/"},
    {"Tecla7", "7", "", Accion::Escribir, "7"},
    {"Tecla8", "8", "", Accion::Escribir, "8"},
    {"Tecla9", "9", "", Accion::Escribir, "9"},
    {"TeclaPor", "×", "", Accion::Escribir, "*"},
    {"Tecla4", "4", "", Accion::Escribir, "4"},
    {"Tecla5", "5", "", Accion::Escribir, "5"},
    {"Tecla6", "6", "", Accion::Escribir, "6"},
    {"TeclaMenos", "−", "", Accion::Escribir, "-"},
    {"Tecla1", "1", "", Accion::Escribir, "1"},
    {"Tecla2", "2", "", Accion::Escribir, "2"},
    {"Tecla3", "3", "", Accion::Escribir, "3"},
    {"TeclaMas", "+", "", Accion::Escribir, "+"},
    {"TeclaRaiz", "√", "", Accion::Escribir, "Sqrt("},
    {"Tecla0", "0", "", Accion::Escribir, "0"},
    {"TeclaPunto", ".", "", Accion::Escribir, "."},
    {"TeclaIgual", "=", "", Accion::Igual, nullptr},
};

constexpr Vec2 kPanel{1000, 1400};
constexpr Vec2 kCeldaTecla{220, 170};
constexpr int kColumnas = 4;
constexpr float kEspacio = 20;

void Enlazar(scene::Button& boton, Calculadora& calc, const Tecla& tecla) {
  switch (tecla.accion) {
    case Accion::Escribir:
      boton.onPress = [&calc, texto = std::string(tecla.texto)] { calc.EscribirNumero(texto); };
      break;
    case Accion::Parentesis: boton.onPress = [&calc] { calc.Parentesis(); }; break;
    case Accion::Borrar: boton.onPress = [&calc] { calc.Borrar(); }; break;
    case Accion::BorrarTodo: boton.onPress = [&calc] { calc.BorrarTodo(); }; break;
    case Accion::Igual: boton.onPress = [&calc] { calc.BotonIgual(); }; break;
  }
}

}  // namespace

void AddCalculatorPanel(Scene& scene, Object& screen, scene::Vec3 buttonPosition) {
  scene::Button& abrir = ui::CaptionButton(scene, &screen, "BotonCalculadora", {170, 130},
                                           "small-button calculator-open", "calculator.open");
  abrir.object().set_localPosition(buttonPosition);

  Object& panel = ui::Add<scene::Panel>(scene, &screen, "Calculadora", kPanel, "section calculator").object();
  Calculadora& calc = panel.AddComponent<Calculadora>();

  scene::Button& cerrar = ui::CaptionButton(scene, &panel, "BotonCerrarCalculadora", {200, 100},
                                            "small-button", "calculator.close");
  cerrar.object().set_localPosition({kPanel.x / 2 - 130, kPanel.y / 2 - 80, 0});

  Label& marcador = ui::Add<Label>(scene, &panel, "TresPuntos", {80, 110}, "calculator-marker");
  marcador.SetText("...");
  marcador.object().set_localPosition({-kPanel.x / 2 + 70, 500, 0});
  marcador.object().SetActive(false);
  Label& central = ui::Add<Label>(scene, &panel, "central", {860, 110}, "calculator-expression");
  central.object().set_localPosition({40, 500, 0});
  Label& abajo = ui::Add<Label>(scene, &panel, "abajo", {900, 110}, "title calculator-result");
  abajo.object().set_localPosition({0, 370, 0});

  Object& teclado = ui::FlowBox(scene, &panel, "Teclado", {960, 950}, "calculator-keys", scene::Layout::Flow::Grid,
                                kEspacio);
  teclado.set_localPosition({0, -200, 0});
  scene::Layout& rejilla = *teclado.GetComponent<scene::Layout>();
  rejilla.columns = kColumnas;
  rejilla.cell = kCeldaTecla;
  for (const Tecla& tecla : kTeclas) {
    scene::Button& boton = ui::CaptionButton(scene, &teclado, tecla.nombre, kCeldaTecla,
                                             "small-button calculator-key", tecla.clave, tecla.rotulo);
    Enlazar(boton, calc, tecla);
  }

  calc.central = &central;
  calc.abajo = &abajo;
  calc.TresPuntos = &marcador.object();

  abrir.onPress = [&panel] { panel.SetActive(true); };
  cerrar.onPress = [&panel] { panel.SetActive(false); };
  panel.SetActive(false);
}

}  // namespace velmora
