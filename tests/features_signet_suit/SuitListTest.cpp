// The signet suit list (groups of suit types 3 and 4, the preview of the eleven slots and the
// bonus rows coloured by the worn count), the set widgets (suit rows counting owned pieces,
// group dots, strengthen piece rows), the holy-soul rows and page, all on the packaged
// holy-suit panel template.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "../config_tables/TableFixture.h"
#include "../features_role_page/RolePageFixture.h"
#include "../ui_tips/TipsFixture.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_fighter_property.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_suit.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/template/Template.h"
#include "engine/object/Transform.h"
#include "features/bag/BagPacks.h"
#include "features/equip/Pad_BuildEquipData.h"
#include "features/holysuit/Pad_ShengZhuangData.h"
#include "features/holysuit/panel/Pad_ShengZhuang.h"
#include "features/holysuit/panel/ShengZhuang.h"
#include "features/holysuit/panel/ShengHunPanle.h"
#include "features/holysuit/panel/SzStrengTempEqpItem.h"
#include "features/holysuit/panel/SzToggleContainer.h"
#include "features/holysuit/panel/SzToggleContainerItem.h"
#include "features/holysuit/panel/TempItemShengHun.h"
#include "features/holysuit/panel/signet/FuYin.h"
#include "features/holysuit/panel/signet/FuYinSuitList.h"
#include "hotfix/ILHFieldDelegateName.h"
#include "hotfix/Slot.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "protocol/proto/bag.pb.h"
#include "protocol/proto/equip_refine.pb.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "uikit/UILabel.h"
#include "uikit/UIProgressBar.h"
#include "uikit/UISprite.h"
#include "uikit/UITable.h"
#include "uikit/UIToggle.h"
#include "uikit/UITweener.h"

