/*
 * Runs the instance selection as a chain of narrowing choices. A top toggle picks a list of types,
 * SetCardData makes one card per type, SetModeOpenState finds the open modes of the picked card,
 * and SetMode puts that mode's row on the card and has SetCurrnCopyMap fill the right side. Entry,
 * sweep, purchase and team actions read the picked card's row or the ids SetMode copied from it,
 * so a new row has to be set through SetMode. Server replies and outside requests arrive in
 * ProcessEvent and rejoin the chain partway.
 */
#include "features/instance/panels/Pad_CopyMapNew.h"

#include <algorithm>

#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/MsgIdRanges.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/PostUi.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "common/UtilityTools.h"
#include "config/CommomUtil.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_instance.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_team_src.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagPacks.h"
#include "features/instance/CServicesInstance.h"
#include "features/instance/CopyMapData.h"
#include "features/instance/panels/CopyModeItem.h"
#include "features/instance/panels/copymap_card.h"
#include "features/role/RoleInfo.h"
#include "features/team/CServicesTeam.h"
#include "features/shop/Pad_ShoppingMallData.h"
#include "features/team/Pad_TeamData.h"
#include "hotfix/Hook.h"
#include "platform/PlatformSdkManager.h"
#include "resources/downloads/SectionUpdateManager.h"
#include "ui/MainGuiEvents.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "uikit/TweenPosition.h"
#include "uikit/TweenScale.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIRoot.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "uikit/UIToggle.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Method;
// The quoted names tie the template's widgets and button calls to these members, so a name changed
// here must change in the template too.
CORV_TYPE(Pad_CopyMapNew, PadBase, Field("TopToggles", &Pad_CopyMapNew::TopToggles),
          Field("TogRedObj", &Pad_CopyMapNew::TogRedObj), Field("copymapcard_tile", &Pad_CopyMapNew::copymapcard_tile),
          Field("modeItemObj", &Pad_CopyMapNew::modeItemObj), Field("RightCopyDataObj", &Pad_CopyMapNew::RightCopyDataObj),
          Field("StratObj", &Pad_CopyMapNew::StratObj), Field("SaoDangBtn", &Pad_CopyMapNew::SaoDangBtn),
          Field("EnterMapBtn", &Pad_CopyMapNew::EnterMapBtn), Field("TeamEnterBtn", &Pad_CopyMapNew::TeamEnterBtn),
          Field("ShaoDangObj", &Pad_CopyMapNew::ShaoDangObj), Field("SaodangGo", &Pad_CopyMapNew::SaodangGo),
          Field("SaoDangDesObj", &Pad_CopyMapNew::SaoDangDesObj),
          Field("NeedItemSprIconObj", &Pad_CopyMapNew::NeedItemSprIconObj),
          Field("copymap_parent", &Pad_CopyMapNew::copymap_parent),
          Field("ModeItemParent", &Pad_CopyMapNew::ModeItemParent), Field("RewdItems", &Pad_CopyMapNew::RewdItems),
          Field("BagItem", &Pad_CopyMapNew::BagItem),
          Field("MapDes", &Pad_CopyMapNew::MapDes), Field("EnterMsg", &Pad_CopyMapNew::EnterMsg),
          Field("EnterMsgNum", &Pad_CopyMapNew::EnterMsgNum), Field("NeedPlayerNum", &Pad_CopyMapNew::NeedPlayerNum),
          Field("NeedLevel", &Pad_CopyMapNew::NeedLevel), Field("NeedItemLab", &Pad_CopyMapNew::NeedItemLab),
          Field("NeedItemCount", &Pad_CopyMapNew::NeedItemCount), Field("XiaoHaoLab", &Pad_CopyMapNew::XiaoHaoLab),
          Field("SweepNeedItemCount", &Pad_CopyMapNew::SweepNeedItemCount),
          Field("SweepNeedLevel", &Pad_CopyMapNew::SweepNeedLevel), Field("NeedYbLab", &Pad_CopyMapNew::NeedYbLab),
          Field("SaoDangTogLab", &Pad_CopyMapNew::SaoDangTogLab), Field("ViaDes", &Pad_CopyMapNew::ViaDes),
          Field("DesLab", &Pad_CopyMapNew::DesLab), Field("StratSprite", &Pad_CopyMapNew::StratSprite),
          Field("FuFeiGou", &Pad_CopyMapNew::FuFeiGou), Field("ViaTexture", &Pad_CopyMapNew::ViaTexture),
          Field("SaoDangTog", &Pad_CopyMapNew::SaoDangTog), Field("Bg", &Pad_CopyMapNew::Bg),
          Field("NeedItemSprIcon", &Pad_CopyMapNew::NeedItemSprIcon),
          Field("SweepgNeedItemSprIcon", &Pad_CopyMapNew::SweepgNeedItemSprIcon), Field("HongLi", &Pad_CopyMapNew::HongLi),
          Field("HongLiTips", &Pad_CopyMapNew::HongLiTips), Field("HongLiDes", &Pad_CopyMapNew::HongLiDes),
          Field("HelpBtn", &Pad_CopyMapNew::HelpBtn), Field("HelpTips", &Pad_CopyMapNew::HelpTips),
          Field("HelpDes", &Pad_CopyMapNew::HelpDes), Field("tweenPos", &Pad_CopyMapNew::tweenPos),
          Field("ModeTweenPos", &Pad_CopyMapNew::ModeTweenPos), Method("OnClickEnterMap", &Pad_CopyMapNew::OnClickEnterMap), Method("ClosePad", &Pad_CopyMapNew::ClosePad),
          Method("OnClickMap", &Pad_CopyMapNew::OnClickMap), Method("OnClickOpenTeam", &Pad_CopyMapNew::OnClickOpenTeam),
          Method("OnClickPlus", &Pad_CopyMapNew::OnClickPlus), Method("OnClickAddTicket", &Pad_CopyMapNew::OnClickAddTicket), Method("OnCheckBox", &Pad_CopyMapNew::OnCheckBox),
          Method("OnClickSaoDang", &Pad_CopyMapNew::OnClickSaoDang),
          Method("OnClickOneKeySaoDang", &Pad_CopyMapNew::OnClickOneKeySaoDang),
          Method("OnClickCloseSaoDang", &Pad_CopyMapNew::OnClickCloseSaoDang),
          Method("OnBuySaoDangInstace", &Pad_CopyMapNew::OnBuySaoDangInstace),
          Method("GetTotalCombpt", &Pad_CopyMapNew::GetTotalCombpt),
          Method("CheckHaveEmptyPosition", &Pad_CopyMapNew::CheckHaveEmptyPosition),
          Method("CheckHaveEmptyPositionInMuility", &Pad_CopyMapNew::CheckHaveEmptyPositionInMuility),
          Method("_outyes", &Pad_CopyMapNew::_outyes), Method("UpdatePetQueue", &Pad_CopyMapNew::UpdatePetQueue));

