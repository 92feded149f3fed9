/*
 * Runs the frame of a four-page panel and the two pages under its first tab. ShowPad and the
 * messages that reach ProcessEvent lead to UpdateState, which reads TanBaoState from
 * Pad_TanBaoData, turns on the page with that index and refreshes its contents. Taps send requests
 * through CServicesTanBao and leave the data alone, so a page change waits for a later message.
 * The ready page adds a timed effect: PlayEffect arms it, Update advances the bar and FinishEffect
 * sends the start request. InitStaticData must have filled the red-dot map before a dot can be
 * switched, so CheckPadRed calls it again while the map is empty.
 */
#include "features/lottery/panels/Pad_TanBao.h"

#include <string>

#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/GameTexts.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/activity/CServicesTanBao.h"
#include "features/lottery/panels/LotteryClicks.h"
#include "features/lottery/panels/LotteryWidgets.h"
#include "features/lottery/panels/TanBaoPanelParts.h"
#include "features/task/MissionData.h"
#include "features/task/PlayerTaskData.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/GuiModelBag.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIProgressBar.h"
#include "uikit/UISprite.h"

using engine::Field;
using engine::Ref;

// Pairs each field name used by the template with the member it fills. The quoted name and the
// member pointer are separate, so renaming a member does not rename its template field. Runtime
// state such as ItemList, _redObjs and ModelEffect is left out because the code fills it. Several
// similar names have different types: ComposeBtn is the object that takes the tap, while
// BagComposeBtn is the label that carries its caption.
CORV_TYPE(Pad_TanBao, PadBase, Field("StatePanel", &Pad_TanBao::StatePanel), Field("TogSelect", &Pad_TanBao::TogSelect),
          Field("TogLab", &Pad_TanBao::TogLab), Field("CloseBtn", &Pad_TanBao::CloseBtn), Field("ClueTog", &Pad_TanBao::ClueTog),
          Field("TreasureTog", &Pad_TanBao::TreasureTog), Field("CollectTog", &Pad_TanBao::CollectTog),
          Field("HelpBtn", &Pad_TanBao::HelpBtn), Field("UpTipPanel", &Pad_TanBao::UpTipPanel),
          Field("UpTipMask", &Pad_TanBao::UpTipMask), Field("UpTip", &Pad_TanBao::UpTip), Field("TanbaoTitle", &Pad_TanBao::TanbaoTitle),
          Field("ItemGrid", &Pad_TanBao::ItemGrid), Field("tempBagitem", &Pad_TanBao::tempBagitem),
          Field("ItemSelectBg", &Pad_TanBao::ItemSelectBg), Field("ComposeBtn", &Pad_TanBao::ComposeBtn),
          Field("FindDetailBtn", &Pad_TanBao::FindDetailBtn), Field("StartBtn", &Pad_TanBao::StartBtn),
          Field("ReadyGiveUpBtn", &Pad_TanBao::ReadyGiveUpBtn), Field("RequestNum", &Pad_TanBao::RequestNum),
          Field("ItemName", &Pad_TanBao::ItemName), Field("ReadyDes", &Pad_TanBao::ReadyDes),
          Field("BagComposeBtn", &Pad_TanBao::BagComposeBtn), Field("BagFindDetailBtn", &Pad_TanBao::BagFindDetailBtn),
          Field("ReadyGiveup", &Pad_TanBao::ReadyGiveup), Field("ReadyStart", &Pad_TanBao::ReadyStart),
          Field("ReadyProBar", &Pad_TanBao::ReadyProBar), Field("CurItem", &Pad_TanBao::CurItem),
          Field("ProValue", &Pad_TanBao::ProValue), Field("EventTitle", &Pad_TanBao::EventTitle),
          Field("EventDes", &Pad_TanBao::EventDes), Field("TanbaoGiveUp", &Pad_TanBao::TanbaoGiveUp),
          Field("TanbaoSaodang", &Pad_TanBao::TanbaoSaodang), Field("TanbaoGoto", &Pad_TanBao::TanbaoGoto),
          Field("BoxTitle", &Pad_TanBao::BoxTitle), Field("BoxBtnLab", &Pad_TanBao::BoxBtnLab), Field("BoxTip", &Pad_TanBao::BoxTip),
          Field("ProBar", &Pad_TanBao::ProBar), Field("EventGo", &Pad_TanBao::EventGo),
          Field("EventSelectBg", &Pad_TanBao::EventSelectBg), Field("EventDetail", &Pad_TanBao::EventDetail),
          Field("Box", &Pad_TanBao::Box), Field("BoxReceivePanel", &Pad_TanBao::BoxReceivePanel),
          Field("BoxGetBtn", &Pad_TanBao::BoxGetBtn), Field("BoxCloseBtn", &Pad_TanBao::BoxCloseBtn),
          Field("RewardPanel", &Pad_TanBao::RewardPanel), Field("RewardMask", &Pad_TanBao::RewardMask),
          Field("GotoBtn", &Pad_TanBao::GotoBtn), Field("SaoDangBtn", &Pad_TanBao::SaoDangBtn),
          Field("GiveUpBtn", &Pad_TanBao::GiveUpBtn), Field("BoxBtn", &Pad_TanBao::BoxBtn), Field("BoxGrid", &Pad_TanBao::BoxGrid),
          Field("RewardGrid", &Pad_TanBao::RewardGrid), Field("Model", &Pad_TanBao::Model),
          Field("CollectGrid", &Pad_TanBao::CollectGrid), Field("DecorateGrid", &Pad_TanBao::DecorateGrid),
          Field("tempCollectItem", &Pad_TanBao::tempCollectItem), Field("CollectItemSelectBg", &Pad_TanBao::CollectItemSelectBg),
          Field("DecorateBtn", &Pad_TanBao::DecorateBtn), Field("DecoratePanel", &Pad_TanBao::DecoratePanel),
          Field("NormalBtn", &Pad_TanBao::NormalBtn), Field("ExpensiveBtn", &Pad_TanBao::ExpensiveBtn),
          Field("DecorateCloseBtn", &Pad_TanBao::DecorateCloseBtn), Field("CollectItemLab", &Pad_TanBao::CollectItemLab),
          Field("CollectNeedSearch", &Pad_TanBao::CollectNeedSearch), Field("CollectDes", &Pad_TanBao::CollectDes),
          Field("DecorateCost", &Pad_TanBao::DecorateCost), Field("DecoratePro", &Pad_TanBao::DecoratePro),
          Field("DecorateBtnLab", &Pad_TanBao::DecorateBtnLab), Field("DecorateLab", &Pad_TanBao::DecorateLab),
          Field("NotCollectLab", &Pad_TanBao::NotCollectLab), Field("NormalBtnLab", &Pad_TanBao::NormalBtnLab),
          Field("ExpensiveBtnLab", &Pad_TanBao::ExpensiveBtnLab), Field("DecorateTitle", &Pad_TanBao::DecorateTitle),
          Field("DecorateContent", &Pad_TanBao::DecorateContent), Field("DecorateCancel", &Pad_TanBao::DecorateCancel),
          Field("DecorateStars", &Pad_TanBao::DecorateStars), Field("ConfirmTitle", &Pad_TanBao::ConfirmTitle),
          Field("ConfirmContent", &Pad_TanBao::ConfirmContent), Field("ConfirmCancel", &Pad_TanBao::ConfirmCancel),
          Field("ConfirmConfirm", &Pad_TanBao::ConfirmConfirm));

