/*
 * Collects a mate and a gift, checks them and sends the proposal. ShowPage fills the popup list,
 * the gift cards and the player's own side, then preselects the first candidate and the first
 * gift. Every later pick goes through OnClickSelectMate or OnClickSelect, which leave their result
 * in _mateId and _selectGiftType. OnClickSure works from these two fields alone, where a value
 * below 1 means nothing is chosen. The parent panel supplies the white background and the way back
 * to the procedure page.
 */
#include "features/marry/pages/ProposeMarriagePage.h"

#include <any>
#include <functional>

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_marry_betrothal_gifts.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/marry/CServicesMarry.h"
#include "features/marry/MarryData.h"
#include "features/marry/pages/MarryGift.h"
#include "features/marry/pages/MarryPageKit.h"
#include "features/marry/pages/Pad_GetMarryPanel.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "uikit/UIPopupList.h"
#include "uikit/UISprite.h"

using engine::Field;
CORV_TYPE(ProposeMarriagePage, PageBase, Field("Father", &ProposeMarriagePage::Father),
          Field("SelectGiftSp", &ProposeMarriagePage::SelectGiftSp), Field("TitleLab", &ProposeMarriagePage::TitleLab),
          Field("CloseBtn", &ProposeMarriagePage::CloseBtn), Field("MyName", &ProposeMarriagePage::MyName),
          Field("MyIcon", &ProposeMarriagePage::MyIcon),
          Field("SelectPopupList", &ProposeMarriagePage::SelectPopupList),
          Field("OtherLab", &ProposeMarriagePage::OtherLab), Field("OtherIcon", &ProposeMarriagePage::OtherIcon),
          Field("MiddleTip", &ProposeMarriagePage::MiddleTip), Field("SureBtn", &ProposeMarriagePage::SureBtn),
          Field("SureBtnLab", &ProposeMarriagePage::SureBtnLab), Field("SelectGift", &ProposeMarriagePage::SelectGift),
          Field("SelectGiftBtns", &ProposeMarriagePage::SelectGiftBtns),
          Field("SelectPos", &ProposeMarriagePage::SelectPos), Field("SelectBg", &ProposeMarriagePage::SelectBg),
          Field("BottomTip", &ProposeMarriagePage::BottomTip));

using namespace marrypage;

namespace {

// Three cards are wired to the gift buttons.
constexpr size_t kWiredGifts = 3;

void OpenFlowers() {
    // Linkfun is a callable that may be unset, and calling an empty one would fail, hence the
    // test.
    if (PadHost::Linkfun) PadHost::Linkfun("openui_giveflowers", PadConst::OpenUiType::OPENTYPE_DEFAULT);
}

// The price of the gift: exactly one currency is tested, the first that applies. The refusal's
// "require" text key, or empty when the player can pay.
std::string_view PriceShortage(const T_base_marry_betrothal_gifts& gift, const RoleInfo& role) {
    // The order of the tests decides which currency counts. A gift with COST_BIND_DIAMOND 100 and
    // COST_DIAMOND 50 is refused with "bnddiamond" to a player holding 80 bndyb, however much yb
    // the player has.
    if (gift.COST_BIND_DIAMOND >= 1) return role.bndyb < gift.COST_BIND_DIAMOND ? "bnddiamond" : "";
    if (gift.COST_DIAMOND > 0) return role.yb < gift.COST_DIAMOND ? "diamond" : "";
    if (gift.COST > 0) return role.gold < gift.COST ? "gold" : "";
    // No cost is set in any of the three fields, so the gift is free and nothing can be short.
    return "";
}

}  // namespace

void ProposeMarriagePage::InitPage() {
    CORV_HOTFIX_HOOK(void, "__ProposeMarriagePage__InitPage_Void__Delegate", this);
    // ShowPage calls this at every show, but the base setup may run only once: InitUiEvents
    // appends to the popup's onChange, and a second run would make each pick act twice.
    if (!first) return;
    first = false;
    PageBase::InitPage();
}

void ProposeMarriagePage::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__ProposeMarriagePage__InitLanguage_Void__Delegate", this);
    SetLabel(BottomTip, std::string(kFontC6) + MarryText("ProcedureBottomTip"));
    SetLabel(SureBtnLab, MarryText("EnterGetMarry"));
    SetLabel(MiddleTip, MarryText("SelectMarryPlayer"));
}

