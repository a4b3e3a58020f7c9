#include "shell/calculator/calculadora_panel.h"

#include <iterator>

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

// Five columns, row by row: digits on the left as on a phone's keypad, the operators
// beside them, clearing and the parenthesis on the right.
constexpr Tecla kTeclas[] = {
    {"Tecla7", "7", "", Accion::Escribir, "7"},
    {"Tecla8", "8", "", Accion::Escribir, "8"},
    {"Tecla9", "9", "", Accion::Escribir, "9"},
    {"TeclaEntre", "÷", "", Accion::Escribir, "/"},
    {"TeclaBorrarTodo", "", "calculator.clear", Accion::BorrarTodo, nullptr},
    {"Tecla4", "4", "", Accion::Escribir, "4"},
    {"Tecla5", "5", "", Accion::Escribir, "5"},
    {"Tecla6", "6", "", Accion::Escribir, "6"},
    {"TeclaPor", "×", "", Accion::Escribir, "*"},
    {"TeclaBorrar", "", "calculator.delete", Accion::Borrar, nullptr},
    {"Tecla1", "1", "", Accion::Escribir, "1"},
    {"Tecla2", "2", "", Accion::Escribir, "2"},
    {"Tecla3", "3", "", Accion::Escribir, "3"},
    {"TeclaMenos", "−", "", Accion::Escribir, "-"},
    {"TeclaParentesis", "( )", "", Accion::Parentesis, nullptr},
    {"Tecla0", "0", "", Accion::Escribir, "0"},
    {"TeclaPunto", ".", "", Accion::Escribir, "."},
    {"TeclaRaiz", "√", "", Accion::Escribir, "Sqrt("},
    {"TeclaMas", "+", "", Accion::Escribir, "+"},
    {"TeclaIgual", "=", "", Accion::Igual, nullptr},
};

// A sheet along the bottom of the screen, as wide as it, low enough that the statement
// and the data stay readable above it on a phone: the expression line, the result line
// with the close button, and four rows of keys a thumb can hit.
constexpr Vec2 kPanel{1080, 860};
constexpr Vec2 kCeldaTecla{196, 130};
constexpr int kColumnas = 5;
constexpr int kFilas = (static_cast<int>(std::size(kTeclas)) + kColumnas - 1) / kColumnas;
constexpr float kEspacio = 14;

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
  abrir.object().set_anchor(Object::Anchor::Bottom);

  Object& panel = ui::Add<scene::Panel>(scene, &screen, "Calculadora", kPanel, "calculator").object();
  panel.set_localPosition({0, -screen.size().y / 2 + kPanel.y / 2, 0});
  panel.set_anchor(Object::Anchor::Sheet);
  Calculadora& calc = panel.AddComponent<Calculadora>();

  constexpr float kArriba = kPanel.y / 2;
  Label& marcador = ui::Add<Label>(scene, &panel, "TresPuntos", {80, 100}, "calculator-marker");
  marcador.SetText("...");
  marcador.object().set_localPosition({-kPanel.x / 2 + 60, kArriba - 75, 0});
  marcador.object().SetActive(false);
  Label& central = ui::Add<Label>(scene, &panel, "central", {940, 100}, "calculator-expression");
  central.object().set_localPosition({40, kArriba - 75, 0});

  scene::Button& cerrar = ui::CaptionButton(scene, &panel, "BotonCerrarCalculadora", {240, 96}, "small-button",
                                            "calculator.close");
  cerrar.object().set_localPosition({-kPanel.x / 2 + 152, kArriba - 190, 0});
  Label& abajo = ui::Add<Label>(scene, &panel, "abajo", {740, 110}, "title calculator-result");
  abajo.object().set_localPosition({130, kArriba - 190, 0});

  constexpr float alto = kFilas * kCeldaTecla.y + (kFilas - 1) * kEspacio;
  Object& teclado = ui::FlowBox(scene, &panel, "Teclado", {1040, alto}, "calculator-keys", scene::Layout::Flow::Grid,
                                kEspacio);
  teclado.set_localPosition({0, -kPanel.y / 2 + 30 + alto / 2, 0});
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
