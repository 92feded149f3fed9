#pragma once
// One request type for http://, https:// and file:// URLs. Create it with Get or Post, start
// it with Send, then poll isDone() once per frame; web::PollAll() (called once per frame by
// the runtime) moves every request on without blocking. file:// is served by the engine
// itself and only from the data and package folders. Main thread only.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/AsyncOperation.h"
#include "engine/web/WebForm.h"

namespace engine {

class AssetBundle;
class Texture2D;

class WebRequest : public AsyncOperation, public std::enable_shared_from_this<WebRequest> {
public:
    using Bytes = std::vector<uint8_t>;

    static std::shared_ptr<WebRequest> Get(std::string url);
    // URL-encoded, or multipart when the form holds a binary part.
    static std::shared_ptr<WebRequest> Post(std::string url, const WebForm& form);
    // A raw body with its content type.
    static std::shared_ptr<WebRequest> Post(std::string url, std::string body, std::string contentType);

    ~WebRequest() override;
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // Before Send. A header with CR or LF in it is refused (logged).
    void SetRequestHeader(std::string name, std::string value);
    // Whole-transfer timeout in seconds for this request (0: the default setting).
    void SetTimeout(double seconds) { timeout_ = seconds; }
    // Response size cap for this request (0: the default setting).
    void SetMaxResponseBytes(uint64_t bytes) { maxBytes_ = bytes; }

    // For a query that carries personal data: the request's own log lines name the URL
    // without its query (and fragment).
    void HideQueryInLog() { queryInLog_ = false; }
    // The URL as the request's log lines write it.
    std::string LoggedUrl() const;

    // Starts the request; returns it for chaining. A second call does nothing.
    std::shared_ptr<WebRequest> Send();
    // Stops a running request; it ends failed with "Request aborted".
    void Abort();
    // Stops it and frees the response.
    void Dispose();

    const std::string& url() const { return url_; }
    const std::string& method() const { return method_; }
    // HTTP status (200, 404, ...); 0 before an answer or when no answer came.
    long responseCode() const { return status_; }
    // The response body (kept for HTTP error statuses too).
    const Bytes& bytes() const { return body_; }
    std::string text() const { return std::string(body_.begin(), body_.end()); }
    uint64_t downloadedBytes() const { return body_.size(); }
    float downloadProgress() const { return progress(); }
    float uploadProgress() const { return uploadProgress_; }
    // Case-insensitive; empty when absent.
    std::string GetResponseHeader(std::string_view name) const;
    // True when the request failed before an HTTP answer (connection, TLS, timeout, file).
    bool isNetworkError() const { return isDone() && !error().empty() && status_ == 0; }
    bool isHttpError() const { return isDone() && status_ >= 400; }

    // The body decoded as PNG or JPEG (decoded once); null (logged) when it is not an image.
    std::shared_ptr<Texture2D> texture();
    // The body opened as a bundle (opened once); null (logged) when it is not one.
    std::shared_ptr<AssetBundle> assetBundle();

    // Internal: driven by the poller.
    struct Transfer;

private:
    WebRequest(std::string url, std::string method);
    void StartHttp();
    void StartFile();
    void ServeFile();
    void FinishHttp(int curlCode);
    void ReleaseTransfer();
    bool AppendBody(const char* data, size_t size);
    void OnHeaderLine(std::string_view line);
    uint64_t EffectiveMaxBytes() const;
    friend struct WebPoller;

    std::string url_;
    std::string method_;
    std::string body_out_;
    std::string contentType_;
    WebForm form_;
    bool multipart_ = false;
    std::vector<std::pair<std::string, std::string>> requestHeaders_;
    std::vector<std::pair<std::string, std::string>> responseHeaders_;
    double timeout_ = 0;
    uint64_t maxBytes_ = 0;
    bool sent_ = false;
    bool queryInLog_ = true;
    bool tooLarge_ = false;
    long status_ = 0;
    float uploadProgress_ = 0;
    Bytes body_;
    std::unique_ptr<Transfer> transfer_;
    std::shared_ptr<Texture2D> texture_;
    std::shared_ptr<AssetBundle> bundle_;
    bool bundleTried_ = false;
};

namespace web {

// Moves every running request on: never blocks (no waiting on sockets). Once per frame.
void PollAll();
// Requests started and not yet done.
size_t ActiveCount();
// Waits up to maxMs for network activity of the running requests. For tests and for
// waiting on a peer outside the frame loop; never call it inside a frame.
void WaitForActivity(int maxMs);

}  // namespace web

}  // namespace engine
