// Health refreshes by kind: the main player's low-hp sound, head bars made only when hurt,
// the boss bar's set-up, showing, shield and clearing, the own escorted cart.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "EntityTestKit.h"
#include "engine/object/GameObject.h"
#include "world/entity/CacheModelInfo.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/CommonStates.h"
#include "world/entity/controller/Health.h"

using namespace entity_test;

namespace {

// Records every display call as a short tag, in order, so a test can compare a whole refresh at
// once. It answers that texts and main panel exist, which leaves the decisions to Health.
class Log : public HealthDisplays {
public:
    bool HasHeadTexts() const override { return true; }
    bool HasHeadHud(const std::string& id) const override { return huds.count(id) > 0; }
    // Also remembers the id, so HasHeadHud answers true from then on and a bar once made counts as
    // present at the next refresh.
    void AddHeadHudText(BaseController& bc) override { huds.insert(bc.FighterID), calls.push_back("hud"); }
    void UpdateHpShow(const std::string&, int hp, int, int, int, int) override { calls.push_back("hp" + std::to_string(hp)); }
    void UpdateFhShow(const std::string&, int fh, int) override { calls.push_back("fh" + std::to_string(fh)); }
    void UpdateHpPlusLab(const std::string&, const std::string& t) override { calls.push_back(t); }
    bool HasMainPanel() const override { return true; }
    void SetBossHpData(const std::string&, const std::string& n, const std::string&, int, int, int, int) override {
        calls.push_back("set:" + n);
    }
    void ShowBossHp(const std::string&, bool show, int, int) override { calls.push_back(show ? "show" : "hide"); }
    void UpdateBossHp(const std::string&, int, int) override { calls.push_back("bosshp"); }
    void ShowBossFhValue(bool show, int, int) override { calls.push_back(show ? "fhon" : "fhoff"); }
    void UpdateRoleValue() override { calls.push_back("role"); }
    void UpdateBiaoCheHp(int, int) override { calls.push_back("cart"); }
    void PlaySound(const std::string& n) override { calls.push_back(n); }
    void ShowMidTip(const std::string&, const std::string& k) override { calls.push_back(k); }
    std::set<std::string> huds;
    std::vector<std::string> calls;
};

// A controller that always has a health record to give. Tests change rec between refreshes, and
// the next refresh reads the new values.
class Monster : public MovCharacterController {
public:
    bool GetMonsterHealthRecord(MonsterHealthRecord& r) const override {
        r = rec;
        return true;
    }
    MonsterHealthRecord rec;
};

class HealthTest : public EntityFixture {
protected:
    void SetUp() override {
        EntityFixture::SetUp();
        // These are shared by all Health objects. Without the reset, a boss left on the bar by an
        // earlier test would change what the next one sees.
        Health::Displays = &log;
        Health::IsBossBloodShow = false;
        Health::CurrentBossBloodGuid.clear();
    }
    void TearDown() override {
        // The log is a member of the fixture, so the shared pointer must be emptied before the
        // fixture is destroyed.
        Health::Displays = nullptr;
        StateHooks::MainPlayer = nullptr;
        EntityFixture::TearDown();
    }
    // Makes an object of the given kind with its Health and returns the controller. The Health
    // goes to the end of the list, so H() means the one made last; earlier ones are reached by
    // index.
    template <class T = MovCharacterController>
    T* Make(eObjectType type, const char* id) {
        engine::Ref<engine::GameObject> go = engine::GameObject::Create(id);
        T* bc = go->AddComponent<T>().get();
        bc->ObType = type;
        bc->FighterID = id;
        health.push_back(std::make_unique<Health>(bc));
        return bc;
    }
    Health& H() { return *health.back(); }
    Log log;
    std::vector<std::unique_ptr<Health>> health;
};

TEST_F(HealthTest, MainPlayerSoundAtTenPercentAndEmptyIdsAreSkipped) {
    Make(eObjectType::MajorCharacter, "me");
    H().maxHp = 100;
    // The limit is included: 10 of 100 plays the sound, while 11 of 100 below does not.
    H().currenthp = 10;
    H().UpdateUI(-5);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"role", "lowbloodvolume", "hp10"}));
    log.calls.clear();
    H().currenthp = 11;
    H().UpdateUI(1);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"role", "hp11"}));
    log.calls.clear();
    Make(eObjectType::MajorCharacter, "");
    H().UpdateUI(0);
    // Without an id the refresh stops at once, before even the "role" update that any other main
    // player gets.
    EXPECT_TRUE(log.calls.empty());
}

