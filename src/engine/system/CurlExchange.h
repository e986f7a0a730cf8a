#pragma once

// Private to HttpTransport: it brings in curl.

#include <curl/curl.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace Engine {

struct HttpTransfer;

/// One transfer as curl sees it. Destroying it before Finish abandons the transfer and its partial download.
class CurlExchange {
public:
    CurlExchange(CURLM* session, std::shared_ptr<HttpTransfer> transfer);
    CurlExchange(const CurlExchange&) = delete;
    CurlExchange& operator=(const CurlExchange&) = delete;
    ~CurlExchange();

    bool Uses(const CURL* handle) const { return m_handle.get() == handle; }
    bool IsOver() const;

    /// Hands the outcome to the main thread.
    void Finish(CURLcode result);

private:
    static std::size_t OnBytes(char* bytes, std::size_t, std::size_t count, void* exchange);

    void SetSafetyOptions();
    void SetQueryOptions();
    void OpenDownload();
    bool KeepDownload();

    CURLM* m_session;
    std::shared_ptr<HttpTransfer> m_transfer;
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> m_headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, void (*)(CURL*)> m_handle{curl_easy_init(), curl_easy_cleanup};
    std::filesystem::path m_partialFile;  ///< Beside the download's target, which only a whole reply replaces.
    std::ofstream m_download;
};

}  // namespace Engine