namespace {

using config_tables_test::Store;

// Suit 30 (type 3): eight signets for slots 120-125, 130 and 126. Suit 31 (type 4): one
// signet for 127. Suits 10 and 20 are holy suits (types 1 and 2); suit 32 (type 3) has no
// pieces. Holy souls 6001-6003 with one, two and three attributes; 6009 is not listed.
constexpr const char* kItems =
    "ITEM_ID,TYPE,SUB_TYPE,QUALITY,PRO,SUIT_ID\n"
    "5001,11000,11001,4,\"1,100\",30\n"
    "5002,11000,11002,4,\"1,100\",30\n"
    "5003,11000,11003,4,\"1,100\",30\n"
    "5004,11000,11004,5,\"1,100\",30\n"
    "5005,11000,11005,4,\"1,100\",30\n"
    "5006,11000,11006,4,\"1,100\",30\n"
    "5007,11000,11007,4,\"1,100\",30\n"
    "5008,11000,11011,4,\"1,100\",30\n"
    "5011,11000,11008,6,\"1,100\",31\n"
    "7001,750,20001,4,\"1,100\",10\n"
    "7002,750,20002,4,\"1,100\",10\n"
    "6001,13000,0,4,\"2,7\",0\n"
    "6002,13000,0,4,\"1,10;2,5\",0\n"
    "6003,13000,0,4,\"3,1;1,2;2,3\",0\n"
    "6009,13000,0,4,\"1,1\",0\n";
// A PRO entry reads as worn pieces needed, attribute id, value, rate flag. Suit 30's
// "3,2,20,0;3,1,5,1" therefore gives two bonuses at three pieces, attribute 2 as a flat 20 and
// attribute 1 as a rate of 5. Suits 20 and 32 leave PRO blank to cover suits without bonuses, and
// suit 10 names piece 7999, which the item table lacks.
constexpr const char* kSuits =
    "SUIT_ID,SUIT_TYPE,NAME,STARS,UNIT_ID,PRO,SHENG_HUN\n"
    "10,1,h,0,\"7001,7002,7999\",\"2,1,7,0\",0\n"
    "30,3,a,0,\"5001,5002,5003,5004,5005,5006,5007,5008\",\"2,1,50,0;3,2,20,0;3,1,5,1;4,1,999,0\",0\n"
    "31,4,b,0,\"5011\",\"1,1,9,0\",0\n"
    "20,2,i,0,\"7002\",\"\",0\n"
    "32,3,c,0,\"\",\"\",6001\n";

// Takes the place of the floating message call and keeps the text alone, so a test can compare the
// messages in the order they were raised. The vector must be set before the spy is published,
// because Invoke writes through the pointer without a check.
struct PopSpy final : hotfix::TypedReplacement<void, std::string, PopTipMsgType, TipType, int> {
    std::vector<std::string>* out = nullptr;
    void Invoke(void*, const std::string& m, const PopTipMsgType&, const TipType&, const int&) const override {
        out->push_back(m);
    }
};

// The holy-soul fashion of suit 10 can be had; no other.
struct FashionStateStub final : hotfix::TypedReplacement<int32_t, int32_t> {
    // Suit 10 answers 1 and any other suit 0, which lets a test tell the dot of one row from that
    // of the next.
    int32_t Invoke(void*, const int32_t& suitId) const override { return suitId == 10 ? 1 : 0; }
};

// Runs the real panel template over small tables and a fresh bag. Outgoing use requests and pop-up
// messages are caught in vectors, so the tests need neither a server nor the tips layer's widgets
// to see what a tap did.
class SignetSuit : public rolepage::RolePageFixture {
protected:
    // The base fixture comes first, then texts and tables, then the hooks. Tests fill the bag and
    // call Open afterwards, so the panel is created over these tables.
    void SetUp() override {
        RolePageFixture::SetUp();
        // A text without an entry comes back as its own group and key, for example
        // "suitTypeName.typename_3". Expectations can then name the key asked for; real wording is
        // supplied just for the texts whose placeholders are under test.
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
            static const std::map<std::string, std::string, std::less<>> texts = {
                {"ShengZhuang.jianShu", "{0}件"}, {"suitEqpNameCnt.suitId_30", "a({0}/{1})"},
                {"suitEqpNameCnt.suitId_10", "h({0}/{1})"}};
            const std::string key = std::string(g) + "." + std::string(k);
            const auto it = texts.find(key);
            return it != texts.end() ? it->second : key;
        });
        // The bag is a process-wide instance, so pieces left by an earlier test would change the
        // owned and worn counts.
        BagPacks::Renew();
        Properties({1, 2, 3});
        Store<T_base_item>("ItemContainer", kItems);
        Store<T_base_suit>("SuitContainer", kSuits);
        // Constant 94 pairs a holy soul with its use limit: 6001 up to five times, 6002 up to
        // three. The closing semicolon is deliberate input, as splitting on it yields an empty
        // last entry that must not become a row.
        Store<T_base_common_constant_ext>("CommonConstantExtContainer", "KEY,VALUE\n94,\"6001,5;6002,3;\"\n");
        NetSocket::ClientHandler::InitMsgIdMaps();
        // The hook captures this fixture, so it must not outlive it; TearDown resets it. The
        // message is copied because the reference belongs to the sender, and messages of other
        // kinds are ignored.
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            if (auto* use = dynamic_cast<const Com::Message::C_USE_BACKPACK_ITEM*>(&m)) uses.push_back(*use);
        };
        hotfix::Slot* slot =
            hotfix::ILHFieldDelegateName::Find("__UIToolTipManager__ShowPopTipMessage_String_PopTipMsgType_TipType_Int32_Void__Delegate");
        ASSERT_NE(slot, nullptr);
        auto* spy = new PopSpy;
        // Set before Publish, since a message could arrive as soon as the spy is in the slot.
        spy->out = &pops;
        ASSERT_TRUE(slot->Publish(spy));
        // Remembered only once publishing has succeeded, so TearDown clears the slot just when
        // this fixture filled it.
        popSlot = slot;
        holy = PadDataManager::Get<Pad_ShengZhuangData>("_ShengZhuangData");
        ASSERT_NE(holy, nullptr);
    }
    // Undoes the global state in the tips instance, the message slot, the send hook and the bag
    // before the base fixture goes. The slot and the hook both lead to members of this object, so
    // leaving either in place would let a later call write into a destroyed vector.
    void TearDown() override {
        if (tipsGo) engine::DestroyImmediate(engine::Ref<engine::Object>(tipsGo));
        UIToolTipManager::SetInstance(nullptr);
        if (popSlot) popSlot->Clear();
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = nullptr;
        BagPacks::Renew();
        RolePageFixture::TearDown();
    }

    // Loads the built panel from the binary directory, shows it and switches to the signet page.
    // It returns null when the directory is not set or the prefab has another type, so callers
    // assert on the result before using it. Bag contents that the first display should reflect
    // have to be set before the call or refreshed after it.
    Pad_ShengZhuang* Open() {
        const char* bin = std::getenv("CORV_BINARY_DIR");
        EXPECT_NE(bin, nullptr);
        if (!bin) return nullptr;
        // The file is copied over whatever the fixture's package already holds, since without the
        // overwrite option an existing target is an error. A missing source throws, so the panel
        // has to be built before this test runs.
        std::filesystem::copy_file(std::filesystem::path(bin) / "package" / "UIPrefabs" / "Pad_ShengZhuang.json",
                                   packageDir() / "UIPrefabs" / "Pad_ShengZhuang.json",
                                   std::filesystem::copy_options::overwrite_existing);
        engine::LogCapture cap;
        engine::Ref<PadBase> p = ui->LoadPrefeb<PadBase>("Pad_ShengZhuang");
        // Errors logged during the load fail the test without stopping it, so one run reports them
        // all instead of just the first.
        for (auto& l : cap.Lines())
            if (l.level >= engine::LogLevel::Error) ADD_FAILURE() << l.message;
        auto* pad = dynamic_cast<Pad_ShengZhuang*>(p.get());
        EXPECT_NE(pad, nullptr);
        if (!pad) return nullptr;
        pad->IsDone = true;
        pad->ShowPad(true);
        // Toggle 1 is the signet page and toggle 0 the holy-suit page; a test that needs the
        // latter switches back itself.
        pad->SetCurrentToggle(1);
        rt.Frames(2);
        return pad;
    }
    // The tips layer, which shows the floating messages.
    void Tips() {
        // The assertions in this helper end the helper, not the test that called it. The frame
        // after activation comes before the instance check, and TearDown destroys the object and
        // resets the instance.
        auto t = engine::Template::Load(tipstest::SourceDir() / "src/ui/tips/ui/ToolTipsManager.json");
        ASSERT_TRUE(t);
        tipsGo = t->Instantiate();
        tipsGo->SetActive(true);
        rt.Frames(1);
        ASSERT_NE(UIToolTipManager::Instance(), nullptr);
    }
    FuYinSuitList* SuitList(Pad_ShengZhuang* pad) {
        // The lookup goes by path from the panel's root and gives null when the path or the
        // component is absent, which the tests check before use.
        auto t = pad->gameObject()->transform()->Find("Pages/FuYin/EquipShow");
        return t ? t->gameObject()->GetComponent<FuYinSuitList>().get() : nullptr;
    }
    ShengHunPanle* SoulPage(Pad_ShengZhuang* pad) {
        // The page is found although it starts hidden, so a test can examine its rows before
        // showing it.
        auto t = pad->gameObject()->transform()->Find("Pages/FuYin/ShengHun");
        return t ? t->gameObject()->GetComponent<ShengHunPanle>().get() : nullptr;
    }

    // The id written into the item is the one a use request carries, so callers pass the same
    // number here and as the key in the pack. The type matters too: worn packs take equipment
    // items, while holy souls are made as Generic.
    static BagItemPtr Make(int32_t itemId, int32_t bagId, BagItemType type = BagItemType::Equement) {
        BagItemPtr item = BagItem::Create(type, itemId);
        item->PlayerBackpackID = bagId;
        return item;
    }
    // Puts a signet straight into the worn pack. Wearing is decided by the pack an item is in, so
    // the same item placed in the signet bag counts as owned by nobody's slot.
    static void WearSignet(int32_t itemId, int32_t bagId) {
        BagPacks::Instance().SignetEquipmentPackIndexs.Set(bagId, std::dynamic_pointer_cast<EquipmentItem>(Make(itemId, bagId)));
    }
    // Builds the expected value with the client's own formatter, so the tests pin which attribute,
    // amount and rate flag are shown and leave the number format to that formatter's own rules.
    static std::string Attr(int32_t id, float value, bool rate) {
        return UIUtility::GetAttStrByData(LoadConfigManager::FighterPropertyContainer->dict.Get(std::to_string(id)), value, rate);
    }

    // Not owned here: the data object comes from the pad data manager, and the tests feed it use
    // counts in place of a server report.
    Pad_ShengZhuangData* holy = nullptr;
    hotfix::Slot* popSlot = nullptr;
    engine::Ref<engine::GameObject> tipsGo;
    std::vector<std::string> pops;
    std::vector<Com::Message::C_USE_BACKPACK_ITEM> uses;
};

