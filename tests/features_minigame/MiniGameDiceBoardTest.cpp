// The dice board from its shipped template: the board's cells and the figure's transforms, a
// throw sent once and walked to the server's cell, the walk paths of corners, the side track and
// finished levels, the no-throws tip only below zero, a finished level's claim sent again when the
// panel closes before the next walk, and the figure's pace held by fixed steps.
#include <gtest/gtest.h>
#include "engine/template/Template.h"
#include "items/GuiBagItemTools.h"
#include "engine/object/Objects.h"

#include <chrono>
#include <cmath>
#include <map>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <google/protobuf/message.h>
#include <nlohmann/json.hpp>

#include "common/CorvEventFrame/MsgBase.h"
#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_reward.h"
#include "config/tables/T_base_dragon_treasury.h"
#include "config/tables/T_base_fashion.h"
#include "config/tables/T_base_item.h"
#include "config_tables/TableFixture.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/math/Quaternion.h"
#include "engine/io/Device.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "features/guild/ClanData.h"
#include "features/minigame/Pad_PlayCrapsData.h"
#include "features/minigame/panels/Pad_PlayCraps.h"
#include "features/role/RoleInfo.h"
#include "hotfix/FillSlot.h"
#include "items/BagItem.h"
#include "items/BagConst.h"
#include "items/GuiBagItem.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "ui/GUIManager.h"
#include "ui/GuiModelBag.h"
#include "ui/PadDataManager.h"
#include "ui/UIDragRotation.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "ui/utility/UIUtilityHost.h"
#include "../ui/UiTestFixture.h"
#include "uikit/UIAtlas.h"
#include "uikit/UILabel.h"
#include "uikit/UIRoot.h"
#include "uikit/UISprite.h"
#include "uikit/UISpriteAnimation.h"
#include "uikit/UITexture.h"
#include "world/entity/AnimatorDefines.h"
#include "world/entity/PlayerManager.h"

