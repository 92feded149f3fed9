/*
 * Keeps the goddess defence page in step with the server. Show does the set-up and fills the page
 * from one snapshot; after that the Updata methods each take one kind of message, such as health,
 * waves, kills, points and ranking. Update works in steps of a little over a second, moving the
 * wave notice, the short tips and the clock until the end time. Constants and the wave reward list
 * have to be loaded before the snapshot is applied, because health reports are matched by those
 * ids and rewards are looked up by wave. OnDisable clears the remembered values, so the next
 * showing starts fresh.
 */
#include "features/trial/views/GS_Goddess.h"

#include <fmt/format.h>

#include "common/CorvEventFrame/PostUi.h"
#include "common/ExtensionMethods.h"
#include "common/StringFormat.h"
#include "common/TimerManager.h"
#include "common/UtilityTools.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_common_reward.h"
#include "config/tables/T_base_guild_shouwei_pay.h"
#include "config/tables/T_base_scene_monster.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/guild/CServicesGuild.h"
#include "features/guild/panels/ItemGoddessBuff.h"
#include "features/instance/Pad_CopyBattleData.h"
#include "features/instance/guide/GuideUi.h"
#include "features/trial/views/TrialViewKit.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "protocol/proto/guild_escort.pb.h"
#include "protocol/proto/map_records.pb.h"
#include "ui/PadConst.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "ui/links/UrlTrigger.h"
#include "uikit/TweenAlpha.h"
#include "uikit/TweenPosition.h"
#include "uikit/TweenScale.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIProgressBar.h"
#include "uikit/UISprite.h"
#include "uikit/UIToggle.h"
#include "uikit/UIWidget.h"
#include "world/objects/MonsterController.h"
#include "world/objects/MonsterManager.h"
#include "world/scene/CServicesMap.h"

using engine::Field;
using engine::Method;
using engine::Ref;

// Fields and handlers are bound by these strings. The icon, stone and help clicks are not among
// the methods here; InitLanguage attaches them in code.
CORV_TYPE(GS_Goddess, PageBase, Field("InfobgObj", &GS_Goddess::InfobgObj), Field("OverTime", &GS_Goddess::OverTime),
          Field("IconArrow", &GS_Goddess::IconArrow), Field("IconsTween", &GS_Goddess::IconsTween),
          Field("Toggles", &GS_Goddess::Toggles), Field("GodObj", &GS_Goddess::GodObj), Field("RankObj", &GS_Goddess::RankObj),
          Field("BuyBuffObj", &GS_Goddess::BuyBuffObj), Field("StartTipObj", &GS_Goddess::StartTipObj),
          Field("StartTipLab", &GS_Goddess::StartTipLab), Field("HpTipObj", &GS_Goddess::HpTipObj),
          Field("HpTipLable", &GS_Goddess::HpTipLable), Field("BuyBuffTipObj", &GS_Goddess::BuyBuffTipObj),
          Field("BuyBuffTipLab", &GS_Goddess::BuyBuffTipLab), Field("HpLable", &GS_Goddess::HpLable), Field("HpBar", &GS_Goddess::HpBar),
          Field("LeftIconObj", &GS_Goddess::LeftIconObj), Field("RightIconObj", &GS_Goddess::RightIconObj),
          Field("SwLIconObj", &GS_Goddess::SwLIconObj), Field("SwRIconObj", &GS_Goddess::SwRIconObj),
          Field("LeftHpBar", &GS_Goddess::LeftHpBar), Field("RightHpBar", &GS_Goddess::RightHpBar),
          Field("LeftStoneObj", &GS_Goddess::LeftStoneObj), Field("RightStoneObj", &GS_Goddess::RightStoneObj),
          Field("LeftStoneIconObj", &GS_Goddess::LeftStoneIconObj), Field("RightStoneIconObj", &GS_Goddess::RightStoneIconObj),
          Field("BoNum", &GS_Goddess::BoNum), Field("KillNum", &GS_Goddess::KillNum), Field("ExpNum", &GS_Goddess::ExpNum),
          Field("StepLab", &GS_Goddess::StepLab), Field("StepRewardNum", &GS_Goddess::StepRewardNum),
          Field("PropNum", &GS_Goddess::PropNum), Field("AllPropNum", &GS_Goddess::AllPropNum), Field("RankMsg", &GS_Goddess::RankMsg),
          Field("QuitBtnName", &GS_Goddess::QuitBtnName), Field("ItemParent", &GS_Goddess::ItemParent),
          Field("BuffItem", &GS_Goddess::BuffItem), Field("TPosReward", &GS_Goddess::TPosReward),
          Field("TScaReward", &GS_Goddess::TScaReward), Field("TAlpReward", &GS_Goddess::TAlpReward),
          Field("RewardTipStep", &GS_Goddess::RewardTipStep), Field("RewardTipBagItem", &GS_Goddess::RewardTipBagItem),
          Field("RewardTipNum", &GS_Goddess::RewardTipNum), Field("HelpBtn", &GS_Goddess::HelpBtn), Field("DesText", &GS_Goddess::DesText),
          Field("LeftTogWgt", &GS_Goddess::LeftTogWgt), Method("OnClickBuyBuff", &GS_Goddess::OnClickBuyBuff),
          Method("OnClickCloseBuyBuff", &GS_Goddess::OnClickCloseBuyBuff),
          Method("OnClickCloseRewardObj", &GS_Goddess::OnClickCloseRewardObj),
          Method("OnClickSubmitProtectGoddessPoint", &GS_Goddess::OnClickSubmitProtectGoddessPoint),
          Method("QuitMap", &GS_Goddess::QuitMap), Method("OnClickArrow", &GS_Goddess::OnClickArrow),
          Method("OnChangeToggle", &GS_Goddess::OnChangeToggle));

