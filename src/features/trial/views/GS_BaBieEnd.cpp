/*
 * Runs the result page of a tower floor from one battle result message. Show stores the message
 * and the next floor's row, and SetWinLoss then picks one of two countdowns through Continues(),
 * which is true for a win with a next floor. Update steps remainTime once per real second and
 * hands it to UpdateWin or UpdateLose, which at zero move on to the next floor or leave the map.
 * On the settlement branch ShowAward joins the reward texts of the floors passed, merges them per
 * item id, sorts them and fills the grid.
 */
#include "features/trial/views/GS_BaBieEnd.h"

#include <algorithm>
#include <string>

#include "common/CorvEventFrame/PostUi.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "common/UtilityTools.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_instance.h"
#include "config/tables/T_base_item.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/guild/CServicesGuild.h"
#include "features/instance/CopyMapData.h"
#include "features/trial/Pad_BaBieTaData.h"
#include "features/trial/views/TrialViewKit.h"
#include "hotfix/Hook.h"
#include "ui/MainGuiEvents.h"
#include "ui/PadBase.h"
#include "ui/UIUtility.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "uikit/UITweener.h"
#include "world/scene/CServicesMap.h"

using engine::Field;
using engine::Ref;

// The strings are the names the template uses, so a member renamed here has to keep its string in
// step with the template.
CORV_TYPE(GS_BaBieEnd, PageBase, Field("Bg", &GS_BaBieEnd::Bg), Field("WinBg", &GS_BaBieEnd::WinBg),
          Field("WinTitle", &GS_BaBieEnd::WinTitle), Field("TweenPos", &GS_BaBieEnd::TweenPos),
          Field("WinObj", &GS_BaBieEnd::WinObj), Field("LoseObj", &GS_BaBieEnd::LoseObj),
          Field("TimeLab", &GS_BaBieEnd::TimeLab), Field("WinTimeLab", &GS_BaBieEnd::WinTimeLab),
          Field("expValue", &GS_BaBieEnd::expValue), Field("goldValue", &GS_BaBieEnd::goldValue),
          Field("PrgBarSpr", &GS_BaBieEnd::PrgBarSpr), Field("BagItem", &GS_BaBieEnd::BagItem),
          Field("RewardGrid", &GS_BaBieEnd::RewardGrid), Field("NextDes", &GS_BaBieEnd::NextDes),
          Field("RewardLab", &GS_BaBieEnd::RewardLab), Field("ButtonLab", &GS_BaBieEnd::ButtonLab),
          engine::Method("OnClickExit", &GS_BaBieEnd::OnClickExit));

namespace {

// The main screen's auto-play stop, opacity and parts.
constexpr auto kBbtStopAutoGame = MainGuiEvents::StopAutoGame;
constexpr auto kBbtChangeAlpha = MainGuiEvents::ChangeAlpha;
constexpr auto kBbtShowParts = MainGuiEvents::ShowMainGuiParts;
constexpr int32_t kEquipmentType = 6000;

std::string BbtEndText(std::string_view key) { return common::GameTexts::Language("copyend", key); }

const T_base_item* ItemRowOf(const std::string& id) {
    const auto* items = LoadConfigManager::ItemContainer;
    return items ? items->dict.Get(id) : nullptr;
}

}  // namespace

void GS_BaBieEnd::Start() {
    CORV_HOTFIX_HOOK(void, "__GS_BaBieEnd__Start_Void__Delegate", this);
    PageBase::Start();
    trialviews::SetText(RewardLab, BbtEndText("rewardlab"));
    trialviews::SetText(ButtonLab, BbtEndText("exitbutton"));
    trialviews::SetText(NextDes, BbtEndText("nextdes"));
}

void GS_BaBieEnd::Show(const Com::Message::BattleResultMsg& msg, Ref<PadBase> copyEndObj) {
    CORV_HOTFIX_HOOK(void, "__GS_BaBieEnd__Show_BattleResultMsg_CopyEndPanel_Void__Delegate", this, &msg, copyEndObj);
    _data = msg;
    copyEndPanle = copyEndObj;
    PostUi(kBbtStopAutoGame);
    Pad_BaBieTaData* bbt = Pad_BaBieTaData::Get();
    if (bbt) bbt->SetCurnFloorInstanceId(msg.bbtinsfloor());
    // Without tower data there is no next floor, so even a win takes the settlement branch. The
    // pointer has to be set before SetWinLoss, which reads it through Continues().
    nextTempCof = bbt ? bbt->GetNextBaBieInstance() : nullptr;
    SetWinLoss(msg.iswin() == 1);
    gameObject()->SetActive(true);
}

