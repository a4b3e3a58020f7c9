// The headless front end's command line: replayed runs and every error path.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct HeadlessRun {
  int status;
  std::string out;
  std::string err;
};

std::string Quote(const std::string& arg) {
  std::string q = "'";
  for (char c : arg) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

HeadlessRun Headless(const std::vector<std::string>& args) {
  std::string command = Quote(VELMORA_HEADLESS_PATH);
  for (const auto& a : args) command += " " + Quote(a);
  // A file of its own: tests of several processes run at once.
  std::string pattern = testing::TempDir() + "/headless-stderr-XXXXXX";
  const int fd = mkstemp(pattern.data());
  if (fd >= 0) close(fd);
  const std::string errFile = pattern;
  command += " 2>" + Quote(errFile);
  HeadlessRun run{};
  FILE* pipe = popen(command.c_str(), "r");
  std::array<char, 4096> buf{};
  std::size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) run.out.append(buf.data(), n);
  const int raw = pclose(pipe);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  if (FILE* err = fopen(errFile.c_str(), "r")) {
    while ((n = fread(buf.data(), 1, buf.size(), err)) > 0) run.err.append(buf.data(), n);
    fclose(err);
  }
  std::remove(errFile.c_str());
  return run;
}

std::vector<std::string> Lines(const std::string& s) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < s.size(); ++i)
    if (s[i] == '\n') {
      lines.push_back(s.substr(start, i - start));
      start = i + 1;
    }
  return lines;
}

bool Has(const std::vector<std::string>& lines, const std::string& line) {
  for (const auto& l : lines)
    if (l == line) return true;
  return false;
}

TEST(HeadlessTest, ScriptedRunReplaysExactly) {
  const std::vector<std::string> args = {"--culture", "en-US", "--setting", "idioma=1", "--draws", "3,2500,150",
                                         "open:MRUA"};
  const HeadlessRun run = Headless(args);
  ASSERT_EQ(run.status, 0) << run.err;
  const auto lines = Lines(run.out);
  EXPECT_TRUE(Has(lines, R"({"draw":["int",1,8,3]})"));
  EXPECT_TRUE(Has(lines, R"({"draw":["int",2000,4300,2500]})"));
  EXPECT_TRUE(Has(lines, R"({"log":"Request banner"})"));
  EXPECT_TRUE(Has(lines, R"({"log":"Instanciando"})"));
  EXPECT_TRUE(Has(lines, R"({"text":"titulo1","value":"Movimiento Rectilineo Uniforme Acelerado"})"));
  EXPECT_EQ(Headless(args).out, run.out) << "the same script gives the same run";
}

TEST(HeadlessTest, SeededRunsReplayAndTypingAndFramesWork) {
  const HeadlessRun a = Headless({"--seed", "42", "open:MRUA", "press:BotonNuevo", "frames:3"});
  ASSERT_EQ(a.status, 0) << a.err;
  EXPECT_EQ(Headless({"--seed", "42", "open:MRUA", "press:BotonNuevo", "frames:3"}).out, a.out);
  EXPECT_NE(Headless({"--seed", "43", "open:MRUA", "press:BotonNuevo", "frames:3"}).out, a.out);
}

TEST(HeadlessTest, ErrorsNameTheProblemAndPrintNothingElse) {
  const struct {
    std::vector<std::string> args;
    const char* mentions;
  } cases[] = {
      {{"--bogus"}, "--bogus"},
      {{"--setting", "idioma"}, "idioma"},
      {{"--setting", "idioma=x"}, "idioma=x"},
      {{"--seed", "-3"}, "-3"},
      {{"--system-language", "fr"}, "fr"},
      {{"--culture"}, "--culture"},
      {{"--draws", "1", "--seed", "2"}, "--seed"},
      {{"open:NoSuchExercise"}, "NoSuchExercise"},
      {{"press:NoSuchButton"}, "NoSuchButton"},
      {{"type:BotonNuevo=hola"}, "BotonNuevo"},
      {{"jump:somewhere"}, "jump:somewhere"},
      {{"frames:x"}, "frames:x"},
      {{"--draws", "9", "open:MRUA"}, "9"},
      {{"--draws", "3", "open:MRUA"}, "no scripted value"},
      {{"--draws", "3,abc", "open:MRUA"}, "abc"},
      {{"--draws", "1.5", "open:MRUA"}, "1.5"},
  };
  for (const auto& c : cases) {
    std::string joined;
    for (const auto& a : c.args) joined += a + " ";
    SCOPED_TRACE(joined);
    const HeadlessRun run = Headless(c.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(Lines(run.err).size(), 1u) << run.err;
    EXPECT_NE(run.err.find(c.mentions), std::string::npos) << run.err;
  }
}

}  // namespace
