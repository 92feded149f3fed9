// The tail replies from their wire payloads through the handler registry (the level-up also with
// the UI root up), and the bytes of the tail requests.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "TailFixture.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "features/mainui/Pad_MainGUI.h"
#include "features/tail/CServicesTail.h"
#include "features/tail/TailHandlers.h"
#include "net/IMessageHandler.h"
#include "net/MessageHandler.h"
#include "protocol/proto/tail.pb.h"
#include "ui/GUIManager.h"
#include "ui/PadBase.h"
#include "ui/PadHost.h"

namespace tailtest {
namespace {

// Feeds replies in as bytes and message id, so a test covers the id lookup and the parsing as well
// as the effect on the data.
class TailReplies : public TailFixture {
protected:
    // Serialises the reply, asks the registry for the handler of the id and runs it. A failed
    // ASSERT in here ends this helper and not the calling test, whose own expectations still run.
    void Run(int32_t messageId, const google::protobuf::Message& msg) {
        // Must stay a named local: the span handed to the registry does not own the bytes.
        const std::string bytes = msg.SerializeAsString();
        std::unique_ptr<NetSocket::IMessageHandler> h = NetSocket::MessageHandler::Handler(
            std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), messageId);
        ASSERT_NE(h, nullptr) << messageId;
        h->action();
    }
    // The recorder stores plain uint16_t ids, so the enum values are converted once here.
    static constexpr uint16_t kUpdateData = uint16_t(PadTailEvents::UpdateData);
    static constexpr uint16_t kFivePro = uint16_t(PadTailEvents::UpdateFiveProData);
    static constexpr uint16_t kEnchantResult = uint16_t(PadTailEvents::EnchantResult);
};

// The same message id serves both cases; the player id in the reply decides. 77 is not the role's
// 9001, so that reply leaves the own level at 0 and reports through the remote callback.
TEST_F(TailReplies, TheOwnUpgradeSetsTheLevelAnotherPlayersOnlyTheirs) {
    TailRows();
    Com::Message::S_TAIL_UPGRADE other;
    other.set_playerid(77);
    other.set_level(3);
    Run(5302, other);
    EXPECT_EQ(Data().TailLevel(), 0);
    EXPECT_EQ(remote, (std::vector<std::pair<int64_t, int32_t>>{{77, 3}}));
    // The main player's model must not be touched by someone else's upgrade.
    EXPECT_TRUE(mainModels.empty());

    Com::Message::S_TAIL_UPGRADE own;
    own.set_playerid(role.playerid);
    own.set_level(2);
    Run(5302, own);
    EXPECT_EQ(Data().TailLevel(), 2);
    // The callback receives the MODEL_ID of the level's row, which is why TailRows has to be
    // stored first.
    EXPECT_EQ(mainModels, std::vector<int32_t>{110002});
    // Still the single entry from the first reply: the own upgrade does not also go out as a
    // remote one.
    EXPECT_EQ(remote.size(), 1u);
    // No tail panel is open: the level-up refresh goes nowhere.
    EXPECT_TRUE(ui.posted.empty());
}

// The result flag comes from comparing the step before the reply with the step in it: 1 to 1 is a
// failure, 1 to 2 a success.
TEST_F(TailReplies, EnchantTellsWhetherTheStepChangedThenRefreshes) {
    struct Case {
        int32_t before, fumo;
        bool changed;
    };
    for (const Case c : {Case{1, 1, false}, Case{1, 2, true}}) {
        // Empties the log for each case, so that posted[0] below belongs to the reply just run.
        ui.posted.clear();
        // Set before the reply runs, since the handler needs the old step for its comparison.
        Data().EnchantLevel = c.before;
        Com::Message::S_TAIL_FUMO msg;
        msg.set_fumo(c.fumo);
        msg.set_wxpoint(6);
        msg.set_failnum(2);
        // Filled with the opposite of the expected result, so a handler that relied on this field
        // would fail both cases.
        msg.set_succ(c.changed ? 0 : 1);  // not read
        Run(5310, msg);
        EXPECT_EQ(Data().EnchantLevel, c.fumo);
        EXPECT_EQ(Data().CurEnchantPoint, 6);
        EXPECT_EQ(Data().EnchantFailNum, 2);
        // The result has to come before the refresh; ASSERT guards the index into `posted` that
        // follows.
        ASSERT_EQ(PostedIds(), (std::vector<uint16_t>{kEnchantResult, kUpdateData})) << c.fumo;
        EXPECT_EQ(ui.posted[0].flag, c.changed) << c.fumo;
    }
}

// Elements count from 1 in the reply and from 0 in FiveProPoint, so id 3 changes index 2. Id 0
// stands for all five, and ids outside 0 to 5 leave the array alone.
TEST_F(TailReplies, AddPointSetsOneElementResetsAllOrNone) {
    struct Case {
        int32_t id, point;
        std::array<int32_t, 5> after;
    };
    const Case cases[] = {
        {3, 4, {1, 1, 4, 1, 1}},
        {0, 9, {0, 0, 0, 0, 0}},  // a reset
        {6, 9, {1, 1, 1, 1, 1}},  // no element, the points still set
        {-1, 9, {1, 1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        ui.posted.clear();
        // Starting from ones tells the outcomes apart: 0 means reset, 4 means set, 1 means
        // untouched.
        Data().FiveProPoint = {1, 1, 1, 1, 1};
        Com::Message::S_TAIL_ADD_WX_POINT msg;
        msg.set_id(c.id);
        msg.set_point(c.point);
        // Gives 10, 7, 13 and 6 over the four cases, so a value left from the case before cannot
        // pass for the new one.
        msg.set_wxpoint(7 + c.id);
        Run(5314, msg);
        EXPECT_EQ(Data().FiveProPoint, c.after) << c.id;
        EXPECT_EQ(Data().CurEnchantPoint, 7 + c.id) << c.id;
        EXPECT_EQ(PostedIds(), std::vector<uint16_t>{kFivePro}) << c.id;
    }
    ui.posted.clear();
    // A bought point changes the unspent count alone and uses the same refresh id as spending one.
    Com::Message::S_TAIL_BUY_POINT buy;
    buy.set_wxpoint(12);
    Run(5312, buy);
    EXPECT_EQ(Data().CurEnchantPoint, 12);
    EXPECT_EQ(PostedIds(), std::vector<uint16_t>{kFivePro});
}

// A refine result waits in NewSkills until the confirm reply arrives; the current skills change at
// that second step.
TEST_F(TailReplies, RefinePreviewSaveAndHeartLight) {
    BlessRows();
    // Called after BlessRows because the lit list takes its length from the table: four hearts
    // give four zeros.
    Data().UpdateBlessActive(0);
    // A different skill from the one in the preview, so an early overwrite of the current list
    // would show.
    Data().CurSkills = {{11, 1}};
    Com::Message::S_TAIL_SKILL_XILIAN preview;
    auto* p = preview.add_xilianpremap();
    p->set_key(12);
    p->set_value(3);
    Run(5304, preview);
    EXPECT_EQ(Data().NewSkills, (Pad_TailData::SkillList{{12, 3}}));
    EXPECT_EQ(Data().CurSkills, (Pad_TailData::SkillList{{11, 1}}));
    EXPECT_EQ(Data().GetXilianFightValue(), 0);  // no "1821" row: read as 0

    Com::Message::S_TAIL_SKILL_XILIAN_CONFIRM save;
    auto* s = save.add_xilianmap();
    s->set_key(12);
    s->set_value(3);
    Run(5306, save);
    // Confirming also empties the preview, so the same result is not offered again.
    EXPECT_TRUE(Data().NewSkills.empty());
    EXPECT_EQ(Data().CurSkills, (Pad_TailData::SkillList{{12, 3}}));

    Com::Message::S_TAIL_BLESS bless;
    bless.set_id(3);
    Run(5308, bless);
    // An unknown id changes no entry but still posts a refresh, which makes the fourth UpdateData
    // below.
    bless.set_id(9);  // no such heart
    Run(5308, bless);
    EXPECT_EQ(Data().BlessActive(), (std::vector<int32_t>{0, 0, 1, 0}));
    // One refresh for each reply: preview, confirm, and the two bless replies.
    EXPECT_EQ(PostedIds(), (std::vector<uint16_t>{kUpdateData, kUpdateData, kUpdateData, kUpdateData}));
}

// The handler is built directly and gets no payload, so its dump has to cope with having no
// message yet.
TEST_F(TailReplies, AHandlerBeforeItsMessageDumpsNothing) {
    NetSocket::Handler::STailFumoHandler h;
    EXPECT_EQ(h.getMessageString(), "");
}

// Writes two upper-case digits for each byte with a space between bytes: the bytes 8 and 1 become
// "08 01". An empty string stays empty.
std::string Hex(const std::string& bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    // unsigned char matters: where plain char is signed, a byte of 0x80 or more would be negative
    // and b >> 4 would index before the digit table.
    for (unsigned char b : bytes) {
        if (!out.empty()) out += ' ';
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

// In "08 03" the first byte is the tag of field 1 as a varint (1 << 3 | 0) and the second the
// value. A field equal to 0 is left out of the encoding, so sending 0 gives an empty payload, the
// same bytes as a request without fields.
TEST_F(TailReplies, RequestsCarryTheirFieldOrNothing) {
    struct Case {
        std::function<void()> send;
        const char* name;
        const char* bytes;
    };
    const Case cases[] = {
        {[] { CServicesTail::SendTailUpgrade(0); }, "C_TAIL_UPGRADE", ""},
        {[] { CServicesTail::SendTailUpgrade(1); }, "C_TAIL_UPGRADE", "08 01"},
        {[] { CServicesTail::SendTailAddWXPoint(3); }, "C_TAIL_ADD_WX_POINT", "08 03"},
        {[] { CServicesTail::SendTailAddWXPoint(0); }, "C_TAIL_ADD_WX_POINT", ""},
        {[] { CServicesTail::SendTailBless(4); }, "C_TAIL_BLESS", "08 04"},
        {[] { CServicesTail::SendTailSkillXilian(); }, "C_TAIL_SKILL_XILIAN", ""},
        {[] { CServicesTail::SendTailSkillXilianConfirm(); }, "C_TAIL_SKILL_XILIAN_CONFIRM", ""},
        {[] { CServicesTail::SendTailFumo(); }, "C_TAIL_FUMO", ""},
        {[] { CServicesTail::SendTailBuyPoint(); }, "C_TAIL_BUY_POINT", ""},
    };
    for (const Case& c : cases) {
        sent.clear();
        c.send();
        // Exactly one message for each call; this also makes sent[0] valid for the checks below.
        ASSERT_EQ(sent.size(), 1u) << c.name;
        EXPECT_EQ(sent[0].name, c.name);
        EXPECT_EQ(Hex(sent[0].bytes), c.bytes) << c.name;
    }
}

}  // namespace
}  // namespace tailtest

namespace tailtest {
namespace {

// The own upgrade with the UI root up: an open tail panel gets the level-up refresh; a closed one
// is opened by the main screen's tail action.
class TailUpgradeOnScreen : public TailReplies {
protected:
    // Builds the few objects the level-up looks at: the GUI manager, the main screen and a tail
    // panel that starts active.
    void SetUp() override {
        TailReplies::SetUp();
        root = engine::GameObject::Create("UI Root");
        gui = root->AddComponent<GUIManager>();
        main = engine::GameObject::Create("Pad_MainGUI");
        gui->_MainGUIPanel = main->AddComponent<Pad_MainGUI>();
        tail = engine::GameObject::Create("Pad_Tail");
        // A plain PadBase is enough, since the test depends on whether the panel is active and not
        // on what it draws.
        gui->_pad_Tail = tail->AddComponent<PadBase>();
        saved_ = PadHost::Linkfun;
        // Records the link instead of opening a panel, so the test sees the request to open and no
        // UI is loaded.
        PadHost::Linkfun = [this](const std::string& link, PadConst::OpenUiType) { links.push_back(link); };
        // The level's model is looked up during the upgrade, so the rows have to be there before
        // the first one.
        TailRows();
    }
    void TearDown() override {
        PadHost::Linkfun = saved_;
        // The objects are destroyed before the base TearDown, which releases the engine runtime
        // they were created in. The root goes last.
        for (auto& go : {tail, main, root}) engine::DestroyImmediate(engine::Ref<engine::Object>(go));
        TailReplies::TearDown();
    }
    // Uses the role's own id, so the reply takes the branch that sets the level and refreshes the
    // UI.
    void Upgrade(int32_t level) {
        Com::Message::S_TAIL_UPGRADE own;
        own.set_playerid(role.playerid);
        own.set_level(level);
        Run(5302, own);
    }

    engine::Ref<engine::GameObject> root, main, tail;
    engine::Ref<GUIManager> gui;
    std::vector<std::string> links;

private:
    PadLinkHook saved_;
};

// Level 2 arrives with the panel active and gives a bus message and no link; level 3 arrives with
// it inactive and gives a link and no bus message.
TEST_F(TailUpgradeOnScreen, AnOpenPanelRedrawsAClosedOneIsOpened) {
    Upgrade(2);
    EXPECT_EQ(PostedIds(), std::vector<uint16_t>{uint16_t(PadTailEvents::UpdateUpProData)});
    EXPECT_TRUE(links.empty());

    ui.posted.clear();
    // The object still exists here; being inactive is what makes the panel count as closed.
    tail->SetActive(false);
    Upgrade(3);
    EXPECT_TRUE(ui.posted.empty());
    EXPECT_EQ(links, std::vector<std::string>{"openui_tail"});
    // The level is stored in both cases, whatever the state of the panel.
    EXPECT_EQ(Data().TailLevel(), 3);
}

}  // namespace
}  // namespace tailtest
