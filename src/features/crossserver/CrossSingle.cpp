/*
 * Runs the entry page of the cross-server single challenge. Setup clones and fills the
 * ranking-reward rows; each enabling then refreshes the time window, rewards and title from
 * configuration and asks the server for the first-place player, whose model and name UpdateModel
 * fills in when it is given the reply. The window's result stays in _canin, which the enter button
 * consults before the map and team checks. The window logic, the day names and the two refusal
 * texts are shared with the cross-server boss page, so changes there show here too.
 */
#include "features/crossserver/CrossSingle.h"

#include <string>

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "common/TimerManager.h"
#include "common/UtilityTools.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_common_reward.h"
#include "config/tables/T_base_cross_single.h"
#include "config/tables/T_base_daily_activity.h"
#include "config/tables/T_base_title.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/crossserver/CrossServerBoss.h"
#include "features/crossserver/CrossTimeWindow.h"
#include "features/pvp/CServicesCross.h"
#include "features/pvp/PvpData.h"
#include "features/role/BagTitle.h"
#include "features/team/Pad_TeamData.h"
#include "hotfix/Hook.h"
#include "protocol/proto/cross.pb.h"
#include "resources/downloads/SectionUpdateManager.h"
#include "session/LoginSession.h"
#include "ui/GuiModelBag.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "world/effects/audio/AudioManager.h"
#include "world/entity/ModelEquipInfo.h"

using engine::Field;
using engine::Method;
using engine::Ref;

CORV_TYPE(CrossSingle, PageBase, Field("EnterBtn", &CrossSingle::EnterBtn), Field("Prestige", &CrossSingle::Prestige),
          Field("PrestigeIcon", &CrossSingle::PrestigeIcon), Field("TimeLab", &CrossSingle::TimeLab),
          Field("RankName", &CrossSingle::RankName), Field("tempBagitem", &CrossSingle::tempBagitem),
          Field("RewardGrid", &CrossSingle::RewardGrid), Field("ModelParent", &CrossSingle::ModelParent),
          Field("TipPanel", &CrossSingle::TipPanel), Field("TipMask", &CrossSingle::TipMask),
          Field("RankPanel", &CrossSingle::RankPanel), Field("RankMask", &CrossSingle::RankMask),
          Field("RankGrid", &CrossSingle::RankGrid), Field("tempRank", &CrossSingle::tempRank),
          Field("TipLab", &CrossSingle::TipLab), Field("TipBtnLab", &CrossSingle::TipBtnLab),
          Field("RankBtnLab", &CrossSingle::RankBtnLab), Field("RightTitleLab", &CrossSingle::RightTitleLab),
          Field("RightTitleCont", &CrossSingle::RightTitleCont), Field("RightTitleLab2", &CrossSingle::RightTitleLab2),
          Field("EnterBtnLab", &CrossSingle::EnterBtnLab), Field("RankTitleLab", &CrossSingle::RankTitleLab),
          Field("RankTipLab", &CrossSingle::RankTipLab), Method("OnClickEnterBtn", &CrossSingle::OnClickEnterBtn),
          Method("OnClickTipBtn", &CrossSingle::OnClickTipBtn), Method("OnClickRankBtn", &CrossSingle::OnClickRankBtn));

namespace {

std::string Single(const std::string& key) { return common::GameTexts::Language("crosssingle", key); }

void SingleClick() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}

void MidPop(const std::string& text) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}

const T_base_daily_activity* SingleActivity() {
    const auto* table = LoadConfigManager::DailyActivityContainer;
    return table ? table->dict.Get(CrossSingle::kActivity) : nullptr;
}

// Makes a tap on the mask close its panel. The handler keeps its own Ref to the panel and tests it
// at the tap, so it needs nothing from the page; without a mask no handler is set.
void HideOnClick(const Ref<engine::GameObject>& mask, Ref<engine::GameObject> panel) {
    if (!mask) return;
    UIEventListener::Get(mask)->onClick = [panel](Ref<engine::GameObject>) {
        if (panel) panel->SetActive(false);
    };
}

}  // namespace

// Looks the parts up by child name, so renaming "rank", "grid" or "item" in the row template
// breaks the link. A part not found stays unset. The item found here is the row's own reward
// template, separate from the page's tempBagitem.
CrossSingle::TempRank::TempRank(Ref<engine::GameObject> go) : Go(go) {
    if (!go) return;
    if (Ref<engine::Transform> t = go->transform()->Find("rank")) Rank = t->gameObject()->GetComponent<UILabel>();
    if (Ref<engine::Transform> t = go->transform()->Find("grid")) Grid = t->gameObject()->GetComponent<UIGrid>();
    if (Ref<engine::Transform> t = go->transform()->Find("item")) tempBagitem = t->gameObject();
}