namespace {

using config_tables_test::Store;

constexpr const char* kSpawnLook = "__GuiModelBag__SpawnGuiCharModel_ModelEquipInfo_Single_Action_Single_Single_Void__Delegate";
using SpawnShape = void(void*, const ModelEquipInfo&, const float&, const GuiModelBag::Action&, const float&, const float&);

class DiceBoard : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        LoadConfigManager::ResetTables();
        PadDataManager::DisposAll();
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) { return std::string(g) + "." + std::string(k); });
        role.fighterId = "f_7";
        PlayerManager::characterInfo = &role;
        NetSocket::ClientHandler::InitMsgIdMaps();
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            const std::string s = m.SerializeAsString();
            sent.push_back(m.GetDescriptor()->name() + ":" + std::to_string(s.size()));
        };
        // Group 1 level 1: a reward at 5, arrows at 8 (right), 10 (left) and 15 (down), one more
        // throw at 12, a corner at 20 leading on to 33, the end row at 40.
        Store<T_base_dragon_treasury>("PlayerCrapsContainer",
                                      "ID,GROUP_ID,GROUP_LEVEL,POS,EVENT,EVENT_POS,REWARD,OVER,PARAM\n"
                                      "1,1,1,1,0,0,,1,\n2,1,1,5,0,0,\"1,1001,2\",0,\n3,1,1,8,2,3,,0,right\n"
                                      "4,1,1,10,2,4,,0,left\n5,1,1,15,2,2,,0,down\n6,1,1,12,3,0,,0,\n"
                                      "7,1,1,20,1,33,,0,\n8,1,1,40,0,0,,2,\n");
        Store<T_base_item>("ItemContainer", "ITEM_ID,ICON,QUALITY\n1001,icon_1001,4\n");
        // The reward texts' items, as the running client reads them.
        savedGetBagItem = UIUtilityHost::GetBagItem;
        UIUtilityHost::GetBagItem = [](const std::vector<std::string>& f, bool sex) { return ClanData::GetBagItem(f, sex); };
        GuiBagItem::links().loadTexture = [this](engine::Ref<UITexture> texture, const std::string& name) {
            textures.emplace_back(texture ? texture->gameObject()->transform()->parent()->gameObject()->name() : "?", name);
        };
        Store<T_base_common_reward>("CommonRewardContainer",
                                    "REWARD_ID,REWARD_TYPE,REQUIREMENT,REWARD\n1211,1200,11,\"1,1001,1\"\n1212,1200,12,\"1,1001,2\"\n");
        data = Pad_PlayCrapsData::Get();
        ASSERT_NE(data, nullptr);
        data->PlayerGroup = 1;
        data->PlayerLevel = 1;
        data->PlayerPos = 5;
        data->LeftCnt = 2;
        const char* bin = std::getenv("CORV_BINARY_DIR");
        ASSERT_NE(bin, nullptr);
        std::filesystem::copy_file(std::filesystem::path(bin) / "package" / "UIPrefabs" / "Pad_PlayCraps.json",
                                   packageDir() / "UIPrefabs" / "Pad_PlayCraps.json",
                                   std::filesystem::copy_options::overwrite_existing);
        // A screen twice as wide as high, under a root of the usual height.
        savedFacts = engine::Device::Facts();
        engine::Device::Facts().screenWidth = 2000;
        engine::Device::Facts().screenHeight = 1000;
        uiRoot->AddComponent<UIRoot>();
        ui->RunOpener("ShowPad_PlayCraps", true, false, {}, PadConst::OpenUiType::OPENTYPE_DEFAULT);
        rt.Frames(2);
        engine::Ref<engine::Transform> node = ui->UIParent->Find("Pad_PlayCraps");
        ASSERT_TRUE(node);
        pad = node->gameObject()->GetComponent<Pad_PlayCraps>().get();
        ASSERT_NE(pad, nullptr);
    }
    void TearDown() override {
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = nullptr;
        GuiBagItem::links().loadTexture = nullptr;
        engine::Device::Facts() = savedFacts;
        UIUtilityHost::GetBagItem = savedGetBagItem;
        PlayerManager::characterInfo = nullptr;
        common::GameTexts::SetLanguage(nullptr);
        PadDataManager::DisposAll();
        LoadConfigManager::ResetTables();
        UiFixture::TearDown();
    }
    void WalkUntilDone() {
        // The die shows for 10 frames before the walk starts; _canSend returns with the walk.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        do rt.Frames(1, 0.02f);
        while ((!pad->_canSend || !pad->_allMoveDone || pad->_hasSpeicalAct) && std::chrono::steady_clock::now() < until);
    }
    RoleInfo role;
    std::vector<std::string> sent;
    std::vector<std::pair<std::string, std::string>> textures;  // (cell, texture) as loaded
    decltype(UIUtilityHost::GetBagItem) savedGetBagItem;
    engine::DeviceFacts savedFacts;
    Pad_PlayCrapsData* data = nullptr;
    Pad_PlayCraps* pad = nullptr;
};