// Checks the links between template and code before the other tests lean on them. A renamed node
// would leave a reference null, and naming it here is easier to read than a failure deep inside a
// later test.
TEST_F(SignetSuit, EveryBoundPathOfTheSuitListAndHolySoulPageIsThere) {
    Pad_ShengZhuang* pad = Open();
    ASSERT_NE(pad, nullptr);
    FuYinSuitList* list = SuitList(pad);
    ASSERT_NE(list, nullptr);
    // The list must point back to the very page object the panel holds, not merely to some page of
    // the same type.
    EXPECT_TRUE(list->FuYinPage && list->FuYinPage.get() == pad->FuYinClass.get());
    ASSERT_TRUE(list->MainEquip && list->EquipShow && list->LeftToggleFather && list->ShowSuitProTab);
    EXPECT_EQ(list->MainEquip->name(), "MainEquip");
    // The list component sits on the object it shows and hides, so closing the list also
    // deactivates the component's own object.
    EXPECT_EQ(list->EquipShow.get(), list->gameObject().get());
    ASSERT_TRUE(list->Container);
    const SzToggleContainer& g = *list->Container;
    EXPECT_TRUE(g.RedObj && g.NameLab && g.LineParent && g.Arrow && g.NowSlect && g.NowSlectLab);
    EXPECT_TRUE(g.gameObject()->GetComponent<UIToggle>());
    ASSERT_TRUE(g.ContainerItem);
    const SzToggleContainerItem& row = *g.ContainerItem;
    EXPECT_TRUE(row.NameLab && row.LableObj && row.LableName && row.RedObj);
    auto rowToggle = row.gameObject()->GetComponent<UIToggle>();
    ASSERT_TRUE(rowToggle);
    // Checked on the template row, from which the list's rows take their shape. Sharing a toggle
    // group is what lets turning one row on turn the others off.
    EXPECT_EQ(rowToggle->group, FuYinSuitList::kSuitToggleGroup);
    // Called directly because the list has not been opened in this test. It sorts the cells into
    // six left and five centre slots, together the eleven keyed by position in the preview.
    list->InitSuitData();
    EXPECT_EQ(list->showLeftEqps.size(), 6u);
    EXPECT_EQ(list->showCentreEqps.size(), 5u);
    ASSERT_EQ(list->_showBagitems.size(), 11u);
    for (const auto& [pos, cell] : list->_showBagitems) EXPECT_TRUE(cell && cell->BgSprite && cell->LableObj && cell->LableName) << pos;
    // Four bonus rows are available while suit 30 fills three, which leaves one to check that
    // spare rows are hidden.
    ASSERT_EQ(list->SuitProDatas.size(), 4u);
    for (const auto& d : list->SuitProDatas) EXPECT_TRUE(d.gameObj && d.ProTitleName && d.ProLab);

    ShengHunPanle* souls = SoulPage(pad);
    ASSERT_NE(souls, nullptr);
    ASSERT_EQ(souls->TextDes.size(), 2u);
    for (const auto& l : souls->TextDes) EXPECT_TRUE(l);
    ASSERT_EQ(souls->ShengHunItems.size(), 2u);
    for (const auto& r : souls->ShengHunItems) {
        ASSERT_TRUE(r);
        EXPECT_TRUE(r->Bg && r->ItemBag && r->PopNum && r->ProgressBar && r->ProgressNum && r->ProArrLab && r->BtnObj && r->BtnName);
    }
}

// Suits 10 and 20 are in the same table but have types 1 and 2, so they must not appear. Suit 32
// has no pieces and still gets a row, because membership goes by type alone.
TEST_F(SignetSuit, OnlySignetSuitTypesGetGroupsAndOpeningSelectsTheFirstSuit) {
    Pad_ShengZhuang* pad = Open();
    ASSERT_NE(pad, nullptr);
    FuYinSuitList* list = SuitList(pad);
    ASSERT_NE(list, nullptr);
    list->OnOpenSuitList();
    rt.Frames(2);
    EXPECT_FALSE(list->MainEquip->activeSelf());
    EXPECT_TRUE(list->EquipShow->activeSelf());
    ASSERT_EQ(list->_ContainerToggles.size(), 2u);
    // Rows keep the table's order within a group: 30 and 32 end up side by side although suits 31
    // and 20 lie between them in the table.
    const std::vector<std::pair<std::string, std::vector<std::string>>> expected = {{"3", {"30", "32"}}, {"4", {"31"}}};
    for (size_t i = 0; i < expected.size(); ++i) {
        const SzToggleContainer& g = *list->_ContainerToggles[i];
        EXPECT_EQ(g.gameObject()->name(), expected[i].first);
        EXPECT_EQ(g.NameLab->text(), "suitTypeName.typename_" + expected[i].first);
        ASSERT_EQ(g._ItemList.size(), expected[i].second.size());
        // Rows and toggles run in parallel, so the toggle at an index belongs to the row at that
        // index. The tap below relies on this.
        ASSERT_EQ(g.ItemToggles().size(), expected[i].second.size());
        for (size_t j = 0; j < expected[i].second.size(); ++j)
            EXPECT_EQ(g._ItemList[j]->gameObject()->name(), expected[i].second[j]);
    }
    EXPECT_EQ(list->_curnSuitId, 30);
    EXPECT_EQ(list->CurrnSelectContainer.get(), list->_ContainerToggles[0].get());
    const SzToggleContainer& first = *list->_ContainerToggles[0];
    EXPECT_TRUE(first.NowSlect->activeSelf());
    // An unflipped arrow marks an open group and a vertically flipped one a closed group.
    EXPECT_EQ(first.Arrow->flip(), UIBasicSprite::Flip::Nothing);
    EXPECT_TRUE(first.ItemToggles()[0]->value());
    EXPECT_FALSE(list->_ContainerToggles[1]->NowSlect->activeSelf());

    // Tapping the other group's only suit selects that suit.
    list->_ContainerToggles[1]->ItemToggles()[0]->Set(true, true);
    EXPECT_EQ(list->_curnSuitId, 31);

    // Closing swaps the two views back: the worn signets return and the suit list disappears.
    list->OnCloseSuitList();
    EXPECT_TRUE(list->MainEquip->activeSelf());
    EXPECT_FALSE(list->EquipShow->activeSelf());
    // Opening again keeps the groups (built once) and shows the first suit again.
    list->OnOpenSuitList();
    rt.Frames(1);
    EXPECT_EQ(list->_ContainerToggles.size(), 2u);
    // Suit 31 was selected before closing, so 30 here shows that the selection is not carried over
    // to the next opening.
    EXPECT_EQ(list->_curnSuitId, 30);
}

