/*
 * Answers the account service's HTTPS requests on loopback: login, registration, identity and
 * record checks and the chat check, with a second plain HTTP server for portraits. Each handler
 * parses the fields, works out the reply from the state in Impl, records the request, wakes the
 * waiters and then lets the configured faults act before it answers. One mutex guards the
 * accounts, settings, pictures and recorded requests, as handlers run on the servers' threads
 * while a test changes or reads them. The constructor returns once the servers that got a port are
 * running, and the destructor stops and joins both.
 */
#include "peers/login/LoginServiceStandIn.h"

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include <httplib.h>
#include <openssl/evp.h>

#include "peers/faults/HttpFaults.h"

namespace peers {

// State shared by the test's thread and the handlers. The mutex covers the accounts, server list,
// requests, check settings and pictures; cv is notified after each recorded request. The mutex and
// cv are mutable so that const readers such as Requests and WaitForRequests can use them.
struct LoginServiceStandIn::Impl {
    std::unique_ptr<httplib::SSLServer> server;
    std::thread thread;
    int port = 0;
    mutable std::mutex mu;
    mutable std::condition_variable cv;
    std::vector<Account> accounts;
    nlohmann::json servers = nlohmann::json::array();
    std::vector<Request> requests;
    PeerFaults faults;
    // Atomic because the destructor sets it while handlers may be passing it to the fault code
    // without the mutex.
    std::atomic<bool> stopping{false};
    int pendingChecks = 0;
    std::string recordState = "1";
    std::string chatKey;
    std::vector<std::string> refusedWords;
    std::string chatReply;
    // The back-stage portrait service of the listed servers, plain HTTP on loopback: the
    // pictures it stores by game site and role id.
    std::unique_ptr<httplib::Server> backstage;
    std::thread backstageThread;
    int backstagePort = 0;
    std::map<std::string, std::string> pictures;
};

namespace {

// Returns -1 for a character that is no hex digit, which Decode uses to recognise a broken escape.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Undoes form encoding: "a%2Fb+c" becomes "a/b c", as 2 * 16 + 15 = 47 is the slash. An escape
// that is cut short or not hex stays as written, so "100%" and "%4" come back unchanged.
std::string Decode(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '+') {
            out += ' ';
        } else if (s[i] == '%' && i + 2 < s.size() && HexValue(s[i + 1]) >= 0 && HexValue(s[i + 2]) >= 0) {
            out += char(HexValue(s[i + 1]) * 16 + HexValue(s[i + 2]));
            // Skips the two digits; the loop's own step passes the percent sign.
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

// Gives 32 lower-case digits, the high half of each byte first, so 0xA7 becomes "a7". ChatVerdict
// compares this text exactly, so the case matters.
std::string Md5Hex(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(text.data(), text.size(), digest, &size, EVP_md5(), nullptr);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < size; ++i) {
        out += kHex[digest[i] >> 4];
        out += kHex[digest[i] & 15];
    }
    return out;
}

}  // namespace

// The first field of that name wins. A missing field and an empty one both give an empty string.
std::string LoginServiceStandIn::Request::Field(const std::string& name) const {
    for (const auto& [k, v] : fields)
        if (k == name) return v;
    return {};
}

// Splits at '&' and at the first '=' before decoding, so an encoded '&' or '=' inside a value does
// not break it apart. "a=1&&b" gives a with "1" and b with an empty value; the empty piece between
// is skipped. Order and duplicates are kept.
LoginServiceStandIn::Fields LoginServiceStandIn::ParseForm(const std::string& body) {
    Fields out;
    size_t start = 0;
    // Ends because start moves to one past the size after the last piece; an empty body makes a
    // single round that adds nothing.
    while (start <= body.size()) {
        size_t end = body.find('&', start);
        if (end == std::string::npos) end = body.size();
        std::string pair = body.substr(start, end - start);
        if (!pair.empty()) {
            size_t eq = pair.find('=');
            if (eq == std::string::npos)
                out.emplace_back(Decode(pair), "");
            else
                out.emplace_back(Decode(pair.substr(0, eq)), Decode(pair.substr(eq + 1)));
        }
        start = end + 1;
    }
    return out;
}

LoginServiceStandIn::LoginServiceStandIn(const std::string& certFile, const std::string& keyFile, int port)
    : impl_(std::make_unique<Impl>()) {
    impl_->server = std::make_unique<httplib::SSLServer>(certFile.c_str(), keyFile.c_str());
    // One request per connection, so no idle kept-open connection holds up the shutdown.
    impl_->server->set_keep_alive_max_count(1);
    // Serves both login paths; Reply tells them apart by the path.
    auto handle = [this](const httplib::Request& req, httplib::Response& res) {
        Request r{req.path, ParseForm(req.body)};
        // Must come before the lock below: Reply takes the same mutex, which is not recursive.
        nlohmann::json reply = Reply(r.path, r.fields);
        {
            std::lock_guard lock(impl_->mu);
            // Recorded before any fault is applied, so a test sees the request even when its
            // answer is held back or spoiled. The move empties r, which is why the code after it
            // uses req.path.
            impl_->requests.push_back(std::move(r));
        }
        impl_->cv.notify_all();
        // True means the fault has dealt with the response, and the normal answer is left out.
        if (ApplyHttpFault(impl_->faults, req.path, res, impl_->stopping)) return;
        std::string body = reply.dump();
        if (impl_->faults.Corrupt(req.path)) body = PeerFaults::Corrupted(std::move(body));
        res.set_content(body, "application/json");
    };
    impl_->server->Post("/login", handle);
    impl_->server->Post("/sdklogin", handle);
    // Registration: a new account name becomes an account that logs in (no servers entered
    // yet); a taken name is refused.
    impl_->server->Post("/reg", [this](const httplib::Request& req, httplib::Response& res) {
        Request r{req.path, ParseForm(req.body)};
        nlohmann::json reply;
        {
            std::lock_guard lock(impl_->mu);
            const std::string name = r.Field("username"), password = r.Field("password");
            // An empty name or password is refused in the same way as a taken name. Checking and
            // adding share one lock, so two registrations of one name at the same time cannot both
            // succeed.
            bool taken = name.empty() || password.empty();
            for (const Account& a : impl_->accounts) taken = taken || a.name == name;
            if (taken) {
                reply["error"] = 1;
            } else {
                impl_->accounts.push_back({name, password, 1, 0, {}});
                reply["account"] = name;
            }
            impl_->requests.push_back(std::move(r));
        }
        impl_->cv.notify_all();
        if (ApplyHttpFault(impl_->faults, req.path, res, impl_->stopping)) return;
        std::string body = reply.dump();
        if (impl_->faults.Corrupt(req.path)) body = PeerFaults::Corrupted(std::move(body));
        res.set_content(body, "application/json");
    });
    // The identity check: still checking ("res" 0) as often as set, then confirmed; and the
    // record service. Their query fields are recorded like a form's.
    auto handleGet = [this](const httplib::Request& req, httplib::Response& res) {
        // The fields are read from the raw target behind the '?', because ParseForm does the
        // decoding; without a query it gets an empty string and the request is recorded without
        // fields.
        const size_t q = req.target.find('?');
        Request r{req.path, ParseForm(q == std::string::npos ? std::string() : req.target.substr(q + 1))};
        nlohmann::json reply;
        {
            std::lock_guard lock(impl_->mu);
            if (req.path == "/soap/index.php") {
                // The answer is formed before the count goes down: with 2 pending, three requests
                // get 0, 0 and 1. The count is shared by all callers, whatever fields they send.
                reply["res"] = impl_->pendingChecks > 0 ? 0 : 1;
                if (impl_->pendingChecks > 0) --impl_->pendingChecks;
            } else {
                reply["dbset"] = impl_->recordState;
            }
            impl_->requests.push_back(std::move(r));
        }
        impl_->cv.notify_all();
        if (ApplyHttpFault(impl_->faults, req.path, res, impl_->stopping)) return;
        std::string body = reply.dump();
        if (impl_->faults.Corrupt(req.path)) body = PeerFaults::Corrupted(std::move(body));
        res.set_content(body, "application/json");
    };
    // The chat-content check: the percent-encoded fields are decoded once more before they are read.
    impl_->server->Post("/checkChatV2.php", [this](const httplib::Request& req, httplib::Response& res) {
        Request r{req.path, ParseForm(req.body)};
        // Worked out before the lock, as ChatVerdict takes the mutex itself. No value means the
        // signature did not match, which becomes the 403 below; otherwise the text is the answer's
        // body.
        const std::optional<std::string> verdict = ChatVerdict(r.fields);
        {
            std::lock_guard lock(impl_->mu);
            impl_->requests.push_back(std::move(r));
        }
        impl_->cv.notify_all();
        if (ApplyHttpFault(impl_->faults, req.path, res, impl_->stopping)) return;
        if (!verdict) {
            res.status = 403;
            res.set_content("bad sign", "text/plain");
            return;
        }
        res.set_content(*verdict, "text/plain");
    });
    impl_->server->Get("/soap/index.php", handleGet);
    impl_->server->Get("/record", handleGet);
    // Port 0 lets the system choose a free one. A given port that cannot be bound leaves the
    // stored port at 0, which the caller recognises through port(). Both forms bind to loopback.
    if (port == 0)
        impl_->port = impl_->server->bind_to_any_port("127.0.0.1");
    else if (impl_->server->bind_to_port("127.0.0.1", port))
        impl_->port = port;
    // Started after all handlers are registered. The thread uses the raw server pointer, which
    // holds because the destructor joins it before Impl goes. The wait that follows lets the
    // constructor return with a server that is already answering; it is skipped without a valid
    // port, as the server would never get to run.
    impl_->thread = std::thread([s = impl_->server.get()] { s->listen_after_bind(); });
    while (!impl_->server->is_running() && impl_->port > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    StartBackstage();
}

// The portrait service of the back stage: an upload (multipart "uid", "gameSite", "image",
// "length") stores the picture and answers it as stored; a download (form "uid", "gameSite")
// answers the stored picture, or 404 when that role has none. Both are recorded with their
// text fields.
void LoginServiceStandIn::StartBackstage() {
    impl_->backstage = std::make_unique<httplib::Server>();
    impl_->backstage->set_keep_alive_max_count(1);
    impl_->backstage->Post("/" + std::string(kBackstageName) + "/upload/playerUpload",
                           [this](const httplib::Request& req, httplib::Response& res) {
                               Request r{req.path, {}};
                               // Takes the text parts that are present, in this fixed order; an
                               // absent part gets no field.
                               for (const char* name : {"uid", "gameSite", "length"})
                                   if (req.has_file(name)) r.fields.emplace_back(name, req.get_file_value(name).content);
                               // A missing image part counts as an empty picture and is stored as
                               // such.
                               const std::string image = req.has_file("image") ? req.get_file_value("image").content : "";
                               {
                                   std::lock_guard lock(impl_->mu);
                                   // The key joins site and role, such as "site1/42", so equal
                                   // role ids on different sites stay apart. A further upload for
                                   // the same pair replaces the picture.
                                   impl_->pictures[r.Field("gameSite") + "/" + r.Field("uid")] = image;
                                   impl_->requests.push_back(std::move(r));
                               }
                               impl_->cv.notify_all();
                               if (ApplyHttpFault(impl_->faults, req.path, res, impl_->stopping)) return;
                               res.set_content(image, "image/png");
                           });
    impl_->backstage->Post("/" + std::string(kBackstageName) + "/upload/playerDownload",
                           [this](const httplib::Request& req, httplib::Response& res) {
                               Request r{req.path, ParseForm(req.body)};
                               // Optional so that a role with no picture is told from one whose
                               // stored picture is empty: the first gets the 404, the second an
                               // empty body.
                               std::optional<std::string> picture;
                               {
                                   std::lock_guard lock(impl_->mu);
                                   auto it = impl_->pictures.find(r.Field("gameSite") + "/" + r.Field("uid"));
                                   // Copied under the lock, so the answer can be written after it
                                   // is released, even if an upload replaces the picture
                                   // meanwhile.
                                   if (it != impl_->pictures.end()) picture = it->second;
                                   impl_->requests.push_back(std::move(r));
                               }
                               impl_->cv.notify_all();
                               if (ApplyHttpFault(impl_->faults, req.path, res, impl_->stopping)) return;
                               if (!picture) {
                                   res.status = 404;
                                   res.set_content("no picture", "text/plain");
                                   return;
                               }
                               res.set_content(*picture, "image/png");
                           });
    // The port is always one the system chooses; clients learn it from the server entries that
    // Reply completes.
    impl_->backstagePort = impl_->backstage->bind_to_any_port("127.0.0.1");
    // Same start as the main server: the thread borrows the raw pointer, and the wait returns once
    // the server runs or at once if no port was bound.
    impl_->backstageThread = std::thread([s = impl_->backstage.get()] { s->listen_after_bind(); });
    while (!impl_->backstage->is_running() && impl_->backstagePort > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// The flag goes first so that fault code in a running handler can see the shutdown. Each server is
// then stopped before its thread is joined, since listen_after_bind returns just after a stop. The
// joins have to come before Impl is destroyed: the handlers use it, and destroying a joinable
// std::thread ends the process.
LoginServiceStandIn::~LoginServiceStandIn() {
    impl_->stopping = true;
    impl_->server->stop();
    if (impl_->thread.joinable()) impl_->thread.join();
    if (impl_->backstage) impl_->backstage->stop();
    if (impl_->backstageThread.joinable()) impl_->backstageThread.join();
}

int LoginServiceStandIn::backstagePort() const { return impl_->backstagePort; }

PeerFaults& LoginServiceStandIn::faults() { return impl_->faults; }

// Zero or less when the server could not bind.
int LoginServiceStandIn::port() const { return impl_->port; }

// The path needs its leading slash, as nothing is put between it and the port.
std::string LoginServiceStandIn::Url(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(impl_->port) + path;
}

// Sets how many identity checks answer "still checking" from now on, replacing what was left of an
// earlier count, and the "dbset" value of the record service.
void LoginServiceStandIn::SetIdentityChecks(int pending, std::string recordState) {
    std::lock_guard lock(impl_->mu);
    impl_->pendingChecks = pending;
    impl_->recordState = std::move(recordState);
}

void LoginServiceStandIn::AddAccount(Account account) {
    std::lock_guard lock(impl_->mu);
    // One account per name: adding a name again replaces it.
    for (Account& a : impl_->accounts)
        if (a.name == account.name) {
            // Overwritten in place, so the account also loses its old password, and the new one is
            // the sole match in Reply.
            a = std::move(account);
            return;
        }
    impl_->accounts.push_back(std::move(account));
}

// Replaces the whole list. Reply reads it at each login, so clients see the change the next time
// they log in.
void LoginServiceStandIn::SetServers(nlohmann::json gameConfigList) {
    std::lock_guard lock(impl_->mu);
    impl_->servers = std::move(gameConfigList);
}

nlohmann::json LoginServiceStandIn::ServerEntry(int serverno, int group, const std::string& groupName,
                                                const std::string& site, int64_t openServerDate, int state,
                                                const std::string& host, int gamePort) {
    return {{"serverno", serverno},
            {"servergrouporder", group},
            {"servergroupname", groupName},
            {"openServerDate", openServerDate},
            {"siteName", site},
            {"severState", state},
            {"serverMsg", "维护中"},
            {"gameHost", host},
            {"gamePort", gamePort},
            {"sign", "sign-" + std::to_string(serverno)},
            {"gameSite", "site" + std::to_string(serverno)},
            {"crossServerSwitch", 0},
            {"seasonOpenTime", 0},
            {"warbandSeasonOpenTime", 0},
            {"threeBSSeasonOpenTime", 0}};
}

// Decides a login without changing anything. The path selects the field names, "unm" and "pwd" for
// /sdklogin or "username" and "password" otherwise, and also the form of a refusal. The mutex is
// taken here, so callers must not hold it.
nlohmann::json LoginServiceStandIn::Reply(const std::string& path, const Fields& fields) const {
    const bool sdk = path == "/sdklogin";
    auto field = [&](const char* name) {
        for (const auto& [k, v] : fields)
            if (k == name) return v;
        return std::string();
    };
    const std::string name = field(sdk ? "unm" : "username");
    const std::string password = field(sdk ? "pwd" : "password");
    std::lock_guard lock(impl_->mu);
    // An entry that names no back stage of its own has this stand-in's.
    nlohmann::json servers = impl_->servers;
    // Works on a copy, so the stored list stays as it was set. Just "backstageIP" is looked at: an
    // entry that has it keeps all its own back-stage values, and the other entries get the three
    // together.
    for (nlohmann::json& entry : servers)
        if (entry.is_object() && !entry.contains("backstageIP")) {
            entry["backstageIP"] = "127.0.0.1";
            entry["backstagePort"] = impl_->backstagePort;
            entry["backstageName"] = kBackstageName;
        }
    for (const Account& a : impl_->accounts) {
        if (a.name != name || a.password != password) continue;
        // One record for each server the account has entered, all with the same level, career and
        // gender; an account without any gets an empty array.
        nlohmann::json records = nlohmann::json::array();
        for (int no : a.loginServers)
            records.push_back({{"serverno", no},
                               {"account", a.name},
                               {"level", a.roleLevel},
                               {"career", a.roleCareer},
                               {"gender", a.roleGender}});
        return {{"gameConfigList", servers},
                {"gameUserLoginList", records},
                {"account", a.name},
                {"adult", a.adult},
                {"superAccount", a.superAccount}};
    }
    // An unknown name and a wrong password get the same answer.
    return sdk ? nlohmann::json{{"r", 1}} : nlohmann::json{{"error", 1}};
}

// With an empty key ChatVerdict matches no signature, so each chat check is answered with 403
// until a key is set.
void LoginServiceStandIn::SetChatCheck(std::string key, std::vector<std::string> refusedWords) {
    std::lock_guard lock(impl_->mu);
    impl_->chatKey = std::move(key);
    impl_->refusedWords = std::move(refusedWords);
}

// A non-empty body takes the place of the word check for requests whose signature matches; an
// empty one brings the word check back.
void LoginServiceStandIn::SetChatCheckReply(std::string body) {
    std::lock_guard lock(impl_->mu);
    impl_->chatReply = std::move(body);
}

// Checks the signature first, then gives the fixed reply if there is one, and last looks for
// refused words: "0" for a line holding one, "1" for a line without.
std::optional<std::string> LoginServiceStandIn::ChatVerdict(const Fields& fields) const {
    auto field = [&](const char* name) {
        for (const auto& [k, v] : fields)
            if (k == name) return v;
        return std::string();
    };
    std::lock_guard lock(impl_->mu);
    // The parts are joined without separators and with the key at the end, so their order is part
    // of the signature. Game key, user name and ip are decoded a second time here because
    // ParseForm removed just one layer of encoding; the others are used as ParseForm left them.
    const std::string signed_ = Decode(field("game_key")) + field("sid") + Decode(field("username")) +
                                field("to_username") + field("channel") + Decode(field("ip")) + field("time") +
                                impl_->chatKey;
    if (impl_->chatKey.empty() || Decode(field("sign")) != Md5Hex(signed_)) return std::nullopt;
    if (!impl_->chatReply.empty()) return impl_->chatReply;
    const std::string line = Decode(field("content"));
    // Looks for each word anywhere in the line, with exact case. Empty words are passed over,
    // because find("") matches at position 0 and would refuse every line.
    for (const std::string& word : impl_->refusedWords)
        if (!word.empty() && line.find(word) != std::string::npos) return std::string("0");
    return std::string("1");
}

// Returns a copy, so the caller can go through it while further requests come in.
std::vector<LoginServiceStandIn::Request> LoginServiceStandIn::Requests() const {
    std::lock_guard lock(impl_->mu);
    return impl_->requests;
}

// Counts all requests since the start, portraits included, not those arriving after the call; if n
// are already there it returns at once. False means the time ran out first. A request is counted
// before it is answered, so the client may not have its reply yet.
bool LoginServiceStandIn::WaitForRequests(size_t n, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(impl_->mu);
    return impl_->cv.wait_for(lock, timeout, [&] { return impl_->requests.size() >= n; });
}

}  // namespace peers
