// Goals: 10,000 chat lines of mixed channels filed within 5 ms (a busy world channel at log-in
// replays its backlog); 1,000 world notices of five parameters worded and filed within 20 ms.
#include <benchmark/benchmark.h>

#include <span>
#include <string>
#include <vector>

#include "../BenchTables.h"
#include "common/GameTexts.h"
#include "config/tables/T_base_message.h"
#include "features/role/RoleInfo.h"
#include "features/social/ChatData.h"
#include "features/social/SocialHandlers.h"
#include "protocol/proto/social.pb.h"
#include "ui/PadDataManager.h"
#include "world/entity/PlayerManager.h"

namespace {

constexpr int kLines = 10000, kNotices = 1000;

void BM_FileChatLines(benchmark::State& state) {
    std::vector<Com::Message::S_SEND_CHAT> lines(kLines);
    // Taken in turn by i % 5, so each channel gets 2,000 of the 10,000 lines and neighbouring
    // lines never share one.
    const int types[] = {ChatData::World, ChatData::Clan, ChatData::Team, ChatData::System, ChatData::Cross};
    for (int i = 0; i < kLines; ++i) {
        lines[i].set_chattype(types[i % 5]);
        lines[i].set_content("第" + std::to_string(i) + "句话，大家好");
        lines[i].set_playername("路人甲");
        lines[i].set_sendplayerid(2002);
    }
    for (auto _ : state) {
        // Each iteration files into fresh data, so lines from the last one don't pile up; the
        // disposal and the new fetch stay out of the time. The pointer must be fetched again after
        // every disposal.
        state.PauseTiming();
        PadDataManager::DisposAll();
        ChatData* chat = PadDataManager::Get<ChatData>("chatData");
        state.ResumeTiming();
        for (const auto& l : lines) chat->OnGetNewChatMessage(l, false, false);
        benchmark::DoNotOptimize(chat->_message_Main.size());
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_FileChatLines)->Unit(benchmark::kMillisecond);

void BM_FiveParameterNotices(benchmark::State& state) {
    // PARAM_TYPE holds five index,type pairs split by semicolons; the quotes keep its commas
    // inside one CSV field.
    bench_tables::Store<T_base_message>("MessageContainer",
                                        "ID,TYPE,MSG,PARAM_TYPE,DESC\n1,0,m,\"0,1;1,13;2,9;3,14;4,16\",\n");
    // The wording takes {3} before {2}, so parameters have to be placed by index, not by order of
    // appearance. Any other text group comes back as "group.key".
    common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
        return g == "TBaseMessage" ? std::string("{0}在{1}房间{3}用{2}获得了{4}") : std::string(g) + "." + std::string(k);
    });
    Com::Message::S_WORLD_NOTICE_INFO notice;
    notice.set_id(1);
    for (const char* d : {"2002,路人甲", "天空之城", "火龙", "3", "7001"}) notice.add_noticedata(d);
    // Encoded once, ahead of the timing; the handlers' spans point into this string, so it has to
    // outlive the loop.
    const std::string bytes = notice.SerializeAsString();
    for (auto _ : state) {
        state.PauseTiming();
        PadDataManager::DisposAll();
        state.ResumeTiming();
        for (int i = 0; i < kNotices; ++i) {
            NetSocket::Handler::SWorldNoticeInfoHandler h;
            // action() takes no arguments and works from what buildMessage left in the handler, so
            // this call comes first.
            h.buildMessage(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 8401);
            h.action();
        }
    }
    state.SetItemsProcessed(state.iterations() * kNotices);
    common::GameTexts::SetLanguage(nullptr);
}
BENCHMARK(BM_FiveParameterNotices)->Unit(benchmark::kMillisecond);

}  // namespace