void GS_BaBieEnd::SetWinLoss(bool win) {
    CORV_HOTFIX_HOOK(void, "__GS_BaBieEnd__SetWinLoss_Boolean_Void__Delegate", this, win);
    isWin = win;
    trialviews::SetText(expValue, UIUtility::FormatNum(_data.getexp(), 2));
    trialviews::SetText(goldValue, UIUtility::FormatNum(_data.getmoney(), 2));
    if (Continues()) {
        if (PrgBarSpr) PrgBarSpr->SetFillAmount(0);
        _holdTime = 5;
        // Five steps of one second match the bar, which Update fills by 0.2 per second: 5 x 0.2 =
        // 1, a full bar as the countdown ends.
        remainTime = 5;
        isCounting = true;
        if (LoseObj) LoseObj->SetActive(false);
        if (WinObj) WinObj->SetActive(true);
        return;
    }
    // A loss and a win on the top floor both arrive here, so the sprite and title below still
    // depend on win, while the object shown is LoseObj in both cases.
    _holdTime = 20;
    if (WinObj) WinObj->SetActive(false);
    if (LoseObj) LoseObj->SetActive(true);
    remainTime = 20;
    isCounting = true;
    if (WinBg) WinBg->SetSpriteName(win ? "胜利底" : "失败底");
    if (Bg) LoadTextureUi(Bg, "copyend_jiesuan", true, {});
    if (WinTitle) LoadTextureUi(WinTitle, win ? "copyend_winlable" : "copyend_loselable", true, {});
    ShowAward();
    if (TweenPos) {
        TweenPos->ResetToBeginning();
        TweenPos->PlayForward();
    }
}

namespace {

// The floors' entries merged per item id, in the order the ids first came.
std::string MergedText(const std::string& joined) {
    // Keyed by item id; the value holds all of the entry's fields as numbers. For
    // "1,500,2;1,500,3;1,501,1" the second entry adds 3 to the count of item 500, and the result
    // is "1,500,5;1,501,1".
    common::OrderedMap<int32_t, std::vector<int32_t>> rwdDic;
    for (const std::string& entry : config::SplitKeep(joined, ';')) {
        const std::vector<std::string> f = config::SplitKeep(entry, ',');
        // An entry needs its kind, item id and count.
        if (f.size() < 3) {
            // An empty piece is skipped without a warning, because ShowAward leaves one behind for
            // a floor it finds no reward for.
            if (!entry.empty()) engine::LogWarningF("BBT settlement: reward entry \"{}\" has too few fields", entry);
            continue;
        }
        const int32_t id = ExtensionMethods::ToInt(f[1]);
        // Repeats change the count alone; the kind and any further fields stay those of the first
        // entry. Index 2 exists in each stored list because shorter entries were skipped above.
        if (std::vector<int32_t>* have = rwdDic.Find(id)) {
            (*have)[2] += ExtensionMethods::ToInt(f[2]);
        } else {
            std::vector<int32_t> nums;
            for (const std::string& p : f) nums.push_back(ExtensionMethods::ToInt(p));
            rwdDic.Set(id, std::move(nums));
        }
    }
    std::string out;
    for (const auto& [id, nums] : rwdDic) {
        if (!out.empty()) out += ";";
        for (size_t i = 0; i < nums.size(); ++i) out += (i ? "," : "") + std::to_string(nums[i]);
    }
    return out;
}

// Equipment first, then the other items, each by quality; entries without an item row go.
std::string SortedText(const std::string& text, std::vector<std::string>& equips, std::vector<std::string>& items) {
    // Entries are appended to the two lists without clearing them, so callers have to pass empty
    // ones. An entry keeps its text unchanged and is judged by its second field, the item id.
    for (const std::string& entry : config::SplitKeep(text, ';')) {
        const std::vector<std::string> f = config::SplitKeep(entry, ',');
        const T_base_item* row = f.size() > 1 ? ItemRowOf(f[1]) : nullptr;
        if (!row) continue;
        (row->TYPE == kEquipmentType ? equips : items).push_back(entry);
    }
    // A negative ItemSortData result puts a first. The stable sort keeps entries that compare
    // equal in their merged order.
    const auto byQuality = [](const std::string& a, const std::string& b) { return CopyMapData::ItemSortData(a, b) < 0; };
    std::stable_sort(equips.begin(), equips.end(), byQuality);
    std::stable_sort(items.begin(), items.end(), byQuality);
    std::string out;
    for (const auto* list : {&equips, &items})
        for (const std::string& e : *list) out += (out.empty() ? "" : ";") + e;
    return out;
}

}  // namespace

std::string GS_BaBieEnd::MergeRewards(const std::string& joined) {
    CORV_HOTFIX_HOOK(std::string, "__GS_BaBieEnd__MergeRewards_String_String__Delegate", nullptr, joined);
    std::vector<std::string> equips, items;
    return SortedText(MergedText(joined), equips, items);
}

void GS_BaBieEnd::PrepareSort() {
    CORV_HOTFIX_HOOK(void, "__GS_BaBieEnd__PrepareSort_Void__Delegate", this);
    CacheEquipInfo.clear();
    CacheItemInfo.clear();
    // itemaward is both input and output: it must already hold merged text, and it comes out in
    // the order of tempCacheInfo, without the entries that have no item row.
    itemaward = SortedText(itemaward, CacheEquipInfo, CacheItemInfo);
    tempCacheInfo = CacheEquipInfo;
    tempCacheInfo.insert(tempCacheInfo.end(), CacheItemInfo.begin(), CacheItemInfo.end());
}

