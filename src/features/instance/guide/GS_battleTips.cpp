/*
 * Drives the panel shown during an instance fight: progress rows, countdown, star appraisal, buff
 * popups, the career trial and leaving. OpenSingelPanel has to come first, because it stores the
 * instance and clears the counters that the rows are built from. Server messages then update those
 * counters and the cached monster list, and SetNewInfo rewrites the rows from them. Update ticks
 * about once a second for the countdown and the appraisal, which share isCounting, and separately
 * times the record points. Leaving goes through a dialog to QuitMap, which also takes off the
 * trial costume.
 */
#include "features/instance/guide/GS_battleTips.h"

#include "features/instance/guide/GuideUi.h"
#include <algorithm>

#include <fmt/format.h>

#include "common/BasicTimerHeap.h"
#include "common/CorvEventFrame/PostUi.h"
#include "common/DebugTrace.h"
#include "common/ExtensionMethods.h"
#include "common/FrameTimerHeap.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "common/TimerManager.h"
#include "common/UtilityTools.h"
#include "config/GeneralValues.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_instance.h"
#include "config/tables/T_base_skill_buff.h"
#include "config/tables/T_base_transfer_pro.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "core/data/GameDataManager.h"
#include "features/guild/ClanData.h"
#include "features/instance/CopyMapConst.h"
#include "features/instance/CopyMapData.h"
#include "features/pet/PetData.h"
#include "features/role/Pad_TransferData.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "platform/PlatformSdkManager.h"
#include "protocol/proto/guild_task.pb.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "ui/tips/UIToolPopTip.h"
#include "uikit/TweenAlpha.h"
#include "uikit/TweenPosition.h"
#include "uikit/TweenScale.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UITable.h"
#include "uikit/UIWidget.h"
#include "world/ai/AImgr.h"
#include "world/combat/pad/PlayerSkillUseController.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/BuffMgr.h"
#include "world/entity/controller/Components.h"
#include "world/entity/controller/EquipModelMgr.h"
#include "world/player/DropItemManager.h"
#include "world/player/PlayController.h"
#include "world/scene/CServicesMap.h"
#include "world/skills/NewSkillsData.h"

using engine::Field;
using namespace guideui;
using engine::Method;
using engine::Ref;
namespace M = Com::Message;

CORV_TYPE(GS_battleTips, PageBase, Field("LeftTogWgt", &GS_battleTips::LeftTogWgt),
          Field("LeaveBtnName", &GS_battleTips::LeaveBtnName), Field("LeaveBtn", &GS_battleTips::LeaveBtn),
          Field("open_time", &GS_battleTips::open_time), Field("InfobgObj", &GS_battleTips::InfobgObj),
          Field("KillDesLab", &GS_battleTips::KillDesLab), Field("KillDesObj", &GS_battleTips::KillDesObj),
          Field("KillNumLab", &GS_battleTips::KillNumLab), Field("KillNumObj", &GS_battleTips::KillNumObj),
          Field("InstanceTypeName", &GS_battleTips::InstanceTypeName),
          Field("newLeftInfoTween", &GS_battleTips::newLeftInfoTween), Field("NewTable", &GS_battleTips::NewTable),
          Field("newTabelAttr", &GS_battleTips::newTabelAttr), Field("PetHlep", &GS_battleTips::PetHlep),
          Field("PetHlepTitle", &GS_battleTips::PetHlepTitle), Field("PetHlepTip", &GS_battleTips::PetHlepTip),
          Field("LittlePetHlepTip", &GS_battleTips::LittlePetHlepTip),
          Field("CanJoinPettips", &GS_battleTips::CanJoinPettips), Field("KillObj", &GS_battleTips::KillObj),
          Field("KillGrid", &GS_battleTips::KillGrid), Field("KillmonSp", &GS_battleTips::KillmonSp),
          Field("TransferExp", &GS_battleTips::TransferExp), Field("TransferTitle", &GS_battleTips::TransferTitle),
          Field("CareerName", &GS_battleTips::CareerName), Field("CareerFeatures", &GS_battleTips::CareerFeatures),
          Field("ChangeTip", &GS_battleTips::ChangeTip),
          Field("ChangeCareerBtnLabel", &GS_battleTips::ChangeCareerBtnLabel),
          Field("AppraisePanel", &GS_battleTips::AppraisePanel), Field("StarTrans", &GS_battleTips::StarTrans),
          Field("AppraiseTip", &GS_battleTips::AppraiseTip), Field("AppraiseInfo", &GS_battleTips::AppraiseInfo),
          Field("AppraiseCurve", &GS_battleTips::AppraiseCurve), Field("AppraiseCurve2", &GS_battleTips::AppraiseCurve2),
          Field("AppraiseCurve3", &GS_battleTips::AppraiseCurve3), Field("AppraiseCurve4", &GS_battleTips::AppraiseCurve4),
          Field("BeginPos", &GS_battleTips::BeginPos), Field("MidPos", &GS_battleTips::MidPos),
          Field("EndPos", &GS_battleTips::EndPos), Field("IsThreeTime", &GS_battleTips::IsThreeTime),
          Field("IsSixTime", &GS_battleTips::IsSixTime), Field("IsNineTime", &GS_battleTips::IsNineTime),
          Method("OnClickLeave", &GS_battleTips::OnClickLeave),
          Method("OnChangeTransferSkillBtnClick", &GS_battleTips::OnChangeTransferSkillBtnClick));