// The holy-suit page and the signet suit list run one set of suit-list steps over their own
// suit types: opening again after another group was opened shows the first group alone, and a
// suit without bonuses leaves the rows the suit before wrote.
template <class List>
void ReopensOnTheFirstGroupAndKeepsRowsWithoutBonuses(engine::testing::RuntimeFixture& rt, List& list,
                                                      int32_t firstSuit, int32_t otherSuit, int32_t noBonusSuit) {
    // Needs a visible page, exactly two groups and a first suit with at least one bonus, since the
    // last part compares a row that the first suit filled. otherSuit must be the first suit of the
    // second group.
    list.OnOpenSuitList();
    rt.Frames(2);
    ASSERT_EQ(list._ContainerToggles.size(), 2u);
    const SzToggleContainer& first = *list._ContainerToggles[0];
    const SzToggleContainer& second = *list._ContainerToggles[1];
    // Switching the header on selects the group's first suit as well, which is why the current
    // suit changes without touching a row.
    second.gameObject()->template GetComponent<UIToggle>()->Set(true, true);
    ASSERT_EQ(list._curnSuitId, otherSuit);
    ASSERT_TRUE(second.NowSlect->activeSelf());
    ASSERT_FALSE(first.NowSlect->activeSelf()) << "one header of the toggle group is on";

    list.OnCloseSuitList();
    list.OnOpenSuitList();
    rt.Frames(1);
    EXPECT_EQ(list._curnSuitId, firstSuit);
    EXPECT_TRUE(first.NowSlect->activeSelf());
    EXPECT_FALSE(second.NowSlect->activeSelf()) << "the group open before closes with its header";
    EXPECT_EQ(second.Arrow->flip(), UIBasicSprite::Flip::Vertically);

    ASSERT_FALSE(list.SuitProDatas.empty());
    // Copied before the next call, so the comparison is with the text the first suit wrote and not
    // with the label's present content.
    const std::string title(list.SuitProDatas[0].ProTitleName->text());
    ASSERT_TRUE(list.SuitProDatas[0].gameObj->activeSelf());
    // A suit without bonuses leaves the rows untouched: neither hidden nor cleared. Anyone
    // changing this must do so for both lists, as the same check runs on each.
    list.SetCurnShowEquipPro(noBonusSuit);
    EXPECT_TRUE(list.SuitProDatas[0].gameObj->activeSelf());
    EXPECT_EQ(list.SuitProDatas[0].ProTitleName->text(), title);
}

// A group's rows unfold when its header opens them, and only then: the groups the player has not
// opened stay folded (their arrows closed) however long the list is shown, and the first tap on
// such a header unfolds it.
template <class List>
void GroupsUnfoldOnlyWhenOpened(engine::testing::RuntimeFixture& rt, List& list) {
    // Opens the list again after the reopening check has left the second header off. Twenty frames
    // of 0.05 seconds make one second, time enough for an unfolding that should not happen to show
    // itself.
    list.OnOpenSuitList();
    rt.Frames(20, 0.05f);
    ASSERT_EQ(list._ContainerToggles.size(), 2u);
    // Folding is a vertical scale of the rows' parent: 0 is folded, 1 fully open. The rows exist
    // in both states, so counting them would not tell whether a group is open.
    auto scaleY = [](const SzToggleContainer& g) { return g.LineParent->transform()->localScale().y; };
    const SzToggleContainer& first = *list._ContainerToggles[0];
    SzToggleContainer& second = *list._ContainerToggles[1];
    EXPECT_FLOAT_EQ(scaleY(first), 1.0f) << "the selected group is open";
    EXPECT_FLOAT_EQ(scaleY(second), 0.0f) << "a group nobody opened stays folded";
    EXPECT_EQ(second.Arrow->flip(), UIBasicSprite::Flip::Vertically);
    // Calls the header's handler with the group and the tweener of its rows, as a tap would. The
    // result is checked after another second, when the tween has had time to reach its end.
    list.OnClickLeft(engine::Ref<SzToggleContainer>(&second), second.LineParent->template GetComponent<UITweener>());
    rt.Frames(20, 0.05f);
    EXPECT_FLOAT_EQ(scaleY(second), 1.0f) << "its first header tap unfolds it";
    EXPECT_EQ(second.Arrow->flip(), UIBasicSprite::Flip::Nothing);
}