namespace {
// The guide's event that opens the features panel, and the panel's event that aims its closing shrink.
constexpr uint16_t kShowPadFeatures = 39095, kFeaturesSetTween = 40404;

std::string GuideText(std::string_view key) { return common::GameTexts::Language("copyguide", key); }

// A constant by its text key, or `keep` when the table lacks it.
int32_t ConstantOr(std::string_view key, int32_t keep) {
    // The dictionary is keyed by text, hence the conversion. A missing table is treated like a
    // missing row, so the caller's default survives.
    const auto* table = LoadConfigManager::CommonConstantContainer;
    const T_base_common_constant* row = table ? table->dict.Get(std::string(key)) : nullptr;
    return row ? row->VALUE : keep;
}

// Kept as a double so that it can be compared with the whole-second start, tip and end times
// without rounding first.
double GoddessNow() { return TimerManager::ConvertDateTimeInt(TimerManager::Main().GetServerTime()); }

void PlayTween(UITweener* t, bool forward) {
    if (!t) return;
    if (forward) t->PlayForward();
    else t->PlayReverse();
}

void OnClickOf(const Ref<engine::GameObject>& go, Ref<GS_Goddess> page, void (GS_Goddess::*act)()) {
    if (!go) return;
    // The callback holds a reference to the page and tests it at click time, since the click can
    // come after the page is gone. The object's single onClick is assigned, so an earlier handler
    // there is replaced.
    UIEventListener::Get(go)->onClick = [page, act](Ref<engine::GameObject>) {
        if (page) (page.get()->*act)();
    };
}
}  // namespace

void GS_Goddess::Start() {
    CORV_HOTFIX_HOOK(void, "__GS_Goddess__Start_Void__Delegate", this);
    PageBase::Start();
    InitLanguage();
}

void GS_Goddess::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__GS_Goddess__InitLanguage_Void__Delegate", this);
    // The first activation's set-up; Show can come before the first frame, so it runs it too.
    if (firstActivated) return;
    // The flag guards more than the texts: the anchor shift below adds to the present value, and
    // running it twice would move the tabs by 200.
    firstActivated = true;
    if (PadHost::isAppleX && LeftTogWgt) LeftTogWgt->leftAnchor.absolute += 100;
    for (size_t i = 0; i < DesText.size(); ++i) trialviews::SetText(DesText[i], GuideText("goddessdes" + std::to_string(i)));
    trialviews::SetText(QuitBtnName, GuideText("quitbtnname"));
    // Each id passes its present value as the fallback, so a missing constant leaves the member's
    // default. UpdataHp, CheckStones and WalkTo depend on these ids.
    GodDessId = ConstantOr("2388", GodDessId);
    GodDessLeftId = ConstantOr("2389", GodDessLeftId);
    GodDessRightId = ConstantOr("2390", GodDessRightId);
    StoneLeftId = ConstantOr("2391", StoneLeftId);
    StoneRightId = ConstantOr("2392", StoneRightId);
    if (RewardTipBagItem) {
        RewardTipBagItem->SetValue(GuiBagItem::Value(ExtensionMethods::GetSpecialId("22")), false);
        RewardTipBagItem->SetHaveNum("", false);
    }
    const Ref<GS_Goddess> self(this);
    OnClickOf(SwLIconObj, self, &GS_Goddess::OnClickLeftIcon);
    OnClickOf(SwRIconObj, self, &GS_Goddess::OnClickRightIcon);
    OnClickOf(LeftStoneIconObj, self, &GS_Goddess::OnClickLeftStone);
    OnClickOf(RightStoneIconObj, self, &GS_Goddess::OnClickRightStone);
    if (HelpBtn) OnClickOf(HelpBtn->gameObject(), self, &GS_Goddess::OnClickHelp);
}

