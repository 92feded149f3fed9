// The NPC dialog opened from its packaged template by the world's messages (39008, then 39286 or
// 39288): a task's lines, its reward view and the hand-in request; the NPC's own talk and its
// function buttons built from the link table; the war letter; the VIP auto-skip of a week-run
// talk; the info tip's rows; the underground-palace pick.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <google/protobuf/message.h>

#include "../config_tables/TableFixture.h"
#include "../ui/UiTestFixture.h"
#include "common/CorvEventFrame/PostUi.h"
#include "common/GameTexts.h"
#include "config/tables/T_base_daily_task.h"
#include "config/tables/T_base_game_task.h"
#include "config/tables/T_base_link.h"
#include "config/tables/T_base_npc.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "features/npc/UIToolNPCInfoTip.h"
#include "features/npc/pad_npc.h"
#include "features/npc/pad_npcdata.h"
#include "features/role/RoleInfo.h"
#include "features/task/MissionData.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "ui/PadDataManager.h"
#include "ui/tips/TipItemParts.h"
#include "engine/io/Device.h"
#include "engine/physics/BoxCollider.h"
#include "uikit/TweenScale.h"
#include "uikit/UICamera.h"
#include "uikit/UIRoot.h"
#include "uikit/UISprite.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "world/entity/PlayerManager.h"

