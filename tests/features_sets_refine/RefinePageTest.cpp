// The refine page inside the forging panel from its packaged template, with the tips layer and
// a main role wearing the sword in slot 1: every path the page and its rows read is bound; the
// open buttons follow the opened lines; the high-level qualification by colours; locks stored
// per player, slot and line up to one line short of all; a paid lock checks the next lock's
// price; a stored high-level box shows ticked on a slot that no longer qualifies; the refine
// request's bytes; the gain tip on one row only.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../config_tables/TableFixture.h"
#include "../features_role_page/RolePageFixture.h"
#include "../ui_tips/TipsFixture.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_item.h"
#include "engine/Log.h"
#include "engine/io/Settings.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/template/Template.h"
#include "features/bag/BagPacks.h"
#include "features/equip/Pad_BuildEquipData.h"
#include "features/equip/forge/LianHuaPanle.h"
#include "features/equip/forge/Pad_BuildEquip.h"
#include "features/equip/forge/TempEqpItem.h"
#include "features/equip/forge/TempLianHuaAtt.h"
#include "hotfix/ILHFieldDelegateName.h"
#include "hotfix/Slot.h"
#include "items/GuiBagItem.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "protocol/proto/equip_refine.pb.h"
#include "ui/UIToolTipManager.h"

namespace {

// Drives the refine page inside the forging panel the way a click or a server record would, and
// reads the result from widget flags, stored settings and one string log. Pop tips, caught by
// PopSpy and prefixed with "pop ", and outgoing messages, rendered as name plus hex bytes, both
// land in the fixture's calls vector, so one comparison covers content and order. A test opens the
// panel with Open, hands the page a slot record with Show, then calls the click handlers directly.
// PopSpy writes through a pointer because Invoke is const, and that pointer must be set before a
// tip arrives.
struct PopSpy final : hotfix::TypedReplacement<void, std::string, PopTipMsgType, TipType, int> {
    std::vector<std::string>* out = nullptr;
    void Invoke(void*, const std::string& m, const PopTipMsgType&, const TipType&, const int&) const override {
        out->push_back("pop " + m);
    }
};

// Row 1002 is the item SetUp creates and wears, and its ItemConfig check depends on this row. Row
// 142111 is the material that kConstants names for 0, 1 and 2 locks.
constexpr const char* kItems = "ITEM_ID,LEVEL,TYPE,SUB_TYPE\n1002,1,6000,100\n142111,1,1000,0\n";
// Lock prices 20, 40, 80, 160; material 142111 by locks; highest values 5000 and 500.
constexpr const char* kConstants =
    "KEY,VALUE,DESC\n34,\"0,20;1,40;2,80;3,160\",\n35,\"0,142111,40;1,142111,60;2,142111,90\",\n"
    "48,\"1,5000;2,500\",\n";

class RefinePageTest : public rolepage::RolePageFixture {
protected:
    // The order matters: the tables are stored before the sword is created, since its ItemConfig
    // comes from them, and the sword is in the pack before Open shows the panel.
    void SetUp() override {
        RolePageFixture::SetUp();
        auto t = engine::Template::Load(tipstest::SourceDir() / "src/ui/tips/ui/ToolTipsManager.json");
        ASSERT_TRUE(t);
        tipsGo = t->Instantiate();
        tipsGo->SetActive(true);
        rt.Frames(1);
        BagPacks::Renew();
        config_tables_test::Store<T_base_item>("ItemContainer", kItems);
        config_tables_test::Store<T_base_common_constant_ext>("CommonConstantExtContainer", kConstants);
        Properties({1, 2});
        // This id becomes part of the settings keys, so the tests can spell them out: F77_1_0 for
        // a lock and GaoJiBox_F77_1 for the high-level box.
        role.fighterId = "F77";
        NetSocket::ClientHandler::InitMsgIdMaps();
        // A sent message is logged as its type name and then its serialized bytes, two hex digits
        // each, for example "C_SUCCINCT_PRO 08 01 1A". The callback captures this fixture, so
        // TearDown has to take it out again.
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            std::string c = m.GetDescriptor()->name();
            for (unsigned char b : m.SerializeAsString()) c += fmt::format(" {:02X}", b);
            calls.push_back(c);
        };
        // The slot is looked up by a string, so a renamed or unregistered method shows up as null
        // here; the assertion then stops SetUp before the pointer is used.
        pop = hotfix::ILHFieldDelegateName::Find(
            "__UIToolTipManager__ShowPopTipMessage_String_PopTipMsgType_TipType_Int32_Void__Delegate");
        ASSERT_NE(pop, nullptr);
        auto* spy = new PopSpy;
        spy->out = &calls;
        ASSERT_TRUE(pop->Publish(spy));
        // The sword worn in slot 1.
        auto eqp = std::dynamic_pointer_cast<EquipmentItem>(BagItem::Create(BagItemType::Equement, 1002));
        ASSERT_TRUE(eqp && eqp->ItemConfig);
        // The item's own id and its key in the equipment pack must agree, so both are 401.
        eqp->PlayerBackpackID = 401;
        BagPacks::Instance().EquipmentPackIndexs.Set(401, eqp);
    }
    // Also runs after a SetUp that stopped at an assertion, hence the null checks on pop and
    // tipsGo. The spy and the send callback both write into calls, so they are detached while the
    // fixture still exists.
    void TearDown() override {
        if (pop) pop->Clear();
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = nullptr;
        BagPacks::Renew();
        if (tipsGo) engine::DestroyImmediate(engine::Ref<engine::Object>(tipsGo));
        UIToolTipManager::SetInstance(nullptr);
        RolePageFixture::TearDown();
    }
    // Returns null, with a failure already recorded, when CORV_BINARY_DIR is unset or the prefab
    // is not a Pad_BuildEquip; callers therefore assert on the result before using it.
    Pad_BuildEquip* Open() {
        const char* bin = std::getenv("CORV_BINARY_DIR");
        EXPECT_NE(bin, nullptr);
        if (!bin) return nullptr;
        // The built prefab replaces whatever the fixture's package holds under that name, so the
        // test sees the packaged template. A missing build file makes copy_file throw and fails
        // the test.
        std::filesystem::copy_file(std::filesystem::path(bin) / "package" / "UIPrefabs" / "Pad_BuildEquip.json",
                                   packageDir() / "UIPrefabs" / "Pad_BuildEquip.json",
                                   std::filesystem::copy_options::overwrite_existing);
        // Capture starts before the load so that an error logged while the prefab is read or bound
        // fails the test, even if a usable panel comes back.
        engine::LogCapture cap;
        engine::Ref<PadBase> p = ui->LoadPrefeb<PadBase>("Pad_BuildEquip");
        for (auto& l : cap.Lines())
            if (l.level >= engine::LogLevel::Error) ADD_FAILURE() << l.message;
        auto* pad = dynamic_cast<Pad_BuildEquip*>(p.get());
        EXPECT_NE(pad, nullptr);
        if (!pad) return nullptr;
        pad->IsDone = true;
        pad->ShowPad(true);
        rt.Frames(2);
        // Whatever opening the panel sent or popped is dropped, so a test compares just what its
        // own steps caused.
        calls.clear();
        return pad;
    }
    // Slot 1 with lines of these colours (attribute 1 or 2 by line, value 10) and opened lines.
    static Com::Message::playerPosInfoMsg Slot(std::vector<int32_t> colours, int32_t holes) {
        Com::Message::playerPosInfoMsg rec;
        rec.set_pos(1);
        // The opened count is independent of how many lines the record carries: the open-button
        // test sends two lines with 0, 2 and 4 opened.
        rec.set_succinctholenum(holes);
        for (size_t i = 0; i < colours.size(); ++i) {
            auto* line = rec.add_succinctpro();
            // Attributes alternate 1, 2, 1, 2 along the lines, which keeps them within the two
            // that SetUp passes to Properties.
            line->set_pro(int32_t(i % 2) + 1);
            line->set_value(10);
            line->set_colorid(colours[i]);
        }
        return rec;
    }
    // The refine page showing slot 1 with rec.
    LianHuaPanle* Show(Pad_BuildEquip& pad, const Com::Message::playerPosInfoMsg& rec) {
        // The pad keeps ownership of the page, so the returned pointer is good for as long as the
        // pad lives. Repeated calls feed new records to the pad's page rather than building
        // another panel.
        LianHuaPanle* page = pad.LianHuaClass.get();
        const auto* cell = pad._equipBagitems.Find(1);
        EXPECT_TRUE(page && cell && *cell);
        if (!page || !cell) return nullptr;
        page->SetCurrnEqpData(*cell, rec, true);
        return page;
    }
    // A missing object counts as off, so a false result alone doesn't prove the object exists; the
    // bound-path test covers that for the objects checked here.
    static bool On(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }

