/*
 * Runs the page of a team instance from three inputs: the guide's calls, the server's messages and
 * the clock. OpenSingelPanel stores the instance row, the wave numbers and the end time, and the
 * OnSyn methods then update those fields. SetNewInfo redraws the progress rows from the fields, so
 * a change shows only once it has run. Bonuses take their own path, from OnSynInsBuffInfo through
 * SetTips to ApplyBuffs. Update counts down against server time and sets timeOver, which
 * isCopyOver reads together with the wave numbers.
 */
#include "features/trial/views/Team_Battle.h"

#include <algorithm>

#include <fmt/format.h>

#include "common/CorvEventFrame/PostUi.h"
#include "common/ExtensionMethods.h"
#include "common/StringFormat.h"
#include "common/TimerManager.h"
#include "common/UtilityTools.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_instance.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/instance/CopyMapConst.h"
#include "features/instance/CopyMapData.h"
#include "features/instance/guide/GuideUi.h"
#include "features/trial/views/TrialViewKit.h"
#include "hotfix/Hook.h"
#include "protocol/proto/instance.pb.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "ui/tips/UIToolPopTip.h"
#include "uikit/TweenPosition.h"
#include "uikit/UILabel.h"
#include "uikit/UIProgressBar.h"
#include "uikit/UISprite.h"
#include "uikit/UITable.h"
#include "uikit/UIWidget.h"
#include "world/ai/AImgr.h"
#include "world/entity/controller/Components.h"
#include "world/entity/controller/EquipModelMgr.h"
#include "world/player/PlayController.h"
#include "world/scene/CServicesMap.h"

using engine::Field;
using engine::Method;
using engine::Ref;
using guideui::Lang;

// The strings are the names a template binds to, so renaming a C++ member must leave its string
// alone or the binding is lost.
CORV_TYPE(Team_Battle, PageBase, Field("LeftTogWgt", &Team_Battle::LeftTogWgt), Field("LeaveBtnName", &Team_Battle::LeaveBtnName),
          Field("LeaveBtn", &Team_Battle::LeaveBtn), Field("open_time", &Team_Battle::open_time),
          Field("InfobgObj", &Team_Battle::InfobgObj), Field("buffInfo", &Team_Battle::buffInfo),
          Field("buffLable", &Team_Battle::buffLable), Field("buffScroll", &Team_Battle::buffScroll),
          Field("buffInfoArr", &Team_Battle::buffInfoArr), Field("buffInfoTween", &Team_Battle::buffInfoTween),
          Field("buffInfoTitle", &Team_Battle::buffInfoTitle), Field("InstanceTypeName", &Team_Battle::InstanceTypeName),
          Field("newLeftInfoTween", &Team_Battle::newLeftInfoTween), Field("NewTable", &Team_Battle::NewTable),
          Field("newTabelAttr", &Team_Battle::newTabelAttr), Method("OnClickLeave", &Team_Battle::OnClickLeave),
          Method("OnClickBuffInfoArr", &Team_Battle::OnClickBuffInfoArr));

namespace {
// Colours the label text after it until a "[-]" or the end of the text.
constexpr const char* kTeamGreen = "[68ff54]";
// The tip of each bonus slot (damage, defence, experience, money, items).
constexpr TipType kTeamBuffTypes[Team_Battle::kBuffSlots] = {TipType::TYPE_ATKBUFF, TipType::TYPE_DEFBUFF, TipType::TYPE_EXPBUFF,
                                                          TipType::TYPE_GOLDBUFF, TipType::TYPE_ITEMBUFF};

// Server time, not the device's clock, cut to 32 bits so that it can be subtracted from _endTime
// directly.
int32_t TeamNow() { return int32_t(TimerManager::ConvertDateTimeInt(TimerManager::Main().GetServerTime())); }
}  // namespace

void Team_Battle::Awake() {
    CORV_HOTFIX_HOOK(void, "__Team_Battle__Awake_Void__Delegate", this);
    PageBase::Awake();
    // The three pieces linkstring joins; until this has run it would give back the bare
    // characters.
    textJiBaiStr = "(jb)";
    textStr = "(j";
    textOverStr = ")";
    // The info block waits off screen until the guide asks for it.
    if (InfobgObj) UtilityTools::MoveOutOrBack(InfobgObj, false);
}