// Zero has a meaning in several of these: lastHp 0 makes the next health report count as no loss,
// oldSeq 0 forces the next wave reward to be written, and an empty tip window keeps the wave
// notice hidden.
void GS_Goddess::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__GS_Goddess__OnDisable_Void__Delegate", this);
    _endTime = _starTime = _tipStarTime = _tipEndTime = 0;
    tHp = allHp = hpTipsShowTime = lastHp = oldSeq = 0;
    ShowSetRewardObj(false);
}

// Applies a whole snapshot, and the order counts. InitLanguage supplies the ids for CheckStones,
// the reward list is needed by SetKillInfo, and MaxStep and RefurbishTime are needed by
// SetTipsTime.
void GS_Goddess::Show(const BattleData& data) {
    CORV_HOTFIX_HOOK(void, "__GS_Goddess__Show_BattleData_Void__Delegate", this, &data);
    InitLanguage();
    _endTime = data.endTime;
    _starTime = data.starTime;
    myPoint = 0;
    // The list is built once and holds pointers into the config table, so the table's rows have to
    // stay in place while the page is in use. The flag is set even if the table is missing, and
    // the list then stays empty.
    if (!rewardListBuilt) {
        rewardListBuilt = true;
        if (const auto* table = LoadConfigManager::CommonRewardContainer)
            for (const T_base_common_reward& row : table->list)
                if (row.REWARD_TYPE == kWaveRewardType) RewardList.push_back(&row);
    }
    MaxStep = ConstantOr("2380", MaxStep);
    RefurbishTime = ConstantOr("2381", RefurbishTime);
    // The marks start hidden; CheckStones and later health reports turn on those whose monster is
    // alive.
    for (const auto* go : {&LeftIconObj, &RightIconObj, &LeftStoneObj, &RightStoneObj}) trialviews::Show(*go, false);
    firstShowStone = true;
    CheckStones();
    InitBuffShop(data.BuffTime);
    SetTipsTime(data.curRefurbishSeq);
    trialviews::Show(InfobgObj, true);
    UpdataRankMsg();
    // The snapshot passes no experience here, so the label starts at 0 until a kill message brings
    // a figure.
    SetKillInfo(data.curKillSeq, data.KillMonNum, 0);
    SetHpInfo(data.hp, data.maxHp);
    UpdataAllGoddessPoint(data.AllItemNmu);
    UpdataGoddessPoint(data.ItemNmu);
    trialviews::Show(BuyBuffObj, false);
    isCounting = true;
    OnClickHelp();
}

// Sets the window in which the notice for wave curseq + 1 is shown. With a start of 1000 and 60
// seconds per wave, curseq 0 gives 1000 to 1010, and curseq 2 gives a base of 1120 and a window of
// 1124 to 1130. After the last wave no new window is set.
void GS_Goddess::SetTipsTime(int32_t curseq) {
    CORV_HOTFIX_HOOK(void, "__GS_Goddess__SetTipsTime_Int32_Void__Delegate", this, curseq);
    RefurbishNextStep = curseq + 1;
    if (curseq >= MaxStep) return;
    const int32_t base = _starTime + curseq * RefurbishTime;
    _tipStarTime = curseq == 0 ? _starTime : base + 4;
    _tipEndTime = base + 10;
}

void GS_Goddess::TickWaveNotice(double now) {
    CORV_HOTFIX_HOOK(void, "__GS_Goddess__TickWaveNotice_Double_Void__Delegate", this, now);
    // The start belongs to the window and the end does not, so the count never shows 0 or less
    // from a full second on. With both times at 0, as after OnDisable, the notice is not due.
    const bool due = _tipStarTime <= now && now < _tipEndTime;
    trialviews::Show(StartTipObj, due);
    if (due)
        trialviews::SetText(StartTipLab,
                            common::StringFormat::Format(GuideText("goddessstarttips"), int32_t(_tipEndTime - now), RefurbishNextStep));
}

