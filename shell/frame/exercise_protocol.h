#pragma once
// The exercise protocol: how every exercise starts, builds one problem and sends it to
// the screen's organiser. Exercises share no base class. The protocol is written once,
// here, over the members an exercise declares by their own names, and adapts to the
// members an exercise lacks (no third slot, no changes between passes, `r` for the last
// variant). An exercise befriends `Protocolo` and states only its data, texts, solvers
// and chosen variations:
//
//   static constexpr Nombres kNombres{...};   title and panel word
//   static constexpr int kVariantes = N;      number of statement variants
//   static constexpr Pases kPases = ...;      pass scheme
//   void Plantear(int variante);              data, units, codes, changes, both statements
//   optional: void Reiniciar();               what the class clears for each problem
//   optional: static constexpr bool kHojaPrimero = true;   sheet, legend and title first
//   optional: static constexpr const char* kSeparador = ...;   another pass separator
//   optional: MaybeText pistaFinal;            the last pass's hint, when not "nohay"
//   optional: MaybeText pistaInicial;          the first pass's hint when set; unset:
//                                              the second sought code
//   optional: std::string LineaCambio();       unit-conversion problems (first code
//                                              "cambio"): the line of the value to convert,
//                                              written in place of the first sought line
//   optional: void PasoInicial();              a step solved before the first pass (the
//                                              projectile's launch-speed components); it
//                                              appends its own separator
//   optional fields: `datos` (no field: the class builds its data block itself) and
//                    `Resultado` (no field: its solver sends the result, before the
//                    derivation)
//
// The last variant drawn is kept in `random`, or in `r` by the classes that lack `random`.

#include <array>
#include <cstddef>
#include <string>
#include <utility>

#include "platform/numbers/number_text.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/services/services.h"
#include "shell/frame/maybe_text.h"
#include "shell/frame/organizador.h"
#include "shell/ui/idioma.h"

namespace velmora {

// The title in both languages and the word after "Explicacion"/"Explication".
struct Nombres {
  const char* tituloEs;
  const char* tituloEn;
  const char* panel;
};

// How the sought slots are solved.
enum class Pases {
  DosConPista,    // (incognita1, incognita2), changes, separator, (incognita2, "nohay")
  TresConPista,   // as above, then (incognita2, incognita3), separator, (incognita3, "nohay")
  UnoPorLlamada,  // (incognita1), (incognita2), (incognita3), each appending the separator
  SinCodigo,      // () picks its solver from the data
};

// Which data the data block lists.
enum class Listado {
  ConUnidadNoBuscado,  // code not sought and unit text set
  NoCero,              // value not 0
  NoCeroNoBuscado,     // value not 0 and code not sought
};

// One datum of the data block, in the class's order.
template <class E>
struct Dato {
  const char* codigo;  // null: listed by the test on its value alone
  const char* etiqueta;  // ends in " = "
  float E::*valor;
  MaybeText E::*unidad;
};

inline const MaybeText kNohay = std::string("nohay");
inline constexpr const char* kAbrir = R"(\begin{align})";
inline constexpr const char* kCerrar = R"(\end{align})";
inline constexpr const char* kSeparadorConBlanco = R"(\end{align} \\ \begin{align})";
inline constexpr const char* kSeparadorJunto = R"(\end{align}\\ \begin{align})";

// A unit or other nullable text as it appears in a line: null adds nothing.
inline std::string Shown(const MaybeText& t) { return t.value_or(std::string()); }

struct Protocolo {
  // Constructor: the Spanish title and panel name.
  template <class E>
  static void Nombrar(E& ex) {
    ex.TituloName = E::kNombres.tituloEs;
    ex.ExplicacionName = std::string("Explicacion") + E::kNombres.panel;
  }

  template <class E>
  static void CambiarIdioma(E& ex) {
    ex.IdiomaActual = ex.services().settings.GetInt(kIdioma, 0);
    if (EsIngles(ex.IdiomaActual)) {
      ex.TituloName = E::kNombres.tituloEn;
      ex.ExplicacionName = std::string("Explication") + E::kNombres.panel;
    }
  }

