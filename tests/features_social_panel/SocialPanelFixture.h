/*
 * Gives tests of the social panel a known world and a few helpers to act on it and read it back.
 * SetUp prepares the global services and the data object but builds no panel; a test first fills
 * `social` if it needs to and then calls Open. After that it feeds the panel through Post and
 * reads the outcome from the panel's rows, the data object or TakeTip. TearDown takes the global
 * state back, so tests do not see each other's data.
 */
#pragma once
// The social panel from its template with a fresh relation data object, a role 9001, texts
// shown as "group.key", captured tips, a temporary data folder for the chat records and a
// virtual clock.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "../config_tables/TableFixture.h"
#include "../ui/UiTestFixture.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "engine/Paths.h"
#include "engine/object/GameObject.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "engine/template/Template.h"
#include "features/role/RoleInfo.h"
#include "features/social/PadSocialEvents.h"
#include "features/social/SocialData.h"
#include "features/social/panels/Pad_SocialInfo.h"
#include "features/social/panels/tempFriend.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "world/entity/PlayerManager.h"

namespace socialpaneltest {

// The base class brings its own setup, which runs first here and is undone last.
class SocialPanelFixture : public config_tables_test::StoredTables {
protected:
    void SetUp() override {
        StoredTables::SetUp();
        // The panel's atlases as the package ships them, so a sprite is looked up as it draws.
        savedResolver_ = uitest::ResolveShippedAtlases();
        TimerManager::Main().ClearAll();
        common::GameTexts::SetLanguage(
            [](std::string_view g, std::string_view k) { return std::string(g) + "." + std::string(k); });
        // The test's name keeps the folders of different tests apart. Removing the folder first
        // clears the records a crashed run may have left.
        dataDir_ = std::filesystem::temp_directory_path() /
                   ("social_panel_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dataDir_);
        std::filesystem::create_directories(dataDir_);
        engine::paths::SetDataFolder(dataDir_);
        tipsGo_ = engine::GameObject::Create("ToolTipsManager");
        tips = tipsGo_->AddComponent<UIToolTipManager>().get();
        UIToolTipManager::SetInstance(tips);
        role.cid = 9001;
        role.level = 30;
        PlayerManager::characterInfo = &role;
        PadDataManager::Dispos();
        // Requested last, when the role, the tips and the data folder are already in place, so the
        // new object cannot pick up another test's values.
        social = PadDataManager::Get<SocialData>("_socialData");
        ASSERT_NE(social, nullptr);
    }
    void TearDown() override {
        TimerManager::Main().ClearAll();
        PadDataManager::Dispos();
        common::GameTexts::SetLanguage(nullptr);
        UIToolTipManager::SetInstance(nullptr);
        PlayerManager::characterInfo = nullptr;
        std::error_code ec;
        // The error_code overload does not throw, so a file that cannot be deleted does not cut
        // the rest of the cleanup short.
        std::filesystem::remove_all(dataDir_, ec);
        engine::SetAssetResolver(savedResolver_);
        StoredTables::TearDown();
    }

    // The panel from its template, active, after its first frame.
    void Open() {
        // A failed ASSERT leaves this method only, not the test calling it; `panel` can then still
        // be null.
        const char* src = std::getenv("CORV_SOURCE_DIR");
        auto t = engine::Template::Load(std::filesystem::path(src ? src : ".") /
                                        "src/features/social/ui/Pad_SocialInfo.json");
        ASSERT_TRUE(t);
        go = t->Instantiate();
        go->SetActive(true);
        panel = go->GetComponent<Pad_SocialInfo>();
        ASSERT_TRUE(panel);
        rt.Frames(1);
    }

    // An empty name becomes "p" plus the id, so id 2002 is shown as "p2002".
    static BuddyPtr Buddy(uint32_t id, int online, uint32_t type = SocialData::Friend, std::string name = {}) {
        auto b = std::make_shared<msg_buddy>();
        b->fcid = id;
        b->online = online;
        b->type = type;
        b->name = name.empty() ? "p" + std::to_string(id) : std::move(name);
        b->lvl = 20;
        b->carr = 1;
        return b;
    }

    // The argument types as passed choose the message type: a plain 1 makes a MsgParams<int>,
    // which a listener casting to MsgParams<uint32_t> would not recognise.
    template <class... A>
    static void Post(PadSocialEvents id, A... args) {
        using Msg = MsgParams<A...>;
        auto* m = Msg::Allocate(uint16_t(id), args...);
        CorvEventFrame::UIBase::SendMsg(*m);
        Msg::Release(m);
    }

    // Reading also clears, so a second call without a new tip in between returns an empty string.
    std::string TakeTip() {
        std::string t = tips->lastPopTip;
        tips->lastPopTip.clear();
        return t;
    }

    static bool Active(const engine::Ref<engine::GameObject>& g) { return g && g->activeSelf(); }
    // Counts rows by their own active flag; null entries in the pool count as hidden.
    static int ActiveRows(const std::vector<engine::Ref<tempFriend>>& pool) {
        int n = 0;
        for (const auto& r : pool) n += r && r->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }

    engine::testing::RuntimeFixture rt;
    RoleInfo role;
    SocialData* social = nullptr;
    UIToolTipManager* tips = nullptr;
    engine::Ref<engine::GameObject> go;
    engine::Ref<Pad_SocialInfo> panel;

private:
    std::filesystem::path dataDir_;
    engine::AssetResolver savedResolver_;
    engine::Ref<engine::GameObject> tipsGo_;
};

}  // namespace socialpaneltest