// The amount is the third part of the reward text, so "a,b,500" gives 500 and a shorter text gives
// 0. If several rows name the same wave the last one wins; with no row the result is 0.
int32_t GS_Goddess::WaveReward(int32_t wave) const {
    CORV_HOTFIX_HOOK(int32_t, "__GS_Goddess__WaveReward_Int32_Int32__Delegate", this, wave);
    int32_t amount = 0;
    for (const T_base_common_reward* row : RewardList) {
        if (row->REQUIREMENT != wave) continue;
        const std::vector<std::string> parts = config::SplitKeep(row->REWARD, ',');
        amount = parts.size() > 2 ? ExtensionMethods::ToInt(parts[2]) : 0;
    }
    return amount;
}

// Called for each kill message, so the labels are cheap rewrites while the reward part runs only
// when the wave changes. With curSeq 3, the page names wave 4 and its reward as the next goal, and
// the popup shows the reward of wave 3.
void GS_Goddess::SetKillInfo(int32_t curSeq, int32_t killNum, int32_t exp) {
    CORV_HOTFIX_HOOK(void, "__GS_Goddess__SetKillInfo_Int32_Int32_Int32_Void__Delegate", this, curSeq, killNum, exp);
    trialviews::SetText(BoNum, common::StringFormat::Format(GuideText("goddessbar"), curSeq, MaxStep));
    trialviews::SetText(KillNum, common::StringFormat::Format(GuideText("goddesskillnum"), killNum));
    trialviews::SetText(ExpNum, common::StringFormat::Format(GuideText("goddessexp"), exp));
    trialviews::SetText(StepLab, common::StringFormat::Format(GuideText("goddessstep"), curSeq + 1));
    // Without this test the popup would play again at each kill.
    if (curSeq + 1 == oldSeq) return;
    oldSeq = curSeq + 1;
    trialviews::SetText(StepRewardNum, std::to_string(WaveReward(curSeq + 1)));
    // Before the first wave there is nothing completed to reward, so only the next goal is
    // written.
    if (curSeq == 0) return;
    trialviews::SetText(RewardTipStep, common::StringFormat::Format(GuideText("goddessRewardStep"), curSeq));
    trialviews::SetText(RewardTipNum, std::to_string(WaveReward(curSeq)));
    ShowSetRewardObj(true);
}

// Losses are gathered in allHp over several reports, and healing takes from the sum. With a
// maximum of 1000 the notice waits until 100 has been gathered; it then names the share missing
// from the maximum, so 700 left reads as 30 per cent, and the sum restarts at 0.
void GS_Goddess::SetHpInfo(int32_t hp, int32_t maxHp) {
    CORV_HOTFIX_HOOK(void, "__GS_Goddess__SetHpInfo_Int32_Int32_Void__Delegate", this, hp, maxHp);
    tHp = maxHp / 10;
    // The first report after a showing has nothing to compare with, so it is compared with itself
    // and gives a loss of 0.
    const int32_t previous = lastHp == 0 ? hp : lastHp;
    lastHp = hp;
    if (maxHp <= 0) {
        // No maximum: a loss has no share to notice, and the bars stay as they are.
        engine::LogWarning(fmt::format("GS_Goddess: goddess maximum HP {}; no loss notice, bars kept", maxHp));
    } else if (allHp < maxHp / 10) {
        allHp += previous - hp;
    } else {
        allHp = 0;
        hpTipsShowTime = 2;
        trialviews::Show(HpTipObj, true);
        // Whole per cent, multiplied first: an exact share must not read one less.
        const int32_t lost = int32_t((int64_t(maxHp) - hp) * 100 / maxHp);
        trialviews::SetText(HpTipLable, common::StringFormat::Format(GuideText("goddesshptips"), lost));
    }
    trialviews::SetText(HpLable, common::StringFormat::Format("{0}/{1}", UIUtility::GetSuitBagItemNum(hp),
                                                               UIUtility::GetSuitBagItemNum(maxHp)));
    // Cast before dividing, since whole numbers would give 0 for anything below full health.
    if (maxHp > 0 && HpBar) HpBar->SetValue(float(hp) / float(maxHp));
}

