/*
 * Shows one boss of the guild boss page: its model, name, mode, hit points and revive button.
 * SetData supplies the table row and the id that a revive request sends; UpdateBossInfo supplies
 * the current hit points and monster, rebuilds the name and model when the monster changes and
 * passes the living or dead state to UpdateBossState. SelectCard and SetBagModeActive change only
 * how the card is displayed. Taps on the card and on its reward button are forwarded to the
 * Clan_Boss2 page above it, while revive goes straight to the server.
 */
#include "features/guild/panels/tempBossCard.h"

#include <string>

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_monster.h"
#include "config/tables/T_base_scene_monster.h"
#include "config/tables/T_base_yuanzheng.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/guild/CServicesGuild.h"
#include "features/guild/ClanData.h"
#include "features/guild/panels/ClanBossModel.h"
#include "features/guild/panels/ClanPageKit.h"
#include "features/guild/panels/Clan_Boss2.h"
#include "hotfix/Hook.h"
#include "ui/GuiModelBag.h"
#include "ui/UIUtility.h"
#include "uikit/UIButton.h"
#include "ui/UIDragRotation.h"
#include "uikit/UILabel.h"
#include "uikit/UIProgressBar.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"

using engine::Field;
using engine::Method;
using engine::Ref;
using namespace clanpage;

CORV_TYPE(tempBossCard, PageBase, Field("ModeBag", &tempBossCard::ModeBag), Field("BossName", &tempBossCard::BossName),
          Field("ModeLab", &tempBossCard::ModeLab), Field("HpDesLab", &tempBossCard::HpDesLab),
          Field("HpBarLab", &tempBossCard::HpBarLab), Field("ReviveBtnLab", &tempBossCard::ReviveBtnLab),
          Field("KillTexture", &tempBossCard::KillTexture), Field("SelectBg", &tempBossCard::SelectBg),
          Field("SelectKuangBg", &tempBossCard::SelectKuangBg), Field("ProgresBar", &tempBossCard::ProgresBar),
          Field("ReviveBtn", &tempBossCard::ReviveBtn),
          Method("OnClickReliveMonster", &tempBossCard::OnClickReliveMonster),
          Method("OnClickCard", &tempBossCard::OnClickCard),
          Method("OnClickOpenRewardPanel", &tempBossCard::OnClickOpenRewardPanel));

namespace {

// The table is keyed by the id written as text. The result is null while the table is not loaded,
// so callers test it before use.
const T_base_scene_monster* SceneMonster(int id) {
    const auto* table = LoadConfigManager::SceneMonsterContainer;
    return table ? table->dict.Get(std::to_string(id)) : nullptr;
}

const T_base_monster* Monster(int id) {
    const auto* table = LoadConfigManager::MonsterContainer;
    return table ? table->dict.Get(std::to_string(id)) : nullptr;
}

// One loaded callback for every card.
const GuiModelBag::ModelLoaded& CardModelLoaded() {
    static const GuiModelBag::ModelLoaded loaded = &ClanBossModel::OnModelLoaded;
    return loaded;
}

}  // namespace

void tempBossCard::Start() {
    CORV_HOTFIX_HOOK(void, "__tempBossCard__Start_Void__Delegate", this);
    LoadTextureUi(KillTexture, "yijisha", true, {});
    Lang(ReviveBtnLab, "guild", "revive");
}

void tempBossCard::SetData(const T_base_yuanzheng* row) {
    CORV_HOTFIX_HOOK(void, "__tempBossCard__SetData_T_base_yuanzheng_Void__Delegate", this, row);
    // A null row is stored too, but the id and the mode text of the previous row are kept.
    _cofdata = row;
    if (!row) return;
    _yzId = row->YZ_ID;
    Lang(ModeLab, "guild", "mode" + std::to_string(row->MODE));
}