namespace tb = tanbaopanel;

// The hook name spells out class, method, parameter types and return type, which keeps the
// overloads of UpdateState and CheckPadRed apart. A change of signature therefore concerns this
// string as well. The same pattern runs through the panel's other methods.
void Pad_TanBao::Awake() {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBao__Awake_Void__Delegate", this);
    PadBase::Awake();
    InitStaticData();
    // The model arrives through a callback, so ModelEffect may still be unset when this returns.
    // CheckEffectIsON brings its visibility up to date once it is there.
    LoadEffect();
    needCallBackUrl = "openui_tanbao";
}

void Pad_TanBao::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBao__InitLanguage_Void__Delegate", this);
    PadBase::InitLanguage();
    // The table holds pointers to the label members, and the loop reads the references through
    // them. Keys do not have to match member names: both give-up captions use "Giveup", and
    // DecorateCancel borrows "ConfirmCancel" from the confirm box.
    const std::pair<const Ref<UILabel>*, const char*> captions[] = {
        {&BagComposeBtn, "BagComposeBtn"}, {&BagFindDetailBtn, "BagFindDetailBtn"}, {&ReadyGiveup, "Giveup"},
        {&ReadyStart, "Start"},           {&TanbaoGiveUp, "Giveup"},             {&TanbaoSaodang, "TanbaoSaodang"},
        {&TanbaoGoto, "TanbaoGoto"},       {&TanbaoTitle, "TanbaoTitle"},         {&NotCollectLab, "NotCollectLab"},
        {&NormalBtnLab, "NormalBtnLab"},   {&ExpensiveBtnLab, "ExpensiveBtnLab"}, {&BoxTitle, "BoxTitle"},
        {&ConfirmTitle, "ConfirmTitle"},   {&ConfirmContent, "ConfirmContent"},   {&ConfirmCancel, "ConfirmCancel"},
        {&ConfirmConfirm, "ConfirmConfirm"},
        {&BoxBtnLab, "BoxBtnLab"},         {&DecorateTitle, "DecorateTitle"},     {&DecorateContent, "DecorateContent"},
        {&DecorateCancel, "ConfirmCancel"}, {&BoxTip, "BoxTip"},                  {&UpTip, "uptip"},
    };
    for (const auto& [label, key] : captions) lotterywidgets::SetText(*label, tb::Text(key));
    // Tab captions are keyed by position, so three labels read TogLab0, TogLab1 and TogLab2. Their
    // order must match the tab indexes that SetTog works out.
    for (size_t i = 0; i < TogLab.size(); ++i) lotterywidgets::SetText(TogLab[i], tb::Text("TogLab" + std::to_string(i)));
}