namespace {

using engine::Ref;
using config_tables_test::Store;

// Uppercase hex pairs with a space between bytes and none at the end, so a whole message compares
// as one string.
std::string Hex(const std::string& bytes) {
    std::string out;
    static const char* d = "0123456789ABCDEF";
    // Read as unsigned: with a signed char, a byte such as 9C would be negative and b >> 4 would
    // index before the digit table. As unsigned it gives 9 and 12, printed "9C".
    for (unsigned char b : bytes) {
        if (!out.empty()) out += ' ';
        out += d[b >> 4];
        out += d[b & 15];
    }
    return out;
}

// Replaces what the dialog reads and sends through global state: config tables, texts, the
// player's role and the send hook. Tests set up role, tasks or war letter first and then open the
// dialog, because its opening talk is chosen from them.
class NpcDialogTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        LoadConfigManager::ResetTables();
        PadDataManager::DisposAll();
        // Keys are group and key joined by a dot. Task talks hold their lines between semicolons,
        // and a line's fields are split by underscores: 0 for the NPC or 1 for the player,
        // optionally a voice name, then the words.
        texts = {{"NpcName.1001", "村长"},
                 {"NpcChat.1001", "村里很安静"},
                 {"LinkName.701", "前往副本"},
                 {"LinkName.702", "兑换"},
                 {"LinkName.703", "献花"},
                 {"npcpanel.GetAwd", "领取奖励"},
                 {"WarLetter.PleaseEnter", "请进入挑战"},
                 {"MissionDesc.90012", "0_你来了;1_voice7_我来交任务;0_好的"},
                 {"MissionDesc.90013", "一句话的任务"},
                 {"DailyMissionChat.59001", "0_第一句;1_第二句;0_第三句"}};
        // A missing text comes back as its own key, so a test can tell which text was asked for:
        // NPC 1002 has no talk here and shows "NpcChat.1002".
        common::GameTexts::SetLanguage([this](std::string_view g, std::string_view k) {
            auto it = texts.find(std::string(g) + "." + std::string(k));
            return it == texts.end() ? std::string(g) + "." + std::string(k) : it->second;
        });
        // The LINK column decides the buttons. 1001 has two good ids; 1002 mixes good ids with
        // "x", which is no number, and 999, which has no link row; 1003 has none and so suits the
        // task and war letter talks.
        Store<T_base_npc>("NpcContainer",
                          "NPC_ID,TYPE,STYLE,LINK\n"
                          "1001,1,10,\"701,702\"\n"
                          "1002,1,11,\"701,x,999,703,704\"\n"
                          "1003,1,12,\n"
                          "1004,2,12,\n");
        // The kinds differ in how the button's address comes about: 701 and 703 bring their own,
        // 702 (kind 6) has an empty one that the dialog builds from the NPC's id, and 704 (kind 1)
        // ends up without any text on NPC 1002.
        Store<T_base_link>("LinkContainer",
                           "LINL_ID,NAME,LINK,TYPE\n"
                           "701,副本,[url=openui_copymap_0_0] [/url],0\n"
                           "702,兑换,,6\n"
                           "703,献花,[url=openui_flower] [/url],4\n"
                           "704,进副本,,1\n");
        // 90012 has a reward and 90013 has none, which decides whether the OK after the last line
        // shows the reward first or hands the task in directly.
        Store<T_base_game_task>("GameTaskContainer",
                                "GAME_TASK_ID,TYPE,FINISH_NPC_ID,REWARD_INFO\n"
                                "90012,1,1001,\"0,2,1000\"\n"
                                "90013,1,1003,\n");
        Store<T_base_daily_task>("DailyTaskContainer",
                                 "DAILY_TASK_ID,NAME,TYPE,FINISH_NPC_ID,REWARD_INFO\n"
                                 "59001,周常,11,1003,\n");
        NetSocket::ClientHandler::InitMsgIdMaps();
        auto& h = NetSocket::NetworkManager::ClientHandle();
        savedSend_ = h.OnClientSendRpcData;
        // Name and bytes are copied out during the call, so nothing in the list depends on the
        // message object living on.
        h.OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            sent.push_back({m.GetDescriptor()->name(), m.SerializeAsString()});
        };
        savedRole_ = PlayerManager::characterInfo;
        // A pointer to the fixture's own member: tests can change role after this and the dialog
        // sees it, but the pointer must be put back before the fixture is destroyed.
        PlayerManager::characterInfo = &role;
        role.name = "我";
    }
    // The send hook and the text lookup capture this fixture, and the war letter hook can capture
    // a test's locals. All of them outlive the test unless taken out here, and a later call would
    // then reach dead objects.
    void TearDown() override {
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = savedSend_;
        PlayerManager::characterInfo = savedRole_;
        pad_npc::GetCanEnterWarLetterInstance = nullptr;
        PadDataManager::DisposAll();
        LoadConfigManager::ResetTables();
        common::GameTexts::SetLanguage(nullptr);
        UiFixture::TearDown();
    }
    // The template as the package ships it, copied where the fixture's package is.
    void UseTemplate(const std::string& name) {
        // An ASSERT in a helper leaves only the helper, so the calling test runs on after a
        // failure here. Overwriting is allowed because a test may talk twice and copy the same
        // template again.
        const char* bin = std::getenv("CORV_BINARY_DIR");
        ASSERT_NE(bin, nullptr);
        std::filesystem::copy_file(std::filesystem::path(bin) / "package" / "UIPrefabs" / (name + ".json"),
                                   packageDir() / "UIPrefabs" / (name + ".json"),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    // The world's tap on an NPC: show the dialog, then its NPC function.
    pad_npc* Talk(int npcId) {
        UseTemplate("Pad_Npc");
        // The capture has to exist before the messages are posted, since the link errors are
        // logged while the dialog builds its buttons.
        engine::LogCapture cap;
        // The order matters: 39008 brings the dialog up, and 39286 then tells it which NPC is
        // talking.
        PostUi(39008, true);
        PostUi(39286, npcId);
        rt.Frames(2);
        // The fixture's package has no models or textures; what else the dialog logs is kept.
        errors.clear();
        for (auto& l : cap.Lines())
            if (l.level >= engine::LogLevel::Error && l.message.find("model") == std::string::npos &&
                l.message.find("npcdi") == std::string::npos)
                errors.push_back(l.message);
        // Null when the dialog is missing or of another type. EXPECT only records that, so callers
        // check the result before using it.
        auto* pad = dynamic_cast<pad_npc*>(ui->GetPad_Npc().get());
        EXPECT_NE(pad, nullptr);
        return pad;
    }
    // Texts of the visible buttons in list order. Spare buttons stay in the list switched off and
    // must be skipped, or a talk with two links would also report the leftovers of an earlier one
    // with five.
    std::vector<std::string> Labels(pad_npc& pad) const {
        std::vector<std::string> out;
        for (const auto& b : pad.CurBtnList)
            if (b && b->activeSelf())
                out.push_back(b->transform()->GetChild(0)->gameObject()->GetComponent<UILabel>()->text());
        return out;
    }
    // Call it before Talk, which picks the pending task up as the dialog opens.
    void PendingTask(int id) { MissionData::Instance().mPlayerTask.push_back(PlayerTaskData(1, 0, 0, id, 1)); }

    struct Sent {
        std::string name, bytes;
    };
    std::vector<Sent> sent;
    std::map<std::string, std::string> texts;
    // Holds the errors of the latest Talk only; each call clears it first.
    std::vector<std::string> errors;
    RoleInfo role;

private:
    std::function<void(const google::protobuf::Message&)> savedSend_;
    RoleInfo* savedRole_ = nullptr;
};

// NPC 1003 has no link, and no task or war letter is set up, so an error here comes from the
// template or the plain opening. The message's errors.front() is evaluated only on failure, when
// the list is not empty.
TEST_F(NpcDialogTest, TemplateBindsWhatTheDialogAndItsButtonsRead) {
    pad_npc* pad = Talk(1003);
    ASSERT_TRUE(pad);
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(pad->gameObject()->name(), "Pad_Npc");
    EXPECT_TRUE(pad->mainBg && pad->Type1 && pad->npcName && pad->_desc && pad->_btn_ok_text && pad->bg);
    EXPECT_TRUE(pad->NpcModePanel && pad->btn_getaward2 && pad->Next && pad->RewardGrid && pad->TempGuiBagItem);
    EXPECT_TRUE(pad->CloseBtn && pad->TempButton && pad->ArrBtnGrid && pad->BtnFrameScale);
    // Labels takes child 0 of every visible button as its label, so the template button must have
    // one.
    ASSERT_GT(pad->TempButton->transform()->childCount(), 0);
    EXPECT_TRUE(pad->TempButton->transform()->GetChild(0)->gameObject()->GetComponent<UILabel>());
}

// Five OKs' worth of states in one road: three lines, the reward view, the request. The name above
// the words changes with the speaker field, and the voice7 field of the second line is not shown.
TEST_F(NpcDialogTest, ATaskTalkShowsItsLinesThenTheRewardThenHandsTheTaskIn) {
    PendingTask(90012);
    pad_npc* pad = Talk(1001);
    ASSERT_TRUE(pad);
    EXPECT_EQ(pad->_curMisId, 90012u);
    EXPECT_EQ(pad->_desc->text(), "你来了");
    EXPECT_EQ(pad->npcName->text(), "村长");
    EXPECT_EQ(pad->_btn_ok_text->text(), "点击继续");
    EXPECT_FALSE(pad->BtnFrameScale->gameObject()->activeSelf());
    pad->OnClickOk();
    EXPECT_EQ(pad->_desc->text(), "我来交任务");
    EXPECT_EQ(pad->npcName->text(), "我");
    pad->OnClickOk();
    EXPECT_EQ(pad->_desc->text(), "好的");
    EXPECT_TRUE(pad->IsTalkEnd);
    // The last line's OK shows the reward and sends nothing; the next one hands the task in.
    pad->OnClickOk();
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(pad->_desc->text(), "领取奖励");
    EXPECT_TRUE(pad->RewardGrid->gameObject()->activeSelf());
    EXPECT_TRUE(pad->btn_getaward2->activeSelf());
    EXPECT_TRUE(pad->IsShow());
    pad->OnClickOk();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name, "C_SUBMIT_TASK");
    // Field 1 as a varint: 9C BF 05 gives 28 + 63 * 128 + 5 * 16384 = 90012, the task's id.
    EXPECT_EQ(Hex(sent[0].bytes), "08 9C BF 05");
    EXPECT_FALSE(pad->IsShow());
}

