// The panels whose UI message enumerations keep spare ids below MaxValue register the
// enumeration's members (Initial, the named ids, MaxValue) and nothing else, so a spare id
// reaches nobody; a bare panel made by its type name shows what its show step registers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/CorvEventFrame/MsgIdRanges.h"
#include "engine/object/GameObject.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/TypeRegistry.h"
#include "ui/PadBase.h"

namespace {

TEST(PanelMessageIds, EachPanelRegistersItsEnumerationsMembersOnly) {
    struct Case {
        const char* type;
        const char* enumeration;
    };
    for (const Case& c : {Case{"Pad_Bag", "PadBagEvents"}, Case{"Pad_Compose", "PadComposeEvents"},
                          Case{"Pad_Map", "PadMapEvents"}, Case{"CopyEndPanel", "PadEndCopyEvents"},
                          Case{"Pad_CopyGuide", "PadCopyGuideEvents"}, Case{"Pad_NewSkill", "PadNewSkillEvents"}}) {
        SCOPED_TRACE(c.type);
        engine::testing::RuntimeFixture rt;
        const CorvEventFrame::MsgIdRange* range = CorvEventFrame::FindMsgIdRange(c.enumeration);
        ASSERT_NE(range, nullptr);
        ASSERT_LT(range->lastNamed + 1, range->maxValue) << "an enumeration with spare ids";
        engine::Ref<engine::GameObject> go = engine::GameObject::Create(c.type);
        go->SetActive(false);
        auto* pad = dynamic_cast<PadBase*>(engine::TypeRegistry::AddComponentByName(*go, c.type));
        ASSERT_NE(pad, nullptr);
        go->SetActive(true);
        EXPECT_EQ(pad->msgIds(), range->Members());
    }
}

}  // namespace
