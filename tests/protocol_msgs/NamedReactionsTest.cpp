// Reactions of handlers that the game gives names of their own: each runs under its name, so a
// fix that replaces one changes what the client does for that case alone, and with no fix the
// handler still reacts as before through it.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/CorvEventFrame/KrellBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/GameTexts.h"
#include "features/boss/Pad_BossData.h"
#include "features/role/RoleHandlers.h"
#include "hotfix/FillSlot.h"
#include "LoopbackFixture.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/player.pb.h"
#include "protocol/proto/scene.pb.h"

using namespace Com::Message;

namespace {

// Empties the slot when the test leaves, passed or not.
struct FilledSlot {
    // The guard stores the name and fills nothing. It is declared before FillSlot so that an
    // ASSERT that returns early still clears the slot and the next test starts without a
    // replacement.
    explicit FilledSlot(std::string n) : name(std::move(n)) {}
    ~FilledSlot() { hotfix::ClearSlot(name); }
    std::string name;
};

// The map id serves as a marker: the tests send 7, 8 and 9 and can tell from the recorded number
// which reply reached which reaction.
S_SELECT_BASE_PLAYER BaseReply(int32_t from, int32_t mapId) {
    S_SELECT_BASE_PLAYER m;
    m.set_from(from);
    m.mutable_playermsg()->set_mapid(mapId);
    return m;
}

TEST(NamedReactions, EachFromCodeOfTheBaseInfoReplyRunsItsOwnReaction) {
    using NetSocket::Handler::SSelectBasePlayerInfoHandler;
    for (int32_t from = 100; from <= 106; ++from) {
        SCOPED_TRACE(from);
        std::vector<int32_t> received, replaced;
        // The receiver captures this iteration's vector by reference, so it must be cleared before
        // the vector goes; ClearReceivers at the end of the loop body does that.
        SSelectBasePlayerInfoHandler::SetReceiver(from, [&](const BasePlayerMsg& p) { received.push_back(p.mapid()); });
        // The code is part of the slot name: 100 gives a name with DoType100, 106 one with
        // DoType106.
        const std::string slot =
            "__NetSocket_Handler_SSelectBasePlayerInfoHandler__DoType" + std::to_string(from) + "_BasePlayerMsg_Void__Delegate";
        {
            FilledSlot guard(slot);
            ASSERT_TRUE(hotfix::FillSlot<void(void*, const BasePlayerMsg&)>(
                slot, [&](void* self, const BasePlayerMsg& p) {
                    EXPECT_NE(self, nullptr);
                    replaced.push_back(p.mapid());
                }));
            Apply(4014, BaseReply(from, 7));
            // Another code's reply does not go through this reaction.
            Apply(4014, BaseReply(from == 106 ? 100 : from + 1, 8));
        }
        // The neighbouring code's reply carried 8. Its absence here shows that the slot is bound
        // to one code and not to the whole message.
        EXPECT_EQ(replaced, std::vector<int32_t>{7});
        EXPECT_TRUE(received.empty()) << "the replaced reaction's receiver must not run";
        // Without the fix the reaction hands the record to the feature that asked.
        Apply(4014, BaseReply(from, 9));
        EXPECT_EQ(received, std::vector<int32_t>{9});
        SSelectBasePlayerInfoHandler::ClearReceivers();
    }
}

TEST(NamedReactions, EachMapTransferTypeRunsItsOwnReaction) {
    const struct {
        int32_t type;
        // The names are spelled out because they do not follow from the type: type 6 runs under
        // DoType236, while 7, 8 and 9 use their own number.
        const char* slot;
    } cases[] = {
        {6, "__NetSocket_Handler_SMapTransferHandler__DoType236_Void__Delegate"},
        {7, "__NetSocket_Handler_SMapTransferHandler__DoType7_Void__Delegate"},
        {8, "__NetSocket_Handler_SMapTransferHandler__DoType8_Void__Delegate"},
        {9, "__NetSocket_Handler_SMapTransferHandler__DoType9_Void__Delegate"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        std::vector<int32_t> ran;
        {
            FilledSlot guard(c.slot);
            ASSERT_TRUE(hotfix::FillSlot<void(void*)>(c.slot, [&](void*) { ran.push_back(c.type); }));
            S_MAP_TRANSFER m;
            // Types 0 and 1 have no row in the table. Six messages go out per case and just one of
            // them may leave an entry in the list.
            for (int32_t type : {0, 1, 6, 7, 8, 9}) {
                m.set_type(type);
                Apply(2018, m);
            }
        }
        EXPECT_EQ(ran, std::vector<int32_t>{c.type}) << "only its own type runs the reaction";
    }
}

TEST(NamedReactions, ABossTransferStillSetsItsCountdownThroughItsReaction) {
    Pad_BossData& boss = Pad_BossData::Instance();
    // The boss data is shared by the whole process, so the field starts from a known 0 here and is
    // put back at the end.
    boss.NextBossTransferTime = 0;
    S_MAP_TRANSFER m;
    m.set_type(8);
    m.set_transfertype(2);
    m.set_transfertime(345);
    Apply(2018, m);
    EXPECT_EQ(boss.NextBossTransferTime, 345);
    // Another transfer kind leaves it.
    m.set_transfertype(1);
    // 999 differs from the stored 345, so a write for transfer kind 1 would be visible.
    m.set_transfertime(999);
    Apply(2018, m);
    EXPECT_EQ(boss.NextBossTransferTime, 345);
    boss.NextBossTransferTime = 0;
}

// The map's player count reaches the copy guide only for the five-camp battle (type 11), a count
// of 0 too; another battle type's count is not told.
TEST(NamedReactions, TheMapPlayerCountIsToldOnlyForBattleType11) {
    struct Counts : CorvEventFrame::KrellBase {
        std::vector<int32_t> told;
        // A notice whose data is not a single int32_t is recorded as -1000, so a wrong payload
        // type fails the final comparison and does not pass unseen.
        void ProcessEvent(CorvEventFrame::MsgBase& m) override {
            if (auto* n = dynamic_cast<MsgOneParam<int32_t>*>(&m)) told.push_back(n->Data());
            else told.push_back(-1000);
        }
    } guide;
    static constexpr uint16_t kIds[] = {39675};
    CorvEventFrame::UIBase::RegistSelf(&guide, kIds);
    // Every count is different, so the result {0, 7} names the two type 11 messages and proves
    // that 4, 5 and 6 were held back.
    for (const auto& [type, num] : std::vector<std::pair<int32_t, int32_t>>{{11, 0}, {10, 4}, {12, 5}, {0, 6}, {11, 7}}) {
        S_SYN_MAP_PLAYER_NUM m;
        m.set_battletype(type);
        m.set_playernum(num);
        Apply(2020, m);
    }
    // The listener lives on the stack and was registered by address, so it has to be taken out
    // before the test returns.
    CorvEventFrame::UIBase::UnRegistSelf(&guide, kIds);
    EXPECT_EQ(guide.told, (std::vector<int32_t>{0, 7}));
}

TEST(NamedReactions, EachLogoutReasonShowsItsOwnDialog) {
    constexpr const char* kOther = "__NetSocket_Handler_SUserLogout__OnOtherLogin_String_Void__Delegate";
    constexpr const char* kAddiction = "__NetSocket_Handler_SUserLogout__OnAntiAddiction_String_Void__Delegate";
    const struct {
        int32_t rlt;
        const char* dialog;  // null: no dialog
    } cases[] = {{1, kOther}, {2, kAddiction}, {3, nullptr}, {5, kAddiction}, {6, kOther}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rlt);
        std::vector<std::pair<std::string, std::string>> shown;
        {
            // Both slots are filled in every case. A reason that opened the wrong dialog, or both,
            // would therefore show in the recorded pairs.
            FilledSlot other(kOther), addiction(kAddiction);
            for (const char* slot : {kOther, kAddiction})
                ASSERT_TRUE(hotfix::FillSlot<void(void*, const std::string&)>(
                    slot, [&shown, slot](void*, const std::string& tips) { shown.emplace_back(slot, tips); }));
            S_USER_LOGOUT m;
            m.set_rlt(c.rlt);
            Apply(1011, m);
        }
        if (!c.dialog) {
            EXPECT_TRUE(shown.empty());
            continue;
        }
        // The text is looked up by the reason's number: reason 2 reads the entry "logout2" of the
        // group "user".
        const std::string text = common::GameTexts::Language("user", "logout" + std::to_string(c.rlt));
        EXPECT_EQ(shown, (std::vector<std::pair<std::string, std::string>>{{c.dialog, text}}));
    }
}

}  // namespace
