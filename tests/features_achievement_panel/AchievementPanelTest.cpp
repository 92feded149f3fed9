// The achievement panel opened from its packaged template over stored achievement rows: the
// template binds what the panel and its lines read; a category tap opens its first sub-type with
// a red dot, whose lines sort claimable, not reached, claimed; a claim sends its request and the
// reply turns the line to "got" and moves the page to the next sub-type with a claimable line.
#include <gtest/gtest.h>

#include "ui/PadHost.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <google/protobuf/message.h>

#include "../config_tables/TableFixture.h"
#include "../ui/UiTestFixture.h"
#include "common/GameTexts.h"
#include "config/tables/T_base_achievement.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "features/achievement/Pad_AchievementData.h"
#include "features/achievement/panel/Pad_Achievement.h"
#include "features/achievement/panel/template_achievement_line.h"
#include "features/achievement/panel/template_summary_line.h"
#include "features/role/RoleInfo.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "ui/PadDataManager.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UITable.h"
#include "uikit/UITexture.h"
#include "uikit/UIToggle.h"
#include "world/entity/PlayerManager.h"

namespace {

using engine::Ref;
namespace M = Com::Message;

// Writes bytes as upper-case pairs with spaces between, such as "08 E9 07". The loop variable is
// unsigned because a negative char would index outside the digit table.
std::string Hex(const std::string& bytes) {
    std::string out;
    static const char* d = "0123456789ABCDEF";
    for (unsigned char b : bytes) {
        if (!out.empty()) out += ' ';
        out += d[b >> 4];
        out += d[b & 15];
    }
    return out;
}

// Opens the real panel template inside the UI fixture with stored rows, a stub language and a
// player of level 20. Sent messages are recorded instead of leaving the process. The send hook and
// the player pointer refer to members of this fixture, so TearDown restores them before those
// members are destroyed.
class AchievementPanelTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Tables and data objects outlive a test, so both are cleared here as well as in TearDown.
        LoadConfigManager::ResetTables();
        PadDataManager::DisposAll();
        // Description keys return a text with two placeholders for the panel to fill; any other
        // key returns "group.key", which makes a label's source readable.
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
            if (g == "achievement" && k.rfind("desc", 0) == 0) return std::string(k) + ":{0}/{1}";
            return std::string(g) + "." + std::string(k);
        });
        // 1003 stands before 1001 on purpose for the sorting checks, and 2001 needs level 30,
        // above the player's 20. The ACHIEVEMENT_VALUE cells add up to 3 + 10 + 20 + 7 + 5 + 0 =
        // 45, the total that the panel shows.
        config_tables_test::Store<T_base_achievement>(
            "AchievementContainer",
            "AIM_ID,LARGE_TYPE,CATEGORY,REQUIRE_VALUE,REWARD_INFO,ACHIEVEMENT_VALUE,SHOW,LEVEL,CLIEN_TYPE\n"
            "1003,1,1,5,\"0,2,10\",3,1,-1,0\n"
            "1001,1,1,10,\"0,2,10\",10,1,-1,0\n"
            "1002,1,1,20,\"0,2,20\",20,1,-1,0\n"
            "1004,1,2,5,\"0,2,10\",7,1,-1,0\n"
            "2001,1,2,5,,5,1,30,0\n"
            "9001,0,0,1,,0,0,-1,0\n");
        NetSocket::ClientHandler::InitMsgIdMaps();
        auto& h = NetSocket::NetworkManager::ClientHandle();
        savedSend_ = h.OnClientSendRpcData;
        h.OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            sent.push_back({m.GetDescriptor()->name(), m.SerializeAsString()});
        };
        savedRole_ = PlayerManager::characterInfo;
        PlayerManager::characterInfo = &role;
        role.level = 20;
    }
    void TearDown() override {
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = savedSend_;
        PlayerManager::characterInfo = savedRole_;
        PadDataManager::DisposAll();
        LoadConfigManager::ResetTables();
        common::GameTexts::SetLanguage(nullptr);
        UiFixture::TearDown();
    }
    // Copies the built template into the fixture's package folder, opens the panel through its
    // registered opener and runs three frames before looking it up by node name. It needs
    // CORV_BINARY_DIR to be set, and returns null with a recorded failure when the variable or the
    // panel is missing. The result is a plain pointer to a component that its node owns.
    Pad_Achievement* Open() {
        const char* bin = std::getenv("CORV_BINARY_DIR");
        EXPECT_NE(bin, nullptr);
        if (!bin) return nullptr;
        std::filesystem::copy_file(std::filesystem::path(bin) / "package" / "UIPrefabs" / "Pad_Achievement.json",
                                   packageDir() / "UIPrefabs" / "Pad_Achievement.json",
                                   std::filesystem::copy_options::overwrite_existing);
        // Errors logged while the panel opens become test failures, so a broken template cannot
        // pass unnoticed.
        engine::LogCapture cap;
        ui->RunOpener("ShowPad_Achievement", true, false, {}, PadConst::OpenUiType::OPENTYPE_DEFAULT);
        rt.Frames(3);
        for (auto& l : cap.Lines())
            if (l.level >= engine::LogLevel::Error) ADD_FAILURE() << l.message;
        Ref<engine::Transform> node = ui->UIParent->Find("Pad_Achievement");
        auto* pad = node ? node->gameObject()->GetComponent<Pad_Achievement>().get() : nullptr;
        EXPECT_NE(pad, nullptr);
        return pad;
    }
    // Target first, then the count reached, the order that the claimable rule reads.
    static void Entry(M::S_GET_ACHIEVEMENT_DATA& msg, int aim, int target, int current, int state) {
        auto* e = msg.add_achievementmsglist();
        e->set_aimid(aim);
        e->add_trackinfo(target);
        e->add_trackinfo(current);
        e->set_awardstate(state);
    }
    Pad_AchievementData& Data() { return *PadDataManager::Get<Pad_AchievementData>("AchievementData"); }
    // The shown lines of the achievement page in their grid order.
    std::vector<std::string> Order(Pad_Achievement& pad) {
        std::vector<std::string> out;
        for (const Ref<engine::Transform>& t : pad.achievementParent->GetChildList()) {
            // Inactive children are skipped, so the list holds what a player would see.
            if (!t->gameObject()->activeSelf()) continue;
            auto line = t->gameObject()->GetComponent<template_achievement_line>();
            // Id and sort letter together, such as "1001A": A is claimable, B not reached, C
            // claimed.
            out.push_back(std::to_string(line->AIMID) + line->order);
        }
        return out;
    }
    // Runs the button's own onClick list, so the wiring made by the template and the panel is
    // covered too. UIButton::current names the tapped button while the handlers run and is cleared
    // afterwards.
    void Tap(const Ref<engine::GameObject>& go) {
        UIButton::current = go->GetComponent<UIButton>().get();
        ASSERT_TRUE(UIButton::current);
        for (auto& d : UIButton::current->onClick) d.Execute();
        UIButton::current = nullptr;
    }

    struct Sent {
        std::string name, bytes;
    };
    std::vector<Sent> sent;
    RoleInfo role;

