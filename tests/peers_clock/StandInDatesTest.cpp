// The game-server stand-in's clock and the dates its sessions send from it, read back over
// loopback by a bare frame client, at dates before 2038, near it and past it; the login
// stand-in's certificates at dates far from the build's.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>

#include "net/FrameFormat.h"
#include "peers/gameserver/ActivitySession.h"
#include "peers/gameserver/GameServerStandIn.h"
#include "peers/gameserver/GrowthSession.h"
#include "peers/gameserver/GrowthSessionWear.h"
#include "peers/gameserver/LotterySession.h"
#include "peers/gameserver/SocialSessionChat.h"
#include "peers/gameserver/StandInClock.h"
#include "peers/gameserver/WelfareSession.h"
#include "protocol/proto/fashion.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/operator_activity.pb.h"
#include "protocol/proto/shop.pb.h"
#include "protocol/proto/social.pb.h"
#include "protocol/proto/welfare_hall.pb.h"

namespace {

namespace FF = NetSocket::FrameFormat;
using peers::GameServerStandIn;
using peers::ProtocolEnd;

// Checks that times squeezed into signed 32-bit second fields stay usable around 2^31, first on
// the conversion functions, then over a real socket. The parameterised fixture sets the in-process
// server's clock, sessions are installed on it, and Ask reads that clock before and after each
// request. EndOf then accepts a reply if some second between the two readings explains it, so no
// test depends on the exact moment of handling. The server binary is also run as a child process
// to test its command line, and the certificate test verifies a chain at chosen dates without any
// server.
constexpr int64_t kInt32Max = std::numeric_limits<int32_t>::max();
constexpr int64_t kDay = 86400;
// 2027-01-01 00:00 UTC, 2038-01-17 00:00 UTC (a day on still fits 32 bits, three days on lie
// past 2^31 s), and 2038-01-20 12:00 UTC (the present itself past 2^31 s).
constexpr int64_t kNewYear2027 = 1798761600, kNear2038 = 2147299200, kPast2038 = 2147601600;

// The seconds the protocol's 32-bit fields carry once the present has wrapped.
int32_t Low32(int64_t s) { return int32_t(uint32_t(uint64_t(s))); }

// A table of present, end and expected field value. What is sent depends on both times: an end
// past the 32-bit range is held at the maximum while the present still fits, and wraps once the
// present has wrapped too.
TEST(ProtocolTimes, EndsFitWrapOrHoldAtTheLargestValue) {
    struct Case {
        const char* what;
        int64_t now, end;
        int32_t sent;
    };
    // Worked values: kNear2038 + 1 day is 2147385600, below 2147483647, so it goes out unchanged.
    // Adding 3 days gives 2147558400, which is too large and is held at 2147483647. From kPast2038
    // the present is already too large, so the end 2147860800 goes out as 2147860800 - 2^32 =
    // -2147106496.
    const Case cases[] = {
        {"an end in range", kNewYear2027, kNewYear2027 + 7 * 365 * kDay, int32_t(kNewYear2027 + 7 * 365 * kDay)},
        {"a start before the present", kNewYear2027, kNewYear2027 - 3600, int32_t(kNewYear2027 - 3600)},
        {"the largest value itself", kInt32Max - 10, kInt32Max, int32_t(kInt32Max)},
        {"a day on, still in range", kNear2038, kNear2038 + kDay, int32_t(kNear2038 + kDay)},
        {"an end past 2^31 while the present fits", kNear2038, kNear2038 + 3 * kDay, int32_t(kInt32Max)},
        {"an end far past 2^31 while the present fits", kNear2038, kNear2038 + 7 * 365 * kDay, int32_t(kInt32Max)},
        {"both past 2^31: the low 32 bits", kPast2038, kPast2038 + 3 * kDay, Low32(kPast2038 + 3 * kDay)},
        {"a start past 2^31 once wrapped", kPast2038, kPast2038 - 3600, Low32(kPast2038 - 3600)},
    };
    for (const Case& c : cases) EXPECT_EQ(ProtocolEnd(c.now, c.end), c.sent) << c.what;
    // Wrapped seconds are negative as 32-bit numbers; their difference is still the span.
    EXPECT_LT(Low32(kPast2038), 0);
    // The subtraction is done unsigned, modulo 2^32, so two wrapped values still give 259200
    // seconds. A signed subtraction could overflow for other pairs.
    EXPECT_EQ(uint32_t(ProtocolEnd(kPast2038, kPast2038 + 3 * kDay)) - uint32_t(peers::ProtocolSeconds(kPast2038)),
              uint32_t(3 * kDay));
}

// Readings are checked against a range of 60 seconds, since the clock keeps running between the
// set and the read. The server built afterwards still has the default start, which shows that
// setting one clock leaves another alone.
TEST(StandInClockTest, StartsWhereItIsToldAndRunsOnFromThere) {
    peers::StandInClock clock;
    EXPECT_EQ(clock.StartMs(), peers::StandInClock::kDefaultStartMs);
    clock.SetStartMs(kPast2038 * 1000);
    const int64_t now = clock.NowMs();
    EXPECT_GE(now, kPast2038 * 1000);
    EXPECT_LT(now, (kPast2038 + 60) * 1000);
    EXPECT_GE(clock.NowMs(), now);
    GameServerStandIn server;
    EXPECT_EQ(server.clock().StartMs(), peers::StandInClock::kDefaultStartMs);
    server.clock().SetStartMs(kNewYear2027 * 1000);
    EXPECT_GE(server.Clock()() / 1000, kNewYear2027);
    EXPECT_LT(server.NowMs() / 1000, kNewYear2027 + 60);
}

// A bare client of the stand-in: frames out as the game's client writes them, frames in read
// and unscrambled.
class FrameClient {
public:
    // A failed connect leaves fd_ at -1, which connected() reports and which keeps the destructor
    // from closing the descriptor a second time.
    explicit FrameClient(uint16_t port) {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(port);
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
            close(fd_);
            fd_ = -1;
        }
    }
    ~FrameClient() {
        if (fd_ >= 0) close(fd_);
    }
    bool connected() const { return fd_ >= 0; }

