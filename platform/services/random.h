#pragma once
// The uniform random source. Integers come from [min, max) (max excluded); floats from
// [min, max] with both ends included, whichever bound is the larger.

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace velmora::services {

class Random {
 public:
  virtual ~Random() = default;
  virtual int Range(int min, int max) = 0;
  virtual float Range(float min, float max) = 0;
};

// A seeded generator whose draws are the same on every compiler and target.
class SeededRandom : public Random {
 public:
  explicit SeededRandom(std::uint64_t seed);
  int Range(int min, int max) override;
  float Range(float min, float max) override;
  // Two generators in the same state give the same draws from then on.
  bool operator==(const SeededRandom& other) const { return state_ == other.state_; }

 private:
  std::uint64_t Next();
  std::uint64_t state_;
};

// A scripted value that the source could not give: out of the asked range, of the
// wrong kind, or none left.
class ReplayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Returns scripted values in order and throws ReplayError on the first one that does not fit.
class ReplayRandom : public Random {
 public:
  struct Value {
    bool isFloat;
    double number;
  };
  explicit ReplayRandom(std::vector<Value> script);
  // "3,0.5,12" : an integer for an integer draw, a decimal (with ".") for a float draw,
  // written as platform/text/decimal_text.h says (no blanks). Throws ReplayError naming
  // the item that is not a number.
  static std::vector<Value> ParseScript(const std::string& list);

  int Range(int min, int max) override;
  float Range(float min, float max) override;
  std::size_t remaining() const { return script_.size() - next_; }

 private:
  std::vector<Value> script_;
  std::size_t next_ = 0;
};

// Given values first, then those of `rest`: the browser's test hook for showing a
// chosen problem. A given value that does not fit its draw (a decimal for an integer,
// or out of range) is reported to `onMisfit` and replaced by a draw of `rest`.
class ScriptThenRandom : public Random {
 public:
  ScriptThenRandom(std::vector<double> script, Random& rest, std::function<void(const std::string&)> onMisfit);
  // The numbers of a list as ReplayRandom::ParseScript reads it ("3,2500,0.5"), so that
  // the page takes the headless front end's draws; empty when an item is none.
  static std::vector<double> ParseList(const std::string& list);
  int Range(int min, int max) override;
  float Range(float min, float max) override;
  // Whether a given value is still to come.
  bool scripted() const { return next_ < script_.size(); }

 private:
  std::vector<double> script_;
  std::size_t next_ = 0;
  Random& rest_;
  std::function<void(const std::string&)> onMisfit_;
};

// Passes draws through and reports each one (the headless front end prints them).
class RecordingRandom : public Random {
 public:
  struct Draw {
    bool isFloat;
    double min, max, value;
  };
  RecordingRandom(Random& source, std::function<void(const Draw&)> onDraw);
  int Range(int min, int max) override;
  float Range(float min, float max) override;

 private:
  Random& source_;
  std::function<void(const Draw&)> onDraw_;
};

}  // namespace velmora::services
