/*
 * Connects the running exercise to the exercise screen. On start it asks the persistent object to
 * instantiate the exercise; the new-problem button then sends that exercise a request by name, so
 * no exercise class is known here. Texts come back through the Recibir methods, which fill the
 * display areas, while the formula sheet arrives as one coded string that is split into cards and
 * rows.
 */
#include "shell/frame/organizador.h"

#include "platform/scene/scene.h"
#include "platform/services/store_page.h"
#include "platform/services/services.h"
#include "platform/text/strings.h"
#include "platform/text/utf16.h"
#include "shell/frame/dont_destroy.h"

namespace velmora {
namespace {

// An area that is not set is skipped. A null text is passed on as null, so it stays distinct from
// an empty one.
void Mostrar(scene::TextElement* area, const MaybeText& text) {
  if (area) area->SetText(text);
}

// One slot holds a 150-high card and a gap of 25.
constexpr float kAltoDeRanura = 175.0f;
constexpr float kMedioAncho = 225.0f;

}  // namespace

void Organizador::Start() {
  services().log.Write("OrganizadorStart");
  // Entered without the menu there is no persistent object, and so no exercise.
  scene::Object* persistente = scene().FindWithTag(DontDestroy::kTag);
  if (!persistente) return;
  if (auto* dont = persistente->GetComponent<DontDestroy>()) dont->InstantiateObject();
}

// Keeps the id and not a pointer: each request looks the object up again, and does nothing if it
// is not found.
void Organizador::ConseguirReferencia(scene::Object& g) { ejercicio_ = g.id(); }

void Organizador::EscribirEnunciado() {
  if (scene::Object* ejercicio = scene().FindById(ejercicio_)) ejercicio->SendRequest("CrearEnunciado");
}

void Organizador::RecibirEnunciado(const MaybeText& e) { Mostrar(enunciado, e); }
void Organizador::RecibirEnunciado2(const MaybeText& e) { Mostrar(enunciado2, e); }
void Organizador::RecibirDatos(const MaybeText& e) { Mostrar(datos, e); }

void Organizador::RecibirPasoPaso(const MaybeText& p) {
  services().log.Write(p.value_or(std::string()));
  Mostrar(pasopaso, p);
}

void Organizador::RecibirResultado(const MaybeText& r) { Mostrar(resultado, r); }

void Organizador::RecibirUnidades(const MaybeText& u) {
  // The legend falls back to the rich label when the typesetting area cannot take it.
  if (unidades) unidades->SetText(u);
  else Mostrar(unidadespro, u);
}

void Organizador::RecibirTitulo(const MaybeText& t) {
  Mostrar(titulo1, t);
  Mostrar(titulo2, t);
  Mostrar(tituloexp, t);
}

// The name carries its language, as in "ExplicacionMRU" or "ExplicationMRU".
void Organizador::RecibirExplicacion(const MaybeText& nombre) {
  scene::Object* panel = scene().Instantiate("Explicaciones/" + nombre.value_or(std::string()));
  if (!panel) return;
  panel->SetParent(ContentExplicativo, true);
  panel->set_localScale({1, 1, 1});
  panel->set_localPosition({495, 0, 0});
}

// Scale is set after the parent because local values are relative to it. Callers place the
// returned copy, and must accept null.
scene::Object* Organizador::Celda(const std::string& plantilla, scene::Object* parent, const std::string& formula) {
  scene::Object* copia = scene().Instantiate(plantilla);
  if (!copia) return nullptr;
  copia->SetParent(parent, true);
  copia->set_localScale({1, 1, 1});
  if (auto* area = copia->GetComponentInChildren<scene::TexArea>()) area->SetText(formula);
  return copia;
}

// Items are separated by two backslashes and begin with a three-letter code. For COMaa, IZQbb,
// DERcc, COMdd the first card stands at -175, the pair uses up slot 2, and the last card stands at
// -525.
void Organizador::PublicarFormulas(const MaybeText& formulario) {
  int ranura = 1;
  int celdas = 0;
  for (const std::string& item : text::Split(formulario.value_or(std::string()), R"(\\)")) {
    // Three units of code plus at least two of formula; shorter pieces, such as the empty one
    // after a final separator, are dropped.
    if (text::Utf16Length(item) < 5) continue;
    const std::string prefijo = text::Utf16Prefix(item, 3);
    const std::string formula = text::Utf16Cut(item, 3, std::string::npos);
    if (prefijo == "COM") {
      if (scene::Object* tarjeta = Celda(FormulaCompleta, Contenido, formula))
        tarjeta->set_localPosition({0, -kAltoDeRanura * static_cast<float>(ranura), 0});
      ++ranura;
      continue;
    }
    if (prefijo == "IZQ") {
      scene::Object* fila = scene().Instantiate(PrefabIzqDer);
      // The row is remembered by id for the DER item that follows; 0 means there is none.
      izqyder = fila ? fila->id() : 0;
      if (fila) {
        fila->SetParent(Contenido, true);
        fila->set_localScale({1, 1, 1});
        if (scene::Object* celda = Celda(FormulaIzquierda, fila, formula))
          celda->set_localPosition({-kMedioAncho, 0, 0});
      }
      ++celdas;
    } else if (prefijo == "DER") {
      // A right cell needs a row that an "IZQ" item opened.
      if (scene::Object* fila = izqyder ? scene().FindById(izqyder) : nullptr) {
        if (scene::Object* celda = Celda(FormulaDerecha, fila, formula))
          celda->set_localPosition({kMedioAncho, 0, 0});
        ++celdas;
      }
    }
    // Two cells fill a row, so the slot advances once per pair.
    if (celdas >= 2) {
      ++ranura;
      celdas = 0;
    }
  }
}

void Organizador::SubirPasoPaso() {
  if (!pasopasocontent) return;
  const scene::Vec3 p = pasopasocontent->localPosition();
  // Only y is reset, which takes the derivation back to its start and leaves x and z alone.
  pasopasocontent->set_localPosition({p.x, 0, p.z});
}

void Organizador::RegresarEscena() { scene().LoadScreen("Menu"); }

void Organizador::ValorarApp() { services::OpenStorePage(services()); }

}  // namespace velmora