void Team_Battle::Start() {
    CORV_HOTFIX_HOOK(void, "__Team_Battle__Start_Void__Delegate", this);
    // The shift is added to the anchor's present value, so movedForNotch makes sure it is applied
    // once and not 100 further on a second pass.
    if (PadHost::isAppleX && !movedForNotch && LeftTogWgt) {
        LeftTogWgt->leftAnchor.absolute += 100;
        movedForNotch = true;
    }
    trialviews::SetText(buffInfoTitle, Lang("copybattle", "insbufftitle"));
    trialviews::SetText(LeaveBtnName, Lang("corpsbattle", "textdes_6"));
}

// False while no instance row is set, so callers need no null test of their own.
bool Team_Battle::IsMxd() const {
    CORV_HOTFIX_HOOK(bool, "__Team_Battle__IsMxd_Boolean__Delegate", this);
    const auto& ids = CopyMapData::TEAM_MXD_INSID;
    return _instanceInfo && std::find(ids.begin(), ids.end(), _instanceInfo->INSTANCE_ID) != ids.end();
}

// Resets the page for one instance. The row and the wave and boss numbers are set first, because
// IsMxd and SetNewInfo read them from the fields.
void Team_Battle::OpenSingelPanel(const InstancePageOpening& o) {
    CORV_HOTFIX_HOOK(void, "__Team_Battle__OpenSingelPanel_T_base_instance_Int32_Int32_Int32_List_Int32_Int32_Boolean_Void__Delegate",
                     this, &o);
    if (!o.instanceinfo) {
        engine::LogError("Team_Battle: opened without an instance row; the page keeps its last state");
        return;
    }
    // Only the pointer is kept, so the row must stay alive for as long as the page uses it.
    _instanceInfo = o.instanceinfo;
    trialviews::SetText(InstanceTypeName, _instanceInfo->NAME);
    timeOver = false;
    _MaxSeq = o.maxSeq;
    curnSeq = o.monSeq;
    curnMaxBossCount = o.bossNum;
    curnBossId = o.bossId;
    // Both totals are cleared here because OnSynInsMonsKillNum keeps the old number when a message
    // brings 0; the last instance's totals would otherwise stay on show.
    ExpNum = 0;
    KillMonsTotalNum = 0;
    if (IsMxd()) {
        guideui::Show(buffInfo, true);
        // Clearing both arrays makes the first bonus message count from zero: a bonus of 10 then
        // pops "+10%" even if the previous run ended at 10.
        buffNum.fill(0);
        oldBuffNum.fill(0);
    } else {
        guideui::Show(buffInfo, false);
    }
    if (o.monsters) monsters_ = *o.monsters;
    SetNewInfo(o.monsters, 0);
    // The duration is the last comma-separated field of VAL_DATA. With "3,5,600" and a start time
    // of 1000, _endTime becomes 1600.
    const std::vector<std::string> parts = config::SplitKeep(_instanceInfo->VAL_DATA, ',');
    const std::string last = parts.empty() ? std::string() : parts.back();
    const int32_t duration = ExtensionMethods::ToInt(last);
    if (duration <= 0)
        engine::LogError(fmt::format("Team_Battle: instance {} VAL_DATA \"{}\" ends without a duration; the clock ends at once",
                                     _instanceInfo->INSTANCE_ID, _instanceInfo->VAL_DATA));
    _endTime = o.startTime + duration;
    // Lets Update start ticking; it must follow _endTime, which the first tick compares with
    // server time.
    isCounting = true;
    if (NewTable) {
        NewTable->SetRepositionNow(true);
        guideui::Show(NewTable->gameObject(), true);
    }
}

// Puts the text in the label at index and shows it. An empty slot in newTabelAttr still uses up
// its turn, so the text meant for it is not moved to the next label.
void Team_Battle::WriteRow(const std::string& text) {
    CORV_HOTFIX_HOOK(void, "__Team_Battle__WriteRow_String_Void__Delegate", this, text);
    if (index < newTabelAttr.size())
        if (const Ref<UILabel>& row = newTabelAttr[index]) {
            guideui::Show(row->gameObject(), true);
            row->SetText(text);
        }
    ++index;  // counted past the rows, so the fill can tell how many it dropped
}