    // Returns void because ASSERT_EQ needs a void function. A failed write ends only Send: the
    // caller runs on, and Ask goes on to wait for its reply.
    void Send(int32_t id, const google::protobuf::Message& m) {
        const std::string bytes = m.SerializeAsString();
        const std::vector<uint8_t> frame = GameServerStandIn::EncodeFrame(id, {bytes.begin(), bytes.end()});
        ASSERT_EQ(write(fd_, frame.data(), frame.size()), ssize_t(frame.size()));
    }
    // The next frame of id (others are passed over), parsed into M; nothing after 5 s.
    template <class M>
    std::optional<M> Next(int32_t id) {
        // One deadline covers the whole call. The time left is worked out again before each poll,
        // so a stream of frames with other ids cannot stretch the wait.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        for (;;) {
            while (buffer_.size() >= FF::kHeaderSize) {
                const int32_t len = FF::GetInt32BE(buffer_.data());
                // The length counts the id and the payload but not the length field itself, so a
                // whole frame takes kLengthWidth + len bytes. An incomplete frame stays in the
                // buffer until more bytes arrive.
                if (len < FF::kIdWidth || buffer_.size() < size_t(FF::kLengthWidth + len)) break;
                const int32_t fid = FF::GetInt32BE(buffer_.data() + FF::kLengthWidth);
                std::vector<uint8_t> payload(buffer_.begin() + FF::kHeaderSize, buffer_.begin() + FF::kLengthWidth + len);
                // The frame is removed before its id is compared, so a frame passed over is gone
                // for later calls too. Ask for replies in the order they arrive.
                buffer_.erase(buffer_.begin(), buffer_.begin() + FF::kLengthWidth + len);
                if (fid != id) continue;
                // Only the payload is scrambled; the length and id above are read as they came.
                // This works in place on the copy and must come before parsing.
                FF::Unscramble(payload.data(), payload.size());
                M m;
                if (!m.ParseFromArray(payload.data(), int(payload.size()))) return std::nullopt;
                return m;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            if (left.count() <= 0) return std::nullopt;
            pollfd p{fd_, POLLIN, 0};
            // A timeout and a poll error both end in nullopt, as does a read of 0 bytes when the
            // server closes the connection. The caller cannot tell these cases apart.
            if (poll(&p, 1, int(left.count())) <= 0) return std::nullopt;
            uint8_t chunk[4096];
            const ssize_t n = read(fd_, chunk, sizeof chunk);
            if (n <= 0) return std::nullopt;
            buffer_.insert(buffer_.end(), chunk, chunk + n);
        }
    }

private:
    int fd_ = -1;
    // Kept between calls: one read may bring several frames or part of one, and what follows the
    // returned frame is needed by the next call.
    std::vector<uint8_t> buffer_;
};

// The stand-in's clock in seconds, read around a request: the session's present lies between.
struct Window {
    int64_t from = 0, to = 0;
};