private:
    std::function<void(const google::protobuf::Message&)> savedSend_;
    RoleInfo* savedRole_ = nullptr;
};

TEST_F(AchievementPanelTest, TemplateBindsWhatThePanelAndItsLinesRead) {
    Pad_Achievement* pad = Open();
    ASSERT_TRUE(pad);
    EXPECT_TRUE(pad->Bg && pad->totalTitle && pad->ProgressBar && pad->totalValue && pad->summaryPage &&
                pad->achievementPage && pad->template_toggle_am_category && pad->template_toggle_am_child &&
                pad->summaryTitleParent && pad->summaryParent && pad->achievementParent && pad->categoryParent &&
                pad->template_summary_title);
    // Both line templates share the AchievementLine base, so one loop can check the same fields on
    // each.
    for (const AchievementLine* line : {static_cast<const AchievementLine*>(pad->_template_achievement_line.get()),
                                        static_cast<const AchievementLine*>(pad->_template_summary_line.get())}) {
        ASSERT_TRUE(line);
        EXPECT_TRUE(line->Father && line->bg && line->name && line->desc && line->num && line->point &&
                    line->bagitems && line->status && line->btn_get && line->btn_get_text && line->TempBagItem);
    }
    // The categories and sub-types in their first row's order; the summary titles exclude category 0.
    ASSERT_TRUE(pad->categoryDict);
    // The order is that of first appearance in the table, not numeric: category 1 comes before 0
    // because the 9001 row is last. Sub-type keys join category and sub-type, as in "1-2".
    EXPECT_EQ(pad->categoryDict->Keys(), (std::vector<int32_t>{1, 0}));
    EXPECT_EQ(pad->childDict.Keys(), (std::vector<std::string>{"1-1", "1-2", "0-0"}));
    EXPECT_EQ(pad->currentCategory, "1");
    // Opening the panel sends exactly one message, the request for the data.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name, "C_GET_ACHIEVEMENT_DATA");
}

