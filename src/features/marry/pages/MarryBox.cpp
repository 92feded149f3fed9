/*
 * Shows the player's own marriage box and the mate's, and sends the requests to claim from, ask
 * for or buy one. The first show fills the rewards and the mate's model through InitPage; every
 * show then runs SetInfo, which reads both boxes from one marriage record and sets the time labels
 * and claim buttons. OwnBox and MateBox decide which side of that record belongs to whom. The
 * click handlers check the marriage again, send a request and leave the display to a later
 * SetInfo.
 */
#include "features/marry/pages/MarryBox.h"

#include "common/DebugTrace.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "common/UtilityTools.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_common_reward.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/guild/ClanData.h"
#include "features/marry/CServicesMarry.h"
#include "features/marry/MarryConst.h"
#include "features/marry/MarryData.h"
#include "features/marry/pages/MarryPageKit.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "protocol/proto/marry_records.pb.h"
#include "protocol/proto/player_records.pb.h"
#include "ui/GuiModelBag.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

using engine::Field;
CORV_TYPE(MarryBox, PageBase, Field("Title", &MarryBox::Title), Field("BuyGetLab", &MarryBox::BuyGetLab),
          Field("DailyGetLab", &MarryBox::DailyGetLab), Field("GetBuyAwdBtn", &MarryBox::GetBuyAwdBtn),
          Field("GetDailyBtn", &MarryBox::GetDailyBtn), Field("GreyGetBuyAwdBtn", &MarryBox::GreyGetBuyAwdBtn),
          Field("GreyGetDailyBtn", &MarryBox::GreyGetDailyBtn), Field("GetBuyAwdBtnLab", &MarryBox::GetBuyAwdBtnLab),
          Field("GetDailyBtnLab", &MarryBox::GetDailyBtnLab),
          Field("GreyGetBuyAwdBtnLab", &MarryBox::GreyGetBuyAwdBtnLab),
          Field("GreyGetDailyBtnLab", &MarryBox::GreyGetDailyBtnLab), Field("BndYbLab", &MarryBox::BndYbLab),
          Field("BagitemGrid", &MarryBox::BagitemGrid), Field("Item", &MarryBox::Item),
          Field("LeftDayTm", &MarryBox::LeftDayTm), Field("DescLab", &MarryBox::DescLab),
          Field("DescBtn", &MarryBox::DescBtn), Field("RightTitle", &MarryBox::RightTitle),
          Field("Model", &MarryBox::Model), Field("MateNameLab", &MarryBox::MateNameLab),
          Field("OtherTimerLeft", &MarryBox::OtherTimerLeft), Field("BuyBoxBtn", &MarryBox::BuyBoxBtn),
          Field("BuyBoxBtnLab", &MarryBox::BuyBoxBtnLab), Field("ShaderSp", &MarryBox::ShaderSp));

using namespace marrypage;

namespace {

// Missing marriage data counts as not married, for the display and for the click handlers alike.
bool IsMarried() {
    const MarryData* marry = Marry();
    return marry && marry->IsMarried();
}

}  // namespace

void MarryBox::ShowPage(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__MarryBox__ShowPage_Boolean_Void__Delegate", this, isShow);
    PageBase::ShowPage(isShow);
    if (!isShow) return;
    InitPage();
    SetInfo();
}

// Fills the parts that are set on the first show. SetRewardItems works on the cells that
// InitGameObject collects, so those have to exist by then.
void MarryBox::InitPage() {
    CORV_HOTFIX_HOOK(void, "__MarryBox__InitPage_Void__Delegate", this);
    if (!_first) return;
    _first = false;
    PageBase::InitPage();
    SetLabel(BndYbLab, std::to_string(LoadConfigManager::GetCommonConstant(MarryConst::KEY_MARRY_BUY_BOX_AWD)));
    SetRewardItems();
    SetMateModel();
}

void MarryBox::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__MarryBox__InitGameObject_Void__Delegate", this);
    if (!BagitemGrid) return;
    UIUtility::GeneratePrefab(kSlots, Item, BagitemGrid->transform(), BagitemGrid.get(), false);
    _items = BagitemGrid->gameObject()->GetComponentsInChildren<GuiBagItem>(true);
}

void MarryBox::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__MarryBox__InitLanguage_Void__Delegate", this);
    SetLabel(Title, MarryText("BoxTitle"));
    SetLabel(BuyGetLab, MarryText("BuyGetImmediately"));
    SetLabel(DailyGetLab, MarryText("BuyGetDaily"));
    for (const auto* lab : {&GetBuyAwdBtnLab, &GetDailyBtnLab, &GreyGetBuyAwdBtnLab, &GreyGetDailyBtnLab})
        SetLabel(*lab, MarryText("GetAwd"));
    SetLabel(DescLab, MarryText("MyBoxTip"));
    SetLabel(RightTitle, MarryText("OtherBoxTip"));
    SetLabel(BuyBoxBtnLab, MarryText("BuyForTa"));
}