    engine::Ref<engine::GameObject> tipsGo;
    hotfix::Slot* pop = nullptr;
    std::vector<std::string> calls;
};

TEST_F(RefinePageTest, EveryBoundPathOfThePageAndItsRowsIsThere) {
    Pad_BuildEquip* pad = Open();
    ASSERT_NE(pad, nullptr);
    LianHuaPanle* p = pad->LianHuaClass.get();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->NowBagItem && p->EqpNameLab && p->EqpStatrSpr && p->LianHuaInfo && p->InfoObj && p->MaxTextureObj);
    EXPECT_TRUE(p->NeedBagItem && p->NeedItemsObj && p->FreeCountLab && p->HuaQianLab && p->SelectHuaQianCheck);
    EXPECT_TRUE(p->SelectGaoJiCheck && p->LianHuaBtn && p->GaoJiLianHuaBtn && p->HelpObj);
    ASSERT_EQ(p->PropertyList.size(), size_t(LianHuaPanle::kLineCount));
    // An empty list would let the loop below pass without checking anything, so emptiness is
    // tested first.
    EXPECT_FALSE(p->desText.empty());
    for (const auto& d : p->desText) EXPECT_TRUE(d);
    for (const auto& r : p->PropertyList) {
        ASSERT_TRUE(r);
        EXPECT_TRUE(r->LockBoxObj && r->SelectLock && r->OpenBtnObj && r->GrayOpenBtnObj && r->OpenBtnName);
        EXPECT_TRUE(r->GrayOpenBtnName && r->LockDes && r->ProIcon && r->ProName && r->ProNum && r->QuJianDes);
        EXPECT_TRUE(r->AttDes && r->ProAddObj && r->ProAddNum);
    }
}

