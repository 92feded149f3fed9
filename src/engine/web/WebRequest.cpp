/*
 * Runs HTTP requests through curl's multi interface and serves file URLs from disk. Send chooses
 * by scheme: StartHttp hands a configured easy handle to the shared WebPoller, while StartFile
 * only queues the request. Both then wait for web::PollAll, which drives curl, passes ended
 * transfers to FinishHttp and reads queued files in ServeFile. During a transfer curl's callbacks
 * put body bytes and header lines straight into the request, so ReleaseTransfer has to detach it
 * from curl before it is destroyed.
 */
#include "engine/web/WebRequest.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <deque>
#include <fstream>
#include <unordered_map>

#include <curl/curl.h>

#include "engine/KeptList.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/asset/Texture2D.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/web/WebSettings.h"

namespace engine {

// The curl objects one HTTP request owns from StartHttp until ReleaseTransfer. Curl keeps pointers
// to errbuf, mime and headers, so they must outlive the easy handle's use.
struct WebRequest::Transfer {
    CURL* easy = nullptr;
    curl_mime* mime = nullptr;
    curl_slist* headers = nullptr;
    char errbuf[CURL_ERROR_SIZE] = {};
};

namespace {

struct StatusText {
    long code;
    const char* text;
};

constexpr std::array<StatusText, 22> kStatusTexts{{
    {400, "Bad Request"},          {401, "Unauthorized"},         {402, "Payment Required"},
    {403, "Forbidden"},            {404, "Not Found"},            {405, "Method Not Allowed"},
    {406, "Not Acceptable"},       {408, "Request Timeout"},      {409, "Conflict"},
    {410, "Gone"},                 {411, "Length Required"},      {413, "Payload Too Large"},
    {414, "URI Too Long"},         {415, "Unsupported Media Type"}, {416, "Range Not Satisfiable"},
    {429, "Too Many Requests"},    {500, "Internal Server Error"}, {501, "Not Implemented"},
    {502, "Bad Gateway"},          {503, "Service Unavailable"},  {504, "Gateway Timeout"},
    {505, "HTTP Version Not Supported"},
}};

// Builds the error text from the code alone, with a fixed HTTP/1.1 prefix whatever version the
// server spoke. A code not in the table, such as 418, gives "HTTP/1.1 418 Error".
std::string HttpErrorText(long code) {
    for (const auto& s : kStatusTexts)
        if (s.code == code) return "HTTP/1.1 " + std::to_string(code) + " " + s.text;
    return "HTTP/1.1 " + std::to_string(code) + " Error";
}

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), s.begin(), [](char a, char b) {
               // std::tolower is undefined for negative values, hence the casts.
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

bool EqualsNoCase(std::string_view a, std::string_view b) { return a.size() == b.size() && StartsWithNoCase(a, b); }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

bool HasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

// Rounds to the nearest millisecond, so 1.5 gives 1500. Zero or less gives 0, which curl takes as
// no limit for the whole transfer and as its built-in default for connecting.
long CurlMillis(double seconds) { return seconds <= 0 ? 0L : long(seconds * 1000.0 + 0.5); }

}  // namespace

// The curl multi handle and every running request. Main thread only.
struct WebPoller {
    CURLM* multi = nullptr;
    // Raw pointers: ReleaseTransfer, which the destructor also calls, erases the entry before the
    // request goes away.
    std::unordered_map<CURL*, WebRequest*> running;
    // Weak, so queuing a file doesn't keep alive a request that its owner has dropped.
    std::vector<std::weak_ptr<WebRequest>> files;
    // The files one poll serves, its room kept so that a steady frame allocates nothing.
    KeptList<std::weak_ptr<WebRequest>> serving;

    static WebPoller& Get() {
        // Never destroyed: requests held in static storage may outlive any other static.
        static WebPoller* poller = [] {
            // Runs once, before the first easy handle is made, because StartHttp fetches the
            // poller first.
            curl_global_init(CURL_GLOBAL_DEFAULT);
            auto* p = new WebPoller();
            p->multi = curl_multi_init();
            return p;
        }();
        return *poller;
    }

    static size_t OnBody(char* data, size_t size, size_t n, void* user) {
        auto* req = static_cast<WebRequest*>(user);
        // Returning a count other than the one received makes curl stop the transfer with a write
        // error; this is how the size limit takes effect.
        return req->AppendBody(data, size * n) ? size * n : 0;
    }

