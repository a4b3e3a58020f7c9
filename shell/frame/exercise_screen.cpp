// The exercise screen "Ejercicio": header, statement, data, formula sheet, derivation,
// result and explanation, each display area on an object named after the organiser's
// field that shows it; and the templates of the formula sheet's cards and rows.
//
// The three title areas show the same title in three places, one in view at a time: the
// page's own heading at its top (titulo2), the explanation's heading (tituloexp), and
// the header's running title (titulo1), which the page draws only while neither is in
// view.

#include "platform/scene/resources.h"
#include "shell/calculator/calculadora_panel.h"
#include "shell/frame/organizador.h"
#include "shell/ui/ui_builder.h"

namespace velmora {
namespace {

using scene::Label;
using scene::Layout;
using scene::Object;
using scene::Panel;
using scene::RichLabel;
using scene::Scene;
using scene::TexArea;
using scene::Vec2;

constexpr float kAncho = 1080;
constexpr float kAlto = 1920;

constexpr const char* kTarjetaCompleta = "Formulas/FormulaCompleta";
constexpr const char* kCeldaIzquierda = "Formulas/FormulaIzquierda";
constexpr const char* kCeldaDerecha = "Formulas/FormulaDerecha";
constexpr const char* kFila = "Formulas/PrefabIzqDer";

// A card or cell: a panel holding the typesetting area that shows its formula. A row's
// cells stand at -225 and 225 from its centre: 430 wide with a gap of 20, their outer
// edges line up with those of an 880-wide full card.
Object& Tarjeta(Scene& scene, const char* name, Vec2 size, const char* style) {
  Panel& card = ui::Add<Panel>(scene, nullptr, name, size, style);
  ui::Add<TexArea>(scene, &card.object(), "formula", size, "formula");
  return card.object();
}

[[maybe_unused]] const bool kTemplates =
    scene::resources::RegisterTemplate(kTarjetaCompleta,
                                       [](Scene& s) -> Object& {
                                         return Tarjeta(s, "FormulaCompleta", {880, 150}, "formula-card");
                                       }) &&
    scene::resources::RegisterTemplate(kCeldaIzquierda,
                                       [](Scene& s) -> Object& {
                                         return Tarjeta(s, "FormulaIzquierda", {430, 150}, "formula-cell");
                                       }) &&
    scene::resources::RegisterTemplate(kCeldaDerecha,
                                       [](Scene& s) -> Object& {
                                         return Tarjeta(s, "FormulaDerecha", {430, 150}, "formula-cell");
                                       }) &&
    scene::resources::RegisterTemplate(kFila, [](Scene& s) -> Object& {
      return ui::Add<Panel>(s, nullptr, "PrefabIzqDer", {880, 150}, "formula-row").object();
    });

// A titled section of the scrolling page.
Object& Seccion(Scene& scene, Object* page, const char* name, const char* titleKey) {
  Object& section = ui::FlowBox(scene, page, name, {1000, 0}, "section", Layout::Flow::Column, 12);
  Label& heading = ui::Add<Label>(scene, &section, std::string(name) + "Titulo", {1000, 0}, "section-title");
  heading.object().AddComponent<scene::LocalizedText>(titleKey);
  return section;
}

void Ejercicio(Scene& scene) {
  Object& screen = ui::Add<Panel>(scene, nullptr, "Pantalla", {kAncho, kAlto}, "screen exercise").object();
  screen.set_anchor(Object::Anchor::Stretch);

  Object& header = ui::Add<Panel>(scene, &screen, "Encabezado", {kAncho, 150}, "header").object();
  header.set_localPosition({0, kAlto / 2 - 75, 0});
  header.set_anchor(Object::Anchor::Top);
  scene::Button& back = ui::CaptionButton(scene, &header, "BotonRegresar", {170, 110}, "icon-button back",
                                          "exercise.back");
  back.object().set_localPosition({-kAncho / 2 + 100, 0, 0});
  Label& titulo1 = ui::Add<Label>(scene, &header, "titulo1", {700, 130}, "title running-title");
  scene::Button& rate = ui::CaptionButton(scene, &header, "BotonValorar", {170, 110}, "icon-button rate",
                                          "exercise.rate");
  rate.object().set_localPosition({kAncho / 2 - 100, 0, 0});

  auto& page = ui::Add<scene::ScrollView>(scene, &screen, "Pagina", {kAncho, kAlto - 150 - 190}, "page");
  page.object().set_localPosition({0, 20, 0});
  page.object().set_anchor(Object::Anchor::Stretch);
  Object& content = ui::FlowBox(scene, &page.object(), "PaginaContenido", {kAncho, 0}, "page-content",
                                Layout::Flow::Column, 28);
  page.content = &content;
  Label& titulo2 = ui::Add<Label>(scene, &content, "titulo2", {1000, 0}, "page-title title-area");

  Object& problema = Seccion(scene, &content, "Problema", "exercise.problem");
  Label& enunciado = ui::Add<Label>(scene, &problema, "enunciado", {1000, 0}, "statement");
  TexArea& enunciado2 = ui::Add<TexArea>(scene, &problema, "enunciado2", {1000, 0}, "statement-tex");

  Object& datosSeccion = Seccion(scene, &content, "Datos", "exercise.data");
  TexArea& datos = ui::Add<TexArea>(scene, &datosSeccion, "datos", {1000, 0}, "data");

  Object& formulario = Seccion(scene, &content, "Formulario", "exercise.formulas");
  Object& contenido = ui::FlowBox(scene, &formulario, "Contenido", {1000, 0}, "formula-sheet",
                                  Layout::Flow::Column, 25);
  Object& leyenda = Seccion(scene, &content, "Leyenda", "exercise.units");
  TexArea& unidades = ui::Add<TexArea>(scene, &leyenda, "unidades", {1000, 0}, "legend");
  RichLabel& unidadespro = ui::Add<RichLabel>(scene, &leyenda, "unidadespro", {1000, 0}, "legend-text");

  Object& desarrollo = Seccion(scene, &content, "Desarrollo", "exercise.steps");
  // The derivation grows with its lines; a long one scrolls by whole lines within a view
  // that still fits a desktop window's page with its heading and top button.
  auto& pasos = ui::Add<scene::ScrollView>(scene, &desarrollo, "PasoPasoVista", {1000, 1000}, "steps");
  pasos.wholeLines = true;
  Object& pasopasocontent = ui::FlowBox(scene, &pasos.object(), "pasopasocontent", {1000, 0}, "steps-content");
  pasos.content = &pasopasocontent;
  TexArea& pasopaso = ui::Add<TexArea>(scene, &pasopasocontent, "pasopaso", {1000, 0}, "derivation");
  scene::Button& subir = ui::CaptionButton(scene, &desarrollo, "BotonSubir", {300, 90}, "small-button",
                                           "exercise.top");

  Object& resultadoSeccion = Seccion(scene, &content, "Resultado", "exercise.result");
  TexArea& resultado = ui::Add<TexArea>(scene, &resultadoSeccion, "resultado", {1000, 0}, "result");

  Object& explicacion = Seccion(scene, &content, "Explicacion", "exercise.explanation");
  RichLabel& tituloexp =
      ui::Add<RichLabel>(scene, &explicacion, "tituloexp", {1000, 0}, "explanation-title title-area");
  Object& contentExplicativo =
      ui::FlowBox(scene, &explicacion, "ContentExplicativo", {1000, 0}, "explanations", Layout::Flow::Column);

  scene::Button& nuevo = ui::CaptionButton(scene, &screen, "BotonNuevo", {700, 130}, "primary-button",
                                           "exercise.new");
  nuevo.object().set_localPosition({0, -kAlto / 2 + 95, 0});
  nuevo.object().set_anchor(Object::Anchor::Bottom);
  AddCalculatorPanel(scene, screen, {kAncho / 2 - 95, -kAlto / 2 + 95, 0});

  Organizador& org = scene.CreateObject(Organizador::kObjectName, &screen).AddComponent<Organizador>();
  org.Contenido = &contenido;
  org.FormulaCompleta = kTarjetaCompleta;
  org.FormulaDerecha = kCeldaDerecha;
  org.FormulaIzquierda = kCeldaIzquierda;
  org.pasopasocontent = &pasopasocontent;
  org.PrefabIzqDer = kFila;
  org.ContentExplicativo = &contentExplicativo;
  org.enunciado = &enunciado;
  org.titulo1 = &titulo1;
  org.titulo2 = &titulo2;
  org.unidadespro = &unidadespro;
  org.tituloexp = &tituloexp;
  org.pasopaso = &pasopaso;
  org.resultado = &resultado;
  org.datos = &datos;
  org.unidades = &unidades;
  org.enunciado2 = &enunciado2;

  nuevo.onPress = [&org] { org.EscribirEnunciado(); };
  back.onPress = [&org] { org.RegresarEscena(); };
  subir.onPress = [&org] { org.SubirPasoPaso(); };
  rate.onPress = [&org] { org.ValorarApp(); };
}

[[maybe_unused]] const bool kScreen = scene::resources::RegisterScreen("Ejercicio", Ejercicio);

}  // namespace
}  // namespace velmora