void tempBossCard::UpdateBossInfo(int hp, int monstId) {
    CORV_HOTFIX_HOOK(void, "__tempBossCard__UpdateBossInfo_Int32_Int32_Void__Delegate", this, hp, monstId);
    // Kept for SetBagModeActive, which has to decide later whether the kill mark belongs on the
    // card.
    _curnHp = hp;
    Show(KillTexture, hp < 1);
    // Only a change of monster looks up the tables and spawns a model; a plain hit point update
    // for the same monster skips both and goes on to the bar.
    if (monstId != _oldMonstId) {
        _oldMonstId = monstId;
        _cofSceneMonst = SceneMonster(monstId);
        if (_cofSceneMonst) {
            // The lookup takes two steps: monstId selects a scene monster, and that row's
            // MONSTER_ID selects the monster that holds the level and the full hit points. The
            // model is spawned from the scene row, so it does not depend on the second step.
            if (const T_base_monster* mon = Monster(_cofSceneMonst->MONSTER_ID)) {
                _cofMonst = mon;
                Text(BossName, common::StringFormat::Format(
                                   "Lv.{0} {1}", mon->LEVEL,
                                   common::GameTexts::Language("MonsterName", std::to_string(monstId))));
            }
            SpawnMonster(_cofSceneMonst);
        }
    }
    // Done before the return below, so the revive button and the bar follow the boss's state even
    // when no monster row is known.
    UpdateBossState(hp < 1);
    if (!_cofMonst) return;
    // A full HP of 0 would divide by zero: the bar stays empty.
    const int full = _cofMonst->HP;
    if (full <= 0) engine::LogErrorF("guild ancient boss: monster {} has no hit points", _cofMonst->MONSTER_ID);
    // Both sides are made double first, as an integer division would give 0 for every boss below
    // full health. 5,000,000 of 20,000,000 fills a quarter of the bar.
    const double part = full > 0 ? double(hp) / double(full) : 0.0;
    if (ProgresBar) ProgresBar->SetValue(float(part));
    // The percentage is cut from the exact quotient: 5,800,000 of 20,000,000 is 29, where the
    // floating quotient times 100 lands just below it.
    const int64_t percent = full > 0 ? int64_t(hp) * 100 / full : 0;
    Text(HpDesLab, common::StringFormat::Format(common::GameTexts::Language("guild", "bosshpdes"), int(percent)));
    Text(HpBarLab, UIUtility::GetSuitBagItemNum(hp) + "/" + UIUtility::GetSuitBagItemNum(full));
}

void tempBossCard::UpdateBossState(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__tempBossCard__UpdateBossState_Boolean_Void__Delegate", this, isShow);
    // isShow means that the boss is dead: the revive button then takes the place of the bar, and a
    // living boss has the bar alone.
    Show(ReviveBtn, isShow);
    Show(ProgresBar, !isShow);
    const ClanData* clan = Clan();
    // Leaders and presbyters count as officers. Missing guild data counts as a plain member, so
    // the button is then grey and its label has no outline.
    const bool officer = clan && (clan->selfIsClanLeader() || clan->selfIsClanPresbyter());
    if (ReviveBtn) ExtensionMethods::SetGray(ReviveBtn, !officer);
    if (ReviveBtnLab) ReviveBtnLab->SetEffectStyle(officer ? UILabel::Effect::Outline : UILabel::Effect::None);
}

void tempBossCard::SpawnMonster(const T_base_scene_monster* mon) {
    CORV_HOTFIX_HOOK(void, "__tempBossCard__SpawnMonster_T_base_scene_monster_Void__Delegate", this, mon);
    ClanBossModel::Spawn(ModeBag, mon, LastMonID, dragRotate_, ClanBossModel::kCardScale, CardModelLoaded());
}

void tempBossCard::SelectCard(bool on) {
    CORV_HOTFIX_HOOK(void, "__tempBossCard__SelectCard_Boolean_Void__Delegate", this, on);
    if (SelectBg) SelectBg->SetSpriteName(on ? kSelectedSprite : kUnselectedSprite);
    Show(SelectKuangBg, on);
}

void tempBossCard::SetBagModeActive(bool on) {
    CORV_HOTFIX_HOOK(void, "__tempBossCard__SetBagModeActive_Boolean_Void__Delegate", this, on);
    Show(ModeBag, on);
    // The mark needs both conditions: hiding the model hides it as well, and showing the model
    // brings it back only if the last reported hit points were below 1.
    Show(KillTexture, on && _curnHp < 1);
}

void tempBossCard::OnClickReliveMonster() {
    CORV_HOTFIX_HOOK(void, "__tempBossCard__OnClickReliveMonster_Void__Delegate", this);
    // Greyed for plain members, yet the server decides: the request always goes.
    CServicesGuild::SendReliveMonster(_yzId);
}

void tempBossCard::OnClickCard() {
    CORV_HOTFIX_HOOK(void, "__tempBossCard__OnClickCard_Void__Delegate", this);
    // The page is looked up through the parents at each tap, so the card stores no link to it. A
    // card outside such a page ignores the tap; otherwise it passes itself, which tells the page
    // which boss was chosen.
    if (Ref<Clan_Boss2> page = gameObject()->GetComponentInParent<Clan_Boss2>())
        page->OnClickCard(Ref<tempBossCard>(this));
}

void tempBossCard::OnClickOpenRewardPanel() {
    CORV_HOTFIX_HOOK(void, "__tempBossCard__OnClickOpenRewardPanel_Void__Delegate", this);
    // Takes the same way up as OnClickCard, and passes the card so that the page knows whose
    // rewards to open.
    if (Ref<Clan_Boss2> page = gameObject()->GetComponentInParent<Clan_Boss2>())
        page->OnClickOpenRewardPanel(Ref<tempBossCard>(this));
}