// Refills the rows from the top on each call, in a fixed order, since the optional rows shift the
// ones below them. The list gives the monster rows, and the rest comes from the fields, which
// callers must update first.
void Team_Battle::SetNewInfo(const std::vector<Com::Message::MonsterMsg>* MonsTotalNum, int32_t killBossNum) {
    CORV_HOTFIX_HOOK(void, "__Team_Battle__SetNewInfo_List_Int32_Void__Delegate", this, MonsTotalNum, killBossNum);
    // No list means no redraw at all: the rows keep their last text.
    if (!MonsTotalNum) return;
    index = 0;
    // Counts the kinds of monster in the list, not the monsters to kill.
    curnMaxMonsCount = int32_t(MonsTotalNum->size());
    // The wave is coloured until the last one is reached: wave 2 of 5 gives "[e74444]2/5", wave 5
    // of 5 plain "5/5".
    WriteRow(Lang("copymap", "mapstate") + (curnSeq < _MaxSeq ? "[e74444]" : "") + std::to_string(curnSeq) + "/" +
             std::to_string(_MaxSeq));
    // A boss id below 1 means the wave has no boss, and the row is left out.
    if (curnBossId >= 1)
        WriteRow(common::StringFormat::Format(Lang("copymap", "killboss"), Lang("MonsterName", std::to_string(curnBossId)),
                                              killBossNum, curnMaxBossCount));
    for (const Com::Message::MonsterMsg& m : *MonsTotalNum)
        WriteRow(common::StringFormat::Format(Lang("copymap", "killmons"), Lang("MonsterName", std::to_string(m.scenemonsid())),
                                              m.killnum(), m.totalnum()));
    // The experience row is left out in the IsMxd instances and while nothing has been earned.
    if (!IsMxd() && ExpNum >= 1) WriteRow(Lang("copymap", "receiveExp") + kTeamGreen + UIUtility::FormatNum(ExpNum, 2) + "[-]");
    WriteRow(common::StringFormat::Format(Lang("copymap", "killmonsNum"), KillMonsTotalNum));
    // The description is looked up by instance type and wave: type 3 in wave 2 reads the key
    // "killmonsdes3_2".
    const int32_t type = _instanceInfo ? _instanceInfo->TYPE : 0;
    WriteRow(kTeamGreen + Lang("copymap", "killmonsdes" + std::to_string(type) + "_" + std::to_string(curnSeq)));
    if (index > newTabelAttr.size())
        engine::LogWarning(fmt::format("Team_Battle: {} progress rows for {} labels; the rest are not shown", index,
                                       newTabelAttr.size()));
    // Hides labels left over from a longer fill. With 8 labels, 5 rows written hide slots 5 to 7;
    // 10 rows written make index 10, and std::min brings the start back to 8, so nothing is hidden
    // and no slot past the end is touched.
    for (size_t i = std::min(index, newTabelAttr.size()); i < newTabelAttr.size(); ++i)
        if (newTabelAttr[i]) guideui::Show(newTabelAttr[i]->gameObject(), false);
    // The number of visible rows may have changed, so the table has to be laid out again.
    if (NewTable) NewTable->SetRepositionNow(true);
}

// Remembers the guide's wish in isToggle, so that SetDisable can bring the block back to it later.
void Team_Battle::ShowBattleInfo(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Team_Battle__ShowBattleInfo_Boolean_Void__Delegate", this, isShow);
    isToggle = isShow;
    if (InfobgObj) UtilityTools::MoveOutOrBack(InfobgObj, isShow);
}

// Disabling moves the info block out without changing isToggle. Enabling brings it back only if
// ShowBattleInfo last asked for it.
void Team_Battle::SetDisable(bool dis) {
    CORV_HOTFIX_HOOK(void, "__Team_Battle__SetDisable_Boolean_Void__Delegate", this, dis);
    guideui::Show(LeaveBtn, !dis);
    if (InfobgObj) UtilityTools::MoveOutOrBack(InfobgObj, isToggle && !dis);
}

// The tween's forward run is the one that hides, so showing plays it in reverse.
void Team_Battle::TweenPos(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Team_Battle__TweenPos_Boolean_Void__Delegate", this, isShow);
    if (!newLeftInfoTween) return;
    if (isShow) newLeftInfoTween->PlayReverse();
    else newLeftInfoTween->PlayForward();
}

// Without an instance row the panel is hidden whatever was asked. Outside the IsMxd instances
// nothing changes, as OpenSingelPanel has already hidden it.
void Team_Battle::SetInsBuffInfoState(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Team_Battle__SetInsBuffInfoState_Boolean_Void__Delegate", this, isShow);
    if (!_instanceInfo) {
        guideui::Show(buffInfo, false);
        return;
    }
    if (!IsMxd()) return;
    guideui::Show(buffInfo, isShow);
}