void MarryBox::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__MarryBox__InitUiEvents_Void__Delegate", this);
    engine::Ref<MarryBox> self(this);
    // Each button's click sound plays once its work is done.
    auto bind = [&self](const auto& btn, void (MarryBox::*work)()) {
        // work is captured by value because the handler outlives this call to bind; self is used
        // just while binding.
        OnTap(btn, self, [work](MarryBox& p, auto) {
            (p.*work)();
            ClickSound();
        });
    };
    bind(GetBuyAwdBtn, &MarryBox::OnClickGetYb);
    bind(GetDailyBtn, &MarryBox::OnClickDailyAwd);
    bind(DescBtn, &MarryBox::OnClickAskToBuy);
    bind(BuyBoxBtn, &MarryBox::OnClickBuyToMate);
}

void MarryBox::SetRewardItems() {
    CORV_HOTFIX_HOOK(void, "__MarryBox__SetRewardItems_Void__Delegate", this);
    // Hidden first, so that a slot whose entry is missing or gives no item stays hidden.
    for (const auto& slot : _items) Show(slot, false);
    const auto* rewards = LoadConfigManager::CommonRewardContainer;
    const T_base_common_reward* reward = rewards ? rewards->GetReward(MarryConst::MARRY_BOX_AWD) : nullptr;
    if (!reward) {
        engine::LogWarningF("the marriage box has no reward {}", MarryConst::MARRY_BOX_AWD);
        return;
    }
    // The reward text holds entries parted by ';', and each entry holds fields parted by ','. Slot
    // i belongs to entry i: with three entries whose second gives no item, slots 0 and 2 are shown
    // and slot 1 stays hidden.
    const std::vector<std::string> entries = config::SplitKeep(reward->REWARD, ';');
    // Surplus entries are logged and not shown: five entries with four slots show the first four.
    if (entries.size() > _items.size())
        engine::LogWarningF("reward {} holds {} entries, the box shows {}", MarryConst::MARRY_BOX_AWD, entries.size(),
                            _items.size());
    for (size_t i = 0; i < entries.size() && i < _items.size(); ++i) {
        const BagItemPtr item = ClanData::GetBagItem(config::SplitKeep(entries[i], ','), false);
        if (!item || !_items[i]) continue;
        Show(_items[i], true);
        _items[i]->SetValue(GuiBagItem::Value(item->ItemId), false);
        _items[i]->SetNumText(std::to_string(item->Num));
    }
}

void MarryBox::SetMateModel() {
    CORV_HOTFIX_HOOK(void, "__MarryBox__SetMateModel_Void__Delegate", this);
    const MarryData* marry = Marry();
    const auto mate = marry ? marry->MateBasePlayerMsg : nullptr;
    if (!mate) {
        // Clears an earlier model, and the name below, so that no former mate stays on the page.
        if (Model) Model->DestroyOld();
        SetLabel(MateNameLab, "");
        return;
    }
    if (Model) Model->SpawnGuiCharModel(UIUtility::GetModelEquipInfo(*mate), kMateScale, {}, 0, 0);
    SetLabel(MateNameLab, mate->name());
}

// One record serves the couple, so which half is the player's own depends on IsRecordPlayerSide:
// for a player on its mate side, the matemarry fields are the own box. MateBox must keep the
// opposite choice, or both columns would show the same box. Without a record an empty BoxValues is
// returned.
MarryBox::BoxValues MarryBox::OwnBox() const {
    CORV_HOTFIX_HOOK(MarryBox::BoxValues, "__MarryBox__OwnBox_BoxValues__Delegate", this);
    const MarryData* marry = Marry();
    const auto& rec = marry ? marry->MyMarryInfo : nullptr;
    if (!rec) return {};
    if (marry->IsRecordPlayerSide())
        return {rec->playermarryboxtime(), rec->playermarryboxflag(), rec->playermarrygetcnt()};
    return {rec->matemarryboxtime(), rec->matemarryboxflag(), rec->matemarrygetcnt()};
}

// The mirror of OwnBox: with this player on the player side, the mate's box is in the matemarry
// fields.
MarryBox::BoxValues MarryBox::MateBox() const {
    CORV_HOTFIX_HOOK(MarryBox::BoxValues, "__MarryBox__MateBox_BoxValues__Delegate", this);
    const MarryData* marry = Marry();
    const auto& rec = marry ? marry->MyMarryInfo : nullptr;
    if (!rec) return {};
    if (marry->IsRecordPlayerSide())
        return {rec->matemarryboxtime(), rec->matemarryboxflag(), rec->matemarrygetcnt()};
    return {rec->playermarryboxtime(), rec->playermarryboxflag(), rec->playermarrygetcnt()};
}

