/*
 * Answers GETs and POSTs on any path with canned replies, over HTTP and, once ServeTls succeeds,
 * over HTTPS as well. Both servers get their handlers from one stored route function, so they
 * share the request list, replies, notices and faults. A request is recorded first, then a fault
 * may end it; a POST next runs its notices, and the path or query picks the reply, with "ok" as
 * the fallback. One mutex guards the lists that test threads read and change while the servers
 * run.
 */
#include "peers/services/ServicesStandIn.h"

#include <httplib.h>

#include <fcntl.h>

#include <algorithm>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "peers/faults/HttpFaults.h"

namespace peers {

struct ServicesStandIn::Impl {
    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::unique_ptr<httplib::SSLServer> tls;
    std::thread tlsThread;
    int tlsPort = 0;
    // Registers the handlers and socket options on a server; kept so that ServeTls can give the
    // HTTPS server the same behaviour later.
    std::function<void(httplib::Server&)> route;
    mutable std::mutex mu;
    mutable std::condition_variable cv;
    std::vector<Request> requests;
    std::map<std::string, std::string> feedbackLists;
    // Empty means that an upload is answered with the posted image itself.
    std::string uploadReply;
    // Path endings with the callbacks to run for POSTs whose path ends that way.
    std::vector<std::pair<std::string, std::function<void(const Request&)>>> notices;
    PeerFaults faults;
    std::atomic<bool> stopping{false};
    // Set when a server's listening loop has returned.
    std::atomic<bool> listened{false}, tlsListened{false};

    // Stores the request and wakes WaitFor, then returns its own copy, which the caller can use
    // without the lock. The body comes as a parameter because POST bodies are read through a
    // content reader, not from req.body. The query is parsed from the raw target, which keeps the
    // fields' order and repeats.
    Request Record(const httplib::Request& req, const std::string& body, std::vector<Part> parts) {
        Request r;
        r.method = req.method;
        r.path = req.path;
        const auto q = req.target.find('?');
        if (q != std::string::npos) r.query = ParseQuery(req.target.substr(q + 1));
        if (req.method == "POST" && !req.is_multipart_form_data()) r.form = ParseQuery(body);
        r.parts = std::move(parts);
        {
            std::lock_guard<std::mutex> lock(mu);
            requests.push_back(r);
        }
        cv.notify_all();
        return r;
    }
};

// URL-encoded fields are searched before multipart parts and the first match wins. An absent field
// and an empty one both give "".
std::string ServicesStandIn::Request::Form(const std::string& name) const {
    for (const auto& [k, v] : form)
        if (k == name) return v;
    for (const auto& p : parts)
        if (p.name == name) return p.content;
    return {};
}

std::string ServicesStandIn::Request::Query(const std::string& name) const {
    for (const auto& [k, v] : query)
        if (k == name) return v;
    return {};
}

// Splits first and decodes after, so an encoded "&" or "=" stays inside its value; "+" becomes a
// space. "a=1&&b&c=x=y" gives (a,"1"), (b,""), (c,"x=y"): empty pieces are skipped, a name without
// "=" gets an empty value, and just the first "=" separates.
ServicesStandIn::Fields ServicesStandIn::ParseQuery(const std::string& text) {
    Fields out;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('&', start);
        if (end == std::string::npos) end = text.size();
        const std::string part = text.substr(start, end - start);
        if (!part.empty()) {
            const size_t eq = part.find('=');
            const std::string k = part.substr(0, eq);
            const std::string v = eq == std::string::npos ? std::string() : part.substr(eq + 1);
            out.emplace_back(httplib::detail::decode_url(k, true), httplib::detail::decode_url(v, true));
        }
        start = end + 1;
    }
    return out;
}