TEST_F(AchievementPanelTest, LinesSortClaimableFirstAndAClaimMovesToTheNextClaimableSubType) {
    Pad_Achievement* pad = Open();
    ASSERT_TRUE(pad);
    M::S_GET_ACHIEVEMENT_DATA reply;
    Entry(reply, 1001, 10, 10, 0);  // exactly at its target: claimable
    Entry(reply, 1002, 20, 3, 0);   // not reached
    Entry(reply, 1003, 5, 5, 1);    // claimed
    Entry(reply, 1004, 5, 6, 0);    // claimable in the next sub-type
    Entry(reply, 2001, 5, 9, 0);    // above the player's level: not listed, still lights the dot
    // Handed straight to the data object; the path through the handler registry is not part of
    // this test.
    Data().OnGetAchievementData(reply);
    // 1003 is the only claimed entry and is worth 3. The total of 45 includes 2001, although the
    // player's level is too low to see it.
    EXPECT_EQ(pad->totalValue->text(), "3/45");
    Tap(*pad->categoryDict->Find(1));
    EXPECT_EQ(pad->currentType, "1");
    EXPECT_TRUE(pad->achievementPage->activeSelf());
    // The letter outranks the table order: 1003 is the first row of the table but comes last here,
    // because it is claimed.
    EXPECT_EQ(Order(*pad), (std::vector<std::string>{"1001A", "1002B", "1003C"}));
    auto first = pad->achievementParent->GetChildList().front()->gameObject()->GetComponent<template_achievement_line>();
    EXPECT_TRUE(first->btn_get->activeSelf());
    EXPECT_EQ(first->num->text(), "(10/10)");
    first->OnClickGet();
    first->OnClickGet();  // no local guard: a second click sends again
    // One data request from opening the panel plus the two claims.
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[1].name, "C_RECEIVE_ACHIEVEMENT_REWARD");
    EXPECT_EQ(Hex(sent[1].bytes), "08 E9 07");
    // The collect button as the template ships it claims with the button sound.
    int sounds = 0;
    // The hook captures a local by reference, so it must be cleared before the test returns.
    PadHost::PlayUISound = [&sounds] { ++sounds; };
    // Goes through the button as wired, while the calls above ran the handler directly; the sound
    // and the fourth message show that both effects are attached.
    Tap(first->btn_get);
    PadHost::PlayUISound = nullptr;
    EXPECT_EQ(sounds, 1);
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[3].name, "C_RECEIVE_ACHIEVEMENT_REWARD");
    M::S_RECEIVE_ACHIEVEMENT_REWARD done;
    done.set_aimid(1001);
    done.set_succ(1);
    // The award reply updates the line that is already on screen: first turns to "C" without being
    // fetched again, and the total rises by the 10 of row 1001, from 3 to 13.
    Data().OnGetAchievementAward(done);
    EXPECT_EQ(first->order, "C");
    EXPECT_EQ(pad->totalValue->text(), "13/45");
    // Nothing is left to claim in sub-type 1: the page moves to sub-type 2.
    EXPECT_EQ(pad->currentType, "2");
    // 2001 belongs to this sub-type too and stands at 9 of 5, but its level of 30 keeps it off the
    // page.
    EXPECT_EQ(Order(*pad), (std::vector<std::string>{"1004A"}));
}

TEST_F(AchievementPanelTest, WithoutDataEveryLineIsNotReached) {
    Pad_Achievement* pad = Open();
    ASSERT_TRUE(pad);
    // An empty reply holds no entries, so the lines are built from the table rows alone.
    Data().OnGetAchievementData(M::S_GET_ACHIEVEMENT_DATA());
    Tap(*pad->categoryDict->Find(1));
    // With the same letter on each line the ids decide, so 1001 leads although the table starts
    // with 1003.
    EXPECT_EQ(Order(*pad), (std::vector<std::string>{"1001B", "1002B", "1003B"}));
    for (const Ref<engine::Transform>& t : pad->achievementParent->GetChildList()) {
        auto line = t->gameObject()->GetComponent<template_achievement_line>();
        // Without an entry there are no counts to print, so the number stays blank while the
        // status label is still shown.
        EXPECT_EQ(line->num->text(), "");
        EXPECT_TRUE(line->status->gameObject()->activeSelf());
    }
}

}  // namespace
