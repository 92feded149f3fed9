/*
 * Fills the daily welfare page from two sources: the common-reward table gives the boxes' ids,
 * thresholds and items, and the guild data gives the box states and the member count. A box index
 * from 1 to 3 ties them together: an icon's name becomes an index, and the index selects the id,
 * the item list and the state. UpdateRewardData has to store the ids before a threshold or state
 * can be looked up. Clicks and presses only send requests, and the page is repainted from the
 * guild data when HandleWelfareInfo and UpdateBoxState are called.
 */
#include "features/guild/panels/Clan_Welfare.h"

#include <string>

#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "config/TableReader.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_common_reward.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/guild/CServicesGuild.h"
#include "features/guild/ClanData.h"
#include "features/guild/panels/ClanPageKit.h"
#include "features/guild/panels/Clan_Contribution.h"
#include "features/guild/panels/ItemTipPanel.h"
#include "features/guild/panels/Tog_Welfare.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UIProgressBar.h"
#include "uikit/UITexture.h"

using engine::Field;
using engine::Method;
using engine::Ref;

// OnPressBox is not registered here because Init attaches it to the box icons in code.
CORV_TYPE(Clan_Welfare, ClanPageBase, Field("TogWelfare", &Clan_Welfare::TogWelfare),
          Field("contributionPanel", &Clan_Welfare::contributionPanel),
          Field("textureTitle", &Clan_Welfare::textureTitle), Field("FunBtnLab", &Clan_Welfare::FunBtnLab),
          Field("welfareInfo", &Clan_Welfare::welfareInfo), Field("welfareDesc", &Clan_Welfare::welfareDesc),
          Field("people_title", &Clan_Welfare::people_title), Field("btn_getGift", &Clan_Welfare::btn_getGift),
          Field("WelfareRed", &Clan_Welfare::WelfareRed), Field("status", &Clan_Welfare::status),
          Field("people_value", &Clan_Welfare::people_value), Field("people", &Clan_Welfare::people),
          Field("num_1", &Clan_Welfare::num_1), Field("num_2", &Clan_Welfare::num_2),
          Field("num_3", &Clan_Welfare::num_3), Field("Boxes", &Clan_Welfare::Boxes), Field("Gou", &Clan_Welfare::Gou),
          Field("BoxRed", &Clan_Welfare::BoxRed), Field("TipPanel", &Clan_Welfare::TipPanel),
          Method("OnClickWelfare", &Clan_Welfare::OnClickWelfare),
          Method("OnClickGetBox", &Clan_Welfare::OnClickGetBox), Method("OnClickClose", &Clan_Welfare::OnClickClose));

namespace {

std::string Lang(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }

// Null when the table is not loaded as well as when no row has the id, so the result must be
// tested.
const T_base_common_reward* RewardRow(int32_t id) {
    const auto* table = LoadConfigManager::CommonRewardContainer;
    return table ? table->dict.Get(config::DecKey(id)) : nullptr;
}

}  // namespace

// The match is exact: "box2" gives 2, while "Box2" or "box4" gives 0, which the press and click
// handlers take as no box.
int Clan_Welfare::BoxIndexOf(std::string_view name) {
    CORV_HOTFIX_HOOK(int, "__Clan_Welfare__BoxIndexOf_String_Int32__Delegate", nullptr, name);
    if (name == "box1") return 1;
    if (name == "box2") return 2;
    if (name == "box3") return 3;
    return 0;
}

// An id of 0 means an index outside 1..3 or a box that UpdateRewardData has not filled.
int32_t Clan_Welfare::BoxId(int index) const {
    CORV_HOTFIX_HOOK(int32_t, "__Clan_Welfare__BoxId_Int32_Int32__Delegate", this, index);
    switch (index) {
        case 1: return gift1_id;
        case 2: return gift2_id;
        case 3: return gift3_id;
        default: return 0;
    }
}

// Points into this page's own lists, whose items are released and replaced by the next
// UpdateRewardData, so the pointer should not be kept.
std::vector<BagItemPtr>* Clan_Welfare::Rewards(int index) {
    CORV_HOTFIX_HOOK(std::vector<BagItemPtr>*, "__Clan_Welfare__Rewards_Int32_List__Delegate", this, index);
    switch (index) {
        case 1: return &reward1;
        case 2: return &reward2;
        case 3: return &reward3;
        default: return nullptr;
    }
}

// The page acts on two values: 1 is a box ready to be claimed (red dot), 2 one already claimed
// (tick).
int32_t Clan_Welfare::BoxState(int index) const {
    CORV_HOTFIX_HOOK(int32_t, "__Clan_Welfare__BoxState_Int32_Int32__Delegate", this, index);
    const ClanData* clan = clanpage::Clan();
    if (!clan || !clan->welfareData) return 0;
    return clan->welfareData->GetGiftstatesById(BoxId(index));
}

