/*
 * Checks how a culture name, or the locale variables of the process, becomes the separator and
 * signs that numbers are written with. Lookup has two forms: one answers every name asked here,
 * falling back to invariant conventions, while the other returns an empty optional for a name it
 * does not know. The tests change state that outlives them, the environment and the current
 * culture, so each such test saves the old state first and puts it back at the end.
 */
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/numbers/culture.h"

namespace velmora::numbers {
namespace {

TEST(CultureByNameTest, KnownNamesHaveTheirSeparator) {
  struct Case {
    std::string asked;
    std::string name;
    std::string separator;
  };
  // Underscore and letter case do not matter, so "ES-es" and "es_ES" both come back as "es-ES".
  // The separator goes with the region and not the language: es-ES has a comma, es-MX a point.
  const std::vector<Case> cases = {
      {"en-US", "en-US", "."}, {"en-GB", "en-GB", "."}, {"es-ES", "es-ES", ","},
      {"es-MX", "es-MX", "."}, {"es-AR", "es-AR", ","}, {"de-DE", "de-DE", ","},
      {"fr-FR", "fr-FR", ","}, {"pt-BR", "pt-BR", ","}, {"it-IT", "it-IT", ","},
      {"es_ES", "es-ES", ","}, {"es_MX", "es-MX", "."}, {"ES-es", "es-ES", ","},
      {"invariant", "invariant", "."}, {"", "", "."},
      {"xx-YY", "xx-YY", "."},  // unknown: invariant conventions under its own name
  };
  for (const Case& c : cases) {
    const Culture culture = CultureByName(c.asked);
    EXPECT_EQ(culture.name, c.name) << c.asked;
    EXPECT_EQ(culture.decimalSeparator, c.separator) << c.asked;
    EXPECT_EQ(culture.negativeSign, "-") << c.asked;
    EXPECT_EQ(culture.positiveSign, "+") << c.asked;
  }
}

// The empty name and "invariant" get a culture from CultureByName but none here, and the trailing
// space in "en-US " is not trimmed. The last loop requires every listed name to be in the exact
// spelling its culture carries.
TEST(CultureByNameTest, FindCultureKnowsOnlyTheKnownNames) {
  EXPECT_EQ(FindCulture("es_es")->name, "es-ES");
  EXPECT_EQ(FindCulture("es_es")->decimalSeparator, ",");
  for (const char* unknown : {"xx-YY", "", "invariant", "en-US "}) EXPECT_EQ(FindCulture(unknown), std::nullopt) << unknown;
  for (const std::string& name : KnownCultureNames()) EXPECT_EQ(FindCulture(name)->name, name);
}

// Sets the three locale variables for one test and restores them.
class LocaleEnvironment : public testing::Test {
 protected:
  // TearDown pairs saved_ with this array by index, so SetUp must save in the same order.
  static constexpr const char* kVariables[] = {"LC_ALL", "LC_NUMERIC", "LANG"};

  void SetUp() override {
    for (const char* variable : kVariables) {
      const char* value = std::getenv(variable);
      // Copied into a string because a later setenv may invalidate the pointer from getenv. An
      // unset variable is kept apart from an empty one, so that it is unset again afterwards.
      saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
    }
  }
  void TearDown() override {
    for (std::size_t i = 0; i < saved_.size(); ++i) Put(kVariables[i], saved_[i]);
  }
  static void Put(const char* variable, const std::optional<std::string>& value) {
    if (value) {
      ::setenv(variable, value->c_str(), 1);
    } else {
      ::unsetenv(variable);
    }
  }

 private:
  std::vector<std::optional<std::string>> saved_;
};

// The encoding and modifier are dropped from the name: "de_DE@euro" gives de-DE. C and POSIX, like
// no variable at all, give en-US.
TEST_F(LocaleEnvironment, DeviceCultureReadsLcAllThenLcNumericThenLang) {
  struct Case {
    std::optional<std::string> lcAll, lcNumeric, lang;
    std::string name;
    std::string separator;
  };
  const std::vector<Case> cases = {
      {"es_ES.UTF-8", "en_US.UTF-8", "en_US.UTF-8", "es-ES", ","},
      {std::nullopt, "es_MX.UTF-8", "de_DE.UTF-8", "es-MX", "."},
      {"", "", "de_DE@euro", "de-DE", ","},  // empty counts as not set
      {std::nullopt, std::nullopt, "pt_BR", "pt-BR", ","},
      {"C", "es_ES.UTF-8", std::nullopt, "en-US", "."},  // LC_ALL wins even when it is C
      {"POSIX", std::nullopt, std::nullopt, "en-US", "."},
      {std::nullopt, std::nullopt, "C.UTF-8", "en-US", "."},
      {std::nullopt, std::nullopt, "xx_YY.UTF-8", "xx-YY", "."},
      {std::nullopt, std::nullopt, std::nullopt, "en-US", "."},
  };
  for (const Case& c : cases) {
    // All three are written for every case, with nullopt unsetting, so neither the machine's own
    // locale nor the previous case shows through.
    Put("LC_ALL", c.lcAll);
    Put("LC_NUMERIC", c.lcNumeric);
    Put("LANG", c.lang);
    const Culture culture = DeviceCulture();
    EXPECT_EQ(culture.name, c.name) << c.lcAll.value_or("-") << " " << c.lcNumeric.value_or("-") << " "
                                    << c.lang.value_or("-");
    EXPECT_EQ(culture.decimalSeparator, c.separator) << c.name;
  }
}

TEST(CurrentCultureTest, ReplacedWhole) {
  const Culture saved = CurrentCulture();
  // A reference taken before the change must show the new culture, so SetCurrentCulture has to
  // assign into the same object. The copy above is what survives to restore the old one.
  const Culture& current = CurrentCulture();
  SetCurrentCulture(CultureByName("es-AR"));
  EXPECT_EQ(current.name, "es-AR");
  EXPECT_EQ(CurrentCulture().decimalSeparator, ",");
  SetCurrentCulture(CultureByName("en-GB"));
  EXPECT_EQ(CurrentCulture().decimalSeparator, ".");
  SetCurrentCulture(saved);
}

}  // namespace
}  // namespace velmora::numbers
