// Script delegates whose arguments are the client's own types, with the real runtime: the
// signed test script hands one of each kind, the client calls it, and the script's notes show
// every argument it saw; results come back as the client's values.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "LoadedScriptsFixture.h"
#include "config/DownLoadFile.h"
#include "config/tables/T_base_common_num_price.h"
#include "config/tables/T_base_common_reward.h"
#include "config/tables/T_base_daily_activity.h"
#include "config/tables/T_base_open_activity.h"
#include "config/tables/T_base_scene_monster.h"
#include "config/tables/T_base_sevendayaim.h"
#include "config/tables/T_base_tehui_show.h"
#include "config/tables/T_base_world_boss.h"
#include "engine/asset/Texture2D.h"
#include "engine/effects/EffectSettings.h"
#include "engine/physics/BoxCollider.h"
#include "features/pet/BoxItem.h"
#include "features/shop/ShopItmsInfo.h"
#include "hotfix/bridge/DelegateConversions.h"
#include "net/IMessageHandler.h"
#include "protocol/proto/login.pb.h"
#include "resources/downloads/DownloadFilesManager.h"
#include "resources/downloads/GameFileVersionConfig.h"
#include "scripthost/ScriptRuntime.h"
#include "ui/TipsIconType.h"
#include "uikit/UIAtlas.h"
#include "uikit/UIFont.h"
#include "uikit/UILabel.h"
#include "world/combat/SkillChangeController.h"
#include "world/player/DropItemManager.h"
#include "world/skills/skillsInfo.h"

namespace {

using ILH::bridge::ConvertDelegate;
using Obj = std::shared_ptr<scripthost::GcHandle>;

// A compiled handler that keeps what it is given.
class KeepingHandler final : public NetSocket::IMessageHandler {
public:
    void buildMessage(std::span<const uint8_t> data, int32_t messageId) override {
        built.assign(data.begin(), data.end());
        id = messageId;
    }
    void action() override { ++actions; }
    std::string getMessageString() override { return "S_KEEP"; }

    std::vector<uint8_t> built;
    int32_t id = 0;
    int actions = 0;
};

class DelegateKindsTest : public LoadedScriptsFixture {
protected:
    MonoObject* Delegate(const char* method) {
        auto h = std::any_cast<Obj>(manager->Invoke("KindsProbe", method, {}));
        kept.push_back(h);
        return h->get();
    }
    std::string Seen() { return std::any_cast<std::string>(manager->Invoke("KindsProbe", "Seen", {})); }
    // A labelled object, so the script can tell which one it got.
    engine::Ref<engine::GameObject> Labelled(const char* name, const char* text) {
        engine::Ref<engine::GameObject> go = engine::GameObject::Create(name);
        go->AddComponent<UILabel>()->SetText(text);
        return go;
    }

