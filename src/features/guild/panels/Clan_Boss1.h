#pragma once
// The guild fund boss page of the activities tab: the boss of the player's world level as a
// turnable model, its opening time, the guild's funds against the opening cost, the weekly
// count against its limit, the rewards by world level, the open/enter button, the drop log and
// the tip on raising guild funds.
#include <cstdint>
#include <string>
#include <vector>

#include "common/OrderedMap.h"
#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "features/guild/panels/ClanPageBase.h"

class GuiBagItem;
class GuiModelBag;
class Pad_Clan;
class TempDropPlayerItem;
class Tog_Active;
class UIButton;
class UIDragRotation;
class UIGrid;
class UILabel;
class UITexture;
struct T_base_scene_monster;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class Clan_Boss1 : public ClanPageBase {
public:
    static constexpr const char* kTitleTexture = "guildbosszshx";
    // The fund boss's map, whose scene resources the entry needs.
    static constexpr int kFundBossMap = 52500;
    static constexpr int kFundBossSceneType = 15;
    static constexpr int kActivityId = 72;
    // The guild panel's tabs and the entries the fund tip jumps to.
    static constexpr int kWelfareTab = 1, kDonationEntry = 1, kActiveTab = 2, kTaskEntry = 5;

    engine::Ref<UITexture> textureBg, textureTitle;
    engine::Ref<Pad_Clan> mainClan;
    engine::Ref<Tog_Active> TogActive;
    engine::Ref<GuiModelBag> ModeBag;
    engine::Ref<engine::GameObject> DragBg;
    engine::Ref<UILabel> BossName, ActiveTime, JiJinNum, WeekNum, RewdDes, BtnDes1, TipsTitle, IconLab, Icon1Lab;
    engine::Ref<UIButton> EnterButton;
    engine::Ref<engine::GameObject> FundAddTip;
    engine::Ref<UIGrid> RewardGrid;
    engine::Ref<GuiBagItem> BagItem;
    engine::Ref<engine::GameObject> DropLogPanel, NoLogPanl;
    engine::Ref<engine::Transform> LogParent;
    engine::Ref<TempDropPlayerItem> TempDropLog;
    std::vector<engine::Ref<UILabel>> LabDes;

    std::vector<engine::Ref<TempDropPlayerItem>> drop_logs;
    const T_base_scene_monster* curnBossCof = nullptr;
    std::vector<const T_base_scene_monster*> monsterCof;
    uint32_t _OldWorldLevel = 0;
    int LastMonID = 0;
    int START_HOUR = 0, START_MIN = 0, END_HOUR = 0, END_MIN = 0;
    int jiJinCount = 0, weekCount = 0;
    std::vector<std::string> tempRewardIds;
    common::OrderedMap<int, std::string> tempAllReward;
    engine::Ref<UIDragRotation> _dragRotate;

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    void SetButtonName() override;
    void SetCount() override;
    void ShowDropLogItem() override;
    void InitInfo();
    void LoadMonsterCof();
    void SetBossName(const std::string& id, int level);
    void SpawnMonster(const T_base_scene_monster* mon);
    void OnDragObject(engine::Ref<engine::GameObject> go, engine::Vector2 delta);
    engine::Ref<TempDropPlayerItem> CreateLogItem(engine::Ref<engine::Transform> parent);

    void OnClickEnter();
    void OnClose();
    void OnClickOpenDropLog();
    void OnClickCloseDropLog();
    void OnOpenFundAddTips();
    void OnCloseFundAddTips();
    void OnClickAiXin();
    void OnClickTask();

private:
    void ShowOpenTime();
    void ShowRewards();
};
