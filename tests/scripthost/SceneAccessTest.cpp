// Script behaviours and manager-level script components reaching the scene with the real
// runtime: a behaviour's transform, component lookups and typed copies; a component's manager
// and its controller table, written in place, and a flag the script adds that the manager honours.
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "LoadedScriptsFixture.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "hotfix/manager/GeneralComponents.h"
#include "hotfix/manager/GeneralKrellBehaviour.h"
#include "uikit/UILabel.h"
#include "world/entity/controller/GeneralObjectController.h"

namespace {

class SceneAccessTest : public LoadedScriptsFixture {
protected:
    std::string Seen(const char* type, const char* method = "Seen") {
        return std::any_cast<std::string>(manager->Invoke(type, method, {}));
    }
};

TEST_F(SceneAccessTest, ABehaviourMovesItsTransformFindsComponentsAndCopiesTyped) {
    auto host = engine::GameObject::Create("SceneAccessProbe");
    auto arm = engine::GameObject::Create("Arm", host->transform());
    arm->transform()->SetLocalPosition({0, 1, 0});
    arm->AddComponent<UILabel>()->SetText("arm text");
    engine::GameObject::Create("Leg", host->transform());
    host->AddComponent<ILH::GeneralKrellBehaviour>();
    engine::LogCapture log;
    rt.Frames(2, 0.02f);

    EXPECT_EQ(Seen("SceneAccessProbe"),
              "SceneAccessProbe/2/Arm/True,"           // name, children, first child, out of range is null
              "Arm/True/(1, 3, 3),"                    // found by path, its parent, its world position after the move
              "UILabel,null,"                          // by name on the child; the host has no label
              "True/True,"                             // typed: the host's own transform; no box item
              "True/True,"                             // the host itself by name; an unknown type is null
              "Arm(Clone)@SceneAccessProbe/False,"     // typed copy under the host
              "UILabel@True/False,"                    // untyped copy: the copy's label, at the root, where the arm stands
              "1/(1, 3, 3),"                           // moved under the arm keeping its local values
              "True/True");                            // a destroyed component lasts to the frame's end
    EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "is not destroyed alone"));
    const engine::Vector3 p = host->transform()->localPosition();
    EXPECT_EQ(p.x, 1.f);
    EXPECT_EQ(p.y, 2.f);
    EXPECT_EQ(p.z, 3.f);
    ASSERT_EQ(host->transform()->childCount(), 3);
    auto copy = host->transform()->GetChild(2)->gameObject();
    EXPECT_EQ(copy->name(), "Arm(Clone)");
    ASSERT_TRUE(copy->GetComponent<UILabel>());
    EXPECT_EQ(copy->GetComponent<UILabel>()->text(), "arm text");
    ASSERT_EQ(arm->transform()->childCount(), 1);
    auto labelCopy = arm->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(labelCopy->name(), "Arm(Clone)");
    EXPECT_FALSE(labelCopy->GetComponent<UILabel>()) << "the script destroyed the copy's label";
}

TEST_F(SceneAccessTest, AManagerComponentWorksOnItsManagersOwnTableAndFlags) {
    auto mgrGo = engine::GameObject::Create("ProbeManager");
    auto mgr = mgrGo->AddComponent<ILH::GeneralControllerManager>();
    auto grave = engine::GameObject::Create("grave_1", mgrGo->transform())->AddComponent<GeneralObjectController>();
    auto second = engine::GameObject::Create("Ctl2", mgrGo->transform())->AddComponent<GeneralObjectController>();
    mgr->Controllers()["grave_1"] = grave;
    mgr->Controllers()["stale"] = second;

    auto comp = manager->CreateInstance<ILH::GeneralControllerManagerComponentBase>("ManagerProbe");
    ASSERT_NE(comp, nullptr);
    EXPECT_EQ(comp->Manager(), mgr.get()) << "the manager the script's constructor found is the wrapper's owner";
    ASSERT_EQ(mgr->CompMgr().AddComp(comp), comp.get());
    EXPECT_EQ(Seen("ManagerProbe"), "True/2/grave_1+stale,grave_1,False/True,KeyNotFound,True/False");

    auto& table = mgr->Controllers();
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table.count("stale"), 0u);
    ASSERT_EQ(table.count("fromScript"), 1u);
    EXPECT_EQ(table.at("fromScript").get(), second.get());

    // Flag 2 added by the script from inside its awakening: the manager's frame walk calls it.
    EXPECT_EQ(comp->eventFlags, 3u);
    rt.Frames(2, 0.02f);
    EXPECT_EQ(std::any_cast<int>(manager->Invoke("ManagerProbe", "Updates", {})), 2);

    // The owner is the wrapper's both ways: without a manager there is no table.
    comp->owner = nullptr;
    EXPECT_EQ(Seen("ManagerProbe", "ManagerSeen"), "False/False");
    comp->owner = mgr.get();
    EXPECT_EQ(Seen("ManagerProbe", "ManagerSeen"), "True/True");
}

}  // namespace
