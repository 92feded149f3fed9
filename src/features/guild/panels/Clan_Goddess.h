#pragma once
// The goddess defence page of the activities tab: the boss as a turnable model with its level
// and name, today's window of the activity, its rewards and the enter button, live only while
// the window is open and the guild has not defended the goddess yet.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "features/guild/panels/ClanPageBase.h"

class GuiModelBag;
class Pad_Clan;
class Tog_Active;
class UIButton;
class UIDragRotation;
class UIGrid;
class UILabel;
class UITexture;
struct T_base_scene_monster;
namespace engine {
class GameObject;
}

class Clan_Goddess : public ClanPageBase {
public:
    static constexpr int32_t kActivityId = 79;
    static constexpr int32_t kInstanceMap = 52504;
    static constexpr const char* kBossKey = "722000";

    engine::Ref<UITexture> textureBg, textureTitle;
    engine::Ref<Pad_Clan> mainClan;
    engine::Ref<Tog_Active> TogActive;
    engine::Ref<GuiModelBag> ModeBag;
    engine::Ref<engine::GameObject> DragBg;
    engine::Ref<UILabel> BossName, ActiveTime;
    engine::Ref<UIGrid> RewardGrid;
    engine::Ref<engine::GameObject> BagItem;
    engine::Ref<UILabel> RewdDes, BtnDes1, RewardTitle, Condition;
    engine::Ref<UIButton> EnterButton;
    int32_t START_HOUR = 0, START_MIN = 0, END_HOUR = 0, END_MIN = 0;
    const T_base_scene_monster* curnBossCof = nullptr;
    std::vector<std::string> tempRewardIds;
    engine::Ref<UIDragRotation> _dragRotate;

    void Start() override;
    void OnEnable() override;

    void SetCount() override;
    void LoadMonsterCof();
    void SetBossName(const std::string& id, int32_t level);
    void SpawnMonster(const T_base_scene_monster& mon);
    void OnDragObject(engine::Ref<engine::GameObject> go, engine::Vector2 deltaPos);
    void InitInfo();
    using ClanPageBase::SetButtonName;
    void SetButtonName(bool isOpen);
    void UpDateGoddessState() override;
    void OnClickEnter();
    void OnClose();

    // The entrance action on a loaded model: 10000, then -1 a tenth of a second later.
    static void PlayShowAction(engine::Ref<engine::GameObject> model);

private:
    // The time text for today; true when the window is open.
    bool DrawWindow();
};
