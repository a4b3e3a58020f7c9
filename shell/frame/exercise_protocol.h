#pragma once
// The exercise protocol: how every exercise starts, builds one problem and sends it to the
// screen's organiser, written once over the fields of `EjercicioBase` and the class's own
// operations. A class states where it differs in one options value, `kOpciones`, whose
// named fields have the defaults most exercises take:
//
//   static constexpr Opciones<MRUA> kOpciones{
//       .variantes = 7,
//       .pases = Pases::DosConPista,
//       .formulario = {mrua::kFormulario},
//       .unidades = {mrua::kUnidadesEs, mrua::kUnidadesEn},
//       .variante = &MRUA::r,
//       .reiniciar = &MRUA::Reiniciar,
//       .pistaFinal = &MRUA::pistaFinal,
//   };
//
// Every class has `Plantear(int variante)` (data, units, codes, changes and both
// statements of one variant) and `EscribirDatos()`; its `ResolverEnunciado` takes what its
// pass scheme hands it, and the two-pass schemes call its `CambiarValor` (unless `cambios`
// is false).

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "platform/numbers/culture.h"
#include "platform/numbers/number_text.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/services/services.h"
#include "shell/frame/exercise_registry.h"
#include "shell/frame/maybe_text.h"
#include "shell/frame/organizador.h"
#include "shell/ui/idioma.h"

namespace velmora {

// How the sought slots are solved.
enum class Pases {
  DosConPista,    // (incognita1, incognita2), changes, separator, (incognita2, "nohay")
  TresConPista,   // as above, then (incognita2, incognita3), separator, (incognita3, "nohay")
  UnoPorLlamada,  // (incognita1), (incognita2), (incognita3), each appending the separator
  SinCodigo,      // () picks its solver from the data
  EnElPlanteo,    // none: each variant solves inside `Plantear`, before the statement is sent
};

// What a problem sends once it is solved.
enum class Envio {
  DerivacionYResultado,  // the closed derivation, then the result
  SoloDerivacion,        // the closed derivation: the solver sent the result itself
  Ninguno,               // nothing, the derivation left open: every solver sent its own texts
  ResultadoYDerivacion,  // the result, then the derivation
};

// A text in both languages; a null one is not sent.
struct Bilingue {
  const char* es = nullptr;
  const char* en = nullptr;
};

inline constexpr const char* kAbrir = R"(\begin{align})";
inline constexpr const char* kCerrar = R"(\end{align})";
inline constexpr const char* kSeparadorConBlanco = R"(\end{align} \\ \begin{align})";
inline constexpr const char* kSeparadorJunto = R"(\end{align}\\ \begin{align})";

// Where a class departs from the common protocol; every field not named keeps its default.
template <class E>
struct Opciones {
  int variantes = 1;  // statement variants, drawn from 1 to this; 0: none, nothing drawn
  Pases pases = Pases::DosConPista;
  int ranuras = 2;  // sought slots: with 3, the second sought line ends in "=?\\"
  // The pass separator.
  const char* separador = kSeparadorConBlanco;
  Envio envio = Envio::DerivacionYResultado;
  // The two-pass schemes set `cambio1` and `cambio2` between the passes with the class's
  // `CambiarValor`; false for a class that changes nothing and has none.
  bool cambios = true;
  // Formula sheet, legend and title go out before the first problem.
  bool hojaPrimero = false;
  // The formula sheet, in parts sent joined; none: no sheet.
  std::array<const char*, 2> formulario = {};
  // The units legend; none: no legend.
  Bilingue unidades = {};
  // The ending of the first sought line; "=?\\" where it has no blank.
  const char* primeraBuscada = R"(= ?\\)";
  // The lines the variant wrote into the data block stay ahead of the listed data.
  bool datosDelPlanteo = false;
  // The first sought line is written even when there is no first code (its symbol then
  // adds nothing): the ending alone.
  bool primeraBuscadaSiempre = false;
  // The derivation is one align block; false: the solver writes one plain line.
  bool alinear = true;
  // A data block is written for each problem; false: the class sends none.
  bool conDatos = true;
  // The statement goes as TeX to the typeset statement area, and the plain one is blanked.
  bool enunciadoTex = false;
  // The culture the exercise sets when it starts, right after reading the language, for
  // the rest of the run; null: it leaves the culture alone.
  const char* cultura = nullptr;

