#pragma once
// The account service on loopback over HTTPS for tests and the demo. Answers the direct login
// form (POST /login) and the SDK login form (POST /sdklogin) with the server list, the
// account's login records, the account name and its flags, or with the failure reply; and the
// registration form (POST /reg), which adds a new account or refuses a taken name. Every
// form is recorded with its fields in the order they came; passwords are compared, never
// printed. Also the chat-content check (POST /checkChatV2.php): its fields recorded in order, the
// signature checked against the shared key (403 when it does not match), the verdict "0" for a
// line holding a refused word and "1" otherwise. Beside it, on its own plain-HTTP loopback port,
// the listed servers' back-stage portrait service (see backstagePort): every server entry that
// names no back stage of its own is sent with this one's address. Runs its own threads; every
// method is thread-safe.
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "peers/faults/PeerFaults.h"

namespace peers {

class LoginServiceStandIn {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;
    struct Request {
        std::string path;
        Fields fields;
        // The value of a field ("" when absent).
        std::string Field(const std::string& name) const;
    };
    struct Account {
        std::string name, password;
        int adult = 1;
        int superAccount = 0;
        // "serverno" of the servers where the account has logged in.
        std::vector<int> loginServers;
        // The account's role on those servers as the login records give it: its level (text),
        // career (text) and gender.
        std::string roleLevel = "1";
        std::string roleCareer = "1";
        int roleGender = 0;
    };

    // Listens on 127.0.0.1 (the given port, or a free one) with the PEM certificate and key.
    LoginServiceStandIn(const std::string& certFile, const std::string& keyFile, int port = 0);
    ~LoginServiceStandIn();
    LoginServiceStandIn(const LoginServiceStandIn&) = delete;
    LoginServiceStandIn& operator=(const LoginServiceStandIn&) = delete;

    int port() const;
    // The back-stage portrait service: http://127.0.0.1:backstagePort()/backstage/upload/...
    // (playerUpload stores the posted picture and answers it, playerDownload answers the stored
    // one or 404); its requests are recorded with the others.
    static constexpr const char* kBackstageName = "backstage";
    int backstagePort() const;
    // Faults per request path (the shared stand-in options --fail and --corrupt).
    PeerFaults& faults();
    // https://127.0.0.1:PORT + path
    std::string Url(const std::string& path) const;

    // Adds an account; one of a name already there is replaced.
    void AddAccount(Account account);
    // The identity check (GET /soap/index.php) answers "res" 0 this many times, then 1; the
    // record service (GET /record) answers this "dbset".
    void SetIdentityChecks(int pending, std::string recordState = "1");
    // The "gameConfigList" of every successful reply.
    void SetServers(nlohmann::json gameConfigList);
    // One server entry with the keys the client reads.
    static nlohmann::json ServerEntry(int serverno, int group, const std::string& groupName, const std::string& site,
                                      int64_t openServerDate, int state, const std::string& host, int gamePort);

    // The chat check's signing key and the words whose lines it refuses.
    void SetChatCheck(std::string key, std::vector<std::string> refusedWords);
    // A fixed reply body for every signed check instead of the verdict (empty: the verdict).
    void SetChatCheckReply(std::string body);
    // The check's verdict body for these fields, or nothing when the signature is wrong.
    std::optional<std::string> ChatVerdict(const Fields& fields) const;

    std::vector<Request> Requests() const;
    bool WaitForRequests(size_t n, std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;

    // The reply to a form: the success reply for a known account and password, else the
    // failure reply of the form's kind ({"error":1} or {"r":1}).
    nlohmann::json Reply(const std::string& path, const Fields& fields) const;

    // Splits an URL-encoded body into its fields, in order.
    static Fields ParseForm(const std::string& body);

private:
    void StartBackstage();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace peers