namespace {
// Colour codes put in front of label text. Green marks a condition that is met and red one that is
// not; the entry conditions in SetCurrnCopyMap use the dimmed colour in place of red.
constexpr const char* kRed = "[E74444]";
constexpr const char* kGreen = "[198F4E]";
constexpr const char* kDimmed = "[229c9b]";
// The sweep toggle's group and name in the template.
constexpr int kSaoDangGroup = 19;
// The level whose first instance entry is an operator record point.
constexpr int64_t kRecordPointLevel = 14;
// The main screen's head menu.
constexpr auto kSetHeadMenu = MainGuiEvents::SetHeadMenu;
// Instance entries are bought at the prices of this category.
constexpr int32_t kCategoryInstance = 2;
// The bound-diamond price of the paid card flip.
constexpr int64_t kFanPaiPrice = 10;

std::string Copymap(const std::string& key) { return common::GameTexts::Language("copymap", key); }

// Without character data the level counts as 0, so rows with a positive minimum level read as not
// yet reached.
int64_t PlayerLevel() { return PlayerManager::characterInfo ? int64_t(PlayerManager::characterInfo->level) : 0; }

// Both ends belong to the range: a row for 30 to 39 takes level 39 but not 40. A negative bound is
// compared as a plain number here, while the MIN_LEVEL checks further down read it as no limit.
bool LevelInRange(const T_base_instance& row, int64_t level) { return row.MIN_LEVEL <= level && level <= row.MAX_LEVEL; }

void MidTip(const std::string& text) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}

void Click() {
    if (PadHost::PlayUISound) PadHost::PlayUISound();
}

// Any index other than 1 and 2 gives the normal types, so the caller gets a valid list whatever it
// passes.
const std::vector<int32_t>& TypesOfToggle(int index) {
    return index == 1 ? CopyMapData::RICHANG_TYPE : index == 2 ? CopyMapData::TEAM_TYPE : CopyMapData::PUTONGFB_TYPE;
}

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

void Text(const engine::Ref<UILabel>& label, const std::string& text) {
    if (label) label->SetText(text);
}

int32_t BagCount(int32_t itemId) { return BagPacks::Instance().GetItemCount(itemId); }

// The instance types shown without a mode column (no row of the demo tables has one).
constexpr int32_t kNoModeType[] = {99999};

// The help-pet queues of the single-player and the multi-player instances.
constexpr int32_t kSingleHelpQueue = 200;
constexpr int32_t kMultiHelpQueue = 991;

void ResetScrollOf(const engine::Ref<UIGrid>& grid) {
    if (!grid) return;
    if (auto view = grid->gameObject()->GetComponentInParent<UIScrollView>()) view->ResetPosition();
}
}  // namespace

// The text holds one count per VIP level, starting at level 1. With "1,2,4", level 3 reads the
// third field and gives 4; level 4 lies past the end and gives 0, as do level 0 and an empty text.
int32_t Pad_CopyMapNew::VipBuyLimit(const std::string& vipBuyCount, int32_t vipLevel) {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_CopyMapNew__VipBuyLimit_String_Int32_Int32__Delegate", nullptr, vipBuyCount,
                     vipLevel);
    if (vipBuyCount.empty() || vipLevel < 1) return 0;
    const std::vector<std::string> fields = config::SplitKeep(vipBuyCount, ',');
    if (size_t(vipLevel) > fields.size()) return 0;
    const std::string& field = fields[size_t(vipLevel) - 1];
    // The digit test also refuses signs and spaces, so a field such as "-1" is logged and gives 0
    // instead of reaching ToInt.
    const bool number = !field.empty() && std::all_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!number) {
        engine::LogError("instance entries: VIP_BUY_COUNT field \"" + field + "\" is no number; none can be bought");
        return 0;
    }
    return ExtensionMethods::ToInt(field);
}

void Pad_CopyMapNew::Awake() {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyMapNew__Awake_Void__Delegate", this);
    PadBase::Awake();
    // The card and mode tiles are patterns to copy. They stay hidden themselves, which is why the
    // code that copies them switches each copy on.
    if (copymapcard_tile) copymapcard_tile->SetActive(false);
    if (modeItemObj) modeItemObj->SetActive(false);
}

void Pad_CopyMapNew::Start() {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyMapNew__Start_Void__Delegate", this);
    PadBase::Start();
    // The callbacks stored on the widgets keep a Ref and test it before use, so a press that comes
    // after the panel is gone does nothing.
    engine::Ref<Pad_CopyMapNew> self(this);
    // The press callback runs with true on touch and false on release, so the help shows just
    // while the button is held.
    if (HelpBtn)
        UIEventListener::Get(HelpBtn)->onPress = [self](engine::Ref<engine::GameObject> go, bool pass) {
            if (self) self->OnPassHelp(go, pass);
        };
    if (HongLi)
        UIEventListener::Get(HongLi->gameObject())->onPress = [self](engine::Ref<engine::GameObject> go, bool pass) {
            if (self) self->OnPassHongLi(go, pass);
        };
    const auto roots = UIRoot::list();
    // The background is fitted to the first UI root; with no root there is nothing to measure
    // against and it keeps its template size.
    if (Bg && !roots.empty()) {
        std::vector<engine::Ref<UIWidget>> bgs{Bg.as<UIWidget>()};
        UIUtility::AdjustBg(roots.front(), &bgs);
    }
}

void Pad_CopyMapNew::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyMapNew__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    // Registering comes before the data request below, so the panel is already listening when the
    // reply arrives as an event.
    if (const CorvEventFrame::MsgIdRange* r = CorvEventFrame::FindMsgIdRange("PadCopyMapEvents")) RegistMsgId(*r);
    CServicesInstance::SendReqInstanceData();
}

void Pad_CopyMapNew::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyMapNew__OnDisable_Void__Delegate", this);
    PadBase::OnDisable();
    CopyMapData::Instance().WriteToPlayerpre();
    needCallBackUrl = GetCallBackUrl();
}

std::string Pad_CopyMapNew::GetCallBackUrl() {
    CORV_HOTFIX_HOOK(std::string, "__Pad_CopyMapNew__GetCallBackUrl_String__Delegate", this);
    // The link holds the toggle and card index: toggle 1 with card 2 gives openui_copymap_1_2. The
    // method also stores it in the member, so calling it has an effect beyond its result.
    needCallBackUrl = "openui_copymap_" + std::to_string(CurrentToggleIndex) + "_" + std::to_string(cardIndex);
    return needCallBackUrl;
}

