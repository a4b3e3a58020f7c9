#include "platform/web/web_services.h"

namespace velmora::web {

std::shared_ptr<const scene::AsyncResult<services::ReviewInfo>> BrowserReviewFlow::RequestReviewFlow() {
  auto request = std::make_shared<scene::AsyncResult<services::ReviewInfo>>();
  tasks_.Post([request] { request->Complete(services::ReviewInfo{}, true); });
  return request;
}

std::shared_ptr<const scene::AsyncOperation> BrowserReviewFlow::LaunchReviewFlow(const services::ReviewInfo&) {
  auto launch = std::make_shared<scene::AsyncOperation>();
  tasks_.Post([launch] { launch->Complete(true); });
  return launch;
}

}  // namespace velmora::web
