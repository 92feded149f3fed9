#pragma once
// The guild temple page of the activities tab: the floor ladder, the selected floor's boss as a
// turnable model, its first killer and pass count, the buff those passes give, the first-kill
// and clearance rewards, and the enter button of the floor the member may challenge now.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "features/boss/views/EnterInstanceWait.h"
#include "features/guild/panels/ClanPageBase.h"

class GuiBagItem;
class GuiModelBag;
class HeadControl;
class Tog_Active;
class UIButton;
class UIDragRotation;
class UIGrid;
class UILabel;
class UISprite;
class UITexture;
class clan_activity_boss;
struct T_base_guildboss;
struct T_base_scene_monster;
namespace engine {
class GameObject;
}

class Clan_SingBoss : public ClanPageBase {
public:
    static constexpr const char* kTitleTexture = "guildbossfyzt";
    // The floors' instances need the scene resources of this map.
    static constexpr int kTempleMap = 6001;
    // The list springs to the selected floor this long after it is built.
    static constexpr uint32_t kScrollDelayMs = 300;
    static constexpr float kRowHeight = 140, kScrollX = -243, kSpringStrength = 6;
    // Members of at least this VIP level get the extra buff text.
    static constexpr int kVipBuffLevel = 15;

    engine::Ref<UITexture> textureBg, textureTitle;
    engine::Ref<engine::GameObject> DragBg;
    engine::Ref<Tog_Active> TogActive;
    engine::Ref<HeadControl> firsthead;
    engine::Ref<UIGrid> bossListParent;
    engine::Ref<clan_activity_boss> boss_template;
    engine::Ref<UILabel> boss_info, boss_title, btn_enter_text, firstNull, BuffGetDes, OpenPlayerLab, buff_name,
        buff_desc, firstawardtitle, normalawardtitle, tipstext;
    std::vector<engine::Ref<UILabel>> titelDes;
    engine::Ref<UIButton> btn_enter;
    engine::Ref<UISprite> BuffIcon, buff_Icon;
    engine::Ref<GuiModelBag> modelParent;
    engine::Ref<engine::GameObject> buff, award, tips;
    engine::Ref<GuiBagItem> BagItem;
    engine::Ref<UIGrid> firstawardParent, normalawardParent;

    std::vector<engine::Ref<clan_activity_boss>> bosslist;
    std::vector<const T_base_guildboss*> _sceneMonster;
    const T_base_guildboss* currentBoss = nullptr;
    int LastMonID = 0;
    uint32_t _addTimerId = 0;
    engine::Ref<UIDragRotation> _dragRotate;
    // The enter button while the floor's entry waits for the server: one request at a time, and
    // a wait that ends.
    EnterInstanceWait enterWait;

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    void Init();
    void HandleClanBossList() override;
    void UpdateBossList();
    void SetCurrentBossData(const T_base_guildboss* boss);
    void UpdateBossData();
    void SpawnMonster(const T_base_scene_monster* mon);
    void OnDragObject(engine::Ref<engine::GameObject> go, engine::Vector2 delta);

    void OnClickEnter();
    void OnClickHead();
    void OnClose();
    void OnClickOpenAward();
    void OnClickCloseAward();
    void OnClickOpenBuff();
    void OnClickCloseBuff();
    void OnClickOpenTips();
    void OnClickCloseTips();

    // The buff's two per-pass percentages: the numbers after the first comma of the first two
    // ";" parts of EFFECT_VALUE. A missing part or number reads 0 (logged).
    static void BuffRates(const std::string& effectValue, float& x, float& y);

private:
    // Selects the floor the list was built for and springs the list to it.
    void ScrollToTarget(const T_base_guildboss* target);
};