TEST_F(HealthTest, RemotePlayerGetsAHeadBarOnlyWhenHurtAndLoaded) {
    BaseController* rp = Make(eObjectType::RemoteCharacter, "rp");
    H().UpdateUI(0);  // full hp
    // A fresh Health starts at 200 points. At full health the value is passed on, but no head bar
    // is made.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"hp200"}));
    H().currenthp = 150;
    log.calls.clear();
    H().UpdateUI(0);  // no model yet: nothing
    EXPECT_TRUE(log.calls.empty());
    rp->cacheModelInfo = engine::Ref<CacheModelInfo>(rp->gameObject()->AddComponent<CacheModelInfo>().get());
    H().UpdateUI(0);
    // With a model present the bar is made first and the value sent after it, so the new bar has
    // something to show.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"hud", "hp150"}));
}

TEST_F(HealthTest, BossBarSetUpShowShieldAndClear) {
    auto* boss = Make<Monster>(eObjectType::Monster, "boss");
    boss->rec.MonsterType = eMonsterType::Boss;
    boss->rec.name = "B";
    // The boss already has its head bar, so no "hud" appears in the lists below.
    log.huds.insert("boss");
    H().maxFh = 50;
    H().currentFh = 50;
    boss->rec.CurrentFhValue = 50;
    H().UpdateUI(0);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"set:B", "hp200"}));  // the first call only sets the bar up
    struct Case {
        int fh;
        const char* shield;
    };
    // With a maximum of 50, the shield shows only strictly between the ends: 0 is off, 50 is off
    // and 20 is on.
    for (const Case c : {Case{0, "fhoff"}, Case{50, "fhoff"}, Case{20, "fhon"}}) {
        log.calls.clear();
        boss->rec.CurrentFhValue = c.fh;
        H().UpdateUI(0);
        EXPECT_EQ(log.calls, (std::vector<std::string>{"show", "bosshp", c.shield, "hp200"})) << c.fh;
    }
    // A dead boss that is not on the bar changes nothing; the one on it clears it.
    auto* other = Make<Monster>(eObjectType::Monster, "other");
    other->rec.MonsterType = eMonsterType::Cream;
    log.huds.insert("other");
    // H() now means the second boss, which was made last; the first one still holds the bar.
    H().currenthp = 0;
    log.calls.clear();
    H().UpdateUI(0);
    EXPECT_TRUE(log.calls.empty());
    EXPECT_EQ(Health::CurrentBossBloodGuid, "boss");
    // The first Health made is the boss on the bar. Its death resets the bar's data with the plain
    // text "name", then hides the bar and the shield.
    health[0]->currenthp = 0;
    health[0]->UpdateUI(0);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"set:name", "hide", "fhoff"}));
    EXPECT_FALSE(Health::IsBossBloodShow);
}

TEST_F(HealthTest, OnlyTheOwnDartCarShowsTheRobbedCount) {
    BaseController* me = Make(eObjectType::MajorCharacter, "me");
    // Ownership is decided by comparing the cart's ownerFighterId with the id of the main player
    // returned here.
    StateHooks::MainPlayer = [me] { return me; };
    auto* cart = Make<Monster>(eObjectType::Monster, "cart");
    cart->rec.MonsterType = eMonsterType::Dartcar;
    cart->rec.ownerFighterId = "me";
    cart->rec.BiaocheDeadNum = 2;
    H().UpdateUI(0);
    // The 2 in the text is BiaocheDeadNum. The own cart also gets its panel update and a tip, and
    // its health value is sent twice.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"cart", "hp200", "[E0FF56FF]被打劫 : 2次", "beijiebiaotips", "hp200"}));
    log.calls.clear();
    // For another player's cart the count, the tip and the panel update are all left out, and only
    // the ordinary health value remains.
    cart->rec.ownerFighterId = "someone";
    H().UpdateUI(0);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"hp200"}));
}

}  // namespace