namespace {

// The length test comes first because the subtraction would wrap around for a text shorter than
// the ending.
bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::string FieldOf(const ServicesStandIn::Fields& fields, const std::string& name) {
    for (const auto& [k, v] : fields)
        if (k == name) return v;
    return {};
}

// Finds a bare word in the query: "?card" and "?card=" match, "?card=1" does not.
bool HasWord(const ServicesStandIn::Fields& query, const std::string& word) {
    for (const auto& [k, v] : query)
        if (k == word && v.empty()) return true;
    return false;
}

}  // namespace

// The web service's card activities: a post to "<address>?paycard" answers the totals
// ("tcyb" 1 cumulative, 2 today, 3 since opening) or a group's demo tiers ("cust" 1, 3-6);
// "<address>?card" hands out a code for the tier type. Anything else is not a card post.
std::string ServicesStandIn::CardAnswer(const httplib::Request& req, const std::string& body) {
    // An empty result tells the caller that this is not a card request, so it goes on to its
    // fallback reply.
    if (req.method != "POST") return {};
    const auto q = req.target.find('?');
    const Fields query = q == std::string::npos ? Fields{} : ParseQuery(req.target.substr(q + 1));
    const Fields form = ParseQuery(body);
    // "card" is tested before "paycard" and wins if both are present. With tp=21 and cid=5 the
    // reply is {"r":1,"tp":21,"card":"DEMO-21-5"}; a missing tp is sent as the number 0.
    if (HasWord(query, "card")) {
        const std::string tp = FieldOf(form, "tp");
        return R"({"r":1,"tp":)" + (tp.empty() ? std::string("0") : tp) + R"(,"card":"DEMO-)" + tp + "-" +
               FieldOf(form, "cid") + R"("})";
    }
    if (!HasWord(query, "paycard")) return {};
    const std::string tcyb = FieldOf(form, "tcyb");
    if (tcyb == "1") return R"({"tcyb":680})";
    if (tcyb == "2") return R"({"tcyb_day":60})";
    if (tcyb == "3") return R"({"tcyb_kf":300})";
    const std::string cust = FieldOf(form, "cust");
    // Tiers of one group: a window from 2026-01-01 for thirty days, thresholds 60 and 300.
    auto tiers = [](int tp, int functp) {
        // Builds two tiers with consecutive types and the same functp: tiers(101, 1) gives type
        // 101 with threshold 60 and card "DEMO-101", then type 102 with threshold 300 and card
        // "DEMO-102".
        std::string out = "[";
        for (int i = 0; i < 2; ++i) {
            const int par = i == 0 ? 60 : 300;
            if (i) out += ",";
            out += R"({"tp":)" + std::to_string(tp + i) + R"(,"functp":)" + std::to_string(functp) +
                   R"(,"funcpar":)" + std::to_string(par) +
                   R"(,"funcstm":1767225600,"funcetm":1769817600,"maxcnt":1,"cards":["DEMO-)" +
                   std::to_string(tp + i) + R"("]})";
        }
        return out + "]";
    };
    if (cust == "1") return tiers(101, 1);
    if (cust == "3") return tiers(21, 2);
    if (cust == "4") return tiers(41, 4);
    if (cust == "5") return tiers(51, 5);
    if (cust == "6") return tiers(61, 6);
    // Reached for other groups, such as cust "2". The text is not empty, so the request still
    // counts as a card post and is answered with this error.
    return R"({"error":"unknown request"})";
}

