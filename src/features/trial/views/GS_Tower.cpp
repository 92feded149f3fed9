/*
 * Fills the guide page of a hero-trial floor and answers whether the floor is over. OnEnterTower
 * stores the floor id and end time, then UpdateItem writes the texts that depend on both.
 * InitMonDetail sets the wave counters and OnSynHeroMonsterDetail moves them on; both hand the
 * kill list to UpdateMonsterDetail, which keeps a copy for IsFinish. Update ticks the clock, and
 * IsFinish reads the same remaining time, so the page must keep running for a timeout to be
 * noticed.
 */
#include "features/trial/views/GS_Tower.h"

#include <string>

#include "common/CorvEventFrame/PostUi.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "common/TimerManager.h"
#include "common/UtilityTools.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_hero.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/mainui/Pad_MainGUI.h"
#include "features/trial/views/Pad_Challenge.h"
#include "features/trial/views/TrialViewKit.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/MainGuiEvents.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "uikit/TweenPosition.h"
#include "uikit/UILabel.h"
#include "uikit/UITable.h"
#include "uikit/UIWidget.h"
#include "world/scene/CServicesMap.h"

using engine::Field;
using engine::Method;
using engine::Ref;

// These are the fields the header lists as set by the template, plus the two click handlers. The
// state fields stay out, so a new widget field needs an entry here as well as a declaration.
CORV_TYPE(GS_Tower, PageBase, Field("TitleBg", &GS_Tower::TitleBg), Field("DescBg", &GS_Tower::DescBg),
          Field("timeLabel", &GS_Tower::timeLabel), Field("title", &GS_Tower::title),
          Field("nameLab", &GS_Tower::nameLab), Field("desc", &GS_Tower::desc), Field("descName", &GS_Tower::descName),
          Field("award_items_parent", &GS_Tower::award_items_parent), Field("tips", &GS_Tower::tips),
          Field("tips_label", &GS_Tower::tips_label), Field("InfobgObj", &GS_Tower::InfobgObj),
          Field("LeaveBtn", &GS_Tower::LeaveBtn), Field("FloorName", &GS_Tower::FloorName),
          Field("MonDetails", &GS_Tower::MonDetails), Field("MonTable", &GS_Tower::MonTable), Field("LeftTogWgt", &GS_Tower::LeftTogWgt),
          Method("OnClickInfo", &GS_Tower::OnClickInfo), Method("OnClickExit", &GS_Tower::OnClickExit));

namespace {

// The main screen's auto-play start and its expand request.
constexpr auto kTowerAutoGame = MainGuiEvents::AutoGame;
constexpr auto kTowerAppExpand = MainGuiEvents::AppExpand;

// The cast drops the fraction, so 59.7 seconds is formatted as 59.
std::string TimeLeft(float seconds) { return UtilityTools::ConvertIntToTimeFormat(int32_t(seconds), 1); }

// Null when the hero table is not loaded or has no row for the id; callers must test the result
// before reading it.
const T_base_hero* HeroRow(int32_t id) {
    const auto* table = LoadConfigManager::HeroContainer;
    return table ? table->Dic.Get(id) : nullptr;
}

}  // namespace

void GS_Tower::Start() {
    CORV_HOTFIX_HOOK(void, "__GS_Tower__Start_Void__Delegate", this);
    PageBase::Start();
    // A notched screen moves the left widget once.
    if (PadHost::isAppleX && !movedForNotch && LeftTogWgt) {
        // The shift is added to the present anchor, so a second run would move the widget 200
        // instead of 100; movedForNotch prevents that.
        LeftTogWgt->leftAnchor.absolute += 100;
        movedForNotch = true;
    }
}

// The time argument is the end moment in server seconds, not a duration: an end of 1600 at server
// second 1000 leaves 600 on the clock. The id and remaining time have to be stored before
// UpdateItem, which reads both.
void GS_Tower::OnEnterTower(int32_t id, int32_t time) {
    CORV_HOTFIX_HOOK(void, "__GS_Tower__OnEnterTower_Int32_Int32_Void__Delegate", this, id, time);
    _endTime = time;
    _id = id;
    _remainTime = float(time - TimerManager::Main().GetServerSeconds());
    // Cleared first so that an id without a row does not leave the previous floor's name standing.
    trialviews::SetText(FloorName, "");
    if (const T_base_hero* row = HeroRow(id)) {
        curJct = row;
        trialviews::SetText(FloorName, trialviews::HeroText("type" + std::to_string(row->TYPE)) +
                                           common::StringFormat::Format(trialviews::HeroText("floor"), row->FLOOR));
    }
    trialviews::SetText(timeLabel, TimeLeft(_remainTime));
    isCounting = true;
    // Starts the first one-second step from now; a stale value would make Update take a second off
    // at once.
    cacheTime = engine::Time().realtimeSinceStartup();
    UpdateItem();
    const Pad_MainGUI* gui = Pad_MainGUI::Instance();
    // Auto-play is requested only when the main screen is absent or not already fighting by
    // itself.
    if (!gui || !gui->isAutoFight()) PostUi(kTowerAutoGame);
}