void Pad_CopyMapNew::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyMapNew__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    switch (PadCopyMapEvents(msg.msgId)) {
        case PadCopyMapEvents::OnReqInstanceData:
            // New counts redraw the right side only, so the picked card and mode stay as they are.
            // The sweep window closes with the same reply.
            if (_curnInstanceItem) SetCurrnCopyMap();
            Show(ShaoDangObj, false);
            break;
        case PadCopyMapEvents::SetToggle:
            // The message carries the toggle index and the card index. One with another payload is
            // ignored, and a toggle index outside 0 to 2 is moved to the nearest end.
            if (auto* two = dynamic_cast<MsgParams<int32_t, int32_t>*>(&msg)) {
                const int index = std::clamp(two->Data(), 0, 2);
                if (size_t(index) < TopToggles.size() && TopToggles[size_t(index)])
                    TopToggles[size_t(index)]->Set(true, false);
                // The toggle was set without notification, so the change is made here by hand. It
                // has to precede the card choice, because TopToggleChange rebuilds the cards and
                // may reset cardIndex to 0.
                TopToggleChange(index);
                cardIndex = two->DataTwo();
                SetCurCardData(cardIndex);
            }
            break;
        case PadCopyMapEvents::RefreshCard:
            // Picking the same card again reruns the mode check, so a mode cleared in the meantime
            // opens its successor.
            SetCurCardData(cardIndex);
            break;
        default:
            break;
    }
}

void Pad_CopyMapNew::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyMapNew__InitLanguage_Void__Delegate", this);
    // Each label's text key comes from its position in the list, so reordering DesLab in the
    // template moves the texts.
    for (size_t i = 0; i < DesLab.size(); ++i) Text(DesLab[i], Copymap("textdes_" + std::to_string(i)));
    Text(ViaDes, Copymap("viades"));
    Text(EnterMsg, Copymap("entermsg"));
    Text(NeedItemLab, Copymap("needTicket"));
    Text(SaoDangTogLab, common::GameTexts::Language("hero", "SaoDangLeftTog2"));
}

void Pad_CopyMapNew::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyMapNew__InitUiEvents_Void__Delegate", this);
    PadBase::InitUiEvents();
    engine::Ref<Pad_CopyMapNew> self(this);
    // A toggle reports being switched off as well as on. Testing the current value lets just the
    // newly chosen toggle rebuild the cards, not the one it replaces.
    for (size_t i = 0; i < TopToggles.size(); ++i)
        if (TopToggles[i])
            TopToggles[i]->onChange.push_back(EventDelegate([self, i] {
                if (self && UIToggle::current && UIToggle::current->value()) self->TopToggleChange(int(i));
            }));
    if (SaoDangTog)
        SaoDangTog->onChange.push_back(EventDelegate([self] {
            if (self) self->OnChangeSaodangToggle();
        }));
    if (SaoDangBtn)
        UIEventListener::Get(SaoDangBtn)->onClick = [self](engine::Ref<engine::GameObject>) {
            if (self) self->OnClickOpenSaoDang(0);
        };
}

void Pad_CopyMapNew::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyMapNew__ShowPad_Boolean_Void__Delegate", this, isShow);
    PadBase::ShowPad(isShow);
    if (!isShow) {
        // Hiding puts the first toggle back without notification, so no cards are rebuilt for a
        // closed panel and the next opening starts on the normal instances.
        if (!TopToggles.empty() && TopToggles[0]) TopToggles[0]->Set(true, false);
        CurrentToggleIndex = 0;
        return;
    }
    CheckThisRedPoint();
    // The order matters: SetCardData fills the rows and cards that SetCurCardData picks from, and
    // UpdateXiaoHao reads the row of the card picked.
    SetCardData();
    SetCurCardData(0);
    UpdateXiaoHao();
}

void Pad_CopyMapNew::ClosePad() {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyMapNew__ClosePad_Void__Delegate", this);
    ShowPad(false);
}

void Pad_CopyMapNew::RefreshCurPadGoldAndItem() {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyMapNew__RefreshCurPadGoldAndItem_Void__Delegate", this);
    if (Row()) SetCurrnCopyMap();
}

// The one access to the picked row. It is null while no card is picked or the card holds no row,
// and callers have to test for that. As the row lives on the card, a SetBaseValue there is seen by
// the next call.
const T_base_instance* Pad_CopyMapNew::Row() const {
    CORV_HOTFIX_HOOK(const T_base_instance*, "__Pad_CopyMapNew__Row_Object__Delegate", this);
    return _curnInstanceItem ? _curnInstanceItem->data() : nullptr;
}

void Pad_CopyMapNew::TopToggleChange(int index) {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyMapNew__TopToggleChange_Int32_Void__Delegate", this, index);
    CurrentToggleIndex = std::clamp(index, 0, 2);
    // While isFirstOpen is set, one toggle change keeps the current cardIndex; later changes begin
    // at the first card, since an index from another list means nothing in this one.
    if (isFirstOpen)
        isFirstOpen = false;
    else
        cardIndex = 0;
    SetHoLiState();
    SetCardData();
    SetCurCardData(cardIndex);
    if (tweenPos) {
        // The tween has to be rewound first, because PlayForward on one that already stands at its
        // end would show no movement.
        tweenPos->ResetToBeginning();
        tweenPos->PlayForward();
    }
    ResetScrollOf(ModeItemParent);
    Click();
}

// Collects one mode 1 row per type of the current toggle into tmp, sorts them, and gives row i to
// card i. Later code relies on tmp and cardList agreeing by position.
void Pad_CopyMapNew::SetCardData() {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyMapNew__SetCardData_Void__Delegate", this);
    _mode = 1;
    tmp.clear();
    const auto* table = LoadConfigManager::InstanceContainer;
    const int64_t level = PlayerLevel();
    if (table)
        for (int32_t type : TypesOfToggle(CurrentToggleIndex)) {
            const auto* rows = table->CopyDict.Find(type);
            if (!rows) continue;
            // Team types have several mode 1 rows split by level range. The first row is let
            // through as a fallback and a row matching the player replaces it. With ranges 30-39
            // and 40-49, level 45 ends on the second, while level 20 keeps the first.
            const bool noMode = CopyMapData::IsTeamType(type);
            for (size_t i = 0; i < rows->size(); ++i) {
                const T_base_instance* r = (*rows)[i];
                if (r->SHOW != 1 || r->MODE != _mode) continue;
                if (noMode && !LevelInRange(*r, level) && i != 0) continue;
                // The search by type keeps tmp to one entry per type, however many rows pass the
                // filter.
                auto at = std::find_if(tmp.begin(), tmp.end(), [&](const auto& e) { return e.first == r->TYPE; });
                if (at == tmp.end())
                    tmp.emplace_back(r->TYPE, r);
                else if (noMode)
                    at->second = r;
                else
                    engine::LogError("instance panel: type " + std::to_string(type) + " has a second shown mode-1 row " +
                                     std::to_string(r->INSTANCE_ID) + "; the card keeps the first");
            }
        }
    // The sort is stable, so types with equal INSTANCE_SORT keep the order of the toggle's type
    // list.
    std::stable_sort(tmp.begin(), tmp.end(),
                     [](const auto& a, const auto& b) { return a.second->INSTANCE_SORT < b.second->INSTANCE_SORT; });
    // Cards are made once and reused; extra ones hide.
    while (cardList.size() < tmp.size() && copymapcard_tile && copymap_parent) {
        engine::Ref<engine::GameObject> go = engine::Instantiate(copymapcard_tile, copymap_parent->transform());
        go->SetName("card" + std::to_string(cardList.size()));
        go->SetActive(true);
        engine::Ref<copymap_card> card = go->GetComponent<copymap_card>();
        // A tile without the card component must end the loop: cardList would not grow, and the
        // loop would go on copying tiles.
        if (!card) break;
        engine::Ref<Pad_CopyMapNew> self(this);
        if (card->toggle)
            card->toggle->onChange.push_back(EventDelegate([self, card] {
                // The card that loses the choice reports a change too; the value test lets only
                // the one switched on through.
                if (self && card && card->toggle->value()) self->CardToggleChange(card);
            }));
        cardList.push_back(card);
    }
    for (size_t i = 0; i < cardList.size(); ++i) {
        if (!cardList[i]) continue;
        // After a change from five types to three, cards 3 and 4 hide and stay ready for a longer
        // list.
        cardList[i]->gameObject()->SetActive(i < tmp.size());
        if (i < tmp.size()) cardList[i]->SetBaseValue(tmp[i].second, int(i));
    }
    // The layout runs after the cards are shown or hidden and filled, so it works on the final
    // set.
    if (copymap_parent) copymap_parent->Reposition();
    ResetScrollOf(copymap_parent);
    SetDoubleData();
}

