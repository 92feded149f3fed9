// Parse and handler build of the login-data reply and of a full bag list (300 items), the
// heaviest messages of entering the game. Goal: both together under 200 us.
#include <cstdint>
#include <string>
#include <string_view>

#include <benchmark/benchmark.h>

#include "config/LoadConfigManager.h"
#include "config/ResWriter.h"
#include "config/tables/T_base_item.h"
#include "engine/Log.h"
#include "features/bag/BagPacks.h"
#include "features/role/RoleInfo.h"
#include "net/MessageHandler.h"
#include "protocol/proto/bag.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/role_records.pb.h"
#include "world/entity/PlayerManager.h"

namespace {

using namespace Com::Message;

// Builds two large replies as serialised bytes and times the stages of handling them: plain
// parsing, dropping unknown fields in several ways, building the handler, and applying the bag.
// Each message is serialised once before its loop, so building the input is never timed.
// Benchmarks over the same bytes can be compared to see what a stage adds. Those that build
// handlers or apply the bag first create a Quiet, which supplies the role and the item rows; the
// parsing ones need neither.
std::string LoginReply() {
    S_USER_REQUEST_DATA_NEW m;
    auto* d = m.mutable_logindata();
    auto* p = d->mutable_playerpropertymsg();
    p->set_playerid(42);
    p->set_name("勇者之名");
    p->set_fighterid("f-42");
    p->set_exp(123456789012LL);
    p->set_mapid(1003);
    for (int i = 0; i < 40; ++i) {
        auto* e = p->add_attributepointconf();
        e->set_key(60 + i);
        e->set_value(i);
        auto* t = p->add_transformmsglist();
        t->set_transformid(i);
        t->set_transformlevel(i % 5);
        p->add_titleidlist(1000 + i);
    }
    auto* f = d->mutable_fighterproperty();
    const auto* fd = f->GetDescriptor();
    for (int i = 0; i < fd->field_count(); ++i)
        if (!fd->field(i)->is_repeated()) f->GetReflection()->SetInt32(f, fd->field(i), 1000 + i);
    auto* dd = d->mutable_dailydatamsg();
    for (int i = 0; i < 30; ++i) {
        auto* u = dd->add_usenum();
        u->set_key(100000 + i);
        u->set_value(i);
    }
    auto* ext = d->mutable_playerext();
    ext->set_backpacksize(300);
    for (int i = 0; i < 30; ++i) ext->add_ownheadshow(i);
    d->mutable_otherdatamsg()->set_servertime(1'700'000'000'000LL);
    d->mutable_vipmsg()->set_diamond(888);
    return m.SerializeAsString();
}

// Makes 300 records with distinct backpack ids but only 50 item ids, so six records share each
// item. Those 50 ids have to match the rows that Quiet stores. Every tenth record gets location 7
// and the other 270 get 1.
std::string BagList() {
    S_GET_BACKPACK_LIST m;
    for (int i = 0; i < 300; ++i) {
        auto* p = m.add_backpacklist();
        p->set_playerbackpackid(10000 + i);
        p->set_playerid(42);
        p->set_itemid(200000 + i % 50);
        p->set_itemindex(i);
        p->set_num(1 + i % 99);
        p->set_isbinding(i % 2);
        p->set_stronglevel(i % 15);
        p->set_location(i % 10 == 0 ? 7 : 1);
        for (int k = 0; k < 3; ++k) {
            auto* g = p->add_ghuapromsg();
            g->set_key(k + 1);
            g->set_value(100 * k);
        }
    }
    m.set_backpacksize(300);
    return m.SerializeAsString();
}

// Only views the string's bytes, so the string has to outlive the span. The callers keep it in a
// local variable declared ahead of the loop.
std::span<const uint8_t> Span(const std::string& s) {
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

int ItemTableNo() {
// Turns the table list into a row of if statements, the first match returning its number. The 0
// after the list is reached only when no field has that name.
#define CORV_QUEUE_NO(no, file, record, container, f) \
    if (std::string_view(#f) == "ItemContainer") return no;
    CORV_CONFIG_TABLES(CORV_QUEUE_NO)
#undef CORV_QUEUE_NO
    return 0;
}

// Setup shared by the benchmarks that touch the role or the bag; creating it again is cheap. Both
// the role and the row flag are static: the role stays valid after the benchmark that set the
// pointer has ended, and the item table is stored only the first time.
struct Quiet {
    Quiet() {
        static RoleInfo role;
        PlayerManager::characterInfo = &role;
        // Rows for the 50 item ids of the bag list, so that every record is filed.
        static const bool rows = [] {
            std::string csv = "ITEM_ID,TYPE\n";
            for (int i = 0; i < 50; ++i) csv += std::to_string(200000 + i) + ",1000\n";
            const auto bytes = config::WriteResFromCsv(T_base_item::Desc(), csv);
            return LoadConfigManager::StoreTable(ItemTableNo(), bytes, "ItemContainer");
        }();
        (void)rows;
    }
};

// Times parsing and building the handler for the login reply. Its action is not run, so applying
// the data to the game is not part of the figure.
void BM_LoginDataReplyBuild(benchmark::State& state) {
    Quiet q;
    const std::string bytes = LoginReply();
    for (auto _ : state) {
        auto h = NetSocket::MessageHandler::Handler(Span(bytes), 1039);
        benchmark::DoNotOptimize(h);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_LoginDataReplyBuild);

void BM_FullBagBuildAndApply(benchmark::State& state) {
    Quiet q;
    const std::string bytes = BagList();
    for (auto _ : state) {
        auto h = NetSocket::MessageHandler::Handler(Span(bytes), 6002);
        // Nothing empties the bag between iterations, so from the second one on the same 300
        // backpack ids are applied over the bag left by the one before.
        h->action();
        benchmark::DoNotOptimize(h);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_FullBagBuildAndApply);

// Both messages as they arrive at entry: parse, build, and the bag applied.
void BM_EnterGameMessages(benchmark::State& state) {
    Quiet q;
    const std::string login = LoginReply();
    const std::string bag = BagList();
    for (auto _ : state) {
        auto a = NetSocket::MessageHandler::Handler(Span(login), 1039);
        auto b = NetSocket::MessageHandler::Handler(Span(bag), 6002);
        // Only the bag's action is run; the login handler is just built, as in its own benchmark.
        b->action();
        benchmark::DoNotOptimize(a);
    }
}
BENCHMARK(BM_EnterGameMessages)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {
// The baseline for the other login figures. The message is created and destroyed inside the loop,
// so its allocations and their release count too.
void BM_LoginDataParseOnly(benchmark::State& state) {
    const std::string bytes = LoginReply();
    for (auto _ : state) {
        S_USER_REQUEST_DATA_NEW m;
        m.ParseFromString(bytes);
        benchmark::DoNotOptimize(m);
    }
}
BENCHMARK(BM_LoginDataParseOnly);
void BM_LoginDataDiscard(benchmark::State& state) {
    const std::string bytes = LoginReply();
    for (auto _ : state) {
        S_USER_REQUEST_DATA_NEW m;
        m.ParseFromString(bytes);
        // The protobuf library's own discard, which walks through the nested messages as well. The
        // time above BM_LoginDataParseOnly is its cost.
        m.DiscardUnknownFields();
        benchmark::DoNotOptimize(m);
    }
}
BENCHMARK(BM_LoginDataDiscard);
}  // namespace

namespace {
// The baseline for the bag: subtract it from the two discard variants below to get what each
// discard costs.
void BM_BagParseOnly(benchmark::State& state) {
    const std::string bytes = BagList();
    for (auto _ : state) {
        S_GET_BACKPACK_LIST m;
        m.ParseFromString(bytes);
        benchmark::DoNotOptimize(m);
    }
}
BENCHMARK(BM_BagParseOnly);
void BM_BagApplyOnly(benchmark::State& state) {
    Quiet q;
    const std::string bytes = BagList();
    S_GET_BACKPACK_LIST m;
    // Parsed once ahead of the loop, which keeps parsing out of the figure.
    m.ParseFromString(bytes);
    for (auto _ : state) {
        // Copying 300 records would otherwise be counted with the apply. The copy's destruction at
        // the end of the iteration still falls into the timed part.
        state.PauseTiming();
        S_GET_BACKPACK_LIST copy = m;
        state.ResumeTiming();
        BagPacks::Instance().GetBagData(copy.backpacklist(), false);
    }
}
BENCHMARK(BM_BagApplyOnly);
}  // namespace

#include "protocol/DiscardUnknown.h"
namespace {
// Same parse as BM_BagParseOnly, followed by the project's own DiscardUnknown, which here gets
// only the parsed message.
void BM_BagParseFastDiscard(benchmark::State& state) {
    const std::string bytes = BagList();
    for (auto _ : state) {
        S_GET_BACKPACK_LIST m;
        m.ParseFromString(bytes);
        Com::Message::DiscardUnknown(m);
        benchmark::DoNotOptimize(m);
    }
}
BENCHMARK(BM_BagParseFastDiscard);
// The login counterpart, to be read against BM_LoginDataDiscard, which does the same job with the
// library call.
void BM_LoginParseFastDiscard(benchmark::State& state) {
    const std::string bytes = LoginReply();
    for (auto _ : state) {
        S_USER_REQUEST_DATA_NEW m;
        m.ParseFromString(bytes);
        Com::Message::DiscardUnknown(m);
        benchmark::DoNotOptimize(m);
    }
}
BENCHMARK(BM_LoginParseFastDiscard);
void BM_BagParseScanDiscard(benchmark::State& state) {
    const std::string bytes = BagList();
    for (auto _ : state) {
        S_GET_BACKPACK_LIST m;
        m.ParseFromString(bytes);
        // This overload also receives the serialised bytes, which have to be the ones m was parsed
        // from.
        Com::Message::DiscardUnknown(m, Span(bytes));
        benchmark::DoNotOptimize(m);
    }
}
BENCHMARK(BM_BagParseScanDiscard);
}  // namespace