// True when sent is what the protocol carries for an end `span` seconds past some present of w.
bool EndOf(int32_t sent, Window w, int64_t span) {
    // Each second of the window is tried because the request may have been handled on either side
    // of a tick. With a window of 100 to 101 and a span of 5, both 105 and 106 pass.
    for (int64_t now = w.from; now <= w.to; ++now)
        if (ProtocolEnd(now, now + span) == sent) return true;
    return false;
}

// The parameter is the clock's start in seconds since 1970, while the clock takes milliseconds.
// GoogleTest builds a new fixture for each test, so no installed session or moved clock carries
// over.
class StandInDates : public ::testing::TestWithParam<int64_t> {
protected:
    void SetUp() override { server.clock().SetStartMs(GetParam() * 1000); }
    // Sends the request and returns the answer of replyId with the window of its present.
    template <class Reply>
    std::optional<Reply> Ask(FrameClient& c, int32_t id, const google::protobuf::Message& req, int32_t replyId,
                             Window* w) {
        // The clock must be read before the send and again after the reply, or the second the
        // server used could fall outside the window. The window is filled even when no reply
        // comes.
        w->from = server.NowMs() / 1000;
        c.Send(id, req);
        std::optional<Reply> r = c.template Next<Reply>(replyId);
        w->to = server.NowMs() / 1000;
        return r;
    }
    GameServerStandIn server;
};

TEST_P(StandInDates, TheLastSignIsADayBeforeTheClockUntilASignThenTheSignsMoment) {
    using W = peers::WelfareSession;
    // The first sign time is measured from the installation, not from the later request, so the
    // clock is read on both sides of Install.
    const Window installed{server.NowMs() / 1000, 0};
    W::Install(server);
    const int64_t installedTo = server.NowMs() / 1000;
    FrameClient c(server.port());
    ASSERT_TRUE(c.connected());
    Window w;
    auto info = Ask<Com::Message::S_WELFARE_HALL_SIGN_INFO>(c, W::kSignInfo, Com::Message::C_WELFARE_HALL_SIGN_INFO(),
                                                            W::kSignInfoReply, &w);
    ASSERT_TRUE(info);
    const int32_t lastSign = info->signtime();
    bool yesterday = false;
    for (int64_t now = installed.from; now <= installedTo; ++now)
        yesterday = yesterday || lastSign == peers::ProtocolSeconds(now - kDay);
    EXPECT_TRUE(yesterday) << lastSign << " for a clock started at " << GetParam();

    // Five days on, a sign: the next sign info carries its moment.
    server.clock().SetStartMs((GetParam() + 5 * kDay) * 1000);
    Com::Message::C_WELFARE_HALL_SIGN sign;
    sign.set_day(3);
    auto signed_ = Ask<Com::Message::S_WELFARE_HALL_SIGN>(c, W::kSign, sign, W::kSignReply, &w);
    ASSERT_TRUE(signed_);
    EXPECT_EQ(signed_->sign(), 0b111);
    // Copied because the next Ask overwrites w, and the later check needs the moment of the sign.
    const Window signWindow = w;
    // The extra day separates the stored moment from the present: a reply carrying the current
    // time would miss signWindow by a day. Started at kNear2038, the sign falls at 2147731200,
    // past 2^31, so this case also crosses the wrap in mid-session.
    server.clock().SetStartMs((GetParam() + 6 * kDay) * 1000);
    info = Ask<Com::Message::S_WELFARE_HALL_SIGN_INFO>(c, W::kSignInfo, Com::Message::C_WELFARE_HALL_SIGN_INFO(),
                                                       W::kSignInfoReply, &w);
    ASSERT_TRUE(info);
    // A span of 0 asks for the present itself, in the form the protocol carries it.
    EXPECT_TRUE(EndOf(info->signtime(), signWindow, 0)) << info->signtime();
}

