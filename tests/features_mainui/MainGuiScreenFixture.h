#pragma once
// The main screen as its template ships, with a main role of level 40, the tips layer and the
// text links it opens recorded (link text, or "#" and the panel id, with the open type).
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "MainGuiTemplate.h"
#include "config_tables/TableFixture.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "features/mainui/Pad_MainGUI.h"
#include "features/role/RoleInfo.h"
#include "ui/PadConst.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "world/entity/PlayerManager.h"

namespace mainguitest {

class ScreenFixture : public config_tables_test::StoredTables {
protected:
    using OT = PadConst::OpenUiType;

    void SetUp() override {
        if (!std::getenv("CORV_SOURCE_DIR")) GTEST_SKIP() << "no source folder";
        StoredTables::SetUp();
        role.level = 40;
        PlayerManager::characterInfo = &role;
        UIToolTipManager::SetInstance(&tips);
        BeforeTheScreen();
        PadHost::Linkfun.Set(
            [this](const std::string& l, std::function<void()>, OT t) {
                links.emplace_back(l, t);
                return true;
            },
            [this](int id, std::function<void()>, OT t) {
                links.emplace_back("#" + std::to_string(id), t);
                return true;
            });
        go_ = InstantiateMainGui();
        ASSERT_TRUE(go_);
        rt.Frames(1);
        gui = go_->GetComponent<Pad_MainGUI>().get();
        ASSERT_NE(gui, nullptr);
    }
    void TearDown() override {
        if (!std::getenv("CORV_SOURCE_DIR")) return;
        if (go_) engine::DestroyImmediate(engine::Ref<engine::Object>(go_));
        AfterTheScreen();
        PlayerManager::characterInfo = nullptr;
        UIToolTipManager::SetInstance(nullptr);
        Pad_MainGUI::SetInstance(nullptr);
        PadHost::Reset();
        StoredTables::TearDown();
    }
    // What a fixture sets up in the tips layer before the screen is made, and takes down after.
    virtual void BeforeTheScreen() {}
    virtual void AfterTheScreen() {}

    // The node at a path under the screen, and the first node of a name anywhere under it.
    engine::Ref<engine::GameObject> Node(const char* path) const {
        engine::Ref<engine::Transform> t = go_->transform()->Find(path);
        return t ? engine::Ref<engine::GameObject>(t->gameObject()) : engine::Ref<engine::GameObject>{};
    }
    engine::Ref<engine::GameObject> Named(const char* name) const {
        engine::Ref<engine::Transform> t = go_->transform()->FindDeep(name);
        return t ? engine::Ref<engine::GameObject>(t->gameObject()) : engine::Ref<engine::GameObject>{};
    }

    engine::testing::RuntimeFixture rt;
    RoleInfo role;
    UIToolTipManager tips;
    engine::Ref<engine::GameObject> go_;
    Pad_MainGUI* gui = nullptr;
    std::vector<std::pair<std::string, OT>> links;
};

}  // namespace mainguitest