  // The last variant drawn; null: `random`.
  int E::*variante = nullptr;
  // What the class clears (or draws afresh) for each problem, before the variant is drawn.
  void (E::*reiniciar)() = nullptr;
  // A step solved before the first pass; it appends its own separator.
  void (E::*pasoInicial)() = nullptr;
  // The display symbol of a sought code; null: the code itself.
  MaybeText (E::*escribirIncognita)(const MaybeText&) const = nullptr;
  // Unit-conversion problems (first code "cambio"): the line of the value to convert,
  // written in place of the first sought line.
  std::string (E::*lineaCambio)() const = nullptr;
  // The first pass's hint when set; null or unset: the second sought code.
  MaybeText E::*pistaInicial = nullptr;
  // The last pass's hint; null: "nohay".
  MaybeText E::*pistaFinal = nullptr;
};

// Which data the data block lists.
enum class Listado {
  ConUnidadNoBuscado,  // code not sought and unit text set
  NoCero,              // value not 0
  NoCeroNoBuscado,     // value not 0 and code not sought
  NoCeroConUnidad,     // value not 0 and unit text set
};

// One datum of the data block, in the class's order.
template <class E>
struct Dato {
  const char* codigo;  // null: listed by the test on its value alone
  const char* etiqueta;  // ends in " = "
  float E::*valor;
  MaybeText E::*unidad;  // null: a datum without unit (a coefficient, an angle)
  // The row's own test, where it is not the table's.
  std::optional<Listado> listado = std::nullopt;
  // The label when the paired datum is not 0 (the components of two forces, F_1 and F_2).
  float E::*par = nullptr;
  const char* etiquetaConPar = nullptr;
  // What ends the line after the value and its unit.
  const char* fin = R"(\\)";
};

inline const MaybeText kNohay = std::string("nohay");
inline const MaybeText kSinUnidad = std::nullopt;

// Whether an option naming a member or an operation is set. An operation's is tested at
// run time (the compiler folds it away): GCC 12 with the undefined-behaviour sanitizer
// cannot compare a pointer to a member function in a constant expression.
template <class P>
constexpr bool Hay(P puntero) {
  return puntero != nullptr;
}

// A unit or other nullable text as it appears in a line: null adds nothing.
inline std::string Shown(const MaybeText& t) { return t.value_or(std::string()); }

struct Protocolo {
  template <class E>
  static void CambiarIdioma(E& ex) {
    ex.IdiomaActual = ex.services().settings.GetInt(kIdioma, 0);
    const ExerciseInfo* info = Declaracion<E>::info;
    if (EsIngles(ex.IdiomaActual) && info) {
      ex.TituloName = info->tituloEn;
      ex.ExplicacionName = std::string("Explication") + info->panel;
    }
  }

  // The start sequence: language, registration, first problem, then the texts sent once.
  template <class E>
  static void Iniciar(E& ex) {
    constexpr const Opciones<E>& o = E::kOpciones;
    ex.CambiarIdioma();
    if constexpr (Hay(o.cultura)) numbers::SetCurrentCulture(numbers::CultureByName(o.cultura));
    scene::Object* organizador = ex.scene().Find(Organizador::kObjectName);
    ex.org = organizador ? organizador->template GetComponent<Organizador>() : nullptr;
    if (ex.org) ex.org->ConseguirReferencia(ex.object());
    if constexpr (o.hojaPrimero) {
      EnviarUnaVez(ex);
      ex.CrearEnunciado();
    } else {
      ex.CrearEnunciado();
      EnviarUnaVez(ex);
    }
    Enviar(ex, &Organizador::RecibirExplicacion, ex.ExplicacionName);
  }