TEST_F(DiceBoard, TemplateBoardAndAThrowWalkedToTheServersCell) {
    ASSERT_EQ(pad->_items.size(), 42u);
    for (size_t k = 0; k < 42; ++k) ASSERT_EQ(pad->_items[k]->gameObject()->name(), std::to_string(k));
    ASSERT_TRUE(pad->MainModel && pad->RoleTrs);
    EXPECT_EQ(pad->MainModel->transform()->parent().get(), pad->RoleTrs.get()) << "the walk carries the figure";
    ASSERT_EQ(pad->BoxBtns.size(), 4u);
    ASSERT_TRUE(pad->BigBg);
    EXPECT_EQ(pad->BigBg->width(), 1440) << "the background covers the 2:1 screen at the root's height of 720";
    EXPECT_EQ(pad->BigBg->height(), 720);
    EXPECT_EQ(pad->LeftTimesLab->text(), "PlayCraps.LeftTimes: 2");
    EXPECT_EQ(pad->_curPos, 5);
    // Each cell as its row draws it: the reward's item with its quality frame, the icon (and its
    // turn) of an arrow, corner or extra throw, the start and end textures and the arrow's number
    // texture.
    const struct {
        int pos;
        int32_t item;
        const char* icon;  // "" when the icon is hidden
        engine::Vector3 turn;
        int32_t quality;  // of the frame shown, 0 for none
    } cells[] = {
        {1, 0, "", {}, 0},
        {5, 1001, "icon_1001", {}, 4},
        {8, 0, "向前箭头", {}, 0},
        {10, 0, "向前箭头", {0, 180, 0}, 0},
        {12, 0, "投掷次数+1", {}, 0},
        {15, 0, "向上箭头", {0, 0, 180}, 0},
        {20, 0, "拐角图标", {}, 0},
    };
    for (const auto& c : cells) {
        const engine::Ref<GuiBagItem> cell = pad->_items[size_t(c.pos - 1)];
        ASSERT_TRUE(cell && cell->IconSprite) << c.pos;
        EXPECT_EQ(cell->bagItem() ? cell->bagItem()->ItemId : 0, c.item) << "cell " << c.pos;
        const bool shown = cell->IconSprite->gameObject()->activeSelf();
        EXPECT_EQ(shown ? cell->IconSprite->spriteName() : std::string(), c.icon) << "cell " << c.pos;
        EXPECT_LT(engine::Quaternion::Angle(cell->IconSprite->transform()->localRotation(), engine::Quaternion::Euler(c.turn)),
                  0.01f)
            << "cell " << c.pos;
        ASSERT_TRUE(cell->QualSprite && cell->QualSprite.get() != cell->IconSprite.get()) << "cell " << c.pos;
        const bool framed = cell->QualSprite->gameObject()->activeSelf();
        EXPECT_EQ(framed ? cell->QualSprite->spriteName() : std::string(), BagConst::QualSpriteName(c.quality))
            << "cell " << c.pos;
    }
    EXPECT_EQ(pad->_items[0]->BgSprite->spriteName(), "空格子") << "a row without a reward shows the empty cell";
    // The end row at 40 is drawn on 32.
    EXPECT_EQ(textures, (std::vector<std::pair<std::string, std::string>>{
                            {"0", "crap_star"}, {"7", "crap_3"}, {"9", "crap_4"}, {"14", "crap_2"}, {"31", "crap_end"}}));

    pad->OnClickPlay();
    pad->OnClickPlay();
    ASSERT_EQ(sent, std::vector<std::string>{"C_START_DRAGON_HUNT:0"}) << "one request until its die is shown";
    data->PlayerPos = 7;
    data->RandomNum = 2;
    pad->SetPlayCrapsRes();
    WalkUntilDone();
    EXPECT_EQ(pad->_curPos, 7);
    EXPECT_LT(engine::Vector3::Distance(pad->RoleTrs->position(), pad->_items[6]->transform()->position()), 0.01f);
    EXPECT_TRUE(pad->_canSend && pad->_allMoveDone);
}

TEST_F(DiceBoard, AnArrowCellCarriesTheFigureOnAfterTheFirstWalk) {
    engine::Ref<engine::GameObject> tipsGo = engine::GameObject::Create("ToolTipsManager");
    engine::Ref<UIToolTipManager> tips = tipsGo->AddComponent<UIToolTipManager>();
    UIToolTipManager::SetInstance(tips.get());
    pad->OnClickPlay();
    data->PlayerPos = 11;
    data->RandomNum = 3;
    pad->SetPlayCrapsRes();
    EXPECT_TRUE(pad->_hasSpeicalAct) << "the die lands on the arrow at 8";
    // The first walk, then the pause before the arrow's walk: a tap there stays silent; a tap
    // while a walk runs tells the figure is still walking.
    bool walked = false, paused = false, second = false;
    for (int i = 0; i < 2000 && !second; ++i) {
        rt.Frames(1, 0.02f);
        if (!pad->_allMoveDone) {
            walked = true;
            if (paused) {
                second = true;
                tips->lastPopTip.clear();
                pad->OnClickPlay();
                EXPECT_EQ(tips->lastPopTip, "PlayCraps.IsPlayAni") << "during the arrow's walk";
            }
        } else if (walked && pad->_hasSpeicalAct && !paused) {
            paused = true;
            EXPECT_EQ(pad->_curPos, 8);
            tips->lastPopTip.clear();
            pad->OnClickPlay();
            EXPECT_EQ(tips->lastPopTip, "") << "no tip in the pause between the two walks";
        }
    }
    EXPECT_TRUE(paused && second);
    WalkUntilDone();
    UIToolTipManager::SetInstance(nullptr);
    EXPECT_EQ(pad->_curPos, 11);
    EXPECT_LT(engine::Vector3::Distance(pad->RoleTrs->position(), pad->_items[10]->transform()->position()), 0.01f);
    EXPECT_EQ(sent, std::vector<std::string>{"C_START_DRAGON_HUNT:0"});
}