// Takes the wave number without comparing it, unlike the sync message. That lets a new floor start
// at wave 1 after the last one ended at wave 5. It also sets _maxReq, which the later sync
// messages leave alone.
void GS_Tower::InitMonDetail(const Com::Message::S_ENTER_HERO& data) {
    CORV_HOTFIX_HOOK(void, "__GS_Tower__InitMonDetail_S_ENTER_HERO_Void__Delegate", this, &data);
    _curReq = data.monsseq();
    _maxReq = data.maxseq();
    UpdateMonsterDetail(data.killnummap());
}

void GS_Tower::OnSynHeroMonsterDetail(const Com::Message::S_SYN_HERO_MONS_SEQ& data) {
    CORV_HOTFIX_HOOK(void, "__GS_Tower__OnSynHeroMonsterDetail_S_SYN_HERO_MONS_SEQ_Void__Delegate", this, &data);
    // An older wave number is a late message.
    if (data.monsseq() < _curReq) return;
    // An equal wave number gets this far on purpose: it carries new kill counts for the wave in
    // progress.
    _curReq = data.monsseq();
    UpdateMonsterDetail(data.killnummap());
}

void GS_Tower::UpdateItem() {
    CORV_HOTFIX_HOOK(void, "__GS_Tower__UpdateItem_Void__Delegate", this);
    const T_base_hero* row = HeroRow(_id);
    if (!row) return;
    curJct = row;
    if (TitleBg) TitleBg->SetActive(false);
    if (DescBg) DescBg->SetActive(false);
    if (!row->SKILL_DES.empty()) trialviews::SetText(desc, row->SKILL_DES);
    trialviews::SetText(tips_label, row->DESCRIPTION);
    // The title receives the time left at this call and is not rewritten by Update; only timeLabel
    // ticks.
    trialviews::SetText(title, common::StringFormat::Format(common::GameTexts::Language("copybattle", "endtime"),
                                                            TimeLeft(_remainTime)));
    // Starts the five-second delay after which Update hides the two backgrounds.
    countDown = 5;
    trialviews::SetText(nameLab, common::GameTexts::Language("copybattle", "tips"));
    trialviews::SetText(descName, common::GameTexts::Language("copybattle", "tipsname"));
}

void GS_Tower::UpdateMonsterDetail(const google::protobuf::RepeatedPtrField<Com::Message::HeroMonsterMessage>& list) {
    CORV_HOTFIX_HOOK(void, "__GS_Tower__UpdateMonsterDetail_List_Void__Delegate", this, &list);
    // The entries are copied, so IsFinish can read them after the message is gone.
    _data.emplace(list.begin(), list.end());
    index = 0;
    curnMaxMonsCount = list.size();
    // Returns false only past the last label. An empty slot inside the list still returns true and
    // uses up its line, so the numbering of the following lines holds.
    const auto line = [this](size_t at, const std::string& text) {
        if (at >= MonDetails.size()) return false;
        if (MonDetails[at]) {
            MonDetails[at]->gameObject()->SetActive(true);
            MonDetails[at]->SetText(text);
        }
        return true;
    };
    // The colour tag is added while waves remain, as at 2/3, and left out at 3/3.
    line(0, trialviews::HeroText("monreq") + (_curReq < _maxReq ? "[e74444]" : "") + std::to_string(_curReq) + "/" +
                std::to_string(_maxReq));
    index = 1;
    size_t written = 0;
    for (const auto& m : list) {
        // More monster kinds than the page has lines for: the rest are not written.
        if (!line(1 + written, common::StringFormat::Format(
                                   trialviews::HeroText("killmon"),
                                   common::GameTexts::Language("MonsterName", std::to_string(m.scenemonsterid())),
                                   m.killnum(), m.allnum())))
            break;
        ++written;
    }
    if (written < size_t(list.size()))
        engine::LogWarningF("hero floor {}: {} monster kinds, {} written (the page has {} lines)", _id, list.size(),
                            written, MonDetails.size());
    index = int32_t(written) + 1;
    // When the kinds have filled the page this line falls past the end and is dropped: 5 kinds on
    // 6 labels leave no room for the description.
    line(size_t(index), "[68ff54]" + trialviews::HeroText("mondesc_" + std::to_string(_id) + "_" + std::to_string(_curReq)));
    index = int32_t(written) + 2;
    for (size_t i = size_t(index); i < MonDetails.size(); ++i)
        if (MonDetails[i]) MonDetails[i]->gameObject()->SetActive(false);
    // Runs last because the lines shown and hidden above change what the table has to arrange.
    if (MonTable) MonTable->Reposition();
}

