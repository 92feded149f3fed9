// The end pages' reward cells are copies of a template cell: a copy that does not survive its
// making is logged and the page shows the cells it has, without failing the rest of the page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/tables/T_base_hero.h"
#include "config_tables/TableFixture.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/instance/InstanceHandlers.h"
#include "features/instance/guide/EndPageKit.h"
#include "features/instance/guide/GS_CopyEnd_Gift.h"
#include "features/instance/guide/GS_CopyEnd_Hero.h"
#include "items/GuiBagItem.h"
#include "uikit/UIGrid.h"

namespace {

// A cell whose copies destroy themselves as they wake, once armed: a copy that is gone when
// the copying returns.
struct VanishingCellProbe : engine::Behaviour {
    // Static, so the flag outlives each test object and has to be switched off by hand.
    inline static bool armed = false;
    void Awake() override {
        // Destroys the whole cell object, not just this probe, while the copying call is still
        // running.
        if (armed) engine::DestroyImmediate(engine::Ref<engine::Object>(gameObject()));
    }
};

}  // namespace

CORV_TYPE(VanishingCellProbe, engine::Behaviour);

namespace {

// Keeps every object made through Make so that TearDown can destroy it, whichever checks failed.
class EndPageCells : public ::testing::Test {
protected:
    void TearDown() override {
        // Disarmed before anything else, so that no probe waking later destroys its object.
        VanishingCellProbe::armed = false;
        for (auto& go : made)
            if (go) engine::DestroyImmediate(engine::Ref<engine::Object>(go));
    }
    engine::Ref<engine::GameObject> Make(const std::string& name) {
        engine::Ref<engine::GameObject> go = engine::GameObject::Create(name);
        made.push_back(go);
        return go;
    }
    // Declared before the object list, so it is destroyed after it: the references go while the
    // runtime still stands.
    engine::testing::RuntimeFixture rt;
    std::vector<engine::Ref<engine::GameObject>> made;
};

TEST_F(EndPageCells, ACellCopyThatVanishesIsLoggedAndTheFillGoesOn) {
    const struct {
        const char* page;
        const char* logged;
    } cases[] = {{"drops and rewards of the shared kit", "EndPageKit: a reward cell could not be copied"},
                 {"hero trial rewards", "GS_CopyEnd_Hero: a reward cell could not be copied"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        // The first round leaves the flag set; without this the second template could destroy
        // itself when its probe is added.
        VanishingCellProbe::armed = false;
        engine::Ref<engine::GameObject> cellGo = Make("cell");
        engine::Ref<engine::GameObject> grid = Make("grid");
        grid->AddComponent<UIGrid>();
        // A new capture each round, so a line logged for the first page cannot satisfy the check
        // for the second.
        engine::LogCapture cap;
        // The page text doubles as the selector: a text starting with "drops" takes the kit
        // branch, any other the hero page.
        if (std::string(c.page).rfind("drops", 0) == 0) {
            engine::Ref<GS_CopyEnd_Gift> tmpl = cellGo->AddComponent<GS_CopyEnd_Gift>();
            cellGo->AddComponent<VanishingCellProbe>();
            // Armed only once the template is complete, so that just its copies vanish.
            VanishingCellProbe::armed = true;
            std::vector<engine::Ref<GS_CopyEnd_Gift>> cells;
            // Two rewards are asked for and both copies vanish, so the list ends with 0 cells
            // instead of 2.
            EXPECT_NO_THROW(endpage::FillCells(cells, tmpl, grid->transform(), 1.0f, {"0,1001,1", "0,1002,2"}));
            EXPECT_TRUE(cells.empty());
        } else {
            // The row's HERO_ID 1 matches the id that curHeroId returns below.
            config_tables_test::Store<T_base_hero>("HeroContainer", "HERO_ID,NAME,FLOOR,NEED_LEVEL\n1,h1,1,1\n");
            auto saved = InstanceLinks::curHeroId;
            InstanceLinks::curHeroId = [] { return 1; };
            engine::Ref<GS_CopyEnd_Hero> page = Make("hero")->AddComponent<GS_CopyEnd_Hero>();
            page->tempBagitem = cellGo->AddComponent<GuiBagItem>();
            cellGo->AddComponent<VanishingCellProbe>();
            page->RewardGrid = grid->GetComponent<UIGrid>();
            VanishingCellProbe::armed = true;
            Com::Message::BattleResultMsg result;
            result.set_iswin(0);
            auto* drop = result.add_insdroplist();
            drop->set_itemid(1001);
            drop->set_num(3);
            EXPECT_NO_THROW(page->Show(result, {}));
            EXPECT_TRUE(page->RwdList.empty());
            // The single drop is still recorded although its cell is gone: one cached item beside
            // zero cells.
            EXPECT_EQ(page->CacheItemInfo.size(), 1u);
            // The link is shared beyond this test; the checks above are all EXPECT, so a failed
            // one still reaches this restore.
            InstanceLinks::curHeroId = saved;
        }
        EXPECT_TRUE(cap.ContainsAt(engine::LogLevel::Error, c.logged));
    }
}

}  // namespace