  // The start sequence: language, registration, first problem, then the texts sent once.
  template <class E>
  static void Iniciar(E& ex) {
    ex.CambiarIdioma();
    scene::Object* organizador = ex.scene().Find(Organizador::kObjectName);
    ex.org = organizador ? organizador->template GetComponent<Organizador>() : nullptr;
    if (ex.org) ex.org->ConseguirReferencia(ex.object());
    if constexpr (requires { E::kHojaPrimero; }) {
      static_assert(E::kHojaPrimero);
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
    if constexpr (requires { ex.cambio1; }) {
      ex.cambio1.reset();
      ex.cambio2.reset();
    }
    if constexpr (requires { ex.Reiniciar(); }) ex.Reiniciar();
    int& ultima = UltimaVariante(ex);
    ultima = ex.conv.RandomRangeExcept(1, E::kVariantes + 1, ultima);
    ex.Plantear(ultima);
    if (ex.IdiomaActual == 0) ex.enunciadoBase = ex.enunciadoIngles;
    Enviar(ex, &Organizador::RecibirEnunciado, ex.enunciadoBase);
    ex.PasoPaso = kAbrir;
    if constexpr (requires { ex.datos; }) ex.datos = std::string();
    if constexpr (requires { ex.Resultado; }) ex.Resultado = std::string();
    ex.EscribirDatos();
    Resolver(ex);
    ex.PasoPaso += kCerrar;
    Enviar(ex, &Organizador::RecibirPasoPaso, ex.PasoPaso);
    // A class without a `Resultado` field has its solver send the result itself.
    if constexpr (requires { ex.Resultado; }) Enviar(ex, &Organizador::RecibirResultado, ex.Resultado);
  }

  // The data block: a line per listed datum, then a line per set sought slot.
  template <class E, std::size_t N>
  static void EscribirDatos(E& ex, const std::array<Dato<E>, N>& tabla, Listado listado) {
    ex.datos = std::string();
    for (const Dato<E>& dato : tabla) {
      const float valor = ex.*dato.valor;
      const MaybeText& unidad = ex.*dato.unidad;
      const bool buscado = Buscado(ex, dato.codigo);
      const bool listado_ = listado == Listado::ConUnidadNoBuscado ? !buscado && unidad.has_value()
                            : listado == Listado::NoCero           ? valor != 0.0f
                                                                   : valor != 0.0f && !buscado;
      if (listado_) ex.datos += std::string(dato.etiqueta) + numbers::ToText(valor) + Shown(unidad) + R"(\\)";
    }
    ex.datos += LineasBuscadas(ex);
    Enviar(ex, &Organizador::RecibirDatos, ex.datos);
  }

  // The sought lines: "= ?\\" for the first slot, "=?\\" or "=?" for the second (as the
  // class has three slots or two), "=?" for the third.
  template <class E>
  static std::string LineasBuscadas(E& ex) {
    constexpr bool tres = requires { ex.incognita3; };
    std::string lineas;
    lineas += PrimeraBuscada(ex);
    if (ex.incognita2) lineas += Simbolo(ex, ex.incognita2) + (tres ? R"(=?\\)" : "=?");
    if constexpr (tres)
      if (ex.incognita3) lineas += Simbolo(ex, ex.incognita3) + "=?";
    return lineas;
  }

  // Sends `text` through the organiser's operation; nothing when there is no organiser.
  template <class E>
  static void Enviar(E& ex, void (Organizador::*recibir)(const MaybeText&), const MaybeText& text) {
    if (ex.org) (ex.org->*recibir)(text);
  }

 private:
  template <class E>
  static void EnviarUnaVez(E& ex) {
    if constexpr (requires { ex.CrearFormulas(); }) ex.CrearFormulas();
    if constexpr (requires { ex.CrearUnidades(); }) ex.CrearUnidades();
    Enviar(ex, &Organizador::RecibirTitulo, ex.TituloName);
  }

  template <class E>
  static int& UltimaVariante(E& ex) {
    // `r` is the radius in the circular-motion classes, which keep their variant in `random`.
    if constexpr (requires { ex.random; }) return ex.random;
    else return ex.r;
  }

  template <class E>
  static std::string PrimeraBuscada(E& ex) {
    if constexpr (requires { ex.LineaCambio(); })
      if (Is(ex.incognita1, "cambio")) return ex.LineaCambio();
    return ex.incognita1 ? Simbolo(ex, ex.incognita1) + R"(= ?\\)" : std::string();
  }

  template <class E>
  static void Resolver(E& ex) {
    constexpr const char* separador = [] {
      if constexpr (requires { E::kSeparador; }) return E::kSeparador;
      else return kSeparadorConBlanco;
    }();
    if constexpr (requires { ex.PasoInicial(); }) ex.PasoInicial();
    if constexpr (E::kPases == Pases::DosConPista || E::kPases == Pases::TresConPista) {
      ex.ResolverEnunciado(ex.incognita1, PistaInicial(ex));
      if constexpr (requires { ex.cambio1; }) {
        if (ex.cambio1) ex.CambiarValor(ex.cambio1, ex.cambiovalor1);
        if (ex.cambio2) ex.CambiarValor(ex.cambio2, ex.cambiovalor2);
      }
      ex.PasoPaso += separador;
      const MaybeText& ultima = PistaFinal(ex);
      if constexpr (E::kPases == Pases::TresConPista) {
        ex.ResolverEnunciado(ex.incognita2, ex.incognita3);
        ex.PasoPaso += separador;
        ex.ResolverEnunciado(ex.incognita3, ultima);
      } else {
        ex.ResolverEnunciado(ex.incognita2, ultima);
      }
    } else if constexpr (E::kPases == Pases::UnoPorLlamada) {
      ex.ResolverEnunciado(ex.incognita1);
      ex.ResolverEnunciado(ex.incognita2);
      if constexpr (requires { ex.incognita3; }) ex.ResolverEnunciado(ex.incognita3);
    } else {
      ex.ResolverEnunciado();
    }
  }

  template <class E>
  static const MaybeText& PistaInicial(E& ex) {
    if constexpr (requires { ex.pistaInicial; })
      if (ex.pistaInicial) return ex.pistaInicial;
    return ex.incognita2;
  }

  template <class E>
  static const MaybeText& PistaFinal(E& ex) {
    if constexpr (requires { ex.pistaFinal; }) return ex.pistaFinal;
    else return kNohay;
  }

  template <class E>
  static bool Buscado(E& ex, const char* codigo) {
    if (!codigo) return false;
    bool buscado = Is(ex.incognita1, codigo) || Is(ex.incognita2, codigo);
    if constexpr (requires { ex.incognita3; }) buscado = buscado || Is(ex.incognita3, codigo);
    return buscado;
  }

  // The display symbol of a code: EscribirIncognita where the class has it, else the code.
  template <class E>
  static std::string Simbolo(E& ex, const MaybeText& codigo) {
    if constexpr (requires { ex.EscribirIncognita(codigo); }) return Shown(ex.EscribirIncognita(codigo));
    else return Shown(codigo);
  }
};

}  // namespace velmora