void CrossSingle::TempRank::SetInfo(int32_t rank, int32_t rwdid) {
    CORV_HOTFIX_HOOK(void, "__CrossSingle_TempRank__SetInfo_Int32_Int32_Void__Delegate", this, rank, rwdid);
    if (Rank) Rank->SetText(common::StringFormat::Format(Single("rankindex"), std::to_string(rank)));
    const auto* rewards = LoadConfigManager::CommonRewardContainer;
    // This table is keyed by text, unlike the title and activity tables, so reward 12 is looked up
    // as "12".
    const T_base_common_reward* row = rewards ? rewards->dict.Get(std::to_string(rwdid)) : nullptr;
    if (!row) return;  // the grid keeps what it showed
    UtilityTools::AddRewardToGrid(tempBagitem, row->REWARD, Grid, true, false, "", false);
}

void CrossSingle::Awake() {
    CORV_HOTFIX_HOOK(void, "__CrossSingle__Awake_Void__Delegate", this);
    PageBase::Awake();
    // Stops a repeated Awake from running InitPage and the refill again; PageBase::Awake above
    // still runs.
    if (_inited) return;
    _inited = true;
    InitPage();
    // The rows exist by now and are filled once more, as the page always did.
    InitRankData();
}

void CrossSingle::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__CrossSingle__InitGameObject_Void__Delegate", this);
    PageBase::InitGameObject();
    HideOnClick(TipMask, TipPanel);
    HideOnClick(RankMask, RankPanel);
    InitRankData();
}

void CrossSingle::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__CrossSingle__InitLanguage_Void__Delegate", this);
    PageBase::InitLanguage();
    // Fixed captions only. TimeLab, RankName and Prestige are not listed because SetTimeLab,
    // UpdateModel and UpdateData write them from data.
    const std::pair<Ref<UILabel> CrossSingle::*, const char*> labels[] = {
        {&CrossSingle::TipLab, "TipLab"},         {&CrossSingle::TipBtnLab, "TipBtnLab"},
        {&CrossSingle::RankBtnLab, "RankBtnLab"}, {&CrossSingle::RightTitleLab, "RightTitleLab"},
        {&CrossSingle::RightTitleCont, "RightTitleCont"}, {&CrossSingle::RightTitleLab2, "RightTitleLab2"},
        {&CrossSingle::EnterBtnLab, "EnterBtnLab"}, {&CrossSingle::RankTitleLab, "RankTitleLab"},
        {&CrossSingle::RankTipLab, "RankTipLab"}};
    for (const auto& [field, key] : labels)
        if (const Ref<UILabel>& lab = this->*field) lab->SetText(Single(key));
}

void CrossSingle::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__CrossSingle__OnEnable_Void__Delegate", this);
    SetTimeLab();
    UpdateData();
    // Sent on each enabling, whether or not the activity is open. Until a reply is passed to
    // UpdateModel, the first-place model and name stay as they were.
    CServicesCross::SendGetCrossSingleFirst();
}

void CrossSingle::SetTimeLab() {
    CORV_HOTFIX_HOOK(void, "__CrossSingle__SetTimeLab_Void__Delegate", this);
    _canin = crossserver::ShowWindow(kActivity, &CrossSingle::GetDayString, TimeLab, EnterBtn, EnterBtnLab);
}

void CrossSingle::UpdateData() {
    CORV_HOTFIX_HOOK(void, "__CrossSingle__UpdateData_Void__Delegate", this);
    if (const T_base_daily_activity* act = SingleActivity())
        UtilityTools::AddRewardToGrid(tempBagitem, act->REWARD_INFO, RewardGrid, true, false, "", false);
    // The title on show is itself configured: constant 2422 holds the id of a row in the title
    // table.
    const int32_t titleId = LoadConfigManager::GetCommonConstant(kTitleConstant);
    const auto* titles = LoadConfigManager::TitleContainer;
    const T_base_title* title = titles ? titles->dict.Get(titleId) : nullptr;
    if (!title) {
        if (Prestige) Prestige->SetText("");
        if (PrestigeIcon) PrestigeIcon->gameObject()->SetActive(true);
        return;
    }
    // Category 2 is a picture title, category 1 a text title. Each branch clears or hides the
    // other form, so the two are not shown together. Any other category leaves both widgets
    // untouched.
    if (title->CATEGORY == 2) {
        if (Prestige) Prestige->SetText("");
        if (PrestigeIcon) {
            PrestigeIcon->gameObject()->SetActive(true);
            PrestigeIcon->SetSpriteName(title->ICON);
            // Has to follow SetSpriteName, since it sizes the widget to the sprite now set.
            PrestigeIcon->MakePixelPerfect();
        }
    } else if (title->CATEGORY == 1) {
        if (PrestigeIcon) PrestigeIcon->gameObject()->SetActive(false);
        BagTitle::SetTitleNameShow(Prestige.get(), title);
    }
}