TEST_F(NpcDialogTest, AOneLineTalkIsAtItsEndAtOnceAndALineWithoutFieldsShowsWhole) {
    PendingTask(90013);
    pad_npc* pad = Talk(1003);
    ASSERT_TRUE(pad);
    EXPECT_EQ(pad->_desc->text(), "一句话的任务");
    EXPECT_TRUE(pad->IsTalkEnd);
    pad->OnClickOk();  // no reward: handed in on the first OK
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name, "C_SUBMIT_TASK");
    EXPECT_FALSE(pad->IsShow());
}

TEST_F(NpcDialogTest, TheOwnTalkOffersOneButtonPerLinkAndThePoolKeepsSpareButtons) {
    // One use so far, which the flower button of link 703 shows as "(1/2)".
    role.shanghuaTimes = 1;
    pad_npc* pad = Talk(1002);
    ASSERT_TRUE(pad);
    EXPECT_EQ(pad->_desc->text(), "NpcChat.1002");
    // Both bad ids are reported, in link order, and neither stops the later links 703 and 704 from
    // getting their buttons.
    EXPECT_EQ(errors, (std::vector<std::string>{"pad_npc: link id 'x' of NPC 1002 is no number",
                                                "pad_npc: NPC 1002 names link 999 without a row"}));
    EXPECT_TRUE(pad->BtnFrameScale->gameObject()->activeSelf());
    // A text id and an id without a row give empty buttons; kind 1 on an NPC of kind 1 too.
    EXPECT_EQ(Labels(*pad), (std::vector<std::string>{"前往副本[url=openui_copymap_0_0] [/url]", "", "",
                                                      "献花[url=openui_flower] [/url](1/2)", ""}));
    EXPECT_EQ(pad->ArrBtnGrid->transform()->localPosition(), pad_npc::kBtnPos);
    pad->ShowPad(false);
    pad = Talk(1001);
    EXPECT_EQ(Labels(*pad),
              (std::vector<std::string>{"前往副本[url=openui_copymap_0_0] [/url]", "兑换[url=openui_exchange_1001][/url]"}));
    // The first talk made five buttons. This one needs two, so the other three stay in the list,
    // inactive, for reuse.
    EXPECT_EQ(pad->CurBtnList.size(), 5u);
    EXPECT_EQ(pad->_desc->text(), "村里很安静");
    // The own talk closes on OK without a request.
    pad->OnClickOk();
    EXPECT_FALSE(pad->IsShow());
    EXPECT_TRUE(sent.empty());
}

