#pragma once
#include <cstddef>
#include <functional>
#include <string>

namespace engine {

// The answer to a web request.
struct WebResponse {
    bool ok = false;    // a 2xx answer read whole within the limits
    int status = 0;     // the HTTP status; 0 when no answer came
    std::string body;   // empty unless ok
    std::string error;  // why it is not ok
};

struct WebRequestLimits {
    double timeoutSeconds = 10;           // to connect, for each read, and for the whole exchange
    std::size_t maxBodyBytes = 1 << 20;   // a longer body fails the request
};

// HTTP and HTTPS GETs on worker threads. The result is handed to `done` on the main thread at
// the start of a later frame; a request still running when the runtime ends is cut off and its
// `done` never runs. Only http:// and https:// URLs are sent; redirects are not followed.
class WebRequest {
public:
    using Done = std::function<void(const WebResponse&)>;

    static void Get(const std::string& url, const WebRequestLimits& limits, Done done);
    // Requests sent whose result has not been handed over yet.
    static int Pending();
    // Blocks until no request is on the wire any more (their results then wait for the next
    // frame), or `seconds` of wall time have passed; true when none is.
    static bool WaitForWorkers(double seconds);
};

}  // namespace engine
