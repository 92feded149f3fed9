// The rich-man panel's shell opened from its packaged template by its opener: the captions of the
// three tabs, every showing starting on the help page, the tabs' pages and ranking types, the
// name-state message reaching the ranking page, and each closing asking for both rankings again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <google/protobuf/message.h>

#include "../ui/UiTestFixture.h"
#include "common/CorvEventFrame/PostUi.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "engine/Log.h"
#include "engine/io/Settings.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "features/activity/AppRankModel.h"
#include "features/activity/BackStageAppData.h"
#include "features/activity/RichmanPages.h"
#include "features/role/RoleInfo.h"
#include "features/welfare/panels/Pad_Richman.h"
#include "net/ClientHandler.h"
#include "net/MessageHandler.h"
#include "net/NetworkManager.h"
#include "ui/PadDataManager.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "uikit/UIToggle.h"
#include "world/entity/PlayerManager.h"

namespace richmanpanel {
namespace {

using engine::Ref;
namespace M = Com::Message;

// Drives the whole panel through the UI host: Open() copies the packaged template into the test
// package, runs the opener and returns the live component. Tests then click tabs and the close
// button, pass server answers through the message handler and look at the pages and at the
// requests in `sent`. The panel may be released on closing, so a pointer from Open() must not be
// used after a close; call Open() again.
class RichmanPanel : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        PadDataManager::DisposAll();
        // Stored settings outlive a panel, so they are wiped here and in TearDown; otherwise
        // values kept by one test could change what the next one sees on its first opening.
        engine::Settings::DeleteAll();
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) { return std::string(g) + "." + std::string(k); });
        TimerManager::Main().SetServerTime(1767225600000LL);
        role.cid = 77;
        role.name = "我";
        PlayerManager::characterInfo = &role;
        NetSocket::ClientHandler::InitMsgIdMaps();
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            sent.push_back(m.GetDescriptor()->name() + " " + m.ShortDebugString());
        };
        ASSERT_NE(BackStageAppData::Get(), nullptr);
    }
    void TearDown() override {
        // The callback captures this fixture and the character pointer refers to its member, so
        // both are cleared before the base fixture is torn down.
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = nullptr;
        PlayerManager::characterInfo = nullptr;
        common::GameTexts::SetLanguage(nullptr);
        engine::Settings::DeleteAll();
        PadDataManager::DisposAll();
        UiFixture::TearDown();
    }
    // The panel from its packaged template through its opener; the errors it logs fail the test.
    Pad_Richman* Open() {
        const char* bin = std::getenv("CORV_BINARY_DIR");
        EXPECT_NE(bin, nullptr);
        // EXPECT_NE does not leave the function, and ASSERT cannot be used in one that returns a
        // value, so the null case returns by hand before the path is built.
        if (!bin) return nullptr;
        // Overwriting is needed because a test may call Open() twice; without it the second copy
        // would throw on the existing file.
        std::filesystem::copy_file(std::filesystem::path(bin) / "package" / "UIPrefabs" / "Pad_Richman.json",
                                   packageDir() / "UIPrefabs" / "Pad_Richman.json",
                                   std::filesystem::copy_options::overwrite_existing);
        // The capture starts before the opener, so errors logged while loading, opening or during
        // the two frames all count.
        engine::LogCapture cap;
        ui->RunOpener("ShowPad_RichPanel", true, false, {}, PadConst::OpenUiType::OPENTYPE_DEFAULT);
        rt.Frames(2);
        for (auto& l : cap.Lines())
            if (l.level >= engine::LogLevel::Error) ADD_FAILURE() << l.message;
        Ref<engine::Transform> node = ui->UIParent->Find("Pad_Richman");
        Pad_Richman* pad = node ? node->gameObject()->GetComponent<Pad_Richman>().get() : nullptr;
        EXPECT_NE(pad, nullptr);
        return pad;
    }
    // Finds a tab by its object's name, not by its place in Toggles: "0" is the help page, "1"
    // this server's ranking, "2" the all-server one. An unknown name gives an empty Ref.
    static Ref<UIToggle> Tab(Pad_Richman& pad, const std::string& name) {
        for (const Ref<UIToggle>& t : pad.Toggles)
            if (t && t->gameObject()->name() == name) return t;
        return {};
    }
    RoleInfo role;
    std::vector<std::string> sent;
};

