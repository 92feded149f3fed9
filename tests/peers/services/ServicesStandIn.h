#pragma once
// The operator's back-stage services on loopback over HTTP for tests: every request is
// recorded (method, path, query, form fields and multipart parts in order) and answered "ok";
// the feedback list ("/gameFeedback/getFeedbackUserList" under any back-office name) answers
// the JSON list set for the form's "uname", or {"error": ...} when none is set; the head
// picture upload ("/upload/playerUpload" under any back-office name) answers the picture set
// by SetUploadReply, else the posted "image" part itself (the picture as stored); the card
// activities' "?paycard" and "?card" posts answer demo totals, tiers and codes; a post to a
// path with a notice set by OnPost (the payment callback) is handed to it after it is recorded.
// Faults by path (PeerFaults). Runs its own thread; every method is thread-safe. ServeTls adds
// an HTTPS twin on a second port with the same answers and the same record (the game's web
// service posts only over HTTPS).
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace peers {

class PeerFaults;
}  // namespace peers
namespace httplib {
struct Request;
}
namespace peers {

class ServicesStandIn {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;
    struct Part {
        std::string name, content, filename, contentType;
    };
    struct Request {
        std::string method, path;
        Fields query, form;
        std::vector<Part> parts;  // multipart bodies, in the order sent
        std::string Query(const std::string& name) const;
        std::string Form(const std::string& name) const;
    };

    explicit ServicesStandIn(int port = 0);
    ~ServicesStandIn();
    ServicesStandIn(const ServicesStandIn&) = delete;
    ServicesStandIn& operator=(const ServicesStandIn&) = delete;

    int port() const;
    // http://127.0.0.1:PORT + path
    std::string Url(const std::string& path) const;
    // Starts the HTTPS twin with the certificate and key (PEM files); false when it cannot listen.
    bool ServeTls(const std::string& certFile, const std::string& keyFile);
    // The twin's port (0 before ServeTls) and https://127.0.0.1:PORT + path.
    int tlsPort() const;
    std::string TlsUrl(const std::string& path) const;
    std::vector<Request> Requests() const;
    bool WaitFor(size_t n, std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
    // The feedback list answered for a user name (JSON text).
    void SetFeedbackList(const std::string& uname, std::string json);
    // The body answered to a head picture upload (the stored picture).
    void SetUploadReply(std::string body);
    // Hands every post to this path (its end, as the other paths) to notice, on the service's
    // thread; the answer stays "ok".
    void OnPost(std::string path, std::function<void(const Request&)> notice);
    PeerFaults& faults();

    // Splits "a=1&b=2" into its fields, in order, decoded.
    static Fields ParseQuery(const std::string& text);

private:
    static std::string CardAnswer(const httplib::Request& req, const std::string& body);
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace peers