TEST_F(DiceBoard, TheDieRollsBeforeTheWalkTheFigureRunsWhileWalkingAndTheRewardModelTurnsOnADrag) {
    // A die with three faces to roll through at 20 frames a second.
    auto atlas = std::make_shared<UIAtlas>("craps_test");
    for (const char* n : {"touzi_1", "touzi_2", "touzi_3"}) atlas->AddSprite(UISpriteData{n});
    ASSERT_TRUE(pad->TouziAni && pad->TouziSp);
    pad->TouziSp->SetAtlas(atlas);
    // The figure's animator, as the spawned model carries it.
    auto figure = engine::GameObject::Create("Figure", pad->MainModel->transform());
    engine::Ref<engine::Animator> anim = figure->AddComponent<engine::Animator>();
    std::string error;
    auto controller = engine::RuntimeAnimatorController::FromJson("Figure", nlohmann::json::parse(R"({
      "parameters": [{"name": "Speed", "type": "float"}, {"name": "Action", "type": "int"}],
      "layers": [{"name": "Base Layer", "defaultState": "ready",
                  "states": [{"name": "ready", "tag": "ready", "length": 1, "loop": true}]}]})"), error);
    ASSERT_TRUE(controller) << error;
    anim->SetRuntimeAnimatorController(controller);

    pad->OnClickPlay();
    data->PlayerPos = 7;
    data->RandomNum = 2;
    pad->SetPlayCrapsRes();
    EXPECT_TRUE(pad->TouziAni->isPlaying());
    rt.Frames(1, 0.02f);
    EXPECT_FALSE(pad->_canSend) << "no walk while the die rolls";
    EXPECT_EQ(pad->_curPos, 5);
    int frames = 0;
    while (pad->TouziAni->isPlaying() && frames < 100) {
        rt.Frames(1, 0.02f);
        ++frames;
    }
    EXPECT_EQ(pad->TouziSp->spriteName(), "2") << "the settled die shows the server's number";
    rt.Frames(12, 0.02f);  // the 10 frames of the die's rest
    EXPECT_FALSE(pad->_allMoveDone) << "walking";
    EXPECT_EQ(anim->GetFloat(AnimatorDefines::ParamHash_Speed), 1.0f);
    EXPECT_EQ(anim->GetInteger(AnimatorDefines::ParamHash_Action), 88);
    EXPECT_FALSE(pad->TouziAni->enabled()) << "the die animation is off once the walk starts";
    WalkUntilDone();
    EXPECT_EQ(pad->_curPos, 7);
    EXPECT_EQ(anim->GetFloat(AnimatorDefines::ParamHash_Speed), 0.0f) << "idle at the end of the walk";

    // Dragging on the reward model turns its model.
    auto reward = engine::GameObject::Create("RewardFigure", pad->RewardModel->transform());
    const engine::Quaternion before = reward->transform()->localRotation();
    pad->OnDragObject(pad->RewardModel->gameObject(), {30, 0});
    EXPECT_TRUE(reward->GetComponent<UIDragRotation>());
    EXPECT_GT(engine::Quaternion::Angle(before, reward->transform()->localRotation()), 1.0f);
}