void Pad_CopyMapNew::SetDoubleData() {
    // The double-reward marks of the cards come from the scripts.
    CORV_HOTFIX_HOOK(void, "__Pad_CopyMapNew__SetDoubleData_Void__Delegate", this);
}

void Pad_CopyMapNew::SetModelDouble(int m) {
    // The double-reward mark of a mode comes from the scripts.
    CORV_HOTFIX_HOOK(void, "__Pad_CopyMapNew__SetModelDouble_Int32_Void__Delegate", this, m);
}

void Pad_CopyMapNew::UpdatePetQueue() {
    // The panel's help-pet queue view comes from the scripts.
    CORV_HOTFIX_HOOK(void, "__Pad_CopyMapNew__UpdatePetQueue_Void__Delegate", this);
}

void Pad_CopyMapNew::SetCurCardData(int index) {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyMapNew__SetCurCardData_Int32_Void__Delegate", this, index);
    if (!tmp.empty()) {
        // The toggles are cleared and set without notification, so CardToggleChange does not run
        // and rebuild the modes for each of them.
        for (size_t i = 0; i < tmp.size() && i < cardList.size(); ++i)
            if (cardList[i] && cardList[i]->toggle) cardList[i]->toggle->Set(false, false);
        // An index that no longer fits falls back to the first card, such as index 4 from a link
        // when three cards exist.
        if (index < 0 || size_t(index) >= tmp.size() || size_t(index) >= cardList.size()) index = 0;
        // The list can still be empty here if the template has no card tile, so index 0 is checked
        // as well.
        if (index < int(cardList.size()) && cardList[size_t(index)]) {
            _curnInstanceItem = cardList[size_t(index)];
            cardIndex = index;
            if (_curnInstanceItem->toggle) _curnInstanceItem->toggle->Set(true, false);
        }
    } else {
        // With no rows the old pick is dropped. Row() then gives null, which stops entry and
        // purchase from acting on a card that is no longer shown.
        _curnInstanceItem = {};
    }
    SetModeOpenState();
}

void Pad_CopyMapNew::CardToggleChange(engine::Ref<copymap_card> card) {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyMapNew__CardToggleChange_copymap_card_Void__Delegate", this, card);
    // Reached when a card's toggle is switched on with notification. The pick is stored before
    // SetModeOpenState, which works on the row of that card.
    _curnInstanceItem = card;
    cardIndex = card->Index();
    SetModeOpenState();
    Click();
}

// Finds the highest cleared mode whose level the player meets, opens the one after it, and selects
// the cleared one. Team types skip this and take mode 1.
void Pad_CopyMapNew::SetModeOpenState() {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyMapNew__SetModeOpenState_Void__Delegate", this);
    const T_base_instance* row = Row();
    if (!row) return;
    int modeid = 1;
    if (!CopyMapData::IsTeamType(row->TYPE)) {
        const auto* table = LoadConfigManager::InstanceContainer;
        const auto* rows = table ? table->CopyDict.Find(row->TYPE) : nullptr;
        if (!rows) return;
        // The number of rows stands for the number of modes, so the table needs one row per mode,
        // in mode order, for buttons and rows to match.
        _MaxMode = int32_t(rows->size());
        const CopyMapData& copy = CopyMapData::Instance();
        const int64_t level = PlayerLevel();
        bool cleared = false;
        for (const T_base_instance* r : *rows) {
            const Com::Message::PlayerInstanceLogMsg* log = copy.GetCopyLog(r->INSTANCE_ID);
            // A mode counts as cleared from one star up; a log with no stars is treated like no
            // log.
            if (!log || log->valuation() <= 0) continue;
            cleared = true;
            if (r->MODE > modeid && (r->MIN_LEVEL < 0 || level >= r->MIN_LEVEL)) modeid = r->MODE;
        }
        ModeCreate(_MaxMode);
        // One mode past the highest cleared is open, up to the last. With three modes and the
        // first two cleared, min(3, 2 + 1) opens all three; with nothing cleared only mode 1 is
        // open.
        const int open = cleared ? std::min(_MaxMode, modeid + 1) : modeid;
        for (size_t i = 0; i < rows->size() && i < ModeItems.size(); ++i) {
            const T_base_instance* r = (*rows)[i];
            // The newly opened mode still needs its level: if mode 3 is next and asks 40, a player
            // of level 35 sees it locked. A negative MIN_LEVEL asks nothing.
            const bool locked = int(i) >= open || (r->MODE == open && r->MIN_LEVEL >= 0 && level < r->MIN_LEVEL);
            // The data goes in before the lock, because SetLock builds its text from the mode
            // SetData stores.
            ModeItems[i]->SetData(r);
            ModeItems[i]->SetLock(locked, r->MIN_LEVEL);
        }
    }
    // Button i stands for mode i + 1. The marks are set without notification, as SetMode below
    // applies the choice itself.
    for (size_t i = 0; i < ModeItems.size(); ++i)
        if (auto t = ModeItems[i]->gameObject()->GetComponentInChildren<UIToggle>()) t->Set(int(i) == modeid - 1, false);
    SetMode(modeid);
}

void Pad_CopyMapNew::ModeCreate(int n) {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyMapNew__ModeCreate_Int32_Void__Delegate", this, n);
    engine::Ref<Pad_CopyMapNew> self(this);
    while (int(ModeItems.size()) < n && modeItemObj && ModeItemParent) {
        engine::Ref<engine::GameObject> go = engine::Instantiate(modeItemObj, ModeItemParent->transform());
        engine::Ref<CopyModeItem> item = go->GetComponent<CopyModeItem>();
        // As with the cards, a tile without its component has to end the loop, since the list
        // would never reach n.
        if (!item) break;
        UIEventListener::Get(go)->onClick = [self](engine::Ref<engine::GameObject> g) {
            if (self) self->OnClickMode(g);
        };
        ModeItems.push_back(item);
    }
    for (size_t i = 0; i < ModeItems.size(); ++i) {
        engine::Ref<engine::GameObject> go = ModeItems[i]->gameObject();
        // The object's name is its mode number, which OnClickMode reads back on a click. Giving
        // the buttons other names would break the choice.
        go->SetName(std::to_string(i + 1));
        go->SetActive(int(i) < n);
    }
    if (ModeItemParent) ModeItemParent->Reposition();
    ResetScrollOf(ModeItemParent);
}

