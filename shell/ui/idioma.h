#pragma once
// The language setting "idioma", as everything that reads it takes it: 0 is English and
// any other value Spanish, a corrupted store included. The locale list holds English at 0
// and Spanish at 1, so the locale of a stored value follows the same rule.

namespace velmora {

inline constexpr const char* kIdioma = "idioma";

inline constexpr bool EsIngles(int idioma) { return idioma == 0; }

// The index of the locale the stored language shows.
inline constexpr int LocaleDeIdioma(int idioma) { return EsIngles(idioma) ? 0 : 1; }

}  // namespace velmora