// Both pages go through the same two checks in the same order, and the trace names the page that
// failed.
TEST_F(SignetSuit, BothSuitListsReopenOnTheirFirstGroupAndKeepTheirRowsForASuitWithoutBonuses) {
    Pad_ShengZhuang* pad = Open();
    ASSERT_NE(pad, nullptr);
    {
        SCOPED_TRACE("signet suit list");
        FuYinSuitList* list = SuitList(pad);
        ASSERT_NE(list, nullptr);
        ReopensOnTheFirstGroupAndKeepsRowsWithoutBonuses(rt, *list, 30, 31, 32);
        GroupsUnfoldOnlyWhenOpened(rt, *list);
    }
    {
        SCOPED_TRACE("holy-suit page");
        // The holy-suit page has to be the one on display before its list is driven, since Open
        // leaves the signet page selected.
        pad->SetCurrentToggle(0);
        rt.Frames(2);
        ShengZhuang* page = pad->ShengZhuangClass.get();
        ASSERT_NE(page, nullptr);
        // Suit 20 serves twice here: it is the first suit of the second group and also the suit
        // without bonuses.
        ReopensOnTheFirstGroupAndKeepsRowsWithoutBonuses(rt, *page, 10, 20, 20);
        GroupsUnfoldOnlyWhenOpened(rt, *page);
    }
}

// Three worn pieces fall between the thresholds of suit 30, so one display shows reached and
// unreached bonuses together.
TEST_F(SignetSuit, ThreeWornPiecesColourTheBonusRowsAndThePreviewLabelsTellWhereEachPieceIs) {
    WearSignet(5001, 1);
    WearSignet(5002, 2);
    WearSignet(5003, 3);
    // In the signet bag, not worn. It must change the preview label of slot 123 but not the
    // bonuses: if it counted, four pieces would turn the third row green.
    BagPacks::Instance().SignetBagItemPackIndexs.Set(4, Make(5004, 4));
    Pad_ShengZhuang* pad = Open();
    ASSERT_NE(pad, nullptr);
    FuYinSuitList* list = SuitList(pad);
    ASSERT_NE(list, nullptr);
    list->OnOpenSuitList();
    rt.Frames(2);
    ASSERT_EQ(list->_curnSuitId, 30);

    struct Row {
        std::string title, text;
    };
    // With three pieces worn, the thresholds 2 and 3 are reached and green, while 4 is not and
    // gets the brown pair of colours. The two entries for three pieces share one row, joined by a
    // line break under a single colour code, and the second is formatted as a rate.
    const Row rows[] = {
        {"[198F4E]2件", "[198F4E]buildequip.property_1+" + Attr(1, 50, false)},
        {"[198F4E]3件",
         "[198F4E]buildequip.property_2+" + Attr(2, 20, false) + "\nbuildequip.property_1+" + Attr(1, 5, true)},
        {"[6A4824]4件", "[995d29]buildequip.property_1+" + Attr(1, 999, false)},
    };
    for (size_t i = 0; i < std::size(rows); ++i) {
        const auto& d = list->SuitProDatas[i];
        EXPECT_TRUE(d.gameObj->activeSelf()) << i;
        EXPECT_EQ(d.ProTitleName->text(), rows[i].title) << i;
        EXPECT_EQ(d.ProLab->text(), rows[i].text) << i;
    }
    EXPECT_FALSE(list->SuitProDatas[3].gameObj->activeSelf());

    // Indexed by slot so the table below can be checked by position, whatever order the list holds
    // its cells in.
    std::map<int32_t, GuiBagItem*> cells;
    for (const auto& [pos, cell] : list->_showBagitems) cells[pos] = cell.get();
    struct Cell {
        int32_t pos;
        int32_t item;  // 0: locked
        const char* label;  // nullptr: hidden
    };
    // The slot follows from the item's sub type, not from its place in the suit: 5007 goes to 130
    // and 5008 to 126. Slots 127 to 129 have no piece in suit 30 and show a lock, even though suit
    // 31 has a signet for 127.
    const Cell expected[] = {
        {120, 5001, "ToopTip.IsEqp"}, {121, 5002, "ToopTip.IsEqp"}, {122, 5003, "ToopTip.IsEqp"},
        {123, 5004, "ToopTip.IsBag"}, {124, 5005, nullptr},         {125, 5006, nullptr},
        {130, 5007, nullptr},         {126, 5008, nullptr},         {127, 0, nullptr},
        {128, 0, nullptr},            {129, 0, nullptr},
    };
    for (const Cell& c : expected) {
        GuiBagItem* cell = cells[c.pos];
        ASSERT_NE(cell, nullptr) << c.pos;
        // A locked cell still holds an item object, with id 0, so this line can read it for all
        // eleven slots.
        EXPECT_EQ(cell->bagItem()->ItemId, c.item) << c.pos;
        EXPECT_EQ(cell->BgSprite->spriteName(), c.item ? "" : "锁4") << c.pos;
        EXPECT_EQ(cell->LableObj->activeSelf(), c.label != nullptr) << c.pos;
        if (c.label) EXPECT_EQ(cell->LableName->text(), c.label) << c.pos;
    }

    // A fourth piece worn: the signet page's refresh turns the last row green.
    WearSignet(5004, 4);
    // The piece moves rather than being doubled: it leaves the bag once it is in the worn pack, so
    // the label has one place to report.
    BagPacks::Instance().SignetBagItemPackIndexs.Remove(4);
    // Refreshes the suit on display without reselecting it. Four worn pieces now meet the
    // threshold of 4, and the label of slot 123 changes from bag to worn in the same call.
    list->UpdateCurnSuitData();
    EXPECT_EQ(list->SuitProDatas[2].ProTitleName->text(), "[198F4E]4件");
    EXPECT_EQ(cells[123]->LableName->text(), "ToopTip.IsEqp");

    // A suit with one bonus count hides the other rows; one without bonuses leaves them.
    list->SetCurnShowEquipPro(31);
    EXPECT_TRUE(list->SuitProDatas[0].gameObj->activeSelf());
    // No piece of suit 31 is worn, so 0 of 1 keeps the row brown.
    EXPECT_EQ(list->SuitProDatas[0].ProTitleName->text(), "[6A4824]1件");
    for (size_t i = 1; i < 4; ++i) EXPECT_FALSE(list->SuitProDatas[i].gameObj->activeSelf()) << i;
    list->SetCurnShowEquipPro(32);
    EXPECT_EQ(list->SuitProDatas[0].ProTitleName->text(), "[6A4824]1件");
}