void Pad_CopyMapNew::OnClickMode(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyMapNew__OnClickMode_GameObject_Void__Delegate", this, go);
    // A locked button does not get this far, because SetLock has switched its collider off.
    SetMode(ExtensionMethods::ToInt(go->name()));
    Click();
}

// Puts the row of mode m on the picked card, then refreshes whatever depends on that row: name
// colours, stored ids, rewards and the right side.
void Pad_CopyMapNew::SetMode(int m) {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyMapNew__SetMode_Int32_Void__Delegate", this, m);
    _mode = m;
    const T_base_instance* row = Row();
    if (!row) return;
    const auto* table = LoadConfigManager::InstanceContainer;
    const auto* rows = table ? table->CopyDict.Find(row->TYPE) : nullptr;
    if (rows) {
        const bool noMode = CopyMapData::IsTeamType(row->TYPE);
        const int64_t level = PlayerLevel();
        const T_base_instance* picked = nullptr;
        for (size_t i = 0; i < rows->size(); ++i) {
            const T_base_instance* r = (*rows)[i];
            if (r->SHOW != 1 || r->MODE != m) continue;
            // For types with modes the last shown row of the mode wins. For team types the first
            // is the fallback and a later row replaces it if the player's level is in its range,
            // the same choice SetCardData makes.
            if (!noMode || !picked || LevelInRange(*r, level)) picked = r;
        }
        if (picked)
            _curnInstanceItem->SetBaseValue(picked, _curnInstanceItem->Index());
        else
            engine::LogError("instance panel: type " + std::to_string(row->TYPE) + " has no shown row of mode " +
                             std::to_string(m) + "; the card keeps row " + std::to_string(row->INSTANCE_ID));
    }
    // Every card is reset before the picked one is coloured, which spares keeping track of the
    // previous pick.
    for (const auto& card : cardList)
        if (card) card->SetNameColor(false);
    _curnInstanceItem->SetNameColor(true);
    // The row must be read again, as SetBaseValue may have replaced it. The ids stored next are
    // the ones sent on entry and sweep.
    row = Row();
    _curnInstanceId = row->INSTANCE_ID;
    _curnMapId = row->MAP_ID;
    if (RewdItems) UtilityTools::AddRewardToGrid(BagItem, row->DROP_INFO, RewdItems, true, true, "", false);
    ResetScrollOf(RewdItems);
    SetCurrnCopyMap();
    SetModelDouble(m);
}

// Entries left are the daily allowance plus extra and bought ones, less those used: 3 + 1 + 2 - 4
// leaves 2. The record is kept per type, so the modes of a type share one count. Without a record,
// all of TIMES is left.
int32_t Pad_CopyMapNew::GetCount() const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_CopyMapNew__GetCount_Int32__Delegate", this);
    const T_base_instance* row = Row();
    if (!row) return 0;
    const Com::Message::PlayerInsTimesMsg* r = CopyMapData::Instance().CopyTimes.Find(row->TYPE);
    return r ? row->TIMES + r->extratimes() + r->buytimes() - r->times() : row->TIMES;
}

int32_t Pad_CopyMapNew::GetTotalCombpt() {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_CopyMapNew__GetTotalCombpt_Int32__Delegate", this);
    return PlayerManager::characterInfo ? PlayerManager::characterInfo->combpt : 0;
}

bool Pad_CopyMapNew::CheckHaveEmptyPosition() {
    CORV_HOTFIX_HOOK(bool, "__Pad_CopyMapNew__CheckHaveEmptyPosition_Boolean__Delegate", this);
    // True just when the whole queue shows no pet; a single pet in it already gives false.
    return CopyMapData::Instance().GetShowPet(kSingleHelpQueue).empty();
}

bool Pad_CopyMapNew::CheckHaveEmptyPositionInMuility() {
    CORV_HOTFIX_HOOK(bool, "__Pad_CopyMapNew__CheckHaveEmptyPositionInMuility_Boolean__Delegate", this);
    return CopyMapData::Instance().GetShowPet(kMultiHelpQueue).empty();
}

int32_t Pad_CopyMapNew::TicketNeed() const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_CopyMapNew__TicketNeed_Int32__Delegate", this);
    const T_base_instance* row = Row();
    if (!row) return 0;
    // A privilege spares tickets of the normal and the daily instances.
    const Pad_ShoppingMallData* mall = Pad_ShoppingMallData::Instance();
    // The toggle decides which privilege applies, and the team toggle has none. A ticket price of
    // 3 with a privilege value of 1 needs 2; without mall data the full price stands.
    if (!mall || CurrentToggleIndex > 1) return row->ITEM_NUM;
    return row->ITEM_NUM - mall->GetPrivilegeValue(CurrentToggleIndex == 0 ? Privilege::DAILY_EXT_INDEX_INS
                                                                           : Privilege::DAILY_EXT_INDEX_INSDAILY);
}

void Pad_CopyMapNew::SetSweepNeedLevel(const T_base_instance& row) {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyMapNew__SetSweepNeedLevel_Object_Void__Delegate", this, &row);
    std::string text;
    // A sweep level of 0 means the instance cannot be swept, and a negative one is never too high
    // for the player. The same line goes to the right side and to the sweep window.
    if (row.SWEEP_LEVEL == 0) {
        text = std::string(kRed) + Copymap("cantsaodang");
    } else {
        const bool short_ = row.SWEEP_LEVEL >= 0 && PlayerLevel() < row.SWEEP_LEVEL;
        text = std::string(short_ ? kRed : kGreen) + common::StringFormat::Format(Copymap("sweepLevel"), row.SWEEP_LEVEL);
    }
    Text(NeedLevel, text);
    Text(SweepNeedLevel, text);
}

