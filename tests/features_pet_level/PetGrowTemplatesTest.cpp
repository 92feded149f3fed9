// The level and star page nodes of the pet panel's template and the helper-pet tip node of the
// tips layer: every field those classes read is bound to an object of the template.
#include <gtest/gtest.h>

#include <string>

#include "PetGrowFixture.h"
#include "engine/object/TypeInfo.h"
#include "engine/object/TypeRegistry.h"
#include "features/pet/TempFightPet.h"
#include "uikit/UIToggle.h"
#include "features/pet/ToolPetHelp.h"

namespace {

using petgrow::PetGrowFixture;
using PetGrowTemplates = PetGrowFixture;

// Every own reference field of the component and every entry of its list fields is bound;
// every field of these classes is one or the other. Returns how many fields were checked.
int ExpectBound(const engine::Object& component, const char* type) {
    const engine::TypeInfo* info = engine::TypeRegistry::Find(type);
    EXPECT_NE(info, nullptr) << type;
    if (!info) return 0;
    int checked = 0;
    for (const engine::FieldInfo& f : info->ownFields()) {
        const engine::FieldValue v = f.get(const_cast<engine::Object&>(component));
        if (v.kind == engine::FieldValue::Kind::List) {
            EXPECT_FALSE(v.list.empty()) << type << "." << f.name;
            for (const engine::FieldValue& item : v.list)
                if (item.kind == engine::FieldValue::Kind::ObjectRef)
                    EXPECT_TRUE(engine::Ref<engine::Object>(item.object)) << type << "." << f.name << " has an empty entry";
            ++checked;
        } else if (v.kind == engine::FieldValue::Kind::ObjectRef) {
            EXPECT_TRUE(engine::Ref<engine::Object>(v.object)) << type << "." << f.name << " is not bound";
            ++checked;
        } else {
            ADD_FAILURE() << type << "." << f.name << " is neither a reference nor a list";
        }
    }
    return checked;
}

TEST_F(PetGrowTemplates, ThePageNodesBindEveryFieldTheirPagesRead) {
    EXPECT_EQ(ExpectBound(*level, "Pet_UpLevel"), 31);
    EXPECT_EQ(ExpectBound(*star, "Pet_UpStar"), 15);
    // Three slots each, every one with its count label.
    level->Init();
    star->Init();
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(level->_expMatrialItems[i] && level->_expMatrialNumLabs[i]) << i;
        EXPECT_TRUE(level->_gradeItems[i]) << i;
        EXPECT_TRUE(star->_needItems[i] && star->_needItemsNums[i]) << i;
    }
    EXPECT_EQ(level->Pos.size(), 3u);
}

TEST_F(PetGrowTemplates, TheHelpTipNodeBindsTheTipAndItsPetEntries) {
    auto* help = tips->PetHelpTip.as<ToolPetHelp>().get();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(ExpectBound(*help, "ToolPetHelp"), 19);
    EXPECT_EQ(help->RecPets.size(), ToolPetHelp::kRecSlots);
    for (const engine::Ref<TempFightPet>& entry : help->RecPets) EXPECT_EQ(ExpectBound(*entry, "TempFightPet"), 11);
    EXPECT_EQ(ExpectBound(*help->tempPet, "TempFightPet"), 11);
    // The tab template carries a toggle of the tip's group and the name, red dot and mark children.
    ASSERT_TRUE(help->TogObj);
    auto toggle = help->TogObj->GetComponent<UIToggle>();
    ASSERT_TRUE(toggle);
    EXPECT_EQ(toggle->group, ToolPetHelp::kToggleGroup);
    EXPECT_GE(help->TogObj->transform()->childCount(), 4);
}

}  // namespace
