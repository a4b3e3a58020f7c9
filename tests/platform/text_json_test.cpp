// JSON strings for the front ends' line protocols: always valid JSON.

#include <gtest/gtest.h>

#include "platform/text/json.h"

namespace velmora::text {
namespace {

TEST(JsonStringTest, EscapesAndRepairs) {
  const struct {
    std::string in;
    const char* out;
  } cases[] = {
      {"", R"("")"},
      {R"(\frac{a}{b}\\)", R"("\\frac{a}{b}\\\\")"},
      {"say \"hi\"\n\t", R"("say \"hi\"\n\t")"},
      {std::string("a\x01" "b\x7f", 4), R"("a\u0001b\u007f")"},
      {"v₀ ω ² 🙂", "\"v₀ ω ² 🙂\""},
      {"bad\xff\xc3", "\"bad\xEF\xBF\xBD\xEF\xBF\xBD\""},
  };
  for (const auto& c : cases) EXPECT_EQ(JsonString(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace velmora::text