void Pad_TanBao::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBao__InitUiEvents_Void__Delegate", this);
    PadBase::InitUiEvents();
    lotteryclicks::OnTap(CloseBtn, this, &Pad_TanBao::Close);
    lotteryclicks::OnTap(ClueTog, this, &Pad_TanBao::OnClickTanbaoTog);
    lotteryclicks::OnTap(TreasureTog, this, &Pad_TanBao::OnClickTanbaoTog2);
    lotteryclicks::OnTap(CollectTog, this, &Pad_TanBao::OnClickCollectTog);
    lotteryclicks::OnTap(ComposeBtn, this, &Pad_TanBao::OnClickComposeBtn);
    lotteryclicks::OnTap(FindDetailBtn, this, &Pad_TanBao::OnClickFindDetailBtn);
    lotteryclicks::OnTap(StartBtn, this, &Pad_TanBao::OnClickStartTanBaoBtn);
    // The ready page and the hunt page each have their own give-up button. Both lead to one
    // handler, which therefore has to stop the ready effect as well as send the request.
    lotteryclicks::OnTap(ReadyGiveUpBtn, this, &Pad_TanBao::OnClickGiveUpBtn);
    lotteryclicks::OnTap(GiveUpBtn, this, &Pad_TanBao::OnClickGiveUpBtn);
    lotteryclicks::OnTap(GotoBtn, this, &Pad_TanBao::OnClickGoto);
    lotteryclicks::OnTap(SaoDangBtn, this, &Pad_TanBao::OnClickSaoDang);
    lotteryclicks::OnTap(BoxGetBtn, this, &Pad_TanBao::OnClickBox);
    lotteryclicks::OnTap(DecorateBtn, this, &Pad_TanBao::OnClickDecorateBtn);
    lotteryclicks::OnTap(NormalBtn, this, &Pad_TanBao::OnClickNormalDecorate);
    lotteryclicks::OnTap(ExpensiveBtn, this, &Pad_TanBao::OnClickExpensiveDecorate);
    lotteryclicks::OnTap(DecorateCloseBtn, this, &Pad_TanBao::OnClickCloseDecoratePanel);
    if (HelpBtn) {
        // The handler captures the tip panel itself and needs nothing else from this object. The
        // reference is copied here, so assigning UpTipPanel later would not reach a handler that
        // is already installed.
        Ref<engine::GameObject> panel = UpTipPanel;
        UIEventListener::Get(HelpBtn)->onClick = [panel](Ref<engine::GameObject>) { lotterywidgets::SetActive(panel, true); };
    }
    if (BoxCloseBtn) {
        Ref<engine::GameObject> panel = BoxReceivePanel;
        UIEventListener::Get(BoxCloseBtn)->onClick = [panel](Ref<engine::GameObject>) { lotterywidgets::SetActive(panel, false); };
    }
}