// With 0 opened lines the first row still counts as open, the second offers the active button and
// the rest are grey. With 2 opened, the third row gets the active button; with 4 no button is
// left.
TEST_F(RefinePageTest, TheOpenButtonsFollowTheOpenedLines) {
    Pad_BuildEquip* pad = Open();
    ASSERT_NE(pad, nullptr);
    // holes -> per row: 'o' open, 'a' active open button, 'g' grey open button.
    const struct {
        int32_t holes;
        const char* rows;
    } cases[] = {{0, "oagg"}, {2, "ooag"}, {4, "oooo"}};
    for (const auto& c : cases) {
        LianHuaPanle* page = Show(*pad, Slot({2, 2}, c.holes));
        ASSERT_NE(page, nullptr);
        // One letter per row, with IsOpen deciding first. A closed row that shows neither button
        // yields '?', which matches no expected string.
        std::string got;
        for (const auto& r : page->PropertyList)
            got += r->IsOpen() ? 'o' : On(r->OpenBtnObj) && !On(r->GrayOpenBtnObj) ? 'a' : On(r->GrayOpenBtnObj) ? 'g' : '?';
        EXPECT_EQ(got, c.rows) << c.holes;
    }
}

// Each refused case breaks one condition: 4,3,3,3 has a single line of colour 4 or more, 5,5,5 has
// three lines, and 4,4,4,2 has a line that is not above 2. The case 4,4,3,3 just meets them.
TEST_F(RefinePageTest, HighLevelRefineNeedsFourLinesAboveBlueAndTwoOfPurpleOrMore) {
    const struct {
        std::vector<int32_t> colours;
        bool qualifies;
    } cases[] = {{{4, 4, 3, 3}, true}, {{4, 3, 3, 3}, false}, {{5, 5, 5}, false}, {{4, 4, 4, 2}, false},
                 {{5, 4, 5, 4}, true}};
    for (const auto& c : cases)
        EXPECT_EQ(LianHuaPanle::QualifiesForGaoJi(Slot(c.colours, 4)), c.qualifies) << c.colours.size();
}

TEST_F(RefinePageTest, LocksAreStoredAndOneLineStaysUnlockedAndTheRefineSendsThem) {
    Pad_BuildEquip* pad = Open();
    ASSERT_NE(pad, nullptr);
    Pad_BuildEquipData::Instance()->SuccinctProNum = 1;
    LianHuaPanle* page = Show(*pad, Slot({2, 2, 2, 2}, 4));
    ASSERT_NE(page, nullptr);
    // Rows 0 to 2 lock silently; the fourth click would leave no line free, so it is refused with
    // the one tip expected below. The settings keys read player, slot, then row counted from 0.
    for (int i = 0; i < 4; ++i) page->OnClickLock(page->PropertyList[size_t(i)]);
    EXPECT_EQ(calls, std::vector<std::string>{"pop buildlianhua.maxLockNum"});
    EXPECT_EQ(engine::Settings::GetString("F77_1_0"), "1");
    EXPECT_EQ(engine::Settings::GetString("F77_1_2"), "1");
    EXPECT_FALSE(page->PropertyList[3]->IsLock());
    calls.clear();
    // In the expected bytes, 08 01 is the position and 1A 03 opens a packed list of three line
    // numbers. Select is 0, a default that protobuf leaves off the wire, so it has no bytes.
    page->OnClickLianHua();
    // Pos 1, Select 0, locked lines 0, 1, 2.
    EXPECT_EQ(calls, std::vector<std::string>{"C_SUCCINCT_PRO 08 01 1A 03 00 01 02"});
    // Shown again, the stored locks come back; a lock taken off is stored as "0".
    page = Show(*pad, Slot({2, 2, 2, 2}, 4));
    // The record built by Slot carries no lock information, so a locked row after Show must come
    // from the settings.
    EXPECT_TRUE(page->PropertyList[1]->IsLock());
    page->OnClickLock(page->PropertyList[1]);
    EXPECT_EQ(engine::Settings::GetString("F77_1_1"), "0");
}