TEST_F(DiceBoard, AFinalRewardOfCharacterPiecesDressesTheRewardModelPieceByPiece) {
    Store<T_base_fashion>("FashionContainer", "ID,TYPE,STYLE\n21,2,5005\n22,4,6006\n");
    Store<T_base_item>("ItemContainer", "ITEM_ID,SUB_TYPE,STYLE\n1006,100,2001\n1007,200,3003\n");
    role.CAREER = 2;
    role.sex = 1;
    std::vector<ModelEquipInfo> built;
    ASSERT_TRUE((hotfix::FillSlot<SpawnShape>(kSpawnLook, [&built](void*, const ModelEquipInfo& look, const float&,
                                                                    const GuiModelBag::Action&, const float&,
                                                                    const float&) { built.push_back(look); })));
    // Cloth for every role; a weapon for sex 1 (field 2) and career 2; wings for the other sex;
    // an item of career 3; then a piece too short, which ends the reading.
    pad->SetFinallyGradeAwdModel("1,0,0,21;2,2,2,1006;1,1,0,22;2,0,3,1007;1,0;1,0,0,22");
    hotfix::FillSlot(kSpawnLook, std::function<SpawnShape>());
    ASSERT_EQ(built.size(), 2u) << "built after each fitting piece";
    EXPECT_EQ(built[0].ClothStyle, 5005);
    EXPECT_EQ(built[0].RightWeaponStyle, 0);
    EXPECT_EQ(built[1].ClothStyle, 5005) << "the second build keeps the first piece's style";
    EXPECT_EQ(built[1].RightWeaponStyle, 2001);
    EXPECT_EQ(built[1].WingsStyle, 0);
    EXPECT_EQ(built[1].Job, 2);
    EXPECT_EQ(built[1].Sex, 1);
}

TEST_F(DiceBoard, TheFigureTurnsTowardTheNextCellAsTheScreenShowsIt) {
    auto figure = engine::GameObject::Create("Figure", pad->MainModel->transform());
    const engine::Vector3 at = pad->MainModel->transform()->position();
    const struct {
        engine::Vector3 step;
        float y;  // -1: no turn
    } cases[] = {{{30, 5, 0}, 90}, {{-30, 5, 0}, 270}, {{5, 30, 0}, 0}, {{5, -30, 0}, 180}, {{20, 20, 0}, -1}};
    for (const auto& c : cases) {
        figure->transform()->SetLocalEulerAngles({0, 45, 0});
        pad->ChangeRoation(at + c.step);
        const float expected = c.y < 0 ? 45.0f : c.y;
        EXPECT_LT(engine::Quaternion::Angle(figure->transform()->localRotation(), engine::Quaternion::Euler(0, expected, 0)),
                  0.01f)
            << c.step.x << "," << c.step.y;
    }
}

TEST_F(DiceBoard, WalkPaths) {
    const struct {
        int cur, target, newLevel;
        std::vector<int> path;
        bool claim;
    } cases[] = {
        {5, 8, 1, {6, 7, 8}, false},
        {20, 35, 1, {33, 34, 35}, false},      // from a corner: on from its EVENT_POS
        {40, 43, 1, {41, 42, 32}, true},       // the end reached through the side track
        {29, 32, 1, {30, 31, 32}, true},
        {30, 1, 2, {31, 32}, true},            // a finished level walks to the end first
        {41, 1, 2, {41, 42, 32}, true},
    };
    for (const auto& c : cases) {
        pad->_curPos = c.cur;
        data->PlayerLevel = c.newLevel;
        pad->GetMovePath(1, c.target);
        EXPECT_EQ(pad->_path, c.path) << c.cur << " -> " << c.target;
        EXPECT_EQ(pad->_mustGetAwd, c.claim) << c.cur << " -> " << c.target;
    }
}