    static size_t OnHeader(char* data, size_t size, size_t n, void* user) {
        static_cast<WebRequest*>(user)->OnHeaderLine(std::string_view(data, size * n));
        return size * n;
    }

    void Poll() {
        if (!running.empty()) {
            int still = 0;
            curl_multi_perform(multi, &still);
            int left = 0;
            // FinishHttp removes the handle, which invalidates msg, so the result is passed by
            // value and msg isn't touched afterwards. It also erases the entry from running, which
            // is why this loop walks curl's messages and not the map.
            while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
                if (msg->msg != CURLMSG_DONE) continue;
                auto it = running.find(msg->easy_handle);
                if (it == running.end()) continue;
                WebRequest* req = it->second;
                req->FinishHttp(int(msg->data.result));
            }
            // Finished requests have left the map by now, so this touches just those still under
            // way.
            for (auto& [easy, req] : running) {
                curl_off_t got = 0, total = -1, up = 0, upTotal = 0;
                curl_easy_getinfo(easy, CURLINFO_SIZE_DOWNLOAD_T, &got);
                curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
                curl_easy_getinfo(easy, CURLINFO_SIZE_UPLOAD_T, &up);
                curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_UPLOAD_T, &upTotal);
                // The length is 0 or negative when the server announced none, and progress then
                // stays as it was. The cap of 0.99 keeps a transfer that is still running from
                // reading as complete.
                if (total > 0) req->SetProgress(std::min(0.99f, float(double(got) / double(total))));
                if (upTotal > 0) req->uploadProgress_ = std::min(1.0f, float(double(up) / double(upTotal)));
            }
        }
        // Files asked for before this poll are served now; later ones wait for the next.
        if (files.empty()) return;
        KeptList<std::weak_ptr<WebRequest>>::Use use(serving);
        std::vector<std::weak_ptr<WebRequest>>& now = use.list();
        // The swap empties files before serving starts, so a request queued while these are served
        // goes into the next poll and not into the list being walked.
        now.swap(files);
        for (auto& w : now)
            if (auto req = w.lock()) req->ServeFile();
    }
};

WebRequest::WebRequest(std::string url, std::string method) : url_(std::move(url)), method_(std::move(method)) {}

WebRequest::~WebRequest() { ReleaseTransfer(); }

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::shared_ptr<WebRequest>(new WebRequest(std::move(url), "GET"));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, const WebForm& form) {
    std::shared_ptr<WebRequest> req(new WebRequest(std::move(url), "POST"));
    req->form_ = form;
    // A multipart body is built from form_ in StartHttp; a text-only form is encoded here, so
    // later changes to the caller's form have no effect either way.
    req->multipart_ = form.hasBinaryData();
    if (!req->multipart_) {
        req->body_out_ = form.UrlEncoded();
        req->contentType_ = "application/x-www-form-urlencoded";
    }
    return req;
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body, std::string contentType) {
    std::shared_ptr<WebRequest> req(new WebRequest(std::move(url), "POST"));
    req->body_out_ = std::move(body);
    // When empty, StartHttp adds no Content-Type header and curl sends its default for POST, the
    // URL-encoded form type.
    req->contentType_ = std::move(contentType);
    return req;
}

void WebRequest::SetRequestHeader(std::string name, std::string value) {
    // A line break would end the header and begin another, and a ':' in the name would move the
    // point where the value starts.
    if (name.empty() || HasLineBreak(name) || HasLineBreak(value) || name.find(':') != std::string::npos) {
        LogErrorF("web request {}: header '{}' refused (empty name, ':' or a line break)", LoggedUrl(), name);
        return;
    }
    // StartHttp has already copied the headers into curl's list by then.
    if (sent_) {
        LogWarningF("web request {}: header '{}' set after Send is ignored", LoggedUrl(), name);
        return;
    }
    requestHeaders_.emplace_back(std::move(name), std::move(value));
}

// A request's own limit of 0 means the limit from the settings.
uint64_t WebRequest::EffectiveMaxBytes() const { return maxBytes_ ? maxBytes_ : web::GetSettings().maxResponseBytes; }