// Drives the template group and its row directly, without opening the list, so a count or a dot
// can be checked for suits of different kinds side by side.
TEST_F(SignetSuit, SuitRowsCountOwnedPiecesByKindAndGroupsRefreshEveryDot) {
    Pad_ShengZhuang* pad = Open();
    ASSERT_NE(pad, nullptr);
    FuYinSuitList* list = SuitList(pad);
    ASSERT_NE(list, nullptr);
    SzToggleContainer& proto = *list->Container;
    auto* suits = LoadConfigManager::SuitContainer;
    const T_base_suit* holySuit = suits->dict.Get(10);
    const T_base_suit* signetSuit = suits->dict.Get(30);
    ASSERT_TRUE(holySuit && signetSuit);
    SzToggleContainerItem& row = *proto.ContainerItem;
    BagPacks& bag = BagPacks::Instance();

    // The setups add up: nothing is removed between cases. The signet put in the bag by the second
    // case is still there in the third, where two worn pieces must give 2 and not 3.
    struct Case {
        const char* what;
        std::function<void()> setup;
        int32_t suit;
        const char* name;
    };
    const Case cases[] = {
        {"nothing owned", [] {}, 30, "a(0/8)"},
        {"a signet in the signet bag is not owned", [&] { bag.SignetBagItemPackIndexs.Set(9, Make(5001, 9)); }, 30, "a(0/8)"},
        {"worn signets count", [&] { WearSignet(5001, 1); WearSignet(5002, 2); }, 30, "a(2/8)"},
        // 7999 is not in the item table: never owned, still in the total.
        {"a holy-suit piece in the set bag counts", [&] { bag.SuitBagItemPackIndexs.Set(5, Make(7001, 5)); }, 10, "h(1/3)"},
        {"worn and bagged holy-suit pieces count",
         [&] { bag.SuitEquipmentPackIndexs.Set(6, std::dynamic_pointer_cast<EquipmentItem>(Make(7002, 6))); }, 10, "h(2/3)"},
    };
    // The total is the length of the suit's piece list and the first number the pieces owned. Suit
    // 10 lists three pieces, so one in the set bag gives 1/3 and a second one worn gives 2/3.
    for (const Case& c : cases) {
        c.setup();
        row.SetData(c.suit, suits->dict.Get(c.suit));
        EXPECT_EQ(row.NameLab->text(), c.name) << c.what;
    }
    EXPECT_EQ(row.eqpCnt, 2);
    // No piece list: the plain name, and the count is left alone.
    row.SetData(99, nullptr);
    EXPECT_EQ(row.NameLab->text(), "suitEqpName.suitId_99");
    EXPECT_EQ(row.eqpCnt, 2);
    // Suit 32 names holy soul 6001, which switches the extra label on. For suit 30 the column is 0
    // and the label is hidden, but its text is written all the same, so visibility and not text
    // tells whether there is one.
    row.SetData(32, suits->dict.Get(32));
    EXPECT_TRUE(row.LableObj->activeSelf());
    EXPECT_EQ(row.LableName->text(), "suitEqpZhanHun.zhanHun_6001");
    row.SetData(30, signetSuit);
    EXPECT_FALSE(row.LableObj->activeSelf());
    EXPECT_EQ(row.LableName->text(), "suitEqpZhanHun.zhanHun_0");

    // A group of two rows: the group's dot shows while any row's does; both rows refresh.
    proto.SetData(7, nullptr);
    EXPECT_EQ(proto.NameLab->text(), "suitTypeName.typename_7");
    EXPECT_TRUE(proto._ItemList.empty());
    // The suits are handed over by hand, mixing a holy suit with a signet suit, so that the two
    // ways of counting meet in one group. The rows are then built from this list and named after
    // the suit ids.
    proto.items = {holySuit, signetSuit};
    proto.creatContainerItem();
    ASSERT_EQ(proto._ItemList.size(), 2u);
    EXPECT_EQ(proto._ItemList[0]->gameObject()->name(), "10");
    EXPECT_EQ(proto._ItemList[1]->gameObject()->name(), "30");
    WearSignet(5003, 3);
    proto.UpdateRed();
    // Owning pieces alone lights no dot; the row's text is refreshed even so.
    EXPECT_FALSE(proto.RedObj->activeSelf());
    EXPECT_EQ(proto._ItemList[1]->NameLab->text(), "a(3/8)");
    hotfix::Slot* state = hotfix::ILHFieldDelegateName::Find("__Pad_ShengZhuangData__GetFasionState_Int32_Int32__Delegate");
    ASSERT_NE(state, nullptr);
    // From here suit 10 reports a fashion that can be had, while suit 30 does not. The first row
    // is the one that answers, so a refresh that stopped at the first hit would leave the second
    // row at 3/8.
    ASSERT_TRUE(state->Publish(new FashionStateStub));
    WearSignet(5004, 4);
    proto.UpdateRed();
    // Cleared before the checks, so the replacement is gone whatever they find. The dots keep the
    // state that the refresh gave them.
    state->Clear();
    EXPECT_TRUE(proto.RedObj->activeSelf());
    EXPECT_TRUE(proto._ItemList[0]->RedObj->activeSelf());
    EXPECT_FALSE(proto._ItemList[1]->RedObj->activeSelf());
    // The row after the one that answered true was refreshed too.
    EXPECT_EQ(proto._ItemList[1]->NameLab->text(), "a(4/8)");
    proto.SetArrow(false);
    EXPECT_EQ(proto.Arrow->flip(), UIBasicSprite::Flip::Vertically);
}

