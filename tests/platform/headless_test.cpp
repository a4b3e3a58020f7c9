// The headless front end's command line: replayed runs and every error path.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct HeadlessRun {
  int status;  // the exit status; -1 when a signal ended the process
  std::string out;
  std::string err;
};

// Where the front end's stdout goes: read back, a full device, or a pipe nobody reads.
enum class Stdout { Captured, DevFull, ClosedPipe };

struct How {
  Stdout out = Stdout::Captured;
  rlim_t addressSpace = 0;  // a limit on the process's memory, in bytes; 0: none
};

std::string ReadAll(int fd) {
  std::string text;
  std::array<char, 4096> buf{};
  ssize_t n;
  while ((n = read(fd, buf.data(), buf.size())) > 0) text.append(buf.data(), static_cast<std::size_t>(n));
  return text;
}

HeadlessRun Headless(const std::vector<std::string>& args, How how = {}) {
  std::vector<std::string> words = {VELMORA_HEADLESS_PATH};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  // A file of its own: tests of several processes run at once.
  std::string errPath = testing::TempDir() + "/headless-stderr-XXXXXX";
  const int errFd = mkstemp(errPath.data());
  EXPECT_GE(errFd, 0);
  int out[2];
  EXPECT_EQ(pipe(out), 0);
  // With the reading end closed before the start, every write meets a closed pipe.
  if (how.out == Stdout::ClosedPipe) close(out[0]);
  const pid_t pid = fork();
  if (pid == 0) {
    int target = out[1];
    if (how.out == Stdout::DevFull) target = open("/dev/full", O_WRONLY);
    dup2(target, 1);
    dup2(errFd, 2);
    if (how.addressSpace != 0) {
      const rlimit limit{how.addressSpace, how.addressSpace};
      setrlimit(RLIMIT_AS, &limit);
    }
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(out[1]);
  HeadlessRun run{};
  if (how.out != Stdout::ClosedPipe) {
    run.out = ReadAll(out[0]);
    close(out[0]);
  }
  int raw = 0;
  waitpid(pid, &raw, 0);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  lseek(errFd, 0, SEEK_SET);
  run.err = ReadAll(errFd);
  close(errFd);
  std::remove(errPath.c_str());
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

struct UsageCase {
  std::vector<std::string> args;
  const char* mentions;
};

// A bad command line: status 2, nothing on stdout, one line on stderr that names the problem.
void ExpectUsageErrors(const std::vector<UsageCase>& cases) {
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

TEST(HeadlessTest, ErrorsNameTheProblemAndPrintNothingElse) {
  ExpectUsageErrors({
      {{"--bogus"}, "--bogus"},
      {{"--setting", "idioma"}, "idioma"},
      {{"--setting", "idioma=x"}, "idioma=x"},
      {{"--setting", "idio\nma"}, "idio ma"},  // still one line
      {{"--seed", "-3"}, "-3"},
      {{"--system-language", "fr"}, "fr"},
      {{"--culture"}, "--culture"},
      {{"--draws", "1", "--seed", "2"}, "--seed"},
      {{"open:NoSuchExercise"}, "NoSuchExercise"},
      {{"press:NoSuchButton"}, "NoSuchButton"},
      {{"type:BotonNuevo=hola"}, "BotonNuevo"},
      {{"jump:somewhere"}, "jump:somewhere"},
      {{"frames:x"}, "frames:x"},
      {{"frames:1000001"}, "from 0 to 1000000"},  // the bound is stated
      {{"--culture", "xx-YY", "open:MRUA"}, "xx-YY"},
      {{"--culture", "", "open:MRUA"}, "es-ES"},  // the message lists the known names
      {{"--draws", "9", "open:MRUA"}, "9"},
      {{"--draws", "3", "open:MRUA"}, "no scripted value"},
      {{"--draws", "3,abc", "open:MRUA"}, "abc"},
      {{"--draws", "1.5", "open:MRUA"}, "1.5"},
  });
}

// Numbers on the command line are decimal digits with an optional sign, and nothing
// else: as the scripted draws, which the page's ?draws= reads alike.
TEST(HeadlessTest, NumbersAreDecimalWithoutBlanks) {
  ExpectUsageErrors({
      {{"--seed", " 5"}, R"(" 5")"},
      {{"--seed", "\t5"}, "5\""},
      {{"--setting", "idioma= 1"}, R"("idioma= 1")"},
      {{"open:MRUA", "frames: 5"}, R"("frames: 5")"},
      {{"--draws", " 3,2500,150", "open:MRUA"}, R"(" 3")"},
      {{"--draws", "3, 2500,150", "open:MRUA"}, R"(" 2500")"},
      {{"--draws", "3,2500,150 ", "open:MRUA"}, R"("150 ")"},
      {{"--draws", "0x3,2500,150", "open:MRUA"}, R"("0x3")"},
  });
  const HeadlessRun signed_ = Headless({"--seed", "+42", "open:MRUA"});
  EXPECT_EQ(signed_.status, 0) << signed_.err;
  EXPECT_EQ(signed_.out, Headless({"--seed", "42", "open:MRUA"}).out);
}

TEST(HeadlessTest, AnUnknownTemplateGroupIsAnErrorNamingTheKnownOnes) {
  ExpectUsageErrors({
      {{"--list-templates", "exercises"}, R"(bad --list-templates "exercises": expected one of exercise)"},
      {{"--list-templates", ""}, "expected one of exercise"},
  });
  const HeadlessRun run = Headless({"--list-templates", "exercise"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(Has(Lines(run.out), R"({"template":"MRUA"})")) << run.out;
}

// An argument that holds terminal codes reaches the terminal as text.
TEST(HeadlessTest, ErrorMessagesEscapeControlCharacters) {
  ExpectUsageErrors({
      {{"open:\x1b[2J\x07X"}, R"(no object "\u001b[2J\u0007X")"},
      {{"--culture", "x\x7fy"}, R"("x\u007fy")"},
      {{"--setting", "a\tb"}, R"("a\u0009b")"},
      {{"--setting", "a\r\nb"}, R"("a  b")"},  // line breaks still blanks
  });
  const HeadlessRun run = Headless({"press:\x1b]0;title\x07\x1b[31m"});
  for (std::size_t i = 0; i + 1 < run.err.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(run.err[i]);
    EXPECT_TRUE(c >= 0x20 && c != 0x7F) << "byte " << i << " of " << run.err;
  }
}

TEST(HeadlessTest, HelpPrintsTheUsage) {
  const HeadlessRun run = Headless({"--help"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out.rfind("usage: velmora-headless", 0), 0u) << run.out;
  EXPECT_NE(run.out.find("ACTION: open:NAME | press:NAME | type:NAME=TEXT | frames:N"), std::string::npos);
}

TEST(HeadlessTest, KnownCultureNamesInAnyCase) {
  const HeadlessRun run = Headless({"--culture", "es_es", "--setting", "idioma=1", "--draws", "3,2500,150",
                                    "open:MRUA"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(Has(Lines(run.out), R"({"text":"resultado","value":"a &= -16,66m/s²\\\\e &= 187500m\\\\"})")) << run.out;
}

// A given language means the first launch is over; a given first-launch flag is kept.
TEST(HeadlessTest, AGivenLanguageEndsTheFirstLaunch) {
  const char* spanish = R"({"text":"titulo1","value":"Movimiento Rectilineo Uniforme Acelerado"})";
  const char* english = R"({"text":"titulo1","value":"Accelerated Uniform Linear Motion"})";
  const HeadlessRun kept = Headless({"--setting", "idioma=1", "--draws", "3,2500,150", "open:MRUA"});
  ASSERT_EQ(kept.status, 0) << kept.err;
  EXPECT_TRUE(Has(Lines(kept.out), spanish));
  const HeadlessRun first =
      Headless({"--setting", "idioma=1", "--setting", "PrimeraVez=1", "--draws", "3,2500,150", "open:MRUA"});
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_TRUE(Has(Lines(first.out), english));  // chosen from the system language again
}

// The output is written only at the end; a write that fails is a failed run.
TEST(HeadlessTest, AFailedWriteIsAnError) {
  for (Stdout out : {Stdout::DevFull, Stdout::ClosedPipe}) {
    SCOPED_TRACE(out == Stdout::DevFull ? "/dev/full" : "closed pipe");
    const HeadlessRun run = Headless({"--seed", "1", "open:MRUA"}, {.out = out});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(Lines(run.err).size(), 1u) << run.err;
    EXPECT_NE(run.err.find("cannot write the output"), std::string::npos) << run.err;
  }
}

// 20,000 new problems keep about 18 MB of output until the end: with 25 MB of address
// space the run runs out of memory, which ends it with one line, not an abort.
TEST(HeadlessTest, RunningOutOfMemoryIsAnErrorNotAnAbort) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer needs more address space than the limit gives";
#endif
  std::vector<std::string> args = {"--seed", "1", "open:MRUA"};
  args.insert(args.end(), 20000, "press:BotonNuevo");
  const HeadlessRun run = Headless(args, {.addressSpace = 25u << 20});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(Lines(run.err).size(), 1u) << run.err.substr(0, 500);
  EXPECT_NE(run.err.find("out of memory"), std::string::npos) << run.err.substr(0, 500);
}

}  // namespace