// Sends one health report to the part of the page that its id belongs to; an unknown id is
// ignored. The two side icons follow life both ways, going at 0 and returning above it, while a
// report can only hide a stone mark.
void GS_Goddess::UpdataHp(const Com::Message::S_SYN_PROTECT_GODDESS_HP& msg) {
    CORV_HOTFIX_HOOK(void, "__GS_Goddess__UpdataHp_S_SYN_PROTECT_GODDESS_HP_Void__Delegate", this, &msg);
    const int32_t id = msg.objectid();
    auto side = [&](const Ref<UIProgressBar>& bar, const Ref<engine::GameObject>& icon) {
        // Without a maximum the bar keeps its value, but the icon below is still updated.
        if (msg.maxhp() > 0 && bar) bar->SetValue(float(msg.hp()) / float(msg.maxhp()));
        if (!icon) return;
        if (msg.hp() < 1) icon->SetActive(false);
        else if (!icon->activeSelf()) icon->SetActive(true);
    };
    if (id == GodDessId) SetHpInfo(msg.hp(), msg.maxhp());
    else if (id == GodDessLeftId) side(LeftHpBar, LeftIconObj);
    else if (id == GodDessRightId) side(RightHpBar, RightIconObj);
    else if (id == StoneLeftId) { if (msg.hp() < 1) trialviews::Show(LeftStoneObj, false); }
    else if (id == StoneRightId) { if (msg.hp() < 1) trialviews::Show(RightStoneObj, false); }
}

// Takes the stones' state from the monsters now present, for a player who joins midway. A stone
// that is not found leaves its mark as it was, which in Show means hidden.
void GS_Goddess::CheckStones() {
    CORV_HOTFIX_HOOK(void, "__GS_Goddess__CheckStones_Void__Delegate", this);
    MonsterManager* monsters = MonsterManager::Instance();
    if (!monsters) return;
    if (const MonsterController* left = monsters->GetMonsterBySMid(uint32_t(StoneLeftId))) trialviews::Show(LeftStoneObj, !left->IsDead);
    if (const MonsterController* right = monsters->GetMonsterBySMid(uint32_t(StoneRightId)))
        trialviews::Show(RightStoneObj, !right->IsDead);
}

void GS_Goddess::UpdataRefurbishSeq(const Com::Message::S_SYN_REFRESH_MONS_SEQ& msg) {
    CORV_HOTFIX_HOOK(void, "__GS_Goddess__UpdataRefurbishSeq_S_SYN_REFRESH_MONS_SEQ_Void__Delegate", this, &msg);
    SetTipsTime(msg.refreshseq());
    // The first wave alone brings the shop hint and the stone marks; later waves just move the
    // notice window.
    if (msg.refreshseq() != 1) return;
    buyBuffTipsTime = 3;
    trialviews::Show(BuyBuffTipObj, true);
    trialviews::SetText(BuyBuffTipLab, common::GameTexts::Language("guildnvshen", "shouwei"));
    // A repeated message for wave 1 must not bring back the mark of a stone destroyed in the
    // meantime. Show sets the flag again.
    if (firstShowStone) {
        trialviews::Show(LeftStoneObj, true);
        trialviews::Show(RightStoneObj, true);
        firstShowStone = false;
    }
}

// Builds three multi-line texts, one per column. Each entry adds exactly one line to each of them,
// which is what keeps rank, name and damage side by side.
void GS_Goddess::UpdataRankMsg() {
    CORV_HOTFIX_HOOK(void, "__GS_Goddess__UpdataRankMsg_Void__Delegate", this);
    RankIdStr.clear();
    RankNameStr.clear();
    RankNumStr.clear();
    const auto& rank = Pad_CopyBattleData::Instance().GoddessDmgRank();
    for (size_t i = 0; i < rank.size(); ++i) {
        // One branch makes a temporary, so the whole expression is one, and binding it to a const
        // reference keeps it alive for the loop body. Places beyond the colour list get the plain
        // tag.
        const std::string& colour = i < colors.size() ? colors[i] : std::string("[e0efff]");
        RankIdStr += colour + std::to_string(rank[i].rank()) + "\n";
        RankNameStr += colour + rank[i].playername() + "\n";
        RankNumStr += colour + UIUtility::GetSuitBagItemNum(rank[i].dmg()) + "\n";
    }
    const std::string* cols[3] = {&RankIdStr, &RankNameStr, &RankNumStr};
    // Both bounds are needed: the template may bind fewer labels than the three columns, or more.
    for (size_t i = 0; i < RankMsg.size() && i < 3; ++i) trialviews::SetText(RankMsg[i], *cols[i]);
}

void GS_Goddess::UpdataGoddessPoint(int32_t num) {
    CORV_HOTFIX_HOOK(void, "__GS_Goddess__UpdataGoddessPoint_Int32_Void__Delegate", this, num);
    trialviews::SetText(PropNum, common::StringFormat::Format(GuideText("goddesshz"), num));
    // Kept for the submit button, which checks it before sending anything.
    myPoint = num;
}

