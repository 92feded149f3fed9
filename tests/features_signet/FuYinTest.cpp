// The signet page from the holy-suit panel's packaged template: its bound paths, the bag grid
// growing by rows of four, slot open levels, glows by quality and slot, put-on through the host's
// message, bag taps (item tip or compare tip), the three red dots, ShengYuan and combat power,
// help, the fashion link and the success effect on its 300 ms timer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../config_tables/TableFixture.h"
#include "../features_role_page/RolePageFixture.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/FrameTimerHeap.h"
#include "common/SingleMsg.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_link.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "features/bag/BagPacks.h"
#include "features/equip/Pad_BuildEquipData.h"
#include "features/holysuit/PadShengZhuangEvents.h"
#include "features/holysuit/Pad_ShengZhuangData.h"
#include "features/holysuit/panel/Pad_ShengZhuang.h"
#include "features/holysuit/panel/ShengHunPanle.h"
#include "features/holysuit/panel/SzStrengTempEqpItem.h"
#include "features/holysuit/panel/signet/FenJiePanle.h"
#include "features/holysuit/panel/signet/AllProTip.h"
#include "features/holysuit/panel/signet/FuYin.h"
#include "features/holysuit/panel/signet/FuYinStrengthen.h"
#include "hotfix/ILHFieldDelegateName.h"
#include "protocol/proto/bag.pb.h"
#include "protocol/proto/equip_strengthen.pb.h"
#include "hotfix/Slot.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"
#include "ui/StrengthColorParticlesUIBasicSprite.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UIGrid.h"
#include "uikit/UICamera.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"

