/*
 * Fills and refreshes the rows of the welfare lists. Each SetInfo copies what its row needs out of
 * a config record into labels, icons and a few fields. The sign cell and the retrieval row then
 * read those fields in Update, so their masks, effect and colour follow the state frame by frame.
 * The online reward row is laid out once in SetInfo, and the remaining methods hold nothing but
 * their patch hook.
 */
#include "features/welfare/panels/WelFareRows.h"

#include <string>

#include "common/UtilityTools.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_common_reward.h"
#include "config/tables/T_base_daily_activity.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/welfare/OlAwardData.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/UIUtility.h"
#include "ui/utility/UIUtilityHost.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "world/entity/PlayerManager.h"
#include "features/role/RoleInfo.h"

CORV_TYPE(DailySignItem, engine::Behaviour, Field("bagitem", &DailySignItem::bagitem),
          Field("LockMask", &DailySignItem::LockMask), Field("Subscript", &DailySignItem::Subscript),
          Field("SubLabel", &DailySignItem::SubLabel), Field("CurrentEffect", &DailySignItem::CurrentEffect));
CORV_TYPE(OnlineRewardItem, engine::Behaviour, Field("TimeLimit", &OnlineRewardItem::TimeLimit),
          Field("RewardGrid", &OnlineRewardItem::RewardGrid), Field("TempBagitem", &OnlineRewardItem::TempBagitem),
          Field("BG", &OnlineRewardItem::BG), Field("FunBtn", &OnlineRewardItem::FunBtn),
          Field("BtnLab", &OnlineRewardItem::BtnLab), engine::Method("OnClickBtn", &OnlineRewardItem::OnClickBtn));
CORV_TYPE(ResBackItem, engine::Behaviour, Field("ICON", &ResBackItem::ICON), Field("Title", &ResBackItem::Title),
          Field("Des", &ResBackItem::Des), Field("Request", &ResBackItem::Request),
          engine::Method("OnClickFreeBtn", &ResBackItem::OnClickFreeBtn), engine::Method("OnClickPayBtn", &ResBackItem::OnClickPayBtn));
CORV_TYPE(OtherWelFareItem, engine::Behaviour, Field("ICON", &OtherWelFareItem::ICON),
          Field("Title", &OtherWelFareItem::Title), Field("Des", &OtherWelFareItem::Des),
          Field("BtnLabel", &OtherWelFareItem::BtnLabel), engine::Method("OnClickBtn", &OtherWelFareItem::OnClickBtn));

// --- sign cell ----------------------------------------------------------------------------

void DailySignItem::Start() {
    CORV_HOTFIX_HOOK(void, "__DailySignItem__Start_Void__Delegate", this);
    // The handler tests this reference at each tap, so a tap does nothing once it yields null.
    const engine::Ref<DailySignItem> self(this);
    UIEventListener::Get(gameObject())->onClick = [self](engine::Ref<engine::GameObject>) {
        if (DailySignItem* cell = self.get()) cell->OnClickDailySign();
    };
    // Cached for the depth change in Update, which skips that step while the pointer is null.
    // SetInfo doesn't touch it and may therefore run before Start.
    widget = gameObject()->GetComponent<UIWidget>();
}

void DailySignItem::OnClickDailySign() { CORV_HOTFIX_HOOK(void, "__DailySignItem__OnClickDailySign_Void__Delegate", this); }

void DailySignItem::Update() {
    CORV_HOTFIX_HOOK(void, "__DailySignItem__Update_Void__Delegate", this);
    if (LockMask && LockMask->activeSelf() != IsSigned) LockMask->SetActive(IsSigned);
    // A signed cell never counts as the current one: with CanSign and IsSigned both true the
    // effect is off and the depth returns to 0. An open, unsigned cell gets kSignDepth, which
    // raises it over widgets of lower depth in the same panel.
    const bool now = CanSign && !IsSigned;
    if (CurrentEffect) CurrentEffect->SetActive(now);
    if (widget) widget->SetDepth(now ? kSignDepth : 0);
}

void DailySignItem::SetInfo(const T_base_common_reward& data, bool isreceive, bool cansign) {
    CORV_HOTFIX_HOOK(void, "__DailySignItem__SetInfo_T_base_common_reward_Boolean_Boolean_Void__Delegate", this, data,
                     isreceive, cansign);
    // The whole REWARD text is split at ',' and read as the fields of a single item, unlike the
    // ';' lists of the online rows. With no GetBagItem installed, or no item returned, the cell
    // keeps the icon it had, while the day and flags below are still updated.
    if (bagitem && UIUtilityHost::GetBagItem)
        if (BagItemPtr item = UIUtilityHost::GetBagItem(config::SplitKeep(data.REWARD, ','), false))
            bagitem->SetValue(GuiBagItem::Value(item), false);
    DayIndex = data.REQUIREMENT;
    IsSigned = isreceive;
    CanSign = cansign;
    if (SubLabel) SubLabel->SetText(std::to_string(DayIndex) + "天");
    // The day number alone decides the corner mark: remainders 0 and 2 of a division by 5 give
    // days 2, 5, 7, 10, 12, 15 and so on.
    if (Subscript) Subscript->SetActive(DayIndex % 5 == 0 || DayIndex % 5 == 2);
}