TEST_F(SignetSuit, StrengthenPieceRowShowsSlotLevelAndKeepsItsTextsWithoutAnItem) {
    Pad_ShengZhuang* pad = Open();
    ASSERT_NE(pad, nullptr);
    // The row kind lives in the strengthen pages' templates; a plain object with its parts
    // stands in for one here.
    auto go = engine::GameObject::Create("Piece");
    auto row = go->AddComponent<SzStrengTempEqpItem>();
    auto cellGo = engine::GameObject::Create("Cell");
    cellGo->transform()->SetParent(go->transform());
    // The parts are wired by hand before the object is switched on and a frame runs, because the
    // row writes its fixed description by itself, without any SetData.
    row->_GuiBagItem = cellGo->AddComponent<GuiBagItem>();
    row->_GuiBagItem->BgSprite = cellGo->AddComponent<UISprite>();
    // Each label gets a child object of its own, and the loop stores it through the address of the
    // row's field.
    for (auto* part : {&row->EqpName, &row->Level, &row->Des}) {
        auto child = engine::GameObject::Create("L");
        child->transform()->SetParent(go->transform());
        *part = child->AddComponent<UILabel>();
    }
    row->Select = go->AddComponent<UISprite>();
    go->SetActive(true);
    rt.Frames(1);
    EXPECT_EQ(row->Des->text(), "common.eqpstreng");

    Com::Message::S_GET_PLAYERPOS_INFO slots;
    auto* rec = slots.add_playerposinfomsglist();
    rec->set_pos(121);
    rec->set_stronglevel(7);
    // The level belongs to the slot and not to the item: slot 121 is reported at 7, so whichever
    // signet is placed there shows +7. Slots without a record, such as 120 and 40, show +0.
    Pad_BuildEquipData::Instance()->SetEquipPosData(slots);

    struct Case {
        int32_t item;
        int32_t pos;
        const char* bg;
        const char* level;
    };
    // Signets and holy-suit pieces differ in slot range and in cell background, so the cases take
    // both kinds. Item 7001 comes last, and its texts are the ones expected to survive below.
    const Case cases[] = {{5001, 120, "icon底", "+0"}, {5002, 121, "icon底", "+7"}, {7001, 40, "物品框", "+0"}};
    for (const Case& c : cases) {
        row->SetData(std::dynamic_pointer_cast<EquipmentItem>(Make(c.item, 1)));
        EXPECT_EQ(row->EqpPos(), c.pos) << c.item;
        EXPECT_EQ(row->_GuiBagItem->BgSprite->spriteName(), c.bg) << c.item;
        EXPECT_EQ(row->Level->text(), c.level) << c.item;
        EXPECT_EQ(row->EqpName->text(), "ItemName." + std::to_string(c.item)) << c.item;
        EXPECT_EQ(row->_GuiBagItem->bagItem()->ItemId, c.item);
    }
    // Without an item the row drops its reference but keeps the slot and texts of the piece
    // before. Code that needs to know whether the row is filled has to ask Item(), since EqpPos()
    // still answers 40.
    row->SetData(nullptr);
    EXPECT_FALSE(row->Item());
    EXPECT_EQ(row->EqpPos(), 40);
    EXPECT_EQ(row->Level->text(), "+0");
    EXPECT_EQ(row->EqpName->text(), "ItemName.7001");
    row->SetSelect(true);
    EXPECT_EQ(row->Select->spriteName(), "道具底条-选中");
    row->SetSelect(false);
    EXPECT_EQ(row->Select->spriteName(), "道具-底条未选中");
}

// Works on a single row and feeds it entries as the page would, an item id followed by its limit,
// so that line breaks and odd limits can be tried without a page full of souls.
TEST_F(SignetSuit, HolySoulRowsShowUsesAgainstTheLimitAndTheirAttributeLines) {
    Pad_ShengZhuang* pad = Open();
    ASSERT_NE(pad, nullptr);
    ShengHunPanle* page = SoulPage(pad);
    ASSERT_NE(page, nullptr);
    TempItemShengHun& row = *page->ShengHunItems[0];
    // Constant 94 lists these for the row table below; 6003 joins it here.
    Store<T_base_common_constant_ext>("CommonConstantExtContainer", "KEY,VALUE\n94,\"6001,5;6002,3;6003,4\"\n");
    // Use counts arrive as id and count pairs, here 2 uses of 6001, 1 of 6002 and 3 of 6003. Item
    // 6009 is left out on purpose.
    holy->UpdateShengHunNum("6001,2;6002,1;6003,3");
    const std::string a = "[2E5B90]buildequip.property_";
    struct Case {
        std::vector<std::string> entry;
        std::string progress;
        float bar;
        std::string lines;
    };
    // The value shown is the item's attribute times the uses: 6001 gives 7 each, so two uses show
    // 14, and 6003 with 1, 2 and 3 shows 3, 6 and 9 after three. The bar is uses over limit, as in
    // 2/5 = 0.4.
    const Case cases[] = {
        // One attribute: no line break.
        {{"6001", "5"}, "2/5", 0.4f, a + "2[198F4E]+" + Attr(2, 14, false) + "   "},
        // Two: the break follows the first.
        {{"6002", "3"}, "1/3", 1.0f / 3, a + "1[198F4E]+" + Attr(1, 10, false) + "   \n" + a + "2[198F4E]+" + Attr(2, 5, false) + "   "},
        // Three, in the item's own order: two on the first line, one on the second.
        {{"6003", "4"}, "3/4", 0.75f,
         a + "3[198F4E]+" + Attr(3, 3, false) + "   " + a + "1[198F4E]+" + Attr(1, 6, false) + "   \n" + a + "2[198F4E]+" +
             Attr(2, 9, false) + "   "},
        // Not a holy soul: no attributes; a limit of 0 gives an empty bar.
        {{"6009", "0"}, "0/0", 0.0f, ""},
    };
    for (const Case& c : cases) {
        // The row holds on to its last count when the report lacks the item. Without this reset,
        // 6009 would inherit the 3 of the entry before instead of showing 0.
        row._curnItemNum = 0;
        row.SetData(c.entry);
        EXPECT_EQ(row.ProgressNum->text(), c.progress) << c.entry[0];
        EXPECT_FLOAT_EQ(row.ProgressBar->value(), c.bar) << c.entry[0];
        EXPECT_EQ(row.ProArrLab->text(), c.lines) << c.entry[0];
        EXPECT_EQ(row.ItemBag->bagItem()->ItemId, ExtensionMethods::ToInt(c.entry[0]));
    }
    // A count once shown stays when a later report lacks the item; never used shows 0.
    row.SetData({"6001", "5"});
    holy->UpdateShengHunNum("6002,2");
    row.UpdateData();
    EXPECT_EQ(row.ProgressNum->text(), "2/5");
    // Resetting the kept count gives the state of a soul never used. Its attribute line stays and
    // shows a value of 0 instead of vanishing.
    row._curnItemNum = 0;
    row.UpdateData();
    EXPECT_EQ(row.ProgressNum->text(), "0/5");
    EXPECT_FLOAT_EQ(row.ProgressBar->value(), 0.0f);
    EXPECT_EQ(row.ProArrLab->text(), a + "2[198F4E]+" + Attr(2, 0, false) + "   ");
    // A limit below 1 and a count: still an empty bar, never a division by zero.
    row.SetData({"6002", "-1"});
    EXPECT_FLOAT_EQ(row.ProgressBar->value(), 0.0f);
    EXPECT_EQ(row.ProgressNum->text(), "2/-1");
}