void GS_Goddess::UpdataAllGoddessPoint(int32_t num) {
    CORV_HOTFIX_HOOK(void, "__GS_Goddess__UpdataAllGoddessPoint_Int32_Void__Delegate", this, num);
    trialviews::SetText(AllPropNum, common::StringFormat::Format(GuideText("goddessallhz"), num));
}

void GS_Goddess::UpdataKillNum(const Com::Message::S_SYN_PROTECT_GODDESS_KILL_MONS_NUM& msg) {
    CORV_HOTFIX_HOOK(void, "__GS_Goddess__UpdataKillNum_S_SYN_PROTECT_GODDESS_KILL_MONS_NUM_Void__Delegate", this,
                     &msg);
    SetKillInfo(msg.monsseq(), msg.killmonsnum(), msg.exp());
}

void GS_Goddess::SetDisable(bool dis) {
    CORV_HOTFIX_HOOK(void, "__GS_Goddess__SetDisable_Boolean_Void__Delegate", this, dis);
    trialviews::Show(InfobgObj, !dis);
}

// Reads the rows from the children each time instead of keeping a list, so the hierarchy is the
// single record of them. Children without the component are skipped, and the order is that of the
// children.
std::vector<Ref<ItemGoddessBuff>> GS_Goddess::ShopRows() const {
    CORV_HOTFIX_HOOK(std::vector<Ref<ItemGoddessBuff>>, "__GS_Goddess__ShopRows_List__Delegate", this);
    std::vector<Ref<ItemGoddessBuff>> rows;
    if (!ItemParent) return rows;
    for (int i = 0; i < ItemParent->childCount(); ++i)
        if (Ref<engine::Transform> c = ItemParent->GetChild(i))
            if (Ref<ItemGoddessBuff> row = c->gameObject()->GetComponent<ItemGoddessBuff>()) rows.push_back(row);
    return rows;
}

void GS_Goddess::UpdateList() {
    CORV_HOTFIX_HOOK(void, "__GS_Goddess__UpdateList_Void__Delegate", this);
    // Rows are built once and reused by later showings. If the table was empty no child was made,
    // so the next Show tries again.
    if (!ItemParent || ItemParent->childCount() > 0) return;
    const auto* pay = LoadConfigManager::GuildShowWeiPayContainer;
    const size_t n = pay ? pay->list.size() : 0;
    if (n == 0) engine::LogWarning("GS_Goddess: no guild_shouwei_pay rows; the buff shop stays empty");
    // Each copy becomes a child of ItemParent and so raises the count that ends the loop. A failed
    // copy would leave the count unchanged, hence the break.
    while (BuffItem && size_t(ItemParent->childCount()) < n) {
        Ref<engine::GameObject> go = engine::Instantiate(BuffItem, ItemParent);
        if (!go) break;
        go->transformRef().SetLocalScale({1, 1, 1});
        go->transformRef().SetLocalPosition({0, 0, 0});
    }
    for (int i = int(n); i < ItemParent->childCount(); ++i)
        if (Ref<engine::Transform> c = ItemParent->GetChild(i)) c->gameObject()->SetActive(false);
    const std::vector<Ref<ItemGoddessBuff>> rows = ShopRows();
    // With no table n is 0, so pay is not dereferenced here. Row i shows table entry i, which
    // relies on the children being in creation order.
    for (size_t i = 0; i < rows.size() && i < n; ++i) {
        rows[i]->SetData(pay->list[i]);
        rows[i]->gameObject()->SetActive(true);
    }
    if (Ref<UIGrid> grid = ItemParent->gameObject()->GetComponent<UIGrid>()) grid->SetRepositionNow(true);
}

void GS_Goddess::InitBuffShop(const std::vector<Com::Message::IntIntMapMsg>& buytimes) {
    CORV_HOTFIX_HOOK(void, "__GS_Goddess__InitBuffShop_List_Void__Delegate", this, &buytimes);
    // The rows must exist before the purchase counts can be matched to them.
    UpdateList();
    for (const Com::Message::IntIntMapMsg& b : buytimes) UpdateSingBuffTime(b);
}

void GS_Goddess::UpdateSingBuffTime(const Com::Message::IntIntMapMsg& bufftime) {
    CORV_HOTFIX_HOOK(void, "__GS_Goddess__UpdateSingBuffTime_IntIntMapMsg_Void__Delegate", this, &bufftime);
    // Rows are matched by buff id, not by position; a count for an unknown id changes nothing.
    for (const Ref<ItemGoddessBuff>& row : ShopRows())
        if (row->Id() == bufftime.key()) row->UpdateBuyTime(bufftime.value());
}

