#pragma once
// Sets the current culture for one test and puts the previous one back.

#include <string_view>
#include <utility>

#include "platform/numbers/culture.h"

namespace velmora::numbers {

class CultureGuard {
 public:
  explicit CultureGuard(std::string_view name) : saved_(CurrentCulture()) {
    SetCurrentCulture(CultureByName(name));
  }
  ~CultureGuard() { SetCurrentCulture(std::move(saved_)); }
  CultureGuard(const CultureGuard&) = delete;
  CultureGuard& operator=(const CultureGuard&) = delete;

 private:
  Culture saved_;
};

}  // namespace velmora::numbers
