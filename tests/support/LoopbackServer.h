#pragma once
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace gametest {

// An HTTP server on 127.0.0.1, on a port the system picks, standing in for the servers the game
// asks: each path answers what the test set (status, body, a delay before the answer, a body
// sent in chunks without a length); any other path answers 404. Counts the requests per path.
class LoopbackServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
        double delaySeconds = 0;
        bool chunked = false;
        std::string contentType = "application/octet-stream";
    };

    LoopbackServer() {
        server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) { Respond(request, response); });
        listenPort = server.bind_to_any_port("127.0.0.1");
        worker = std::thread([this] { server.listen_after_bind(); });
    }
    ~LoopbackServer() { Stop(); }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const { return listenPort; }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(listenPort) + path; }

    void Serve(const std::string& path, Answer answer) {
        std::lock_guard guard(lock);
        answers[path] = std::move(answer);
    }
    int Hits(const std::string& path) const {
        std::lock_guard guard(lock);
        const auto found = hits.find(path);
        return found == hits.end() ? 0 : found->second;
    }
    // The query of the last request for `path`, as sent ("a=1&b=2").
    std::string LastQuery(const std::string& path) const {
        std::lock_guard guard(lock);
        const auto found = queries.find(path);
        return found == queries.end() ? "" : found->second;
    }
    // Stops answering: later requests find no server.
    void Stop() {
        stopping = true;
        server.stop();
        if (worker.joinable()) worker.join();
    }

private:
    void Respond(const httplib::Request& request, httplib::Response& response) {
        Answer answer;
        {
            std::lock_guard guard(lock);
            ++hits[request.path];
            const std::size_t query = request.target.find('?');
            queries[request.path] = query == std::string::npos ? "" : request.target.substr(query + 1);
            const auto found = answers.find(request.path);
            if (found == answers.end()) {
                response.status = 404;
                return;
            }
            answer = found->second;
        }
        // Sleeps in slices, so that a stopping server does not wait for a slow answer.
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(answer.delaySeconds);
        while (!stopping && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        response.status = answer.status;
        if (!answer.chunked) {
            response.set_content(answer.body, answer.contentType.c_str());
            return;
        }
        response.set_chunked_content_provider(answer.contentType, [body = answer.body](std::size_t offset, httplib::DataSink& sink) {
            constexpr std::size_t kChunk = 64 * 1024;
            if (offset >= body.size()) {
                sink.done();
                return true;
            }
            return sink.write(body.data() + offset, std::min(kChunk, body.size() - offset));
        });
    }

    httplib::Server server;
    std::thread worker;
    int listenPort = 0;
    std::atomic<bool> stopping{false};
    mutable std::mutex lock;
    std::map<std::string, Answer> answers;
    std::map<std::string, int> hits;
    std::map<std::string, std::string> queries;
};

}  // namespace gametest