namespace {

// Keeps the red-dot flags a test sets by hand: the data object's check leaves them as they are.
struct KeptRedFlags {
    // Answers false without touching the object it is called on, so the bool the page gets back
    // carries no information while this is in place; only the flags count.
    struct Keep final : hotfix::TypedReplacement<bool> {
        bool Invoke(void*) const override { return false; }
    };
    // Looked up by name, so this is null when no such slot is registered. The constructor and
    // destructor tolerate that, and the test using this type asserts the slot is there before it
    // relies on the flags.
    hotfix::Slot* slot = hotfix::ILHFieldDelegateName::Find("__Pad_ShengZhuangData__CheckSingleRed_Boolean__Delegate");
    KeptRedFlags() {
        if (slot) slot->Publish(new Keep);
    }
    // The slot lives in a registry outside the test, so a replacement left in it would reach later
    // tests. Tying it to scope clears it even when an ASSERT leaves the test body early.
    ~KeptRedFlags() {
        if (slot) slot->Clear();
    }
};

using config_tables_test::Store;

// One signet per slot sub-type (ids 9001-9011 for 11001-11011), quality 6; 9107 is the weapon
// slot's signet of quality 7; 9200 a plain item.
std::string Items() {
    // The sub-type picks the slot: i = 3 yields "9003,11000,11003,6,icon_3". Positions are not
    // simply in sub-type order: 9001 to 9006 go to 120 to 125, 9007 goes to 130, and 9008 goes to
    // 127.
    std::string csv = "ITEM_ID,TYPE,SUB_TYPE,QUALITY,ICON\n";
    for (int i = 1; i <= 11; ++i)
        csv += std::to_string(9000 + i) + ",11000," + std::to_string(11000 + i) + ",6,icon_" + std::to_string(i) + "\n";
    csv += "9107,11000,11001,7,icon_q7\n9200,1000,0,3,icon_plain\n";
    return csv;
}

// One recorded call, in the order it was made. For an item tip only a is set; for a compare tip a
// is the tapped item and b the worn one; pop messages, effects and named calls leave both null.
struct Call {
    std::string what;
    BagItemPtr a, b;
};

// Records the tip calls the page makes (the tip layer itself is not under test here).
struct TipSpy final : hotfix::TypedReplacement<void, bool, BagItemPtr, bool> {
    // Points at the fixture's list and is not owned. Invoke is const, so the spy records through
    // this pointer, which has to be set before the spy is published.
    std::vector<Call>* out = nullptr;
    // The last flag is folded into the name, so a test can tell a tip with buttons from one
    // without. The first bool is dropped.
    void Invoke(void*, const bool&, const BagItemPtr& item, const bool& buttons) const override {
        out->push_back({buttons ? "tip+buttons" : "tip", item, nullptr});
    }
};
struct CompareSpy final : hotfix::TypedReplacement<void, BagItemPtr, BagItemPtr> {
    std::vector<Call>* out = nullptr;
    // The argument order matters: the item from the bag comes first, the worn one second, and the
    // bag tap test checks them in those places.
    void Invoke(void*, const BagItemPtr& item, const BagItemPtr& worn) const override {
        out->push_back({"compare", item, worn});
    }
};
struct PopSpy final : hotfix::TypedReplacement<void, std::string, PopTipMsgType, TipType, int> {
    std::vector<Call>* out = nullptr;
    // Keeps the message key inside the name and drops the two types and the number, so a test can
    // check which text popped up but not how it was shown.
    void Invoke(void*, const std::string& msg, const PopTipMsgType&, const TipType&, const int&) const override {
        out->push_back({"pop:" + msg, nullptr, nullptr});
    }
};

// Records the forging effects the page asks for, by name, and loads none.
struct EffectSpy final
    : hotfix::TypedReplacement<int32_t, std::string, engine::Ref<engine::Transform>,
                               std::function<void(engine::Ref<engine::GameObject>)>> {
    std::vector<Call>* out = nullptr;
    // The callback is never run, so whoever asked gets no effect object. What is counted is the
    // request itself.
    int32_t Invoke(void*, const std::string& name, const engine::Ref<engine::Transform>&,
                   const std::function<void(engine::Ref<engine::GameObject>)>&) const override {
        out->push_back({"effect:" + name, nullptr, nullptr});
        return 0;
    }
};

// Records a call by name and runs nothing else.
template <class... A>
struct NameSpy final : hotfix::TypedReplacement<void, A...> {
    // Shared by every tag, so calls to different methods land in one list and their relative order
    // can be checked.
    std::vector<Call>* out = nullptr;
    std::string tag;
    // The arguments are dropped: a test learns that the method was called and when, not with which
    // values. The replaced method's own body does not run either.
    void Invoke(void*, const A&...) const override { out->push_back({tag, nullptr, nullptr}); }
};

// Fixture for the signet page. SetUp fills the tables and puts spies in the tip layer, a test
// stocks BagPacks through Wear and FillBag, Open loads the panel and returns the page, and Post
// drives it through messages. Data set before Open shows at once; data changed later needs a
// message or an Update call.
class FuYinPage : public rolepage::RolePageFixture {
protected:
    void SetUp() override {
        RolePageFixture::SetUp();
        // The packs are one shared instance, so items worn or bagged by an earlier test would
        // otherwise appear on this page. TearDown renews them again for whatever test follows.
        BagPacks::Renew();
        Tavik::Util::FrameTimerHeap::Reset();
        Store<T_base_item>("ItemContainer", Items());
        // Pairs of slot position and level, parted by semicolons. Slots without a pair, such as
        // 122 and 128, have no level to reach and count as open. 121 is listed twice on purpose,
        // to show that its first entry wins.
        Store<T_base_general>("generalContainer", "KEY,VALUE\nfuyinlevel,\"120,20;121,21;121,1;130,40\"\n");
        Store<T_base_link>("LinkContainer", "LINL_ID,NAME,LINK,TYPE\n447,f,[url=openui_fashion_0][/url],1\n");
        // Notes the name and parent of each effect and never reports it as loaded. The returned
        // ids run 1, 2, 3 and so on. The lambda holds the fixture's pointer, so TearDown has to
        // drop it.
        PadHost::SpawnUIEffect = [this](const std::string& name, engine::Ref<engine::Transform> parent,
                                        PadHost::EffectLoaded) {
            spawned.push_back({name, parent});
            return int(spawned.size());
        };
        // The page reaches the tip layer through its shared instance, so a bare manager is set up
        // first and its three tip methods are then replaced by spies.
        tipsGo = engine::GameObject::Create("ToolTipsManager");
        UIToolTipManager::SetInstance(tipsGo->AddComponent<UIToolTipManager>().get());
        Spy<TipSpy>("__UIToolTipManager__ShowPad_Boolean_BagItem_Boolean_Void__Delegate");
        Spy<CompareSpy>("__UIToolTipManager__ShowTip_BagItem_BagItem_Void__Delegate");
        Spy<PopSpy>("__UIToolTipManager__ShowPopTipMessage_String_PopTipMsgType_TipType_Int32_Void__Delegate");
    }
    void TearDown() override {
        // The spies write into calls, a member of this fixture, so they must be out of their slots
        // before the fixture goes away.
        for (hotfix::Slot* s : slots) s->Clear();
        // The shared pointer is dropped before its object is destroyed; the other way round it
        // would point at a dead component for a moment.
        UIToolTipManager::SetInstance(nullptr);
        if (tipsGo) engine::DestroyImmediate(engine::Ref<engine::Object>(tipsGo));
        PadHost::SpawnUIEffect = nullptr;
        Tavik::Util::FrameTimerHeap::Reset();
        BagPacks::Renew();
        RolePageFixture::TearDown();
    }
    // Puts a recording replacement into the named slot. A failed ASSERT here returns from this
    // helper only, so the test goes on with the failure noted and the real method still in place.
    template <class S>
    void Spy(const std::string& name) {
        hotfix::Slot* slot = hotfix::ILHFieldDelegateName::Find(name);
        ASSERT_NE(slot, nullptr) << name;
        auto* spy = new S;
        // Set before Publish, so that no call can arrive while the pointer is still null.
        spy->out = &calls;
        ASSERT_TRUE(slot->Publish(spy));
        // Reached only after a successful Publish, so TearDown clears just the slots this fixture
        // has taken.
        slots.push_back(slot);
    }

    // The type arguments must match the parameters of the replaced method: SpyName<int32_t> for a
    // method taking one int32_t, SpyName<> for one taking none.
    template <class... A>
    void SpyName(const std::string& slotName, const std::string& tag) {
        hotfix::Slot* slot = hotfix::ILHFieldDelegateName::Find(slotName);
        ASSERT_NE(slot, nullptr) << slotName;
        auto* spy = new NameSpy<A...>;
        spy->out = &calls;
        spy->tag = tag;
        ASSERT_TRUE(slot->Publish(spy));
        slots.push_back(slot);
    }

