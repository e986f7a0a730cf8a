/*
 * Sends requests to a loopback server filled with prepared replies and checks how they end:
 * result, status, body, error text, memory and files. Most go through Finish, which runs frames
 * until the request is done. Replies must be registered with Serve before the request goes out,
 * while Hold stops a reply on its way until Release, so that timeouts and aborts meet a transfer
 * still under way.
 */
#include <sys/resource.h>

#include "engine/system/WebRequest.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

// On Linux ru_maxrss is in kilobytes and is a high-water mark that does not fall when memory is
// freed, so only the difference between two calls tells what was needed in between.
double PeakMegabytes() {
    constexpr double KILOBYTES_PER_MEGABYTE = 1024;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / KILOBYTES_PER_MEGABYTE;
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

class WebRequestTest : public EngineTest {
protected:
    // The first check holds for refused addresses and file reads too: a request may not be done
    // within the call that starts it. Taking the pointer by value keeps the request alive while
    // frames run, even when the caller passes a temporary.
    std::shared_ptr<WebRequest> Finish(std::shared_ptr<WebRequest> request) {
        EXPECT_FALSE(request->IsDone());
        EXPECT_TRUE(RunUntil([&] { return request->IsDone(); }));
        return request;
    }

    LoopbackServer m_server;
};

// The address is taken by value because the coroutine outlives the call, and a reference to the
// caller's temporary would dangle after the first wait. The string behind body belongs to the
// caller and must outlive the routine.
Routine FetchInRoutine(std::string url, std::string* body) {
    const auto request = WebRequest::Get(url);
    co_await request;
    *body = request->Body();
}

Task<std::string> FetchInTask(std::string url) {
    const auto request = WebRequest::Get(url);
    co_await request;
    co_return request->Body();
}

TEST_F(WebRequestTest, RoutinesAndTasksCanWaitForIt) {
    m_server.Serve("/old", {.Status = 302, .Headers = {{"Location", "/new"}}});
    m_server.Serve("/new", {.Body = "hello"});
    std::string body;
    SceneObject::Create().GetTransform().StartRoutine(FetchInRoutine(m_server.Url("/old"), &body));
    const Task<std::string> task = FetchInTask(m_server.Url("/new"));

    // The routine has no handle to ask here, so a body that is no longer empty is the sign that it
    // ended. This works because the expected text is not empty.
    ASSERT_TRUE(RunUntil([&] { return task.IsDone() && !body.empty(); }));
    EXPECT_EQ(body, "hello");
    EXPECT_EQ(task.Result(), "hello");
}

TEST_F(WebRequestTest, PostsJsonAndForms) {
    m_server.Serve("/post", {});
    EXPECT_TRUE(Finish(WebRequest::PostJson(m_server.Url("/post"), R"({"name":"名"})"))->Succeeded());
    // In a form an unescaped & would start another field and a + would be read as a space, so
    // equal fields on the server show that names and values were both escaped.
    EXPECT_TRUE(Finish(WebRequest::PostForm(m_server.Url("/post"), {{"a b", "1&2=+"}, {"c", "名"}}))->Succeeded());

    const auto received = m_server.Requests();
    EXPECT_EQ(received.at(0).ContentType, "application/json");
    EXPECT_EQ(received.at(0).Body, R"({"name":"名"})");
    EXPECT_THAT(received.at(1).Fields, ElementsAre(Pair("a b", "1&2=+"), Pair("c", "名")));
}

TEST_F(WebRequestTest, TellsConnectionErrorsFromErrorStatuses) {
    const Path file = TempFolder() / "a 100% #1 file";
    Files::Replace(file, "secret");
    m_server.Serve("/busy", {.Status = 503, .Body = "later"});
    m_server.Serve("/to-file", {.Status = 302, .Headers = {{"Location", "file:///etc/passwd"}}});

    // ProtocolError means that a reply came with an error status, and its body is kept.
    // ConnectionError stands for everything without a usable reply, including a redirect that
    // leads from the server to a local file, and an address without its scheme.
    const std::tuple<std::string, WebResult, std::string> cases[] = {
        {"file://" + file.string(), WebResult::ConnectionError, ""},  // Only a file that the game names is read.
        {m_server.Url("/busy"), WebResult::ProtocolError, "later"},
        {LoopbackServer::DeadUrl(), WebResult::ConnectionError, ""},
        {m_server.Url("/to-file"), WebResult::ConnectionError, ""},
        {m_server.Url("/busy").substr(std::strlen("http://")), WebResult::ConnectionError, ""},
        {file.string(), WebResult::ConnectionError, ""},
        {"file://" + file.string() + "-missing", WebResult::ConnectionError, ""},
    };
    for (const auto& [url, result, body] : cases) {
        SCOPED_TRACE(url);
        const auto request = Finish(WebRequest::Get(url));
        EXPECT_EQ(request->Result(), result);
        EXPECT_EQ(request->Body(), body);
        EXPECT_EQ(request->Error().empty(), result == WebResult::Success);
    }
    EXPECT_THAT(Finish(WebRequest::Get("file://" + file.string()))->Error(), HasSubstr("http:// or https://"));
    EXPECT_EQ(Finish(WebRequest::ReadFile(file))->Body(), "secret");
    EXPECT_EQ(Finish(WebRequest::Send({.Url = "file://" + file.string(), .MayReadFiles = true}))->Body(), "secret");
}

TEST_F(WebRequestTest, AReplyLargerThanItsCapIsRefusedBeforeItTakesTheMemory) {
    // Without the int64_t the shift would overflow: 2 << 30 is 2147483648, one more than a 32-bit
    // int holds.
    m_server.Serve("/huge", {.MadeBytes = std::int64_t{2} << 30});
    m_server.Serve("/endless", {.MadeBytes = -1});
    m_server.Serve("/record", {.Body = std::string(100, 'x')});
    const double peakBefore = PeakMegabytes();
    const auto startedAt = std::chrono::steady_clock::now();

    // The cap itself still fits: 100 bytes pass under a cap of 100 and fail under 99. The first
    // two cases rely on the default cap.
    const std::pair<HttpQuery, bool> cases[] = {
        {{.Url = m_server.Url("/huge")}, false},
        {{.Url = m_server.Url("/endless")}, false},
        {{.Url = m_server.Url("/endless"), .MaxBodyBytes = 1000}, false},
        {{.Url = m_server.Url("/record"), .MaxBodyBytes = 99}, false},
        {{.Url = m_server.Url("/record"), .MaxBodyBytes = 100}, true},
    };
    for (const auto& [query, fits] : cases) {
        SCOPED_TRACE(query.Url);
        const auto request = Finish(WebRequest::Send(query));
        EXPECT_EQ(request->Succeeded(), fits);
        EXPECT_EQ(request->IsTooLarge(), !fits);
        // A refused reply leaves an empty body, not the part that came before the cap was reached.
        EXPECT_EQ(request->Body().size(), fits ? 100u : 0u);
        if (!fits) {
            EXPECT_THAT(request->Error(), HasSubstr(fmt::format("larger than the {} bytes", query.MaxBodyBytes)));
        }
    }
    EXPECT_LT(SecondsSince(startedAt), 5);
    // Holding the large reply whole would raise the peak by about 2048 megabytes, and the endless
    // one only ends if the request gives up by itself.
    EXPECT_LT(PeakMegabytes() - peakBefore, 100);
}

TEST_F(WebRequestTest, AStalledReplyShowsProgressAndTimesOut) {
    m_server.Serve("/slow", {.Body = std::string(1000, 'x')});
    m_server.Hold("/slow");
    const auto patient = WebRequest::Get(m_server.Url("/slow"));
    // The held reply stops halfway through its 1000 bytes. A float holds 0.5 exactly, so comparing
    // with == works.
    ASSERT_TRUE(RunUntil([&] { return patient->Progress() == 0.5f; }));

    // This request gives up after its 0.1 seconds, while patient, waiting at the same address with
    // no limit given, must go on and get all its bytes after the release.
    EXPECT_EQ(Finish(WebRequest::Get(m_server.Url("/slow"), 0.1f))->Result(), WebResult::ConnectionError);
    m_server.Hold("/silent");
    EXPECT_EQ(Finish(WebRequest::Send({.Url = m_server.Url("/silent"), .StallTimeout = 1}))->Result(),
              WebResult::ConnectionError);

    m_server.Release("/slow");
    EXPECT_EQ(Finish(patient)->Body().size(), 1000u);
}

TEST_F(WebRequestTest, OnlyAWholeDownloadReplacesTheFile) {
    const Path file = TempFolder() / "downloads" / "bundle";
    Files::Replace(file, "old");
    m_server.Serve("/bundle", {.Body = "new bundle"});

    EXPECT_EQ(Finish(WebRequest::Download(m_server.Url("/missing"), file))->Status(), 404);
    m_server.Hold("/bundle");
    const auto aborted = WebRequest::Download(m_server.Url("/bundle"), file);
    // Waiting for the first bytes makes sure that the abort hits a download that already has part
    // of its data.
    ASSERT_TRUE(RunUntil([&] { return aborted->ReceivedBytes() > 0; }));
    aborted->Abort();
    // The server is let go before more frames run, so a transfer that had survived the abort would
    // have time to finish and replace the file. The check for "old" then covers the 404 as well.
    m_server.Release("/bundle");
    RunFor(0.1f);
    EXPECT_EQ(aborted->Result(), WebResult::ConnectionError);
    EXPECT_EQ(Files::Read(file), "old");

    // A path below a regular file cannot be created, which has to end as a failed request.
    EXPECT_FALSE(Finish(WebRequest::Download(m_server.Url("/bundle"), file / "below a file"))->Succeeded());
    EXPECT_TRUE(Finish(WebRequest::Download(m_server.Url("/bundle"), file))->Succeeded());
    EXPECT_EQ(Files::Read(file), "new bundle");
    Restart();
    // After the run has ended, the finished file is alone in its folder: neither the abort nor the
    // failures left a partial one behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);
}

}  // namespace
}  // namespace Engine
