#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/services/settings.h"

namespace velmora::services {
namespace {

TEST(MemorySettingsTest, ReadsDefaultsUntilWritten) {
  MemorySettings settings;
  EXPECT_EQ(settings.GetInt("veces", 0), 0);
  EXPECT_EQ(settings.GetInt("PrimeraVez", 1), 1);
  settings.SetInt("veces", 4);
  settings.SetInt("veces", 5);
  EXPECT_EQ(settings.GetInt("veces", 0), 5);
  EXPECT_EQ(settings.values().size(), 1u);
}

class FileSettingsTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "velmora-settings-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    path_ = root_ + "/config/velmora/settings";
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  void WriteRaw(const std::string& contents) {
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path());
    std::ofstream(path_, std::ios::binary) << contents;
  }
  std::string ReadRaw() const {
    std::ifstream in(path_, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  std::string root_;
  std::string path_;
};

TEST_F(FileSettingsTest, MissingFileReadsDefaultsAndIsNotCreatedByReading) {
  FileSettings settings(path_);
  EXPECT_EQ(settings.GetInt("veces", 0), 0);
  EXPECT_EQ(settings.GetInt("PrimeraVez", 1), 1);
  EXPECT_FALSE(std::filesystem::exists(path_));
}

TEST_F(FileSettingsTest, FirstWriteCreatesThePrivateDirectoryAndFile) {
  FileSettings settings(path_);
  settings.SetInt("idioma", 1);
  EXPECT_EQ(settings.GetInt("idioma", 0), 1);
  EXPECT_EQ(ReadRaw(), "idioma=1\n");
  struct stat info {};
  ASSERT_EQ(::stat((root_ + "/config/velmora").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  ASSERT_EQ(::stat(path_.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0077, 0u);
  // Only the settings file and its lock are left beside each other: no temporary files.
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(root_ + "/config/velmora"))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"settings", "settings.lock"}));
}

TEST_F(FileSettingsTest, GarbageReadsAsTheDefault) {
  static const char kBinary[] = "\0\xff\xfe=\x01\nveces\0=3\n";
  struct Case {
    const char* what;
    std::string contents;
    std::optional<int> veces;  // what "veces" reads as; none: the default
  };
  const Case cases[] = {
      {"empty file", "", std::nullopt},
      {"no value", "veces=\n", std::nullopt},
      {"no equals sign", "veces 5\n", std::nullopt},
      {"letters", "veces=abc\n", std::nullopt},
      {"trailing junk", "veces=5x\n", std::nullopt},
      {"decimal", "veces=5.0\n", std::nullopt},
      {"blank before value", "veces= 5\n", std::nullopt},
      {"plus sign", "veces=+5\n", std::nullopt},
      {"above int range", "veces=2147483648\n", std::nullopt},
      {"below int range", "veces=-2147483649\n", std::nullopt},
      {"other name only", "vecesx=5\n", std::nullopt},
      {"binary", std::string(kBinary, sizeof kBinary - 1), std::nullopt},
      {"huge line", std::string(3 << 20, 'x') + "=1\n", std::nullopt},
      {"int extremes", "veces=-2147483648\n", INT_MIN},
      {"no final line break", "veces=7", 7},
      {"good line among garbage", "\xff\xff\n==\nveces=3\n=9\n", 3},
      {"a later good line wins", "veces=3\nveces=4\n", 4},
      {"a later bad line does not hide a good one", "veces=3\nveces=zz\n", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteRaw(c.contents);
    EXPECT_EQ(FileSettings(path_).GetInt("veces", 42), c.veces.value_or(42));
  }
}

TEST_F(FileSettingsTest, UnreadableFileReadsDefaultsAndIsNotReplaced) {
  std::filesystem::create_directories(path_);  // a directory where the file should be
  FileSettings settings(path_);
  EXPECT_EQ(settings.GetInt("veces", 2), 2);
  settings.SetInt("veces", 3);
  EXPECT_TRUE(std::filesystem::is_directory(path_));
  EXPECT_EQ(settings.GetInt("veces", 2), 2);
}

TEST_F(FileSettingsTest, AWriteRepairsACorruptFileKeepingItsGoodLines) {
  WriteRaw("idioma=1\n\x01\x02garbage\nveces=oops\nPrimeraVez=0\n=5\n");
  FileSettings settings(path_);
  EXPECT_EQ(settings.GetInt("veces", 0), 0);
  settings.SetInt("veces", 1);
  EXPECT_EQ(ReadRaw(), "PrimeraVez=0\nidioma=1\nveces=1\n");
  EXPECT_EQ(settings.GetInt("idioma", 0), 1);
  EXPECT_EQ(settings.GetInt("PrimeraVez", 1), 0);
  EXPECT_EQ(settings.GetInt("veces", 0), 1);
}

TEST_F(FileSettingsTest, RejectsNamesThatCannotBeStored) {
  FileSettings settings(path_);
  for (const char* name : {"", "a=b", "two\nlines"}) EXPECT_THROW(settings.SetInt(name, 1), std::invalid_argument);
  EXPECT_FALSE(std::filesystem::exists(path_));
}

// Each reads the file afresh, so neither object's write hides the other's.
TEST_F(FileSettingsTest, TwoObjectsOnOnePathKeepEachOthersValues) {
  FileSettings first(path_), second(path_);
  first.SetInt("veces", 1);
  second.SetInt("idioma", 1);
  first.SetInt("PrimeraVez", 0);
  second.SetInt("veces", 2);
  for (FileSettings* settings : {&first, &second}) {
    EXPECT_EQ(settings->GetInt("veces", 0), 2);
    EXPECT_EQ(settings->GetInt("idioma", 0), 1);
    EXPECT_EQ(settings->GetInt("PrimeraVez", 1), 0);
  }
}

TEST_F(FileSettingsTest, ConcurrentProcessesLoseNoWrite) {
  constexpr int kWriters = 6;
  constexpr int kWrites = 40;
  std::vector<pid_t> children;
  for (int writer = 0; writer < kWriters; ++writer) {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      FileSettings settings(path_);
      const std::string name = "writer" + std::to_string(writer);
      for (int i = 1; i <= kWrites; ++i) settings.SetInt(name, writer * 1000 + i);
      ::_exit(settings.GetInt(name, -1) == writer * 1000 + kWrites ? 0 : 1);
    }
    children.push_back(child);
  }
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  FileSettings settings(path_);
  for (int writer = 0; writer < kWriters; ++writer)
    EXPECT_EQ(settings.GetInt("writer" + std::to_string(writer), -1), writer * 1000 + kWrites) << writer;
}

class DefaultPathTest : public testing::Test {
 protected:
  void SetUp() override {
    Save("XDG_CONFIG_HOME", xdg_);
    Save("HOME", home_);
  }
  void TearDown() override {
    Restore("XDG_CONFIG_HOME", xdg_);
    Restore("HOME", home_);
  }

 private:
  static void Save(const char* name, std::optional<std::string>& saved) {
    if (const char* value = std::getenv(name)) saved = value;
  }
  static void Restore(const char* name, const std::optional<std::string>& saved) {
    if (saved) {
      ::setenv(name, saved->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }
  std::optional<std::string> xdg_, home_;
};

TEST_F(DefaultPathTest, PrefersAnAbsoluteXdgConfigHome) {
  struct Case {
    const char* xdg;  // nullptr: unset
    const char* expected;
  };
  const Case cases[] = {
      {"/cfg", "/cfg/velmora/settings"},
      {"relative/cfg", "/home/ana/.config/velmora/settings"},
      {"", "/home/ana/.config/velmora/settings"},
      {nullptr, "/home/ana/.config/velmora/settings"},
  };
  ::setenv("HOME", "/home/ana", 1);
  for (const Case& c : cases) {
    if (c.xdg) {
      ::setenv("XDG_CONFIG_HOME", c.xdg, 1);
    } else {
      ::unsetenv("XDG_CONFIG_HOME");
    }
    EXPECT_EQ(FileSettings::DefaultPath(), c.expected) << (c.xdg ? c.xdg : "(unset)");
  }
}

}  // namespace
}  // namespace velmora::services
