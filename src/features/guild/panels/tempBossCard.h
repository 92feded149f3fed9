#pragma once
// One ancient boss card of the ancient boss page: the boss model, level and name, its mode, the
// hit-point bar, the killed stamp and, when killed, the revive button. The card's own buttons
// call back into the page with the card.
#include <cstdint>

#include "engine/object/Ref.h"
#include "hotfix/Hook.h"
#include "ui/PageBase.h"

class GuiModelBag;
class UIButton;
class UIDragRotation;
class UILabel;
class UIProgressBar;
class UISprite;
class UITexture;
struct T_base_monster;
struct T_base_scene_monster;
struct T_base_yuanzheng;
namespace engine {
class GameObject;
}

class tempBossCard : public PageBase {
public:
    static constexpr const char* kSelectedSprite = "BOSS框选中";
    static constexpr const char* kUnselectedSprite = "BOSS框未选中";

    void Start() override;

    int YzId() const {
        CORV_HOTFIX_HOOK(int, "__tempBossCard__YzId_Int32__Delegate", this);
        return _yzId;
    }
    void SetData(const T_base_yuanzheng* row);
    void UpdateBossInfo(int hp, int monstId);
    void UpdateBossState(bool isShow);
    void SpawnMonster(const T_base_scene_monster* mon);
    void SelectCard(bool on);
    void SetBagModeActive(bool on);
    void OnClickReliveMonster();
    // The card's own buttons: they hand the card to its page.
    void OnClickCard();
    void OnClickOpenRewardPanel();

    engine::Ref<GuiModelBag> ModeBag;
    engine::Ref<UILabel> BossName, ModeLab, HpDesLab, HpBarLab, ReviveBtnLab;
    engine::Ref<UITexture> KillTexture;
    engine::Ref<UISprite> SelectBg;
    engine::Ref<engine::GameObject> SelectKuangBg;
    engine::Ref<UIProgressBar> ProgresBar;
    engine::Ref<UIButton> ReviveBtn;
    int LastMonID = 0;

    const T_base_yuanzheng* _cofdata = nullptr;
    const T_base_scene_monster* _cofSceneMonst = nullptr;
    const T_base_monster* _cofMonst = nullptr;
    int _yzId = 0;
    int _curnHp = 0;
    int _oldMonstId = 0;

private:
    engine::Ref<UIDragRotation> dragRotate_;
};
