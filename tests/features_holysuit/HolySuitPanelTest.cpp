// The holy-suit panel from its packaged template: its bound paths, the tab switch showing the
// signet page, the routing of the signet messages to the page (tab dots first for all but the
// three open messages) and the effects put away on hide.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../features_role_page/RolePageFixture.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/SingleMsg.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "features/bag/BagPacks.h"
#include "features/holysuit/PadShengZhuangEvents.h"
#include "features/holysuit/Pad_ShengZhuangData.h"
#include "features/holysuit/panel/Pad_ShengZhuang.h"
#include "features/holysuit/panel/signet/FuYin.h"
#include "hotfix/ILHFieldDelegateName.h"
#include "hotfix/Slot.h"
#include "items/BagItem.h"
#include "ui/PadDataManager.h"
#include "uikit/UIToggle.h"

namespace {

// Keeps the red-dot flags a test sets by hand: the data object's check leaves them as they are.
struct KeptRedFlags {
    // Stands in for the data object's CheckSingleRed. It touches no flag and answers false, so a
    // value such as checkShengHun stays as the test wrote it when a message makes the panel look
    // at its dots.
    struct Keep final : hotfix::TypedReplacement<bool> {
        bool Invoke(void*) const override { return false; }
    };
    hotfix::Slot* slot = hotfix::ILHFieldDelegateName::Find("__Pad_ShengZhuangData__CheckSingleRed_Boolean__Delegate");
    // The replacement lives as long as this object. A missing slot is skipped here without a word,
    // so a test has to assert that slot is not null before it relies on the kept flags.
    KeptRedFlags() {
        if (slot) slot->Publish(new Keep);
    }
    // Clearing the slot brings the real check back for the tests that run later in the same
    // process.
    ~KeptRedFlags() {
        if (slot) slot->Clear();
    }
};

// Replaces a void method of the page and only notes that it was called. The argument types must be
// those of the replaced method, but their values are not recorded.
template <class... A>
struct CallSpy final : hotfix::TypedReplacement<void, A...> {
    // Points at the fixture's calls list without owning it, so the spy must be out of its slot
    // before the fixture goes away.
    std::vector<std::string>* out = nullptr;
    std::string tag;
    void Invoke(void*, const A&...) const override { out->push_back(tag); }
};

class HolySuitPanel : public rolepage::RolePageFixture {
protected:
    // The slots outlive a single test, while the spies in them write into this fixture's calls.
    // They are cleared first, so nothing that runs during the base teardown or in a later test can
    // reach that list.
    void TearDown() override {
        for (hotfix::Slot* s : slots) s->Clear();
        RolePageFixture::TearDown();
    }
    // Builds the slot name from the method and its signature text: OpenStrengthen with Int32_Void
    // gives __FuYin__OpenStrengthen_Int32_Void__Delegate. The template arguments have to agree
    // with that text. A failed ASSERT leaves only this helper, so the test itself goes on.
    template <class... A>
    void Spy(const std::string& method, const std::string& sig) {
        const std::string name = "__FuYin__" + method + "_" + sig + "__Delegate";
        hotfix::Slot* slot = hotfix::ILHFieldDelegateName::Find(name);
        ASSERT_NE(slot, nullptr) << name;
        auto* spy = new CallSpy<A...>;
        spy->out = &calls;
        spy->tag = method;
        ASSERT_TRUE(slot->Publish(spy));
        // Reached only once the spy is published, so TearDown clears just the slots this fixture
        // filled.
        slots.push_back(slot);
    }
    // Loads the panel from the template in the build's package directory and shows it. It returns
    // null on failure, after recording it: ASSERT cannot be used in a function that returns a
    // value, so each check is an EXPECT followed by a return. Callers must test the pointer before
    // using it.
    Pad_ShengZhuang* Open() {
        const char* bin = std::getenv("CORV_BINARY_DIR");
        EXPECT_NE(bin, nullptr);
        if (!bin) return nullptr;
        // Without overwrite_existing, copy_file reports an error when the target is already there.
        std::filesystem::copy_file(std::filesystem::path(bin) / "package" / "UIPrefabs" / "Pad_ShengZhuang.json",
                                   packageDir() / "UIPrefabs" / "Pad_ShengZhuang.json",
                                   std::filesystem::copy_options::overwrite_existing);
        // Capturing starts before the load, so an error logged while the template is read and
        // bound fails the test even if a panel comes back.
        engine::LogCapture cap;
        engine::Ref<PadBase> p = ui->LoadPrefeb<PadBase>("Pad_ShengZhuang");
        for (auto& l : cap.Lines())
            if (l.level >= engine::LogLevel::Error) ADD_FAILURE() << l.message;
        auto* pad = dynamic_cast<Pad_ShengZhuang*>(p.get());
        EXPECT_NE(pad, nullptr);
        if (!pad) return nullptr;
        pad->IsDone = true;
        pad->ShowPad(true);
        rt.Frames(2);
        return pad;
    }
    // Sends a message that carries no value. It is released right after SendMsg, and the tests
    // read the result on the next line, so they count on delivery being finished when SendMsg
    // returns.
    static void Post(PadShengZhuangEvents id) {
        SingleMsg* m = SingleMsg::Allocate(uint16_t(id));
        CorvEventFrame::UIBase::SendMsg(*m);
        SingleMsg::Release(m);
    }
    // The same for a message with one integer, such as the tab index of SetCurrentToggle or the
    // slot of OpenFuYinStrengthen.
    static void Post(PadShengZhuangEvents id, int32_t value) {
        auto* m = MsgOneParam<int32_t>::Allocate(uint16_t(id), value);
        CorvEventFrame::UIBase::SendMsg(*m);
        MsgOneParam<int32_t>::Release(m);
    }
    std::vector<std::string> calls;
    std::vector<hotfix::Slot*> slots;
};

// The three lists run in parallel: index 0 is the ShengZhuang tab and index 1 the FuYin tab, each
// with its toggle, dot and child page.
TEST_F(HolySuitPanel, EveryBoundPathOfTheTemplateIsThere) {
    Pad_ShengZhuang* pad = Open();
    ASSERT_NE(pad, nullptr);
    const char* tabs[] = {"ShengZhuang", "FuYin"};
    ASSERT_EQ(pad->Toggles.size(), 2u);
    ASSERT_EQ(pad->LeftReds.size(), 2u);
    ASSERT_EQ(pad->ChildPanel.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        ASSERT_TRUE(pad->Toggles[i] && pad->LeftReds[i] && pad->ChildPanel[i]) << i;
        EXPECT_EQ(pad->Toggles[i]->gameObject()->name(), tabs[i]);
        EXPECT_EQ(pad->ChildPanel[i]->name(), tabs[i]);
    }
    // The signet page component has to sit on the second child itself, since switching to tab 1
    // shows that object. The panel opens on tab 0, so the page starts out inactive.
    ASSERT_TRUE(pad->FuYinClass);
    EXPECT_EQ(pad->FuYinClass->gameObject().get(), pad->ChildPanel[1].get());
    EXPECT_EQ(pad->CurrentToggleIndex, 0);
    EXPECT_FALSE(pad->FuYinClass->gameObject()->activeSelf());
}

TEST_F(HolySuitPanel, TabOneShowsTheSignetPageAndTheTabDotFollowsTheSignetFlags) {
    Pad_ShengZhuang* pad = Open();
    ASSERT_NE(pad, nullptr);
    // Made after Open, so the first show still runs the real check and only the later ones are
    // replaced.
    KeptRedFlags kept;
    ASSERT_NE(kept.slot, nullptr);
    auto* data = PadDataManager::Get<Pad_ShengZhuangData>("_ShengZhuangData");
    ASSERT_NE(data, nullptr);
    // Set by hand as the one signet flag of this test. The dot at index 1 must follow it both
    // ways, on with true and off with false, each time after an UpdateItemNum message.
    data->checkShengHun = true;
    Post(PadShengZhuangEvents::SetCurrentToggle, 1);
    EXPECT_EQ(pad->CurrentToggleIndex, 1);
    EXPECT_TRUE(pad->FuYinClass->gameObject()->activeSelf());
    Post(PadShengZhuangEvents::UpdateItemNum);
    EXPECT_TRUE(pad->LeftReds[1]->activeSelf());
    data->checkShengHun = false;
    Post(PadShengZhuangEvents::UpdateItemNum);
    EXPECT_FALSE(pad->LeftReds[1]->activeSelf());
    Post(PadShengZhuangEvents::SetCurrentToggle, 5);  // no such tab: ignored
    EXPECT_EQ(pad->CurrentToggleIndex, 1);
    Post(PadShengZhuangEvents::SetCurrentToggle, 0);
    EXPECT_FALSE(pad->FuYinClass->gameObject()->activeSelf());
}

TEST_F(HolySuitPanel, SignetMessagesReachThePageInOrder) {
    Pad_ShengZhuang* pad = Open();
    ASSERT_NE(pad, nullptr);
    // The spies go in after Open, so calls the page makes while it is being shown do not land in
    // the list.
    Spy<>("CheckThisRedPoint", "Void");
    Spy<>("DisableEffObj", "Void");
    Spy<BagItemPtr, int32_t>("OnPutOnEquipment", "BagItem_Int32_Void");
    Spy<>("UpdateCurnSuitData", "Void");
    Spy<>("UpdateFenJieBagData", "Void");
    Spy<>("SetShenYuanNum", "Void");
    Spy<>("UpdateShengHunData", "Void");
    Spy<>("SetComptData", "Void");
    Spy<>("UpdateItemNum", "Void");
    Spy<>("PlayStrengthenSuccEff", "Void");
    Spy<int32_t>("OpenStrengthen", "Int32_Void");
    Spy<>("OnClickOpenFenJie", "Void");
    Spy<>("OpenShengHun", "Void");
    Spy<>("UpdateBagItems", "Void");
    using E = PadShengZhuangEvents;
    // A message without a value and the page methods it must reach, in order. The whole list is
    // compared, so an extra call fails a case as much as a missing one.
    struct Case {
        E id;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {E::UpdateFenJieBagData, {"CheckThisRedPoint", "UpdateFenJieBagData", "SetShenYuanNum"}},
        {E::UpdateShengHunData, {"CheckThisRedPoint", "UpdateShengHunData", "SetComptData"}},
        {E::UpdateItemNum, {"CheckThisRedPoint", "UpdateItemNum"}},
        // A strengthen reply that raised no shown level plays no success effect.
        {E::UpdateStrongSignetEquip, {"CheckThisRedPoint"}},
        {E::OpenFenJie, {"OnClickOpenFenJie"}},
        {E::OpenShengHun, {"OpenShengHun"}},
        {E::UpdateSignetBagItems, {"CheckThisRedPoint", "UpdateBagItems"}},
        {E::UpdateStrongEquip, {"CheckThisRedPoint"}},  // the holy-suit page's: only the dots reach this page
    };
    for (const Case& c : cases) {
        calls.clear();
        Post(c.id);
        EXPECT_EQ(calls, c.expected) << int(c.id);
    }
    calls.clear();
    Post(E::OpenFuYinStrengthen, 123);
    EXPECT_EQ(calls, (std::vector<std::string>{"OpenStrengthen"}));
    calls.clear();
    Post(E::OpenFuYinStrengthen);  // without its slot: logged, nothing opens
    EXPECT_TRUE(calls.empty());
    calls.clear();
    // This message carries the item and its slot, 120, so it cannot go through Post. The dots are
    // checked first, then the item is put on, and the suit data is refreshed last.
    auto* two = MsgTwoParam<BagItemPtr, int32_t>::Allocate(uint16_t(E::OnPutOnSignetEquipment),
                                                           BagItem::Create(BagItemType::Equement, 1), 120);
    CorvEventFrame::UIBase::SendMsg(*two);
    MsgTwoParam<BagItemPtr, int32_t>::Release(two);
    EXPECT_EQ(calls, (std::vector<std::string>{"CheckThisRedPoint", "OnPutOnEquipment", "UpdateCurnSuitData"}));
    calls.clear();
    // Hiding must reach DisableEffObj once and none of the other watched methods.
    pad->ShowPad(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"DisableEffObj"}));
}

}  // namespace