std::string MarryBox::LeftTimeText(std::string_view formatKey, int32_t end, bool married) {
    CORV_HOTFIX_HOOK(std::string, "__MarryBox__LeftTimeText_String_Int32_Boolean_String__Delegate", nullptr, formatKey,
                     end, married);
    const TimerManager& timer = TimerManager::Main();
    // The remaining time is given just for a married player with an end still ahead. At the end
    // itself, say end 1000 and clock 1000, the text is already zero days, as it is for an end of
    // 0.
    const std::string left = married && end > 0 && timer.GetServerSeconds() < end
                                 ? timer.GetRemainTimeNoDesc(end)
                                 : "0" + Text("guildUI", "day");
    return DebugTrace::Printf(MarryText(formatKey), left);
}

void MarryBox::SetInfo() {
    CORV_HOTFIX_HOOK(void, "__MarryBox__SetInfo_Void__Delegate", this);
    const bool married = IsMarried();
    if (married) {
        if (ShaderSp) UtilityTools::MoveOutOrBack(engine::Ref<UIWidget>(ShaderSp), false);
    } else if (ShaderSp) {
        // The sprite is chosen just while unmarried; a missing role takes kFemaleShadow, the same
        // as sex 0.
        const RoleInfo* role = Role();
        ShaderSp->SetSpriteName(std::string(role && role->sex != 0 ? kMaleShadow : kFemaleShadow));
    }
    const BoxValues own = OwnBox(), mate = MateBox();
    SetLabel(LeftDayTm, LeftTimeText("MyBoxLeftDay", own.end, married));
    SetLabel(OtherTimerLeft, std::string(kFontC6) + LeftTimeText("OtherBoxLeftDay", mate.end, married));
    // A count of 2 shows the live claim button and 0 the grey one. The two buttons take opposite
    // conditions, so one of the pair is visible at a time.
    const int32_t count = married ? own.getCnt : 0;
    Show(GetBuyAwdBtn, married && count > 0);
    Show(GreyGetBuyAwdBtn, !(married && count > 0));
    // The box end is not compared with the clock here: a box run out keeps an unclaimed daily award.
    const bool daily = married && own.end >= 1 && own.flag == 0;
    // A box with an end above 0 and flag 0 offers the daily claim; flag 1, or an end of 0, brings
    // up the grey button instead.
    Show(GetDailyBtn, daily);
    Show(GreyGetDailyBtn, !daily);
    // On the first show InitPage has just switched reward slots on and off, so the grid is laid
    // out here, at the end.
    if (BagitemGrid) BagitemGrid->Reposition();
}

void MarryBox::OnClickGetYb() {
    CORV_HOTFIX_HOOK(void, "__MarryBox__OnClickGetYb_Void__Delegate", this);
    // The buttons were set by the last SetInfo and the marriage may have ended since, so it is
    // checked at the click. One message serves three requests: 1 claims the purchase award, 2 the
    // daily award, and 3 asks the mate to buy.
    if (IsMarried()) CServicesMarry::SendGetMarryBoxMsg(1);
    else Tip("NoMarry");
}

void MarryBox::OnClickDailyAwd() {
    CORV_HOTFIX_HOOK(void, "__MarryBox__OnClickDailyAwd_Void__Delegate", this);
    if (IsMarried()) CServicesMarry::SendGetMarryBoxMsg(2);
    else Tip("NoMarry");
}

void MarryBox::OnClickAskToBuy() {
    CORV_HOTFIX_HOOK(void, "__MarryBox__OnClickAskToBuy_Void__Delegate", this);
    if (!IsMarried()) {
        Tip("NoMarry");
        return;
    }
    const int32_t now = TimerManager::Main().GetServerSeconds();
    // The comparison is strict. If the cool-down were 60, a request at 1000 would set nextCallTm
    // to 1060: a press at 1060 still gets CallCd, and one at 1061 goes out.
    if (nextCallTm < now) {
        Tip("IsAskToBuy");
        CServicesMarry::SendGetMarryBoxMsg(3);
        nextCallTm = now + kAskCoolDown;
    } else {
        Tip("CallCd");
    }
}

void MarryBox::OnClickBuyToMate() {
    CORV_HOTFIX_HOOK(void, "__MarryBox__OnClickBuyToMate_Void__Delegate", this);
    if (!IsMarried()) {
        Tip("NoMarry");
        return;
    }
    UIToolTipManager* tips = UIToolTipManager::Instance();
    // Without the dialog there is no confirmation, so no purchase is sent.
    if (!tips) {
        engine::LogWarning("marry box: no tip manager for the buy dialog");
        return;
    }
    const std::string price = std::to_string(LoadConfigManager::GetCommonConstant(MarryConst::KEY_MARRY_BUY_BOX));
    tips->ShowMarryDialogTip(DebugTrace::Printf(MarryText("BuyForTa2"), price), "", "", "",
                             [] { CServicesMarry::SendBuyMarryBoxMsg(); }, {}, false, kAlignCenter);
}
