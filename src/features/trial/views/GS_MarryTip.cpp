/*
 * Fills the wedding instance's guide page: fixed texts and two reward rows at start, then a
 * progress table rebuilt on wave and kill messages. OpenSingelPanel stores the instance row, the
 * wave and the boss data, and SetInfo turns them into table rows through WriteRow, with index as
 * the shared write position. Later messages build on that stored state, so the opening has to come
 * first for the wave text and the clock to be right. Update redraws the countdown from server time
 * about once a second while isCounting is set, and leaving goes through a confirm dialog.
 */
#include "features/trial/views/GS_MarryTip.h"

#include <functional>
#include <string>

#include "common/CorvEventFrame/PostUi.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "common/TimerManager.h"
#include "common/UtilityTools.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_common_reward.h"
#include "config/tables/T_base_instance.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/guild/ClanData.h"
#include "features/trial/views/TrialViewKit.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "protocol/proto/instance.pb.h"
#include "ui/MainGuiEvents.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UILabel.h"
#include "uikit/UITable.h"
#include "uikit/UITweener.h"
#include "uikit/UIWidget.h"
#include "world/scene/CServicesMap.h"

using engine::Field;
using engine::Method;
using engine::Ref;

// The quoted names are the keys the members are registered under and are separate from the C++
// names, so renaming a member does not rename its key. Running state such as index, _endTime or
// isToggle is not registered.
CORV_TYPE(GS_MarryTip, PageBase, Field("Ttile", &GS_MarryTip::Ttile), Field("Target", &GS_MarryTip::Target),
          Field("SameLab", &GS_MarryTip::SameLab), Field("DifferentLab", &GS_MarryTip::DifferentLab),
          Field("SameBagItems", &GS_MarryTip::SameBagItems), Field("DifferentBagItems", &GS_MarryTip::DifferentBagItems),
          Field("Table", &GS_MarryTip::Table), Field("TableArr", &GS_MarryTip::TableArr),
          Field("open_time", &GS_MarryTip::open_time), Field("InfobgObj", &GS_MarryTip::InfobgObj),
          Field("leftInfoTween", &GS_MarryTip::leftInfoTween), Field("LeaveBtnName", &GS_MarryTip::LeaveBtnName),
          Field("LeftTogWgt", &GS_MarryTip::LeftTogWgt), Field("LeaveBtn", &GS_MarryTip::LeaveBtn),
          Method("OnClickLeave", &GS_MarryTip::OnClickLeave));

namespace {
constexpr auto kMarryChangeAlpha = MainGuiEvents::ChangeAlpha;
// Three text groups serve this page: "Marry" for the fixed labels, "copymap" for the progress rows
// and the quit question, and "MonsterName", which is keyed by the id written as decimal text.
std::string MarryText(std::string_view key) { return common::GameTexts::Language("Marry", key); }
std::string MarryCopyText(std::string_view key) { return common::GameTexts::Language("copymap", key); }
std::string MonsterName(int32_t id) { return common::GameTexts::Language("MonsterName", std::to_string(id)); }
}  // namespace

void GS_MarryTip::Start() {
    CORV_HOTFIX_HOOK(void, "__GS_MarryTip__Start_Void__Delegate", this);
    PageBase::Start();
    // The shift is added to the anchor's present value, so running this twice on one widget would
    // move it by 200.
    if (PadHost::isAppleX && LeftTogWgt) LeftTogWgt->leftAnchor.absolute += 100;
    Init();
}

// Everything written here stays the same for the whole instance, so it needs no opening data and
// can run before OpenSingelPanel. A missing table or row ends as an empty reward text, which
// leaves that row of cells hidden.
void GS_MarryTip::Init() {
    CORV_HOTFIX_HOOK(void, "__GS_MarryTip__Init_Void__Delegate", this);
    trialviews::SetText(Ttile, MarryText("CopyMapTitle1"));
    trialviews::SetText(Target, MarryText("CopyMapTarget"));
    trialviews::SetText(SameLab, MarryText("CopyMapDesc1"));
    trialviews::SetText(DifferentLab, MarryText("CopyMapDesc2"));
    trialviews::SetText(LeaveBtnName, common::GameTexts::Language("corpsbattle", "textdes_6"));
    const auto* instances = LoadConfigManager::InstanceContainer;
    std::string same;
    if (instances) {
        const auto& marry = instances->GetMarryList(kMarryType);
        // Only the first instance of the wedding type supplies the upper reward row; further ones
        // in the list are not looked at.
        if (!marry.empty() && marry.front()) same = marry.front()->ITEM_REWARD_INFO;
    }
    FillRewardRow(SameBagItems, same);
    const auto* rewards = LoadConfigManager::CommonRewardContainer;
    const T_base_common_reward* different = rewards ? rewards->GetReward(kDifferentReward) : nullptr;
    FillRewardRow(DifferentBagItems, different ? different->REWARD : std::string());
}