// Each buff has a text of its own, so id 4 reads "buff_4", with the name filled in. The 3 is
// counted down by Update's ticks.
void GS_Goddess::UpdateBuyBuff(int32_t id, const std::string& name) {
    CORV_HOTFIX_HOOK(void, "__GS_Goddess__UpdateBuyBuff_Int32_String_Void__Delegate", this, id, name);
    buyBuffTipsTime = 3;
    trialviews::Show(BuyBuffTipObj, true);
    trialviews::SetText(BuyBuffTipLab,
                        common::StringFormat::Format(common::GameTexts::Language("guildnvshen", "buff_" + std::to_string(id)), name));
}

// Opening plays the three tweens forward and arranges the closing 3 seconds later; closing plays
// them back. Closing starts no coroutine, which is why OnDisable can use it while the page goes
// off.
void GS_Goddess::ShowSetRewardObj(bool open) {
    CORV_HOTFIX_HOOK(void, "__GS_Goddess__ShowSetRewardObj_Boolean_Void__Delegate", this, open);
    PlayTween(TPosReward.get(), open);
    PlayTween(TScaReward.get(), open);
    PlayTween(TAlpReward.get(), open);
    if (open)
        StartCoroutine(UtilityTools::DelayToInvokeDo([self = Ref<GS_Goddess>(this)] {
            if (self) self->ShowSetRewardObj(false);
        }, 3.0f));
}

void GS_Goddess::OnClickCloseRewardObj() {
    CORV_HOTFIX_HOOK(void, "__GS_Goddess__OnClickCloseRewardObj_Void__Delegate", this);
    ShowSetRewardObj(false);
}

void GS_Goddess::OnClickHelp() {
    CORV_HOTFIX_HOOK(void, "__GS_Goddess__OnClickHelp_Void__Delegate", this);
    // The button is captured on its own because the callback needs nothing else from the page.
    const Ref<UIButton> help = HelpBtn;
    PostUi<bool, bool, std::function<void()>>(kShowPadFeatures, true, false, [help] {
        // The features panel shrinks towards the help button when it closes.
        if (help) PostUi<engine::Vector3>(kFeaturesSetTween, help->transform()->position());
    });
}

void GS_Goddess::OnClickLeftIcon() {
    CORV_HOTFIX_HOOK(void, "__GS_Goddess__OnClickLeftIcon_Void__Delegate", this);
    trialviews::Show(BuyBuffObj, true);
}
void GS_Goddess::OnClickRightIcon() {
    CORV_HOTFIX_HOOK(void, "__GS_Goddess__OnClickRightIcon_Void__Delegate", this);
    trialviews::Show(BuyBuffObj, true);
}
void GS_Goddess::OnClickBuyBuff() {
    CORV_HOTFIX_HOOK(void, "__GS_Goddess__OnClickBuyBuff_Void__Delegate", this);
    trialviews::Show(BuyBuffObj, true);
}
void GS_Goddess::OnClickCloseBuyBuff() {
    CORV_HOTFIX_HOOK(void, "__GS_Goddess__OnClickCloseBuyBuff_Void__Delegate", this);
    trialviews::Show(BuyBuffObj, false);
}

void GS_Goddess::OnClickSubmitProtectGoddessPoint() {
    CORV_HOTFIX_HOOK(void, "__GS_Goddess__OnClickSubmitProtectGoddessPoint_Void__Delegate", this);
    // The count is the last one the server sent, so an empty hand gets a message at once without a
    // request.
    if (myPoint > 0) CServicesGuild::SendSubmitProtectGoddessPoint();
    else trialviews::MidTip(common::GameTexts::Language("copybattle", "noGoddessPoint"));
}

// Turns a scene monster's table row into a walking link. SCENE_ID 300 with POS "12,34" gives
// "MoveToPos_300_12_34"; parts after the second are ignored. A missing row or a short position is
// logged and nobody walks.
void GS_Goddess::WalkTo(int32_t sceneMonsterId) {
    CORV_HOTFIX_HOOK(void, "__GS_Goddess__WalkTo_Int32_Void__Delegate", this, sceneMonsterId);
    const auto* table = LoadConfigManager::SceneMonsterContainer;
    const T_base_scene_monster* row = table ? table->dict.Get(std::to_string(sceneMonsterId)) : nullptr;
    if (!row) {
        engine::LogWarning(fmt::format("GS_Goddess: scene monster {} has no row; no walk", sceneMonsterId));
        return;
    }
    const std::vector<std::string> pos = config::SplitKeep(row->POS, ',');
    if (pos.size() < 2) {
        engine::LogWarning(fmt::format("GS_Goddess: scene monster {} POS \"{}\" is no x,y; no walk", sceneMonsterId, row->POS));
        return;
    }
    UrlTrigger::Linkfun("MoveToPos_" + std::to_string(row->SCENE_ID) + "_" + pos[0] + "_" + pos[1], {},
                        PadConst::OpenUiType::OPENTYPE_DEFAULT);
}