// One line is already locked, so the next lock makes two and costs 80 by the "2,80" entry. Exactly
// 80 is enough; 79 is refused with a tip.
TEST_F(RefinePageTest, APaidLockNeedsTheIngotsOfTheNextLockCount) {
    Pad_BuildEquip* pad = Open();
    ASSERT_NE(pad, nullptr);
    const struct {
        int64_t ingots;
        bool locked;
    } cases[] = {{80, true}, {79, false}};
    for (const auto& c : cases) {
        // Without this, the locks stored by the first case would return in the second, and the
        // click on row 1 would take a lock off instead of asking for one.
        engine::Settings::DeleteAll();
        LianHuaPanle* page = Show(*pad, Slot({2, 2, 2, 2}, 4));
        ASSERT_NE(page, nullptr);
        role.yb = 100;
        page->OnClickLock(page->PropertyList[0]);
        page->OnClickHuaQianBox();
        ASSERT_TRUE(page->isSelectHuaQian);
        // The sum is split over both balances, 50 and 30 or 49 and 30, so the case passes only if
        // the check adds them together.
        role.yb = c.ingots - 30;
        role.bndyb = 30;
        calls.clear();
        page->OnClickLock(page->PropertyList[1]);
        EXPECT_EQ(page->PropertyList[1]->IsLock(), c.locked) << c.ingots;
        EXPECT_EQ(calls.size(), c.locked ? 0u : 1u) << c.ingots;
        if (!c.locked && !calls.empty()) EXPECT_EQ(calls[0], "pop common.noyb");
    }
}

TEST_F(RefinePageTest, AStoredHighLevelBoxShowsTickedOnASlotThatNoLongerQualifies) {
    Pad_BuildEquip* pad = Open();
    ASSERT_NE(pad, nullptr);
    // Stored before Show, because the page picks the box state up when it is given the slot.
    engine::Settings::SetString("GaoJiBox_F77_1", "1");
    LianHuaPanle* page = Show(*pad, Slot({2, 2, 2, 2}, 4));
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->OpenGaoJiCheck);
    EXPECT_TRUE(page->isSelectGaoJiBox);
    EXPECT_TRUE(On(page->GaoJiLianHuaBtn));
    EXPECT_FALSE(On(page->LianHuaBtn));
    // High-level mode hides the lock boxes; unticking is refused while the slot does not qualify.
    EXPECT_FALSE(On(page->PropertyList[0]->LockBoxObj));
    page->OnClickGaoJiCheckBox();
    EXPECT_TRUE(page->isSelectGaoJiBox);
    // Searched rather than compared whole, since this test doesn't clear calls after Show.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "pop buildlianhua.gaojitips"), calls.end());
}

TEST_F(RefinePageTest, TheGainTipShowsOnItsRowOnlyAndARowPastTheLastClosesThemAll) {
    Pad_BuildEquip* pad = Open();
    ASSERT_NE(pad, nullptr);
    LianHuaPanle* page = Show(*pad, Slot({4, 4, 3, 3}, 4));
    ASSERT_NE(page, nullptr);
    // Row numbers count from 0, so 1 is the second row. The later call with 7 lies past the last
    // row, 3, and must also close the tip this call opened.
    page->ExtraProData(1, 30);
    for (size_t i = 0; i < page->PropertyList.size(); ++i)
        EXPECT_EQ(On(page->PropertyList[i]->ProAddObj), i == 1) << i;
    EXPECT_TRUE(page->PropertyList[1]->IsCounting());
    page->ExtraProData(7, 30);
    for (const auto& r : page->PropertyList) EXPECT_FALSE(On(r->ProAddObj));
}

}  // namespace