// Redraws the right side from the picked row and sets the two flags the sweep window depends on:
// _isShaoDang for the level and _canSaoDang for the kind of instance.
void Pad_CopyMapNew::SetCurrnCopyMap() {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyMapNew__SetCurrnCopyMap_Void__Delegate", this);
    const T_base_instance* row = Row();
    if (row) {
        const Com::Message::PlayerInstanceLogMsg* log = CopyMapData::Instance().GetCopyLog(row->INSTANCE_ID);
        const int64_t level = PlayerLevel();
        _isShaoDang = row->SWEEP_LEVEL < 0 || level >= row->SWEEP_LEVEL;
        const int32_t stars = log ? log->valuation() : 0;
        // The star strip is widened by 39 for each star, so three stars give 117, and no log or no
        // star gives width 0.
        if (StratSprite) StratSprite->SetWidth(stars < 1 ? 0 : 39 * stars);
        if (ViaTexture) LoadTextrue(stars >= 1 ? "copymap_tongguan" : "copymap_weitongguan", ViaTexture, true);
        Text(MapDes, Copymap("mapid_" + std::to_string(row->TYPE)));
        const int64_t combpt = PlayerManager::characterInfo ? int64_t(PlayerManager::characterInfo->combpt) : 0;
        const auto colour = [](bool fails) { return fails ? kDimmed : kGreen; };
        // Three lines in one label: minimum level, combat power and entries left. Each gets its
        // own colour, so a player sees which condition fails.
        Text(EnterMsgNum, std::string(colour(row->MIN_LEVEL >= 0 && level < row->MIN_LEVEL)) +
                              std::to_string(row->MIN_LEVEL) + "\n" + colour(combpt < row->MARK) +
                              std::to_string(row->MARK) + "\n" + colour(GetCount() < 1) + std::to_string(GetCount()));
        SetSweepNeedLevel(*row);
        // Starts as false on each redraw; only the last branch below can set it, so team instances
        // and those without modes never offer a sweep.
        _canSaoDang = false;
        // The sweep window's ticket line shows only for an instance that takes a ticket: it has
        // no count to show otherwise.
        for (UIWidget* w : {static_cast<UIWidget*>(SweepgNeedItemSprIcon.get()), static_cast<UIWidget*>(SweepNeedItemCount.get())})
            if (w) w->gameObject()->SetActive(row->ITEM_ID >= 1);
        if (row->ITEM_ID < 1) {
            // Without a ticket line the block sits lower, at 20 instead of 55.
            if (RightCopyDataObj) RightCopyDataObj->transform()->SetLocalPosition({0, 20, 0});
            Show(NeedItemSprIconObj, false);
        } else {
            if (RightCopyDataObj) RightCopyDataObj->transform()->SetLocalPosition({0, 55, 0});
            Show(NeedItemSprIconObj, true);
            const auto* items = LoadConfigManager::ItemContainer;
            const T_base_item* item = items ? items->dict.Get(std::to_string(row->ITEM_ID)) : nullptr;
            for (UISprite* icon : {NeedItemSprIcon.get(), SweepgNeedItemSprIcon.get()})
                if (icon) icon->SetSpriteName(item ? item->ICON : "");
            // With 1 ticket of 2 needed the first label reads 1/2 in red and the sweep label x2 in
            // the same colour. The need already has the privilege taken off, matching
            // CheckItemNum.
            const int32_t have = BagCount(row->ITEM_ID), need = TicketNeed();
            const char* c = have < need ? kRed : kGreen;
            Text(NeedItemCount, common::StringFormat::Format("{0}{1}/{2}[-]", c, have, need));
            Text(SweepNeedItemCount, common::StringFormat::Format("{0}x{1}[-]", c, need));
        }
        const bool team = CopyMapData::IsTeamType(row->TYPE);
        const bool noMode = !team && std::find(std::begin(kNoModeType), std::end(kNoModeType), row->TYPE) != std::end(kNoModeType);
        // The mode column slides out for the instances without modes to pick.
        if (ModeTweenPos) ModeTweenPos->Play(!team && !noMode);
        if (ViaTexture) ViaTexture->gameObject()->SetActive(!team && !noMode);
        // Each branch sets every button, label and star line it shares with the others, because
        // the same widgets serve all kinds and would keep the state of the previous card.
        if (team) {
            Show(StratObj, false);
            Show(SaoDangBtn, false);
            Show(EnterMapBtn, false);
            Show(TeamEnterBtn, true);
            Text(EnterMsg, Copymap("entermsgteam"));
            Text(NeedPlayerNum, "2-5");
        } else if (noMode) {
            Show(StratObj, false);
            Show(SaoDangBtn, false);
            Show(TeamEnterBtn, false);
            Show(EnterMapBtn, true);
            if (EnterMapBtn) EnterMapBtn->transform()->SetLocalPosition({174, -230, 0});
            Text(EnterMsg, Copymap("entermsg"));
            Text(NeedPlayerNum, "");
        } else {
            Show(TeamEnterBtn, false);
            Show(EnterMapBtn, true);
            // The enter button moves right, from 174 to 269, to leave room for the sweep button
            // shown next to it.
            if (EnterMapBtn) EnterMapBtn->transform()->SetLocalPosition({269, -230, 0});
            Show(SaoDangBtn, true);
            Text(NeedPlayerNum, "");
            const bool expGold = row->TYPE == CopyMapData::EXP_INSTANCE_TYPE || row->TYPE == CopyMapData::GOLD_INSTANCE_TYPE;
            // Experience and gold instances show no stars and take no sweep. Their sweep button
            // still shows, and OnChangeSaodangToggle answers the toggle with a message.
            Show(StratObj, !expGold);
            _canSaoDang = !expGold;
            Text(EnterMsg, Copymap(expGold ? "entermsgmode1" : "entermsgmode"));
        }
    }
    // These two are hidden on every call, even when no row is picked.
    if (ViaDes) ViaDes->gameObject()->SetActive(false);
    Show(SaoDangDesObj, false);
}

void Pad_CopyMapNew::CheckThisRedPoint() {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyMapNew__CheckThisRedPoint_Void__Delegate", this);
    CopyMapData& copy = CopyMapData::Instance();
    // The flags are read after this check, which brings them up to date.
    copy.CheckSingleRed();
    // The order has to match the top toggles: normal, daily, team. Any toggle marks beyond the
    // third are left alone.
    const bool reds[3] = {copy.PuTongRed, copy.RiChangRed, copy.ZuDuiRed};
    for (size_t i = 0; i < TogRedObj.size() && i < 3; ++i) Show(TogRedObj[i], reds[i]);
}

bool Pad_CopyMapNew::CheckItemNum() const {
    CORV_HOTFIX_HOOK(bool, "__Pad_CopyMapNew__CheckItemNum_Boolean__Delegate", this);
    const T_base_instance* row = Row();
    // An instance that takes no ticket counts as having enough.
    if (!row || row->ITEM_ID < 1) return true;
    return BagCount(row->ITEM_ID) >= TicketNeed();
}

bool Pad_CopyMapNew::CheckSceneAsset() const {
    CORV_HOTFIX_HOOK(bool, "__Pad_CopyMapNew__CheckSceneAsset_Boolean__Delegate", this);
    return SectionUpdateManager::isContainsMapRes(_curnMapId);
}

void Pad_CopyMapNew::_openShop() {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyMapNew___openShop_Void__Delegate", this);
    const T_base_instance* row = Row();
    // An item that no shop sells has shop id 0, and then no purchase window opens.
    if (!row || row->ITEM_ID <= 0 || Pad_ShoppingMallData::GetShopIDByItemID(row->ITEM_ID) == 0) return;
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowBuyAttrTipPad(true, row->ITEM_ID, true, nullptr);
}