// The function buttons as a finger meets them: each lies inside the frame drawn around them,
// clear of the NPC's words, and a finger at its centre takes it.
TEST_F(NpcDialogTest, TheFunctionButtonsLieInsideTheirFrameClearOfTheWords) {
    engine::Device::Reset();
    UICamera::ResetInputState();
    if (!uiRoot->GetComponent<UIRoot>()) uiRoot->AddComponent<UIRoot>();
    ui->UIParent->gameObject()->AddComponent<UICamera>();
    pad_npc* pad = Talk(1002);
    ASSERT_TRUE(pad);
    rt.Frames(2);
    auto frame = pad->BtnFrameScale->gameObject()->GetComponentsInChildren<UISprite>();
    engine::Ref<UISprite> picture;
    // The buttons below the frame have sprites of their own; only the one directly under the frame
    // node is its picture.
    for (auto& sp : frame)
        if (sp->gameObject()->transform()->parent() == pad->BtnFrameScale->gameObject()->transform()) picture = sp;
    ASSERT_TRUE(picture) << "no picture of the frame";
    // Corner 0 is the lower left and corner 2 the upper right, so these two bound the rectangle in
    // the checks below.
    const auto f = picture->worldCorners();
    const auto d = pad->_desc->worldCorners();
    int buttons = 0;
    for (const auto& b : pad->CurBtnList) {
        if (!b || !b->activeInHierarchy()) continue;
        ++buttons;
        SCOPED_TRACE("button " + std::to_string(buttons));
        const engine::Bounds box = b->GetComponent<engine::BoxCollider>()->bounds();
        EXPECT_TRUE(box.min().x >= f[0].x && box.max().x <= f[2].x && box.min().y >= f[0].y && box.max().y <= f[2].y)
            << "outside its frame";
        // Being apart on one side is enough: below, above, left or right of the words.
        EXPECT_TRUE(box.max().y < d[0].y || box.min().y > d[2].y || box.max().x < d[0].x || box.min().x > d[2].x)
            << "over the NPC's words";
        // Goes through the real hit test, so a button covered by something else fails even when
        // its place is right. A hit on a part below the button counts as the button's.
        const engine::Ref<engine::GameObject> hit = UICamera::ObjectAt(UICamera::AimPointOf(b));
        ASSERT_TRUE(hit) << "a finger at its centre reaches nothing";
        EXPECT_TRUE(hit->transform()->IsChildOf(*b->transform())) << hit->transform()->GetPath();
    }
    // Without the count the loop would pass with no button visible. All five links of NPC 1002
    // count, the ones with empty text too.
    EXPECT_EQ(buttons, 5);
    UICamera::ResetInputState();
}