// Record i goes into cell i, with no closing up: if the second of three records yields no item,
// cells 0 and 2 are filled and cell 1 stays hidden. Static, so the hook gets a null instance.
void GS_MarryTip::FillRewardRow(const std::vector<Ref<GuiBagItem>>& cells, const std::string& rewards) {
    CORV_HOTFIX_HOOK(void, "__GS_MarryTip__FillRewardRow_List_String_Void__Delegate", nullptr, cells, rewards);
    for (const Ref<GuiBagItem>& c : cells)
        if (c) c->gameObject()->SetActive(false);
    if (rewards.empty()) return;
    const std::vector<std::string> records = config::SplitKeep(rewards, ';');
    for (size_t i = 0; i < records.size(); ++i) {
        if (i >= cells.size()) {
            engine::LogWarning("wedding page: " + std::to_string(records.size()) + " rewards for " + std::to_string(cells.size()) +
                               " cells; the rest are not shown");
            return;
        }
        BagItemPtr item = ClanData::GetBagItem(config::SplitKeep(records[i], ','), false);
        // A null cell is skipped under the same warning as a record without an item; the remaining
        // records are still handled.
        if (!item || !cells[i]) {
            engine::LogWarning("wedding page: reward \"" + records[i] + "\" names no item");
            continue;
        }
        cells[i]->gameObject()->SetActive(true);
        // The cell is set from the item's id alone, so the amount is written separately as its
        // special number.
        cells[i]->SetValue(GuiBagItem::Value(item->ItemId), false);
        cells[i]->SetSpecialNum(std::to_string(item->Num), false, false, false);
    }
}

// The instance row, wave and boss fields must be stored before SetInfo runs, because it reads them
// from the page rather than taking them as arguments. No boss has been killed yet, hence the 0.
void GS_MarryTip::OpenSingelPanel(const InstancePageOpening& opening) {
    CORV_HOTFIX_HOOK(void, "__GS_MarryTip__OpenSingelPanel_InstancePageOpening_Void__Delegate", this, &opening);
    _instanceInfo = opening.instanceinfo;
    _MaxSeq = opening.maxSeq;
    curnSeq = opening.monSeq;
    curnMaxBossCount = opening.bossNum;
    curnBossId = opening.bossId;
    // An empty list stands in when the opening carries no monsters; the table then shows the boss
    // row, if there is a boss, and the wave's text.
    static const std::vector<Com::Message::MonsterMsg> kNone;
    SetInfo(opening.monsters ? *opening.monsters : kNone, 0);
    // The last comma-separated piece of VAL_DATA is the duration in seconds: with "3,600" and a
    // start time of 1000, _endTime becomes 1600. Without an instance row, the single empty string
    // keeps pieces.back() valid.
    const std::vector<std::string> pieces =
        _instanceInfo ? config::SplitKeep(_instanceInfo->VAL_DATA, ',') : std::vector<std::string>{""};
    _endTime = opening.startTime + ExtensionMethods::ToInt(pieces.back());
    isCounting = true;
    if (Table) Table->Reposition();
}

// Writes at index and moves it on. A null label still uses up its position, so later rows keep
// their places; once the table is full, index stays at its size and further rows are only logged.
void GS_MarryTip::WriteRow(std::string text) {
    CORV_HOTFIX_HOOK(void, "__GS_MarryTip__WriteRow_String_Void__Delegate", this, text);
    if (index >= TableArr.size()) {
        engine::LogWarning("wedding page: more rows than the table holds; \"" + text + "\" is not shown");
        return;
    }
    if (const Ref<UILabel>& row = TableArr[index]) {
        row->SetText(std::move(text));
        row->gameObject()->SetActive(true);
    }
    ++index;
}

// Rebuilds the whole table: an optional boss row, one row per monster entry, then the wave's text.
// With a boss and two monster kinds that makes four rows, so a table of six labels has its last
// two hidden.
void GS_MarryTip::SetInfo(const std::vector<Com::Message::MonsterMsg>& MonsTotalNum, int32_t killBossNum) {
    CORV_HOTFIX_HOOK(void, "__GS_MarryTip__SetInfo_List_Int32_Void__Delegate", this, MonsTotalNum, killBossNum);
    index = 0;
    // This is the number of entries in the list, one per monster kind, not the sum of their
    // totals.
    curnMaxMonsCount = int32_t(MonsTotalNum.size());
    if (curnBossId >= 1)
        WriteRow(common::StringFormat::Format(MarryCopyText("killboss"), MonsterName(curnBossId), killBossNum, curnMaxBossCount));
    for (const auto& m : MonsTotalNum)
        WriteRow(common::StringFormat::Format(MarryCopyText("killmons"), MonsterName(m.scenemonsid()), m.killnum(),
                                              m.totalnum()));
    const int32_t type = _instanceInfo ? _instanceInfo->TYPE : 0;
    // The key joins instance type and wave: type 350 in wave 2 reads "killmonsdes350_2". Without
    // an instance row the type part is 0.
    WriteRow(MarryCopyText("killmonsdes" + std::to_string(type) + "_" + std::to_string(curnSeq)));
    // Rows left from a longer previous wave have to be hidden before Reposition, so that the table
    // is laid out from the current rows.
    for (size_t i = index; i < TableArr.size(); ++i)
        if (TableArr[i]) TableArr[i]->gameObject()->SetActive(false);
    if (Table) Table->Reposition();
}