// The recharge button opens row 308 of the link table by its id and closes the buy panel.
// A cell step smooths once per fixed step: a frame that runs no fixed step leaves the figure
// where it is, and the same walking time brings it to the same point whatever the frame length.
TEST_F(DiceBoard, TheFigureStepsByFixedStepsWhateverTheFrameRate) {
    rt.clock().SetFixedDeltaTime(0.02f);
    const engine::Vector3 from = pad->_items[4]->transform()->position();
    const engine::Vector3 to = pad->_items[5]->transform()->position();
    ASSERT_GT(engine::Vector3::Distance(from, to), 0.1f);
    auto walk = [&](int frames, float dt, int* moved) {
        pad->StopAllCoroutines();
        pad->_moving = false;
        pad->_allMoveDone = true;
        pad->_curPos = 5;
        pad->_velocity = {};
        pad->RoleTrs->SetPosition(from);
        pad->MoveToPos(1, 6, nullptr);
        for (int i = 0; i < frames; ++i) {
            const engine::Vector3 before = pad->RoleTrs->position();
            rt.Frames(1, dt);
            if (moved && engine::Vector3::Distance(before, pad->RoleTrs->position()) > 0) ++*moved;
        }
        EXPECT_FALSE(pad->_allMoveDone) << "still on its way after " << frames * dt << " s";
        return pad->RoleTrs->position();
    };
    int moved = 0;
    const engine::Vector3 byShortFrames = walk(20, 0.01f, &moved);
    EXPECT_EQ(moved, 10) << "only the frames that run a fixed step move the figure";
    const engine::Vector3 byLongFrames = walk(2, 0.1f, nullptr);
    EXPECT_LT(engine::Vector3::Distance(byShortFrames, byLongFrames), 1e-5f);
    EXPECT_GT(engine::Vector3::Distance(from, byLongFrames), 0.01f) << "it did move";
    // Left to finish, the step reaches the next cell.
    for (int i = 0; i < 500 && !pad->_allMoveDone; ++i) rt.Frames(1, 0.1f);
    EXPECT_EQ(pad->_curPos, 6);
    EXPECT_LT(engine::Vector3::Distance(pad->RoleTrs->position(), to), 0.01f);
}

// The box tip's reward cells are laid out again for each box: a box with more rewards than the
// last one gets its new cells beside the others, not on top of the first.
TEST_F(DiceBoard, TheBoxTipLaysItsRewardCellsOutForEachBox) {
    const char* src = std::getenv("CORV_SOURCE_DIR");
    auto cellTemplate = engine::Template::Load(std::filesystem::path(src ? src : ".") / "src/items/ui/template_bagitem.json");
    ASSERT_TRUE(cellTemplate);
    engine::Ref<engine::GameObject> toolsGo = engine::GameObject::Create("GameManager");
    engine::Ref<GuiBagItemTools> tools = toolsGo->AddComponent<GuiBagItemTools>();
    ASSERT_EQ(GuiBagItemTools::instance(), tools.get());
    tools->guiBagItem = cellTemplate->Instantiate();
    tools->guiBagItem->SetActive(false);
    pad->ShowAwardItem("1,1001,1");
    ASSERT_EQ(pad->award_items.size(), 1u);
    pad->ShowAwardItem("1,1001,1;1,1001,2;1,1001,3");
    ASSERT_EQ(pad->award_items.size(), 3u);
    const engine::Vector3 first = pad->award_items[0]->transform()->localPosition();
    for (size_t i = 1; i < 3; ++i) EXPECT_NE(pad->award_items[i]->transform()->localPosition(), first) << i;
    engine::DestroyImmediate(engine::Ref<engine::Object>(tools->guiBagItem));
    engine::DestroyImmediate(engine::Ref<engine::Object>(toolsGo));
}

TEST_F(DiceBoard, TheRechargeButtonOpensLinkRow308) {
    std::vector<int> ids;
    std::vector<std::string> texts;
    PadHost::Linkfun.Set(
        [&texts](const std::string& url, PadLinkHook::Action, PadConst::OpenUiType) {
            texts.push_back(url);
            return true;
        },
        [&ids](int id, PadLinkHook::Action, PadConst::OpenUiType type) {
            EXPECT_EQ(type, PadConst::OpenUiType::OPENTYPE_DEFAULT);
            ids.push_back(id);
            return true;
        });
    pad->OnClickBuy();
    ASSERT_TRUE(pad->BuyPanel->activeSelf());
    pad->OnClickCharge();
    EXPECT_EQ(ids, std::vector<int>{308});
    EXPECT_TRUE(texts.empty());
    EXPECT_FALSE(pad->BuyPanel->activeSelf());
    PadHost::Linkfun = nullptr;
}