// --- online reward row --------------------------------------------------------------------

void OnlineRewardItem::SetInfo(const T_base_common_reward& data, bool canreceive) {
    CORV_HOTFIX_HOOK(void, "__OnlineRewardItem__SetInfo_T_base_common_reward_Boolean_Void__Delegate", this, data, canreceive);
    // Keeps the address, not a copy, so the record has to outlive this row or be replaced by
    // another SetInfo.
    resdata = &data;
    if (TimeLimit) TimeLimit->SetText("累计在线 " + std::to_string(data.REQUIREMENT) + " 分钟");
    CanReceive = canreceive;
    if (RewardGrid)
        UtilityTools::AddRewardToGrid(TempBagitem ? TempBagitem->gameObject() : engine::Ref<engine::GameObject>{},
                                      data.REWARD, RewardGrid, false, false, "", false);
    // Empty pieces count as well, so "a;b;c;d;e;" yields six and reaches kTallRecords, while the
    // same text without the last ';' yields five and stays at height 94.
    const size_t records = config::SplitKeep(data.REWARD, ';').size();
    if (BG) {
        const bool tall = records >= size_t(kTallRecords);
        BG->transform()->SetLocalPosition(engine::Vector3(0.0f, tall ? -40.0f : 0.0f, 0.0f));
        BG->SetHeight(tall ? 170 : 94);
        BG->MarkAsChanged();
    }
    if (RewardGrid) RewardGrid->Reposition();
}

// --- retrieval row ------------------------------------------------------------------------

void ResBackItem::SetInfo(const OffLineResConfig& res) {
    CORV_HOTFIX_HOOK(void, "__ResBackItem__SetInfo_OffLineResConfig_Void__Delegate", this, &res);
    if (Title) Title->SetText(res.name);
    // The icon name comes from the daily activity table, looked up by ActivityID. If the table
    // isn't loaded or has no such row, the sprite stays as it was, so a reused row can still show
    // its earlier icon.
    if (ICON)
        if (const auto* table = LoadConfigManager::DailyActivityContainer)
            if (const T_base_daily_activity* row = table->dict.Get(res.ActivityID))
                ICON->SetSpriteName(row->ICON);
    if (Request) Request->SetText(std::to_string(res.yb));
    // Kept as a number beside the label text, because Update compares it with the player's
    // balance.
    CostDiamond = res.yb;
}

void ResBackItem::Update() {
    CORV_HOTFIX_HOOK(void, "__ResBackItem__Update_Void__Delegate", this);
    if (!Request) return;
    const RoleInfo* role = PlayerManager::characterInfo;
    // Red means the player can't pay. With a cost of 50, a yb of 49 gives red and 50 gives white;
    // without a role the price stays white. The cost is widened to 64 bits to be compared with the
    // balance.
    const engine::Color want = role && role->yb < int64_t(CostDiamond) ? engine::Color::red() : engine::Color::white();
    // Compared first, so the label is touched only when the colour really changes.
    if (!(Request->color() == want)) Request->SetColor(want);
}

// --- rows whose behaviour only a patch supplies ---------------------------------------------

void OnlineRewardItem::Start() { CORV_HOTFIX_HOOK(void, "__OnlineRewardItem__Start_Void__Delegate", this); }
void OnlineRewardItem::Update() { CORV_HOTFIX_HOOK(void, "__OnlineRewardItem__Update_Void__Delegate", this); }
// The type registration above takes the address of this method, as it does for the other click
// methods below, so each needs a definition even with only a hook in its body.
void OnlineRewardItem::OnClickBtn() { CORV_HOTFIX_HOOK(void, "__OnlineRewardItem__OnClickBtn_Void__Delegate", this); }
void ResBackItem::Start() { CORV_HOTFIX_HOOK(void, "__ResBackItem__Start_Void__Delegate", this); }
void ResBackItem::OnClickFreeBtn() { CORV_HOTFIX_HOOK(void, "__ResBackItem__OnClickFreeBtn_Void__Delegate", this); }
void ResBackItem::OnClickPayBtn() { CORV_HOTFIX_HOOK(void, "__ResBackItem__OnClickPayBtn_Void__Delegate", this); }
void OtherWelFareItem::Start() { CORV_HOTFIX_HOOK(void, "__OtherWelFareItem__Start_Void__Delegate", this); }
void OtherWelFareItem::Update() { CORV_HOTFIX_HOOK(void, "__OtherWelFareItem__Update_Void__Delegate", this); }
void OtherWelFareItem::OnClickBtn() { CORV_HOTFIX_HOOK(void, "__OtherWelFareItem__OnClickBtn_Void__Delegate", this); }