TEST_F(RichmanPanel, EveryShowingStartsOnTheHelpPageAndTheTabsPickTheirRanking) {
    Pad_Richman* pad = Open();
    ASSERT_NE(pad, nullptr);
    ASSERT_EQ(pad->Toggles.size(), 3u);
    ASSERT_TRUE(pad->Rank && pad->HelpTip && pad->CloseBtn && pad->SpeakLab);
    auto* rank = dynamic_cast<RichmanRank*>(pad->Rank.get());
    // The panel holds the page through a more general type; the cast is needed to reach _type and
    // the rows.
    ASSERT_NE(rank, nullptr);
    EXPECT_EQ(pad->SpeakLab->text(), "RichmanTip.FixedLab3");
    // The order goes from one ranking to the other, to help and back to a ranking, so the ranking
    // page is also shown again after having been hidden. The -1 of the help tab is never compared.
    const struct {
        const char* name;
        const char* caption;
        bool help;
        int rankType;
    } tabs[] = {{"2", "RichmanTip.RichmanAll", false, 1},
                {"1", "RichmanTip.RichmanOne", false, 0},
                {"0", "RichmanTip.ActiveHelpTip", true, -1},
                {"2", "RichmanTip.RichmanAll", false, 1}};
    EXPECT_TRUE(pad->HelpTip->gameObject()->activeSelf()) << "the first showing opens the help page";
    EXPECT_FALSE(pad->Rank->gameObject()->activeSelf());
    for (const auto& t : tabs) {
        Ref<UIToggle> tog = Tab(*pad, t.name);
        ASSERT_TRUE(tog) << t.name;
        Ref<engine::Transform> tr = tog->transform();
        EXPECT_EQ(tr->GetChild(0)->gameObject()->GetComponent<UILabel>()->text(), t.caption) << t.name;
        // A tab carries its caption twice, in its first child and inside its second, and both must
        // read the same.
        EXPECT_EQ(tr->GetChild(1)->GetChild(0)->gameObject()->GetComponent<UILabel>()->text(), t.caption) << t.name;
        tog->OnClick();
        EXPECT_TRUE(tog->value()) << t.name;
        EXPECT_EQ(pad->HelpTip->gameObject()->activeSelf(), t.help) << "tab " << t.name;
        EXPECT_EQ(pad->Rank->gameObject()->activeSelf(), !t.help) << "tab " << t.name;
        if (!t.help) EXPECT_EQ(rank->_type, t.rankType) << "tab " << t.name;
        int on = 0;
        // value() is a bool, so the sum is the number of tabs switched on.
        for (const Ref<UIToggle>& other : pad->Toggles) on += other->value();
        EXPECT_EQ(on, 1) << "one tab at a time";
    }
    // The ranking page renames the own rows by the name state the panel passes on.
    M::S_GET_APP_RICHEST_WORLD_INFO reply;
    // Type 2 fills this server's ranking, which tab "1" shows. The list's isshow stays at its
    // default 0, so the own name is visible at first.
    reply.set_type(2);
    auto* me = reply.add_richestworldrankmsgarray();
    me->set_idx(1);
    me->set_playerid(77);
    me->set_name("我");
    me->set_isshow(1);
    BackStageAppData::Get()->GetRichmanInfoRes(reply);
    // Set before the click, because the rows are filled when the page is shown.
    const_cast<AppRankModel&>(BackStageAppData::Get()->GetRichData()).ShowCnt = 3;
    Tab(*pad, "1")->OnClick();
    ASSERT_FALSE(rank->_richmanTemplate.empty());
    // The label is kept across the refreshes below, so the checks also require that rows are
    // renamed in place.
    const Ref<UILabel> ownName = rank->_richmanTemplate[0]->PlayerName;
    EXPECT_EQ(ownName->text(), "我");
    // The server's answer to the own-server hide switch (type 4) reaches the rows through the panel.
    for (auto [hide, want] : {std::pair{1, "RichmanTip.NoName"}, std::pair{0, "我"}}) {
        M::S_GET_APP_RICHEST_WORLD_INFO flag;
        flag.set_type(4);
        flag.set_isshow(hide);
        const std::string bytes = flag.SerializeAsString();
        // The serialized answer enters by message id, as bytes from the network would, and
        // action() then runs its handling. The span only points into `bytes`, which therefore has
        // to live until after that call.
        auto h = NetSocket::MessageHandler::Handler(
            std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 3083);
        ASSERT_NE(h, nullptr);
        h->action();
        EXPECT_EQ(ownName->text(), want) << "hide " << hide;
    }
    // The event's bool has the opposite sense to the server's flag: false hides the name here,
    // while isshow 1 hid it above.
    PostUi<bool>(PadRichmanEvents::RefreshTog, false);
    EXPECT_EQ(ownName->text(), "RichmanTip.NoName");
    Tab(*pad, "2")->OnClick();
    // Shown again while on the all-server tab: the help page again.
    pad->ShowPad(true);
    EXPECT_TRUE(Tab(*pad, "0")->value());
    EXPECT_FALSE(Tab(*pad, "2")->value());
    EXPECT_TRUE(pad->HelpTip->gameObject()->activeSelf());
    EXPECT_FALSE(pad->Rank->gameObject()->activeSelf());
    // Back to a ranking tab, so that the reopened panel has a tab to reset.
    Tab(*pad, "2")->OnClick();

    // Closed on the all-server tab and opened again: the help page.
    Ref<engine::GameObject> shown = pad->gameObject();
    pad->CloseBtn->OnClick();
    rt.Frames(1);
    EXPECT_FALSE(shown && shown->activeSelf()) << "closed (or released by the panel cache)";
    pad = Open();
    ASSERT_NE(pad, nullptr);
    ASSERT_TRUE(pad->gameObject()->activeSelf());
    EXPECT_TRUE(Tab(*pad, "0")->value());
    EXPECT_TRUE(pad->HelpTip->gameObject()->activeSelf());
    EXPECT_FALSE(pad->Rank->gameObject()->activeSelf());
}

