/*
 * Runs the first-charge page, whose rewards are spread over three day tabs. After loading,
 * InitRewardData turns the configuration into bag items kept in rewardData, and UpdateRewardShow
 * paints the tab chosen in currToggle, the button and the red dots. What can be claimed follows
 * from three inputs: whether the role ever charged, how many day bits are set in ExtFlag, and
 * whether today's reward is taken. The page owns the bag items it creates and must give them back
 * through BagItemEntity::Release, when they are replaced and at destruction.
 */
#include "features/haoli/pages/Haoli_shouchong.h"

#include <string>

#include "common/ExtensionMethods.h"
#include "config/GeneralValues.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_common_reward.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/haoli/Pad_FirstChargeData.h"
#include "features/haoli/pages/HaoliPageKit.h"
#include "features/role/RoleInfo.h"
#include "features/shop/CServicesVip.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/PadDataManager.h"
#include "ui/UIUtility.h"
#include "ui/utility/UIConst.h"
#include "ui/utility/UIUtilityHost.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "uikit/UITexture.h"
#include "uikit/UIToggle.h"

using engine::Field;
using engine::Method;
using namespace haolipage;

CORV_TYPE(Haoli_shouchong, PageBase, Field("FirstChargePrice", &Haoli_shouchong::FirstChargePrice),
          Field("FirstChargePriceValue", &Haoli_shouchong::FirstChargePriceValue),
          Field("FirstChargeItemName", &Haoli_shouchong::FirstChargeItemName),
          Field("FirstChargeItems", &Haoli_shouchong::FirstChargeItems), Field("FirstChargeBtn", &Haoli_shouchong::FirstChargeBtn),
          Field("FirstChargeChargeBtnLab", &Haoli_shouchong::FirstChargeChargeBtnLab),
          Field("dayToggles", &Haoli_shouchong::dayToggles), Field("dayTogglesLab", &Haoli_shouchong::dayTogglesLab),
          Field("dayToggleReds", &Haoli_shouchong::dayToggleReds),
          Method("OnClickFirstChargeBtn", &Haoli_shouchong::OnClickFirstChargeBtn),
          Method("OnDayToggleChange", &Haoli_shouchong::OnDayToggleChange),
          Method("InitFirstCharge", &Haoli_shouchong::InitFirstCharge));

namespace {

// Today's first-charge reward already taken (the first-charge data's flag).
bool TakenToday() {
    // Missing data counts as not taken.
    const Pad_FirstChargeData* d = PadDataManager::Get<Pad_FirstChargeData>("_firstchargeData");
    return d && d->firstChargeReceiveState != 0;
}

bool Recharged() {
    // Any charge of at least 1 in total qualifies; without a role the answer is no.
    const RoleInfo* role = Role();
    return role && role->totalPayDiamond >= 1;
}

void ShowTexture(PageBase& page, size_t i, bool on) {
    // Textures belongs to the page base and may be shorter than the index asked for, or hold empty
    // entries; both are skipped.
    if (i < page.Textures.size() && page.Textures[i]) page.Textures[i]->gameObject()->SetActive(on);
}

}  // namespace

Haoli_shouchong::~Haoli_shouchong() { ReleaseRewards(); }

// Gives back the items of both collections. Clearing them right after the release keeps a second
// call, such as the destructor's, from releasing an item twice.
void Haoli_shouchong::ReleaseRewards() {
    CORV_HOTFIX_HOOK(void, "__Haoli_shouchong__ReleaseRewards_Void__Delegate", this);
    for (auto& [key, items] : rewardData)
        for (const BagItemPtr& item : items) BagItemEntity::Release(item);
    rewardData.Clear();
    for (const BagItemPtr& item : firstChargeRewards) BagItemEntity::Release(item);
    firstChargeRewards.clear();
}

void Haoli_shouchong::InitFirstCharge() {
    CORV_HOTFIX_HOOK(void, "__Haoli_shouchong__InitFirstCharge_Void__Delegate", this);
    // Row 3 is the reward shown. If it is missing, the cells and firstChargeRewards stay as they
    // are.
    const auto* rewards = LoadConfigManager::CommonRewardContainer;
    const T_base_common_reward* reward = rewards ? rewards->GetReward(3) : nullptr;
    if (!reward) return engine::LogWarning("common_reward表不包含3");
    std::vector<BagItemPtr> items;
    // The reward text is a list split at ';', with the fields of one item split at ','. Entries
    // that yield no item are left out, so the following ones move up a cell.
    for (const std::string& r : config::SplitKeep(reward->REWARD, ';')) {
        BagItemPtr item = UIUtilityHost::GetBagItem ? UIUtilityHost::GetBagItem(config::SplitKeep(r, ','), false) : nullptr;
        if (item) items.push_back(item);
    }
    for (size_t pos = 0; pos < items.size() && pos < FirstChargeItems.size(); ++pos) {
        if (FirstChargeItems[pos]) {
            FirstChargeItems[pos]->SetValue(GuiBagItem::Value(items[pos]), false);
            FirstChargeItems[pos]->SetSpecialNum(std::to_string(items[pos]->Num), false, false, false);
        }
        // The name label describes the first item, whether or not the first cell exists.
        if (pos == 0) SetLabel(FirstChargeItemName, Text("ItemName", std::to_string(items[pos]->ItemId)));
    }
    // The cells hold the new items now; the ones shown before can go.
    for (const BagItemPtr& item : firstChargeRewards) BagItemEntity::Release(item);
    firstChargeRewards = std::move(items);
}