// Follows the page from hidden through shown, refreshed and used to closed. The tips layer is
// created first, before any tap that raises a message.
TEST_F(SignetSuit, HolySoulPageHandsEachRowItsEntryAndUseAsksTheBagForTheFirstStack) {
    Tips();
    Pad_ShengZhuang* pad = Open();
    ASSERT_NE(pad, nullptr);
    ShengHunPanle* page = SoulPage(pad);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->gameObject()->activeSelf());
    // Shown before: a refresh keeps whatever the rows hold.
    page->UpdateShengHunData();
    EXPECT_EQ(page->ShengHunItems[0]->_itemId, 0);

    // The count is in place before the page is shown, so the first display already reads 1/5. Soul
    // 6002 is missing from it and starts at 0/3.
    holy->UpdateShengHunNum("6001,1");
    // The parent page is switched on as well, because an object is active in the scene only when
    // its parents are.
    pad->FuYinClass->gameObject()->SetActive(true);
    page->ShowPad(true);
    rt.Frames(1);
    EXPECT_TRUE(page->gameObject()->activeSelf());
    EXPECT_EQ(page->TextDes[0]->text(), "ShengHun.TextDes0");
    EXPECT_EQ(page->TextDes[1]->text(), "ShengHun.TextDes1");
    // "6001,5;6002,3;": the trailing empty entry takes no row.
    ASSERT_TRUE(page->shItemId);
    // The number of entries has to match the rows handed out: entry 0 fills the first row and
    // entry 1 the second.
    EXPECT_EQ(page->shItemId->size(), 2u);
    TempItemShengHun& first = *page->ShengHunItems[0];
    TempItemShengHun& second = *page->ShengHunItems[1];
    EXPECT_EQ(first._itemId, 6001);
    EXPECT_EQ(first._itemMaxValue, 5);
    EXPECT_EQ(first.ProgressNum->text(), "1/5");
    EXPECT_EQ(second._itemId, 6002);
    EXPECT_EQ(second.ProgressNum->text(), "0/3");
    EXPECT_EQ(first.BtnName->text(), "ShengHun.UseBtnName");

    // The counts change: the page refreshes every row.
    holy->UpdateShengHunNum("6001,3;6002,2");
    page->UpdateShengHunData();
    EXPECT_EQ(first.ProgressNum->text(), "3/5");
    EXPECT_EQ(second.ProgressNum->text(), "2/3");

    // No such item in the bag: the message, nothing sent.
    first.OnClickBtn(first.BtnObj);
    // The text has no wording in this fixture, so the recorded message is its key.
    EXPECT_EQ(pops, (std::vector<std::string>{"ShengHun.noItemTip"}));
    EXPECT_TRUE(uses.empty());
    // A stack in the signet bag is no holy soul to use: holy souls are kept in the main bag.
    BagItemPtr kept = Make(6001, 77, BagItemType::Generic);
    kept->Num = 2;
    BagPacks::Instance().SignetBagItemPackIndexs.Set(77, kept);
    first.OnClickBtn(first.BtnObj);
    EXPECT_EQ(pops, (std::vector<std::string>{"ShengHun.noItemTip", "ShengHun.noItemTip"}));
    EXPECT_TRUE(uses.empty());
    // Emptied so that the stacks added next are the sole source for the request.
    BagPacks::Instance().SignetBagItemPackIndexs.Clear();
    // Two stacks in the bag: the first the bag reports is used, one at a time.
    BagPacks::Instance().BagItemPackIndexs.Set(41, Make(6001, 41, BagItemType::Generic));
    // Id 17 is lower but was added second, so the request for 41 below shows that the order of
    // adding decides and not the id.
    BagPacks::Instance().BagItemPackIndexs.Set(17, Make(6001, 17, BagItemType::Generic));
    // The page is told of the changed bag before the tap, as the row should act on the stacks that
    // are there now.
    page->UpdateItemNum();
    first.OnClickBtn(first.BtnObj);
    ASSERT_EQ(uses.size(), 1u);
    EXPECT_EQ(uses[0].playerbackpackid(), 41);
    // One tap spends one soul, however many the stack or the bag holds.
    EXPECT_EQ(uses[0].num(), 1);
    EXPECT_EQ(uses[0].index(), 0);
    EXPECT_EQ(uses[0].getexpcondition(), 1);

    page->OnClickClose();
    EXPECT_FALSE(page->gameObject()->activeSelf());
}

// Covers a table without key 94. The page must still open, with no rows assigned.
TEST_F(SignetSuit, HolySoulPageWithoutItsConstantTouchesNoRow) {
    Pad_ShengZhuang* pad = Open();
    ASSERT_NE(pad, nullptr);
    // Replaced after the panel is loaded but before the page is shown, because the page takes its
    // list when it is shown.
    Store<T_base_common_constant_ext>("CommonConstantExtContainer", "KEY,VALUE\n1,\"x\"\n");
    ShengHunPanle* page = SoulPage(pad);
    ASSERT_NE(page, nullptr);
    page->ShowPad(true);
    // The list stays unset, which differs from a list with no entries; code reading it has to test
    // for that first. The rows keep item id 0, the value they have before any entry is handed to
    // them.
    EXPECT_FALSE(page->shItemId);
    for (const auto& r : page->ShengHunItems) EXPECT_EQ(r->_itemId, 0);
}

}  // namespace