ServicesStandIn::ServicesStandIn(int port) : impl_(std::make_unique<Impl>()) {
    // The common path of both request kinds. The order matters: recording comes before faults so
    // that failed requests can be awaited too, and notices come after faults so that a request
    // ended by a fault triggers none.
    auto answer = [this](const httplib::Request& req, httplib::Response& res, const std::string& body,
                         std::vector<Part> parts) {
        // Copied out here because the parts are moved into the record below; if several parts are
        // named "image", the last one is kept.
        std::string image;
        for (const auto& p : parts)
            if (p.name == "image") image = p.content;
        const Request recorded = impl_->Record(req, body, std::move(parts));
        if (ApplyHttpFault(impl_->faults, req.path, res, impl_->stopping)) return;
        if (req.method == "POST") {
            std::vector<std::function<void(const Request&)>> hit;
            {
                // The matching notices are copied under the lock and called after it is released.
                // The mutex is not recursive, so a notice that calls Requests() or
                // SetFeedbackList() would otherwise deadlock. They run on the server's thread,
                // before the reply is set.
                std::lock_guard<std::mutex> lock(impl_->mu);
                for (const auto& [path, notice] : impl_->notices)
                    if (EndsWith(req.path, path)) hit.push_back(notice);
            }
            for (const auto& notice : hit) notice(recorded);
        }
        static const std::string kList = "/gameFeedback/getFeedbackUserList";
        // Compared by ending, so the service can sit under any leading path.
        if (EndsWith(req.path, kList)) {
            const auto form = ParseQuery(body);
            std::string uname;
            for (const auto& [k, v] : form)
                if (k == "uname") uname = v;
            std::lock_guard<std::mutex> lock(impl_->mu);
            auto it = impl_->feedbackLists.find(uname);
            res.set_content(it != impl_->feedbackLists.end() ? it->second : std::string(R"({"error":"no such user"})"),
                            "application/json");
            return;
        }
        static const std::string kUpload = "/upload/playerUpload";
        if (EndsWith(req.path, kUpload)) {
            std::string reply;
            {
                std::lock_guard<std::mutex> lock(impl_->mu);
                reply = impl_->uploadReply;
            }
            // Without a set reply the picture is echoed; a post with no "image" part then gets an
            // empty body.
            res.set_content(reply.empty() ? image : reply, "image/png");
            return;
        }
        if (const std::string card = CardAnswer(req, body); !card.empty()) {
            res.set_content(card, "application/json");
            return;
        }
        res.set_content("ok", "text/plain");
    };
    // The lambda holds its own copy of answer, so it stays usable after the constructor returns.
    impl_->route = [answer](httplib::Server& server) {
        server.Get(".*",
                   [answer](const httplib::Request& req, httplib::Response& res) { answer(req, res, req.body, {}); });
        // Multipart parts are read as they arrive, so their order is kept.
        server.Post(".*", [answer](const httplib::Request& req, httplib::Response& res,
                                   const httplib::ContentReader& reader) {
            std::string body;
            std::vector<Part> parts;
            if (req.is_multipart_form_data()) {
                // The first callback opens a part with empty content when its header arrives; the
                // second appends data to the newest part, as content may come in several pieces.
                // Returning true keeps the reader going.
                reader(
                    [&](const httplib::MultipartFormData& file) {
                        parts.push_back(Part{file.name, {}, file.filename, file.content_type});
                        return true;
                    },
                    [&](const char* data, size_t len) {
                        if (!parts.empty()) parts.back().content.append(data, len);
                        return true;
                    });
            } else {
                reader([&](const char* data, size_t len) {
                    body.append(data, len);
                    return true;
                });
            }
            answer(req, res, body, std::move(parts));
        });
        // The client is started by the tests: the listening socket must not leak into it.
        server.set_socket_options([](socket_t sock) {
            // Setting this callback replaces the library's own socket options, so address reuse
            // has to be requested here again.
            int yes = 1;
            setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
            ::fcntl(sock, F_SETFD, FD_CLOEXEC);
        });
    };
    // Has to precede the bind, since the socket options are applied when the listening socket is
    // created.
    impl_->route(impl_->server);
    // A port of 0 or below asks for a free one. A failed bind leaves -1, which callers see through
    // port().
    impl_->port = port > 0 ? (impl_->server.bind_to_port("127.0.0.1", port) ? port : -1)
                           : impl_->server.bind_to_any_port("127.0.0.1");
    // The constructor does not wait for the loop to start. The flag is set however the loop ends,
    // so that the destructor's wait also finishes when listening failed.
    impl_->thread = std::thread([this] {
        impl_->server.listen_after_bind();
        impl_->listened = true;
    });
}

