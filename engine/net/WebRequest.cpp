/*
 * Forwards the static calls to the runtime's WebRequests module. With no current runtime the two
 * status calls still answer: nothing is pending, and no worker is left to wait for.
 */
#include "engine/net/WebRequest.h"

#include "engine/core/Runtime.h"
#include "engine/net/WebRequests.h"

namespace engine {

void WebRequest::Get(const std::string& url, const WebRequestLimits& limits, Done done) {
    Runtime::Get().Module<WebRequests>().Get(url, limits, std::move(done));
}

int WebRequest::Pending() {
    Runtime* runtime = Runtime::Current();
    return runtime ? runtime->Module<WebRequests>().Pending() : 0;
}

bool WebRequest::WaitForWorkers(double seconds) {
    Runtime* runtime = Runtime::Current();
    return runtime ? runtime->Module<WebRequests>().WaitForWorkers(seconds) : true;
}

}  // namespace engine