TEST_F(DiceBoard, NoThrowsTipBelowZeroOnlyAndAClaimRepeatedWhenClosingBeforeTheNextWalk) {
    engine::Ref<engine::GameObject> tipsGo = engine::GameObject::Create("ToolTipsManager");
    engine::Ref<UIToolTipManager> tips = tipsGo->AddComponent<UIToolTipManager>();
    UIToolTipManager::SetInstance(tips.get());
    // At zero with no walk running the button is silent; below zero it tells "NoCnt".
    for (auto [left, tip] : {std::pair<int, const char*>{0, ""}, {-1, "PlayCraps.NoCnt"}}) {
        data->LeftCnt = left;
        tips->lastPopTip.clear();
        pad->OnClickPlay();
        EXPECT_EQ(tips->lastPopTip, tip) << left << " throws";
    }
    EXPECT_TRUE(sent.empty());

    // Two claimed boxes: the bar and the box sprites.
    pad->SetAwdState({11, 12});
    EXPECT_FLOAT_EQ(pad->Slider->fillAmount(), 0.459f);
    EXPECT_EQ(pad->GradeAwdSp[0]->spriteName(), "宝箱开02");
    EXPECT_EQ(pad->GradeAwdSp[2]->spriteName(), "宝箱04");

    pad->_mustGetAwd = true;
    pad->OnClickGetAwd();
    EXPECT_TRUE(pad->_mustGetAwd) << "kept until the next path";
    pad->ShowPad(false);
    rt.Frames(1);
    EXPECT_EQ(sent, (std::vector<std::string>{"C_GET_DRAGON_REWARD:4", "C_GET_DRAGON_REWARD:4"}))
        << "closing after the claim sends it once more";
    EXPECT_EQ(pad->_showrRewardIndex, 11);
    // The next walk's path drops the claim.
    pad->GetMovePath(1, 7);
    EXPECT_FALSE(pad->_mustGetAwd);
    pad->OnClickGetAwd();
    EXPECT_EQ(sent.size(), 2u);

    UIToolTipManager::SetInstance(nullptr);
}

// The snap (opening on a cell, a new level's start) and the walk place the same figure: after
// either, the figure stands on its cell, and each step turns it as the screen shows the step.
TEST_F(DiceBoard, TheFigureStandsOnItsCellAndTurnsRightAfterASnap) {
    auto figure = engine::GameObject::Create("Figure", pad->MainModel->transform());
    const auto onCell = [this](int pos) {
        return engine::Vector3::Distance(pad->MainModel->transform()->position(), pad->_items[size_t(pos - 1)]->transform()->position());
    };
    // Each step's turn, as the figure shows it while the step runs.
    const auto walk = [&](int to, int thrown) {
        std::map<int, float> turns;
        pad->OnClickPlay();
        data->PlayerPos = to;
        data->RandomNum = thrown;
        pad->SetPlayCrapsRes();
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        do {
            rt.Frames(1, 0.02f);
            if (!pad->_allMoveDone) turns[pad->_curPos + 1] = figure->transform()->localEulerAngles().y;
        } while ((!pad->_canSend || !pad->_allMoveDone || pad->_hasSpeicalAct) && std::chrono::steady_clock::now() < until);
        return turns;
    };
    const auto near = [](const std::map<int, float>& got, const std::map<int, float>& want) {
        if (got.size() != want.size()) return false;
        for (const auto& [k, v] : want)
            if (!got.count(k) || std::fabs(got.at(k) - v) > 0.5f) return false;
        return true;
    };
    ASSERT_LT(onCell(5), 0.01f) << "opened on cell 5";
    // Opened on cell 13, at the corner of the bottom row: right to 14, then up to 15.
    data->PlayerPos = 13;
    pad->SetAllCrapsData();
    ASSERT_LT(onCell(13), 0.01f);
    const std::map<int, float> turns = walk(15, 2);
    EXPECT_TRUE(near(turns, {{14, 90.0f}, {15, 0.0f}})) << turns.size() << " steps; to 15: " << (turns.count(15) ? turns.at(15) : -1);
    EXPECT_EQ(pad->_curPos, 15);
    EXPECT_LT(onCell(15), 0.01f) << "the figure stands on the cell it walked to";

    // A finished level: the walk ends on 32, the new board starts the figure on cell 1, and the
    // next throw carries it from there.
    data->PlayerPos = 30;
    pad->SetAllCrapsData();
    data->PlayerLevel = 2;
    walk(1, 4);
    EXPECT_EQ(pad->_curPos, 1);
    EXPECT_LT(onCell(1), 0.01f) << "snapped to the new level's start";
    walk(3, 2);
    EXPECT_EQ(pad->_curPos, 3);
    EXPECT_LT(onCell(3), 0.01f) << "the first walk of the new level stays on the cells";
}

