#include "platform/services/review.h"

namespace velmora::services {

// The outcome is fixed when the call is made, so changing the flags afterwards does not
// change an operation already under way.
std::shared_ptr<const services::AsyncResult<ReviewInfo>> ScriptedReviewFlow::RequestReviewFlow() {
  ++requests;
  auto request = std::make_shared<services::AsyncResult<ReviewInfo>>();
  bool fails = requestFails;
  ReviewInfo info;
  if (!fails) info.token = requests;
  tasks_.Post([request, info, fails] { request->Complete(info, fails); });
  return request;
}

std::shared_ptr<const services::AsyncOperation> ScriptedReviewFlow::LaunchReviewFlow(const ReviewInfo&) {
  ++launches;
  auto launch = std::make_shared<services::AsyncOperation>();
  bool fails = launchFails;
  tasks_.Post([launch, fails] { launch->Complete(fails); });
  return launch;
}

}  // namespace velmora::services