    // The panel from its packaged template, on the signet tab.
    FuYin* Open() {
        // The build directory comes from the environment. Open returns a value, so gtest's ASSERT
        // macros cannot be used in it; it notes the failure, returns null, and each caller asserts
        // on the result.
        const char* bin = std::getenv("CORV_BINARY_DIR");
        EXPECT_NE(bin, nullptr);
        if (!bin) return nullptr;
        // Overwrites a template already present in the test's package directory, so the panel is
        // built from the packaged one. A missing source file makes copy_file throw, which fails
        // the test.
        std::filesystem::copy_file(std::filesystem::path(bin) / "package" / "UIPrefabs" / "Pad_ShengZhuang.json",
                                   packageDir() / "UIPrefabs" / "Pad_ShengZhuang.json",
                                   std::filesystem::copy_options::overwrite_existing);
        // Created before the load so that it catches the load's own messages. A line at Error
        // level or above becomes a test failure, though the load itself may have returned a panel.
        engine::LogCapture cap;
        engine::Ref<PadBase> p = ui->LoadPrefeb<PadBase>("Pad_ShengZhuang");
        for (auto& l : cap.Lines())
            if (l.level >= engine::LogLevel::Error) ADD_FAILURE() << l.message;
        pad = dynamic_cast<Pad_ShengZhuang*>(p.get());
        EXPECT_NE(pad, nullptr);
        if (!pad) return nullptr;
        // Marked as loaded by hand, which skips the panel's own LoadResource. The test that counts
        // how often the page is built takes the LoadResource road instead.
        pad->IsDone = true;
        pad->ShowPad(true);
        // Toggle 1 is the signet tab. It is chosen after ShowPad, through the same message the
        // host uses.
        Post(PadShengZhuangEvents::SetCurrentToggle, 1);
        rt.Frames(2);
        // A raw pointer to a page the panel holds; it is valid only as long as the panel lives.
        return pad->FuYinClass.get();
    }
    // Sends a message with one value. The handlers run inside SendMsg, which is why tests can
    // check the page on the next line. The message goes back through Release and must not be used
    // afterwards.
    static void Post(PadShengZhuangEvents id, int32_t value) {
        auto* m = MsgOneParam<int32_t>::Allocate(uint16_t(id), value);
        CorvEventFrame::UIBase::SendMsg(*m);
        MsgOneParam<int32_t>::Release(m);
    }
    static void Post(PadShengZhuangEvents id) {
        SingleMsg* m = SingleMsg::Allocate(uint16_t(id));
        CorvEventFrame::UIBase::SendMsg(*m);
        SingleMsg::Release(m);
    }
    // Creates the item as equipment, which is what lets Wear cast it to EquipmentItem. The rank
    // decides its place in the bag grid, the bag id its key in the packs.
    static BagItemPtr Make(int32_t itemId, int32_t bagId, int32_t rank = 0) {
        BagItemPtr item = BagItem::Create(BagItemType::Equement, itemId);
        item->PlayerBackpackID = bagId;
        item->RankIndex = rank;
        return item;
    }
    // Files the item under its bag id, not under a slot; the page works out the slot from the
    // item's sub-type. Only the data changes, so on an open page UpdateEquipMentData must follow
    // before the slot shows it.
    static void Wear(int32_t itemId, int32_t bagId) {
        BagPacks::Instance().SignetEquipmentPackIndexs.Set(bagId,
                                                           std::dynamic_pointer_cast<EquipmentItem>(Make(itemId, bagId)));
    }
    // n signets in the signet bag, bag ids from 100.
    static void FillBag(int n) {
        BagPacks::ItemPack& bag = BagPacks::Instance().SignetBagItemPackIndexs;
        bag.Clear();
        // Item ids wrap after eleven while bag ids go on: i = 11 is item 9001 again, under bag id
        // 111. The rank equals i, so cell i is expected to hold item i.
        for (int i = 0; i < n; ++i) bag.Set(100 + i, Make(9001 + i % 11, 100 + i, i));
    }
    // Reads the grid's children in order, hidden ones included, so the size is the number of cells
    // built and not the number on view. Call it again after a refresh, since the grid may have
    // grown.
    static std::vector<engine::Ref<GuiBagItem>> Cells(const FuYin& page) {
        std::vector<engine::Ref<GuiBagItem>> out;
        auto t = page.BagItemsTs->transform();
        for (int i = 0; i < t->childCount(); ++i) out.push_back(t->GetChild(i)->gameObject()->GetComponent<GuiBagItem>());
        return out;
    }
    static std::string Bg(const GuiBagItem& cell) { return cell.BgSprite ? cell.BgSprite->spriteName() : "<none>"; }
    static std::string Text(const engine::Ref<UILabel>& lab) { return lab ? std::string(lab->text()) : "<none>"; }
    // Takes the slot position, such as 120, not an index from 0.
    static GuiBagItem& Slot(FuYin& page, int32_t pos) { return *page._equipBagitems.At(pos); }