// Four sessions share one server and one connection. Each request is answered before the next is
// sent, so Next has no other pending reply to discard.
TEST_P(StandInDates, EndsRunFromTheClockAndFitTheProtocolsSeconds) {
    auto growth = std::make_shared<peers::GrowthSession::Record>();
    peers::GrowthWear::Install(server, growth);
    peers::LotterySession::Install(server);
    peers::SocialSessionChat::Install(server);
    peers::ActivitySession::Install(server, server.Clock());
    FrameClient c(server.port());
    ASSERT_TRUE(c.connected());
    Window w;

    auto fashions = Ask<Com::Message::S_FASHION_GET_LIST>(c, peers::GrowthWear::kFashionGetList,
                                                          Com::Message::C_FASHION_GET_LIST(),
                                                          peers::GrowthWear::kFashionGetListReply, &w);
    ASSERT_TRUE(fashions);
    // Without this flag the loop would pass unnoticed if the list lacked the fashion being
    // checked.
    bool timeLimited = false;
    for (const auto& f : fashions->playerfashionmsg()) {
        if (f.playerfashionid() != peers::GrowthWear::kFashions[0].playerFashionId) continue;
        timeLimited = true;
        EXPECT_TRUE(EndOf(f.avoidtime(), w, peers::GrowthWear::kFashions[0].runsFor)) << "fashion: " << f.avoidtime();
    }
    EXPECT_TRUE(timeLimited);

    Com::Message::C_GET_XYLB_DISCOUNT bag;
    bag.set_id(1);
    auto discount = Ask<Com::Message::S_GET_XYLB_DISCOUNT>(c, peers::LotterySession::kGetBagDiscount, bag,
                                                           peers::LotterySession::kGetBagDiscount + 1, &w);
    ASSERT_TRUE(discount);
    EXPECT_TRUE(EndOf(discount->endtime(), w, peers::LotterySession::kBagSeconds)) << "bag: " << discount->endtime();

    Com::Message::C_SEND_CHAT quiz;
    quiz.set_content("#quiz");
    auto question = Ask<Com::Message::S_SEND_CHAT>(c, peers::SocialSessionChat::kSendChat, quiz,
                                                   peers::SocialSessionChat::kSendChatReply, &w);
    ASSERT_TRUE(question);
    // In the answer to "#quiz" the camp field is read as the end time of the question.
    EXPECT_TRUE(EndOf(question->camp(), w, peers::SocialSessionChat::kQuizSeconds)) << "quiz: " << question->camp();

    Com::Message::C_GET_APP_TIMES apps;
    apps.set_type(1);
    auto times = Ask<Com::Message::S_GET_APP_TIMES>(c, peers::ActivitySession::kGetAppTimes, apps,
                                                    peers::ActivitySession::kGetAppTimes + 1, &w);
    ASSERT_TRUE(times);
    // An empty list would skip the loop and check nothing.
    ASSERT_GT(times->apptimesarray_size(), 0);
    for (const auto& app : times->apptimesarray()) {
        // Each window is open (or opens soon) at the present and ends within three days of it.
        bool found = false;
        // The exact span is not fixed here, so each second from one hour to three days is tried.
        // From kNear2038 the end reaches 2147483647 at a span of 184447 seconds; longer spans are
        // held there, so a held end matches too.
        for (int64_t span = 3600; span <= 3 * kDay && !found; ++span) found = EndOf(app.end(), w, span);
        EXPECT_TRUE(found) << "app " << app.appid() << " ends at " << app.end();
        // Plain comparison works while the present fits 32 bits. Past that the values are wrapped,
        // so the distance is taken unsigned.
        if (w.from <= kInt32Max) EXPECT_GT(int64_t(app.end()), int64_t(app.start())) << "app " << app.appid();
        else EXPECT_GT(uint32_t(app.end()) - uint32_t(app.start()), 0u) << "app " << app.appid();
    }
}

INSTANTIATE_TEST_SUITE_P(Dates, StandInDates, ::testing::Values(kNewYear2027, kNear2038, kPast2038),
                         [](const ::testing::TestParamInfo<int64_t>& p) {
                             // GoogleTest requires these names to be unique. A further date needs
                             // its own branch, or it would fall through to "Past2038" and clash.
                             return p.param == kNewYear2027 ? std::string("NewYear2027")
                                    : p.param == kNear2038  ? std::string("Near2038")
                                                            : std::string("Past2038");
                         });