void Pad_TanBao::Start() {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBao__Start_Void__Delegate", this);
    PadBase::Start();
    // This is the closing half of the help tip: HelpBtn shows UpTipPanel, and a tap on the mask
    // hides it.
    if (UpTipMask) {
        Ref<engine::GameObject> panel = UpTipPanel;
        UIEventListener::Get(UpTipMask)->onClick = [panel](Ref<engine::GameObject>) { lotterywidgets::SetActive(panel, false); };
    }
}

void Pad_TanBao::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBao__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    // Registers the ids of the enum that ProcessEvent casts msgId back to, so the two must keep
    // using the same type.
    RegistMsgId<PadTanBaoEvents>();
}

// Hiding stops after the base call. Showing refreshes in steps: the first pass fills the clue
// slots when the state is 0, so that there is a first slot to select, and the second pass
// refreshes again with first selection allowed. In another state ItemList may still be empty,
// hence the test before the click.
void Pad_TanBao::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBao__ShowPad_Boolean_Void__Delegate", this, isShow);
    BaseShowPad(isShow);
    if (!isShow) return;
    UpdateState(false);
    if (!ItemList.empty() && ItemList[0]) OnClickItem(*ItemList[0]);
    UpdateState(true);
    CheckPadRed();
}

void Pad_TanBao::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBao__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    switch (static_cast<PadTanBaoEvents>(msg.msgId)) {
        case PadTanBaoEvents::UpdateState: UpdateState(true); break;
        case PadTanBaoEvents::CheckPadRed:
            // The tab travels as the message's payload. A message with this id but another payload
            // type fails the cast and is ignored, leaving the dots as they were.
            if (auto* m = dynamic_cast<MsgParams<TanbaoTogEnum>*>(&msg)) CheckPadRed(m->Data());
            break;
        // The reward shown depends on _getBoxPro, which OnClickBox stored when the box was
        // requested.
        case PadTanBaoEvents::ShowReward: OpenRewardPanel(); break;
        case PadTanBaoEvents::UpdateCollect:
            // Passing false keeps the player's selection while the slots are redrawn. That path
            // does not refresh the details, so UpdateCollectInfo has to follow to show the new
            // decoration state of the selected item. The dialog is closed in between because its
            // request has been answered.
            UpdateCollectItem(false);
            OnClickCloseDecoratePanel();
            UpdateCollectInfo();
            break;
        default: break;
    }
}

void Pad_TanBao::Close() {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBao__Close_Void__Delegate", this);
    ShowPad(false);
}

// Follows the data's state, with 0, the clue list, standing in when there is no data. The flag
// says whether a list page should also select its first slot.
void Pad_TanBao::UpdateState(bool needfirst) {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBao__UpdateState_Boolean_Void__Delegate", this, needfirst);
    const Pad_TanBaoData* data = Pad_TanBaoData::Get();
    UpdateState(data ? data->TanBaoState : 0, needfirst);
}