void Pad_CopyMapNew::OnClickEnterMap() {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyMapNew__OnClickEnterMap_Void__Delegate", this);
    Click();
    // While the wait from an earlier click runs, further clicks send nothing, so one entry is
    // requested at a time.
    if (!Row() || enterWait.Waiting()) return;
    if (!CheckSceneAsset()) {
        ShowPad(false);
        return;
    }
    // Too few tickets end the click here with an offer to buy them. Entry is not resumed after the
    // purchase; the player clicks again.
    if (!CheckItemNum()) {
        engine::Ref<Pad_CopyMapNew> self(this);
        if (UIToolTipManager* tips = UIToolTipManager::Instance())
            tips->ShowDialogTip(Copymap("buymenpiao"), [self] {
                if (self) self->_openShop();
            }, [] {});
        return;
    }
    const RoleInfo* role = PlayerManager::characterInfo;
    const T_base_general* post = LoadConfigManager::GetGeneralConfig("OpenInlandPost");
    if (role && role->level == kRecordPointLevel && post && post->VALUE == "True")
        if (PlatformSdkManager* sdk = PlatformSdkManager::Instance())
            sdk->InlandGameRecordPoint(std::to_string(role->playerid), "Level14", "6");
    // The toggle, card and map are noted before the request goes out, so they are in place when
    // the answer arrives.
    CopyMapData& copy = CopyMapData::Instance();
    copy.CurnEnterMapUiType = 0;
    copy.CurnEnterMapId = _curnMapId;
    copy.CurnEnterTogIndex = CurrentToggleIndex;
    copy.CurnEnterTogCardIndex = cardIndex;
    CServicesInstance::SendEnterInstance(_curnInstanceId, 0);
    // The wait starts after the request is sent, so a click stopped by the checks above does not
    // block the next one.
    enterWait.Start(EnterMapBtn);
}

void Pad_CopyMapNew::OnClickMap() {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyMapNew__OnClickMap_Void__Delegate", this);
    // A shorter form of OnClickEnterMap with the same checks: missing tickets end it without a
    // dialog, and the toggle and card are not noted.
    if (!Row() || enterWait.Waiting()) return;
    if (!CheckSceneAsset()) {
        ShowPad(false);
        return;
    }
    if (!CheckItemNum()) return;
    CServicesInstance::SendEnterInstance(_curnInstanceId, 0);
    enterWait.Start(EnterMapBtn);
}

void Pad_CopyMapNew::OnPassHelp(engine::Ref<engine::GameObject> go, bool pass) {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyMapNew__OnPassHelp_GameObject_Boolean_Void__Delegate", this, go, pass);
    Show(HelpTips, pass);
    // The text follows the open toggle, with keys score_1 to score_3. It is set on press only,
    // since the release just hides the tip.
    if (pass) Text(HelpDes, Copymap("score_" + std::to_string(CurrentToggleIndex + 1)));
}

void Pad_CopyMapNew::OnPassHongLi(engine::Ref<engine::GameObject> go, bool pass) {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyMapNew__OnPassHongLi_GameObject_Boolean_Void__Delegate", this, go, pass);
    Show(HongLiTips, pass);
    if (pass) Text(HongLiDes, Copymap("honglides"));
}

void Pad_CopyMapNew::SetHoLiState() {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyMapNew__SetHoLiState_Void__Delegate", this);
    if (!HongLi) return;
    const bool red = PlayerManager::characterInfo && PlayerManager::characterInfo->isRedVip();
    HongLi->SetEnabled(red);
    ExtensionMethods::SetGray(engine::Ref<UIWidget>(HongLi.get()), !red);
}

void Pad_CopyMapNew::OnClickOpenTeam() {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyMapNew__OnClickOpenTeam_Void__Delegate", this);
    EnterTeam();
}

namespace {
// The team panel opens, and the main screen's head menu folds away behind it.
void OpenTeamPanel(const std::string& link) {
    if (PadHost::Linkfun) PadHost::Linkfun(link, PadConst::OpenUiType::OPENTYPE_DEFAULT);
    PostUi<bool>(kSetHeadMenu, false);
}
}  // namespace

void Pad_CopyMapNew::EnterTeam() {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyMapNew__EnterTeam_Void__Delegate", this);
    Pad_TeamData& team = Pad_TeamData::Instance();
    // The team target is kept in a member because _changeyes and _outyes run later, from a
    // confirmation, and read it there.
    _srcid = team.GetTeamSrcByInstanceid(_curnInstanceId);
    // A player without a team opens the panel with the instance's target in the link, for example
    // openui_padteam_7 for target 7.
    if (!team.SelfHasTeam()) {
        OpenTeamPanel("openui_padteam_" + std::to_string(_srcid));
        return;
    }
    // Members who do not lead, and a leader whose target already matches, see the team as it is.
    // Only a leader with another target is asked whether to change it.
    if (!team.IsLeader() || team.TeamMuBiaoId == _srcid) {
        OpenTeamPanel("openui_padteam");
        return;
    }
    engine::Ref<Pad_CopyMapNew> self(this);
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowDialogTip(common::GameTexts::Language("teaminfo", "teamtips2"), [self] {
            if (self) self->_changeyes();
        }, nullptr);
}

void Pad_CopyMapNew::_changeyes() {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyMapNew___changeyes_Void__Delegate", this);
    const auto* table = LoadConfigManager::TeamSrcContainer;
    const T_base_team_src* src = table ? table->dict.Get(_srcid) : nullptr;
    // An unknown target gives an empty list, so the size check below covers a missing row as well
    // as a short field.
    const std::vector<std::string> area = src ? config::SplitKeep(src->LEVEL_AREA, ',') : std::vector<std::string>{};
    if (area.size() < 4) {
        engine::LogError("team target " + std::to_string(_srcid) + ": LEVEL_AREA has fewer than four levels; nothing sent");
        return;
    }
    // The first and fourth fields are sent: "30,35,50,60" gives 30 and 60. The request goes out
    // before the team panel opens.
    CServicesTeam::SendChangeTeamInfo(_srcid, ExtensionMethods::ToInt(area[0]), ExtensionMethods::ToInt(area[3]));
    OpenTeamPanel("openui_padteam");
}

void Pad_CopyMapNew::_outyes() {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyMapNew___outyes_Void__Delegate", this);
    // The leave request is sent before the panel is opened for the target. That target is the one
    // EnterTeam stored, so it must have run before.
    CServicesTeam::SendLeaveTeam(0);
    OpenTeamPanel("openui_padteam_" + std::to_string(_srcid));
}