  // One whole problem: draw, state, list, solve, send.
  template <class E>
  static void CrearEnunciado(E& ex) {
    constexpr const Opciones<E>& o = E::kOpciones;
    ex.cambio1.reset();
    ex.cambio2.reset();
    if (Hay(o.reiniciar)) (ex.*o.reiniciar)();
    int& ultima = [&]() -> int& {
      if constexpr (Hay(o.variante)) return ex.*o.variante;
      else return ex.random;
    }();
    if constexpr (o.variantes > 0) ultima = ex.conv.RandomRangeExcept(1, o.variantes + 1, ultima);
    ex.PasoPaso = o.alinear ? kAbrir : "";
    ex.datos = std::string();
    ex.Resultado = std::string();
    ex.Plantear(ultima);
    if (EsIngles(ex.IdiomaActual)) ex.enunciadoBase = ex.enunciadoIngles;
    if constexpr (o.enunciadoTex) {
      Enviar(ex, &Organizador::RecibirEnunciado, std::string());
      Enviar(ex, &Organizador::RecibirEnunciado2, ex.enunciadoBase);
    } else {
      Enviar(ex, &Organizador::RecibirEnunciado, ex.enunciadoBase);
    }
    if constexpr (o.conDatos) ex.EscribirDatos();
    Resolver(ex);
    if constexpr (o.envio == Envio::Ninguno) return;
    if constexpr (o.alinear) ex.PasoPaso += kCerrar;
    if constexpr (o.envio == Envio::ResultadoYDerivacion) Enviar(ex, &Organizador::RecibirResultado, ex.Resultado);
    Enviar(ex, &Organizador::RecibirPasoPaso, ex.PasoPaso);
    if constexpr (o.envio == Envio::DerivacionYResultado) Enviar(ex, &Organizador::RecibirResultado, ex.Resultado);
  }

  // The data block: a line per listed datum, then a line per set sought slot.
  template <class E, std::size_t N>
  static void EscribirDatos(E& ex, const std::array<Dato<E>, N>& tabla, Listado listado) {
    if constexpr (!E::kOpciones.datosDelPlanteo) ex.datos = std::string();
    for (const Dato<E>& dato : tabla) {
      const float valor = ex.*dato.valor;
      const MaybeText& unidad = dato.unidad ? ex.*dato.unidad : kSinUnidad;
      const bool buscado = Buscado(ex, dato.codigo);
      bool listado_ = false;
      switch (dato.listado.value_or(listado)) {
        case Listado::ConUnidadNoBuscado: listado_ = !buscado && unidad.has_value(); break;
        case Listado::NoCero: listado_ = valor != 0.0f; break;
        case Listado::NoCeroNoBuscado: listado_ = valor != 0.0f && !buscado; break;
        case Listado::NoCeroConUnidad: listado_ = valor != 0.0f && unidad.has_value(); break;
      }
      if (!listado_) continue;
      const bool conPar = dato.par && ex.*dato.par != 0.0f;
      ex.datos += LineaDato(conPar ? dato.etiquetaConPar : dato.etiqueta, valor, unidad, dato.fin);
    }
    ex.datos += LineasBuscadas(ex);
    Enviar(ex, &Organizador::RecibirDatos, ex.datos);
  }

  // One line of the data block: the label, the value, its unit glued to it, and the end
  // ("\\" but where the datum says otherwise).
  static std::string LineaDato(const char* etiqueta, float valor, const MaybeText& unidad,
                               const char* fin = R"(\\)") {
    return std::string(etiqueta) + numbers::ToText(valor) + Shown(unidad) + fin;
  }

  // Whether a sought slot holds `codigo`; never for a null one.
  template <class E>
  static bool Buscado(E& ex, const char* codigo) {
    if (!codigo) return false;
    return Is(ex.incognita1, codigo) || Is(ex.incognita2, codigo) || Is(ex.incognita3, codigo);
  }

  // The sought lines: "= ?\\" for the first slot, "=?\\" or "=?" for the second (as the
  // class has three slots or two), "=?" for the third.
  template <class E>
  static std::string LineasBuscadas(E& ex) {
    constexpr bool tres = E::kOpciones.ranuras == 3;
    std::string lineas;
    lineas += PrimeraBuscada(ex);
    if (ex.incognita2) lineas += Simbolo(ex, ex.incognita2) + (tres ? R"(=?\\)" : "=?");
    if (tres && ex.incognita3) lineas += Simbolo(ex, ex.incognita3) + "=?";
    return lineas;
  }

