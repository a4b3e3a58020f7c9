/*
 * Answers review requests and launches with an operation that is returned first and completed as
 * failed by a posted task.
 */
#include "platform/web/web_services.h"

namespace velmora::web {

std::shared_ptr<const services::AsyncResult<services::ReviewInfo>> BrowserReviewFlow::RequestReviewFlow() {
  auto request = std::make_shared<services::AsyncResult<services::ReviewInfo>>();
  // The captured shared pointer keeps the request alive until the task runs, even if the caller
  // drops it.
  tasks_.Post([request] { request->Complete(services::ReviewInfo{}, true); });
  return request;
}

std::shared_ptr<const services::AsyncOperation> BrowserReviewFlow::LaunchReviewFlow(const services::ReviewInfo&) {
  auto launch = std::make_shared<services::AsyncOperation>();
  tasks_.Post([launch] { launch->Complete(true); });
  return launch;
}

}  // namespace velmora::web