// Remembers the choice in isToggle, which SetDisable needs when it brings the panel back.
void GS_MarryTip::ShowBattleInfo(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__GS_MarryTip__ShowBattleInfo_Boolean_Void__Delegate", this, isShow);
    isToggle = isShow;
    trialviews::Show(InfobgObj, isShow);
}

void GS_MarryTip::SetDisable(bool dis) {
    CORV_HOTFIX_HOOK(void, "__GS_MarryTip__SetDisable_Boolean_Void__Delegate", this, dis);
    trialviews::Show(LeaveBtn, !dis);
    // The panel gets true only if it was last switched on and the page is not disabled, so
    // enabling the page does not bring back a panel the player had closed. Before the first
    // ShowBattleInfo, isToggle is false.
    if (InfobgObj) UtilityTools::MoveOutOrBack(InfobgObj, isToggle && !dis);
}

// Showing plays the tween backwards, so its start is the shown position and its end the hidden
// one.
void GS_MarryTip::TweenPos(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__GS_MarryTip__TweenPos_Boolean_Void__Delegate", this, isShow);
    if (!leftInfoTween) return;
    if (isShow) leftInfoTween->PlayReverse();
    else leftInfoTween->PlayForward();
}

void GS_MarryTip::OnSynInsMonsReq(const Com::Message::S_SYN_INS_MONS_SEQ& data) {
    CORV_HOTFIX_HOOK(void, "__GS_MarryTip__OnSynInsMonsReq_S_SYN_INS_MONS_SEQ_Void__Delegate", this, &data);
    // The last wave's message changes nothing on this page.
    if (data.monsseq() == _MaxSeq) return;
    // The wave and boss fields are replaced before SetInfo reads them, and a new wave starts with
    // no boss kills.
    curnSeq = data.monsseq();
    curnBossId = data.bossid();
    curnMaxBossCount = data.bossnum();
    SetInfo({data.monstermsg().begin(), data.monstermsg().end()}, 0);
}

// This message brings the monster rows and the boss kill count; boss id, boss total and wave
// number stay those of the last opening or wave message.
void GS_MarryTip::OnSynInsMonsKillNum(const Com::Message::S_SYN_INS_MONS_KILL_NUM& data) {
    CORV_HOTFIX_HOOK(void, "__GS_MarryTip__OnSynInsMonsKillNum_S_SYN_INS_MONS_KILL_NUM_Void__Delegate", this, &data);
    SetInfo({data.monstermsg().begin(), data.monstermsg().end()}, data.killbossnum());
}

void GS_MarryTip::OnClickLeave() {
    CORV_HOTFIX_HOOK(void, "__GS_MarryTip__OnClickLeave_Void__Delegate", this);
    trialviews::PlayClick();
    // The dialog can outlive the page, so the callback holds a Ref and tests it. If the page is
    // gone, the quit request is still sent, without the ChangeAlpha event that QuitMap posts.
    Ref<GS_MarryTip> self(this);
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowDialogTip(MarryCopyText("quitcopydes"), [self] {
            if (self) self->QuitMap();
            else CServicesMap::SendQuitMap();
        }, nullptr, false, false);
}

void GS_MarryTip::QuitMap() {
    CORV_HOTFIX_HOOK(void, "__GS_MarryTip__QuitMap_Void__Delegate", this);
    CServicesMap::SendQuitMap();
    PostUi<bool>(kMarryChangeAlpha, true);
}

void GS_MarryTip::UpdateKillCount(int32_t kiiled) {
    CORV_HOTFIX_HOOK(void, "__GS_MarryTip__UpdateKillCount_Int32_Void__Delegate", this, kiiled);
}

void GS_MarryTip::Update() {
    CORV_HOTFIX_HOOK(void, "__GS_MarryTip__Update_Void__Delegate", this);
    const float now = engine::Time().realtimeSinceStartup();
    if (!isCounting || now - cacheTime <= 1.0f) return;
    const int32_t server = TimerManager::Main().GetServerSeconds();
    // The remaining time is taken from the server clock on each tick, so a slow frame does not
    // make the countdown drift. At the end the label is set to zero once and isCounting stops
    // further work.
    if (_endTime > server) {
        trialviews::SetText(open_time, UtilityTools::ConvertIntToTimeFormat(_endTime - server, 1));
    } else {
        trialviews::SetText(open_time, "00:00");
        isCounting = false;
    }
    cacheTime = now;
}
