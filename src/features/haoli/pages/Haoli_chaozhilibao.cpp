/*
 * Runs a page of gift packs that are bought first and claimed afterwards. Loading wraps the page's
 * pack objects in GiftPack entries, and UpdateGiftPack hands each one the reward row of the same
 * index for the role's current day. A pack's index ties everything together: its reward row, its
 * two state flags, its condition entry, its product and its texts. The flags come through a link
 * function and are read again for both painting and clicking, so a click acts on the current state
 * even if the label is older.
 */
#include "features/haoli/pages/Haoli_chaozhilibao.h"

#include <string>

#include "common/ExtensionMethods.h"
#include "common/StringFormat.h"
#include "common/UtilityTools.h"
#include "config/DataBase.h"
#include "config/GeneralValues.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_common_reward.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/haoli/CservicesRebateHall.h"
#include "features/haoli/HaoliLinks.h"
#include "features/haoli/Pad_HaoliData.h"
#include "features/haoli/pages/HaoliPageKit.h"
#include "features/newserver/Pad_NewServerData.h"
#include "hotfix/Hook.h"
#include "session/LoginSession.h"
#include "ui/UIUtility.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"

using engine::Field;
using namespace haolipage;

CORV_TYPE(Haoli_chaozhilibao, PageBase, Field("GiftPackTitle", &Haoli_chaozhilibao::GiftPackTitle),
          Field("GiftPackLeftTime", &Haoli_chaozhilibao::GiftPackLeftTime), Field("GiftGos", &Haoli_chaozhilibao::GiftGos));

namespace {

// Finds a named descendant and returns its component. A null go is logged like a missing child,
// while a child that lacks the component returns the lookup's result without a warning.
template <class C>
engine::Ref<C> ChildComponent(const engine::Ref<engine::GameObject>& go, std::string_view name) {
    engine::Ref<engine::Transform> t = go ? go->transform()->FindDeep(name) : engine::Ref<engine::Transform>{};
    if (!t) {
        engine::LogWarningF("Haoli_chaozhilibao: a pack has no child '{}'", name);
        return {};
    }
    return t->gameObject()->GetComponent<C>();
}

// With no link function set the result is empty, which the size checks in UpdateState and
// OnClickFunBtn turn into doing nothing.
std::vector<bool> Flags() {
    const auto& flags = HaoliLinks::links().giftPackFlags;
    return flags ? flags() : std::vector<bool>{};
}

// Whether the pack's condition entry is met: "1" an active week card, "2" a month card.
bool CondMet(const std::string& cond) {
    // An entry other than "1" or "2" sets no condition and counts as met. Without the hub's data,
    // neither card counts as active.
    const Pad_HaoliData* data = Data();
    if (cond == "1") return data && data->IsWeekCardActive();
    if (cond == "2") return data && data->IsMonthCardActive();
    return true;
}

}  // namespace

// Builds the pack's references by child name, so the names used here must match the pack objects.
// The button's label is taken from beneath the button, and the item template is kept as an object
// because it is copied, not used as a component.
Haoli_chaozhilibao::GiftPack::GiftPack(Haoli_chaozhilibao* parent, const engine::Ref<engine::GameObject>& go)
    : Parent(parent), Go(go), FunBtn(ChildComponent<UIButton>(go, "funbtn")), Limit(ChildComponent<UILabel>(go, "limit")),
      Condi(ChildComponent<UILabel>(go, "condi")) {
    if (FunBtn) FunBtnLab = FunBtn->gameObject()->GetComponentInChildren<UILabel>(true);
    if (engine::Ref<engine::Transform> item = go ? go->transform()->FindDeep("item") : engine::Ref<engine::Transform>{})
        Item = engine::Ref<engine::GameObject>(item->gameObject());
    Grid = ChildComponent<UIGrid>(go, "grid");
}

void Haoli_chaozhilibao::GiftPack::SetInfo(const T_base_common_reward& row, int index) {
    CORV_HOTFIX_HOOK(void, "__Haoli_chaozhilibao_GiftPack__SetInfo_T_base_common_reward_Int32_Void__Delegate", this, &row, index);
    _index = index;
    // Only the address is kept, for the claim in OnClickFunBtn, so the row must outlive the pack's
    // use of it.
    _config = &row;
    // The click finds its pack through the page: the packs are rebuilt on each selection.
    if (FunBtn) {
        engine::Ref<Haoli_chaozhilibao> page(Parent);
        const size_t at = size_t(index);
        SetClick(FunBtn->gameObject(), [page, at] {
            if (page && at < page->_giftPackList.size()) page->_giftPackList[at].OnClickFunBtn();
        });
    }
    UtilityTools::AddRewardToGrid(Item, row.REWARD, Grid, true, true, "", false);
    // This comes last because it reads _index, set above.
    UpdateState();
}