TEST_F(NpcDialogTest, AWarLetterIsOfferedWhereNoTaskIsAndItsOkEntersTheInstance) {
    std::vector<int> asked;
    // Stands in for the game's answer on whether this NPC has an invitation, and records who was
    // asked, so the test also proves a single query for 1003.
    pad_npc::GetCanEnterWarLetterInstance = [&](int npcId) -> std::optional<pad_npc::WarLetter> {
        asked.push_back(npcId);
        return pad_npc::WarLetter{npcId, 7001};
    };
    pad_npc* pad = Talk(1003);
    ASSERT_TRUE(pad);
    EXPECT_EQ(asked, std::vector<int>{1003});
    EXPECT_EQ(pad->_desc->text(), "请进入挑战");
    pad->OnClickOk();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name, "C_ENTER_INSTANCE");
    // Entering does not close the dialog by itself; only the letter flag is cleared, which turns
    // the next OK into a plain close.
    EXPECT_TRUE(pad->IsShow());
    EXPECT_FALSE(pad->_isWarLetterMis);
    // The invitation is used up: the next OK sends no second entry and closes the talk.
    pad->OnClickOk();
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_FALSE(pad->IsShow());
}

TEST_F(NpcDialogTest, AVipsWeekRunTalkMovesOnEveryThreeSecondsAndHandsItselfIn) {
    // Must be set before the dialog opens, as the skip time is checked right after the first line
    // appears.
    role.viplvl = 2;
    UseTemplate("Pad_Npc");
    PostUi(39008, true);
    PostUi(39288, 1003, NpcTalkType::TALK_TYPE_DOWN, 59001, int(NpcFunType::NPC_DAILYMISSION));
    auto* pad = dynamic_cast<pad_npc*>(ui->GetPad_Npc().get());
    ASSERT_TRUE(pad);
    EXPECT_EQ(pad->_desc->text(), "第一句");
    EXPECT_FLOAT_EQ(pad->_autoSkipTime, 3);
    // 290 frames of 0.01 s are 2.9 s, just short of the three seconds; the next 20 reach 3.1 s and
    // the line has changed. The later steps of 3.1 s end at 6.2 s and 9.3 s, past the second and
    // third change.
    rt.Frames(290, 0.01f);
    EXPECT_EQ(pad->_desc->text(), "第一句");
    rt.Frames(20, 0.01f);
    EXPECT_EQ(pad->_desc->text(), "第二句");
    rt.Frames(310, 0.01f);
    EXPECT_EQ(pad->_desc->text(), "第三句");
    EXPECT_TRUE(sent.empty());
    rt.Frames(310, 0.01f);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name, "C_SUBMIT_DAILY_TASK");
    EXPECT_FALSE(pad->IsShow());
}

