/*
 * Builds the scene that level and star page tests run in, and takes it apart again. SetUp goes
 * from the base pet data to the texts and atlases, then to the tips layer and last to the panel,
 * where it looks up the two pages by path. Tables supplies the rows, Hold fills the bag, and the
 * dialog helpers read the tips layer. The bag, the language callback and the asset resolver are
 * shared by the whole process, so TearDown resets them before the base's own teardown.
 */
#pragma once
// The pet data over small level, aptitude, star, item and help tables, the role at level 12, the
// tips layer from its real template (dialogs, pop messages, the helper-pet tip) and the pet panel
// from its template, whose level and star pages the tests drive. Language texts read as
// "group.key", and "group.key=" with the value where one is filled in.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "../ui/UiTestFixture.h"
#include "common/GameTexts.h"
#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_pet_help.h"
#include "config/tables/T_base_pet_level.h"
#include "config/tables/T_base_pet_star.h"
#include "config/tables/T_base_pet_zz.h"
#include "config/tables/T_base_shop.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Runtime.h"
#include "engine/object/Transform.h"
#include "engine/template/Template.h"
#include "features/bag/BagPacks.h"
#include "features/pet/panel/Pet_UpLevel.h"
#include "features/pet/panel/Pet_UpStar.h"
#include "features_pet/PetDataFixture.h"
#include "items/BagItem.h"
#include "ui/UIToolTipManager.h"
#include "ui/tips/UIToolDialogTip.h"
#include "ui/widgets/AttUiControl.h"
#include "uikit/UILabel.h"

