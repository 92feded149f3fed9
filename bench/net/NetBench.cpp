// Hot paths of the game connection: framing and queuing a request, cutting and
// unscrambling received frames.
#include <asio/io_context.hpp>
#include <asio/post.hpp>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <future>
#include <new>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "AllocCount.h"

#include "engine/Log.h"
#include "net/ClientHandler.h"
#include "net/FrameFormat.h"
#include "net/NetIoThread.h"
#include "net/ReceiveBuffer.h"
#include "peers/gameserver/GameServerStandIn.h"
#include "protocol/proto/login.pb.h"

using namespace NetSocket;

// Allocations of the threads that count them (the sender and the I/O thread; not the peer's).

namespace {

// Counting on or off for this thread and the I/O thread.
void CountAllocations(bool on) {
    bench_alloc::Counted() = on;
    std::promise<void> done;
    asio::post(NetIoThread::Context(), [&] {
        bench_alloc::Counted() = on;
        done.set_value();
    });
    done.get_future().wait();
}

// A request whose payload is 64 bytes.
Com::Message::C_GM_COMMAND Message64() {
    Com::Message::C_GM_COMMAND m;
    m.set_command(std::string(62, 'x'));
    return m;
}

}  // namespace

// Serialise and scramble a 64-byte request into its frame.
static void BM_Frame64(benchmark::State& state) {
    const auto msg = Message64();
    for (auto _ : state) {
        ClientHandler::Bytes frame;
        ClientHandler::BuildFrame(msg, 90001, frame);
        benchmark::DoNotOptimize(frame.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Frame64);

// The whole send path of a 64-byte request on a live loopback link: id lookup, frame,
// scramble and the send queue (the I/O thread drains it meanwhile). Goal: at least 2 M
// messages a second, and no allocation per message once the link is warm (allocs_per_msg
// counts those of the sender and the I/O thread, sends to the socket included).
static void BM_Send64(benchmark::State& state) {
    engine::SetStderrLevel(engine::LogLevel::Error);
    ClientHandler::InitMsgIdMaps();
    peers::GameServerStandIn server;
    ClientHandler client;
    std::atomic<bool> up{false};
    client.onClientConnected = [&] { up = true; };
    client.Connect("127.0.0.1", server.port(), "", 0, "");
    for (int i = 0; i < 500 && !up; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (!up) {
        state.SkipWithError("no connection");
        return;
    }
    // Bursts of requests, timed on the sending thread; between bursts the clock stops until
    // the peer has read them, so the queue measured is the one a game frame fills.
    const auto msg = Message64();
    constexpr int kBurst = 256;
    size_t sent = 0;
    // Warm: the queue and the send buffers reach their size.
    for (int b = 0; b < 8; ++b) {
        for (int i = 0; i < kBurst; ++i) client.Send(msg);
        sent += kBurst;
        server.WaitForFrames(sent, std::chrono::seconds(10));
    }
    const size_t warm = sent;
    CountAllocations(true);
    const long before = bench_alloc::Count();
    for (auto _ : state) {
        for (int i = 0; i < kBurst; ++i) client.Send(msg);
        sent += kBurst;
        state.PauseTiming();
        server.WaitForFrames(sent, std::chrono::seconds(10));
        state.ResumeTiming();
    }
    const long allocs = bench_alloc::Count() - before;
    CountAllocations(false);
    state.SetItemsProcessed(int64_t(sent - warm));
    state.counters["allocs_per_msg"] = double(allocs) / double(sent > warm ? sent - warm : 1);
    client.Disconnect();
}
BENCHMARK(BM_Send64);

// Cutting a stream of 1,000-byte frames in 4,096-byte receives and unscrambling each payload.
static void BM_ReceiveCutUnscramble(benchmark::State& state) {
    std::vector<uint8_t> stream;
    const std::vector<uint8_t> payload(992, 0x5A);
    while (stream.size() < (4u << 20)) {
        const auto f = peers::GameServerStandIn::EncodeFrame(999, payload);
        stream.insert(stream.end(), f.begin(), f.end());
    }
    size_t frames = 0;
    const ReceiveBuffer::FrameSink sink = [&](std::vector<uint8_t>&& p, int32_t) {
        ClientHandler::decryptForDis(p.data(), p.size());
        benchmark::DoNotOptimize(p.data());
        ++frames;
    };
    for (auto _ : state) {
        ReceiveBuffer buffer;
        for (size_t at = 0; at < stream.size(); at += ReceiveBuffer::readSize) {
            const size_t n = std::min(size_t(ReceiveBuffer::readSize), stream.size() - at);
            std::copy_n(stream.data() + at, n, buffer.WritePtr());
            buffer.Cut(n, sink);
        }
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(stream.size()));
    benchmark::DoNotOptimize(frames);
}
BENCHMARK(BM_ReceiveCutUnscramble);

// The scramble alone over a 64 KiB payload.
static void BM_Unscramble64K(benchmark::State& state) {
    std::vector<uint8_t> p(65536, 1);
    for (auto _ : state) {
        FrameFormat::Unscramble(p.data(), p.size());
        benchmark::DoNotOptimize(p.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(p.size()));
}
BENCHMARK(BM_Unscramble64K);
