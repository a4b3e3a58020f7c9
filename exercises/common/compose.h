#pragma once
// Texts made of fixed fragments with values spliced in: f0 v0 f1 v1 ... fn.

#include <initializer_list>
#include <string>
#include <vector>

namespace velmora {

// The fragments of one statement in both languages.
struct Frases {
  std::vector<const char*> es;
  std::vector<const char*> en;
};

// Joins fragments and values alternately, starting and ending with a fragment; values
// beyond the fragments are appended, fragments beyond the values are kept.
std::string Componer(const std::vector<const char*>& fragmentos, std::initializer_list<std::string> valores);

}  // namespace velmora