    struct Spawned {
        std::string name;
        engine::Ref<engine::Transform> parent;
    };
    std::vector<Spawned> spawned;
    // Filled by all spies of a test in call order. Tests that look at one step only clear it first
    // or read it through a helper that does.
    std::vector<Call> calls;
    std::vector<hotfix::Slot*> slots;
    engine::Ref<engine::GameObject> tipsGo;
    // Not owned, and null until Open or the build-once test has loaded the panel.
    Pad_ShengZhuang* pad = nullptr;
};

TEST_F(FuYinPage, EveryBoundPathOfTheMainViewIsThere) {
    FuYin* page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->IsDone);
    EXPECT_TRUE(page->gameObject()->activeSelf());
    // Six on the left and five in the centre give the eleven entries expected in each map keyed by
    // position.
    ASSERT_EQ(page->leftEqps.size(), 6u);
    ASSERT_EQ(page->centreEqps.size(), 5u);
    EXPECT_EQ(page->leftEqpOpenLevles.size(), 6u);
    EXPECT_EQ(page->centrEqpOpenLevles.size(), 5u);
    EXPECT_EQ(page->leftEqpEffs.size(), 6u);
    EXPECT_EQ(page->centrEqpEffs.size(), 5u);
    // Slots in walk order: the left group by its layout, then the centre group.
    const std::vector<int32_t> order{120, 121, 122, 123, 124, 125, 130, 126, 127, 128, 129};
    // Position 130 is the first of the centre group, so it comes before 126. The keys are compared
    // in the order the map yields them, which makes this a check of the walk order too.
    EXPECT_EQ(page->_equipBagitems.Keys(), order);
    EXPECT_EQ(page->_equipOpenLevels.Count(), 11u);
    EXPECT_EQ(page->_equipEffs.Count(), 11u);
    EXPECT_EQ(page->_equipBagitems.At(130).get(), page->centreEqps[0].get());
    ASSERT_TRUE(page->BagItemsTs && page->TempItem && page->ScrollView);
    // With an empty bag the grid still starts with five rows of four.
    EXPECT_EQ(Cells(*page).size(), 20u);
    EXPECT_TRUE(page->TempItem->GetComponent<GuiBagItem>());
    for (auto* obj : {&page->StrengthenRedObj, &page->ShengHunRedObj, &page->FenJieRedObj, &page->MainEquip,
                      &page->EquipShow, &page->AllProTip, &page->HelpObj})
        EXPECT_TRUE(*obj);
    EXPECT_EQ(page->MainEquip->name(), "MainEquip");
    EXPECT_EQ(page->EquipShow->name(), "EquipShow");
    EXPECT_EQ(page->AllProTip->name(), "AllProTip");
    EXPECT_TRUE(page->ZhanLiLab && page->ShenYuanNum);
    ASSERT_EQ(page->TextDes.size(), 2u);
    EXPECT_EQ(Text(page->TextDes[1]), "FuYin.DesText1");
    EXPECT_EQ(page->_redObjs.size(), 3u);
    EXPECT_TRUE(page->Strengthen && page->FenJie && page->ShengHun);
    // Every glow loads "ui_huan" under its own sprite and starts hidden.
    ASSERT_EQ(spawned.size(), 11u);
    // Matching by parent transform, together with the total of eleven requests for eleven glows,
    // proves one request per glow: a doubled one would leave another glow without its match.
    for (const auto& [pos, eff] : page->_equipEffs) {
        EXPECT_FALSE(eff->gameObject()->activeSelf()) << pos;
        EXPECT_TRUE(std::any_of(spawned.begin(), spawned.end(), [&](const Spawned& s) {
            return s.name == "ui_huan" && s.parent.get() == eff->transform().get();
        })) << pos;
    }
}

TEST_F(FuYinPage, TheBagGridGrowsByRowsOfFourAndHidesWholeEmptyRows) {
    FuYin* page = Open();
    ASSERT_NE(page, nullptr);
    // Run in order on one page: each step starts from the cells the last one left.
    struct Step {
        // How many signets the bag holds at this step, filled without gaps from cell 0.
        int items;
        // Cells expected to exist afterwards. This number never falls: rows no longer needed are
        // hidden, not removed.
        size_t cells;
        std::vector<bool> shown;  // of cells from index 20 on
    };
    // New cells come as (missing / 4 + 1) x 4. From 20 cells, 25 items miss 5, so 8 are added and
    // 28 stand; from 28, 29 items miss 1, so 4 are added. Going back to 24 items leaves 4 empty
    // cells, one whole row, which is hidden. At 26 of 44 there are 18 empty cells, no multiple of
    // 4, so nothing is hidden.
    const Step steps[] = {
        {0, 20, {}},
        {25, 28, {true, true, true, true, true, true, true, true}},
        {24, 28, {true, true, true, true, false, false, false, false}},
        {28, 28, {true, true, true, true, true, true, true, true}},
        {29, 32, {true, true, true, true, true, true, true, true, true, true, true, true}},
        {41, 44, std::vector<bool>(24, true)},  // 9 missing cells: (9 / 4 + 1) x 4 = 12 new
        {26, 44, std::vector<bool>(24, true)},  // not a whole row: the empty cells keep their state
        {24, 44, {true, true, true, true, false, false, false, false, false, false, false, false,
                  false, false, false, false, false, false, false, false, false, false, false, false}},
    };
    for (const Step& s : steps) {
        FillBag(s.items);
        page->UpdateBagItems();
        auto cells = Cells(*page);
        // An ASSERT, because the loop below indexes shown by cell and a wrong count would make it
        // read past the end.
        ASSERT_EQ(cells.size(), s.cells) << s.items;
        for (size_t i = 0; i < cells.size(); ++i) {
            EXPECT_EQ(Bg(*cells[i]), "icon底") << s.items << " cell " << i;
            // An empty cell may still hold a bag item object without a table row, so having a row
            // is what counts as filled.
            EXPECT_EQ(cells[i]->bagItem() && cells[i]->bagItem()->ItemConfig, i < size_t(s.items))
                << s.items << " cell " << i;
            // The first 20 cells stay on view even when empty; only rows beyond them may be
            // hidden.
            if (i < 20) EXPECT_TRUE(cells[i]->gameObject()->activeSelf()) << s.items << " cell " << i;
            else EXPECT_EQ(cells[i]->gameObject()->activeSelf(), s.shown[i - 20]) << s.items << " cell " << i;
        }
    }
}

TEST_F(FuYinPage, BagItemsFollowTheirRankAndShowTheSignetFrame) {
    FuYin* page = Open();
    ASSERT_NE(page, nullptr);
    BagPacks::ItemPack& bag = BagPacks::Instance().SignetBagItemPackIndexs;
    // Bag ids and ranks disagree on purpose: 9107 has bag id 2 but the lowest rank, so it must
    // come first.
    bag.Set(1, Make(9003, 1, 5));
    bag.Set(2, Make(9107, 2, 1));
    bag.Set(3, Make(9005, 3, 5));  // equal rank: keeps the bag's order after 9003
    page->UpdateBagItems();
    auto cells = Cells(*page);
    EXPECT_EQ(cells[0]->bagItem()->ItemId, 9107);
    EXPECT_EQ(cells[1]->bagItem()->ItemId, 9003);
    EXPECT_EQ(cells[2]->bagItem()->ItemId, 9005);
    // The frame follows quality: 9107 is of quality 7, 9003 of quality 6.
    EXPECT_EQ(cells[0]->QualSprite->spriteName(), "园粉");
    EXPECT_EQ(cells[1]->QualSprite->spriteName(), "园红");
}

