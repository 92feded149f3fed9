/*
 * Runs the entry page of the cross-server boss activity, from showing its opening hours to sending
 * the enter request. Enabling the page reads the time window into _canin, and that flag decides
 * whether player counts are requested and whether the enter button goes on to its dialog. Room and
 * boss choices arrive through toggle handlers that read UIToggle::current and take an id from the
 * toggle object's name, so names, toggle groups and id constants must agree. Boss rows and room
 * counts come from PvpData, the rare rewards from the daily-activity row.
 */
#include "features/crossserver/CrossServerBoss.h"

#include <optional>
#include <string>

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "common/TimerManager.h"
#include "common/UtilityTools.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_daily_activity.h"
#include "config/tables/T_base_modelshow.h"
#include "config/tables/T_base_scene_monster.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/crossserver/CrossTimeWindow.h"
#include "features/pvp/CServicesCross.h"
#include "features/pvp/CrossServerBossData.h"
#include "features/pvp/PvpData.h"
#include "features/team/Pad_TeamData.h"
#include "hotfix/Hook.h"
#include "resources/downloads/SectionUpdateManager.h"
#include "ui/GuiModelBag.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UIToggle.h"
#include "world/effects/audio/AudioManager.h"

using engine::Field;
using engine::Method;
using engine::Ref;

// Publishes the widgets and the toggle and click handlers by name, which is how the template's
// bindings find them; renaming a member must keep its string here. Runtime state such as _canin,
// _enterID and _monList is left out because the code fills it itself.
CORV_TYPE(CrossServerBoss, PageBase, Field("RareGrid", &CrossServerBoss::RareGrid),
          Field("tempBagitem", &CrossServerBoss::tempBagitem), Field("MonNum", &CrossServerBoss::MonNum),
          Field("EnterBtn", &CrossServerBoss::EnterBtn), Field("TipPanel", &CrossServerBoss::TipPanel),
          Field("TipMask", &CrossServerBoss::TipMask), Field("MonListPanel", &CrossServerBoss::MonListPanel),
          Field("MonListGrid", &CrossServerBoss::MonListGrid), Field("tempMon", &CrossServerBoss::tempMon),
          Field("ModelParent", &CrossServerBoss::ModelParent), Field("SpecialGrid", &CrossServerBoss::SpecialGrid),
          Field("DropGrid", &CrossServerBoss::DropGrid), Field("BossTipLab", &CrossServerBoss::BossTipLab),
          Field("RightTitleLab", &CrossServerBoss::RightTitleLab), Field("RightTitleLab2", &CrossServerBoss::RightTitleLab2),
          Field("RightDesLab", &CrossServerBoss::RightDesLab), Field("MonListLab", &CrossServerBoss::MonListLab),
          Field("HelpTipLab", &CrossServerBoss::HelpTipLab), Field("TimeLab", &CrossServerBoss::TimeLab),
          Field("EnterBtnLab", &CrossServerBoss::EnterBtnLab), Field("MonTitle1", &CrossServerBoss::MonTitle1),
          Field("MonTitle2", &CrossServerBoss::MonTitle2), Field("MonTitle3", &CrossServerBoss::MonTitle3),
          Field("MonTip", &CrossServerBoss::MonTip), Field("TipLab", &CrossServerBoss::TipLab),
          Method("OnChangeToggleValue", &CrossServerBoss::OnChangeToggleValue),
          Method("OnChangeMonToggle", &CrossServerBoss::OnChangeMonToggle),
          Method("OnClickShowMonBtn", &CrossServerBoss::OnClickShowMonBtn),
          Method("OnClickTipBtn", &CrossServerBoss::OnClickTipBtn),
          Method("OnClickEnterBtn", &CrossServerBoss::OnClickEnterBtn),
          Method("CloseMonListPanel", &CrossServerBoss::CloseMonListPanel));

namespace {

std::string Cross(const std::string& key) { return common::GameTexts::Language("crossserver", key); }

void Click() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}

void Pop(const std::string& text) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}

// The cancel of the entry dialog.
void Nothing() {}

const T_base_daily_activity* Activity() {
    const auto* table = LoadConfigManager::DailyActivityContainer;
    return table ? table->dict.Get(CrossServerBoss::kActivity) : nullptr;
}