// Fills one row per entry of the reward text, where ';' parts the entries and ',' parts the rank
// from its reward id: "1,501;2,502" gives SetInfo(1, 501) and SetInfo(2, 502). Awake calls it a
// second time; the rows are reused then, not doubled.
void CrossSingle::InitRankData() {
    CORV_HOTFIX_HOOK(void, "__CrossSingle__InitRankData_Void__Delegate", this);
    const auto* table = LoadConfigManager::CrossSingleContainer;
    // The last row of the table is the one used; a missing or empty table gives an empty text.
    const std::string reward = table && !table->list.empty() ? table->list.back().RANK_REWARD : std::string();
    // Empty text is turned into no entries here instead of being split, so all existing rows get
    // hidden below.
    const std::vector<std::string> entries = reward.empty() ? std::vector<std::string>{} : config::SplitKeep(reward, ';');
    while (_tempRankList.size() < entries.size() && tempRank && RankGrid)
        _tempRankList.emplace_back(engine::Instantiate(tempRank, RankGrid->transform()));
    for (size_t k = 0; k < _tempRankList.size(); ++k) {
        TempRank& row = _tempRankList[k];
        if (!row.Go) continue;
        // Surplus rows are kept but hidden: four rows and three entries hide the row at index 3,
        // and a longer list later shows it again.
        if (k >= entries.size()) {
            row.Go->SetActive(false);
            continue;
        }
        row.Go->SetActive(true);
        const std::vector<std::string> pieces = config::SplitKeep(entries[k], ',');
        // A rank without a reward key keeps the row as it was.
        if (pieces.size() >= 2) row.SetInfo(ExtensionMethods::ToInt(pieces[0]), ExtensionMethods::ToInt(pieces[1]));
    }
    if (RankGrid) RankGrid->Reposition();
}

void CrossSingle::UpdateModel(const Com::Message::S_GET_CROSS_SINGLE_FIRST& msg) {
    CORV_HOTFIX_HOOK(void, "__CrossSingle__UpdateModel_S_GET_CROSS_SINGLE_FIRST_Void__Delegate", this, &msg);
    // Without facade info there is nothing to build a model from, so the model is hidden and a
    // name left by an earlier reply is cleared.
    if (!msg.has_facadeinfo()) {
        if (ModelParent) ModelParent->gameObject()->SetActive(false);
        if (RankName) RankName->SetText("");
        return;
    }
    if (ModelParent) {
        ModelParent->gameObject()->SetActive(true);
        ModelParent->SpawnGuiCharModel(UIUtility::GetModelEquipInfo(msg), kModelScale, nullptr, 0, 0);
    }
    // The server number is the player id divided by CrossNum, the remainder being dropped: if
    // CrossNum were 1000, id 12345 would give server 12. The label then reads "[server name]player
    // name".
    if (RankName)
        RankName->SetText("[" + LoginSession::GetServerName(msg.playerid() / PvpData::CrossNum) + "]" + msg.name());
}

std::string CrossSingle::GetDayString(int32_t i) {
    CORV_HOTFIX_HOOK(std::string, "__CrossSingle__GetDayString_Int32_String__Delegate", nullptr, i);
    return CrossServerBoss::GetDayString(i);
}

bool CrossSingle::IsMapContains() {
    CORV_HOTFIX_HOOK(bool, "__CrossSingle__IsMapContains_Boolean__Delegate", nullptr);
    // Both checks run, so one tap queues both downloads.
    const bool first = SectionUpdateManager::isContainsMapRes(kMaps[0]);
    const bool second = SectionUpdateManager::isContainsMapRes(kMaps[1]);
    return first && second;
}

void CrossSingle::OnClickEnterBtn() {
    CORV_HOTFIX_HOOK(void, "__CrossSingle__OnClickEnterBtn_Void__Delegate", this);
    if (!_canin) {
        MidPop(common::GameTexts::Language("crossserver", "notimetip"));
        SingleClick();
        return;
    }
    // Ends the tap with no tip and no click sound. Unlike on the boss page, the maps are checked
    // before the team and with no dialog in between, so the tap alone can queue the downloads.
    if (!IsMapContains()) return;
    if (Pad_TeamData::Instance().SelfHasTeam()) {
        MidPop(common::GameTexts::Language("crossserver", "teamtip"));
        SingleClick();
        return;
    }
    CServicesCross::SendCrossEnter(kActivity, kRoom);
    SingleClick();
}

void CrossSingle::OnClickTipBtn() {
    CORV_HOTFIX_HOOK(void, "__CrossSingle__OnClickTipBtn_Void__Delegate", this);
    if (TipPanel) TipPanel->SetActive(true);
    SingleClick();
}

void CrossSingle::OnClickRankBtn() {
    CORV_HOTFIX_HOOK(void, "__CrossSingle__OnClickRankBtn_Void__Delegate", this);
    // InitRankData has filled the rows during setup, so showing the panel is enough.
    if (RankPanel) RankPanel->SetActive(true);
    SingleClick();
}