void ProposeMarriagePage::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__ProposeMarriagePage__InitUiEvents_Void__Delegate", this);
    engine::Ref<ProposeMarriagePage> self(this);
    OnClick(SureBtn, self, [](ProposeMarriagePage& p, auto) { p.OnClickSure(); });
    // The loop stops at the shorter of the button list and three. The index is captured by value
    // when the button is wired, so a card's Index has to be right by then; a button without a card
    // picks its own position.
    for (size_t i = 0; i < SelectGiftBtns.size() && i < kWiredGifts; ++i) {
        // The card's Index (a template value) names the gift the button picks.
        const int index = i < SelectGift.size() && SelectGift[i] ? SelectGift[i]->Index : int(i);
        OnClick(SelectGiftBtns[i], self, [index](ProposeMarriagePage& p, auto) { p.OnClickSelect(index); });
    }
    // Each entry carries its own action: the member is told by the entry picked, never by its
    // text, as two teammates may share a name.
    if (SelectPopupList)
        SelectPopupList->onChange.push_back(EventDelegate([self] {
            // The delegate sits in the popup list's event and holds only a Ref, so it asks again
            // whether the page still exists.
            ProposeMarriagePage* p = self.get();
            if (!p || !p->SelectPopupList) return;
            // Held in a local so that the action stays alive until it has finished, even if the
            // list's entries change meanwhile.
            const std::any picked = p->SelectPopupList->data();
            // The pointer form of any_cast yields null instead of throwing when the entry carries
            // no action or something else. An empty std::function is tested as well, because
            // calling one throws.
            if (const auto* action = std::any_cast<std::function<void()>>(&picked); action && *action) (*action)();
        }));
}

void ProposeMarriagePage::ShowPage(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__ProposeMarriagePage__ShowPage_Boolean_Void__Delegate", this, isShow);
    PageBase::ShowPage(isShow);
    if (isShow) {
        // Comes before the filling steps, so the first show has its one-time setup done before any
        // content is set.
        InitPage();
        OnClick(CloseBtn, engine::Ref<ProposeMarriagePage>(this), [](ProposeMarriagePage& p, auto) { p.OnClickClose(); });
        SetLabel(TitleLab, MarryText("GetMarryTitle3"));
        SetPopList(Team());
        SetGift();
        SetMyInfo();
        // Each show starts on the first gift. Hiding does not reset _selectGiftType, so this call
        // is what replaces the choice of an earlier show.
        OnClickSelect(0);
    } else {
        // The mate is forgotten on hiding, because the team may be a different one at the next
        // show.
        _mateId = 0;
        if (OtherIcon) OtherIcon->SetSpriteName("");
    }
    if (Father) Father->ShowWhiteBg(isShow);
}

void ProposeMarriagePage::SetPopList(const std::vector<team_teammate>& members) {
    CORV_HOTFIX_HOOK(void, "__ProposeMarriagePage__SetPopList_List_Void__Delegate", this, &members);
    if (SelectPopupList) SelectPopupList->Clear();
    _candidates.clear();
    const RoleInfo* role = Role();
    // With the player's data at hand, members of the same sex are dropped, which also drops the
    // player if the team list contains them. For a player of sex 1 and members of sex 1, 0 and 0,
    // two candidates remain and the first of them is preselected. Without that data every member
    // is kept.
    for (const team_teammate& m : members)
        if (!role || m.sex != role->sex) _candidates.push_back(m);
    // The list's choice follows the preselected member, so that a pick of any other entry,
    // also one chosen at an earlier show, counts as a change.
    if (SelectPopupList) SelectPopupList->SetValueSilently(_candidates.empty() ? "" : _candidates.front().name);
    if (_candidates.empty()) {
        SetLabel(OtherLab, "");
        return;
    }
    SetLabel(OtherLab, _candidates.front().name);
    // The preselection sets the mate directly, since the silent change above does not run an
    // entry's action. It comes before the popup test, so a page without a popup list still has a
    // mate.
    OnClickSelectMate(&_candidates.front());
    if (!SelectPopupList) return;
    engine::Ref<ProposeMarriagePage> self(this);
    // Each action holds its own copy of the member, not a reference into _candidates, which the
    // next call clears while old actions may still exist.
    for (const team_teammate& m : _candidates)
        SelectPopupList->AddItem(m.name, std::function<void()>([self, m] {
                                     if (ProposeMarriagePage* p = self.get()) {
                                         SetLabel(p->OtherLab, m.name);
                                         p->OnClickSelectMate(&m);
                                     }
                                 }));
}

void ProposeMarriagePage::SetGift() {
    CORV_HOTFIX_HOOK(void, "__ProposeMarriagePage__SetGift_Void__Delegate", this);
    const auto* gifts = LoadConfigManager::MarryBetrothalGiftContainer;
    // The first card's IsDone stands for all of them: once it is set, the whole fill is skipped at
    // later shows.
    if (!gifts || gifts->list.empty() || SelectGift.empty() || !SelectGift[0] || SelectGift[0]->IsDone) return;
    // Table row i goes to card i, up to the shorter of the two lists; with three cards and five
    // rows the last two rows are not offered.
    for (size_t i = 0; i < SelectGift.size() && i < gifts->list.size(); ++i)
        if (MarryGift* card = SelectGift[i].get()) card->SetData(gifts->list[i]);
}