TEST_F(FuYinPage, SlotsOpenAtTheirLevelAndGlowByQualityAndGroup) {
    // fuyinlevel: 120 at 20 (the role's level), 121 at 21 (its second entry ignored), 130 at 40.
    Wear(9001, 1);   // 120, quality 6: no glow on the left
    // Item 9008 belongs to position 127, as the checks further down confirm.
    Wear(9008, 2);   // 127, quality 6: centre slots always glow
    Wear(9007, 3);   // 130, locked but worn
    FuYin* page = Open();
    ASSERT_NE(page, nullptr);
    struct Case {
        int32_t pos;
        const char* bg;
        const char* label;
    };
    // An empty locked slot shows both the lock sprite and the level label (121). A locked slot
    // with a signet in it loses the lock sprite but keeps the label (130). Slots that are open, by
    // level or for want of an entry, show neither, worn or not.
    const Case cases[] = {
        {120, "", ""}, {121, "锁4", "textmsg.text37"}, {122, "", ""}, {130, "", "textmsg.text37"}, {128, "", ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(Bg(Slot(*page, c.pos)), c.bg) << c.pos;
        EXPECT_EQ(Text(page->_equipOpenLevels.At(c.pos)), c.label) << c.pos;
    }
    // 121 has the entries 21 and 1. Had the later one won, the slot would be open at the role's
    // level of 20.
    EXPECT_EQ(page->_tempOpenOpesLv.At(121), 21);
    struct Glow {
        int32_t pos;
        bool on;
    };
    for (const Glow& g : {Glow{120, false}, Glow{127, true}, Glow{130, true}, Glow{121, false}})
        EXPECT_EQ(page->_equipEffs.At(g.pos)->gameObject()->activeSelf(), g.on) << g.pos;
    EXPECT_EQ(Slot(*page, 127).bagItem()->ItemId, 9008);
    EXPECT_EQ(Slot(*page, 127).QualSprite->spriteName(), "园红");
    // A left slot glows for quality 7 only.
    page->OnPutOnEquipment(Make(9107, 4), 120);
    EXPECT_TRUE(page->_equipEffs.At(120)->gameObject()->activeSelf());
    // A level up unlocks on the next refresh.
    role.level = 21;
    // Changing the role's level alone redraws nothing. The limit is inclusive: level 21 opens a
    // slot that asks for 21, as level 20 opened 120.
    page->UpdateEquipMentData();
    EXPECT_EQ(Bg(Slot(*page, 121)), "");
    EXPECT_EQ(Text(page->_equipOpenLevels.At(121)), "");
}

TEST_F(FuYinPage, EmptySlotTapAsksAndWornSlotTapOpensTheItemTip) {
    FuYin* page = Open();
    ASSERT_NE(page, nullptr);
    // 125 has no level entry and nothing worn, so it is open and empty; its own tap action is the
    // one that asks.
    GuiBagItem& empty = Slot(*page, 125);
    ASSERT_TRUE(empty.ActionOnClick);
    EXPECT_TRUE(empty.CanOnClick);
    Wear(9006, 1);
    page->UpdateEquipMentData();
    // With a signet in place the custom action must be gone, or it would take the tap instead of
    // the cell's usual item tip. CanOnClick stays on so that the tap still counts.
    EXPECT_FALSE(Slot(*page, 125).ActionOnClick);
    EXPECT_TRUE(Slot(*page, 125).CanOnClick);
}

TEST_F(FuYinPage, BagTapOpensTheItemTipOrTheCompareTip) {
    Wear(9002, 1);  // slot 121 filled; 120 empty
    BagPacks::ItemPack& bag = BagPacks::Instance().SignetBagItemPackIndexs;
    bag.Set(10, Make(9001, 10, 0));
    bag.Set(11, Make(9002, 11, 1));
    FuYin* page = Open();
    ASSERT_NE(page, nullptr);
    auto cells = Cells(*page);
    // 9001 belongs in slot 120, where nothing is worn, so there is nothing to compare and the tip
    // with buttons opens.
    cells[0]->OnClickItem();
    // 9002 belongs in slot 121, which is filled, so the compare tip opens.
    cells[1]->OnClickItem();
    cells[5]->OnClickItem();  // an empty cell: nothing
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].what, "tip+buttons");
    EXPECT_EQ(calls[0].a->ItemId, 9001);
    EXPECT_EQ(calls[1].what, "compare");
    EXPECT_EQ(calls[1].a->ItemId, 9002);
    // Both items have id 9002, so only the bag id tells them apart: 1 is the worn one, 11 the one
    // in the bag.
    EXPECT_EQ(calls[1].b->PlayerBackpackID, 1);
}

