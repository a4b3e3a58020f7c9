#pragma once
// Asynchronous operations and the tasks that complete them on a later frame.
// Services start an operation, post its completion, and a waiting sequence waits for it.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace velmora::services {

class AsyncOperation {
 public:
  bool done() const { return done_; }
  bool error() const { return error_; }
  void Complete(bool error) { done_ = true; error_ = error; }

 private:
  bool done_ = false;
  bool error_ = false;
};

// An operation that yields a value once done (the review information, say).
template <class T>
class AsyncResult : public AsyncOperation {
 public:
  const T& result() const { return result_; }
  void Complete(T result, bool error) {
    result_ = std::move(result);
    AsyncOperation::Complete(error);
  }

 private:
  T result_{};
};

// Work posted for the start of the next frame. Posting from a task defers to the frame after.
class FrameTasks {
 public:
  void Post(std::function<void()> task) { posted_.push_back(std::move(task)); }
  // Runs what was posted before this call; returns whether anything ran.
  bool RunDue() {
    if (posted_.empty()) return false;
    std::vector<std::function<void()>> due;
    due.swap(posted_);
    for (auto& task : due) task();
    return true;
  }
  bool empty() const { return posted_.empty(); }

 private:
  std::vector<std::function<void()>> posted_;
};

}  // namespace velmora::scene
