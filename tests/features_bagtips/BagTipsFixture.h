/*
 * Each test gets a live tips layer: SetUp instantiates the template and finds its manager, and
 * TearDown destroys the layer before the base store goes. Tests reach nodes by path and answer the
 * dialog by calling its confirm handler directly. The global reward parser is replaced for the
 * test's length and then put back, so a derived SetUp has to call this one before it uses go or
 * tips.
 */
#pragma once
// The tips layer from its real template over a fresh bag store, item rows and a main role; the
// requests sent and the last floating message are what the tests read.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_item_package.h"
#include "config/tables/T_base_itemlink.h"
#include "config/tables/T_base_link.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/template/Template.h"
#include "features_bag_use/BagStoreFixture.h"
#include "ui/UIToolTipManager.h"
#include "ui/tips/UIToolDialogTip.h"
#include "ui/widgets/RichText.h"
#include "ui/utility/UIUtilityHost.h"
#include "uikit/UILabel.h"

namespace bagtips_test {

class BagTips : public baguse_test::BagStore {
protected:
    // Rows follow this order, nineteen columns each; PRO is left blank in them, hence the two
    // commas before the last value.
    static constexpr const char* kItemColumns =
        "ITEM_ID,NAME,LEVEL,CAREER,SEX,CAMP,TYPE,SUB_TYPE,QUALITY,EFFECT_VALUE,PT,ITEM_TIMES,ITEM_ADD_TIMES,"
        "VIP_LEVEL_ADD,PROMPT_USE,AVOID_TIME,ZZ_LEVEL,PRO,USE_TYPE";

    void SetUp() override {
        BagStore::SetUp();
        // Without the variable the template path is relative to the working directory.
        const char* s = std::getenv("CORV_SOURCE_DIR");
        auto t = engine::Template::Load(std::filesystem::path(s ? s : ".") / "src/ui/tips/ui/ToolTipsManager.json");
        ASSERT_TRUE(t);
        go = t->Instantiate();
        go->SetName("ToolTipsManager");
        go->SetActive(true);
        tips = go->GetComponent<UIToolTipManager>();
        ASSERT_TRUE(tips);
        rt.Frames(1);
        // Reward records "kind,item id,count": kind 1 is an item.
        savedReward_ = UIUtilityHost::GetBagItem;
        // "1,1002,5" gives five of item 1002; the kind is not checked, and fewer than three fields
        // give null. The item's row is looked up at the call, so it has to be stored before a
        // packet is opened.
        UIUtilityHost::GetBagItem = [](const std::vector<std::string>& f, bool) -> BagItemPtr {
            if (f.size() < 3) return nullptr;
            BagItemPtr item = BagItem::Create(BagItemType::Generic, std::stoi(f[1]));
            item->ItemId = std::stoi(f[1]);
            item->ItemConfig = LoadConfigManager::GetItemBaseConfig(f[1]);
            item->Num = std::stoi(f[2]);
            return item;
        };
    }
    void TearDown() override {
        UIUtilityHost::GetBagItem = savedReward_;
        // TearDown also runs after a failed SetUp, when go may still be null.
        if (go) engine::DestroyImmediate(engine::Ref<engine::Object>(go));
        // The instance is static and would otherwise outlive this layer.
        UIToolTipManager::SetInstance(nullptr);
        BagStore::TearDown();
    }
    template <class C>
    C& Tip(std::string_view path) {
        auto t = go->transform()->Find(path);
        EXPECT_TRUE(t) << path;
        auto c = t->gameObject()->GetComponent<C>();
        EXPECT_TRUE(c) << path;
        return *c;
    }
    // A hidden parent counts as hidden, and so does a path that matches no node.
    bool Shown(std::string_view path) const {
        auto t = go->transform()->Find(path);
        return t && t->gameObject()->activeInHierarchy();
    }
    bool DialogShown() const { return tips->ToolDialogTip && tips->ToolDialogTip->gameObject()->activeSelf(); }
    // The rich title wins over the plain label; with no dialog yet the title is empty.
    std::string DialogTitle() const {
        if (!tips->ToolDialogTip) return "";
        if (tips->ToolDialogTip->richlabTitle) return tips->ToolDialogTip->richlabTitle->text();
        return tips->ToolDialogTip->labTitle ? tips->ToolDialogTip->labTitle->text() : "";
    }
    void Confirm() { tips->ToolDialogTip->OnClickSure(); }
    static void Packages(const std::string& rows) {
        config_tables_test::Store<T_base_item_package>("ItemPackageContainer",
                                                       "PACKAGE_ID,ITEM_INFO,RATE_LIST,TYPE,MAX_NUM,DIAMOND,COST_ITEM\n" + rows);
    }

    engine::Ref<engine::GameObject> go;
    engine::Ref<UIToolTipManager> tips;

private:
    decltype(UIUtilityHost::GetBagItem) savedReward_;
};

}  // namespace bagtips_test