namespace {

// Compared with the instance's TYPE. This type shows a floor title and buff bonus in place of the
// wave and kill rows, and has no appraisal panel.
constexpr int32_t kSealingTower = 17;
// The popup's symbol codes.
constexpr const char* kTextStr = "(j";
constexpr const char* kTextOverStr = ")";
constexpr const char* kTextJiBaiStr = "(jb)";
constexpr const char* kTipsGreen = "[68ff54]";

const RoleInfo* TipsRole() { return PlayerManager::characterInfo; }

// Whole seconds on the server's clock, the same scale as the start time that _endTime is built
// from, so the two can be subtracted directly.
int32_t ServerSeconds() { return int32_t(TimerManager::ConvertDateTimeInt(TimerManager::Main().GetServerTime())); }

// Gives null while there is no player or the player has no components yet; a non-null result
// therefore also means that PlayController::Instance() exists.
BuffMgr* PlayerBuffs() {
    PlayController* p = PlayController::Instance();
    return p && p->components ? p->components->buffmgr.get() : nullptr;
}

// Accepts digits with an optional leading minus: "600" passes, "600s" and an empty string do not.
// The empty test has to come first, because the range start reads s[0].
bool NumberText(const std::string& s) {
    return !s.empty() && std::all_of(s.begin() + (s[0] == '-' ? 1 : 0), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// --- framework ---

void GS_battleTips::Awake() {
    // Moves both kill popups out of view and prepares the one for the kill count: when its scale
    // tween ends, a timer of 3000 ms starts, and then HideKillNum moves it out again.
    // OnSynInsMonsKillNum replays that tween, which is what sets off this chain.
    CORV_HOTFIX_HOOK(void, "__GS_battleTips__Awake_Void__Delegate", this);
    PageBase::Awake();
    if (KillNumObj) UtilityTools::MoveOutOrBack(KillNumObj, false);
    if (KillDesObj) UtilityTools::MoveOutOrBack(KillDesObj, false);
    Show(InfobgObj, false);
    if (KillNumLab)
        if (auto scale = KillNumLab->gameObject()->GetComponent<TweenScale>())
            scale->AddOnFinished(EventDelegate([self = Ref<GS_battleTips>(this)] {
                // The page can be destroyed while the tween or the timer is still running, so the
                // reference is tested again in both callbacks.
                if (!self) return;
                Tavik::Util::FrameTimerHeap::AddTimer(3000, 0, [self] {
                    if (self) self->HideKillNum();
                });
            }, this, "killpopup"));
    // Collects the sprites in child order, which SetStarPosShow relies on: it places star i by its
    // index and does nothing unless exactly three were found.
    appraiseStars.clear();
    if (StarTrans)
        for (int i = 0; i < StarTrans->childCount(); ++i)
            if (auto s = StarTrans->GetChild(i)->gameObject()->GetComponent<UISprite>()) appraiseStars.push_back(s);
}

void GS_battleTips::Start() {
    CORV_HOTFIX_HOOK(void, "__GS_battleTips__Start_Void__Delegate", this);
    // Moves the left edge inwards by 100 on these screens. The amount is added to the anchor's
    // current value, so it must be applied just once; that is why it stands in Start and not in
    // the opening code.
    if (PadHost::isAppleX && LeftTogWgt) LeftTogWgt->leftAnchor.absolute += 100;
    if (KillDesLab) KillDesLab->SetText(Lang("copybattle", "buyaozaigaile"));
    if (LeaveBtnName) LeaveBtnName->SetText(Lang("corpsbattle", "textdes_6"));
    if (ChangeTip) ChangeTip->SetText(Lang("transfer", "TransferChangeCareerTip"));
    if (ChangeCareerBtnLabel) ChangeCareerBtnLabel->SetText(Lang("transfer", "ChangeCareerBtnLabel"));
    if (PetHlepTitle) PetHlepTitle->SetText("[FFCC26]" + Lang("copymap", "tip"));
    if (PetHlepTip) PetHlepTip->SetText("[FFEDBE]" + Lang("copymap", "Exptip"));
    if (LittlePetHlepTip) LittlePetHlepTip->SetText("[E74444]" + Lang("copymap", "Exptip2"));
}

// Puts the panel back to its ordinary look, with the table on and the pet help off, and removes
// the trial costume even when the page is closed without going through QuitMap.
void GS_battleTips::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__GS_battleTips__OnDisable_Void__Delegate", this);
    RemoveTaskBuff();
    SetSkillMonSp(0);
    if (NewTable) Show(NewTable->gameObject(), true);
    Show(PetHlep, false);
}

void GS_battleTips::Update() {
    CORV_HOTFIX_HOOK(void, "__GS_battleTips__Update_Void__Delegate", this);
    // Real time keeps the countdown going when the game's time is slowed or stopped; inTime below
    // uses the frame delta instead.
    const float now = engine::Time().realtimeSinceStartup();
    if (isCounting && now - cacheTime > 1.0f) {
        const int32_t server = ServerSeconds();
        // The time left is worked out anew from the server clock on each tick, so a long frame or
        // a pause corrects itself. With _endTime 1300 and a server time of 1010 the label shows
        // 290 seconds in time format.
        if (_endTime > server) {
            if (open_time) open_time->SetText(UtilityTools::ConvertIntToTimeFormat(_endTime - server, 1));
        } else {
            if (open_time) open_time->SetText("00:00");
            // Ends the appraisal ticks too, since they sit inside the same condition; the current
            // tick still finishes its appraisal step below. timeOver makes isCopyOver true even if
            // waves remain.
            isCounting = false;
            timeOver = true;
        }
        if (appraiseTime > 0) --appraiseTime;
        CheckAppraiseInfo();
        cacheTime = now;
    }
    // Runs until the last record point at 90 seconds has had its check. The time is added before
    // the check, so a step from 89.99 to 90.01 still reaches the third point, and after that the
    // work stops.
    if (inTime < 90) {
        inTime += engine::Time().deltaTime();
        CheckRecordPoints();
    }
}

// --- called by the guide ---

void GS_battleTips::OpenSingelPanel(const InstancePageOpening& o) {
    CORV_HOTFIX_HOOK(void, "__GS_battleTips__OpenSingelPanel_T_base_instance_Int32_Int32_Int32_List_Int32_Int32_Boolean_Void__Delegate",
                     this, &o);
    if (!o.instanceinfo) return;
    const T_base_instance& info = *o.instanceinfo;
    // Stored before anything else, because SetNewInfo and IsTransferTrial further down read it and
    // do nothing useful without it.
    _instanceInfo = &info;
    if (InstanceTypeName) InstanceTypeName->SetText(Lang("copymap", "type_" + std::to_string(info.TYPE)));
    timeOver = false;
    _MaxSeq = o.maxSeq;
    curnSeq = o.monSeq;
    curnMaxBossCount = o.bossNum;
    curnBossId = o.bossId;
    // Cleared before the rows are written. The message handlers keep an old total when a message
    // brings 0, so counts from an earlier instance would otherwise stay on show in this one.
    ExpNum = MoneyNum = KillMonsTotalNum = KillBossNum = 0;
    if (o.monsters) monsterMsgsCache = *o.monsters;
    SetNewInfo(o.monsters, 0);
    // The experience instance shows the pet help in place of the progress table. The kill digits
    // start hidden, because both counters were just set to 0, and appear with the first kill
    // message.
    if (info.TYPE == CopyMapData::EXP_INSTANCE_TYPE) {
        if (NewTable) Show(NewTable->gameObject(), false);
        Show(PetHlep, true);
        SetSkillMonSp(KillMonsTotalNum + KillBossNum);
    } else {
        SetSkillMonSp(0);
        if (NewTable) Show(NewTable->gameObject(), true);
        Show(PetHlep, false);
    }
    // VAL_DATA is a comma list whose last entry is the duration in seconds: "60,120,300" with a
    // start at 1000 gives an _endTime of 1300. The whole list also goes to SetAppraiseInfo, which
    // uses it only when it has three entries. An empty or non-numeric last entry means no
    // countdown.
    const std::vector<std::string> limits = config::SplitKeep(info.VAL_DATA, ',');
    const std::string last = limits.empty() ? std::string() : limits.back();
    const bool timed = NumberText(last);
    _endTime = o.startTime + (timed ? ExtensionMethods::ToInt(last) : 0);
    SetAppraiseInfo(limits, _endTime - ServerSeconds());
    CheckAppraiseInfo();
    // Without a duration there is nothing to count down to.
    isCounting = timed;
    if (!timed)
        engine::LogError(fmt::format("instance {}: VAL_DATA \"{}\" ends without a duration; no countdown",
                                     info.INSTANCE_ID, info.VAL_DATA));
    if (NewTable) NewTable->SetRepositionNow(true);
    if (newLeftInfoTween) Show(newLeftInfoTween->gameObject(), true);
    Show(TransferExp, false);
    Show(AppraisePanel, true);
    // The career trial swaps the left info for its own block. The message posted here with true is
    // matched by the one with false in QuitMap, so listeners can return to the normal state.
    if (IsTransferTrial()) {
        if (newLeftInfoTween) Show(newLeftInfoTween->gameObject(), false);
        Show(TransferExp, true);
        InitTransferCareerBtn();
        PostUi<bool>(kChangeTransferExpInstance, true);
    }
    // Has to come after the panel was switched on above and before the position is chosen below,
    // which depends on whether the panel is visible.
    if (info.TYPE == CopyMapConst::ExperienceCopyMapType || info.TYPE == kSealingTower ||
        CopyMapData::IsRiChangType(info.TYPE))
        Show(AppraisePanel, false);
    if (newLeftInfoTween) {
        // With the appraisal panel visible the left info sits at y 64, otherwise at 153. The
        // tween's two ends get the same y, so that TweenPos slides the block sideways only,
        // between x 166 and x -200.
        const float y = AppraisePanel && AppraisePanel->activeSelf() ? 64.f : 153.f;
        newLeftInfoTween->gameObject()->transformRef().SetLocalPosition({166, y, 0});
        newLeftInfoTween->from = {166, y, 0};
        newLeftInfoTween->to = {-200, y, 0};
    }
}

// Needs both the type and the id to match, as other experience instances share the type. Before
// the panel has been opened the answer is false.
bool GS_battleTips::IsTransferTrial() const {
    CORV_HOTFIX_HOOK(bool, "__GS_battleTips__IsTransferTrial_Boolean__Delegate", this);
    return _instanceInfo && _instanceInfo->TYPE == CopyMapConst::ExperienceCopyMapType &&
           _instanceInfo->INSTANCE_ID == CopyMapConst::TransferInstanceID();
}

// Below the last wave the numbers get a colour code: wave 2 of 5 gives "[e74444]2/5" after the
// prefix. The code is not closed, so it colours the total as well; at 5 of 5 it is left out.
std::string GS_battleTips::WaveText() const {
    CORV_HOTFIX_HOOK(std::string, "__GS_battleTips__WaveText_String__Delegate", this);
    return Lang("copymap", "mapstate") + (curnSeq < _MaxSeq ? "[e74444]" : "") + std::to_string(curnSeq) + "/" +
           std::to_string(_MaxSeq);
}

// Fills the next label and moves index on. A missing label still uses up its place, so the later
// rows keep their own labels.
void GS_battleTips::WriteRow(const std::string& text) {
    CORV_HOTFIX_HOOK(void, "__GS_battleTips__WriteRow_String_Void__Delegate", this, text);
    if (index >= newTabelAttr.size()) {
        ++index;  // counted, so the fill can tell how many it dropped
        return;
    }
    if (const Ref<UILabel>& row = newTabelAttr[index]) {
        // Compared before the label is changed, since afterwards the old text and visibility are
        // gone. SetNewInfo lays the table out again only if some row reported a difference.
        if (!row->gameObject()->activeSelf() || row->text() != text) rowsChanged_ = true;
        Show(row->gameObject(), true);
        row->SetText(text);
    }
    ++index;
}

// Writes the rows from the top each time, then hides the labels left over. The order of the
// WriteRow calls is the order on screen, so a new row moves down those after it. Does nothing
// without a monster list or before the panel has been opened.
void GS_battleTips::SetNewInfo(const std::vector<Com::Message::MonsterMsg>* monsters, int32_t bossKilled) {
    CORV_HOTFIX_HOOK(void, "__GS_battleTips__SetNewInfo_List_Int32_Void__Delegate", this, monsters, bossKilled);
    if (!monsters || !_instanceInfo) return;
    index = 0;
    rowsChanged_ = false;
    curnMaxMonsCount = int32_t(monsters->size());
    const int32_t T = _instanceInfo->TYPE;
    const ClanData* clan = GameDataManager::clanData.get();
    // Stays null when there is no clan data or no record for the passed floor. The bonus then
    // counts as zero passes, and the pass count row is left out.
    const M::FloorInfoMsg* floor = nullptr;
    if (T == kSealingTower && clan)
        if (const auto* rec = clan->clanBossInfo.Find(clan->passedBossFloor)) floor = rec->get();
    if (T == kSealingTower) {
        // Replaces the type name that OpenSingelPanel has set with a title holding the floor
        // number, 0 without clan data.
        if (InstanceTypeName)
            InstanceTypeName->SetText(common::StringFormat::Format(Lang("copymap", "fengyintaTitle"),
                                                                   clan ? clan->passedBossFloor : 0));
        WriteRow(Lang("copymap", "mapstatefengyin"));
    } else {
        WriteRow(WaveText());
    }
    if (curnBossId > 0)
        WriteRow(common::StringFormat::Format(Lang("copymap", "killboss"),
                                              Lang("MonsterName", std::to_string(curnBossId)), bossKilled,
                                              curnMaxBossCount));
    for (const M::MonsterMsg& m : *monsters)
        WriteRow(common::StringFormat::Format(Lang("copymap", "killmons"),
                                              Lang("MonsterName", std::to_string(m.scenemonsid())), m.killnum(),
                                              m.totalnum()));
    if (T == kSealingTower) {
        const auto* buffs = LoadConfigManager::SkillBuffContainer;
        const T_base_skill_buff* buff = buffs ? buffs->dict.Get(_instanceInfo->ADD_BUFF_ID) : nullptr;
        if (buff) {
            WriteRow(Lang("copymap", "addBuffEffect"));  // the heading of the bonus line below it
            const int32_t n = floor ? floor->pastcount() : 0;
            // Without a pass there is no bonus to work out, so a fixed text and a blank row follow
            // the heading.
            if (n < 1) {
                WriteRow(Lang("copymap", "nobuffeffect"));
                WriteRow("");
            } else {
                const std::vector<std::string> parts = config::SplitKeep(buff->EFFECT_VALUE, ';');
                // EFFECT_VALUE holds entries split by ';', each a comma list, and this takes the
                // second number of entry i. With "1,500;2,300" and 3 passes the results are 3 *
                // 500 * 0.01 = 15 and 3 * 300 * 0.01 = 9. A missing entry or number counts as 0.
                // The format "0.#" drops the decimal when it is zero.
                auto second = [&](size_t i) {
                    if (i >= parts.size()) return 0;
                    const std::vector<std::string> nums = config::SplitKeep(parts[i], ',');
                    return nums.size() > 1 ? ExtensionMethods::ToInt(nums[1]) : 0;
                };
                const std::string a = common::FormatArg(n * second(0) * 0.01).Text("0.#");
                const std::string b = common::FormatArg(n * second(1) * 0.01).Text("0.#");
                WriteRow(common::StringFormat::Format(Lang("copymap", "buffeffect"), a, b));
            }
        }
    } else if (T == CopyMapData::GOLD_INSTANCE_TYPE && MoneyNum > 0) {
        WriteRow(Lang("copymap", "receiveMoney") + kTipsGreen + UIUtility::FormatNum(MoneyNum, 2) + "[-]");
    } else if (T == CopyMapData::EXP_INSTANCE_TYPE && ExpNum > 0) {
        WriteRow(Lang("copymap", "receiveExp") + kTipsGreen + UIUtility::FormatNum(ExpNum, 2) + "[-]");
    }
    if (T == kSealingTower) {
        if (floor) WriteRow(common::StringFormat::Format(Lang("copymap", "PastCount"), floor->pastcount()));
    } else {
        // The description is looked up by type and wave: type 5 in wave 2 reads the key
        // "killmonsdes5_2". A new type or an added wave needs its own text under such a key.
        WriteRow(common::StringFormat::Format(Lang("copymap", "killmonsNum"), KillMonsTotalNum) + kTipsGreen +
                 Lang("copymap", "killmonsdes" + std::to_string(T) + "_" + std::to_string(curnSeq)));
    }
    if (index > newTabelAttr.size())
        engine::LogWarning(fmt::format("GS_battleTips: {} progress rows for {} labels; the rest are not shown", index,
                                       newTabelAttr.size()));
    // index can be larger than the number of labels because WriteRow counts dropped rows too,
    // hence the min. With 12 labels and 5 rows, labels 5 to 11 are hidden; with 14 rows there is
    // nothing to hide.
    for (size_t i = std::min(index, newTabelAttr.size()); i < newTabelAttr.size(); ++i)
        if (newTabelAttr[i] && newTabelAttr[i]->gameObject()->activeSelf()) {
            Show(newTabelAttr[i]->gameObject(), false);
            rowsChanged_ = true;
        }
    // A repeated message with the same rows leaves the layout alone, so the table is not arranged
    // again for nothing.
    if (NewTable && rowsChanged_) NewTable->SetRepositionNow(true);
}

void GS_battleTips::OnSynInsMonsReq(const Com::Message::S_SYN_INS_MONS_SEQ& data) {
    // Starts a new wave: takes over its number, boss and monsters, and redraws with no boss
    // killed. KillBossNum must be cleared by hand here, as the kill messages keep the old value
    // when they bring 0.
    CORV_HOTFIX_HOOK(void, "__GS_battleTips__OnSynInsMonsReq_S_SYN_INS_MONS_SEQ_Void__Delegate", this, &data);
    curnSeq = data.monsseq();
    curnBossId = data.bossid();
    curnMaxBossCount = data.bossnum();
    KillBossNum = 0;
    monsterMsgsCache.assign(data.monstermsg().begin(), data.monstermsg().end());
    SetNewInfo(&monsterMsgsCache, 0);
    // The same test as in isCopyOver: at the last wave number the remaining drops are collected
    // and the automatic fighting stops. If both numbers are 0 the drops are still collected, but
    // the AI is left running.
    if (curnSeq >= _MaxSeq) {
        if (DropItemManager* drops = DropItemManager::Instance()) drops->PickAllDropItem();
        if (curnSeq != 0)
            if (AImgr* ai = AImgr::MajorAI()) ai->stop();
    }
    if (TransferTitle) TransferTitle->SetText(WaveText());
}

void GS_battleTips::OnSynInsMonsKillNum(const Com::Message::S_SYN_INS_MONS_KILL_NUM& data, bool isExpMap) {
    // Shows the kill popup in an experience map, then stores the totals, and only after that
    // refreshes the digits and the rows, which read the stored values. KillNumLab may lack either
    // tween, so each is tested.
    CORV_HOTFIX_HOOK(void, "__GS_battleTips__OnSynInsMonsKillNum_S_SYN_INS_MONS_KILL_NUM_Boolean_Void__Delegate", this,
                     &data, isExpMap);
    if (isExpMap && data.killmonstotalnum() != 0) {
        if (KillNumObj) UtilityTools::MoveOutOrBack(KillNumObj, true);
        if (KillNumLab) {
            for (UITweener* t : {static_cast<UITweener*>(KillNumLab->gameObject()->GetComponent<TweenAlpha>().get()),
                                 static_cast<UITweener*>(KillNumLab->gameObject()->GetComponent<TweenScale>().get())})
                if (t) {
                    // Rewound first, because a tween that has already reached its end would not
                    // play visibly again, and its finish is what starts the hiding of the popup.
                    t->ResetToBeginning();
                    t->PlayForward();
                }
            KillNumLab->SetText(linkstring(data.killmonstotalnum()));
        }
    }
    // proto3 sends 0 for a total not given: it keeps the old one.
    if (data.expnum() != 0) ExpNum = data.expnum();
    if (data.killmonstotalnum() != 0) KillMonsTotalNum = data.killmonstotalnum();
    if (data.killbossnum() != 0) KillBossNum = data.killbossnum();
    monsterMsgsCache.assign(data.monstermsg().begin(), data.monstermsg().end());
    if (_instanceInfo && _instanceInfo->TYPE == CopyMapData::EXP_INSTANCE_TYPE)
        SetSkillMonSp(KillMonsTotalNum + KillBossNum);
    SetNewInfo(&monsterMsgsCache, KillBossNum);
}

void GS_battleTips::OnSynInsTrack(const Com::Message::S_SYN_INS_TRACK& data) {
    // Only the money is taken from this message. The rows are rebuilt from the monsters and the
    // boss count that earlier messages left behind.
    CORV_HOTFIX_HOOK(void, "__GS_battleTips__OnSynInsTrack_S_SYN_INS_TRACK_Void__Delegate", this, &data);
    if (data.moneynum() != 0) MoneyNum = data.moneynum();
    SetNewInfo(&monsterMsgsCache, KillBossNum);
}

void GS_battleTips::OnSynInsBuffInfo(const Com::Message::S_SYN_INSTANCE_EFFECT* data) {
    CORV_HOTFIX_HOOK(void, "__GS_battleTips__OnSynInsBuffInfo_S_SYN_INSTANCE_EFFECT_Void__Delegate", this, data);
    if (!data) return;
    // The order must match kTypes below and the slots of buffNum and oldBuffNum, since one index
    // is used for all four.
    const int32_t raw[5] = {data->dmgadd(), data->defreduce(), data->expadd(), data->moneyadd(), data->itemadd()};
    static constexpr TipType kTypes[5] = {TipType::TYPE_ATKBUFF, TipType::TYPE_DEFBUFF, TipType::TYPE_EXPBUFF,
                                          TipType::TYPE_GOLDBUFF, TipType::TYPE_ITEMBUFF};
    UIToolTipManager* tips = UIToolTipManager::Instance();
    for (size_t i = 0; i < 5; ++i) {
        // The raw values are tenths of a percent and are cut to whole percent: 155 becomes 15. If
        // 10 was shown before, the popup says "+5%". Changes within the same whole percent show
        // nothing. The old value is updated even if the popup can't be shown, so that difference
        // does not come back later.
        buffNum[i] = int32_t(float(raw[i]) * 0.1f);
        if (buffNum[i] == oldBuffNum[i]) continue;
        const int32_t d = buffNum[i] - oldBuffNum[i];
        oldBuffNum[i] = buffNum[i];
        const std::string text = d >= 1 ? common::StringFormat::Format("+{0}%", d) : std::to_string(d);
        if (tips && tips->ToolPopTip) tips->ToolPopTip->ShowMoney(text, kTypes[i], "");
    }
}

// The wish is remembered in isToggle, and in the same way in isKillDes by ShowKillDes, so that
// SetDisable can hide the parts for a while and later bring back just those that were on.
void GS_battleTips::ShowBattleInfo(bool show) {
    CORV_HOTFIX_HOOK(void, "__GS_battleTips__ShowBattleInfo_Boolean_Void__Delegate", this, show);
    isToggle = show;
    Show(InfobgObj, show);
}

void GS_battleTips::ShowKillDes(bool show) {
    CORV_HOTFIX_HOOK(void, "__GS_battleTips__ShowKillDes_Boolean_Void__Delegate", this, show);
    isKillDes = show;
    if (KillDesObj) UtilityTools::MoveOutOrBack(KillDesObj, show);
}

// Leaves isToggle and isKillDes as they are: switching off and on again returns to the state asked
// for before. The kill description is moved only if it was wanted, so enabling does not bring in
// one that was off.
void GS_battleTips::SetDisable(bool dis) {
    CORV_HOTFIX_HOOK(void, "__GS_battleTips__SetDisable_Boolean_Void__Delegate", this, dis);
    Show(LeaveBtn, !dis);
    Show(InfobgObj, isToggle && !dis);
    if (isKillDes && KillDesObj) UtilityTools::MoveOutOrBack(KillDesObj, !dis);
}

void GS_battleTips::TweenPos(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__GS_battleTips__TweenPos_Boolean_Void__Delegate", this, isShow);
    if (!newLeftInfoTween) return;
    // Forward runs from x 166 to x -200 and so hides the block; showing it is the same tween
    // backwards.
    if (isShow) newLeftInfoTween->PlayReverse();
    else newLeftInfoTween->PlayForward();
}

bool GS_battleTips::isCopyOver() const {
    CORV_HOTFIX_HOOK(bool, "__GS_battleTips__isCopyOver_Boolean__Delegate", this);
    // Either reason is enough: the wave counter has reached its maximum, or the countdown in
    // Update ran out.
    return curnSeq >= _MaxSeq || timeOver;
}

void GS_battleTips::UpdateKillCount(int32_t count) {
    CORV_HOTFIX_HOOK(void, "__GS_battleTips__UpdateKillCount_Int32_Void__Delegate", this, count);
}

// Splits the count over three sprites, hundreds first: 42 gives "4" and "2" with the hundreds
// hidden, 7 gives "0" and "7". At 0 the whole block is hidden. The digits are set only if exactly
// three sprites are assigned.
void GS_battleTips::SetSkillMonSp(int32_t n) {
    CORV_HOTFIX_HOOK(void, "__GS_battleTips__SetSkillMonSp_Int32_Void__Delegate", this, n);
    Show(KillObj, n > 0);
    if (KillmonSp.size() == 3) {
        if (KillmonSp[2]) KillmonSp[2]->SetSpriteName(std::to_string(n % 10));
        if (KillmonSp[1]) KillmonSp[1]->SetSpriteName(std::to_string((n % 100) / 10));
        if (KillmonSp[0]) {
            Show(KillmonSp[0]->gameObject(), n / 100 != 0);
            if (n / 100 != 0) KillmonSp[0]->SetSpriteName(std::to_string(n / 100));
        }
    }
    // Comes last, because the hundreds digit may just have been shown or hidden and the grid has
    // to arrange what is left.
    if (KillGrid) KillGrid->Reposition();
}

// Wraps each digit in symbol codes and adds the closing symbol: 12 becomes "(j1)(j2)(jb)".
std::string GS_battleTips::linkstring(int32_t n) {
    CORV_HOTFIX_HOOK(std::string, "__GS_battleTips__linkstring_Int32_String__Delegate", this, n);
    std::string out;
    for (char c : std::to_string(n)) {
        out += kTextStr;
        out += c;
        out += kTextOverStr;
    }
    return out + kTextJiBaiStr;
}

void GS_battleTips::HideKillNum() {
    CORV_HOTFIX_HOOK(void, "__GS_battleTips__HideKillNum_Void__Delegate", this);
    if (KillNumObj) UtilityTools::MoveOutOrBack(KillNumObj, false);
}

// --- leaving ---

void GS_battleTips::CheckRecordPoints() {
    // Reports reaching 30, 60 and 90 seconds, at most one point per call. A point is due when its
    // time has passed and its flag is still true; the flag is cleared so that it goes out once.
    CORV_HOTFIX_HOOK(void, "__GS_battleTips__CheckRecordPoints_Void__Delegate", this);
    struct Point {
        float at;
        bool GS_battleTips::*flag;
        const char* point;
    };
    static constexpr Point kPoints[] = {{30, &GS_battleTips::IsThreeTime, "11"},
                                        {60, &GS_battleTips::IsSixTime, "12"},
                                        {90, &GS_battleTips::IsNineTime, "13"}};
    for (const Point& p : kPoints) {
        if (inTime < p.at || !(this->*p.flag)) continue;
        PlatformSdkManager* sdk = PlatformSdkManager::Instance();
        // Returns before the flag is cleared, so the point stays due and is tried again on the
        // next frame while the switch is off or the platform manager is absent.
        if (!config::GeneralValues::GetBoolValue("OpenInlandPost") || !sdk) return;
        // Cleared whatever the role's level is, so for other levels the point counts as done
        // without a report.
        this->*p.flag = false;
        const RoleInfo* role = TipsRole();
        if (role && role->level == 28) sdk->InlandGameRecordPoint(std::to_string(role->playerid), "Level10", p.point);
        return;
    }
}

void GS_battleTips::OnClickLeave() {
    CORV_HOTFIX_HOOK(void, "__GS_battleTips__OnClickLeave_Void__Delegate", this);
    const RoleInfo* role = TipsRole();
    if (config::GeneralValues::GetBoolValue("OpenInlandPost") && PlatformSdkManager::Instance() && role &&
        role->level == 28)
        PlatformSdkManager::Instance()->InlandGameRecordPoint(std::to_string(role->playerid), "Level28", "14");
    if (PadHost::PlayUISound) PadHost::PlayUISound();
    // Nothing is left at the click itself: QuitMap runs only from the dialog's callback, and by
    // then the page may be gone, so the reference is tested.
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowDialogTip(Lang("copymap", "quitcopydes"), [self = Ref<GS_battleTips>(this)] {
            if (self) self->QuitMap();
        }, {}, false, false);
}

// Sends the request to leave and undoes what the instance changed on the player and the main
// screen. IsTransferTrial still works at this point because _instanceInfo is kept, and stopping
// the count ends the clock and the appraisal while the page remains open.
void GS_battleTips::QuitMap() {
    CORV_HOTFIX_HOOK(void, "__GS_battleTips__QuitMap_Void__Delegate", this);
    CServicesMap::SendQuitMap();
    PlayController* p = PlayController::Instance();
    if (EquipModelMgr* models = p && p->components ? p->components->equipModelMgr.get() : nullptr) {
        models->ClearPet();
        models->RefreshEquips();
    }
    RemoveTaskBuff();
    PostUi<bool>(kChangeAlpha, true);
    if (IsTransferTrial()) PostUi<bool>(kChangeTransferExpInstance, false);
    isCounting = false;
}

// An id of 0 means that no costume is worn. The id is cleared even if the player is already gone,
// so calling this from QuitMap and again from OnDisable removes the buff just once.
void GS_battleTips::RemoveTaskBuff() {
    CORV_HOTFIX_HOOK(void, "__GS_battleTips__RemoveTaskBuff_Void__Delegate", this);
    if (taskbuffid != 0)
        if (BuffMgr* buffs = PlayerBuffs()) buffs->RemoveBuff(taskbuffid);
    taskbuffid = 0;
}

// --- pet help and the career trial ---

void GS_battleTips::SetPetHelp(const std::vector<int32_t>* pets) {
    // Pairs label i with pet i. Labels without a pet are blanked so that no names from an earlier
    // call remain, a null list blanks them all, and pets beyond the last label are not shown.
    CORV_HOTFIX_HOOK(void, "__GS_battleTips__SetPetHelp_List_Void__Delegate", this, pets);
    if (!_instanceInfo || _instanceInfo->TYPE != CopyMapData::EXP_INSTANCE_TYPE) return;
    for (size_t i = 0; i < CanJoinPettips.size(); ++i) {
        const Ref<UILabel>& line = CanJoinPettips[i];
        if (!line) continue;
        if (pets && i < pets->size()) {
            if (LittlePetHlepTip) LittlePetHlepTip->SetText("[E74444]" + Lang("copymap", "Exptip2"));
            const std::string id = std::to_string((*pets)[i]);
            line->SetText("[68FF54]" + DebugTrace::Printf(Lang("copymap", "Exptip3"), {Lang("PetName", id)}) +
                          PetData::GetHelpPetAtt((*pets)[i], 0));
        } else {
            line->SetText("");
        }
    }
}

void GS_battleTips::InitTransferCareerBtn() {
    CORV_HOTFIX_HOOK(void, "__GS_battleTips__InitTransferCareerBtn_Void__Delegate", this);
    if (TransferTitle) TransferTitle->SetText(WaveText());
    // Set before the delayed call, so the automatic switch takes the last career; the next use of
    // the button then takes the first.
    isFirstCareer = true;
    // A page destroyed or left within the second switches nothing: outside the trial its career
    // and costume would stay on the main screen.
    engine::Ref<GS_battleTips> self(this);
    TimerManager::Main().doOnce(1000, common::Action([self] {
        if (self && self->gameObject()->activeInHierarchy()) self->OnChangeTransferSkillBtnClick();
    }));
}

void GS_battleTips::OnChangeTransferSkillBtnClick() {
    // Switches the trial between the last and the first career of the dictionary, in turns: with
    // careers A and B it gives B, A, B. Skills, texts and costume change together. An early return
    // leaves isFirstCareer as it was, so the next try picks the same career.
    CORV_HOTFIX_HOOK(void, "__GS_battleTips__OnChangeTransferSkillBtnClick_Void__Delegate", this);
    NewSkillsData* skills = NewSkillsData::Instance();
    if (!skills || skills->TransferExperienceSkillDic.Count() == 0) {
        engine::LogWarning("GS_battleTips: no trial careers to switch to");
        return;
    }
    const auto& dic = skills->TransferExperienceSkillDic;
    // The last entry while isFirstCareer, else the first.
    const size_t at = isFirstCareer ? dic.Count() - 1 : 0;
    int32_t career = 0;
    const std::vector<int32_t>* skillList = nullptr;
    size_t i = 0;
    // The dictionary is walked up to the wanted position, because only the place of the entry is
    // known and not its key.
    for (const auto& kv : dic) {
        if (i++ != at) continue;
        career = kv.first;
        skillList = &kv.second;
        break;
    }
    if (!skillList) return;
    const std::vector<int32_t>& list = *skillList;
    const std::string name = ExtensionMethods::GetZzCareer(career, 1);
    if (CareerName) CareerName->SetText(name);
    if (CareerFeatures)
        CareerFeatures->SetText(common::StringFormat::Format(Lang("padTransfer", "zzCarrerFeatures_{0}"), career));
    if (PlayerSkillUseController* pad = PlayerSkillUseController::Current())
        for (size_t i = 0; i < list.size(); ++i) pad->SetSkillPos(list[i], -1, int(i) + 1);
    const T_base_transfer_pro* row = nullptr;
    // Looks up the row of level 1 for this career. If a step of the chain finds nothing, row stays
    // null: the skills are switched all the same, but no new costume is put on.
    if (const Pad_TransferData* transfer = Pad_TransferData::Get())
        if (const auto* branches = transfer->NotSelectTransferData())
            if (const auto* levels = branches->Find(career))
                if (const auto* r = levels->Find(1)) row = *r;
    // The old costume comes off; its id stays until a transfer row names the next one.
    if (taskbuffid != 0)
        if (BuffMgr* buffs = PlayerBuffs()) buffs->RemoveBuff(taskbuffid);
    if (row) {
        // The list holds one costume id per sex: "501,502" with sex 1 gives 502. A sex outside the
        // list or an entry that is not a number leaves the player without a new costume.
        const std::vector<std::string> ids = config::SplitKeep(row->TASKCHANGECLOTH, ',');
        const RoleInfo* role = TipsRole();
        const size_t sex = role ? size_t(role->sex) : 0;
        if (sex < ids.size() && NumberText(ids[sex])) {
            taskbuffid = ExtensionMethods::ToInt(ids[sex]);
            PlayController* p = PlayController::Instance();
            // p needs no test of its own, since PlayerBuffs returns a manager only if the player
            // exists.
            if (BuffMgr* buffs = PlayerBuffs()) buffs->AddSkillBuff(taskbuffid, p->FighterID);
        }
    }
    // Flipped only after a switch that went through, which is what makes the two careers
    // alternate.
    isFirstCareer = !isFirstCareer;
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(Lang("transfer", "NowChangeCareer") + name, PopTipMsgType::SYSMSG_TYPE_MIDMSG,
                                TipType::TYPE_NONE, 0);
}

// --- appraisal ---

void GS_battleTips::SetAppraiseInfo(const std::vector<std::string>& infos, int32_t timeOffest) {
    // Turns the time limits into a queue of period lengths for CheckAppraiseInfo. The old queue
    // and time are cleared first. Unless there are exactly three numbers the queue stays empty,
    // and CheckAppraiseInfo then shows the plain text with one star.
    CORV_HOTFIX_HOOK(void, "__GS_battleTips__SetAppraiseInfo_String_arr__Int32_Void__Delegate", this, &infos, timeOffest);
    appraiseTimeQueue.clear();
    CacheAppraiseData.clear();
    appraiseTime = 0;
    for (const std::string& s : infos) CacheAppraiseData.push_back(ExtensionMethods::ToInt(s));
    if (CacheAppraiseData.size() != 3) return;
    const int32_t c0 = CacheAppraiseData[0], c1 = CacheAppraiseData[1], c2 = CacheAppraiseData[2];
    // The seconds already gone, as the last limit is the full duration: with 60, 120, 300 and 290
    // seconds left, e is 10. That lies in the first period, so all three limits stay and 10 is
    // remembered, to be taken off the first period.
    const int32_t e = c2 - timeOffest;
    if (e >= 0 && e < c0) {
        cacheTimeOffset = e;
    } else if (e >= c0 && e < c1) {
        cacheTimeOffset = e - c0;
        CacheAppraiseData.erase(CacheAppraiseData.begin());
    } else if (e >= c1) {
        cacheTimeOffset = e - c1;
        CacheAppraiseData.erase(CacheAppraiseData.begin() + 1);
    }
    MaxAppraiseNum = int32_t(CacheAppraiseData.size());
    // The limits count from the start, the queue needs the length of each period: 60, 120, 300
    // become 60, 60 and 180.
    int32_t before = 0;
    for (size_t i = 0; i < CacheAppraiseData.size(); ++i) {
        const int32_t len = i == 0 ? CacheAppraiseData[i] : CacheAppraiseData[i] - before;
        appraiseTimeQueue.push_back(len);
        before = len;
    }
}

void GS_battleTips::CheckAppraiseInfo() {
    // One step of the appraisal, called at opening and then on each tick of Update, which has
    // lowered appraiseTime just before. The texts and stars are drawn from the values before the
    // step, so a change of grade reaches the stars one tick later.
    CORV_HOTFIX_HOOK(void, "__GS_battleTips__CheckAppraiseInfo_Void__Delegate", this);
    if (MaxAppraiseNum >= 1 && AppraiseTip)
        AppraiseTip->SetText(common::StringFormat::Format(Lang("tooltip", "appraiseTime"), appraiseTime) +
                             common::StringFormat::Format(Lang("tooltip", "appraiseStar"), MaxAppraiseNum));
    // One star more than MaxAppraiseNum, as that number was already lowered when the current
    // period began. On the first call 3 gives 4, which SetStarPosShow limits to 3.
    SetStarPosShow(MaxAppraiseNum + 1);
    // The current period is over, so the next one starts. With periods 60, 60, 180 and 10 seconds
    // already gone, the first call sets 50 and lowers MaxAppraiseNum from 3 to 2; when the 50 have
    // run down, the next 60 start and it drops to 1.
    if (!appraiseTimeQueue.empty() && appraiseTime <= 0) {
        appraiseTime = appraiseTimeQueue.front();
        appraiseTimeQueue.pop_front();
        if (!isFirst) {
            // Only the first period is shortened by the time that had passed before opening;
            // isFirst keeps later periods at full length.
            appraiseTime -= cacheTimeOffset;
            isFirst = true;
        }
        --MaxAppraiseNum;
        // Going from 3 to 2 is just the start of the first period, so only the drops to 1 and 0
        // play the animation.
        if (MaxAppraiseNum == 1 || MaxAppraiseNum == 0) ShowAppraiseAnimation();
        if (MaxAppraiseNum >= 1 && AppraiseInfo)
            AppraiseInfo->SetText(Lang("tooltip", "appraiseStar" + std::to_string(MaxAppraiseNum)));
        return;
    }
    // The last period has been taken from the queue and is not counted down: at 0 there is no
    // lower grade to warn about, so the time is cleared and the plain text and a single star stay.
    // Instances without an appraisal list end up here as well.
    if (appraiseTimeQueue.empty()) {
        appraiseTime = 0;
        if (AppraiseTip) AppraiseTip->SetText(Lang("tooltip", "appraiseNormal"));
        if (AppraiseInfo) AppraiseInfo->SetText(Lang("tooltip", "appraiseStar" + std::to_string(MaxAppraiseNum)));
        SetStarPosShow(1);
    }
}

// Row starNum - 1 of the table gives the place of each of the three sprites. Values outside 1 to 3
// are clamped first, which keeps the row index in range; with one star only the third sprite is
// shown.
void GS_battleTips::SetStarPosShow(int starNum) {
    CORV_HOTFIX_HOOK(void, "__GS_battleTips__SetStarPosShow_Int32_Void__Delegate", this, starNum);
    if (appraiseStars.size() != 3) return;
    starNum = std::clamp(starNum, 1, 3);
    struct Place {
        bool shown;
        float x, y;
    };
    static constexpr Place kLayout[3][3] = {
        {{false, 0, 0}, {false, 0, 0}, {true, -130, 0}},
        {{false, 0, 0}, {true, -144.4f, 0}, {true, -112.7f, 0}},
        {{true, -131, 17}, {true, -144.4f, -10.7f}, {true, -112.7f, -11}},
    };
    for (size_t i = 0; i < 3; ++i) {
        const Place& p = kLayout[starNum - 1][i];
        if (!appraiseStars[i]) continue;
        Show(appraiseStars[i]->gameObject(), p.shown);
        // Once a second with the same grade: a star already in place is not moved again.
        engine::Transform& star = appraiseStars[i]->gameObject()->transformRef();
        if (p.shown && star.localPosition() != engine::Vector3(p.x, p.y, 0)) star.SetLocalPosition({p.x, p.y, 0});
    }
}

// Starts a chain of four tweens in which each finish starts the next: one second to MidPos, one
// more second aimed at MidPos, one second to EndPos and half a second of scaling, 3.5 seconds in
// all. The panel is put at BeginPos first, because the tween starts from wherever the panel is.
void GS_battleTips::ShowAppraiseAnimation() {
    CORV_HOTFIX_HOOK(void, "__GS_battleTips__ShowAppraiseAnimation_Void__Delegate", this);
    if (!AppraisePanel) return;
    AppraisePanel->transformRef().SetLocalPosition(BeginPos);
    auto t = UITweener::BeginFromCurrent<TweenPosition>(AppraisePanel, 1.0f, MidPos);
    if (!t) return;
    t->animationCurve = AppraiseCurve;
    t->useCurve = true;
    t->SetOnFinished(EventDelegate(common::Action::Bind<&GS_battleTips::AppraiseStep2>(this), this, "appraise2"));
}

// Aims at MidPos again, so a panel that has arrived there rests for a second before it moves to
// EndPos.
void GS_battleTips::AppraiseStep2() {
    CORV_HOTFIX_HOOK(void, "__GS_battleTips__AppraiseStep2_Void__Delegate", this);
    auto t = UITweener::BeginFromCurrent<TweenPosition>(AppraisePanel, 1.0f, MidPos);
    if (!t) return;
    t->animationCurve = AppraiseCurve4;
    t->useCurve = true;
    t->SetOnFinished(EventDelegate(common::Action::Bind<&GS_battleTips::AppraiseStep3>(this), this, "appraise3"));
}

// Moves the panel from its resting place to its final one. If no tween can be made, the chain ends
// here and the scaling is left out.
void GS_battleTips::AppraiseStep3() {
    CORV_HOTFIX_HOOK(void, "__GS_battleTips__AppraiseStep3_Void__Delegate", this);
    auto t = UITweener::BeginFromCurrent<TweenPosition>(AppraisePanel, 1.0f, EndPos);
    if (!t) return;
    t->animationCurve = AppraiseCurve2;
    t->useCurve = true;
    t->SetOnFinished(EventDelegate(common::Action::Bind<&GS_battleTips::AppraiseStep4>(this), this, "appraise4"));
}

// Scales towards 1.2 along its own curve. No finish callback is set, so this step ends the chain.
void GS_battleTips::AppraiseStep4() {
    CORV_HOTFIX_HOOK(void, "__GS_battleTips__AppraiseStep4_Void__Delegate", this);
    auto t = UITweener::BeginFromCurrent<TweenScale>(AppraisePanel, 0.5f, engine::Vector3(1.2f, 1.2f, 1.2f));
    if (!t) return;
    t->animationCurve = AppraiseCurve3;
    t->useCurve = true;
}