void ProposeMarriagePage::SetMyInfo() {
    CORV_HOTFIX_HOOK(void, "__ProposeMarriagePage__SetMyInfo_Void__Delegate", this);
    const RoleInfo* role = Role();
    if (!role) return;
    SetLabel(MyName, role->name);
    if (MyIcon) UIUtility::SetIcon(*MyIcon, int32_t(role->sex), role->CAREER);
}

void ProposeMarriagePage::OnClickSelect(int index) {
    CORV_HOTFIX_HOOK(void, "__ProposeMarriagePage__OnClickSelect_Int32_Void__Delegate", this, index);
    if (index >= 0 && size_t(index) < SelectPos.size()) UIUtility::SetSelectPos(SelectPos[size_t(index)], SelectBg);
    // The type is the index plus one, which keeps 0 free for no choice. Index 1 moves the frame to
    // SelectPos[1], stores type 2 and picks the ring sprite whose name ends in 02; OnClickSure
    // later looks up the gift row under "2".
    _selectGiftType = index + 1;
    if (SelectGiftSp) {
        SelectGiftSp->SetSpriteName("戒指0" + std::to_string(index + 1));
        SelectGiftSp->MakePixelPerfect();
    }
}

void ProposeMarriagePage::OnClickSelectMate(const team_teammate* info) {
    CORV_HOTFIX_HOOK(void, "__ProposeMarriagePage__OnClickSelectMate_team_teammate_Void__Delegate", this, info);
    if (!info) {
        _mateId = 0;
        if (OtherIcon) OtherIcon->SetSpriteName("");
        return;
    }
    // Only the id is kept, not the pointer, so the caller's record need not outlive the call. The
    // preselection and the popup actions both end here.
    _mateId = int32_t(info->cid);
    if (OtherIcon) UIUtility::SetIcon(*OtherIcon, int32_t(info->sex), int32_t(info->carr));
}

void ProposeMarriagePage::OnClickSure() {
    CORV_HOTFIX_HOOK(void, "__ProposeMarriagePage__OnClickSure_Void__Delegate", this);
    // Without a mate or a gift the click does nothing and no message appears.
    if (_mateId < 1 || _selectGiftType < 1) return;
    MarryData* marry = Marry();
    UIToolTipManager* tips = UIToolTipManager::Instance();
    // Absent marriage data counts as an intimacy of 0.
    const int32_t love = marry ? marry->GetLoveValue(_mateId) : 0;
    // The required value itself is enough: if the constant were 500, 499 would be refused and 500
    // accepted. Intimacy is tested before the price, so a player short of both sees only the offer
    // to give flowers.
    if (love < LoadConfigManager::GetCommonConstant(kNeedLoveConstant)) {
        if (tips)
            tips->ShowMarryDialogTip(MarryText("NoEnouchCloseTip"), "", MarryText("GiveFlowers"), Text("common", "Refuse"),
                                     OpenFlowers, {}, true, kAlignLeft);
        // Stands outside the tip test, so the proposal is held back even when there is no tip
        // manager to explain why.
        return;
    }
    const auto* gifts = LoadConfigManager::MarryBetrothalGiftContainer;
    // The table is keyed by text, hence the conversion of the type number.
    const T_base_marry_betrothal_gifts* gift = gifts ? gifts->GetGfitData(std::to_string(_selectGiftType)) : nullptr;
    if (const RoleInfo* role = Role(); gift && role) {
        if (std::string_view key = PriceShortage(*gift, *role); !key.empty()) {
            TipText(Text("require", key));
            return;
        }
    }
    // The proposal goes out before the notice appears, so the notice only informs and neither of
    // its outcomes can take the proposal back.
    SendProposal(_mateId, _selectGiftType);
    RefreshMate(_mateId);
    engine::Ref<ProposeMarriagePage> self(this);
    // Used for both callbacks of the notice, so the page closes however it is dismissed. The Ref
    // is tested because the page may be gone by the time the player answers.
    auto close = [self] {
        if (ProposeMarriagePage* p = self.get()) {
            // The page is hidden before the panel, so its own hide steps run: the mate is cleared
            // and the white background is switched off.
            p->ShowPage(false);
            if (p->Father) p->Father->ShowPad(false, 0);
        }
    };
    if (tips) tips->ShowMarryDialogTip(MarryText("WaitforOtherRequest"), "", MarryText("Iknow"), "", close, close, false, kAlignCenter);
}

void ProposeMarriagePage::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__ProposeMarriagePage__OnClickClose_Void__Delegate", this);
    ShowPage(false);
    // Returns to the procedure page only when the panel's flag asks for it; otherwise just this
    // page is hidden, and the panel itself is not closed from here.
    if (Father && Father->BackToMarryProcedurePage) Father->OpenMarryProcedurePage();
}