std::vector<std::optional<RewardItem>> Optional(const std::vector<RewardItem>& list) {
    return std::vector<std::optional<RewardItem>>(list.begin(), list.end());
}

}  // namespace

void CrossServerBoss::Awake() {
    CORV_HOTFIX_HOOK(void, "__CrossServerBoss__Awake_Void__Delegate", this);
    PageBase::Awake();
    // PageBase::Awake runs on each call, but the flag lets InitPage through once, so a repeated
    // Awake does not set the page up again.
    if (_inited) return;
    _inited = true;
    InitPage();
}

void CrossServerBoss::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__CrossServerBoss__InitGameObject_Void__Delegate", this);
    PageBase::InitGameObject();
    InitMonList();
    if (TipMask) {
        Ref<CrossServerBoss> self(this);
        UIEventListener::Get(TipMask)->onClick = [self](Ref<engine::GameObject>) {
            if (self && self->TipPanel) self->TipPanel->SetActive(false);
        };
    }
    UpdateRightDetail();
}

void CrossServerBoss::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__CrossServerBoss__InitLanguage_Void__Delegate", this);
    PageBase::InitLanguage();
    // Pairs each caption's member pointer with its text key, which equals the field name. TimeLab
    // and MonNum are not listed because SetTimeLab and UpdateCrossRoomNum write their texts.
    const std::pair<Ref<UILabel> CrossServerBoss::*, const char*> labels[] = {
        {&CrossServerBoss::BossTipLab, "BossTipLab"}, {&CrossServerBoss::RightTitleLab, "RightTitleLab"},
        {&CrossServerBoss::RightTitleLab2, "RightTitleLab2"}, {&CrossServerBoss::RightDesLab, "RightDesLab"},
        {&CrossServerBoss::MonListLab, "MonListLab"}, {&CrossServerBoss::HelpTipLab, "HelpTipLab"},
        {&CrossServerBoss::EnterBtnLab, "EnterBtnLab"}, {&CrossServerBoss::MonTitle1, "MonTitle1"},
        {&CrossServerBoss::MonTitle2, "MonTitle2"}, {&CrossServerBoss::MonTitle3, "MonTitle3"},
        {&CrossServerBoss::MonTip, "MonTip"}, {&CrossServerBoss::TipLab, "TipLab"}};
    for (const auto& [field, key] : labels)
        if (const Ref<UILabel>& lab = this->*field) lab->SetText(Cross(key));
}

void CrossServerBoss::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__CrossServerBoss__OnEnable_Void__Delegate", this);
    // Must come first: it sets the _canin tested next. While open, only a request for the player
    // numbers is sent and the count labels keep their text for now; while closed, the stored
    // counts are reset and the labels redrawn at once.
    SetTimeLab();
    if (_canin) {
        CServicesCross::SendCrossBossGetPlayerNum();
        return;
    }
    PvpData::Instance().ResetRoomNum();
    UpdateCrossRoomNum();
}

void CrossServerBoss::SetTimeLab() {
    CORV_HOTFIX_HOOK(void, "__CrossServerBoss__SetTimeLab_Void__Delegate", this);
    // Keeps the answer for later: OnEnable and OnClickEnterBtn go by this stored value, not by the
    // clock at the moment of the click.
    _canin = crossserver::ShowWindow(kActivity, &CrossServerBoss::GetDayString, TimeLab, EnterBtn, EnterBtnLab);
}

void CrossServerBoss::UpdateCrossRoomNum() {
    CORV_HOTFIX_HOOK(void, "__CrossServerBoss__UpdateCrossRoomNum_Void__Delegate", this);
    const PvpData& pvp = PvpData::Instance();
    // Rooms count from 1 and the label array from 0, so MonNum[2] shows room 3. The array's length
    // sets how many rooms are drawn.
    for (size_t k = 0; k < MonNum.size(); ++k)
        if (MonNum[k])
            MonNum[k]->SetText(common::StringFormat::Format(Cross("MonNum"), std::to_string(pvp.GetRoomNum(int32_t(k) + 1))));
}