void Clan_Welfare::ShowContribution(bool on) {
    CORV_HOTFIX_HOOK(void, "__Clan_Welfare__ShowContribution_Boolean_Void__Delegate", this, on);
    clanpage::Show(contributionPanel, on);
    if (on && contributionPanel) contributionPanel->UpdateData();
}

void Clan_Welfare::Start() {
    CORV_HOTFIX_HOOK(void, "__Clan_Welfare__Start_Void__Delegate", this);
    Init();
}

// The reward data comes from the config table alone, so it is filled at once and does not wait for
// the answer to the request.
void Clan_Welfare::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Clan_Welfare__OnEnable_Void__Delegate", this);
    CServicesGuild::SendShowWelfare();
    UpdateRewardData();
    ShowContribution(true);
}

// The contribution panel is switched separately from the page, so it has to be hidden here as
// well.
void Clan_Welfare::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__Clan_Welfare__OnDisable_Void__Delegate", this);
    clanpage::Show(contributionPanel, false);
}

void Clan_Welfare::Init() {
    CORV_HOTFIX_HOOK(void, "__Clan_Welfare__Init_Void__Delegate", this);
    LoadTextureUi(textureTitle, "guildwelfaredaytitle", true, {});
    LoadTextureUi(status, kTakenStamp, false, {});
    clanpage::Lang(FunBtnLab, "guildWelfare", "FunBtnLab");
    UpdateRewardData();
    clanpage::Lang(welfareInfo, "guild", "dailyWelfareTips");
    clanpage::Lang(welfareDesc, "guild", "dailyWelfareBottom");
    clanpage::Lang(people_title, "guild", "dailyWelfareTimes");
    // Each icon's listener holds a Ref and tests it at the press, so a press does nothing once the
    // page is gone.
    Ref<Clan_Welfare> self(this);
    for (const Ref<engine::GameObject>& box : Boxes) {
        if (!box) continue;
        UIEventListener::Get(box)->onPress = [self](Ref<engine::GameObject> go, bool pressed) {
            if (self) self->OnPressBox(go, pressed);
        };
    }
    ShowContribution(true);
}

// Takes the first three rows of kBoxRewardType in table order. With row types 40, 7, 40, 40, 40,
// the boxes get the first, third and fourth rows and the loop stops at the fifth. Both Init and
// OnEnable run it, so it must be repeatable.
void Clan_Welfare::UpdateRewardData() {
    CORV_HOTFIX_HOOK(void, "__Clan_Welfare__UpdateRewardData_Void__Delegate", this);
    const auto* table = LoadConfigManager::CommonRewardContainer;
    if (!table) return;
    int32_t* ids[] = {&gift1_id, &gift2_id, &gift3_id};
    const Ref<UILabel> nums[] = {num_1, num_2, num_3};
    int box = 0;
    for (const auto& row : table->list) {
        if (row.REWARD_TYPE != kBoxRewardType) continue;
        // Tested before anything is written: box stays within 0..2 below, which keeps the array
        // accesses in range and Rewards(box + 1) non-null.
        if (box == kBoxCount) break;
        *ids[box] = row.REWARD_ID;
        // GetBoxNum finds its row through BoxId, so the id has to be stored before this call.
        clanpage::Text(nums[box], std::to_string(GetBoxNum(box + 1)));
        std::vector<BagItemPtr>& list = *Rewards(box + 1);
        // The old items are released before the list is cleared, because afterwards this page has
        // no pointer left to release them by.
        for (const BagItemPtr& item : list) BagItemEntity::Release(item);
        list.clear();
        // A text such as "a,b,c;d,e,f" gives two records of three fields. A record for which
        // GetBagItem returns null adds no item.
        for (const std::string& record : config::SplitKeep(row.REWARD, ';'))
            if (BagItemPtr item = ClanData::GetBagItem(config::SplitKeep(record, ','), false)) list.push_back(item);
        ++box;
    }
}

// The fallback is 1 and not 0 because box 3's threshold is used as a divisor in UpdateWelfareInfo.
int32_t Clan_Welfare::GetBoxNum(int index) const {
    CORV_HOTFIX_HOOK(int32_t, "__Clan_Welfare__GetBoxNum_Int32_Int32__Delegate", this, index);
    if (index < 1 || index > kBoxCount) return 1;
    const T_base_common_reward* row = RewardRow(BoxId(index));
    return row ? row->REQUIREMENT : 1;
}

void Clan_Welfare::HandleWelfareInfo() {
    CORV_HOTFIX_HOOK(void, "__Clan_Welfare__HandleWelfareInfo_Void__Delegate", this);
    UpdateWelfareInfo();
}