TEST_F(FuYinPage, PutOnThroughTheHostShowsTheSignetAndReloadsTheBag) {
    BagPacks::ItemPack& bag = BagPacks::Instance().SignetBagItemPackIndexs;
    bag.Set(10, Make(9004, 10, 0));
    bag.Set(11, Make(9005, 11, 1));
    FuYin* page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Cells(*page)[1]->bagItem()->ItemId, 9005);
    // The bag has moved 9004 into slot 123 and posts the put-on.
    BagItemPtr worn = bag.At(10);
    // The packs are changed before the message goes out, because the page reloads its bag from
    // them while handling it.
    bag.Remove(10);
    BagPacks::Instance().SignetEquipmentPackIndexs.Set(10, std::dynamic_pointer_cast<EquipmentItem>(worn));
    auto* m = MsgTwoParam<BagItemPtr, int32_t>::Allocate(uint16_t(PadShengZhuangEvents::OnPutOnSignetEquipment),
                                                         worn, 123);
    CorvEventFrame::UIBase::SendMsg(*m);
    MsgTwoParam<BagItemPtr, int32_t>::Release(m);
    EXPECT_EQ(Slot(*page, 123).bagItem()->ItemId, 9004);
    EXPECT_FALSE(Slot(*page, 123).ActionOnClick);
    // 9005 moves up from cell 1 to cell 0, which shows that the whole grid was laid out again and
    // not just one cell cleared.
    EXPECT_EQ(Cells(*page)[0]->bagItem()->ItemId, 9005);
    // The freed cell keeps an item object but has no table row behind it, and so counts as empty.
    EXPECT_FALSE(Cells(*page)[1]->bagItem()->ItemConfig);
    EXPECT_TRUE(Text(page->ZhanLiLab).starts_with("common.Power"));
    // A slot the page does not have only refreshes the power and the bag.
    page->OnPutOnEquipment(worn, 999);
}

// The attributes tip keeps a finger on its own body; a tap on its backdrop closes it.
TEST_F(FuYinPage, ATapOnTheAttributesTipKeepsItAndOneOnItsBackdropClosesIt) {
    // The input state is shared between tests, so it is reset here and again at the end; otherwise
    // a press left over could alter the first tap.
    UICamera::ResetInputState();
    // The taps below are resolved through a UICamera, so one is put on the UI's parent before the
    // page opens.
    ui->UIParent->gameObject()->AddComponent<UICamera>();
    FuYin* page = Open();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->AllProTip);
    engine::Ref<AllProTip> tip = page->AllProTip->GetComponent<AllProTip>();
    ASSERT_TRUE(tip);
    tip->OnClickOpenAllProTip();
    rt.Frames(1);
    ASSERT_TRUE(page->AllProTip->activeSelf());
    engine::Ref<engine::Transform> body = page->AllProTip->transform()->Find("Bg");
    ASSERT_TRUE(body);
    const engine::Vector2 inside = UICamera::AimPointOf(body->gameObject());
    // Without this check the next one would prove little: a tap that met nothing would leave the
    // tip open as well.
    EXPECT_TRUE(UICamera::Tap(inside)) << "a finger meets something there";
    rt.Frames(1);
    EXPECT_TRUE(page->AllProTip->activeSelf()) << "a tap on the tip's body";
    ASSERT_TRUE(UICamera::TapObject(tip->CloseAllProBg));
    rt.Frames(1);
    EXPECT_FALSE(page->AllProTip->activeSelf()) << "a tap on the backdrop";
    UICamera::ResetInputState();
}

// The page is built once: made with the panel, its first show's load builds nothing again (one
// success effect asked for, not two).
TEST_F(FuYinPage, ThePageIsBuiltOnceAndAsksForOneSuccessEffect) {
    // Installed before the panel is loaded, since the page is made together with it and may ask
    // for the effect then.
    Spy<EffectSpy>("__Pad_BuildEquipData__DownLoadEffect_String_Transform_Action_Int32__Delegate");
    const char* bin = std::getenv("CORV_BINARY_DIR");
    ASSERT_NE(bin, nullptr);
    std::filesystem::copy_file(std::filesystem::path(bin) / "package" / "UIPrefabs" / "Pad_ShengZhuang.json",
                               packageDir() / "UIPrefabs" / "Pad_ShengZhuang.json",
                               std::filesystem::copy_options::overwrite_existing);
    pad = dynamic_cast<Pad_ShengZhuang*>(ui->LoadPrefeb<PadBase>("Pad_ShengZhuang").get());
    ASSERT_NE(pad, nullptr);
    // As the panel opens in the game: its own load builds it (and the page), then the tab's load.
    engine::Ref<Pad_ShengZhuang> opened(pad);
    // The callback holds a Ref and tests it, so it does nothing if the panel has been destroyed by
    // the time the load ends. ShowPad waits for that moment instead of following the load call
    // directly.
    pad->LoadResource([opened] {
        if (opened) opened->ShowPad(true);
    });
    rt.Frames(2);
    Post(PadShengZhuangEvents::SetCurrentToggle, 1);
    rt.Frames(2);
    ASSERT_TRUE(pad->FuYinClass && pad->FuYinClass->gameObject()->activeSelf());
    // Counts this one name only; other effects the page may ask for do not disturb the result.
    int effects = 0;
    for (const Call& c : calls) effects += c.what == "effect:ui_bao";
    EXPECT_EQ(effects, 1);
}

TEST_F(FuYinPage, SuccessEffectMovesToTheCellAndShowsAfter300Ms) {
    FuYin* page = Open();
    ASSERT_NE(page, nullptr);
    engine::Ref<engine::GameObject> eff = engine::GameObject::Create("ui_bao");
    // Set by hand, so the test does not depend on an effect having been loaded.
    page->_effObj = eff;
    GuiBagItem& cell = Slot(*page, 126);
    page->PlaySuccEff(cell.transform());
    EXPECT_EQ(eff->transform()->parent().get(), cell.transform().get());
    EXPECT_FALSE(eff->activeSelf());
    // A non-zero id means the timer is pending; the effect has been moved to its cell but is still
    // hidden.
    EXPECT_NE(page->addTimerId, 0u);
    // Ten frames of 0.02 s make 200 ms, short of the 300 ms delay. The timer heap is ticked by
    // hand after each frame.
    for (int i = 0; i < 10 && !eff->activeSelf(); ++i) {
        rt.Frames(1, 0.02f);
        Tavik::Util::FrameTimerHeap::Tick();
    }
    EXPECT_FALSE(eff->activeSelf()) << "not before 300 ms";
    // Up to 20 more frames take the total to at most 600 ms, and the loop stops as soon as the
    // effect shows, so no exact frame is demanded.
    for (int i = 0; i < 20 && !eff->activeSelf(); ++i) {
        rt.Frames(1, 0.02f);
        Tavik::Util::FrameTimerHeap::Tick();
    }
    EXPECT_TRUE(eff->activeSelf());
    // Hiding the panel puts the effect away.
    pad->ShowPad(false);
    EXPECT_FALSE(eff->activeSelf());
    // So does any other road that hides it (the framework switching its object off).
    pad->ShowPad(true);
    eff->SetActive(true);
    // Switches the object off without ShowPad, so the clean-up has to hang on the object being
    // disabled and not on ShowPad alone.
    pad->gameObject()->SetActive(false);
    EXPECT_FALSE(eff->activeSelf());
}