// Starts a new wave: wave number, boss and monster list are replaced together, and the boss kill
// count is drawn as 0. Experience and total kills run on across waves. The test for wave 0 keeps
// auto-fight going when no wave has begun, even if _MaxSeq is 0 too.
void Team_Battle::OnSynInsMonsReq(const Com::Message::S_SYN_INS_MONS_SEQ& data) {
    CORV_HOTFIX_HOOK(void, "__Team_Battle__OnSynInsMonsReq_S_SYN_INS_MONS_SEQ_Void__Delegate", this, &data);
    curnSeq = data.monsseq();
    curnBossId = data.bossid();
    curnMaxBossCount = data.bossnum();
    monsters_.assign(data.monstermsg().begin(), data.monstermsg().end());
    SetNewInfo(&monsters_, 0);
    // The last wave: auto-fight stops, so the player is not carried past the end.
    if (curnSeq != 0 && curnSeq >= _MaxSeq)
        if (AImgr* ai = AImgr::MajorAI()) ai->stop();
}

// Updates the counts within a wave. The wave number, boss id and boss total are not taken from
// this message, so the rows use those of the last opening or wave message.
void Team_Battle::OnSynInsMonsKillNum(const Com::Message::S_SYN_INS_MONS_KILL_NUM& data, bool isExpMap) {
    CORV_HOTFIX_HOOK(void, "__Team_Battle__OnSynInsMonsKillNum_S_SYN_INS_MONS_KILL_NUM_Boolean_Void__Delegate", this, &data,
                     isExpMap);
    // proto3 sends 0 for a total not given: it keeps the old one.
    if (data.expnum() != 0) ExpNum = data.expnum();
    if (data.killmonstotalnum() != 0) KillMonsTotalNum = data.killmonstotalnum();
    monsters_.assign(data.monstermsg().begin(), data.monstermsg().end());
    SetNewInfo(&monsters_, data.killbossnum());
}

void Team_Battle::OnSynInsBuffInfo(const Com::Message::S_SYN_INSTANCE_EFFECT& data) {
    CORV_HOTFIX_HOOK(void, "__Team_Battle__OnSynInsBuffInfo_S_SYN_INSTANCE_EFFECT_Void__Delegate", this, &data);
    // The server sends tenths of a percent.
    const int32_t raw[kBuffSlots] = {data.dmgadd(), data.defreduce(), data.expadd(), data.moneyadd(), data.itemadd()};
    // Turns tenths into whole percents and drops the fraction: 155 becomes 15. The order of raw
    // must match kTeamBuffTypes and the labels, which go by the same slot number.
    for (int i = 0; i < kBuffSlots; ++i) buffNum[size_t(i)] = int32_t(float(raw[i]) * 0.1f);
    SetTips();
    ApplyBuffs();
}

// Stops at the shorter of the label list and the slots. A slot without a bar still gets its label
// text.
void Team_Battle::ApplyBuffs() {
    CORV_HOTFIX_HOOK(void, "__Team_Battle__ApplyBuffs_Void__Delegate", this);
    for (size_t i = 0; i < buffLable.size() && i < size_t(kBuffSlots); ++i) {
        // The bar is full at 200 percent, so a bonus of 50 fills a quarter of it.
        if (i < buffScroll.size() && buffScroll[i]) buffScroll[i]->SetValue(float(buffNum[i]) / 200.0f);
        trialviews::SetText(buffLable[i], common::StringFormat::Format(Lang("copybattle", "insbuff_" + std::to_string(i)), buffNum[i]));
    }
}

// Compares each slot with the value last announced and pops a tip for the difference: a rise from
// 10 to 15 shows "+5%".
void Team_Battle::SetTips() {
    CORV_HOTFIX_HOOK(void, "__Team_Battle__SetTips_Void__Delegate", this);
    UIToolTipManager* tips = UIToolTipManager::Instance();
    for (int i = 0; i < kBuffSlots; ++i) {
        const size_t s = size_t(i);
        const int32_t diff = buffNum[s] - oldBuffNum[s];
        if (diff == 0) continue;
        // Stored before the tip is tried, so each change is announced at most once, even when no
        // tip window is there to show it.
        oldBuffNum[s] = buffNum[s];
        const std::string text = diff >= 1 ? common::StringFormat::Format("+{0}%", diff) : std::to_string(diff);
        const TipType type = GetBuffType(i);
        if (type != TipType::TYPE_NONE && tips && tips->ToolPopTip) tips->ToolPopTip->ShowMoney(text, type, "");
    }
}