namespace petgrow {

inline std::filesystem::path SourceDir() {
    // Without the variable the paths are relative, so the tests must then run from the source
    // root. The null check comes first because a path cannot be built from a null pointer.
    const char* s = std::getenv("CORV_SOURCE_DIR");
    return s ? s : ".";
}

class PetGrowFixture : public pettest::PetDataFixture {
protected:
    void SetUp() override {
        PetDataFixture::SetUp();
        // Level 12 lies inside the rows of species 305, so tests have rows both up to and above
        // the role's level.
        role.level = 12;
        // The callback captures nothing and its set is static, so it stays usable after SetUp
        // returns. A key in the set gets a "%s" to fill: StarAtt in group Pet reads
        // "Pet.StarAtt=%s".
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
            static const std::set<std::string_view> valued = {"CurPetLevel", "CurPetLevel2", "UpGradeLevelByYb",
                                                              "UpGradeMaxByYb", "StarAtt", "ActiveZzLevel",
                                                              "ActiveZzLevel2", "MapDesc"};
            // These texts are filled through "{0}" instead of "%s". The test comes first, so the
            // whole ItemNotEnough group takes this form whatever the key.
            if (g == "ItemNotEnough" || k == "fightvalue") return std::string(g) + "." + std::string(k) + "={0}";
            return std::string(g) + "." + std::string(k) + (valued.count(k) ? "=%s" : "");
        });
        // The templates draw from the atlases the package ships.
        savedResolver = uitest::ResolveShippedAtlases();
        // Loaded only after the atlas resolver is in place, since the template's sprites draw from
        // those atlases.
        auto tipsTemplate = engine::Template::Load(SourceDir() / "src/ui/tips/ui/ToolTipsManager.json");
        ASSERT_TRUE(tipsTemplate);
        tipsGo = tipsTemplate->Instantiate();
        tipsGo->SetName("ToolTipsManager");
        tipsGo->SetActive(true);
        tips = tipsGo->GetComponent<UIToolTipManager>();
        ASSERT_TRUE(tips);
        engine::Runtime::RunFrames(1, 0.02f);
        auto panelTemplate = engine::Template::Load(SourceDir() / "src/features/pet/panel/ui/Pad_Pet.json");
        ASSERT_TRUE(panelTemplate);
        panelGo = panelTemplate->Instantiate();
        level = Component<Pet_UpLevel>("Pages/UpLevel");
        star = Component<Pet_UpStar>("Pages/UpStar");
        ASSERT_TRUE(level);
        ASSERT_TRUE(star);
    }
    void TearDown() override {
        // Hold never reuses a bag id, so stacks left here would not be overwritten but would add
        // to the next test's counts.
        BagPacks::Instance().BagItemPackIndexs.Clear();
        // The null checks matter because a failed assertion in SetUp still leads to TearDown,
        // possibly before either object exists.
        if (panelGo) engine::DestroyImmediate(engine::Ref<engine::Object>(panelGo));
        if (tipsGo) engine::DestroyImmediate(engine::Ref<engine::Object>(tipsGo));
        common::GameTexts::SetLanguage(nullptr);
        engine::SetAssetResolver(savedResolver);
        PetDataFixture::TearDown();
    }

    // Species 305 walks rows 11 to 13 of one aptitude gate (100, 200, 300) and row 14 behind it;
    // species 306 needs 1,031 for level 11; species 307 waits at an aptitude gate at level 10.
    // Experience items 7001 and 7002 (10 and 20 each); star rows of 305 cost 7003, universal 7100,
    // and of 306 cost 7003 with no universal item.
    void Tables() override {
        PetDataFixture::Tables();
        using config_tables_test::Store;
        // Cells holding a list are quoted, as their commas would otherwise split the column. The
        // 1031 of species 306 is no multiple of the 10 that one 7001 gives: 103 pieces fall one
        // short and 104 overshoot by 9.
        Store<T_base_pet_level>("PetLevelContainer",
                                "LEVEL_ID,PET_BASE_ID,LEVEL,NEED_EXP,PRO,NEED_ITEM_ID,NEED_PET_ZZ\n"
                                "3010,305,10,0,\"1,20\",,1\n"
                                "3011,305,11,100,\"1,30\",\"7001,7002\",1\n"
                                "3012,305,12,200,\"1,40\",\"7001,7002\",1\n"
                                "3013,305,13,300,\"1,50\",\"7001,7002\",1\n"
                                "3014,305,14,400,\"1,60\",\"7001,7002\",2\n"
                                "3060,306,10,0,\"1,20\",,1\n"
                                "3061,306,11,1031,\"1,30\",7001,1\n"
                                "3070,307,10,0,\"1,20\",,0\n"
                                "3071,307,11,100,\"1,30\",7001,1\n");
        // Only species 307 has a row, the step out of aptitude 0 that its level 11 asks for; the
        // price is 50 experience and five of item 7004.
        Store<T_base_pet_zz>("PetZzContainer",
                             "ZZ_ID,PET_BASE_ID,NEED_PET_LEVEL,NEED_EXP,ZZ_LEVEL,COST_ITEM,HELP_SUBTYPE\n"
                             "3070,307,10,50,0,\"7004,5\",1\n");
        Store<T_base_pet_star>("PetStarContainer",
                               "SATR_ID,PET_BASE_ID,SATR_LEVEL,COST_ITEM,PRO,UNIVERSAL_ITEM_ID\n"
                               "1,305,0,,\"1,30\",0\n2,305,1,\"7003,10\",\"1,60\",7100\n"
                               "3,306,0,,\"1,30\",0\n4,306,1,\"7003,10\",\"1,60\",0\n");
        Store<T_base_common_constant>("CommonConstantContainer", "KEY,VALUE\n1415,50\n");
        // Each item id named in the level, aptitude, star and shop tables has its row here; a new
        // cost item needs one too.
        Store<T_base_item>("ItemContainer",
                           "ITEM_ID,TYPE,EFFECT_VALUE\n1801,0,0\n1802,0,0\n7001,5000,10\n7002,5000,20\n7003,0,0\n"
                           "7004,0,0\n7100,0,0\n18301,6000,301\n");
        Store<T_base_pet_help>("PetHelpContainer",
                               "ID,TYPE,SUB_TYPE,NUM,PARAM\n1,1,11,2,\"305,301\"\n2,2,12,1,306\n");
        Store<T_base_shop>("ShopContainer", "SHOP_ID,PAGE,ITEM_ID\n1,1,7004\n2,0,7004\n");
    }

    // A missing node or component gives an empty reference, which the assertions in SetUp turn
    // into a failure. Usable only once the panel is instantiated.
    template <class T>
    engine::Ref<T> Component(std::string_view path) const {
        auto t = panelGo->transform()->Find(path);
        return t ? t->gameObject()->GetComponent<T>() : engine::Ref<T>();
    }
    // Held items in the bag, one stack each.
    void Hold(int32_t itemId, int32_t num) {
        // The counter runs on across calls and tests, starting at 101, so holding the same item
        // twice makes two stacks instead of replacing the first.
        static int32_t bagId = 100;
        BagItemPtr item = BagItem::Create(BagItemType::Generic, itemId);
        item->PlayerBackpackID = ++bagId;
        item->Num = num;
        BagPacks::Instance().BagItemPackIndexs.Set(bagId, item);
    }
    UIToolDialogTip& Dialog() { return *tips->ToolDialogTip; }
    bool DialogShown() { return tips->ToolDialogTip->gameObject()->activeSelf(); }

    // TearDown destroys these two roots; tips, level and star point into them and must not be used
    // afterwards.
    engine::Ref<engine::GameObject> tipsGo, panelGo;
    // The resolver that was active before SetUp, put back once both objects are gone.
    engine::AssetResolver savedResolver;
    engine::Ref<UIToolTipManager> tips;
    engine::Ref<Pet_UpLevel> level;
    engine::Ref<Pet_UpStar> star;
};

}  // namespace petgrow