void Pad_CopyMapNew::OnClickPlus() {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyMapNew__OnClickPlus_Void__Delegate", this);
    const T_base_instance* row = Row();
    const RoleInfo* role = PlayerManager::characterInfo;
    if (!row || !role) return;
    // The zeros are the answer for a player without VIP: limit stays 0 and the click ends in the
    // VIP message below.
    int32_t price = 0, limit = 0, left = 0;
    const Com::Message::PlayerInsTimesMsg* r = CopyMapData::Instance().CopyTimes.Find(row->TYPE);
    if (role->isVip()) {
        // The price asked is that of the next purchase, so after two bought entries it is the
        // price of the third.
        const int32_t n = r ? r->buytimes() + 1 : 1;
        price = CommomUtil::GetCommonNumPrice(kCategoryInstance, row->TYPE, n);
        // A price of -1 means no further purchase exists, so the click ends here.
        if (price == -1) {
            MidTip(common::GameTexts::Language("common", "buymax"));
            return;
        }
        if (const T_base_instance* drawn = CopyMapData::Instance().getInstanceByType(row->TYPE))
            limit = VipBuyLimit(drawn->VIP_BUY_COUNT, role->viplvl);
        // With a limit of 5 and 2 already bought, the dialog offers 3 more.
        left = limit - (r ? r->buytimes() : 0);
    }
    if (limit < 1) {
        MidTip(common::GameTexts::Language("common", "vipmax"));
    } else if (UIToolTipManager* tips = UIToolTipManager::Instance()) {
        engine::Ref<Pad_CopyMapNew> self(this);
        tips->ShowDialogTip(common::StringFormat::Format(common::GameTexts::Language("instance", "addtimes"),
                                                         role->viplvl, left, limit, price),
                            [self, price] {
                                // The price the dialog showed is handed on, so the balance is
                                // checked against the number the player agreed to.
                                if (self) self->BuyTimes(price);
                            },
                            [] {});
    }
    Click();
}

void Pad_CopyMapNew::BuyTimes(int32_t price) {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyMapNew__BuyTimes_Int32_Void__Delegate", this, price);
    const T_base_instance* row = Row();
    const RoleInfo* role = PlayerManager::characterInfo;
    if (!row || !role) return;
    // A balance equal to the price is enough. The check only spares a pointless request: what is
    // sent names the type, not the price.
    if (role->yb < price) {
        MidTip(common::GameTexts::Language("require", "diamond"));
        return;
    }
    CServicesInstance::SendBuyInsTimes(row->TYPE);
}

void Pad_CopyMapNew::OnClickOpenSaoDang(int index) {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyMapNew__OnClickOpenSaoDang_Int32_Void__Delegate", this, index);
    if (SaoDangTog) {
        // The silent reset comes first so that the next Set is a real change and runs
        // OnChangeSaodangToggle, which shows the sweep part. A toggle already on would report
        // nothing.
        SaoDangTog->Set(false, false);
        SaoDangTog->Set(index == 0 && _canSaoDang && _isShaoDang);
    }
    UpdateXiaoHao();
    Show(ShaoDangObj, true);
    // Each opening starts with the free single card flip, so a paid choice from the last time is
    // not carried over.
    _isCheckBox = false;
    _fanPaiCount = 1;
    SetCheckBoxState(false);
    Click();
}

void Pad_CopyMapNew::UpdateXiaoHao() {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyMapNew__UpdateXiaoHao_Void__Delegate", this);
    const T_base_instance* row = Row();
    // The sweep item is short when the bag holds fewer than one sweep takes: 0 of 1 turns the line
    // red. With no row picked it stays green.
    const bool short_ = row && BagCount(row->MOPPING_ITEM_ID) < row->MOPPING_ITEM_NUM;
    Text(XiaoHaoLab, std::string(short_ ? kRed : kGreen) + Copymap("saodangneed") + "[-]");
}

void Pad_CopyMapNew::OnChangeSaodangToggle() {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyMapNew__OnChangeSaodangToggle_Void__Delegate", this);
    engine::Ref<UIToggle> t(UIToggle::current);
    // UIToggle::current is the toggle whose callback is running. The group and name checks keep
    // other toggles out, and switching off is ignored.
    if (!t || !t->value() || t->group != kSaoDangGroup || t->gameObject()->name() != "saodang") return;
    if (_canSaoDang && _isShaoDang) {
        Show(SaodangGo, true);
    } else {
        // The message tells the two refusals apart: the instance can be swept but the player's
        // level is too low, or this kind takes no sweep.
        MidTip(Copymap(_canSaoDang ? "saodangstrat" : "cantsaodang"));
        // Switched back without notification, so this callback is not entered again.
        t->Set(false, false);
        Show(SaodangGo, false);
    }
    Click();
}

void Pad_CopyMapNew::OnCheckBox() {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyMapNew__OnCheckBox_Void__Delegate", this);
    _isCheckBox = !_isCheckBox;
    SetCheckBoxState(_isCheckBox);
}

void Pad_CopyMapNew::SetCheckBoxState(bool check) {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyMapNew__SetCheckBoxState_Boolean_Void__Delegate", this, check);
    if (FuFeiGou) FuFeiGou->SetAlpha(check ? 1.0f : 0.0f);
    if (check) {
        // The number of flips goes out with the sweep request: 2 with the paid flip, 1 without.
        // The box itself spends nothing.
        _fanPaiCount = 2;
        const int64_t bound = PlayerManager::characterInfo ? PlayerManager::characterInfo->bndyb : 0;
        Text(NeedYbLab, std::string(bound <= kFanPaiPrice ? kRed : kGreen) + std::to_string(kFanPaiPrice));
    } else {
        _fanPaiCount = 1;
        Text(NeedYbLab, std::string(kGreen) + "0");
    }
}

// Sends one run with the chosen number of flips. With no entries left, the player gets a message
// and nothing is sent.
void Pad_CopyMapNew::OnClickSaoDang() {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyMapNew__OnClickSaoDang_Void__Delegate", this);
    if (GetCount() < 1) {
        MidTip(Copymap("saodangnonum"));
        return;
    }
    CServicesInstance::SendInstanceSweep(_curnInstanceId, 1, _fanPaiCount);
}

void Pad_CopyMapNew::OnClickOneKeySaoDang() {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyMapNew__OnClickOneKeySaoDang_Void__Delegate", this);
    const int32_t c = GetCount();
    if (c < 1) {
        MidTip(Copymap("saodangnonum"));
        return;
    }
    // The remaining entries go out as one request, so 4 left means a sweep of 4 runs.
    CServicesInstance::SendInstanceSweep(_curnInstanceId, c, _fanPaiCount);
}

void Pad_CopyMapNew::OnClickCloseSaoDang() {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyMapNew__OnClickCloseSaoDang_Void__Delegate", this);
    Show(ShaoDangObj, false);
}

void Pad_CopyMapNew::OnBuySaoDangInstace() {
    CORV_HOTFIX_HOOK(void, "__Pad_CopyMapNew__OnBuySaoDangInstace_Void__Delegate", this);
    OpenSweepItemShop();
}

void Pad_CopyMapNew::OpenSweepItemShop() {
    // The hook gets null as its instance, since opening the shop needs nothing from the panel.
    CORV_HOTFIX_HOOK(void, "__Pad_CopyMapNew__OpenSweepItemShop_Void__Delegate", nullptr);
    // The link is opened by its row number, and a failure is logged because the player would
    // otherwise see no reaction.
    if (!PadHost::Linkfun(kSweepItemLink, {}, PadConst::OpenUiType::OPENTYPE_DEFAULT))
        engine::LogError("sweep items: link row " + std::to_string(kSweepItemLink) + " did not open");
}
