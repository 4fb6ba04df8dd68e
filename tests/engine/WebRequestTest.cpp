// Web requests: answers reach the main thread at a frame start, within their time-out and body
// cap; only web URLs are sent; a runtime that ends cuts its requests off.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>

#include "engine/core/Runtime.h"
#include "engine/media/VideoPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebUrl.h"
#include "engine/render/ImageData.h"
#include "tests/support/LoopbackServer.h"

namespace {
using engine::WebRequest;
using engine::WebResponse;
using gametest::LoopbackServer;

constexpr double kFrame = 1.0 / 60.0;
// The failure cases below are sized against these two numbers: "/slow" waits 3 s against the half
// second, "/long" sends 2048 bytes against the 1024 allowed, and "/exact" fills the cap to the
// byte.
constexpr engine::WebRequestLimits kShort{0.5, 1024};

// Each test gets its own runtime and local server. Since answers are handed over only inside Step,
// a test decides when callbacks run by choosing when to step.
class WebRequestTest : public ::testing::Test {
protected:
    // Sends a GET and runs frames until its answer is handed over.
    std::optional<WebResponse> Fetch(const std::string& url, engine::WebRequestLimits limits = kShort) {
        std::optional<WebResponse> answer;
        WebRequest::Get(url, limits, [&](const WebResponse& response) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            answer = response;
        });
        // Waiting for the workers before each step means the answer is normally ready for the
        // first one. The limit of ten frames turns an answer that never comes into an empty
        // optional instead of an endless loop.
        for (int frame = 0; frame < 10 && !answer; ++frame) {
            EXPECT_TRUE(WebRequest::WaitForWorkers(5));
            runtime.Step(kFrame);
        }
        return answer;
    }

    engine::Runtime runtime;
    LoopbackServer server;
    // Taken while the fixture is built, on the thread that also runs the test body, so Fetch can
    // compare it with the thread its callback runs on.
    std::thread::id mainThread = std::this_thread::get_id();
};

TEST_F(WebRequestTest, AnAnswerArrivesAtTheNextFrameStartWithItsQuery) {
    server.Serve("/api", {.body = "{\"a\":1}"});
    std::optional<WebResponse> answer;
    WebRequest::Get(server.Url("/api?x=1&y=2"), kShort, [&](const WebResponse& response) { answer = response; });
    EXPECT_EQ(WebRequest::Pending(), 1);
    ASSERT_TRUE(WebRequest::WaitForWorkers(5));
    // The worker has finished by now, yet the callback must still wait for Step.
    EXPECT_FALSE(answer) << "nothing runs off the frame";
    runtime.Step(kFrame);
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->ok);
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(answer->body, "{\"a\":1}");
    EXPECT_EQ(server.LastQuery("/api"), "x=1&y=2");
    EXPECT_EQ(WebRequest::Pending(), 0);
}

TEST_F(WebRequestTest, FailuresComeBackAsFailedAnswersWithoutABody) {
    server.Serve("/error", {.status = 500, .body = "broken"});
    server.Serve("/slow", {.body = "late", .delaySeconds = 3});
    server.Serve("/long", {.body = std::string(2048, 'x')});
    // A chunked body announces no total length up front, so the cap has to be enforced while the
    // data comes in. "/exact" is chunked too and shows that the cap is inclusive.
    server.Serve("/chunked", {.body = std::string(200000, 'x'), .chunked = true});
    server.Serve("/exact", {.body = std::string(1024, 'x'), .chunked = true});
    // The status tells how far a failed request got. "/long" keeps its 200 because the header came
    // before the body broke the cap, while "/slow" timed out without any header and stays at 0.
    struct Case {
        std::string path;
        bool ok;
        int status;
    } cases[] = {
        {"/error", false, 500}, {"/missing", false, 404}, {"/slow", false, 0},
        {"/long", false, 200},  {"/chunked", false, 200}, {"/exact", true, 200},
    };
    for (const Case& c : cases) {
        const std::optional<WebResponse> answer = Fetch(server.Url(c.path));
        ASSERT_TRUE(answer) << c.path;
        EXPECT_EQ(answer->ok, c.ok) << c.path << ": " << answer->error;
        EXPECT_EQ(answer->status, c.status) << c.path;
        EXPECT_EQ(answer->error.empty(), c.ok) << c.path;
        EXPECT_TRUE(c.ok || answer->body.empty()) << c.path;
    }
}

