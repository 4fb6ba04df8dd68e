/*
 * Runs GETs on threads of their own and brings the results back at a frame start. Get lists a job
 * and starts its worker, Work does the exchange and marks the job over, and OnFrameStart takes the
 * finished jobs out, joins their threads and runs their callbacks. One lock guards the job list
 * and the fields both sides touch; it is not held during the exchange or the callbacks.
 */
#include "engine/net/WebRequests.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <system_error>
#include <thread>

#include "engine/core/Guard.h"
#include "engine/net/WebUrl.h"

namespace engine {

struct WebRequests::Job {
    WebUrl url;
    WebRequestLimits limits;
    WebRequest::Done done;
    WebResponse response;
    std::thread worker;
    bool over = false;                    // the response is complete; guarded by the module's lock
    bool cancelled = false;               // the runtime ends; guarded by the module's lock
    httplib::Client* client = nullptr;    // while on the wire; guarded by the module's lock
};

namespace {
using Clock = std::chrono::steady_clock;

// Limited to between a millisecond and an hour, so zero or a negative value still waits 1 ms and a
// huge one cannot overflow the cast.
std::chrono::microseconds Duration(double seconds) {
    return std::chrono::microseconds(static_cast<std::int64_t>(std::clamp(seconds, 0.001, 3600.0) * 1e6));
}

// Runs on the job's thread: the exchange, within the job's limits.
WebResponse Exchange(httplib::Client& client, const WebUrl& url, const WebRequestLimits& limits) {
    const auto timeout = Duration(limits.timeoutSeconds);
    client.set_connection_timeout(timeout);
    client.set_read_timeout(timeout);
    client.set_write_timeout(timeout);
    client.set_follow_location(false);
    client.enable_server_certificate_verification(true);
    // The read timeout starts anew with each read, so a server sending a few bytes at a time would
    // never meet it; the deadline bounds the sum.
    const Clock::time_point deadline = Clock::now() + timeout;

    WebResponse response;
    std::string refusal;
    auto onHeaders = [&](const httplib::Response& answer) {
        response.status = answer.status;
        const std::string length = answer.get_header_value("Content-Length");
        // Refuses by the announced length before any body is read. Over 18 digits counts as too
        // large without being parsed, which keeps stoull within its range.
        if (!length.empty() && length.find_first_not_of("0123456789") == std::string::npos &&
            (length.size() > 18 || std::stoull(length) > limits.maxBodyBytes)) {
            refusal = "the body is larger than " + std::to_string(limits.maxBodyBytes) + " bytes";
            return false;
        }
        return true;
    };
    auto onBody = [&](const char* data, std::size_t size) {
        // Counted again here, since an answer may come without a Content-Length.
        if (response.body.size() + size > limits.maxBodyBytes) {
            refusal = "the body is larger than " + std::to_string(limits.maxBodyBytes) + " bytes";
            return false;
        }
        if (Clock::now() > deadline) {
            refusal = "timed out";
            return false;
        }
        response.body.append(data, size);
        return true;
    };
    const httplib::Result result = client.Get(url.pathAndQuery, onHeaders, onBody);
    // Tested first, because a handler that returns false also makes the client's result an error,
    // which would hide the real reason.
    if (!refusal.empty()) {
        response.error = refusal;
    } else if (!result) {
        response.error = "no answer: " + httplib::to_string(result.error());
    } else if (response.status < 200 || response.status > 299) {
        response.error = "HTTP status " + std::to_string(response.status);
    } else {
        response.ok = true;
        return response;
    }
    // A failed request may have gathered part of a body, or an error page; neither is passed on.
    response.body.clear();
    return response;
}

}  // namespace

WebRequests::~WebRequests() {
    std::vector<std::shared_ptr<Job>> left;
    {
        std::lock_guard guard(lock);
        // The jobs are taken out under the lock but joined after it is released, since a worker
        // needs the lock to finish.
        left.swap(jobs);
        for (auto& job : left) {
            // The flag stops a worker that has not published its client yet; stop() breaks off one
            // that has.
            job->cancelled = true;
            if (job->client) job->client->stop();
        }
    }
    for (auto& job : left)
        if (job->worker.joinable()) job->worker.join();
}

void WebRequests::Get(const std::string& url, const WebRequestLimits& limits, WebRequest::Done done) {
    auto job = std::make_shared<Job>();
    job->limits = limits;
    job->done = std::move(done);
    std::string refusal;
    std::optional<WebUrl> parsed = WebUrl::Parse(url, refusal);
    // Held until the thread is stored in the job, so the worker cannot mark the job over, and a
    // frame start cannot collect it, before then.
    std::lock_guard guard(lock);
    jobs.push_back(job);
    if (!parsed) {
        job->response.error = refusal;
        job->over = true;  // handed over at the next frame, as any failure
        return;
    }
    job->url = *parsed;
    try {
        // The captured pointer keeps the job alive for as long as its thread runs.
        job->worker = std::thread([this, job] { Work(*job); });
    } catch (const std::system_error& error) {
        job->response.error = std::string("cannot start the request: ") + error.what();
        job->over = true;
    }
}

void WebRequests::Work(Job& job) {
    {
        httplib::Client client(job.url.schemeHostPort);
        {
            std::lock_guard hold(lock);
            if (job.cancelled) return;
            job.client = &client;
        }
        WebResponse response = Exchange(client, job.url, job.limits);
        std::lock_guard hold(lock);
        // Withdrawn under the lock while the client still exists, so the destructor never stops a
        // dead client.
        job.client = nullptr;
        job.response = std::move(response);
        job.over = true;
    }
    finished.notify_all();
}

int WebRequests::Pending() const {
    std::lock_guard guard(lock);
    return static_cast<int>(jobs.size());
}

bool WebRequests::WaitForWorkers(double seconds) {
    std::unique_lock guard(lock);
    // Gives the state of the jobs at the end of the wait; an empty list counts as finished.
    return finished.wait_for(guard, Duration(seconds), [this] {
        return std::all_of(jobs.begin(), jobs.end(), [](const auto& job) { return job->over; });
    });
}

void WebRequests::OnFrameStart() {
    std::vector<std::shared_ptr<Job>> over;
    {
        std::lock_guard guard(lock);
        // Stable, so results finishing in the same frame are handed over in the order they were
        // requested.
        auto split = std::stable_partition(jobs.begin(), jobs.end(), [](const auto& job) { return !job->over; });
        over.assign(split, jobs.end());
        jobs.erase(split, jobs.end());
    }
    // The lock is free here because a callback may call Get, which takes it; the new job then
    // waits for a later frame.
    for (auto& job : over) {
        // A refused job never had a thread, hence the test.
        if (job->worker.joinable()) job->worker.join();
        if (job->done) Guard("web request", [&] { job->done(job->response); });
    }
}

}  // namespace engine
