#pragma once
// The app store's in-app review flow: a request, then a launch, each completing on a
// later frame with an error flag.

#include <memory>

#include "platform/services/async.h"

namespace velmora::services {

struct ReviewInfo {
  int token = 0;  // opaque; given back to the launch
};

class ReviewFlow {
 public:
  virtual ~ReviewFlow() = default;
  virtual std::shared_ptr<const services::AsyncResult<ReviewInfo>> RequestReviewFlow() = 0;
  virtual std::shared_ptr<const services::AsyncOperation> LaunchReviewFlow(const ReviewInfo& info) = 0;
};

// Completes every request and launch on the next frame with the scripted outcome.
class ScriptedReviewFlow : public ReviewFlow {
 public:
  explicit ScriptedReviewFlow(services::FrameTasks& tasks) : tasks_(tasks) {}
  std::shared_ptr<const services::AsyncResult<ReviewInfo>> RequestReviewFlow() override;
  std::shared_ptr<const services::AsyncOperation> LaunchReviewFlow(const ReviewInfo& info) override;

  bool requestFails = false;
  bool launchFails = false;
  int requests = 0;
  int launches = 0;

 private:
  services::FrameTasks& tasks_;
};

}  // namespace velmora::services
