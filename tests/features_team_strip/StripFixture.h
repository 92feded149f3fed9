/*
 * Builds the main screen and the tips layer for the team tests and takes both down again. SetUp
 * installs the hooks for texts, own ids and outgoing requests before it instantiates the
 * templates, so the screens already find them while they start. Tests fill the team through
 * Team(), drive the views directly and read the captured requests back by message type with Sent.
 * The hooks and managers are shared by the whole process, so TearDown resets them once the objects
 * are destroyed. A derived SetUp has to call this one first and stop if it skipped or failed.
 */
#pragma once
// The main screen and the tips layer made from their real templates on the virtual clock, with
// a role, a team of three and the requests the client sends kept as messages.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <google/protobuf/message.h>

#include "common/GameTexts.h"
#include "config_tables/TableFixture.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "engine/template/Template.h"
#include "features/mainui/Pad_MainGUI.h"
#include "features/team/MainTeam.h"
#include "features/role/RoleInfo.h"
#include "features/team/Pad_TeamData.h"
#include "features/team/TeamRecords.h"
#include "features_mainui/MainGuiTemplate.h"
#include "net/NetworkManager.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "world/entity/PlayerManager.h"

namespace teamstrip {

// Tests compare against the fixed values: hp 100 of 400 makes a fresh row's bar read 0.25. Fields
// not set here, such as isRobot, keep the record's defaults unless the caller changes them.
inline team_teammate Member(uint32_t cid, std::string fighter, std::string name, uint32_t level, uint32_t camp = 1) {
    team_teammate m;
    m.cid = cid;
    m.FighterId = std::move(fighter);
    m.name = std::move(name);
    m.level = level;
    m.camp = camp;
    m.carr = 2;
    m.hp = 100;
    m.maxHp = 400;
    return m;
}

class StripFixture : public config_tables_test::StoredTables {
protected:
    void SetUp() override {
        // The skip returns before anything is set up. TearDown looks at the same variable, because
        // gtest calls it even after a skip.
        if (!std::getenv("CORV_SOURCE_DIR")) GTEST_SKIP() << "no source folder";
        StoredTables::SetUp();
        PadDataManager::DisposAll();
        role.name = "英雄";
        role.playerid = 1001;
        role.fighterId = "f1001";
        role.level = 30;
        // Points at a member of this fixture, so TearDown has to clear it before the fixture is
        // gone.
        PlayerManager::characterInfo = &role;
        // Texts read as their group and key.
        common::GameTexts::SetLanguage(
            [](std::string_view g, std::string_view k) { return std::string(g) + "/" + std::string(k); });
        Pad_TeamData::OwnPlayerId = [] { return 1001; };
        Pad_TeamData::OwnFighterId = [] { return std::string("f1001"); };
        auto& h = NetSocket::NetworkManager::ClientHandle();
        savedSend_ = h.OnClientSendRpcData;
        // The message is only lent for the call, so a deep copy is kept. New creates it with the
        // same concrete type, which the dynamic_cast in Sent relies on.
        h.OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            std::unique_ptr<google::protobuf::Message> copy(m.New());
            copy->CopyFrom(m);
            sent.push_back(std::move(copy));
        };
        auto t = engine::Template::Load(std::string(std::getenv("CORV_SOURCE_DIR")) + "/src/ui/tips/ui/ToolTipsManager.json");
        ASSERT_TRUE(t);
        tipsGo = t->Instantiate();
        tipsGo->SetName("ToolTipsManager");
        tipsGo->SetActive(true);
        tips = tipsGo->GetComponent<UIToolTipManager>();
        ASSERT_TRUE(tips);
        guiGo = InstantiateMainGui();
        ASSERT_TRUE(guiGo);
        rt.Frames(1);
        gui = guiGo->GetComponent<Pad_MainGUI>().get();
        ASSERT_NE(gui, nullptr);
        // The team tab shown (the task tab is the default one).
        ASSERT_TRUE(gui->MainTeamInfo);
        gui->MainTeamInfo->gameObject()->SetActive(true);
        rt.Frames(1);
        // Drops what the screens sent while starting, so a test counts only the requests it
        // caused.
        sent.clear();
    }
    void TearDown() override {
        if (!std::getenv("CORV_SOURCE_DIR")) return;
        // The objects go first, while the hooks and the role are still in place for code that runs
        // on destruction. Either one can be null if an assertion ended SetUp early.
        if (guiGo) engine::DestroyImmediate(engine::Ref<engine::Object>(guiGo));
        if (tipsGo) engine::DestroyImmediate(engine::Ref<engine::Object>(tipsGo));
        // The hook being replaced captured this fixture and must not outlive it.
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = savedSend_;
        Pad_TeamData::OwnPlayerId = nullptr;
        Pad_TeamData::OwnFighterId = nullptr;
        common::GameTexts::SetLanguage(nullptr);
        PlayerManager::characterInfo = nullptr;
        UIToolTipManager::SetInstance(nullptr);
        Pad_MainGUI::SetInstance(nullptr);
        PadHost::Reset();
        PadDataManager::DisposAll();
        StoredTables::TearDown();
    }

    Pad_TeamData& Team() { return Pad_TeamData::Instance(); }
    // The leader 2002 first, the player, then 3003.
    void TeamOfThree(const std::string& leaderFighter = "f2002") {
        // The player is part of the list. A strip that leaves the own entry out shows 2002 in row
        // 0 and 3003 in row 1.
        Team()._listTeamMate = {Member(2002, "f2002", "路人甲", 11, 1), Member(1001, "f1001", "英雄", 30, 2),
                                Member(3003, "f3003", "路人乙", 12, 2)};
        Team()._leaderFighterId = leaderFighter;
        Team().TeamId = 7;
    }
    // Returns the captured requests of one type in sending order. Reading removes nothing, so
    // counts add up over a test, and the pointers stay owned by sent.
    template <class T>
    std::vector<const T*> Sent() const {
        std::vector<const T*> out;
        for (const auto& m : sent)
            if (auto* t = dynamic_cast<const T*>(m.get())) out.push_back(t);
        return out;
    }

    // Declared first and so destroyed last: the references below are released while the runtime
    // still exists.
    engine::testing::RuntimeFixture rt;
    RoleInfo role;
    engine::Ref<engine::GameObject> tipsGo, guiGo;
    engine::Ref<UIToolTipManager> tips;
    // Borrowed from guiGo, so it dangles once TearDown has destroyed that object.
    Pad_MainGUI* gui = nullptr;
    std::vector<std::unique_ptr<google::protobuf::Message>> sent;
    std::function<void(const google::protobuf::Message&)> savedSend_;
};

}  // namespace teamstrip