std::shared_ptr<WebRequest> WebRequest::Send() {
    // Needs the request to be owned by a shared_ptr, as Get and Post arrange.
    auto self = shared_from_this();
    // A request runs once; a repeated Send, or one after Abort, just returns it.
    if (sent_) return self;
    sent_ = true;
    if (StartsWithNoCase(url_, "http://") || StartsWithNoCase(url_, "https://")) {
        StartHttp();
    } else if (StartsWithNoCase(url_, "file:")) {
        StartFile();
    } else {
        LogErrorF("web request {}: unsupported URL scheme", LoggedUrl());
        Fail("Unsupported URL");
    }
    return self;
}

void WebRequest::StartFile() {
    if (method_ != "GET") {
        LogErrorF("web request {}: only GET is served for file URLs", LoggedUrl());
        Fail("Unsupported method for file URL");
        return;
    }
    // Reading waits for the next poll, so a valid file request is never served inside Send.
    WebPoller::Get().files.push_back(weak_from_this());
}

void WebRequest::ServeFile() {
    // A request aborted after Send stays in the queue until this poll.
    if (isDone()) return;
    // "file:" then any number of slashes, then an absolute path.
    std::string_view rest = std::string_view(url_).substr(5);
    while (!rest.empty() && rest.front() == '/') rest.remove_prefix(1);
    // Drops a query or fragment: /data/a.json?v=2 reads /data/a.json.
    if (auto q = rest.find_first_of("?#"); q != std::string_view::npos) rest = rest.substr(0, q);
    std::filesystem::path file = std::filesystem::path("/") / std::string(rest);

    std::error_code ec;
    // Resolves ".." and symbolic links before the folder check, so the check sees the real target.
    // The weak form accepts a path whose end doesn't exist, which lets a missing file reach the
    // 404 below.
    auto real = std::filesystem::weakly_canonical(file, ec);
    auto allowed = [&](const std::filesystem::path& dir) {
        std::error_code e2;
        // The root is resolved the same way as the file, or a folder reached through a link would
        // not match. An empty folder name stands for the current directory.
        auto root = std::filesystem::weakly_canonical(dir.empty() ? std::filesystem::path(".") : dir, e2);
        if (e2) root = std::filesystem::absolute(dir, e2);
        return !e2 && paths::IsInside(real, root);
    };
    if (ec || (!allowed(paths::DataFolder()) && !allowed(paths::PackageFolder()))) {
        LogErrorF("web request {}: file outside the data and package folders refused", LoggedUrl());
        status_ = 403;
        Fail("Access to " + file.string() + " refused");
        return;
    }
    // Directories and other special files end here too, as not found.
    if (!std::filesystem::is_regular_file(real, ec)) {
        status_ = 404;
        Fail("404 Not Found");
        return;
    }
    auto size = std::filesystem::file_size(real, ec);
    // Checked before body_ is resized, so an oversized file costs no memory.
    if (ec || size > EffectiveMaxBytes()) {
        LogErrorF("web request {}: file of {} bytes exceeds the response size limit", LoggedUrl(), size);
        status_ = 413;
        Fail("Response exceeds the size limit");
        return;
    }
    std::ifstream in(real, std::ios::binary);
    body_.resize(size);
    // A file that shrank since its size was taken gives a short read, which counts as a failure;
    // the partial body is dropped.
    if (!in || !in.read(reinterpret_cast<char*>(body_.data()), std::streamsize(size))) {
        body_.clear();
        LogErrorF("web request {}: cannot read the file", LoggedUrl());
        status_ = 500;
        Fail("Cannot read " + file.string());
        return;
    }
    status_ = 200;
    Complete();
}