// Over when the time has run out, when no wave has arrived yet, or when the last wave's monsters
// are all killed. At wave 3/3 a kind at 4 of 5 still gives false; at wave 2/3 the kill counts are
// not looked at. An empty list on the last wave counts as finished.
bool GS_Tower::IsFinish() {
    CORV_HOTFIX_HOOK(bool, "__GS_Tower__IsFinish_Boolean__Delegate", this);
    if (_remainTime <= 0) return true;
    if (!_data) return true;
    if (_curReq < _maxReq) return false;
    for (const auto& m : *_data)
        if (m.killnum() < m.allnum()) return false;
    return true;
}

// Slides the panel along x only, between 46 when shown and -297 when hidden, in 0.2 seconds; its
// active flag is unchanged.
void GS_Tower::TweenPos(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__GS_Tower__TweenPos_Boolean_Void__Delegate", this, isShow);
    if (InfobgObj)
        TweenPosition::Begin(InfobgObj, 0.2f, isShow ? engine::Vector3(46, 153, 0) : engine::Vector3(-297, 153, 0));
}

// Shares the panel's active flag with ShowBattleInfo, so the later call wins: SetDisable(false)
// brings back a panel that ShowBattleInfo(false) had hidden. Only this method touches the leave
// button.
void GS_Tower::SetDisable(bool dis) {
    CORV_HOTFIX_HOOK(void, "__GS_Tower__SetDisable_Boolean_Void__Delegate", this, dis);
    if (LeaveBtn) LeaveBtn->SetActive(!dis);
    if (InfobgObj) InfobgObj->SetActive(!dis);
}

void GS_Tower::ShowBattleInfo(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__GS_Tower__ShowBattleInfo_Boolean_Void__Delegate", this, isShow);
    if (InfobgObj) InfobgObj->SetActive(isShow);
}

void GS_Tower::ShowAwardItemWindow(const std::string& award) {
    CORV_HOTFIX_HOOK(void, "__GS_Tower__ShowAwardItemWindow_String_Void__Delegate", this, award);
    Pad_Challenge::FillAwardCells(award_items, award_items_parent, award);
}

void GS_Tower::OnClickInfo() {
    CORV_HOTFIX_HOOK(void, "__GS_Tower__OnClickInfo_Void__Delegate", this);
    if (tips) tips->SetActive(!tips->activeSelf());
}

// The click itself sends nothing; the quit request and the expand event wait for the dialog's
// first callback.
void GS_Tower::OnClickExit() {
    CORV_HOTFIX_HOOK(void, "__GS_Tower__OnClickExit_Void__Delegate", this);
    if (UIToolTipManager* t = UIToolTipManager::Instance())
        t->ShowDialogTip(common::GameTexts::Language("copybattle", "quitmap"),
                         [] {
                             CServicesMap::SendQuitMap();
                             PostUi(kTowerAppExpand, true);
                         },
                         {}, false, false);
}

void GS_Tower::Update() {
    CORV_HOTFIX_HOOK(void, "__GS_Tower__Update_Void__Delegate", this);
    const float now = engine::Time().realtimeSinceStartup();
    // One second of real time, however many frames it takes.
    if (isCounting && now - cacheTime >= 1.0f) {
        _remainTime -= 1;
        // The value may run below zero, which IsFinish treats as time up; the label then keeps its
        // last text and never shows a negative time.
        if (_remainTime >= 0) trialviews::SetText(timeLabel, TimeLeft(_remainTime));
        cacheTime = now;
    }
    if (countDown > 0) {
        countDown -= engine::Time().deltaTime();
        if (countDown < 0) {
            if (TitleBg) TitleBg->SetActive(false);
            if (DescBg) DescBg->SetActive(false);
            countDown = 0;
        }
    }
}