namespace {

// A stop before the listening loop has started is lost and the loop would run on for ever: wait
// for the loop to run (or to have given up) before stopping it.
void StopListening(httplib::Server& server, const std::thread& thread, const std::atomic<bool>& listened) {
    // No thread means that listening was never begun, so there is no loop to wait for.
    if (!thread.joinable()) return;
    while (!listened && !server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (!listened) server.stop();
}

}  // namespace

// Both servers are told to stop before either thread is joined, and both joins finish before impl_
// is released, because the handlers use it. The stopping flag is raised first, as running fault
// handlers are given it.
ServicesStandIn::~ServicesStandIn() {
    impl_->stopping = true;
    StopListening(impl_->server, impl_->thread, impl_->listened);
    if (impl_->tls) StopListening(*impl_->tls, impl_->tlsThread, impl_->tlsListened);
    if (impl_->thread.joinable()) impl_->thread.join();
    if (impl_->tlsThread.joinable()) impl_->tlsThread.join();
}

// Meant to be called once: a later call ignores its files and reports the first outcome, so a
// failed start is not retried. False means an unusable certificate or key, or no port; no thread
// is started then, and the destructor copes with that.
bool ServicesStandIn::ServeTls(const std::string& certFile, const std::string& keyFile) {
    if (impl_->tls) return impl_->tlsPort > 0;
    impl_->tls = std::make_unique<httplib::SSLServer>(certFile.c_str(), keyFile.c_str());
    if (!impl_->tls->is_valid()) return false;
    // Same handlers as the HTTP server, so HTTPS requests land in the same list and meet the same
    // faults.
    impl_->route(*impl_->tls);
    impl_->tlsPort = impl_->tls->bind_to_any_port("127.0.0.1");
    if (impl_->tlsPort <= 0) return false;
    impl_->tlsThread = std::thread([this] {
        impl_->tls->listen_after_bind();
        impl_->tlsListened = true;
    });
    return true;
}

int ServicesStandIn::tlsPort() const { return impl_->tlsPort; }

// Useful after ServeTls has returned true; before that the port in the address is 0.
std::string ServicesStandIn::TlsUrl(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(impl_->tlsPort) + path;
}

// Replaces an earlier list for the same name; the text is sent as given, without being parsed.
void ServicesStandIn::SetFeedbackList(const std::string& uname, std::string json) {
    std::lock_guard<std::mutex> lock(impl_->mu);
    impl_->feedbackLists[uname] = std::move(json);
}

// Setting an empty body brings back the echo of the posted image.
void ServicesStandIn::SetUploadReply(std::string body) {
    std::lock_guard<std::mutex> lock(impl_->mu);
    impl_->uploadReply = std::move(body);
}

// Notices add up: several whose endings match one path all run, in the order they were added. Each
// stays registered for the life of the service.
void ServicesStandIn::OnPost(std::string path, std::function<void(const Request&)> notice) {
    std::lock_guard<std::mutex> lock(impl_->mu);
    impl_->notices.emplace_back(std::move(path), std::move(notice));
}

PeerFaults& ServicesStandIn::faults() { return impl_->faults; }

int ServicesStandIn::port() const { return impl_->port; }

std::string ServicesStandIn::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(impl_->port) + path;
}

// Returns a snapshot, so the caller can walk it while new requests arrive.
std::vector<ServicesStandIn::Request> ServicesStandIn::Requests() const {
    std::lock_guard<std::mutex> lock(impl_->mu);
    return impl_->requests;
}

// Counts the requests of both servers since construction, so n has to include earlier ones: to
// await one more after three, pass 4. Returns false if the timeout passes with fewer.
bool ServicesStandIn::WaitFor(size_t n, std::chrono::milliseconds timeout) const {
    std::unique_lock<std::mutex> lock(impl_->mu);
    return impl_->cv.wait_for(lock, timeout, [&] { return impl_->requests.size() >= n; });
}

}  // namespace peers
