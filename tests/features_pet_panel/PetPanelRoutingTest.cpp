// The pet replies the panel hands to its pages: the expedition page's refreshes whichever tab is
// open, and the second panel's skill, home and wash pages only while a script shows them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PetPanelFixture.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "features/pet/PadPetEvents.h"
#include "features/pet/panel/PetLoft.h"
#include "features/pet/panel/PetSkill.h"
#include "features/pet/panel/PetWash.h"
#include "features/pet/panel/Pet_Expedition.h"
#include "features/pet/panel/Pet_Loft.h"
#include "hotfix/ILHFieldDelegateName.h"
#include "hotfix/Slot.h"

namespace {

template <class... A>
struct CallSpy final : hotfix::TypedReplacement<void, A...> {
    std::vector<std::string>* out = nullptr;
    std::string tag;
    void Invoke(void*, const A&...) const override { out->push_back(tag); }
};

class PetPanelRouting : public petpanel::PetPanelFixture {
protected:
    void TearDown() override {
        for (hotfix::Slot* s : slots) s->Clear();
        PetPanelFixture::TearDown();
    }
    template <class... A>
    void Spy(const std::string& slotName, const std::string& tag) {
        hotfix::Slot* slot = hotfix::ILHFieldDelegateName::Find(slotName);
        ASSERT_NE(slot, nullptr) << slotName;
        auto* spy = new CallSpy<A...>;
        spy->out = &calls;
        spy->tag = tag;
        ASSERT_TRUE(slot->Publish(spy));
        slots.push_back(slot);
    }
    // The page on its node under the second panel (added when the template's node has none yet).
    template <class T>
    void Page(Pad_Pet& pad, engine::Ref<T>& field, const std::string& node) {
        engine::Ref<engine::Transform> t = pad.transform()->Find("Pages/SecondPanel/" + node);
        ASSERT_TRUE(t) << node;
        if (!field) field = t->gameObject()->GetComponent<T>();
        if (!field) field = t->gameObject()->AddComponent<T>();
    }
    std::vector<std::string> calls;
    std::vector<hotfix::Slot*> slots;
};

TEST_F(PetPanelRouting, RepliesReachThePagesThatShowThem) {
    Own(1, 2, 4, 500);
    Pad_Pet* pad = Open();
    ASSERT_NE(pad, nullptr);
    Page(*pad, pad->PetSkill, "PetSkill");
    Page(*pad, pad->PetLoft, "PetLoft");
    Page(*pad, pad->PetWash, "PetWash");
    ASSERT_TRUE(pad->Expedition);
    Spy<>("__PetSkill__RefreshSkill_Void__Delegate", "skill");
    Spy<>("__PetLoft__Refresh_Void__Delegate", "home");
    Spy<std::shared_ptr<PlayerPetInfo>>("__PetWash__RefreshWash_PlayerPetInfo_Void__Delegate", "wash");
    Spy<std::shared_ptr<PlayerPetInfo>>("__PetWash__Refresh_PlayerPetInfo_Void__Delegate", "save");
    Spy<>("__Pet_Expedition__RefreshSelect_Void__Delegate", "select");
    Spy<>("__Pet_Expedition__RefreshMapTitle_Void__Delegate", "titles");
    Spy<bool>("__Pet_Loft__SetLoft_Boolean_Void__Delegate", "loft");
    struct Case {
        PadPetEvents id;
        std::vector<std::string> hidden, shown;  // second panel hidden, then shown
    };
    const Case cases[] = {
        {PadPetEvents::UpGradeSkillRes, {}, {"skill"}},
        {PadPetEvents::ChangeUseSkill, {}, {"skill"}},
        {PadPetEvents::RefreshHomeList, {}, {"home"}},  // the loft tab is not open: no loft refresh
        {PadPetEvents::WashRes, {}, {"wash"}},
        {PadPetEvents::WashSave, {}, {"save"}},
        {PadPetEvents::RefreshExpectidion, {"select"}, {"select"}},
        {PadPetEvents::RefreshExpectidionMapTitle, {"titles"}, {"titles"}},
        {PadPetEvents::RefreshTranfrom, {}, {}},
    };
    for (bool shown : {false, true}) {
        pad->SecondPanel->SetActive(shown);
        for (const char* node : {"PetSkill", "PetLoft", "PetWash"})
            pad->transform()->Find(std::string("Pages/SecondPanel/") + node)->gameObject()->SetActive(shown);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << int(c.id) << (shown ? " shown" : " hidden"));
            calls.clear();
            if (c.id == PadPetEvents::WashRes || c.id == PadPetEvents::WashSave) {
                auto* m = MsgOneParam<PlayerPetPtr>::Allocate(uint16_t(c.id), data->PetInfos[0]);
                CorvEventFrame::UIBase::SendMsg(*m);
                MsgOneParam<PlayerPetPtr>::Release(m);
            } else {
                Send(c.id);
            }
            EXPECT_EQ(calls, shown ? c.shown : c.hidden);
        }
    }
    // With the loft tab open the home reply refreshes the loft page too.
    calls.clear();
    SendInt(uint16_t(PadPetEvents::SetToggle), int32_t(Pad_Pet::DevelopEnum::LOFT));
    EXPECT_EQ(calls, (std::vector<std::string>{"loft"}));
    // The spy stands in for the page's own show.
    pad->Loft->gameObject()->SetActive(true);
    calls.clear();
    Send(PadPetEvents::RefreshHomeList);
    EXPECT_EQ(calls, (std::vector<std::string>{"loft", "home"}));
}

}  // namespace