void Haoli_shouchong::LoadResource(std::function<void()> act) {
    CORV_HOTFIX_HOOK(void, "__Haoli_shouchong__LoadResource_Action_Void__Delegate", this, act);
    engine::Ref<Haoli_shouchong> self(this);
    // The page is captured by reference count and checked, because the code after act works on its
    // members.
    PageBase::LoadResource([self, act] {
        if (act) act();
        if (!self) return;
        // Must come before the refresh: the refresh reads rewardData, and it points the cells at
        // the new items after a reload has released the old ones.
        self->InitRewardData();
        self->UpdateFirstCharge();
    });
}

void Haoli_shouchong::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Haoli_shouchong__InitLanguage_Void__Delegate", this);
    SetLabel(FirstChargePrice, HaoliText("FirstChargePrice"));
    SetLabel(FirstChargePriceValue, HaoliText("FirstChargePriceValue"));
    for (size_t i = 0; i < dayTogglesLab.size(); ++i) SetLabel(dayTogglesLab[i], HaoliText("day" + std::to_string(i + 1)));
}

void Haoli_shouchong::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__Haoli_shouchong__InitUiEvents_Void__Delegate", this);
    PageBase::InitUiEvents();
    engine::Ref<Haoli_shouchong> self(this);
    for (const engine::Ref<UIToggle>& tog : dayToggles)
        if (tog) EventDelegate::Add(tog->onChange, EventDelegate([self] { if (self) self->OnDayToggleChange(); }, this));
    OnClick(FirstChargeBtn, self, [](Haoli_shouchong& p) { p.OnClickFirstChargeBtn(); });
}

void Haoli_shouchong::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Haoli_shouchong__OnEnable_Void__Delegate", this);
    UpdateFirstCharge();
}

void Haoli_shouchong::InitRewardData() {
    CORV_HOTFIX_HOOK(void, "__Haoli_shouchong__InitRewardData_Void__Delegate", this);
    // Checked up front so that a missing constant is logged once and rewardData stays untouched.
    if (!config::GeneralValues::HasCommonConstantExt(kRewardKey)) {
        engine::LogWarningF("common_constant_ext表不包含{}", kRewardKey);
        return;
    }
    const auto* rewards = LoadConfigManager::CommonRewardContainer;
    // The constant is a list of "key,rewardId" pairs split at ';'. For example "3,50;4,51" would
    // store the items of reward 50 under key 3 and those of reward 51 under key 4. An entry
    // without exactly two parts, or with an unknown reward, is logged and skipped while the rest
    // still load.
    for (const std::string& entry : config::SplitKeep(config::GeneralValues::GetCommonConstantExt(kRewardKey), ';')) {
        const std::vector<std::string> parts = config::SplitKeep(entry, ',');
        if (parts.size() != 2) {
            engine::LogWarningF("common_constant_ext表{}填写错误", kRewardKey);
            continue;
        }
        const T_base_common_reward* reward = rewards ? rewards->GetReward(ExtensionMethods::ToInt(parts[1])) : nullptr;
        if (!reward) {
            engine::LogWarningF("common_reward表{}不包含", parts[1]);
            continue;
        }
        std::vector<BagItemPtr> items;
        for (const std::string& r : config::SplitKeep(reward->REWARD, ';')) {
            BagItemPtr item = UIUtilityHost::GetBagItem ? UIUtilityHost::GetBagItem(config::SplitKeep(r, ','), false) : nullptr;
            if (item) items.push_back(item);
        }
        const int32_t key = ExtensionMethods::ToInt(parts[0]);
        // A key that is already present, from a repeated entry or an earlier load, has its old
        // items released before Set replaces the list; otherwise the last reference to them here
        // would be lost unreleased. The last entry for a key wins.
        if (std::vector<BagItemPtr>* old = rewardData.Find(key))
            for (const BagItemPtr& item : *old) BagItemEntity::Release(item);
        rewardData.Set(key, std::move(items));
    }
}

void Haoli_shouchong::UpdateFirstCharge() {
    CORV_HOTFIX_HOOK(void, "__Haoli_shouchong__UpdateFirstCharge_Void__Delegate", this);
    UpdateRewardShow();
}

// Counts the days already claimed, one for each of the bits 4, 8 and 16 set in ExtFlag. A flag of
// 12 holds 4 and 8 and gives 2; other bits are ignored, and without a role the result is 0. The
// result therefore lies between 0 and 3.
int Haoli_shouchong::calcCurrDay() const {
    CORV_HOTFIX_HOOK(int, "__Haoli_shouchong__calcCurrDay_Int32__Delegate", this);
    const RoleInfo* role = Role();
    const int32_t flag = role ? role->ExtFlag : 0;
    int days = 0;
    for (int32_t bit : {4, 8, 16}) days += (flag & bit) != 0 ? 1 : 0;
    return days;
}

