// The creation page of the role screen on its own: the name checks in their order, the
// cleaning of the typed name and the random name's draw from the name lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/GameTexts.h"
#include "config/DataBase.h"
#include "config/LoadConfigManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "features/login/CharacterBuilder.h"
#include "uikit/UIInput.h"
#include "uikit/UILabel.h"

namespace {

class CreatePage : public ::testing::Test {
protected:
    void SetUp() override {
        db_.listShieldWorlds = {"坏蛋"};
        db_.Surname_surname_list = {"李", "王"};
        db_.Surname_boyname_List = {"明"};
        db_.Surname_girlname_List = {"芳", "丽", "娜"};
        LoadConfigManager::languageDatabase = &db_;
        common::GameTexts::SetLanguage(
            [](std::string_view group, std::string_view key) { return std::string(group) + "/" + std::string(key); });
        root_ = engine::GameObject::Create("CharacterBuilder");
        builder = root_->AddComponent<CharacterBuilder>().get();
        engine::Ref<engine::GameObject> input = engine::GameObject::Create("NameInput");
        builder->playerName = input->AddComponent<UIInput>();
        engine::Ref<engine::GameObject> tip = engine::GameObject::Create("tip");
        builder->tipsText = tip->AddComponent<UILabel>();
        objects_ = {root_, input, tip};
    }
    void TearDown() override {
        for (auto& go : objects_) engine::DestroyImmediate(go);
        common::GameTexts::SetLanguage(nullptr);
        LoadConfigManager::languageDatabase = nullptr;
    }
    std::string Tip() const { return builder->tipsText->text(); }

    engine::testing::RuntimeFixture rt_;
    DataBase db_;
    engine::Ref<engine::GameObject> root_;
    std::vector<engine::Ref<engine::GameObject>> objects_;
    CharacterBuilder* builder = nullptr;
};

// With no career chosen a name that passes every check meets the career check instead.
TEST_F(CreatePage, NameChecksInTheirOrder) {
    struct Case {
        const char* name;
        const char* tip;
    } cases[] = {
        {"", "CreatRoleErr/Error1"},           {"甲", "CreatRoleErr/Error2"},
        {"甲乙", "CreatRoleErr/Error4"},       {"甲乙丙丁戊", "CreatRoleErr/Error4"},
        {"甲乙丙丁戊己", "CreatRoleErr/Error2"}, {"坏蛋乙", "CreatRoleErr/Error3"},
        {"a\n", "CreatRoleErr/Error2"},        {"😀😀😀", "CreatRoleErr/Error2"},
        // Colour and link markup would reach other players' screens.
        {"[c]ab", "CreatRoleErr/Error3"},      {"甲[乙", "CreatRoleErr/Error3"},
        {"甲乙]", "CreatRoleErr/Error3"},
    };
    builder->carr = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        builder->tipsText->SetText("");
        builder->playerName->SetValue(c.name);
        builder->OnClickCreat();
        EXPECT_EQ(Tip(), c.tip);
    }
}

TEST_F(CreatePage, TypingCleansTheNameAtOnce) {
    struct Case {
        const char* typed;
        const char* kept;
    } cases[] = {{" 李 明 ", "李明"}, {"李\n明", "李明"}, {"我是坏蛋", "我是*"}};
    for (const Case& c : cases) {
        builder->playerName->SetValue(c.typed);
        builder->OnInputChange();
        EXPECT_EQ(builder->playerName->value(), c.kept) << c.typed;
    }
}

TEST_F(CreatePage, RandomNamesNeverUseTheLastEntryOfALongerList) {
    for (int i = 0; i < 50; ++i) {
        builder->sex = 0;
        EXPECT_EQ(builder->getPlayerName(), "李明");  // a one-entry list always gives its entry
        builder->sex = 1;
        const std::string girl = builder->getPlayerName();
        EXPECT_TRUE(girl == "李芳" || girl == "李丽") << girl;
    }
}

}  // namespace
