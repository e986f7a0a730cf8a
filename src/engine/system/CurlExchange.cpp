/*
 * Carries one HTTP transfer through a curl multi session, from setting its options to publishing
 * the reply. The constructor configures the handle and adds it to the session; curl then calls
 * OnBytes, which fills either the reply's body or a partial file. Finish turns curl's result into
 * a status and an error text, moves a completed download to its target, and marks the transfer
 * finished.
 */
#include "engine/system/CurlExchange.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cmath>

#include "engine/system/HttpTransfer.h"

namespace Engine {
namespace {

constexpr long MAX_REDIRECTS = 16;

bool FlushToDisk(const std::filesystem::path& file) {
    // The stream offers no descriptor, so the file is opened again just for fsync.
    const int descriptor = open(file.c_str(), O_WRONLY | O_CLOEXEC);
    const bool isFlushed = descriptor >= 0 && fsync(descriptor) == 0;
    close(descriptor);
    return isFlushed;
}

}  // namespace

CurlExchange::CurlExchange(CURLM* session, std::shared_ptr<HttpTransfer> transfer)
    : m_session(session), m_transfer(std::move(transfer)) {
    SetSafetyOptions();
    SetQueryOptions();
    if (!m_transfer->Query.DownloadFile.empty()) {
        OpenDownload();
    }
    if (curl_multi_add_handle(m_session, m_handle.get()) != CURLM_OK) {
        // Reports the failure through the reply, so whoever waits for this transfer still sees it
        // end.
        Finish(CURLE_FAILED_INIT);
    }
}

CurlExchange::~CurlExchange() {
    // The handle must leave the session before it is cleaned up. Members then go in reverse order,
    // so the handle is freed before the header list it points to.
    curl_multi_remove_handle(m_session, m_handle.get());
    std::error_code ignored;
    // After a successful rename there is nothing left under this name, so only an unkept download
    // is deleted.
    std::filesystem::remove(m_partialFile, ignored);
}

bool CurlExchange::IsOver() const { return m_transfer->IsFinished || m_transfer->IsAborted; }

void CurlExchange::Finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(m_handle.get(), CURLINFO_RESPONSE_CODE, &status);
    if (result == CURLE_OK && status == 0) {
        status = HttpTransfer::OK_STATUS;  // A local file has no status of its own.
    }
    // An error status such as 404 leaves the target untouched, because its body is an error page
    // and not the file.
    const bool isDownloaded = result == CURLE_OK && status < HttpTransfer::FIRST_ERROR_STATUS && !m_partialFile.empty();
    if (isDownloaded && !m_transfer->IsAborted && !KeepDownload()) {
        result = CURLE_WRITE_ERROR;
    }

    m_transfer->Reply.Status = static_cast<int>(status);
    // Two ways lead here: curl refuses a declared size, or OnBytes stops a growing body, which
    // curl reports only as a write error. The flag tells that apart from a real one.
    if (result == CURLE_FILESIZE_EXCEEDED || m_transfer->Reply.IsTooLarge) {
        m_transfer->Reply.IsTooLarge = true;
        m_transfer->Reply.Body.clear();
        m_transfer->Reply.ConnectionError =
            fmt::format("The reply is larger than the {} bytes allowed", m_transfer->Query.MaxBodyBytes);
    } else if (result != CURLE_OK) {
        m_transfer->Reply.Body.clear();
        m_transfer->Reply.ConnectionError = curl_easy_strerror(result);
    }
    // Set last, because it announces that the reply is complete.
    m_transfer->IsFinished = true;
}

// The unnamed parameter is the item size, which curl always passes as 1. A return value other than
// count makes curl end the transfer.
std::size_t CurlExchange::OnBytes(char* bytes, std::size_t, std::size_t count, void* exchange) {
    auto& self = *static_cast<CurlExchange*>(exchange);
    curl_off_t expected = 0;
    curl_easy_getinfo(self.m_handle.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
    // An unknown length arrives as -1 and is stored as 0.
    self.m_transfer->ExpectedBytes = std::max<curl_off_t>(expected, 0);
    self.m_transfer->ReceivedBytes += static_cast<std::int64_t>(count);

    if (self.m_partialFile.empty()) {
        std::string& body = self.m_transfer->Reply.Body;
        // Subtracting avoids an overflowing sum, and the body never exceeds the limit: with 8 of
        // 10 bytes used, a block of 3 is refused.
        if (count > self.m_transfer->Query.MaxBodyBytes - body.size()) {
            self.m_transfer->Reply.IsTooLarge = true;
            return 0;  // Ends the transfer with a write error.
        }
        body.append(bytes, count);
        return count;
    }
    return self.m_download.write(bytes, static_cast<std::streamsize>(count)) ? count : 0;
}

void CurlExchange::SetSafetyOptions() {
    CURL* handle = m_handle.get();
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, m_transfer->Query.MayReadFiles ? "http,https,file" : "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, m_transfer->Query.FollowsRedirects ? 1L : 0L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    // Narrower than the list for the first address, so a redirect can never lead to a local file.
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
}

void CurlExchange::SetQueryOptions() {
    CURL* handle = m_handle.get();
    const HttpQuery& query = m_transfer->Query;
    curl_easy_setopt(handle, CURLOPT_URL, query.Url.c_str());
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &OnBytes);
    // curl keeps this raw pointer, so the exchange must stay at one address.
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, std::lround(query.Deadline() * 1000));
    if (query.DownloadFile.empty()) {
        // Refuses at once a reply that says how large it is; one that does not is stopped as it grows.
        curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(query.MaxBodyBytes));
    }
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, long{query.StallTimeout});
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, long{query.StallTimeout});
    // Together with the time above, this ends a transfer that stays below 1 byte a second for the
    // stall timeout.
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);

    if (query.PostBody) {
        // The explicit size lets the body contain NUL bytes. curl does not copy the body, which
        // therefore has to live as long as the transfer.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(query.PostBody->size()));
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, query.PostBody->data());
    }
    for (const auto& [name, value] : query.Headers) {
        // Appending returns the list's head, so ownership is released to the call and taken back
        // from its result.
        m_headers.reset(curl_slist_append(m_headers.release(), fmt::format("{}: {}", name, value).c_str()));
    }
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, m_headers.get());
}

void CurlExchange::OpenDownload() {
    // Numbered, because an aborted download of the same file may not have been cleared away yet.
    static std::atomic<unsigned> nextNumber = 0;
    const std::filesystem::path& target = m_transfer->Query.DownloadFile;
    // Staying in the target's directory keeps the later rename on one file system. For "a.png" the
    // first name is "a.png.0.part".
    m_partialFile = fmt::format("{}.{}.part", target.string(), nextNumber++);

    std::error_code reportedByTheFirstWrite;
    std::filesystem::create_directories(target.parent_path(), reportedByTheFirstWrite);
    m_download.open(m_partialFile, std::ios::binary);
}

bool CurlExchange::KeepDownload() {
    // Closing writes out the buffer and can fail, so the stream is tested afterwards. The flush
    // comes before the rename, so that the target's name never points to data still unwritten.
    m_download.close();
    if (!m_download || !FlushToDisk(m_partialFile)) {
        return false;
    }
    std::error_code error;
    std::filesystem::rename(m_partialFile, m_transfer->Query.DownloadFile, error);
    return !error;
}

}  // namespace Engine