// Sets up the easy handle and gives it to the poller. The handle goes into transfer_ as soon as it
// exists, so ReleaseTransfer can clean up from there on.
void WebRequest::StartHttp() {
    auto& poller = WebPoller::Get();
    const auto& s = web::GetSettings();
    transfer_ = std::make_unique<Transfer>();
    CURL* e = curl_easy_init();
    if (!e) {
        transfer_.reset();
        Fail("Cannot create a transfer");
        return;
    }
    transfer_->easy = e;
    curl_easy_setopt(e, CURLOPT_URL, url_.c_str());
    // Keeps curl from using signals for its timeouts.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, transfer_->errbuf);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &WebPoller::OnBody);
    // Curl holds this raw pointer until the handle is released.
    curl_easy_setopt(e, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &WebPoller::OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, this);
    // Redirects stay on http(s): a server must not point us at local files.
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, s.maxRedirects);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, CurlMillis(s.connectTimeoutSeconds));
    // Covers the whole transfer, connecting included; a request's own timeout, when above 0,
    // replaces the setting.
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, CurlMillis(timeout_ > 0 ? timeout_ : s.timeoutSeconds));
    // Gives up when the speed stays below 1 byte per second for this long, which catches a dead
    // connection before the overall timeout. Curl takes whole seconds, so 2.5 becomes 3.
    if (s.stallSeconds > 0) {
        curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, long(s.stallSeconds + 0.5));
    }
    // Works on the length the server announces; AppendBody enforces the same limit on the bytes
    // that arrive, for responses that announce none.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(EffectiveMaxBytes()));
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!s.caFile.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, s.caFile.c_str());

    if (method_ == "POST") {
        if (multipart_) {
            curl_mime* mime = curl_mime_init(e);
            transfer_->mime = mime;
            for (const auto& f : form_.fields()) {
                curl_mimepart* part = curl_mime_addpart(mime);
                curl_mime_name(part, f.name.c_str());
                // The explicit size lets a part contain zero bytes.
                curl_mime_data(part, f.value.data(), f.value.size());
                if (f.binary) {
                    curl_mime_filename(part, f.fileName.c_str());
                    curl_mime_type(part, f.mimeType.c_str());
                }
            }
            // Curl writes the multipart Content-Type itself, since only it knows the boundary;
            // contentType_ is not used on this path.
            curl_easy_setopt(e, CURLOPT_MIMEPOST, mime);
            // No "Expect: 100-continue" round trip before large uploads.
            transfer_->headers = curl_slist_append(transfer_->headers, "Expect:");
        } else {
            curl_easy_setopt(e, CURLOPT_POST, 1L);
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body_out_.size()));
            // Curl doesn't copy this buffer, so body_out_ must stay unchanged until the transfer
            // is released. The size set above lets the body contain zero bytes.
            curl_easy_setopt(e, CURLOPT_POSTFIELDS, body_out_.data());
            if (!contentType_.empty())
                transfer_->headers =
                    curl_slist_append(transfer_->headers, ("Content-Type: " + contentType_).c_str());
        }
    }
    for (const auto& [name, value] : requestHeaders_)
        transfer_->headers = curl_slist_append(transfer_->headers, (name + ": " + value).c_str());
    // Curl keeps just the pointer to the list, so ReleaseTransfer frees it after the handle.
    if (transfer_->headers) curl_easy_setopt(e, CURLOPT_HTTPHEADER, transfer_->headers);

    if (curl_multi_add_handle(poller.multi, e) != CURLM_OK) {
        ReleaseTransfer();
        Fail("Cannot start the transfer");
        return;
    }
    // Registered only once curl has accepted the handle, so ActiveCount doesn't include a transfer
    // that failed to start.
    poller.running.emplace(e, this);
}

// Accepts a chunk whole or not at all: with a limit of 100 and 90 bytes held, 10 more fit and 11
// are refused. tooLarge_ lets FinishHttp tell this stop from other write errors.
bool WebRequest::AppendBody(const char* data, size_t size) {
    if (body_.size() + size > EffectiveMaxBytes()) {
        tooLarge_ = true;
        return false;
    }
    body_.insert(body_.end(), data, data + size);
    return true;
}

void WebRequest::OnHeaderLine(std::string_view line) {
    // Each response of a redirect chain starts with its status line; keep the last one's headers.
    if (StartsWithNoCase(line, "HTTP/")) {
        responseHeaders_.clear();
        return;
    }
    // Splits at the first colon, so colons inside a value survive. The blank line that ends the
    // headers has none and is skipped.
    auto colon = line.find(':');
    if (colon == std::string_view::npos) return;
    responseHeaders_.emplace_back(std::string(Trim(line.substr(0, colon))), std::string(Trim(line.substr(colon + 1))));
}

std::string WebRequest::GetResponseHeader(std::string_view name) const {
    // Searches from the end, so the last of several headers with the same name wins. A missing
    // header and an empty one both give an empty string.
    for (auto it = responseHeaders_.rbegin(); it != responseHeaders_.rend(); ++it)
        if (EqualsNoCase(it->first, name)) return it->second;
    return {};
}