// A slot outside the table gives TYPE_NONE, which SetTips takes as no tip.
TipType Team_Battle::GetBuffType(int i) {
    CORV_HOTFIX_HOOK(TipType, "__Team_Battle__GetBuffType_Int32_Object__Delegate", nullptr, i);
    return i >= 0 && i < kBuffSlots ? kTeamBuffTypes[i] : TipType::TYPE_NONE;
}

// Counts the instance as over from the moment the last wave number is reached, not when that wave
// is cleared, or once the countdown has run out. Before the first opening both wave numbers are 0,
// so the answer is true.
bool Team_Battle::isCopyOver() {
    CORV_HOTFIX_HOOK(bool, "__Team_Battle__isCopyOver_Boolean__Delegate", this);
    return curnSeq >= _MaxSeq || timeOver;
}

// Wraps each character and adds the closing piece: "12" becomes "(j1)(j2)(jb)", and an empty
// string gives just "(jb)".
std::string Team_Battle::linkstring(const std::string& num) {
    CORV_HOTFIX_HOOK(std::string, "__Team_Battle__linkstring_String_String__Delegate", this, num);
    tempBuilder.clear();
    for (char c : num) tempBuilder += textStr + c + textOverStr;
    tempBuilder += textJiBaiStr;
    return tempBuilder;
}

void Team_Battle::UpdateKillCount(int32_t kiiled) {
    // Only scripts give this a behaviour.
    CORV_HOTFIX_HOOK(void, "__Team_Battle__UpdateKillCount_Int32_Void__Delegate", this, kiiled);
}

void Team_Battle::OnClickLeave() {
    CORV_HOTFIX_HOOK(void, "__Team_Battle__OnClickLeave_Void__Delegate", this);
    trialviews::PlayClick();
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowDialogTip(Lang("copymap", "quitcopydes"), [self = Ref<Team_Battle>(this)] {
            if (self) self->QuitMap();
        }, {}, false, false);
}

void Team_Battle::OnClickBuffInfoArr() {
    CORV_HOTFIX_HOOK(void, "__Team_Battle__OnClickBuffInfoArr_Void__Delegate", this);
    isCheckArr = !isCheckArr;
    // The state before this click. The first click finds false, plays the tween forward and flips
    // the arrow vertically; the second reverses both.
    const bool was = !isCheckArr;
    if (buffInfoTween) {
        if (was) buffInfoTween->PlayReverse();
        else buffInfoTween->PlayForward();
    }
    if (buffInfoArr) buffInfoArr->SetFlip(was ? UIBasicSprite::Flip::Horizontally : UIBasicSprite::Flip::Vertically);
}

// Sends the request to leave first, then puts the player's models and the interface back without
// waiting for an answer.
void Team_Battle::QuitMap() {
    CORV_HOTFIX_HOOK(void, "__Team_Battle__QuitMap_Void__Delegate", this);
    CServicesMap::SendQuitMap();
    PlayController* p = PlayController::Instance();
    // Each step down to the model manager may be null, and then only the model clean-up is
    // skipped; the events below are still posted.
    if (EquipModelMgr* models = p && p->components ? p->components->equipModelMgr.get() : nullptr) {
        models->ClearPet();
        models->RefreshEquips();
    }
    PostUi<bool>(guideui::kChangeAlpha, true);
    // Type and id must both match, so other experience instances do not post this event.
    if (_instanceInfo && _instanceInfo->TYPE == CopyMapConst::ExperienceCopyMapType &&
        _instanceInfo->INSTANCE_ID == CopyMapConst::TransferInstanceID())
        PostUi<bool>(guideui::kChangeTransferExpInstance, false);
}

void Team_Battle::Update() {
    CORV_HOTFIX_HOOK(void, "__Team_Battle__Update_Void__Delegate", this);
    // Real time since start-up paces the ticks, so a paused or slowed game does not hold up the
    // countdown.
    const float now = engine::Time().realtimeSinceStartup();
    if (!isCounting || now - cacheTime <= 1.0f) return;
    const int32_t server = TeamNow();
    // The remainder is worked out afresh from server time, so a late tick causes no drift: with
    // _endTime 1600 and server time 1535 it shows 65 seconds. At exactly 1600 the countdown ends.
    if (_endTime > server) {
        trialviews::SetText(open_time, UtilityTools::ConvertIntToTimeFormat(_endTime - server, 1));
    } else {
        trialviews::SetText(open_time, "00:00");
        // Stops further ticks; only another OpenSingelPanel starts them again.
        isCounting = false;
        timeOver = true;
    }
    cacheTime = now;
}