void Haoli_chaozhilibao::GiftPack::UpdateState() {
    CORV_HOTFIX_HOOK(void, "__Haoli_chaozhilibao_GiftPack__UpdateState_Void__Delegate", this);
    const std::vector<bool> flags = Flags();
    const std::vector<std::string> conds = config::SplitKeep(config::GeneralValues::GetCommonConstantExt(kCondKey), ',');
    // The first three flags say received and the next three say bought, so pack 1 uses flags 1 and
    // 4, and pack 2 needs at least six flags and three condition entries. With fewer, the pack
    // keeps what it shows.
    if (size_t(_index) + 3 >= flags.size() || size_t(_index) >= conds.size()) return;
    const bool bought = flags[size_t(_index) + 3];
    const bool received = flags[size_t(_index)];
    SetLabel(Limit, common::StringFormat::Format(HaoliText("GiftLimit"), bought ? 1 : 0));
    SetLabel(Condi, CondMet(conds[size_t(_index)]) ? std::string() : HaoliText("GiftCondi" + std::to_string(_index)));
    // Only a pack both bought and received is grey. Flags 0,0,0,0,1,0 make pack 1 bought but
    // unclaimed: it shows "receive" in the normal style, while packs 0 and 2 show their purchase
    // text.
    const bool grey = bought && received;
    SetLabel(FunBtnLab, bought ? Text("common", "receive") : Text("newserver", "moneybuy" + std::to_string(_index)));
    if (FunBtnLab) UIUtility::ChangeFontStyle(*FunBtnLab, grey ? "grey" : "yellowbigbtn");
    // The grey copy of the label takes the text just set.
    if (FunBtn) ExtensionMethods::SetBtnGrey(FunBtn, grey, true);
}

void Haoli_chaozhilibao::GiftPack::OnClickFunBtn() {
    CORV_HOTFIX_HOOK(void, "__Haoli_chaozhilibao_GiftPack__OnClickFunBtn_Void__Delegate", this);
    const std::vector<bool> flags = Flags();
    const std::vector<std::string> conds = config::SplitKeep(config::GeneralValues::GetCommonConstantExt(kCondKey), ',');
    if (size_t(_index) + 3 >= flags.size() || size_t(_index) >= conds.size() || !_config) return;
    const bool bought = flags[size_t(_index) + 3];
    const bool received = flags[size_t(_index)];
    const std::string& cond = conds[size_t(_index)];
    // Ownership is checked before the condition, so a pack already paid for can still be claimed
    // after the week or month card has run out.
    if (bought && !received) {
        CservicesRebateHall::SendRebateHallReceiveGift(_config->REWARD_ID);
    } else if (bought) {
        TipText(Text("common", "havereceive"));
    } else if (CondMet(cond)) {
        // The new-server data's product list (charge types 5 to 7 of this channel): pack i buys product i.
        const Pad_NewServerData::ChargeInfo list = Pad_NewServerData::Instance().GetChargeInfo();
        // A pack whose product is missing from the list does nothing when clicked.
        if (size_t(_index) < list.size() && list[size_t(_index)]) Buy(list[size_t(_index)]);
    } else {
        // This text key ends in the condition entry, so a pack needing a week card reads
        // "GiftCondition1"; the label in UpdateState uses the pack's index instead.
        TipText(HaoliText("GiftCondition" + cond));
    }
}

void Haoli_chaozhilibao::LoadResource(std::function<void()> act) {
    CORV_HOTFIX_HOOK(void, "__Haoli_chaozhilibao__LoadResource_Action_Void__Delegate", this, act);
    engine::Ref<Haoli_chaozhilibao> self(this);
    PageBase::LoadResource([self, act] {
        if (act) act();
        if (!self) return;
        // The packs must exist before they are filled, since UpdateGiftPack walks the list built
        // here.
        self->InitGiftPack();
        self->UpdateGiftPack();
    });
}

void Haoli_chaozhilibao::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Haoli_chaozhilibao__InitLanguage_Void__Delegate", this);
    SetLabel(GiftPackTitle, HaoliText("GiftPackTitle"));
}

void Haoli_chaozhilibao::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Haoli_chaozhilibao__OnEnable_Void__Delegate", this);
    UpdateGiftPack();
}

void Haoli_chaozhilibao::InitGiftPack() {
    CORV_HOTFIX_HOOK(void, "__Haoli_chaozhilibao__InitGiftPack_Void__Delegate", this);
    _giftPackList.clear();
    _giftPackList.reserve(GiftGos.size());
    // A null object still gets its entry, which keeps the pack indexes in line with GiftGos.
    for (const auto& go : GiftGos) _giftPackList.emplace_back(this, go);
}

void Haoli_chaozhilibao::UpdateGiftPack() {
    CORV_HOTFIX_HOOK(void, "__Haoli_chaozhilibao__UpdateGiftPack_Void__Delegate", this);
    _todayEnd = TodayEnd();
    Pad_HaoliData* data = Data();
    if (!data) return;
    const std::vector<const T_base_common_reward*>& rows = data->GetGiftPackByDay(data->GetCurCreateDay());
    // The shorter of the two lists sets the limit; packs beyond it, or whose row is null, are not
    // touched.
    for (size_t i = 0; i < _giftPackList.size() && i < rows.size(); ++i)
        if (rows[i]) _giftPackList[i].SetInfo(*rows[i], int(i));
}

void Haoli_chaozhilibao::Update() {
    CORV_HOTFIX_HOOK(void, "__Haoli_chaozhilibao__Update_Void__Delegate", this);
    std::string hms;
    // The time is taken from the server clock each frame, so it needs no second counter and does
    // not drift. _todayEnd is passed by reference and moves on to the next midnight by itself.
    if (TodayLeft(_todayEnd, hms))
        SetLabel(GiftPackLeftTime, common::StringFormat::Format(HaoliText("GiftPackLeftTime"), hms));
}