void Clan_Welfare::UpdateWelfareInfo() {
    CORV_HOTFIX_HOOK(void, "__Clan_Welfare__UpdateWelfareInfo_Void__Delegate", this);
    const ClanData* clan = clanpage::Clan();
    if (!clan || !clan->welfareData) return;
    const ::welfareInfo& info = *clan->welfareData;
    // Status 0 means today's welfare can still be taken: the button and its red dot show together,
    // and for any other value the stamp replaces them.
    const bool open = info.status == 0;
    clanpage::Show(WelfareRed, open);
    clanpage::Show(status, !open);
    clanpage::Show(btn_getGift, open);
    clanpage::Text(people_value, std::to_string(info.playerNum));
    // Box 3's threshold stands for the full bar: with a need of 50 and 20 members, the bar is set
    // to 0.4.
    const int32_t need = GetBoxNum(3);
    // A threshold of 0 would give no number at all: the bar stays empty instead.
    if (need == 0) engine::LogError("guild welfare: box 3 needs 0 members; its bar is left empty");
    if (people) people->SetValue(need == 0 ? 0.f : float(double(info.playerNum) / double(need)));
    // The pop-up opened by OnClickGetBox took its button text from the earlier state, so it is
    // closed when new data arrives.
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowItem(false, nullptr, {}, {}, {}, {}, false);
}

void Clan_Welfare::UpdateBoxState() {
    CORV_HOTFIX_HOOK(void, "__Clan_Welfare__UpdateBoxState_Void__Delegate", this);
    for (int i = 1; i <= kBoxCount; ++i) {
        const int32_t state = BoxState(i);
        // The icon lists can be shorter than the box count, so each is checked before use; i
        // counts from 1 and the lists from 0.
        if (size_t(i) <= Gou.size()) clanpage::Show(Gou[i - 1], state == 2);
        if (size_t(i) <= BoxRed.size()) clanpage::Show(BoxRed[i - 1], state == 1);
    }
}

// The button and stamp do not change here but in UpdateWelfareInfo, from the guild data.
void Clan_Welfare::OnClickWelfare() {
    CORV_HOTFIX_HOOK(void, "__Clan_Welfare__OnClickWelfare_Void__Delegate", this);
    CServicesGuild::SendGetWelfare();
    clanpage::ClickSound();
}

void Clan_Welfare::OnPressBox(Ref<engine::GameObject> box, bool pressed) {
    CORV_HOTFIX_HOOK(void, "__Clan_Welfare__OnPressBox_GameObject_Boolean_Void__Delegate", this, box, pressed);
    // A release closes the tip before the box is even looked at, so it works for any icon, and
    // also after a press that claimed.
    if (!pressed) {
        if (TipPanel) TipPanel->Show(false, nullptr, {}, {}, 0, {}, nullptr);
        return;
    }
    const int index = box ? BoxIndexOf(box->name()) : 0;
    if (index == 0) return;
    // A reached box is claimed at once; any other shows its rewards until released.
    if (BoxState(index) == 1) {
        CServicesGuild::SendGetWelfareBox(BoxId(index));
        return;
    }
    if (!TipPanel) {
        engine::LogError("guild welfare: no tip panel for the box press");
        return;
    }
    // The empty button text and null action make the tip hide its action button.
    TipPanel->Show(true, Rewards(index),
                   common::StringFormat::Format(Lang("guildWelfare", "TipDes"), GetBoxNum(index)), box->transform(),
                   float(kTipOffset), {}, nullptr);
}

void Clan_Welfare::OnClickGetBox() {
    CORV_HOTFIX_HOOK(void, "__Clan_Welfare__OnClickGetBox_Void__Delegate", this);
    // UIButton::current is the button whose click is being handled; without one the index is 0 and
    // only the sound plays.
    const int index = UIButton::current ? BoxIndexOf(UIButton::current->gameObject()->name()) : 0;
    if (index != 0) {
        const int32_t state = BoxState(index);
        const std::string title = Lang("guildReward", "getReward");
        const std::string button = Lang("guildReward", state == 2 ? "confirm" : "get");
        // The id is copied into the callback, so a later refill of the box ids cannot change which
        // box is claimed.
        const int32_t id = BoxId(index);
        if (UIToolTipManager* tips = UIToolTipManager::Instance())
            tips->ShowItem(true, Rewards(index), [id] { CServicesGuild::SendGetWelfareBox(id); }, title, {}, button,
                           state == 0);
    }
    clanpage::ClickSound();
}

void Clan_Welfare::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__Clan_Welfare__OnClickClose_Void__Delegate", this);
    gameObject()->SetActive(false);
    if (TogWelfare) TogWelfare->SetCommonShow(true);
    clanpage::ClickSound();
}