// The stand-in as the demo runs it: a child process that prints its port and runs until its
// standard input closes.
class StandInProcess {
public:
    // Blocks until the child prints a line or its output closes. If a pipe, the fork or the exec
    // fails, port() stays 0, which callers must check.
    explicit StandInProcess(std::vector<std::string> args) {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(in[0], 0);
            dup2(out[1], 1);
            // The child must drop its copy of the write end, or its standard input would stay open
            // after the parent closes input_ and it would not see the end of input.
            close(in[1]);
            close(out[0]);
            std::vector<char*> argv{const_cast<char*>(CORV_GAME_SERVER_STANDIN)};
            for (std::string& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            // Reached only when execv fails. _exit skips the exit handlers and stream buffers
            // copied from the test process.
            _exit(127);
        }
        close(in[0]);
        // With the parent's copy open, the read loop below would hang if the child ended without
        // printing a line.
        close(out[1]);
        input_ = in[1];
        std::string line;
        char c;
        while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
        close(out[0]);
        port_ = std::atoi(line.c_str());
    }
    // Closing the input asks the child to stop. It gets 50 checks of 100 ms, about 5 seconds,
    // before SIGKILL; the last waitpid then blocks so that no zombie is left.
    ~StandInProcess() {
        if (input_ >= 0) close(input_);
        if (pid_ <= 0) return;
        for (int i = 0; i < 50; ++i) {
            if (waitpid(pid_, nullptr, WNOHANG) == pid_) return;
            usleep(100000);
        }
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    int port() const { return port_; }

private:
    pid_t pid_ = -1;
    int input_ = -1;
    int port_ = 0;
};

// Runs the binary with and without --session, since both modes must take the start time. The
// heartbeat carries milliseconds, hence the factor of 1000 on the bounds.
TEST(StandInProcessClock, HeartbeatsTellTheStartTimeOfItsCommandLine) {
    constexpr int32_t kHeartBeat = 4021, kHeartBeatReply = 4022;
    for (const bool session : {false, true}) {
        std::vector<std::string> args{"--start-time", std::to_string(kPast2038)};
        if (session) args.push_back("--session");
        StandInProcess process(args);
        ASSERT_GT(process.port(), 0) << "session " << session;
        FrameClient c(uint16_t(process.port()));
        ASSERT_TRUE(c.connected());
        c.Send(kHeartBeat, Com::Message::C_HEARTBEAT_CHECK());
        auto beat = c.Next<Com::Message::S_HEARTBEAT_CHECK>(kHeartBeatReply);
        ASSERT_TRUE(beat) << "session " << session;
        EXPECT_GE(beat->servertime(), kPast2038 * 1000) << "session " << session;
        EXPECT_LT(beat->servertime(), (kPast2038 + 60) * 1000) << "session " << session;
    }
    // A start that is no number of seconds is refused.
    const std::string bad = std::string(CORV_GAME_SERVER_STANDIN) + " --start-time 2038-01-20 </dev/null 2>&1";
    FILE* p = popen(bad.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string out;
    char buf[256];
    for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    const int status = pclose(p);
    // WIFEXITED comes first because the exit status means something only after a normal exit, not
    // after a signal.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << out;
    EXPECT_NE(out.find("bad start time 2038-01-20"), std::string::npos) << out;
}

// The certificate read from a PEM file; null when it cannot be read.
std::unique_ptr<X509, decltype(&X509_free)> ReadCert(const char* path) {
    FILE* f = std::fopen(path, "r");
    X509* cert = f ? PEM_read_X509(f, nullptr, nullptr, nullptr) : nullptr;
    if (f) std::fclose(f);
    return {cert, &X509_free};
}

// Whether the server certificate verifies against the CA at the moment (seconds since 1970).
bool VerifiesAt(X509* ca, X509* server, int64_t when) {
    std::unique_ptr<X509_STORE, decltype(&X509_STORE_free)> store(X509_STORE_new(), &X509_STORE_free);
    // Declared after the store so that it is destroyed first, while the store it refers to still
    // exists.
    std::unique_ptr<X509_STORE_CTX, decltype(&X509_STORE_CTX_free)> ctx(X509_STORE_CTX_new(), &X509_STORE_CTX_free);
    // A failed setup also returns false, so a false result alone does not prove that the date was
    // rejected.
    if (!store || !ctx || X509_STORE_add_cert(store.get(), ca) != 1) return false;
    // The null last argument passes no intermediate certificates, so the chain must be built from
    // the server certificate and the CA alone.
    if (X509_STORE_CTX_init(ctx.get(), store.get(), server, nullptr) != 1) return false;
    // Must follow the init call, which sets up fresh verification parameters. It replaces the
    // machine's current time in the validity check.
    X509_STORE_CTX_set_time(ctx.get(), 0, time_t(when));
    return X509_verify_cert(ctx.get()) == 1;
}

TEST(LoginStandInCertificates, VerifyAtAnyDateFrom2000OnFarPastTheBuild) {
    auto ca = ReadCert(CORV_LOGIN_CA_FILE);
    auto server = ReadCert(CORV_LOGIN_CERT_FILE);
    ASSERT_TRUE(ca && server);
    // 2000-01-02, 2026-01-01, 2036-12-29 (ten years after a build of 2026-12-29), 2038-01-20,
    // 2100-01-01 and 9999-12-31 noon.
    for (int64_t when : {int64_t(946771200), int64_t(1767225600), int64_t(2113948800), kPast2038, int64_t(4102444800),
                         int64_t(253402257600)})
        EXPECT_TRUE(VerifiesAt(ca.get(), server.get(), when)) << "at " << when;
    // The check itself does look at the date: before the certificates' start they fail.
    EXPECT_FALSE(VerifiesAt(ca.get(), server.get(), 915148800LL /* 1999-01-01 */));
}

}  // namespace