TEST_F(FuYinPage, RedDotsShengYuanAndPowerFollowTheSetData) {
    FuYin* page = Open();
    ASSERT_NE(page, nullptr);
    // Installed after Open, so opening still runs the real check. From here on the flags written
    // in the loop are what the dots show.
    KeptRedFlags kept;
    ASSERT_NE(kept.slot, nullptr);
    auto* data = PadDataManager::Get<Pad_ShengZhuangData>("_ShengZhuangData");
    ASSERT_NE(data, nullptr);
    struct Case {
        bool strengthen, shengHun, fenJie;
    };
    // The first case lights one dot alone, the second the other two, and the last none, so each
    // dot is seen going on and off again, and a mix-up with the strengthen dot would show.
    for (const Case& c : {Case{true, false, false}, Case{false, true, true}, Case{false, false, false}}) {
        data->checkSignetEqpStrengthen = c.strengthen;
        data->checkShengHun = c.shengHun;
        data->checkSignetBagOut = c.fenJie;
        Post(PadShengZhuangEvents::UpdateItemNum);
        EXPECT_EQ(page->StrengthenRedObj->activeSelf(), c.strengthen);
        EXPECT_EQ(page->ShengHunRedObj->activeSelf(), c.shengHun);
        EXPECT_EQ(page->FenJieRedObj->activeSelf(), c.fenJie);
    }
    data->ShengYuanNum = 30;
    Post(PadShengZhuangEvents::UpdateFenJieBagData);
    EXPECT_EQ(Text(page->ShenYuanNum), "30");
    Post(PadShengZhuangEvents::UpdateShengHunData);
    // The expected number comes from the same data object, so this checks that the label is
    // refreshed and how it is put together, not how the score is worked out.
    EXPECT_EQ(Text(page->ZhanLiLab), "common.Power" + std::to_string(data->GetSignetAllEqpScore()));
}

TEST_F(FuYinPage, StrengthenNeedsAWornSignet) {
    FuYin* page = Open();
    ASSERT_NE(page, nullptr);
    // Opening the page may already have played sounds, so only the difference is checked.
    const int before = sounds;
    page->OnClickOpenStrengthen();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].what, "pop:ShengZhuangStrengthen.noequiptips");
    EXPECT_TRUE(page->MainEquip->activeSelf());
    EXPECT_EQ(sounds, before + 1);
    // No refresh follows, yet the next click succeeds, so the button goes by the worn pack at the
    // moment of the click.
    Wear(9001, 1);
    page->OnClickOpenStrengthen();
    EXPECT_FALSE(page->MainEquip->activeSelf());
    page->OnCloseStrengthen();
    EXPECT_TRUE(page->MainEquip->activeSelf());
}

TEST_F(FuYinPage, HelpAndTheFashionLink) {
    FuYin* page = Open();
    ASSERT_NE(page, nullptr);
    page->OnClickHelp();
    EXPECT_EQ(page->helpTip, "helptips.FuYinHelp");
    page->OnClickOpenFashion();
    ASSERT_EQ(links.size(), 1u);
    // The table holds the link in its [url=...] wrapper; what reaches the host is the bare target.
    EXPECT_EQ(links[0].first, "openui_fashion_0");
    EXPECT_EQ(links[0].second, PadConst::OpenUiType::OPENTYPE_HEADMENU);
    // Without row 447 the button does nothing but its sound.
    Store<T_base_link>("LinkContainer", "LINL_ID,NAME,LINK,TYPE\n448,f,[url=x][/url],1\n");
    page->OnClickOpenFashion();
    // Still the one link from the first click.
    EXPECT_EQ(links.size(), 1u);
}

