// The language-text component on templates: label texts from the bound language tables.
#include <gtest/gtest.h>

#include "common/GameTexts.h"
#include "config/DataBase.h"
#include "config/LanguageText.h"
#include "engine/object/GameObject.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "engine/template/Template.h"
#include "uikit/UILabel.h"

namespace {

// Each test instantiates a small template against a real DataBase whose language pack holds one
// key, so the label text shows what the component looked up. The runtime is declared before the
// database and is therefore destroyed after it.
class LanguageTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        db.GuildAsset = "引导ID\n";
        db.RechargeAsset = "充值ID\n";
        // Two rows share login/title, and the tests expect the first to win. The quoted cell holds
        // a backslash followed by the letter n, not a line break, plus %c; on the label they
        // become a real newline and a comma.
        db.LanguagePackAsset = "id,key,val\nlogin,title,\"进入\\n游戏%c请\"\nlogin,title,later\n";
        db.AtlasCtrlConfigAsset = "编号\n";
        db.SystemSettingConfigAsset = "效果等级\n";
        db.ShieldStringAsset = "";
        db.SurnameAsset = "姓\n";
        db.ClannameAsset = "name1\n";
        db.LoadingTipsAsset = "ID\n";
        db.ErrorCodeAsset = "key,val\n";
        db.PhoneTypeAsset = "型号\n";
        // A fatal failure here skips the test body, so no test runs on a half-read database.
        ASSERT_TRUE(db.Initial());
        db.BindTexts();
    }
    // gtest calls this before it destroys the fixture's members, so the static language setting is
    // cleared while db still exists.
    void TearDown() override { common::GameTexts::SetLanguage(nullptr); }

    // An ASSERT cannot be used in a function that returns a value, so a parse error is recorded
    // with EXPECT and an empty reference comes back; callers assert on it before going on.
    static engine::Ref<engine::GameObject> Make(const std::string& json) {
        auto t = engine::Template::Parse(json, "LanguageText.json");
        EXPECT_TRUE(t);
        return t ? t->Instantiate() : engine::Ref<engine::GameObject>();
    }
    // An empty path reads the root object. The path must name an existing node that carries a
    // UILabel, because neither lookup is checked.
    static std::string LabelText(engine::Ref<engine::GameObject> go, std::string_view path) {
        auto tr = path.empty() ? go->transform() : go->transformRef().Find(path);
        return tr->owner()->GetComponent<UILabel>()->text();
    }

    engine::testing::RuntimeFixture runtime;
    DataBase db;
};

}  // namespace

TEST_F(LanguageTextTest, SetsTheLabelOfItsOwnObjectWhenItComesAlive) {
    // Before and after the label in the component list, on an active and on an inactive node,
    // a missing key, and a label on a child of the component's object.
    auto go = Make(R"({"root": {"name": "Pad_Login", "children": [
        {"name": "After", "components": [{"type": "UILabel", "fields": {"mText": "placeholder"}},
            {"type": "LanguageText", "fields": {"LanbaseKey": "login", "LanbaseValue": "title"}}]},
        {"name": "Before", "components": [
            {"type": "LanguageText", "fields": {"LanbaseKey": "login", "LanbaseValue": "title"}},
            {"type": "UILabel", "fields": {"mText": "placeholder"}}]},
        {"name": "Missing", "components": [{"type": "UILabel", "fields": {"mText": "placeholder"}},
            {"type": "LanguageText", "fields": {"LanbaseKey": "login", "LanbaseValue": "nokey"}}]},
        {"name": "Hidden", "active": false, "components": [{"type": "UILabel", "fields": {"mText": "placeholder"}},
            {"type": "LanguageText", "fields": {"LanbaseKey": "login", "LanbaseValue": "title"}}]},
        {"name": "Parent", "components": [
            {"type": "LanguageText", "fields": {"LanbaseKey": "login", "LanbaseValue": "title"}}],
         "children": [{"name": "Child", "components": [{"type": "UILabel", "fields": {"mText": "own"}}]}]}]}})");
    ASSERT_TRUE(go);
    const std::string expected = "进入\n游戏,请";  // first row, escapes expanded
    EXPECT_EQ(LabelText(go, "After"), expected);
    EXPECT_EQ(LabelText(go, "Before"), expected);
    // An unknown key blanks the label instead of leaving the placeholder.
    EXPECT_EQ(LabelText(go, "Missing"), "");
    EXPECT_EQ(LabelText(go, "Parent/Child"), "own");

    EXPECT_EQ(LabelText(go, "Hidden"), "placeholder");  // not alive yet
    // Find also reaches inactive nodes. Activation is what brings the component alive, so the text
    // changes only after this call.
    go->transformRef().Find("Hidden")->owner()->SetActive(true);
    EXPECT_EQ(LabelText(go, "Hidden"), expected);
}

TEST_F(LanguageTextTest, WithoutALabelTheObjectIsLeftUnchanged) {
    auto go = Make(R"({"root": {"name": "Plain", "components": [
        {"type": "LanguageText", "fields": {"LanbaseKey": "login", "LanbaseValue": "title"}}]}})");
    ASSERT_TRUE(go);
    EXPECT_FALSE(go->GetComponent<UILabel>());
    auto lt = go->GetComponent<LanguageText>();
    // The component stays on the object with the fields read from the template, even though it has
    // no label to write to.
    ASSERT_TRUE(lt);
    EXPECT_EQ(lt->LanbaseKey, "login");
    EXPECT_EQ(lt->LanbaseValue, "title");
}