TEST_F(RichmanPanel, EachClosingAsksForBothRankingsAgainAndTheOpeningIsReportedOnceADay) {
    Pad_Richman* pad = Open();
    ASSERT_NE(pad, nullptr);
    // Returns the field texts of the sent messages with exactly this name, in sending order. The
    // space in the prefix keeps longer names that begin alike from matching: "C_COUNT_PANEL_INFO
    // param: 2" gives "param: 2".
    const auto Of = [this](const std::string& name) {
        std::vector<std::string> out;
        for (const std::string& s : sent)
            if (s.rfind(name + " ", 0) == 0) out.push_back(s.substr(name.size() + 1));
        return out;
    };
    const std::vector<std::string> reported = Of("C_COUNT_PANEL_INFO");
    ASSERT_EQ(reported.size(), 1u) << "the day's first opening";
    EXPECT_NE(reported[0].find("param: 2"), std::string::npos) << reported[0];
    EXPECT_TRUE(Of("C_GET_APP_RICHEST_WORLD_INFO").empty()) << "opening asks for no ranking";
    pad->CloseBtn->OnClick();
    rt.Frames(1);
    // The order is part of the check: type 1 goes out first, then type 2, this server's list.
    EXPECT_EQ(Of("C_GET_APP_RICHEST_WORLD_INFO"), (std::vector<std::string>{"type: 1", "type: 2"}));
    // Shown and closed again the same day: no second report, two more ranking requests.
    pad = Open();
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(pad->needCallBackUrl, "openui_richman");
    // Closes through ShowPad instead of the button; the same pair of requests must follow on this
    // path too.
    pad->ShowPad(false);
    rt.Frames(1);
    // `sent` is not emptied between the two openings, so the counts cover the whole test: one
    // report in total, and two pairs of ranking requests.
    EXPECT_EQ(Of("C_COUNT_PANEL_INFO").size(), 1u);
    EXPECT_EQ(Of("C_GET_APP_RICHEST_WORLD_INFO"),
              (std::vector<std::string>{"type: 1", "type: 2", "type: 1", "type: 2"}));
}

}  // namespace
}  // namespace richmanpanel
