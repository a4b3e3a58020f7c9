/*
 * Checks a localization service built from an English and a Spanish table: its list of locales,
 * its initialisation, its lookups and its listeners. Initialisation is driven by FrameTasks, so it
 * finishes when the test runs the due tasks. Selecting a locale changes what later lookups return
 * and notifies the listeners. Each test declares its FrameTasks before the service, so the tasks
 * are destroyed after it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/services/localization.h"

namespace velmora::services {
namespace {

// "quit" is present in Spanish alone, which lets a lookup in English show the fallback to the key.
ScreenTexts SampleTexts() { return {{{"rate", "Rate the app"}}, {{"rate", "Valorar la app"}, {"quit", "Salir"}}}; }

TEST(TableLocalizationTest, ListsEnglishThenSpanish) {
  services::FrameTasks tasks;
  TableLocalization localization(tasks, SampleTexts());
  const auto& locales = localization.AvailableLocales();
  ASSERT_EQ(locales.size(), 2u);
  EXPECT_EQ(locales[0].code, "en");
  EXPECT_EQ(locales[0].name, "English");
  EXPECT_EQ(locales[1].code, "es");
  EXPECT_EQ(locales[1].name, "Español");
}

TEST(TableLocalizationTest, InitialisationCompletesOnTheNextFrameOnce) {
  services::FrameTasks tasks;
  TableLocalization localization(tasks, SampleTexts());
  auto init = localization.Initialization();
  EXPECT_FALSE(init->done());
  // The same operation is returned before and after completion, so callers share one result.
  EXPECT_EQ(localization.Initialization(), init);
  EXPECT_TRUE(tasks.RunDue());
  EXPECT_TRUE(init->done());
  EXPECT_FALSE(init->error());
  EXPECT_EQ(localization.Initialization(), init);
  EXPECT_TRUE(tasks.empty());  // later calls post nothing more
}

TEST(TableLocalizationTest, TextsFollowTheSelectedLocaleAndFallBackToTheKey) {
  services::FrameTasks tasks;
  TableLocalization localization(tasks, SampleTexts());
  EXPECT_EQ(localization.SelectedLocale(), -1);
  EXPECT_EQ(localization.Text("rate"), "rate");
  ASSERT_TRUE(localization.SelectLocale(1));
  EXPECT_EQ(localization.Text("rate"), "Valorar la app");
  EXPECT_EQ(localization.Text("quit"), "Salir");
  ASSERT_TRUE(localization.SelectLocale(0));
  EXPECT_EQ(localization.Text("rate"), "Rate the app");
  // A text the selected locale lacks gives its key, not the other language's text.
  EXPECT_EQ(localization.Text("quit"), "quit");
}

TEST(TableLocalizationTest, SelectingALocaleThatIsNotThereChangesNothing) {
  services::FrameTasks tasks;
  TableLocalization localization(tasks, SampleTexts());
  int calls = 0;
  localization.OnLocaleChanged([&] { ++calls; });
  ASSERT_TRUE(localization.SelectLocale(1));
  // The indices are one below the first locale, one past the last and one far outside; none may
  // notify listeners.
  for (int index : {-1, 2, 7}) {
    EXPECT_FALSE(localization.SelectLocale(index)) << index;
    EXPECT_EQ(localization.SelectedLocale(), 1);
  }
  EXPECT_EQ(calls, 1);
}

TEST(TableLocalizationTest, ListenersRunInOrderAndMayRemoveListenersWhileCalled) {
  services::FrameTasks tasks;
  TableLocalization localization(tasks, SampleTexts());
  std::vector<std::string> calls;
  // The ids are declared ahead of the listeners and captured by reference, because they are
  // assigned after the lambdas are made and read when these run.
  int second = 0;
  int first = 0;
  first = localization.OnLocaleChanged([&] {
    calls.push_back("first");
    localization.RemoveListener(first);  // itself
    localization.RemoveListener(second);  // one not yet called
  });
  second = localization.OnLocaleChanged([&] { calls.push_back("second"); });
  localization.OnLocaleChanged([&] { calls.push_back("third " + localization.Text("rate")); });
  localization.SelectLocale(1);
  localization.SelectLocale(0);
  // In the first change "first" removes itself and "second", so "second" is skipped in that same
  // round while "third" still runs. Its text is already Spanish, so the new locale is in force
  // before listeners are called.
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "third Valorar la app", "third Rate the app"}));
}

}  // namespace
}  // namespace velmora::services
