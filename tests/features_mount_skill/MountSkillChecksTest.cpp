// The activation and upgrade checks of the mount skill rows and of the upgrade panel: which reason
// remains when several things are lacking, how each names a missing item, and the request type.
#include <memory>
#include <string>
#include <vector>

#include "MountPageFixture.h"
#include "features/mount/MountSkill.h"
#include "features/mount/MountSkillControl.h"
#include "features/pet/PetSkillDescInfo.h"
#include "items/BaseItemInfo.h"

namespace {

using mountpagetest::MountPageFixture;

class MountSkillChecksTest : public MountPageFixture {
protected:
    // The skill info owns its cost items, so each call makes a new one that can be moved in.
    static std::unique_ptr<BaseItemInfo> Item(uint32_t id, uint32_t n) {
        auto i = std::make_unique<BaseItemInfo>();
        i->tpid = id;
        i->cnt = n;
        return i;
    }
};

// Both checks run on the same skill. Being at the top level ends the check at once; otherwise a
// later failing check replaces an earlier one's tip, so lacking both the item and the gold reports
// the gold.
TEST_F(MountSkillChecksTest, TheLastFailingCheckNamesTheReasonAndTheTopLevelWinsOutright) {
    struct Case {
        const char* name;
        bool active, max;
        int32_t held;  // of item 7002; the activation and the upgrade need 2
        int32_t study, carr, zz;
        int32_t money;
        bool ok;
        // The two tips differ only when the item alone is lacking: the row names the item, the
        // panel gives a general text.
        std::string rowTip, panelTip;
    };
    // The role: level 30, career 2, transfer level 3, 100 gold.
    const std::vector<Case> cases = {
        {"all there", true, false, 2, 30, 2, 3, 100, true, "", ""},
        {"top level beats every lack", true, true, 0, 99, 1, 1, 999, false, "Pet.SkillIsMax:{0}", "Pet.SkillIsMax:{0}"},
        {"item only", true, false, 1, 0, 0, 0, 0, false, "ItemNotEnough.base:星石", "Pet.SkillNoItem:{0}"},
        {"inactive item only", false, false, 1, 0, 0, 0, 0, false, "ItemNotEnough.base:星石", "Pet.SkillNoItem:{0}"},
        {"item and gold: gold remains", true, false, 0, 0, 0, 0, 101, false, "Pet.SkillNoMoney:{0}",
         "Pet.SkillNoMoney:{0}"},
        {"study level", true, false, 2, 31, 0, 0, 0, false, "Pet.SkillNoStudyLevel:{0}", "Pet.SkillNoStudyLevel:{0}"},
        {"other career", true, false, 2, 0, 1, 0, 0, false, "Pet.SkillNoCarr:{0}", "Pet.SkillNoCarr:{0}"},
        {"transfer 2 is not reached by 3", true, false, 2, 0, 0, 2, 0, false, "Pet.SkillNoZzlevel:{0}",
         "Pet.SkillNoZzlevel:{0}"},
        {"any career and transfer below 1", true, false, 2, -1, 0, 0, 100, true, "", ""},
    };
    // The cases sit on the edges of these values. Study level 30 passes and 31 fails; 100 gold
    // passes and 101 fails. Career 0 or 2 passes and 1 fails. Transfer level 2 fails although the
    // role has 3, so the level must match exactly unless it is 0.
    role.level = 30;
    role.CAREER = 2;
    role.ZzLevel = 3;
    role.gold = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces the count of the case before, so no items carry over between cases.
        Hold(7002, c.held);
        PetSkillDescInfo s;
        s.IsActive = c.active;
        s.IsMax = c.max;
        s.StduyLevel = c.study;
        s.Carr = c.carr;
        s.Zzlevel = c.zz;
        s.Money = c.money;
        // An active skill is checked against its upgrade list and an inactive one against its
        // single activation item. Only the matching one is filled, and the second argument of the
        // checks tells them which to read.
        if (c.active) {
            s.UpGradeCostItems.emplace();
            s.UpGradeCostItems->push_back(Item(7002, 2));
        } else {
            s.NeedActiveItems = Item(7002, 2);
        }
        // The tips start with a text no case expects, so the passing cases prove that a successful
        // check clears them.
        std::string rowTip = "stale", panelTip = "stale";
        EXPECT_EQ(MountSkillControl::CanUpSkill(s, !c.active, rowTip), c.ok);
        EXPECT_EQ(MountSkill::CanUpSkill(s, !c.active, panelTip), c.ok);
        EXPECT_EQ(rowTip, c.rowTip);
        EXPECT_EQ(panelTip, c.panelTip);
    }
}

// Type 3 maps to request 4. The other types fall to 5, including 0 and 1, which have no case of
// their own.
TEST_F(MountSkillChecksTest, TheInnateSkillUsesRequestFourAndEveryOtherFive) {
    const std::vector<std::pair<int32_t, int32_t>> cases = {{3, 4}, {4, 5}, {0, 5}, {1, 5}};
    for (auto [type, request] : cases) EXPECT_EQ(MountSkillControl::UpgradeRequestType(type), request) << type;
}

TEST_F(MountSkillChecksTest, OnlyAnActiveSlotSkillCanBeDragged) {
    struct Case {
        bool active;
        int32_t type;
        bool drag;
    };
    // Both conditions are crossed: being active is not enough for type 3, and type 4 is not enough
    // while inactive.
    for (const Case c : {Case{true, 4, true}, Case{false, 4, false}, Case{true, 3, false}, Case{false, 3, false}}) {
        auto go = engine::GameObject::Create("row");
        auto row = go->AddComponent<MountSkillControl>();
        // The row is a bare component without the template, so the answer rests on the skill info
        // alone.
        row->CurInfo = std::make_shared<PetSkillDescInfo>();
        row->CurInfo->IsActive = c.active;
        row->CurInfo->SkillIsType = c.type;
        EXPECT_EQ(row->CanDrag(), c.drag) << c.active << " " << c.type;
        engine::DestroyImmediate(engine::Ref<engine::Object>(go));
    }
}

}  // namespace