TEST_F(NpcDialogTest, TheInfoTipSpreadsItsRowsAndKeepsSpareOnes) {
    const char* bin = std::getenv("CORV_BINARY_DIR");
    ASSERT_NE(bin, nullptr);
    std::filesystem::copy_file(std::filesystem::path(bin) / "package" / "UIPrefabs" / "ToolTipsManager.json",
                               packageDir() / "UIPrefabs" / "ToolTipsManager.json",
                               std::filesystem::copy_options::overwrite_existing);
    Ref<engine::GameObject> tips = ui->LoadPrefebObj("UIPrefabs/ToolTipsManager", "ToolTipsManager", ui->UIParent, true);
    ASSERT_TRUE(tips);
    Ref<engine::Transform> node = tips->transform()->Find("ToolNPCInfoTip");
    ASSERT_TRUE(node);
    Ref<UIToolNPCInfoTip> tip = node->gameObject()->GetComponent<UIToolNPCInfoTip>();
    ASSERT_TRUE(tip);
    ASSERT_TRUE(tip->labTitle && tip->labExplane && tip->item && tip->tfFunction);
    int ran = 0;
    // The actions add 1 and 10, so the sum tells which rows ran; the third row has no action and
    // must still be laid out.
    std::vector<npcFunctionItem> rows{{"a", [&] { ran += 1; }}, {"b", [&] { ran += 10; }}, {"c", nullptr}};
    tip->Show("标题", "说明", rows);
    EXPECT_TRUE(node->gameObject()->activeSelf());
    EXPECT_EQ(tip->labTitle->text(), "标题");
    ASSERT_EQ(tip->tfFunction->childCount(), 3);
    // Rows stand 100 apart and centred on 0: three give 100, 0, -100, and the single row shown
    // later stands at 0.
    const float ys[] = {100, 0, -100};
    for (int i = 0; i < 3; ++i) {
        Ref<engine::Transform> row = tip->tfFunction->GetChild(i);
        EXPECT_EQ(row->gameObject()->name(), std::to_string(i));
        EXPECT_FLOAT_EQ(row->localPosition().y, ys[i]);
    }
    tip->tfFunction->GetChild(1)->gameObject()->GetComponent<ItemNpcInfo>()->OnClickDoAction();
    EXPECT_EQ(ran, 10);
    tip->Show("t", "i", {rows[0]});
    EXPECT_TRUE(tip->tfFunction->GetChild(0)->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(tip->tfFunction->GetChild(0)->localPosition().y, 0);
    // The surplus rows are hidden, not removed: children 1 and 2 still exist and can serve a
    // longer list.
    EXPECT_FALSE(tip->tfFunction->GetChild(1)->gameObject()->activeSelf());
    EXPECT_FALSE(tip->tfFunction->GetChild(2)->gameObject()->activeSelf());
    tip->OnClickCancel();
    EXPECT_FALSE(node->gameObject()->activeSelf());
}

TEST_F(NpcDialogTest, TheUnderPalacePickHoldsToItsLevelRanges) {
    // 3004 covers levels 0 to 100 but is of type 1, so it must not be gathered. That leaves three
    // ranges.
    Store<T_base_npc>("NpcContainer",
                      "NPC_ID,TYPE,MIN_LVL,MAX_LVL\n"
                      "3001,2,10,20\n"
                      "3002,2,-1,15\n"
                      "3003,2,5,-1\n"
                      "3004,1,0,100\n");
    pad_npcdata data("", "");
    EXPECT_EQ(data.GetUnderPalaceID(12), "");  // before the ranges are gathered
    data.GetUPLevelInfo();
    // Gathering twice must not double the list: it stays at three entries, not six.
    data.GetUPLevelInfo();
    EXPECT_EQ(data.UPLevelInterval.size(), 3u);
    struct Case {
        uint32_t level;
        std::vector<std::string> allowed;
    };
    // Both ends are inclusive: 20 still gets 3001, 21 gets nothing. A lower end of -1 lets level 3
    // into 3002, but an upper end of -1 does not mean unlimited: 3003 is not allowed at 12, 20 or
    // 21, though it counts among the gathered ranges.
    for (const Case& c : {Case{3, {"3002"}}, Case{12, {"3001", "3002"}}, Case{20, {"3001"}}, Case{21, {}}}) {
        // Where several ids fit, which one comes back may vary, so the draw is repeated. Only
        // membership is checked, not that every allowed id turns up.
        for (int draw = 0; draw < 20; ++draw) {
            const std::string got = data.GetUnderPalaceID(c.level);
            if (c.allowed.empty())
                EXPECT_EQ(got, "") << c.level;
            else
                EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), got), c.allowed.end()) << c.level << " " << got;
        }
    }
}

}  // namespace
