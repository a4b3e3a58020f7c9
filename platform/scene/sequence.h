#pragma once
// Waiting sequences: a step function that the scene calls again each time the wait it
// returned is over. Step 0 runs at once when the sequence starts.

#include <functional>
#include <memory>

#include "platform/services/async.h"

namespace velmora::scene {

class Wait {
 public:
  static Wait Done() { return Wait(Kind::Done); }
  static Wait NextFrame() { return Wait(Kind::NextFrame); }
  // Seconds on the scene's virtual clock.
  static Wait Seconds(double seconds) {
    Wait w(Kind::Seconds);
    w.seconds_ = seconds;
    return w;
  }
  static Wait For(std::shared_ptr<const services::AsyncOperation> operation) {
    Wait w(Kind::Operation);
    w.operation_ = std::move(operation);
    return w;
  }

  bool done() const { return kind_ == Kind::Done; }

 private:
  friend class Scene;
  enum class Kind { Done, NextFrame, Seconds, Operation };
  explicit Wait(Kind kind) : kind_(kind) {}
  Kind kind_;
  double seconds_ = 0;
  std::shared_ptr<const services::AsyncOperation> operation_;
};

using SequenceStep = std::function<Wait()>;

}  // namespace velmora::scene
