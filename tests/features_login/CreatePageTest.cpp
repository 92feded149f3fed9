// The creation page of the role screen on its own: the name checks in their order, the
// cleaning of the typed name and the random name's draw from the name lists.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "common/GameTexts.h"
#include "config/DataBase.h"
#include "config/LoadConfigManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "features/login/CharacterBuilder.h"
#include "features/login/role/CharBuildSceneBinds.h"
#include "net/MessageHandler.h"
#include "protocol/proto/player.pb.h"
#include "world/effects/audio/AudioManager.h"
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
        // Characters that show nothing would let a name pass for another.
        {"ab\tcd", "CreatRoleErr/Error3"},    {"a\u200bb", "CreatRoleErr/Error3"},
        {"甲\u200d乙", "CreatRoleErr/Error3"}, {"\ufeff甲乙", "CreatRoleErr/Error3"},
        {"甲乙\u202e", "CreatRoleErr/Error3"}, {"甲\u3000乙", "CreatRoleErr/Error3"},
        {"甲\x7f乙", "CreatRoleErr/Error3"},   {"甲\xc2\x85乙", "CreatRoleErr/Error3"},
        {"甲\xe4乙", "CreatRoleErr/Error3"},
        // Visible letters of other scripts and emoji stay names.
        {"Ab12", "CreatRoleErr/Error4"},       {"é😀", "CreatRoleErr/Error4"},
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

// The server's refusals of a new role reach the page's tip through the reply's handler: a taken
// name (1) and a refused one (2) each show their own text; a success with no role shows none.
TEST_F(CreatePage, TheServersRefusalsShowTheirTips) {
    ASSERT_EQ(CharacterBuilder::instance(), builder);
    const struct {
        int32_t result;
        const char* tip;
    } cases[] = {{1, "CreatRoleErr/Error5"}, {2, "CreatRoleErr/Error3"}, {0, ""}, {7, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        builder->tipsText->SetText("");
        Com::Message::S_SELECT_GENDER reply;
        reply.set_rlt(c.result);
        const std::string bytes = reply.SerializeAsString();
        auto h = NetSocket::MessageHandler::Handler(
            std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 1004);
        ASSERT_TRUE(h);
        h->action();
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

namespace {

// The creation page over the role scene: its showcases stand and the last role's preview model,
// camera and light go, whatever was up before; a script's SelectRole follows the page the same
// way, keeping career 0 and picking no showcase.
class CreatePageScene : public CreatePage {
protected:
    void SetUp() override {
        CreatePage::SetUp();
        engine::Ref<engine::GameObject> scene = engine::GameObject::Create("CharacterBuilderBind");
        builder->binds = scene->AddComponent<CharBuildSceneBinds>();
        builder->binds->AllRootGo = engine::GameObject::Create("AllRoot");
        builder->binds->AllRootGo->SetActive(false);
        builder->cbmCamera = engine::GameObject::Create("cbmCamera");
        builder->cbLight = engine::GameObject::Create("cbLight");
        objects_.insert(objects_.end(), {scene, builder->binds->AllRootGo, builder->cbmCamera, builder->cbLight});
    }
    bool ShowcasesUp() const { return builder->binds->AllRootGo->activeSelf(); }
    bool ModelUp() const { return builder->cbmCamera->activeSelf() || builder->cbLight->activeSelf(); }
};

TEST_F(CreatePageScene, TheCreationPageShowsTheShowcasesAndPutsTheLastModelAway) {
    builder->currPage = 1;
    ASSERT_TRUE(ModelUp());
    builder->OnClickCreatChar();
    EXPECT_EQ(builder->currPage, 0u);
    EXPECT_TRUE(ShowcasesUp());
    EXPECT_FALSE(ModelUp());
}

TEST_F(CreatePageScene, SelectRoleFollowsThePageWithoutAModelOrAShowcase) {
    builder->currPage = 0;
    builder->SelectRole(0, 1);
    EXPECT_EQ(builder->carr, 0u) << "career 0 stays";
    EXPECT_TRUE(ShowcasesUp());
    EXPECT_FALSE(ModelUp());
    EXPECT_EQ(builder->binds->curSelectCharinfo, nullptr);
    builder->currPage = 1;
    builder->SelectRole(2, 0);
    EXPECT_FALSE(ShowcasesUp());
    EXPECT_TRUE(ModelUp());
}

// The screen plays its music and sounds even where the settings muted them.
TEST_F(CreatePage, TheScreenStartsWithMusicAndSoundAllowed) {
    engine::Ref<engine::GameObject> audioGo = engine::GameObject::Create("GameManager");
    objects_.push_back(audioGo);
    engine::Ref<Audio::AudioManager> audio = audioGo->AddComponent<Audio::AudioManager>();
    audio->SetBlMusicStop(true);
    audio->SetBlSoundStop(true);
    builder->Start();
    EXPECT_FALSE(audio->BlSoundStop());
    EXPECT_FALSE(audio->BlMusicStop());
}

}  // namespace