// Brings the rows in line with the boss list and can run again: existing rows are reused, missing
// ones are cloned from tempMon, and surplus ones are hidden rather than destroyed.
void CrossServerBoss::InitMonList() {
    CORV_HOTFIX_HOOK(void, "__CrossServerBoss__InitMonList_Void__Delegate", this);
    const std::vector<const CrossServerBossData*>& bosses = PvpData::Instance().GetCrossBossList();
    while (_monList.size() < bosses.size() && tempMon && MonListGrid) {
        Ref<engine::GameObject> go = engine::Instantiate(tempMon->gameObject(), MonListGrid->transform());
        // Stored even when the clone has no UISprite. The loop counts stored entries, so leaving a
        // null out would keep it cloning without end; the null is skipped below.
        _monList.push_back(go->GetComponent<UISprite>());
    }
    for (size_t k = 0; k < _monList.size(); ++k) {
        const Ref<UISprite>& sprite = _monList[k];
        if (!sprite) continue;
        // With five rows and three bosses, the rows at index 3 and 4 are hidden here. A null boss
        // entry hides its row as well.
        if (k >= bosses.size() || !bosses[k]) {
            sprite->gameObject()->SetActive(false);
            continue;
        }
        const CrossServerBossData& boss = *bosses[k];
        sprite->gameObject()->SetActive(true);
        // The name is data, not a caption: OnChangeMonToggle turns it back into the boss id. It
        // has to be set before the first row is selected further down.
        sprite->gameObject()->SetName(std::to_string(boss.SceneMonID));
        // A boss without a scene-monster row keeps the template's banner and shows its name only.
        if (boss.MonConfig) sprite->SetSpriteName(boss.MonConfig->BOSS_BANNER);
        if (sprite->transform()->childCount() > 0)
            if (Ref<UILabel> lab = sprite->transform()->GetChild(0)->gameObject()->GetComponent<UILabel>())
                lab->SetText(boss.MonName);
        if (k == 0)
            if (Ref<UIToggle> toggle = sprite->gameObject()->GetComponent<UIToggle>()) {
                // OnChangeMonToggle takes its toggle from UIToggle::current, so the direct call
                // needs it pointed at this row. The former value is put back so that a toggle
                // callback already under way still finds its own.
                UIToggle* before = UIToggle::current;
                UIToggle::current = toggle.get();
                toggle->Set(true, true);
                OnChangeMonToggle();
                UIToggle::current = before;
            }
    }
    if (MonListGrid) MonListGrid->Reposition();
}

void CrossServerBoss::OnChangeMonToggle() {
    CORV_HOTFIX_HOOK(void, "__CrossServerBoss__OnChangeMonToggle_Void__Delegate", this);
    UIToggle* toggle = UIToggle::current;
    // Switching a boss off is ignored, as is a toggle of another group, so a change of selection
    // is handled just for the one switched on.
    if (!toggle || !toggle->value() || toggle->group != kBossGroup) return;
    _curMonTog = ExtensionMethods::ToInt(toggle->gameObject()->name());
    UpdateMonDetail();
}

void CrossServerBoss::UpdateMonDetail() {
    CORV_HOTFIX_HOOK(void, "__CrossServerBoss__UpdateMonDetail_Void__Delegate", this);
    const CrossServerBossData* boss = PvpData::Instance().GetCrossBossData(_curMonTog);
    // An id with no boss data leaves the previous rewards and model on show.
    if (!boss) return;
    const auto special = Optional(boss->SpecialRwd);
    const auto drop = Optional(boss->DropRwd);
    UtilityTools::AddRewardToGrid(tempBagitem, special, SpecialGrid, true, false, "", "", "", nullptr);
    UtilityTools::AddRewardToGrid(tempBagitem, drop, DropGrid, true, false, "", "", "", nullptr);
    const T_base_modelshowContainer* shows = LoadConfigManager::ModelShowContainer;
    if (const T_base_modelshow* show = shows ? shows->dic.Get(boss->ModelID) : nullptr; show && ModelParent)
        ModelParent->SpawnNuiModel(*show, 0, nullptr);
}

void CrossServerBoss::UpdateRightDetail() {
    CORV_HOTFIX_HOOK(void, "__CrossServerBoss__UpdateRightDetail_Void__Delegate", this);
    if (const T_base_daily_activity* act = Activity())
        UtilityTools::AddRewardToGrid(tempBagitem, act->REWARD_INFO, RareGrid, true, false, "", false);
}