void Haoli_shouchong::UpdateRewardShow() {
    CORV_HOTFIX_HOOK(void, "__Haoli_shouchong__UpdateRewardShow_Void__Delegate", this);
    CheckDayRed();
    const int t = currToggle;
    const int d = calcCurrDay();
    std::string text;
    bool grey = true;
    // The order of the cases matters. Before any charge, all tabs offer the charge and stay
    // active. After it, with 1 day claimed, tab 1 reads as received and is grey, tab 2 can be
    // claimed unless today's reward is taken, and tab 3 is grey because 3 is not 1 + 1.
    if (!Recharged()) {
        text = HaoliText("Charge2");
        grey = false;
    } else if (d >= t) {
        text = Text("common", "havereceive");
    } else {
        text = Text("common", "receive");
        grey = t != d + 1 || TakenToday();
    }
    SetLabel(FirstChargeChargeBtnLab, text);
    // The grey copy of the label takes the new text too, so a grey button never shows an old one.
    if (FirstChargeBtn) ExtensionMethods::SetBtnGrey(FirstChargeBtn, grey, true);
    if (FirstChargeChargeBtnLab) UIUtility::ChangeFontStyle(*FirstChargeChargeBtnLab, grey ? "grey" : "yellowbigbtn");
    // Tabs 1 to 3 map to the configured keys 3 to 5. Without an entry for the key, the cells keep
    // their earlier content, though the button above is already updated.
    const std::vector<BagItemPtr>* items = rewardData.Find(t + 2);
    if (!items) return;
    size_t pos = 0;
    for (const BagItemPtr& item : *items) {
        // Empty items are skipped without advancing pos, so the cells fill without gaps and the
        // name label takes the first real item.
        if (!item) continue;
        if (pos < FirstChargeItems.size() && FirstChargeItems[pos]) {
            FirstChargeItems[pos]->SetValue(GuiBagItem::Value(item), false);
            FirstChargeItems[pos]->SetSpecialNum(std::to_string(item->Num), false, false, false);
        }
        if (pos == 0) SetLabel(FirstChargeItemName, Text("ItemName", std::to_string(item->ItemId)));
        ++pos;
    }
}

void Haoli_shouchong::CheckDayRed() {
    CORV_HOTFIX_HOOK(void, "__Haoli_shouchong__CheckDayRed_Void__Delegate", this);
    for (const auto& red : dayToggleReds) Show(red, false);
    // The count of claimed days doubles as the zero-based index of the next tab: with 1 day
    // claimed, dot 1 on the second tab lights. With 3 claimed no dot is shown. All dots are
    // cleared first so at most one is lit.
    const size_t next = size_t(calcCurrDay());
    if (!TakenToday() && Recharged() && next <= 2 && next < dayToggleReds.size()) Show(dayToggleReds[next], true);
}

void Haoli_shouchong::OnDayToggleChange() {
    CORV_HOTFIX_HOOK(void, "__Haoli_shouchong__OnDayToggleChange_Void__Delegate", this);
    UIToggle* tog = UIToggle::current;
    // Switching tabs also reports the toggle that goes off; acting on that one would select the
    // tab being left. Toggles of other groups are ignored as well.
    if (!tog || !tog->value() || tog->group != kToggleGroup) return;
    // All labels go back to grey first, then the chosen one gets its highlighted font, so no
    // record of the previous tab is needed.
    for (const auto& lab : dayTogglesLab)
        if (lab) UIUtility::TransfromFont(lab.get(), &UIConst::Grey_Btn_lab());
    // The day comes from the toggle object's name, so these names are part of the page's contract:
    // renaming the objects breaks the tabs.
    const std::string& name = tog->gameObject()->name();
    int day = 0;
    if (name == "day1") day = 1;
    else if (name == "day2") day = 2;
    else if (name == "day3") day = 3;
    if (day == 0) return;
    currToggle = day;
    if (size_t(day - 1) < dayTogglesLab.size() && dayTogglesLab[size_t(day - 1)])
        UIUtility::TransfromFont(dayTogglesLab[size_t(day - 1)].get(), &UIConst::Font_A9());
    // Texture 3 belongs to the first day and texture 5 is shared by the other two; exactly one of
    // them is switched on.
    ShowTexture(*this, 3, day == 1);
    ShowTexture(*this, 5, day != 1);
    UpdateRewardShow();
}

void Haoli_shouchong::OnClickFirstChargeBtn() {
    CORV_HOTFIX_HOOK(void, "__Haoli_shouchong__OnClickFirstChargeBtn_Void__Delegate", this);
    // Without a charge the press leads to the recharge page; otherwise it claims, or shows a tip
    // when today's reward is already taken. The claim request carries no day, so the selected tab
    // has no influence on what is asked for.
    if (!Recharged())
        Link(kRechargeLink);
    else if (!TakenToday())
        CServicesVip::SendReceiveFirstPay();
    else
        TipText(Text("common", "havereceive"));
}