// Shows the given page without writing it to the data. The collection tab relies on this: it
// passes 3 while TanBaoState keeps its value, so the next UpdateState message takes the panel back
// to the page of the data's state.
void Pad_TanBao::UpdateState(int32_t state, bool needfirst) {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBao__UpdateState_Int32_Boolean_Void__Delegate", this, state, needfirst);
    // The state is used directly as an index into StatePanel. A negative value or one past the end
    // matches no panel and hides them all.
    for (size_t i = 0; i < StatePanel.size(); ++i) lotterywidgets::SetActive(StatePanel[i], int32_t(i) == state);
    SetTog(state);
    switch (state) {
        case 0: UpdateTanBaoItem(needfirst); break;
        // The ready page has no list to fill; each refresh just draws another description.
        case 1: RandomDes(); break;
        case 2: UpdateTanBao(); break;
        case 3: UpdateCollectItem(needfirst); break;
        default: break;
    }
}

void Pad_TanBao::SetTog(int32_t state) {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBao__SetTog_Int32_Void__Delegate", this, state);
    // Every tab is first put back to its unselected look, so the previous selection need not be
    // remembered.
    for (const Ref<engine::GameObject>& go : TogSelect) lotterywidgets::SetActive(go, false);
    for (const Ref<UILabel>& lab : TogLab)
        if (lab) UIUtility::ChangeFontStyle(*lab, "c2");
    // Four states share three tabs: 0 and 1 give tab 0, 2 gives tab 1 and 3 gives tab 2. An
    // unknown state gives -1 and leaves every tab unselected.
    const int32_t index = state == 0 || state == 1 ? 0 : state == 2 ? 1 : state == 3 ? 2 : -1;
    if (index < 0) return;
    if (size_t(index) < TogSelect.size()) lotterywidgets::SetActive(TogSelect[size_t(index)], true);
    if (size_t(index) < TogLab.size() && TogLab[size_t(index)]) UIUtility::ChangeFontStyle(*TogLab[size_t(index)], "a22");
}

void Pad_TanBao::CheckPadRed() {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBao__CheckPadRed_Void__Delegate", this);
    // An empty map means the dots have not been collected yet. InitStaticData can be called again
    // for this, since its click wiring is guarded separately and runs once.
    if (_redObjs.empty()) InitStaticData();
    for (TanbaoTogEnum tab : {TanbaoTogEnum::Clue, TanbaoTogEnum::Treasure, TanbaoTogEnum::Collect}) CheckPadRed(tab);
}

void Pad_TanBao::CheckPadRed(TanbaoTogEnum index) {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBao__CheckPadRed_TanbaoTogEnum_Void__Delegate", this, index);
    auto it = _redObjs.find(index);
    Pad_TanBaoData* data = Pad_TanBaoData::Get();
    // If the tab has no dot object or there is no data, the dot keeps its present visibility.
    if (it != _redObjs.end() && data) lotterywidgets::SetActive(it->second, data->CheckTogRed(index));
}

void Pad_TanBao::OnClickTanbaoTog() {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBao__OnClickTanbaoTog_Void__Delegate", this);
    const Pad_TanBaoData* data = Pad_TanBaoData::Get();
    // The clue tab covers states 0 and 1. From the collection page it returns to the one the data
    // is in; with a hunt under way, or without data, the player gets a tip instead. Passing false
    // leaves the selected clue as it was.
    if (data && (data->TanBaoState == 0 || data->TanBaoState == 1)) UpdateState(false);
    else tb::PopTip(tb::Text("cantclick1"));
}

void Pad_TanBao::OnClickTanbaoTog2() {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBao__OnClickTanbaoTog2_Void__Delegate", this);
    const Pad_TanBaoData* data = Pad_TanBaoData::Get();
    // The counterpart of the clue tab: this page opens only in state 2, so exactly one of the two
    // tabs can be opened at a time while data exists in states 0 to 2.
    if (data && data->TanBaoState == 2) UpdateState(false);
    else tb::PopTip(tb::Text("cantclick2"));
}

void Pad_TanBao::OnClickCollectTog() {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBao__OnClickCollectTog_Void__Delegate", this);
    // Open in every hunt state, so there is no check. True selects the first treasure and fills
    // the detail texts at once.
    UpdateState(3, true);
}

