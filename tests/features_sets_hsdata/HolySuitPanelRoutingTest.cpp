// The holy-suit panel from its packaged template: the holy-suit page bound as tab 0, its share
// of the messages (tab dots first where they refresh), the tab dots from the data object's own
// checks (the signet bag overflow lights no tab), the reopen link per tab and the toggles.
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
#include "features/holysuit/panel/ShengZhuang.h"
#include "features/holysuit/panel/signet/FuYin.h"
#include "hotfix/ILHFieldDelegateName.h"
#include "hotfix/Slot.h"
#include "items/BagItem.h"
#include "ui/PadDataManager.h"
#include "uikit/UIToggle.h"

namespace {

// Records only its tag and drops the arguments, so a test sees which methods ran and in what
// order, not what they were given. Several spies share one vector, which makes the order across
// different classes comparable. Both out and tag must be set before the spy is published, since
// Invoke dereferences out unchecked.
template <class... A>
struct CallSpy final : hotfix::TypedReplacement<void, A...> {
    std::vector<std::string>* out = nullptr;
    std::string tag;
    // The method is const, so the record goes through the pointer to a vector the fixture owns
    // rather than into the spy itself.
    void Invoke(void*, const A&...) const override { out->push_back(tag); }
};

class HolySuitRouting : public rolepage::RolePageFixture {
protected:
    void SetUp() override {
        RolePageFixture::SetUp();
        BagPacks::Renew();
    }
    // The slots are emptied first because each published spy points at this fixture's calls
    // vector, which is gone after the test. A slot left filled would write into freed memory in a
    // later test.
    void TearDown() override {
        for (hotfix::Slot* s : slots) s->Clear();
        BagPacks::Renew();
        RolePageFixture::TearDown();
    }
    // Builds the slot name from its parts: Spy<>("FuYin", "CheckThisRedPoint", "Void") looks up
    // "__FuYin__CheckThisRedPoint_Void__Delegate". The types in A have to agree with the signature
    // text in sig. A failed ASSERT here leaves only this helper, not the test that called it.
    template <class... A>
    void Spy(const std::string& type, const std::string& method, const std::string& sig) {
        const std::string name = "__" + type + "__" + method + "_" + sig + "__Delegate";
        hotfix::Slot* slot = hotfix::ILHFieldDelegateName::Find(name);
        ASSERT_NE(slot, nullptr) << name;
        auto* spy = new CallSpy<A...>;
        spy->out = &calls;
        spy->tag = type + "." + method;
        ASSERT_TRUE(slot->Publish(spy));
        // Remembered only after a successful publish, so TearDown clears just the slots this test
        // has filled.
        slots.push_back(slot);
    }
    // Copies the packaged template over the one in the fixture's package directory, then loads it
    // by name. CORV_BINARY_DIR must be set in the environment. The function returns a value, so it
    // can't use ASSERT macros; it returns null on failure and each test asserts on that.
    Pad_ShengZhuang* Open() {
        const char* bin = std::getenv("CORV_BINARY_DIR");
        EXPECT_NE(bin, nullptr);
        if (!bin) return nullptr;
        std::filesystem::copy_file(std::filesystem::path(bin) / "package" / "UIPrefabs" / "Pad_ShengZhuang.json",
                                   packageDir() / "UIPrefabs" / "Pad_ShengZhuang.json",
                                   std::filesystem::copy_options::overwrite_existing);
        engine::Ref<PadBase> p = ui->LoadPrefeb<PadBase>("Pad_ShengZhuang");
        auto* pad = dynamic_cast<Pad_ShengZhuang*>(p.get());
        EXPECT_NE(pad, nullptr);
        if (!pad) return nullptr;
        // Set by hand before ShowPad, then two frames are run, so callers get a panel that has
        // already been shown.
        pad->IsDone = true;
        pad->ShowPad(true);
        rt.Frames(2);
        return pad;
    }
    // The message is released right after SendMsg returns, and the tests read the results straight
    // after Post, so they rely on handlers finishing inside the send.
    static void Post(PadShengZhuangEvents id) {
        SingleMsg* m = SingleMsg::Allocate(uint16_t(id));
        CorvEventFrame::UIBase::SendMsg(*m);
        SingleMsg::Release(m);
    }
    // For events that carry a number. Allocate and Release go through the same MsgOneParam type,
    // so the message goes back to where it came from.
    static void Post(PadShengZhuangEvents id, int32_t value) {
        auto* m = MsgOneParam<int32_t>::Allocate(uint16_t(id), value);
        CorvEventFrame::UIBase::SendMsg(*m);
        MsgOneParam<int32_t>::Release(m);
    }
    std::vector<std::string> calls;
    std::vector<hotfix::Slot*> slots;
};

TEST_F(HolySuitRouting, TabZeroIsTheHolySuitPageAndTheLinkFollowsTheTab) {
    Pad_ShengZhuang* pad = Open();
    ASSERT_NE(pad, nullptr);
    ASSERT_TRUE(pad->ShengZhuangClass);
    EXPECT_EQ(pad->ShengZhuangClass->gameObject().get(), pad->ChildPanel[0].get());
    EXPECT_TRUE(pad->ShengZhuangClass->gameObject()->activeSelf());
    EXPECT_EQ(pad->GetCallBackUrl(), "openui_shengzhuang_0");
    // The toggle named "FuYin" switched on shows the signet page; one switched off changes nothing.
    pad->Toggles[1]->Set(true);
    EXPECT_EQ(pad->CurrentToggleIndex, 1);
    EXPECT_FALSE(pad->ShengZhuangClass->gameObject()->activeSelf());
    EXPECT_TRUE(pad->FuYinClass->gameObject()->activeSelf());
    EXPECT_EQ(pad->GetCallBackUrl(), "openui_shengzhuang_1");
    // The link is kept in a field as well as computed by GetCallBackUrl, and both must carry the
    // new tab's index as their suffix.
    EXPECT_EQ(pad->needCallBackUrl, "openui_shengzhuang_1");
    pad->Toggles[0]->Set(false);
    EXPECT_EQ(pad->CurrentToggleIndex, 1);
    // The message takes the tab index as its payload; 0 is a real target here and must bring the
    // first page back.
    Post(PadShengZhuangEvents::SetCurrentToggle, 0);
    EXPECT_EQ(pad->CurrentToggleIndex, 0);
    EXPECT_TRUE(pad->ShengZhuangClass->gameObject()->activeSelf());
}

TEST_F(HolySuitRouting, HolySuitMessagesReachTheHolySuitPage) {
    Pad_ShengZhuang* pad = Open();
    ASSERT_NE(pad, nullptr);
    // The spies go in after Open, so the panel is opened with its real methods and only the posted
    // messages meet the replacements.
    Spy<>("ShengZhuang", "CheckThisRedPoint", "Void");
    Spy<>("FuYin", "CheckThisRedPoint", "Void");
    Spy<BagItemPtr, int32_t>("ShengZhuang", "OnPutOnEquipment", "BagItem_Int32_Void");
    Spy<>("ShengZhuang", "UpdateCurnSuitData", "Void");
    Spy<>("ShengZhuang", "UpdateFasionState", "Void");
    Spy<>("ShengZhuangStrengthen", "SetCurrnItemPosData", "Void");
    Spy<int32_t>("ShengZhuang", "OpenStrengthen", "Int32_Void");
    Spy<>("ShengZhuang", "UpdateBagItems", "Void");
    const std::vector<std::string> dots{"ShengZhuang.CheckThisRedPoint", "FuYin.CheckThisRedPoint"};
    // Puts the two dot checks in front of the given calls: with({"ShengZhuang.UpdateBagItems"})
    // gives three entries, the holy-suit check, the signet check and then the update. It copies
    // dots, so the cases don't affect each other.
    auto with = [&](std::vector<std::string> tail) {
        std::vector<std::string> v = dots;
        v.insert(v.end(), tail.begin(), tail.end());
        return v;
    };
    using E = PadShengZhuangEvents;
    struct Case {
        E id;
        std::vector<std::string> expected;
    };
    // An empty list means that none of the spied methods may run for that event, not even the dot
    // checks.
    const Case cases[] = {
        {E::UpdateCurnSuitData, with({"ShengZhuang.UpdateCurnSuitData"})},
        {E::UpdateFasionState, with({"ShengZhuang.UpdateFasionState"})},
        {E::UpdateStrongEquip, with({"ShengZhuangStrengthen.SetCurrnItemPosData"})},
        {E::UpdateBagItems, with({"ShengZhuang.UpdateBagItems"})},
        {E::PlayerSuccEff, {}},
        {E::Initial, {}},
    };
    for (const Case& c : cases) {
        // The whole list is compared, order included, so calls left from the case before would
        // fail this one.
        calls.clear();
        Post(c.id);
        EXPECT_EQ(calls, c.expected) << int(c.id);
    }
    calls.clear();
    // Opening the strengthen view must not refresh the dots, so the expected list has no dot
    // checks in front. The spy ignores the 42.
    Post(E::OpenStrengthen, 42);
    EXPECT_EQ(calls, (std::vector<std::string>{"ShengZhuang.OpenStrengthen"}));
    calls.clear();
    auto* two = MsgTwoParam<BagItemPtr, int32_t>::Allocate(uint16_t(E::OnPutOnEquipment),
                                                           BagItem::Create(BagItemType::Equement, 1), 40);
    CorvEventFrame::UIBase::SendMsg(*two);
    MsgTwoParam<BagItemPtr, int32_t>::Release(two);
    // One message leads to four calls: both dot checks, the put-on handler, then the suit data
    // update.
    EXPECT_EQ(calls, with({"ShengZhuang.OnPutOnEquipment", "ShengZhuang.UpdateCurnSuitData"}));
}

TEST_F(HolySuitRouting, TabDotsComeFromTheChecksAndTheBagOverflowLightsNone) {
    Pad_ShengZhuang* pad = Open();
    ASSERT_NE(pad, nullptr);
    // This must be the same object the panel's checks write to, because the flag read below is set
    // through the panel and not by the test.
    auto* data = PadDataManager::Get<Pad_ShengZhuangData>("_ShengZhuangData");
    ASSERT_NE(data, nullptr);
    // 101 entries without an item row: no score, no suit, only the overflow.
    BagPacks& bag = BagPacks::Instance();
    for (int i = 1; i <= 101; ++i) {
        BagItemPtr item = BagItem::Create(BagItemType::Equement, 999999);
        item->PlayerBackpackID = i;
        bag.SignetBagItemPackIndexs.Set(i, item);
    }
    // Runs after the bag is filled, as this call is what updates the overflow flag and the tab
    // dots checked next.
    pad->CheckThisRedPoint();
    EXPECT_TRUE(data->checkSignetBagOut);
    EXPECT_FALSE(pad->LeftReds[0]->activeSelf());
    EXPECT_FALSE(pad->LeftReds[1]->activeSelf());
    // The overflow still counts in the data object's overall check, so that can be true while both
    // tab dots are dark.
    EXPECT_TRUE(data->CheckSingleRed());
}

}  // namespace