void GS_Goddess::OnClickLeftStone() {
    CORV_HOTFIX_HOOK(void, "__GS_Goddess__OnClickLeftStone_Void__Delegate", this);
    WalkTo(GodDessLeftId);
}
void GS_Goddess::OnClickRightStone() {
    CORV_HOTFIX_HOOK(void, "__GS_Goddess__OnClickRightStone_Void__Delegate", this);
    WalkTo(GodDessRightId);
}

// The request to leave is sent only from the dialog's confirm action; the empty second action
// makes cancelling do nothing more.
void GS_Goddess::QuitMap() {
    CORV_HOTFIX_HOOK(void, "__GS_Goddess__QuitMap_Void__Delegate", this);
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowDialogTip(common::GameTexts::Language("copybattle", "quitmapgoddess"), [] { CServicesMap::SendQuitMap(); },
                            {}, false, false);
}

void GS_Goddess::OnClickArrow() {
    CORV_HOTFIX_HOOK(void, "__GS_Goddess__OnClickArrow_Void__Delegate", this);
    // Both the tween and the arrow read the state before the click, so _flip may change only after
    // them. From false, the icons play forward and the arrow turns over.
    PlayTween(IconsTween.get(), !_flip);
    if (IconArrow) IconArrow->SetFlip(_flip ? UIBasicSprite::Flip::Nothing : UIBasicSprite::Flip::Vertically);
    _flip = !_flip;
}

void GS_Goddess::OnChangeToggle() {
    CORV_HOTFIX_HOOK(void, "__GS_Goddess__OnChangeToggle_Void__Delegate", this);
    UIToggle* tog = UIToggle::current;
    // A tab change also reports the toggle being switched off. Acting only on the one now on keeps
    // the panels from being switched twice.
    if (!tog || !tog->value() || tog->group != kTabGroup) return;
    // The panel is chosen by the object's name, so renaming a tab in the template stops it from
    // switching.
    const std::string& name = tog->gameObject()->name();
    if (name == "Tog_God") {
        trialviews::Show(RankObj, false);
        trialviews::Show(GodObj, true);
    } else if (name == "Tog_Rank") {
        trialviews::Show(GodObj, false);
        trialviews::Show(RankObj, true);
    }
    // The labels of the whole group are restyled, since the tab that lost the selection has to
    // change as well.
    for (const Ref<UIToggle>& t : Toggles)
        if (Ref<UILabel> lab = trialviews::FirstLabel(t)) UIUtility::ChangeFontStyle(*lab, t->value() ? "m6" : "m5");
}

void GS_Goddess::Update() {
    CORV_HOTFIX_HOOK(void, "__GS_Goddess__Update_Void__Delegate", this);
    const float real = engine::Time().realtimeSinceStartup();
    // Real time is used, so the ticks do not depend on the frame rate or time scale. The tick's
    // time is noted at the end, and the countdowns below therefore count ticks, not frames.
    if (!isCounting || real - cacheTime <= 1.0f) return;
    const double now = GoddessNow();
    TickWaveNotice(now);
    // The notice is hidden on the tick that finds 0 already there: a value of 2 goes to 1, then 0,
    // and the third tick hides it.
    if (hpTipsShowTime > 0) --hpTipsShowTime;
    else if (HpTipObj && HpTipObj->activeSelf()) HpTipObj->SetActive(false);
    if (buyBuffTipsTime > 0) --buyBuffTipsTime;
    else if (BuyBuffTipObj && BuyBuffTipObj->activeSelf()) BuyBuffTipObj->SetActive(false);
    if (now < _endTime) {
        trialviews::SetText(OverTime, UtilityTools::ConvertIntToTimeFormat(int32_t(_endTime - now), 1));
    } else {
        trialviews::SetText(OverTime, "00:00");
        // This ends the ticking at the end time; Show sets the flag again for the next stay.
        isCounting = false;
    }
    cacheTime = real;
}
