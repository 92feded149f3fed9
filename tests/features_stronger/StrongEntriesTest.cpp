// The thirteen be-stronger entries (flags, enable list, captions, links) and the role's list.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/GameTexts.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config_tables/TableFixture.h"
#include "features/card/StrongCard.h"
#include "features/fashion/StrongFashion.h"
#include "features/glove/StrongGlove.h"
#include "features/role/RoleLinks.h"
#include "features/stronger/BeStrongRed.h"
#include "features/stronger/StrongEquip.h"
#include "features/stronger/StrongMount.h"
#include "features/stronger/StrongPet.h"
#include "features/stronger/StrongPrestige.h"
#include "features/stronger/StrongShengqi.h"
#include "features/stronger/StrongShengzhuang.h"
#include "features/stronger/StrongSkill.h"
#include "features/stronger/StrongTail.h"
#include "features/stronger/StrongTrasnform.h"
#include "features/stronger/StrongWing.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"

namespace {

using config_tables_test::Store;
using E = StrongEnum;

// Every entry in id order, fresh.
std::vector<std::shared_ptr<StrongBase>> AllEntries() {
    // The position in this list is the entry's id: tests compare it with GetSortIndex and index
    // the list by kSortIndex, so a new entry belongs at its own index. Each call builds new
    // objects, so no flags carry over between uses.
    return {std::make_shared<StrongSkill>(),      std::make_shared<StrongEquip>(), std::make_shared<StrongMount>(),
            std::make_shared<StrongTrasnform>(),  std::make_shared<StrongPet>(),   std::make_shared<StrongFashion>(),
            std::make_shared<StrongShengqi>(),    std::make_shared<StrongGlove>(), std::make_shared<StrongTail>(),
            std::make_shared<StrongWing>(),       std::make_shared<StrongCard>(),  std::make_shared<StrongPrestige>(),
            std::make_shared<StrongShengzhuang>()};
}

// Fixture that replaces the static hooks the entries call and puts them back afterwards. Pressing
// an entry then records its links instead of opening a page, every entry counts as enabled, and
// captions come out as "group/key". Tests add flags to an entry and read its caption, its links or
// its place in the list.
class StrongEntries : public config_tables_test::StoredTables {
protected:
    void SetUp() override {
        StoredTables::SetUp();
        // The hooks are static and outlive the test, so they are saved before the first one is
        // overwritten.
        savedLink_ = PadHost::Linkfun;
        savedLimit_ = BeStrongRed::CheckStrongLimit;
        savedArtifact_ = StrongShengqi::OwnsArtifact;
        PadHost::Linkfun = [this](const std::string& link, PadConst::OpenUiType) { links.push_back(link); };
        // Enables every entry by default; the tests about the limit put their own check here.
        BeStrongRed::CheckStrongLimit = [](const std::string&) { return true; };
        common::GameTexts::SetLanguage(
            [](std::string_view group, std::string_view key) { return std::string(group) + "/" + std::string(key); });
    }
    // The link hook captures this fixture, so it must be gone before the fixture is destroyed.
    // Data objects are disposed of before the base class takes down the stored tables.
    void TearDown() override {
        common::GameTexts::SetLanguage(nullptr);
        PadHost::Linkfun = savedLink_;
        BeStrongRed::CheckStrongLimit = savedLimit_;
        StrongShengqi::OwnsArtifact = savedArtifact_;
        PadDataManager::DisposAll();
        StoredTables::TearDown();
    }
    // Clears the record first, so the result holds only this press's links, in the order they were
    // sent.
    std::vector<std::string> Press(IStrong& entry) {
        links.clear();
        entry.LinkFun();
        return links;
    }
    std::vector<std::string> links;

private:
    PadLinkHook savedLink_;
    std::function<bool(const std::string&)> savedLimit_;
    std::function<bool()> savedArtifact_;
};

TEST_F(StrongEntries, AFirstTrueWinsWithinACheckAndClearStartsTheNext) {
    StrongPet pet;
    EXPECT_FALSE(pet.Check()) << "no flags";
    pet.Add(E::UPSTAR_PET, false);
    EXPECT_FALSE(pet.Check()) << "only false flags";
    pet.Add(E::UPSTAR_PET, true);
    // A false flag added after a true one for the same key does not overwrite it, so several
    // sources can report the same flag in any order.
    pet.Add(E::UPSTAR_PET, false);
    EXPECT_TRUE(pet.Get(E::UPSTAR_PET));
    EXPECT_TRUE(pet.Check());
    pet.Clear();
    // After Clear the earlier true no longer counts, so this false is kept as it is. The count of
    // 1 shows that the flag is stored even though it does not activate the entry.
    pet.Add(E::UPSTAR_PET, false);
    EXPECT_FALSE(pet.Get(E::UPSTAR_PET));
    EXPECT_FALSE(pet.Check());
    EXPECT_EQ(pet.Count(), 1u);
}

TEST_F(StrongEntries, EachEntryIsItsIdAndAnEntryNotEnabledIsNeverActive) {
    const auto entries = AllEntries();
    for (size_t id = 0; id < entries.size(); ++id) {
        EXPECT_EQ(entries[id]->GetSortIndex(), int32_t(id));
        // Sets every value from 0 to 29, so the entry has a true flag whichever ones it uses.
        for (int flag = 0; flag < 30; ++flag) entries[id]->Add(StrongEnum(flag), true);
        EXPECT_TRUE(entries[id]->Check()) << id;
    }
    BeStrongRed::CheckStrongLimit = nullptr;  // nobody to ask: the entries of this layer take no part
    // The flags set above are still true, so only the missing limit check can make these entries
    // inactive.
    EXPECT_FALSE(entries[StrongPrestige::kSortIndex]->Check());
    EXPECT_FALSE(entries[StrongSkill::kSortIndex]->Check());
    // The base class does not consult the limit hook, which is null at this point, and its
    // defaults are index 0 and an empty caption.
    StrongBase plain;
    plain.Add(E::CARD_SKILL, true);
    EXPECT_TRUE(plain.Check()) << "the base is always enabled";
    EXPECT_EQ(plain.GetSortIndex(), 0);
    EXPECT_EQ(plain.GetBtnName(), "");
}

// The role's limit list (row 87 of the extended constants) decides which entries take part.
TEST_F(StrongEntries, TheRolesLimitListEnablesOnlyTheEntriesItNames) {
    // Installs the role's own check over the fixture's one that accepts everything; TearDown puts
    // the saved hook back.
    InstallRoleLinks();
    struct Case {
        const char* table;  // the extended-constants CSV body after the header
        std::vector<int> enabled;
    };
    const std::vector<int> all = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    // An empty row 87 is one empty id, which names no entry: every entry is held back; no row 87, none.
    for (const Case& c : {Case{"87,\"1,3\"\n", {1, 3}}, Case{"87,\"\"\n", {}}, Case{"1,5\n", all}}) {
        Store<T_base_common_constant_ext>("CommonConstantExtContainer", std::string("KEY,VALUE\n") + c.table);
        // Has to follow the Store: without it the second case would still see the list {1, 3} from
        // the first.
        PadDataManager::DisposAll();  // the role data reads the list once
        std::vector<int> enabled;
        for (const auto& e : AllEntries()) {
            // One true flag is enough for any entry to be active, even a skill flag on an entry
            // about something else. Check can then differ between entries only through IsWork.
            e->Add(E::NORMAL_SKILL, true);
            if (e->IsWork()) enabled.push_back(e->GetSortIndex());
            EXPECT_EQ(e->Check(), e->IsWork()) << e->GetSortIndex();
        }
        EXPECT_EQ(enabled, c.enabled) << c.table;
    }
}

// Caption and links of one press, by the entry's flags.
TEST_F(StrongEntries, CaptionsAndLinksFollowTheFirstMatchingFlag) {
    struct Case {
        std::function<std::shared_ptr<StrongBase>()> make;
        std::vector<StrongEnum> flags;
        const char* caption;
        std::vector<std::string> links;
    };
    // The argument only carries a type: decltype reads it without capturing the value, and the
    // inner lambda builds a new entry for each case.
    auto make = [](auto tag) { return [] { return std::shared_ptr<StrongBase>(std::make_shared<decltype(tag)>()); }; };
    // The order of rules belongs to the entry, not to the order of its flags. With TALENT_SKILL
    // added before XINFA_SKILL, the caption is still "0_2" and "openui_skill_1" is sent before
    // "openui_skill_4". One press can send two links, and no flags may mean none, as for
    // StrongSkill, or a default one, as for StrongPet.
    const Case cases[] = {
        {make(StrongSkill{}), {}, "0", {}},
        {make(StrongSkill{}), {E::NORMAL_SKILL, E::TALENT_SKILL}, "0", {"openui_skill", "openui_skill_4"}},
        {make(StrongSkill{}), {E::TALENT_SKILL, E::XINFA_SKILL}, "0_2", {"openui_skill_1", "openui_skill_4"}},
        {make(StrongSkill{}), {E::TALENT_SKILL}, "0_1", {"openui_skill_4"}},
        {make(StrongEquip{}), {E::STRENGTN_EQUIP}, "1", {"openui_buildequip_1"}},
        {make(StrongEquip{}), {E::HUANCAI_EQUIP}, "1", {"openui_buildequip"}},
        {make(StrongEquip{}), {E::LIANHUA_EQUIP, E::INLAY_EQUIP}, "1", {"openui_buildequip_2"}},
        {make(StrongMount{}), {E::WASH_MOUNT}, "2", {"openui_mount"}},
        {make(StrongTrasnform{}), {E::TALENT_TRANSFROM}, "3_0", {"openui_transform"}},
        {make(StrongTrasnform{}), {E::UPGRADE_TRANSFROM}, "3", {"openui_transform_1"}},
        {make(StrongPet{}), {E::UPSTAR_PET}, "4", {"openui_pet_2"}},
        {make(StrongPet{}), {}, "4", {"openui_pet_0"}},
        {make(StrongFashion{}), {E::UPSTAR_FASHION}, "5", {"openui_fashion"}},
        {make(StrongShengqi{}), {}, "6", {}},
        {make(StrongShengqi{}), {E::STRENGTH_SHENQI}, "6_1", {"openui_shenqi"}},
        {make(StrongShengqi{}), {E::JF_SHENGQI, E::STRENGTH_SHENQI}, "6_0", {"openui_logingift"}},
        {make(StrongGlove{}), {E::ADDPOINT_GLOVE}, "7", {"openui_glove_2"}},
        {make(StrongTail{}), {E::UPGRADE_TAIL}, "8", {"openui_tail"}},
        {make(StrongWing{}), {E::BLESSING_WING}, "9", {"openui_wing_1"}},
        {make(StrongCard{}), {E::CARD_SKILL}, "10", {"openui_card"}},
        {make(StrongPrestige{}), {E::PRESTIGE, E::PRESTIGE_BED}, "11_0", {"openui_prestige"}},
        {make(StrongPrestige{}), {E::PRESTIGE_BED}, "11_1", {"openui_prestige_1"}},
        {make(StrongPrestige{}), {}, "11_0", {}},
        {make(StrongShengzhuang{}), {E::SHENGZHUANG_UP}, "12_1", {"openui_shengzhuang"}},
        {make(StrongShengzhuang{}), {E::SHENGZHUANG_REPLACE, E::SHENGZHUANG_UP}, "12_0", {"openui_shengzhuang"}},
    };
    for (const Case& c : cases) {
        auto entry = c.make();
        for (StrongEnum f : c.flags) entry->Add(f, true);
        entry->Add(E::UPLEVEL_EQUIP, false);  // a false flag never picks a rule
        const std::string where = std::to_string(entry->GetSortIndex()) + " " + c.caption;
        EXPECT_EQ(entry->GetBtnName(), std::string("StrongBtnName/") + c.caption) << where;
        EXPECT_EQ(Press(*entry), c.links) << where;
    }
}

TEST_F(StrongEntries, TheArtifactsUnsealingLeadsToTheArtifactOnceOneIsOwned) {
    StrongShengqi entry;
    entry.Add(E::JF_SHENGQI, true);
    // With no hook to ask, the artifact counts as not owned, so the link leads to the login gift.
    StrongShengqi::OwnsArtifact = nullptr;
    EXPECT_EQ(Press(entry), std::vector<std::string>{"openui_logingift"});
    StrongShengqi::OwnsArtifact = [] { return true; };
    EXPECT_EQ(Press(entry), std::vector<std::string>{"openui_shenqi"});
}

// The role's list keeps the first living entry of each sort index and shows the active ones in
// sort order.
TEST_F(StrongEntries, TheListKeepsOneEntryPerIndexAndShowsTheActiveOnesInOrder) {
    BeStrongRed list;
    EXPECT_FALSE(list.CheckCanShow());
    EXPECT_TRUE(list.GetShowList().empty());
    auto tail = std::make_shared<StrongTail>();
    auto equip = std::make_shared<StrongEquip>();
    auto mount = std::make_shared<StrongMount>();
    // Added in the order 8, 1, 2, so a list that kept insertion order would fail the checks below.
    list.AddList(tail);
    list.AddList(equip);
    list.AddList(mount);
    auto secondTail = std::make_shared<StrongTail>();
    // The duplicate already has a true flag. Had it been accepted, CheckCanShow would be true
    // below.
    secondTail->Add(E::UPGRADE_TAIL, true);
    list.AddList(secondTail);
    EXPECT_EQ(list.Count(), 3u) << "a second entry of index 8 is ignored";
    EXPECT_FALSE(list.CheckCanShow()) << "nothing to improve";
    tail->Add(E::UPGRADE_TAIL, true);
    equip->Add(E::INLAY_EQUIP, true);
    {
        // This is a copy and holds its own references to the entries. The block ends its life
        // before tail.reset(), so it cannot keep the old tail alive.
        const auto shown = list.GetShowList();
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[0], equip);
        EXPECT_EQ(shown[1], tail);
    }
    EXPECT_TRUE(list.CheckCanShow());
    // Every caller holds the one shown list, rebuilt by each call.
    const std::vector<std::shared_ptr<IStrong>>& held = list.GetShowList();
    EXPECT_EQ(&held, &list.GetShowList());
    mount->Add(E::WASH_MOUNT, true);
    list.GetShowList();
    ASSERT_EQ(held.size(), 3u);
    EXPECT_EQ(held[1], mount);

    // A feature data object renewed at logout registers its new entry in the dead one's place.
    tail.reset();
    list.AddList(secondTail);
    ASSERT_EQ(list.GetShowList().size(), 3u);
    // The replacement takes the same place as the old entry, last after indexes 1 and 2.
    EXPECT_EQ(list.GetShowList()[2], secondTail);
    list.Clear();
    EXPECT_TRUE(held.empty()) << "the shown list empties with the list";
    EXPECT_EQ(list.Count(), 0u);
    EXPECT_FALSE(list.CheckCanShow());
}

}  // namespace