// Redraws the clue slots from the data's level-filtered items, reusing the slots already in
// ItemList. With no items nothing is selected, even when needSelectFirst is set, and
// _CurSelectItem keeps its former value.
void Pad_TanBao::UpdateTanBaoItem(bool needSelectFirst) {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBao__UpdateTanBaoItem_Boolean_Void__Delegate", this, needSelectFirst);
    Pad_TanBaoData* data = Pad_TanBaoData::Get();
    if (!data) return;
    const std::vector<Pad_TanBaoData::TanBaoItem*> items = data->GetTanBaoItemsByLvl();
    tb::TopUp(ItemList, items.size(), tempBagitem, ItemGrid);
    Ref<Pad_TanBao> self(this);
    for (size_t i = 0; i < ItemList.size(); ++i) {
        const Ref<GuiBagItem>& slot = ItemList[i];
        if (!slot) continue;
        // ItemList can be longer than the current item list, so spare slots are hidden and kept
        // for a later refresh. With five slots and three items, slots 3 and 4 are switched off.
        slot->gameObject()->SetActive(i < items.size());
        if (i >= items.size()) continue;
        const Pad_TanBaoData::TanBaoItem& item = *items[i];
        const int32_t held = item.GetHaveNum();
        slot->SetValue(GuiBagItem::Value(item.ItemID), false);
        slot->SetCountLabel(UIUtility::GetSuitBagItemNum(held) + "/" + UIUtility::GetSuitBagItemNum(item.ReqNum));
        // Holding exactly the required number counts as enough: 4 held of 5 takes style a6, 5 of 5
        // takes a10.
        if (slot->CountLabel) UIUtility::ChangeFontStyle(*slot->CountLabel, held < item.ReqNum ? "a6" : "a10");
        // The slot is reused, so its action is set on each refresh. It receives the tapped slot as
        // an argument and does not capture an index that could go stale.
        slot->SetOnClickAction([self](GuiBagItem& gbi) {
            if (self) self->OnClickItem(gbi);
        }, true);
        // Must come after SetValue, because OnClickItem reads the item id from the slot's bag
        // item.
        if (i == 0 && needSelectFirst) OnClickItem(*slot);
    }
    // Laid out last, once the loop has settled which slots are active.
    if (ItemGrid) ItemGrid->Reposition();
}

void Pad_TanBao::OnClickItem(GuiBagItem& gbi) {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBao__OnClickItem_GuiBagItem_Void__Delegate", this, &gbi);
    tb::MoveUnder(ItemSelectBg, gbi.gameObject());
    // A slot without a bag item selects id 0. What follows works from this id, and the item is
    // looked up again at each use, so no item pointer is kept between calls.
    _CurSelectItem = gbi.bagItem() ? gbi.bagItem()->ItemId : 0;
    UpdateItemInfo();
}

void Pad_TanBao::UpdateItemInfo() {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBao__UpdateItemInfo_Void__Delegate", this);
    Pad_TanBaoData* data = Pad_TanBaoData::Get();
    // An id the data does not know leaves the labels with their former texts.
    if (!data || !data->GetTanBaoItem(_CurSelectItem)) return;
    lotterywidgets::SetText(RequestNum, tb::Text("search"));
    lotterywidgets::SetText(ItemName, tb::ItemNameText(_CurSelectItem));
}

void Pad_TanBao::OnClickComposeBtn() {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBao__OnClickComposeBtn_Void__Delegate", this);
    Pad_TanBaoData* data = Pad_TanBaoData::Get();
    const Pad_TanBaoData::TanBaoItem* item = data ? data->GetTanBaoItem(_CurSelectItem) : nullptr;
    if (!item) return;
    // The requirement is tested before sending, and a shortfall gives a tip. Success changes
    // nothing on screen here; the ready page appears when an UpdateState message finds the data in
    // state 1.
    if (item->MeetReq()) CServicesTanBao::SendReadyTanBao(item->ItemID);
    else tb::PopTip(tb::Text("havenonum"));
}