TEST_F(WebRequestTest, OnlyWebUrlsAreSent) {
    // A refused URL still gets an answer through the callback, with status 0. The list covers
    // other schemes, a missing host, user information, a port above 65535, and line breaks or
    // blanks that would break up the request line.
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "javascript:alert(1)", "/etc/passwd", "",
                            "http://", "http://user@127.0.0.1/", "http://127.0.0.1:99999/", "http://127.0.0.1/a\r\nX: y",
                            "http://127.0.0.1/a b"}) {
        const std::optional<WebResponse> answer = Fetch(url);
        ASSERT_TRUE(answer) << url;
        EXPECT_FALSE(answer->ok) << url;
        EXPECT_EQ(answer->status, 0) << url;
    }
    server.Stop();
    // This URL is well formed but nobody listens any more, so a failed connection must take the
    // same path as a refusal.
    const std::optional<WebResponse> refused = Fetch(server.Url("/gone"));
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->ok);
}

TEST(WebUrl, SplitsWhatItSends) {
    std::string refusal;
    // One input covers four rules: the scheme is lowered, the host keeps its case, an absent path
    // becomes "/", and the fragment after "#" is dropped.
    const auto url = engine::WebUrl::Parse("HTTPS://Example.com:8443?q=1#top", refusal);
    ASSERT_TRUE(url) << refusal;
    EXPECT_EQ(url->scheme, "https");
    EXPECT_EQ(url->schemeHostPort, "https://Example.com:8443");
    EXPECT_EQ(url->pathAndQuery, "/?q=1");
    EXPECT_EQ(engine::WebUrl::Parse("http://h/p/q?x", refusal)->pathAndQuery, "/p/q?x");
}

TEST(WebRequestEnd, ARuntimeThatEndsCutsItsRequestsOffWithoutCallingBack) {
    LoopbackServer server;
    // Server and flag are declared outside the inner block, so both outlive the runtime. With a
    // delay and a time-out of 30 s each, the request is still open when the block ends after 100
    // ms.
    server.Serve("/slow", {.body = "late", .delaySeconds = 30});
    bool called = false;
    {
        engine::Runtime runtime;
        WebRequest::Get(server.Url("/slow"), {30, 1024}, [&](const WebResponse&) { called = true; });
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_FALSE(called);
}

TEST(ImageData, ReadsOnlyPngAndJpegHeaders) {
    // The explicit length keeps the zero bytes. After 16 bytes of signature and chunk header come
    // two big-endian numbers, 0x40 = 64 and 0x20 = 32, so cutting the text to 20 bytes below loses
    // the height.
    const std::string png = std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x40\0\0\0\x20", 24);
    const auto read = engine::ImageData::Read(png);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->format, "png");
    EXPECT_EQ(read->width, 64);
    EXPECT_EQ(read->height, 32);
    EXPECT_TRUE(engine::ImageData::Read("\xff\xd8\xff\xe0rest"));
    for (const std::string& bad : {std::string(), std::string("GIF89a..."), png.substr(0, 20), std::string("<html>")})
        EXPECT_FALSE(engine::ImageData::Read(bad)) << bad;
}

TEST(VideoPlayer, PreparesAStreamOnTheNextFrameAndRefusesAFileThatIsNoVideo) {
    engine::Runtime runtime;
    auto* player = engine::GameObject::Create("Video")->AddComponent<engine::VideoPlayer>();
    int prepared = 0;
    std::string error;
    player->prepareCompleted.Add([&](engine::VideoPlayer&) { ++prepared; });
    player->errorReceived.Add([&](engine::VideoPlayer&, const std::string& message) { error = message; });
    player->playOnAwake = false;
    player->SetUrl("http://127.0.0.1/v.mp4");
    player->Prepare();
    EXPECT_FALSE(player->isPrepared());
    runtime.Step(kFrame);
    EXPECT_TRUE(player->isPrepared());
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(prepared, 1);
    player->Play();
    EXPECT_TRUE(player->isPlaying());

    // Changing the source stops playback at once, but the missing file is reported only after Play
    // and a frame.
    player->SetFile("/nonexistent/v.mp4");
    EXPECT_FALSE(player->isPlaying());
    player->Play();
    runtime.Step(kFrame);
    EXPECT_FALSE(player->isPrepared());
    EXPECT_NE(error, "");
    EXPECT_EQ(prepared, 1);
    // The literal is split because "f" is a hex digit and would otherwise be read as part of the
    // escape before it.
    EXPECT_TRUE(engine::VideoPlayer::IsMp4(std::string("\0\0\0\x18" "ftypmp42", 12)));
    EXPECT_FALSE(engine::VideoPlayer::IsMp4("<html></html>"));
}

}  // namespace