std::string CrossServerBoss::GetDayString(int32_t i) {
    CORV_HOTFIX_HOOK(std::string, "__CrossServerBoss__GetDayString_Int32_String__Delegate", nullptr, i);
    // 1 is Sunday's own text, the others "Number" i - 1.
    if (i == 1) return common::GameTexts::Language("common", "Day2");
    // Days run from 1 for Sunday, so 2 (Monday) reads "Number1" and 7 (Saturday) reads "Number6".
    return common::GameTexts::Language("common", "Number" + std::to_string(i - 1));
}

bool CrossServerBoss::IsMapContains(int32_t enterID) {
    CORV_HOTFIX_HOOK(bool, "__CrossServerBoss__IsMapContains_Int32_Boolean__Delegate", nullptr, enterID);
    // Guards the array index: rooms 1 to 4 map to entries 0 to 3, so room 3 asks for map 52508.
    // Any other number is refused before a map check is made.
    if (enterID < 1 || enterID > 4) return false;
    return getResBool(kRoomMaps[enterID - 1]);
}

bool CrossServerBoss::getResBool(int32_t mapID) {
    CORV_HOTFIX_HOOK(bool, "__CrossServerBoss__getResBool_Int32_Boolean__Delegate", nullptr, mapID);
    return SectionUpdateManager::isContainsMapRes(mapID);
}

void CrossServerBoss::OnChangeToggleValue() {
    CORV_HOTFIX_HOOK(void, "__CrossServerBoss__OnChangeToggleValue_Void__Delegate", this);
    UIToggle* toggle = UIToggle::current;
    if (toggle && toggle->value() && toggle->group == kRoomGroup) {
        CurrentToggleIndex = ExtensionMethods::ToInt(toggle->gameObject()->name());
        // The room is the position of the name in kRoomToggles plus one: 680521 sits at index 2
        // and gives room 3. A name outside the list leaves _enterID as it was.
        for (int32_t room = 0; room < 4; ++room)
            if (CurrentToggleIndex == kRoomToggles[room]) _enterID = room + 1;
    }
    Click();
}

void CrossServerBoss::OnClickShowMonBtn() {
    CORV_HOTFIX_HOOK(void, "__CrossServerBoss__OnClickShowMonBtn_Void__Delegate", this);
    OpenMonListPanel();
    Click();
}

void CrossServerBoss::OpenMonListPanel() {
    CORV_HOTFIX_HOOK(void, "__CrossServerBoss__OpenMonListPanel_Void__Delegate", this);
    if (MonListPanel) MonListPanel->SetActive(true);
}

void CrossServerBoss::CloseMonListPanel() {
    CORV_HOTFIX_HOOK(void, "__CrossServerBoss__CloseMonListPanel_Void__Delegate", this);
    if (MonListPanel) MonListPanel->SetActive(false);
    Click();
}

void CrossServerBoss::OnClickTipBtn() {
    CORV_HOTFIX_HOOK(void, "__CrossServerBoss__OnClickTipBtn_Void__Delegate", this);
    if (TipPanel) TipPanel->SetActive(true);
    Click();
}

void CrossServerBoss::OnClickEnterBtn() {
    CORV_HOTFIX_HOOK(void, "__CrossServerBoss__OnClickEnterBtn_Void__Delegate", this);
    Click();
    // Time and team are checked before the dialog; the map check waits for the confirmation, so
    // cancelling the dialog starts no download.
    if (!_canin) {
        Pop(Cross("notimetip"));
        return;
    }
    if (Pad_TeamData::Instance().SelfHasTeam()) {
        Pop(Cross("teamtip"));
        return;
    }
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!tips) return;
    // Copied so that the request goes to the room named in the dialog, even if another toggle is
    // picked while it is open. The callback captures just this number and uses static members, so
    // it does not depend on the page still existing.
    const int32_t room = _enterID;
    tips->ShowDialogTip(
        common::StringFormat::Format(Cross("entertip"), Cross("roomname" + std::to_string(room))),
        [room] {
            // Missing map resources: the check has queued their download and opened the loading panel.
            if (IsMapContains(room)) CServicesCross::SendCrossEnter(kActivity, room);
        },
        &Nothing);
}