void Pad_TanBao::OnClickFindDetailBtn() {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBao__OnClickFindDetailBtn_Void__Delegate", this);
    // The link function is optional, and the panel closes whether or not it is set.
    if (PadHost::Linkfun) PadHost::Linkfun("MoveToNpc_39001", PadConst::OpenUiType::OPENTYPE_DEFAULT);
    ShowPad(false);
}

void Pad_TanBao::OnClickStartTanBaoBtn() {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBao__OnClickStartTanBaoBtn_Void__Delegate", this);
    // Taps during a running effect are ignored; otherwise each one would put the bar back to zero
    // and the count back to three.
    if (!_isOpenEffect) PlayEffect();
}

// Arms the effect, and Update does the rest. The first description is drawn here, and Update draws
// one more after the first and second fills, so a run shows three draws. The start request depends
// on ReadyProBar, since Update does not advance without it.
void Pad_TanBao::PlayEffect() {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBao__PlayEffect_Void__Delegate", this);
    RandomDes();
    _playTimes = 3;
    if (ReadyProBar) ReadyProBar->SetValue(0);
    _isOpenEffect = true;
}

void Pad_TanBao::Update() {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBao__Update_Void__Delegate", this);
    // One bar step per frame at most, and at most every _playOnceTime / 40 s: three fills, then the start.
    const float now = engine::Time().time();
    // With _playOnceTime at 1 the gate is 0.025 seconds, so a fill of forty steps takes at least
    // one second and the whole effect at least three. Lower frame rates stretch it, because missed
    // steps are not made up.
    if (now - _time < _playOnceTime / 40) return;
    // The clock moves on even while no effect runs, so the first step after PlayEffect may come on
    // the very next frame.
    _time = now;
    if (!_isOpenEffect || _playTimes < 1 || !ReadyProBar) return;
    ReadyProBar->SetValue(ReadyProBar->value() + 0.025f);
    // Forty steps fill the bar: their sum in floats stops a hair short of 1.
    if (ReadyProBar->value() < 1.0f - 1e-4f) return;
    // The count goes 3, 2, 1, 0: the first two full bars start another fill with a new text, and
    // the third ends the effect without one.
    if (--_playTimes <= 0) return FinishEffect();
    RandomDes();
    ReadyProBar->SetValue(0);
}

// Puts the effect back to its resting state before sending, so the start button can arm a new run
// whatever the request brings.
void Pad_TanBao::FinishEffect() {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBao__FinishEffect_Void__Delegate", this);
    _playTimes = 3;
    _isOpenEffect = false;
    if (ReadyProBar) ReadyProBar->SetValue(0);
    CServicesTanBao::SendStartTanBao();
}

void Pad_TanBao::RandomDes() {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBao__RandomDes_Void__Delegate", this);
    // The upper bound is exclusive, as GetRandomIcon also needs for its indexing, so the keys run
    // from ReadyDes1 to ReadyDes9. The same text may come up twice in a row.
    const int n = engine::Random::Range(1, 10);
    lotterywidgets::SetText(ReadyDes, tb::Text("ReadyDes" + std::to_string(n)));
}

void Pad_TanBao::OnClickGiveUpBtn() {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBao__OnClickGiveUpBtn_Void__Delegate", this);
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!tips) return;
    Ref<Pad_TanBao> self(this);
    // Nothing is cancelled until the first callback runs, so a ready effect keeps advancing while
    // the dialog is open. Clearing the flag there stops Update from reaching FinishEffect and
    // sending a start after the give-up.
    tips->ShowDialogTip(tb::Text("giveup"), [self] {
        if (!self) return;
        self->_playTimes = 3;
        self->_isOpenEffect = false;
        // The task is read when the player answers, not when the dialog opens, so the id is
        // current at that moment. Without a task the request carries 0.
        const auto& task = MissionData::Instance().mTanBaoTask;
        CServicesTanBao::SendGiveUpTanBao(task ? task->TaskID : 0);
    }, tb::Nothing, false, false);
}