std::string WebRequest::LoggedUrl() const {
    // Leaves the query and fragment out of the log unless queryInLog_ is set: /list?id=7 is logged
    // as /list.
    if (!queryInLog_) return url_.substr(0, url_.find_first_of("?#"));
    return url_;
}

void WebRequest::FinishHttp(int curlCode) {
    CURL* e = transfer_->easy;
    long code = 0;
    curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &code);
    // Copied before ReleaseTransfer frees errbuf. Curl can leave the buffer empty, and then its
    // general text for the code is used.
    std::string detail = transfer_->errbuf[0] ? transfer_->errbuf : curl_easy_strerror(CURLcode(curlCode));
    // Comes before Complete or Fail, so the request has already left the poller when its outcome
    // is set.
    ReleaseTransfer();
    status_ = code;
    if (curlCode == CURLE_OK) {
        // Curl counts an HTTP error status as a successful transfer, so it is turned into a
        // failure here. The body received with it isn't cleared at this point.
        if (code >= 400) {
            Fail(HttpErrorText(code));
        } else {
            uploadProgress_ = 1;
            Complete();
        }
        return;
    }
    // The limit shows up in two ways: AppendBody stopped the transfer, or curl refused the
    // announced length.
    if (tooLarge_ || curlCode == CURLE_FILESIZE_EXCEEDED) {
        LogErrorF("web request {}: response exceeds the limit of {} bytes", LoggedUrl(), EffectiveMaxBytes());
        Fail("Response exceeds the size limit");
        return;
    }
    LogWarningF("web request {} failed: {}", LoggedUrl(), detail);
    Fail(detail);
}

void WebRequest::ReleaseTransfer() {
    // Makes repeated calls harmless and lets file requests, which have no transfer, pass through.
    if (!transfer_) return;
    auto& poller = WebPoller::Get();
    if (transfer_->easy) {
        poller.running.erase(transfer_->easy);
        // The handle must leave the multi handle before its cleanup, and the mime parts and
        // headers it refers to are freed after it.
        curl_multi_remove_handle(poller.multi, transfer_->easy);
        curl_easy_cleanup(transfer_->easy);
    }
    if (transfer_->mime) curl_mime_free(transfer_->mime);
    if (transfer_->headers) curl_slist_free_all(transfer_->headers);
    transfer_.reset();
}

void WebRequest::Abort() {
    if (isDone()) return;
    ReleaseTransfer();
    // Makes a later Send do nothing, also when the request was never sent.
    sent_ = true;
    Fail("Request aborted");
}

void WebRequest::Dispose() {
    Abort();
    // Swapping with an empty buffer gives the memory back, which clear() need not do.
    Bytes().swap(body_);
    texture_.reset();
    bundle_.reset();
}

// Decodes the body on first use and keeps the result. A failed decode isn't remembered, so the
// next call tries and logs again.
std::shared_ptr<Texture2D> WebRequest::texture() {
    if (texture_) return texture_;
    if (!isDone() || body_.empty()) return nullptr;
    auto tex = std::make_shared<Texture2D>(url_);
    std::string error;
    if (!tex->TryLoadImage(body_, error)) {
        LogErrorF("web request {}: response is not an image: {}", LoggedUrl(), error);
        return nullptr;
    }
    texture_ = std::move(tex);
    return texture_;
}

std::shared_ptr<AssetBundle> WebRequest::assetBundle() {
    // The load is tried once, and a null result is kept. Calls made before the request is done
    // don't use up that one try.
    if (bundleTried_ || !isDone() || !error().empty()) return bundle_;
    bundleTried_ = true;
    bundle_ = AssetBundle::LoadFromMemory(body_, url_);
    return bundle_;
}

namespace web {

void PollAll() { WebPoller::Get().Poll(); }

size_t ActiveCount() {
    auto& p = WebPoller::Get();
    // A queued file counts until the next poll, even if its request has been aborted or dropped.
    return p.running.size() + p.files.size();
}

void WaitForActivity(int maxMs) {
    auto& p = WebPoller::Get();
    // Queued files need no waiting, and without running transfers curl_multi_poll would sleep the
    // full time for nothing.
    if (p.running.empty() || maxMs <= 0) return;
    // Returns early on socket activity but moves no data itself; the next PollAll does that.
    curl_multi_poll(p.multi, nullptr, 0, maxMs, nullptr);
}

}  // namespace web

}  // namespace engine