  // Sends `text` through the organiser's operation; nothing when there is no organiser.
  template <class E>
  static void Enviar(E& ex, void (Organizador::*recibir)(const MaybeText&), const MaybeText& text) {
    // Through std::invoke: GCC 12's undefined-behaviour sanitizer mis-instruments a direct
    // call through a member-function pointer here (a false null-pointer report at run time).
    if (ex.org) std::invoke(recibir, *ex.org, text);
  }

  // The formula sheet of the options, joined; nothing without one.
  template <class E>
  static void CrearFormulas(E& ex) {
    std::string formulario;
    bool hay = false;
    for (const char* parte : E::kOpciones.formulario)
      if (parte) formulario += parte, hay = true;
    if (hay) Enviar(ex, &Organizador::PublicarFormulas, formulario);
  }

  // The legend of the language shown.
  template <class E>
  static void CrearUnidades(E& ex) {
    const Bilingue& u = E::kOpciones.unidades;
    const char* texto = EsIngles(ex.IdiomaActual) ? u.en : u.es;
    if (texto) Enviar(ex, &Organizador::RecibirUnidades, std::string(texto));
  }

 private:
  template <class E>
  static void EnviarUnaVez(E& ex) {
    ex.CrearFormulas();
    ex.CrearUnidades();
    Enviar(ex, &Organizador::RecibirTitulo, ex.TituloName);
  }

  template <class E>
  static std::string PrimeraBuscada(E& ex) {
    constexpr const Opciones<E>& o = E::kOpciones;
    if (Hay(o.lineaCambio) && Is(ex.incognita1, "cambio")) return (ex.*o.lineaCambio)();
    return ex.incognita1 || o.primeraBuscadaSiempre ? Simbolo(ex, ex.incognita1) + o.primeraBuscada : std::string();
  }

  template <class E>
  static void Resolver(E& ex) {
    constexpr const Opciones<E>& o = E::kOpciones;
    if (Hay(o.pasoInicial)) (ex.*o.pasoInicial)();
    if constexpr (o.pases == Pases::DosConPista || o.pases == Pases::TresConPista) {
      ex.ResolverEnunciado(ex.incognita1, PistaInicial(ex));
      if constexpr (o.cambios) {
        if (ex.cambio1) ex.CambiarValor(ex.cambio1, ex.cambiovalor1);
        if (ex.cambio2) ex.CambiarValor(ex.cambio2, ex.cambiovalor2);
      }
      ex.PasoPaso += o.separador;
      const MaybeText& ultima = PistaFinal(ex);
      if constexpr (o.pases == Pases::TresConPista) {
        ex.ResolverEnunciado(ex.incognita2, ex.incognita3);
        ex.PasoPaso += o.separador;
        ex.ResolverEnunciado(ex.incognita3, ultima);
      } else {
        ex.ResolverEnunciado(ex.incognita2, ultima);
      }
    } else if constexpr (o.pases == Pases::UnoPorLlamada) {
      ex.ResolverEnunciado(ex.incognita1);
      ex.ResolverEnunciado(ex.incognita2);
      if constexpr (o.ranuras == 3) ex.ResolverEnunciado(ex.incognita3);
    } else if constexpr (o.pases == Pases::SinCodigo) {
      ex.ResolverEnunciado();
    }
  }

  template <class E>
  static const MaybeText& PistaInicial(E& ex) {
    constexpr const Opciones<E>& o = E::kOpciones;
    if constexpr (Hay(o.pistaInicial))
      if (ex.*o.pistaInicial) return ex.*o.pistaInicial;
    return ex.incognita2;
  }

  template <class E>
  static const MaybeText& PistaFinal(E& ex) {
    constexpr const Opciones<E>& o = E::kOpciones;
    if constexpr (Hay(o.pistaFinal)) return ex.*o.pistaFinal;
    else return kNohay;
  }

  // The display symbol of a code.
  template <class E>
  static std::string Simbolo(E& ex, const MaybeText& codigo) {
    constexpr const Opciones<E>& o = E::kOpciones;
    if (Hay(o.escribirIncognita)) return Shown((ex.*o.escribirIncognita)(codigo));
    return Shown(codigo);
  }
};

}  // namespace velmora