TEST_F(FuYinPage, TheSubPagesOpenFromTheirMessages) {
    Wear(9002, 1);
    FuYin* page = Open();
    ASSERT_NE(page, nullptr);
    // Installed after Open, so only calls from the messages below are recorded. The replaced
    // methods do nothing, so the strengthen view itself does not change its selection here.
    SpyName<int32_t>("__FuYinStrengthen__SelectEquip_Int32_Void__Delegate", "SelectEquip");
    SpyName<>("__FuYinStrengthen__SetCurrnItemPosData_Void__Delegate", "SetCurrnItemPosData");
    SpyName<>("__FuYinStrengthen__PlaySuccEff_Void__Delegate", "PlaySuccEff");
    Post(PadShengZhuangEvents::OpenFuYinStrengthen, 121);
    EXPECT_FALSE(page->MainEquip->activeSelf());
    EXPECT_TRUE(page->Strengthen->gameObject()->activeSelf());
    // Returns the recorded names and empties the list, so each use covers only the step since the
    // last one.
    auto names = [&] {
        std::vector<std::string> out;
        for (const Call& c : calls) out.push_back(c.what);
        calls.clear();
        return out;
    };
    // The page shows the strengthen view (which picks its first signet), then selects the slot.
    const std::vector<std::string> opened = names();
    ASSERT_FALSE(opened.empty());
    // Only the last call is fixed, since showing the view may make calls of its own. The selection
    // must come after them, or the view's first signet would replace the slot asked for.
    EXPECT_EQ(opened.back(), "SelectEquip");
    // A strengthen reply that raised no level: the view re-reads its slot and plays no effect.
    Post(PadShengZhuangEvents::UpdateStrongSignetEquip);
    EXPECT_EQ(names(), (std::vector<std::string>{"SetCurrnItemPosData"}));
    page->OnCloseStrengthen();
    EXPECT_TRUE(page->MainEquip->activeSelf());
    EXPECT_FALSE(page->Strengthen->gameObject()->activeSelf());
    Post(PadShengZhuangEvents::OpenFenJie);
    EXPECT_TRUE(page->FenJie->gameObject()->activeSelf());
    Post(PadShengZhuangEvents::OpenShengHun);
    EXPECT_TRUE(page->ShengHun->gameObject()->activeSelf());
}

// Tells a real item from an empty cell, whose item may be null or present without a table row.
bool Row(const BagItemPtr& item) { return item && item->ItemConfig; }

// Taking a signet off moves it back to the signet bag: its slot empties (a tap there asks about
// the empty slot instead of opening a tip for an item no longer worn), its glow goes out, and
// the bag shows it.
TEST_F(FuYinPage, ATakenOffSignetLeavesItsSlotForTheBag) {
    Wear(9107, 1);  // slot 120, quality 7: it glows
    Wear(9002, 2);  // slot 121 stays worn
    FuYin* page = Open();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(Slot(*page, 120).bagItem());
    ASSERT_EQ(Slot(*page, 120).bagItem()->ItemId, 9107);
    ASSERT_TRUE(page->_equipEffs.At(120)->gameObject()->activeSelf());
    // The reply names bag id 1, the worn 9107, and gives it a new place in the bag. It enters
    // through BagPacks, so the test covers the way from the server's message through the packs to
    // the page.
    Com::Message::S_SYN_PLAYER_BACKPACK_PART reply;
    reply.set_from(116);
    auto* rec = reply.add_pblist();
    rec->set_playerbackpackid(1);
    rec->set_itemindex(4);
    BagPacks::Instance().OnBackBackPart(reply);
    EXPECT_FALSE(Row(Slot(*page, 120).bagItem())) << "the slot still shows the taken-off signet";
    EXPECT_TRUE(Slot(*page, 120).ActionOnClick) << "a tap on the empty slot asks about it";
    EXPECT_FALSE(page->_equipEffs.At(120)->gameObject()->activeSelf());
    // Only the slot of the moved item may be emptied; clearing all slots without filling them
    // again would fail here.
    ASSERT_TRUE(Slot(*page, 121).bagItem());
    EXPECT_EQ(Slot(*page, 121).bagItem()->ItemId, 9002) << "a signet still worn keeps its slot";
    ASSERT_TRUE(Row(Cells(*page)[0]->bagItem()));
    EXPECT_EQ(Cells(*page)[0]->bagItem()->ItemId, 9107);
    // Shown again later, the page keeps the slot empty.
    page->UpdateEquipMentData();
    EXPECT_FALSE(Row(Slot(*page, 120).bagItem()));
}

// Every strengthen reply reaches the signet page, failures and equipment strengthens too; the
// success effect plays only for the one that raised the shown signet's level.
TEST_F(FuYinPage, OnlyAStrengthenThatRaisedTheShownSignetPlaysTheSuccessEffect) {
    Wear(9002, 1);  // slot 121
    auto* forge = PadDataManager::Get<Pad_BuildEquipData>("BuildEquip");
    ASSERT_NE(forge, nullptr);
    FuYin* page = Open();
    ASSERT_NE(page, nullptr);
    SpyName<>("__FuYinStrengthen__PlaySuccEff_Void__Delegate", "PlaySuccEff");
    // The view must be open on slot 121 first, because a rise counts only for the signet it shows.
    Post(PadShengZhuangEvents::OpenFuYinStrengthen, 121);
    ASSERT_TRUE(page->Strengthen->gameObject()->activeSelf());
    struct Case {
        const char* what;
        int32_t pos, level, type, effects;
    };
    // The order matters, as each reply is judged against the level the earlier ones left. Slot 121
    // goes from no level to 1 and plays; 1 again is no rise and stays silent; the equipment reply
    // has another type and position; 2 is a rise once more.
    const Case cases[] = {
        {"the signet slot rose to 1", 121, 1, 2, 1},
        {"a failed signet strengthen", 121, 1, 2, 0},
        {"an equipment slot rose", 1, 5, 0, 0},
        {"the signet slot rose to 2", 121, 2, 2, 1},
    };
    for (const Case& c : cases) {
        calls.clear();
        Com::Message::S_BLACKSMITH_STRONG m;
        m.set_pos(c.pos);
        m.set_stronglevel(c.level);
        m.set_type(c.type);
        // Goes in through the data object that takes the server's reply, not straight to the page,
        // so the forwarding is tested as well.
        forge->SetStrongEquipPosData(m);
        int effects = 0;
        for (const Call& call : calls) effects += call.what == "PlaySuccEff";
        EXPECT_EQ(effects, c.effects) << c.what;
    }
    // The label follows the signet's own level: the equipment reply with level 5 in between has
    // left no trace on it.
    EXPECT_EQ(Text(page->Strengthen->StarsLevel), "Lv.2");
}

}  // namespace