    std::vector<Obj> kept;
};

GameFileVersionConfig ListLine() {
    GameFileVersionConfig g;
    g.filename = "/ui/bag.corvpak";
    g.md5text = "9f2c";
    g.fileSize = 4096;
    g.useLocal = 0;
    g.priority = 3;
    return g;
}

TEST_F(DelegateKindsTest, RecordsAndAssetsCrossAsCopiesWithEveryField) {
    struct Case {
        const char* method;
        std::function<void(MonoObject*)> call;
        std::string seen;
    };
    const std::vector<Case> cases = {
        {"ConfigLoaded",
         [](MonoObject* d) {
             DownLoadFile f(std::make_shared<GameFileVersionConfig>(ListLine()));
             f.url = "file:///cfg/t_base_item.bytes";
             f.configName = "t_base_item";
             f.isConfig = true;
             f.LoadLocal = true;
             f.retryTime = 2;
             f.state = DownloadState::Success;
             const uint8_t bytes[] = {42, 1, 2};
             ConvertDelegate<OnConfigLoadComplate>(d)(bytes, f);
         },
         "bytes 3:42 url file:///cfg/t_base_item.bytes name t_base_item config True local True retry 2 state 2 "
         "file /ui/bag.corvpak/9f2c/4096/0/3/ui/bag.corvpak"},
        {"FileDone",
         [](MonoObject* d) {
             ConvertDelegate<std::function<void(const GameFileVersionConfig&)>>(d)(ListLine());
         },
         "file /ui/bag.corvpak/9f2c/4096/0/3/ui/bag.corvpak"},
        {"DownloadProgress",
         [](MonoObject* d) {
             DownloadFilesManager::DownloadFile f;
             f.url = "http://res/ui/bag.corvpak";
             f.state = DownloadFilesManager::DownloadState::SaveFail;
             f.error = "disk full";
             f.progress = 0.5f;
             f.retryTime = 1;
             f.saveFailedTime = 2;
             ConvertDelegate<decltype(f.CheckDownLoadProgressCallback)>(d)(f);
         },
         "download http://res/ui/bag.corvpak 5 disk full 0.5 retry 1/2 null"},
        {"Pickup",
         [](MonoObject* d) {
             dropItem drop;
             drop.x = 12.5f;
             drop.y = -3;
             drop.pickFlag = 1;
             drop.DropID = "d77";
             drop.ItemID = 2001;
             drop.Num = 4;
             drop.Type = 6;
             drop.FighterID = "f9";
             drop.IsMine = 1;
             drop.isBornFormMonster = true;
             drop.DropItemType = eDropItemType::BoxPurple;
             EXPECT_TRUE(ConvertDelegate<DropItemManager::OnPickupFilter>(d)(drop));
             drop.ItemID = 5;
             EXPECT_FALSE(ConvertDelegate<DropItemManager::OnPickupFilter>(d)(drop));
         },
         "drop 12.5,-3 1 d77 2001x4 t6 f9 mine 1 True k6drop 12.5,-3 1 d77 5x4 t6 f9 mine 1 True k6"},
        {"ChangeSkill",
         [](MonoObject* d) {
             skillsInfo k;
             k.SkId = 110201;
             k.BaseSkillId = 1102;
             k.SkLvl = 3;
             k.SkillType = 2;
             k.IsMax = true;
             k.DamageEffect = "fx_slash";
             k.StudyLevel = 30;
             k.SkillEffect = {7, 9};
             ConvertDelegate<OnclickChangeSkill>(d)(k);
         },
         "skill 110201/1102/3 2 max True fx_slash lv30 effects 7|9"},
        {"TextureLoaded",
         [](MonoObject* d) {
             ConvertDelegate<std::function<void(std::shared_ptr<engine::Texture2D>)>>(d)(
                 std::make_shared<engine::Texture2D>("head_icon", 64, 32));
         },
         "texture head_icon 64x32"},
        {"AtlasLoaded",
         [](MonoObject* d) {
             auto atlas = std::make_shared<UIAtlas>("CommonAtlas");
             atlas->textureWidth = 512;
             atlas->textureHeight = 256;
             UISpriteData a;
             a.name = "btn_ok";
             atlas->AddSprite(a);
             a.name = "frame";
             atlas->AddSprite(a);
             ConvertDelegate<std::function<void(std::shared_ptr<UIAtlas>)>>(d)(atlas);
         },
         "atlas CommonAtlas 512x256 btn_ok|frame"},
        {"FontLoaded",
         [](MonoObject* d) {
             auto font = std::make_shared<UIFont>("NumFont");
             font->defaultSize = 24;
             font->atlasName = "NumAtlas";
             ConvertDelegate<std::function<void(std::shared_ptr<UIFont>)>>(d)(font);
         },
         "font NumFont 24 NumAtlas"},
        {"MessageWith",
         [](MonoObject* d) {
             Com::Message::C_GM_COMMAND m;
             m.set_command("gm text");
             ConvertDelegate<std::function<void(int, const std::string&, const google::protobuf::Message&)>>(d)(
                 1105, "C_GM_COMMAND", m);
         },
         "message 1105 C_GM_COMMAND Com.Message.C_GM_COMMAND 9 gm text"},
        {"ShopOrder",
         [](MonoObject* d) {
             ShopItmsInfo a;
             a.id = 11;
             a.tpid = 2001;
             a.cnt = 5;
             a.bnd = true;
             a.cntleft = 3;
             a.yb = 88;
             a.bndyb = 66;
             a.idx = 7;
             a.page = 2;
             a.stm = 100;
             a.estm = 200;
             a.desc = "限购";
             a.DIAMOND = 90;
             a.BASE_SHOP.SHOP_ID = 1001;
             a.BASE_SHOP.ITEM_ID = "2001";
             ShopItmsInfo b;
             b.idx = 3;
             EXPECT_EQ(ConvertDelegate<std::function<int(const ShopItmsInfo&, const ShopItmsInfo&)>>(d)(a, b), 4);
         },
         "shop 11/2001x5 True left 3 yb 88/66 idx 7 page 2 100-200 限购 90 row 1001 2001;"
         "shop 0/0x1 False left 0 yb 0/0 idx 3 page 0 0-0  0 row 0 ;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        c.call(Delegate(c.method));
        EXPECT_EQ(Seen(), c.seen);
    }
}

TEST_F(DelegateKindsTest, ConfigRowsCrossAsTheirRecordClassWithTheirColumns) {
    struct Case {
        const char* method;
        std::function<bool(MonoObject*)> call;
        std::vector<std::string> parts;
    };
    auto call = []<class R>(MonoObject* d, const R& row) { return ConvertDelegate<std::function<bool(const R&)>>(d)(row); };
    const std::vector<Case> cases = {
        {"RewardRow", [&](MonoObject* d) { T_base_common_reward r; r.REWARD_ID = 501; r.REWARD = "1001,2"; return call(d, r); },
         {"T_base_common_reward ", " REWARD_ID=501 ", " REWARD=1001,2 "}},
        {"OpenActivityRow", [&](MonoObject* d) { T_base_open_activity r; r.OPEN_ACTIVITY_ID = 77; return call(d, r); },
         {"T_base_open_activity ", " OPEN_ACTIVITY_ID=77 "}},
        {"SceneMonsterRow", [&](MonoObject* d) { T_base_scene_monster r; r.SCENE_MONSTER_ID = 9001; return call(d, r); },
         {"T_base_scene_monster ", " SCENE_MONSTER_ID=9001 "}},
        {"NumPriceRow", [&](MonoObject* d) { T_base_common_num_price r; r.NUM = 3; return call(d, r); },
         {"T_base_common_num_price ", " NUM=3 "}},
        {"DailyActivityRow", [&](MonoObject* d) { T_base_daily_activity r; r.ACTIVITY_ID = 12; return call(d, r); },
         {"T_base_daily_activity ", " ACTIVITY_ID=12 "}},
        {"TehuiRow", [&](MonoObject* d) { T_base_tehui_show r; r.TH_INDEX = 8; return call(d, r); },
         {"T_base_tehui_show ", " TH_INDEX=8 "}},
        {"SevenDayRow", [&](MonoObject* d) { T_base_sevendayaim r; r.AIM_ID = 6; return call(d, r); },
         {"T_base_sevendayaim ", " AIM_ID=6 "}},
        {"WorldBossRow", [&](MonoObject* d) { T_base_world_boss r; r.MAP_ID = 3001; r.NAME = "世界首领"; return call(d, r); },
         {"T_base_world_boss ", " MAP_ID=3001 ", " NAME=世界首领 "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        EXPECT_TRUE(c.call(Delegate(c.method)));
        const std::string seen = Seen() + " ";
        for (const std::string& part : c.parts) EXPECT_NE(seen.find(part), std::string::npos) << part << " in " << seen;
    }
    // The script's answer comes back: another boss is refused.
    T_base_world_boss other;
    other.MAP_ID = 3002;
    EXPECT_FALSE(ConvertDelegate<std::function<bool(const T_base_world_boss&)>>(Delegate("WorldBossRow"))(other));
}

TEST_F(DelegateKindsTest, AHandlerIsLentForTheCallAndComponentsCrossByTheirIds) {
    // The handler: built and run by the script during the call, dead to it afterwards.
    KeepingHandler handler;
    ConvertDelegate<std::function<void(NetSocket::IMessageHandler*)>>(Delegate("RpcData"))(&handler);
    EXPECT_EQ(Seen(), "handler S_KEEP True");
    EXPECT_EQ(handler.built, (std::vector<uint8_t>{7, 8}));
    EXPECT_EQ(handler.id, 1201);
    EXPECT_EQ(handler.actions, 1);
    EXPECT_EQ(std::any_cast<std::string>(manager->Invoke("KindsProbe", "KeptHandler", {})), "disposed S_KEEP");
    EXPECT_EQ(handler.actions, 1);

    // The pet page's boxes: the script finds the box on its object and hands it back (a null
    // entry is dropped).
    engine::Ref<engine::GameObject> boxGo = Labelled("PetBox", "宠物框");
    engine::Ref<BoxItem> box = boxGo->AddComponent<BoxItem>();
    std::vector<engine::Ref<BoxItem>> boxes = ConvertDelegate<std::function<std::vector<engine::Ref<BoxItem>>()>>(Delegate("PetAct"))();
    EXPECT_EQ(Seen(), "box True 宠物框");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], box);

    // An effect's hit: the target and the collider as their objects, the hit's numbers.
    engine::Ref<engine::GameObject> target = Labelled("Target", "目标");
    engine::Ref<engine::GameObject> wall = engine::GameObject::Create("Wall");
    engine::CollisionInfo hit;
    hit.useSetTarget = true;
    hit.Target = target->transform();
    hit.Hit.point = {1, 2, 3};
    hit.Hit.normal = {0, 1, 0};
    hit.Hit.distance = 2.5f;
    hit.Hit.collider = wall->AddComponent<engine::BoxCollider>();
    ConvertDelegate<std::function<void(Obj, const engine::CollisionInfo&)>>(Delegate("Collided"))(nullptr, hit);
    EXPECT_EQ(Seen(), "hit  True 目标 (1, 2, 3) (0, 1, 0) 2.5 collider");

    // The tip icon kinds keep their numbers both ways.
    using TipsPair = std::pair<TipsIconType, int32_t>;
    auto count = ConvertDelegate<std::function<int(TipsPair)>>(Delegate("TipCount"));
    EXPECT_EQ(count({TipsIconType::Mail, 4}), 40);
    EXPECT_EQ(count({TipsIconType::Team, 4}), -1);
    auto key = ConvertDelegate<std::function<TipsIconType(TipsPair)>>(Delegate("TipKey"));
    EXPECT_EQ(key({TipsIconType::Friend, 1}), TipsIconType::Friend);
    EXPECT_EQ(key({TipsIconType::Friend, 0}), TipsIconType::None);
}

}  // namespace
