#pragma once
// The guild panel's template instantiated with the guild data as the game's, the requests it
// sends recorded by the guild fixture, and its pages reached by their node paths.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../config_tables/TableFixture.h"
#include "../features_guild/GuildFixture.h"
#include "../ui_tips/TipsFixture.h"
#include "config/LoadConfigManager.h"
#include "core/data/GameDataManager.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "features/guild/CServicesGuild.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/template/Template.h"
#include "features/bag/BagPacks.h"
#include "protocol/proto/guild.pb.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"

namespace guildtest {

class PagesFixture : public GuildFixture {
protected:
    void SetUp() override {
        LoadConfigManager::ResetTables();
        GuildFixture::SetUp();
        // Texts are their group and key; those with a mark show it.
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
            std::string text = std::string(g) + "." + std::string(k);
            if (k == "current" || k == "total" || g == "ItemNotEnough") text += ":{0}";
            if (k == "limit") text += ":%s";
            return text;
        });
        GameDataManager::clanData = std::shared_ptr<ClanData>(&clan, [](ClanData*) {});
        clan.myGuild.baseData->set_guildid(7);
        clan.myGuild.position = ClanData::LEADER;
        role.clanid = 7;
        BagPacks::Instance().BagItemPackIndexs.Clear();
        // The application list may ask at once.
        CServicesGuild::applyGap = -10.0f;
        engine::LogCapture cap;
        auto t = engine::Template::Load(tipstest::SourceDir() / "src/features/guild/ui/Pad_Clan.json");
        ASSERT_TRUE(t);
        panel = t->Instantiate();
        // The panel's root and tabs shown and started (the home tab's pages hidden).
        panel->SetActive(true);
        Node("ClanObj")->SetActive(true);
        rt.Frames(1);
        // No missing node, field or component of the template (title pictures have no loader here).
        for (const auto& l : cap.Lines())
            if (l.message.find("no entity manager to load") == std::string::npos &&
                l.message.find("OnDynamicUILoadFail") == std::string::npos)
                EXPECT_LT(l.level, engine::LogLevel::Error) << l.message;
        Take();
    }
    void TearDown() override {
        if (panel) engine::DestroyImmediate(engine::Ref<engine::Object>(panel));
        BagPacks::Instance().BagItemPackIndexs.Clear();
        GameDataManager::clanData.reset();
        GuildFixture::TearDown();
        LoadConfigManager::ResetTables();
    }

    engine::Ref<engine::GameObject> Node(std::string_view path) const {
        auto n = panel->transform()->Find(path);
        EXPECT_TRUE(n) << path;
        return n ? n->gameObject() : engine::Ref<engine::GameObject>();
    }
    // The component of a page node, shown and started.
    template <class T>
    T* Open(std::string_view path) {
        engine::Ref<engine::GameObject> go = Node(path);
        if (!go) return nullptr;
        go->SetActive(true);
        rt.Frames(1);
        T* page = go->GetComponent<T>().get();
        EXPECT_NE(page, nullptr) << path;
        return page;
    }
    // A tap on an object: its listener's and its button's handlers.
    static void Tap(const engine::Ref<engine::GameObject>& go) {
        ASSERT_TRUE(go);
        if (auto l = go->GetComponent<UIEventListener>(); l && l->onClick) l->onClick(go);
        if (auto b = go->GetComponent<UIButton>()) {
            UIButton::current = b.get();
            EventDelegate::Execute(b->onClick);
            UIButton::current = nullptr;
        }
    }
    static std::string TextOf(const engine::Ref<UILabel>& l) { return l ? l->text() : "<none>"; }
    template <class W>
    static bool Shown(const engine::Ref<W>& w) {
        if constexpr (std::is_same_v<W, engine::GameObject>) return w && w->activeSelf();
        else return w && w->gameObject()->activeSelf();
    }
    // The requests sent since the last call.
    std::vector<std::string> Sent() {
        std::vector<std::string> out;
        for (std::string& c : Take())
            if (c.rfind("send ", 0) == 0 || c.rfind("tip ", 0) == 0) out.push_back(std::move(c));
        return out;
    }

    engine::Ref<engine::GameObject> panel;
};

}  // namespace guildtest