// A script may veto the board's events; with the slot empty every event is handled.
TEST_F(DiceBoard, TheScriptLayersVetoDropsTheEvent) {
    constexpr const char* kVeto = "__Pad_PlayCraps__OnBeforeProcessEvent_MsgBase_Boolean__Delegate";
    std::vector<uint16_t> asked;
    ASSERT_TRUE((hotfix::FillSlot<bool(void*, CorvEventFrame::MsgBase*)>(kVeto, [&asked](void*, CorvEventFrame::MsgBase* m) {
        asked.push_back(m->msgId);
        return false;
    })));
    data->LeftCnt = 7;
    CorvEventFrame::MsgBase info(40415);
    pad->ProcessEvent(info);
    hotfix::ClearSlot(kVeto);
    EXPECT_EQ(asked, std::vector<uint16_t>{40415});
    EXPECT_EQ(pad->LeftTimesLab->text(), "PlayCraps.LeftTimes: 2") << "vetoed: the board is not redrawn";
    pad->ProcessEvent(info);
    EXPECT_EQ(pad->LeftTimesLab->text(), "PlayCraps.LeftTimes: 7");
}

// The buy dialog's two callbacks are the board's own operations: each asks with its currency and
// the count and closes the buy panel, and a fix that replaces one gets the count instead.
TEST_F(DiceBoard, TheTwoPurchasesAreTheBoardsOwnOperations) {
    constexpr const char* kSend = "__CServicesHaoli__SendGetPlayCrapsInfo_Int32_Int32_Int32_Void__Delegate";
    std::vector<std::vector<int>> asked;
    ASSERT_TRUE(hotfix::FillSlot<void(void*, int, int, int)>(
        kSend, [&](void*, int type, int payType, int count) { asked.push_back({type, payType, count}); }));
    const struct {
        const char* slot;
        void (Pad_PlayCraps::*buy)(int);
        int payType;
    } cases[] = {{"__Pad_PlayCraps__YbBuy_Int32_Void__Delegate", &Pad_PlayCraps::YbBuy, 2},
                 {"__Pad_PlayCraps__BndYbBuy_Int32_Void__Delegate", &Pad_PlayCraps::BndYbBuy, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        asked.clear();
        pad->BuyPanel->SetActive(true);
        (pad->*c.buy)(3);
        EXPECT_EQ(asked, (std::vector<std::vector<int>>{{2, c.payType, 3}}));
        EXPECT_FALSE(pad->BuyPanel->activeSelf());
        std::vector<std::pair<void*, int>> replaced;
        ASSERT_TRUE(hotfix::FillSlot<void(void*, int)>(c.slot, [&](void* self, int n) { replaced.emplace_back(self, n); }));
        pad->BuyPanel->SetActive(true);
        (pad->*c.buy)(4);
        hotfix::ClearSlot(c.slot);
        EXPECT_EQ(replaced, (std::vector<std::pair<void*, int>>{{pad, 4}}));
        EXPECT_EQ(asked.size(), 1u) << "the replaced purchase sent nothing";
        EXPECT_TRUE(pad->BuyPanel->activeSelf());
    }
    hotfix::ClearSlot(kSend);
}

}  // namespace