void GS_BaBieEnd::ShowAward() {
    CORV_HOTFIX_HOOK(void, "__GS_BaBieEnd__ShowAward_Void__Delegate", this);
    std::string joined;
    Pad_BaBieTaData* bbt = Pad_BaBieTaData::Get();
    const int n = _data.continueinsfloor_size();
    // Each floor id is looked up in the tower's rows and the first match supplies its text. A
    // separator follows each floor but the last, matched or not, so three floors with an unknown
    // middle one give "A;;C" and the merge skips the gap.
    for (int i = 0; i < n; ++i) {
        if (bbt)
            for (const T_base_instance* f : bbt->GetBaBieInstance())
                if (f->INSTANCE_ID == _data.continueinsfloor(i)) {
                    joined += f->ITEM_REWARD_INFO;
                    break;
                }
        if (i + 1 < n) joined += ";";
    }
    if (joined.empty()) return;
    itemaward = MergedText(joined);
    PrepareSort();
    if (BagItem) UtilityTools::AddRewardToGrid(BagItem, itemaward, RewardGrid, true, false, "", false);
    if (!RewardGrid) return;
    // The scroll view may sit on the grid's own object or on its parent. It is reset after the
    // cells are in, so the list opens at its start.
    Ref<UIScrollView> sv = RewardGrid->gameObject()->GetComponent<UIScrollView>();
    if (!sv && RewardGrid->transform()->parent()) sv = RewardGrid->transform()->parent()->gameObject()->GetComponent<UIScrollView>();
    if (sv) sv->ResetPosition();
}

void GS_BaBieEnd::UpdateWin(int32_t time) {
    CORV_HOTFIX_HOOK(void, "__GS_BaBieEnd__UpdateWin_Int32_Void__Delegate", this, time);
    if (time >= 1) {
        trialviews::SetText(WinTimeLab, common::StringFormat::Format("c{0}", time));
        return;
    }
    // The countdown ends even when the panel reference is gone; then no request for the next floor
    // is sent.
    if (copyEndPanle) OnNextMap();
    isCounting = false;
}

void GS_BaBieEnd::UpdateLose(int32_t time) {
    CORV_HOTFIX_HOOK(void, "__GS_BaBieEnd__UpdateLose_Int32_Void__Delegate", this, time);
    if (time < 1) {
        if (copyEndPanle) ExitMap();
        isCounting = false;
        return;
    }
    trialviews::SetText(TimeLab, common::StringFormat::Format("[68ff54]{0}[-]{1}", time, BbtEndText("timeextdes")));
}

void GS_BaBieEnd::OnNextMap() {
    CORV_HOTFIX_HOOK(void, "__GS_BaBieEnd__OnNextMap_Void__Delegate", this);
    if (!nextTempCof) {
        trialviews::MidTip(common::GameTexts::Language("guild", "towermax"));
        return;
    }
    remainTime = 0;
    gameObject()->SetActive(false);
    if (copyEndPanle) copyEndPanle->ShowPad(false);
    PostUi<bool>(kBbtChangeAlpha, true);
    PostUi<bool, const std::vector<int>*>(kBbtShowParts, true, nullptr);
    CServicesGuild::SendSingleBossNext(nextTempCof->INSTANCE_ID);
}

void GS_BaBieEnd::ExitMap() {
    CORV_HOTFIX_HOOK(void, "__GS_BaBieEnd__ExitMap_Void__Delegate", this);
    remainTime = 0;
    gameObject()->SetActive(false);
    if (copyEndPanle) copyEndPanle->ShowPad(false);
    CServicesMap::SendQuitMap();
}

void GS_BaBieEnd::OnClickExit() {
    CORV_HOTFIX_HOOK(void, "__GS_BaBieEnd__OnClickExit_Void__Delegate", this);
    CServicesMap::SendQuitMap();
    gameObject()->SetActive(false);
    if (copyEndPanle) copyEndPanle->ShowPad(false);
}

void GS_BaBieEnd::Update() {
    CORV_HOTFIX_HOOK(void, "__GS_BaBieEnd__Update_Void__Delegate", this);
    // The bar moves every frame, the number below once per second, which is why this stands before
    // the early return.
    if (isCounting && Continues() && PrgBarSpr)
        PrgBarSpr->SetFillAmount(PrgBarSpr->fillAmount() + engine::Time().deltaTime() * 0.2f);
    const float now = engine::Time().realtimeSinceStartup();
    if (!isCounting || now - cacheTime < 1.0f) return;
    // The value is shown before it is stepped: a start of 20 shows 20, 19 and so on down to 1, and
    // the call with 0 leaves the map.
    if (Continues()) UpdateWin(remainTime);
    else UpdateLose(remainTime);
    --remainTime;
    cacheTime = now;
}
