/*
 * Runs the ladder ranking page: it fills the recycled rows, shows the own rank and model, and
 * resets the list on closing. ShowPage calls RefreshRank, which takes the loaded rows from
 * PvpData, widens the wrap list to them and fills the rows by hand only while _first is set.
 * IsCanMove and GetPvpInfo decide on and request the next page. Closing sets _first again and puts
 * the scroll back in delayed steps run by Father, so the next opening starts from the top.
 */
#include "features/pvp/panel/PvpRank.h"

#include <cstdlib>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/pvp/CServicesPvp.h"
#include "features/pvp/PvpData.h"
#include "features/pvp/panel/Pad_Pvp.h"
#include "features/pvp/panel/PvoRankLog.h"
#include "features/pvp/panel/PvpPanelTools.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "ui/GuiModelBag.h"
#include "ui/widgets/RichText.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "uikit/UIPanel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UIWrapContent.h"
#include "world/entity/ModelEquipInfo.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/Components.h"
#include "world/entity/controller/EquipModelMgr.h"

using engine::Field;
using engine::Ref;
using namespace pvppanel;

// Father, _panel and _rankinfos are absent here because InitGameObject finds them in the object
// tree.
CORV_TYPE(PvpRank, PageBase, Field("TitleLab", &PvpRank::TitleLab), Field("PlayerMode", &PvpRank::PlayerMode),
          Field("MyRankLab", &PvpRank::MyRankLab), Field("MyRankValueLab", &PvpRank::MyRankValueLab),
          Field("FixedLabs", &PvpRank::FixedLabs), Field("RankRichText", &PvpRank::RankRichText),
          Field("CloseBtn", &PvpRank::CloseBtn), Field("GreyBtn", &PvpRank::GreyBtn), Field("Parent", &PvpRank::Parent),
          Field("ScrollView", &PvpRank::ScrollView), Field("WrapContent", &PvpRank::WrapContent),
          Field("LoadDataLab", &PvpRank::LoadDataLab), Field("RightPanel", &PvpRank::RightPanel),
          Field("CachePanel", &PvpRank::CachePanel), Field("Model", &PvpRank::Model));

namespace {

// Null means the ranking or its row list has not arrived, which callers treat differently from an
// empty list. The pointer aims into PvpData, so it is fetched anew for each use.
const std::vector<PlayerArena>* Rows() {
    const PvpData& pvp = PvpData::Instance();
    return pvp.PlayerPvpRank && pvp.PlayerPvpRank->RankList ? &*pvp.PlayerPvpRank->RankList : nullptr;
}

}  // namespace

// Each character of the decimal text is wrapped on its own, so 0 gives "(w0)" and a minus sign
// would become "(w-)".
std::string PvpRank::DigitSymbols(int index) {
    CORV_HOTFIX_HOOK(std::string, "__PvpRank__DigitSymbols_Int32_String__Delegate", nullptr, index);
    std::string out;
    for (char c : std::to_string(index)) out += std::string("(w") + c + ")";
    return out;
}

void PvpRank::Awake() {
    CORV_HOTFIX_HOOK(void, "__PvpRank__Awake_Void__Delegate", this);
    PageBase::Awake();
    if (_inited) return;
    // Set before InitPage, so a nested or repeated Awake does not start the page setup again.
    _inited = true;
    InitPage();
}

void PvpRank::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__PvpRank__InitGameObject_Void__Delegate", this);
    PageBase::InitGameObject();
    _panel = gameObject()->GetComponent<UIPanel>();
    // Cleared first so that a repeated call does not list the rows twice. The rows are kept in
    // child order, which SetList uses as ladder order.
    _rankinfos.clear();
    if (Parent)
        for (int i = 0; i < Parent->childCount(); ++i)
            if (Ref<PvoRankLog> row = Parent->GetChild(i)->gameObject()->GetComponent<PvoRankLog>())
                _rankinfos.push_back(row);
    if (RightPanel) {
        // ResetScroll returns the panel to these two values, so they have to be read before the
        // list is first scrolled.
        _initPanelClipOffset = RightPanel->clipOffset();
        _initPanelLocalPos = RightPanel->transform()->localPosition();
    }
    // The panel three levels up: page holder, arena page, panel.
    Ref<engine::Transform> t = transform();
    // The walk stops early at a missing parent, which leaves Father null. Paging still works then,
    // but the delayed steps of closing are skipped.
    for (int up = 0; up < 3 && t; ++up) t = t->parent();
    Father = t ? t->gameObject()->GetComponent<Pad_Pvp>() : Ref<Pad_Pvp>();
}

void PvpRank::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__PvpRank__InitLanguage_Void__Delegate", this);
    SetLabel(TitleLab, Text("Pvp", "RankTitle"));
    SetLabel(MyRankLab, Text("Pvp", "MyRank"));
    static constexpr const char* kFixed[] = {"RankTitle", "RankName", "RankCarr", "RankLevel", "RankCombpt"};
    // Bounded by both sizes, so a page with fewer or more fixed labels than keys is filled as far
    // as both reach.
    for (size_t i = 0; i < FixedLabs.size() && i < std::size(kFixed); ++i)
        SetLabel(FixedLabs[i], Text("Pvp", kFixed[i]));
}

void PvpRank::LoadResource(std::function<void()> act) {
    CORV_HOTFIX_HOOK(void, "__PvpRank__LoadResource_Action_Void__Delegate", this, act);
    PageBase::LoadResource(std::move(act));
}

void PvpRank::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__PvpRank__InitUiEvents_Void__Delegate", this);
    PageBase::InitUiEvents();
    Ref<PvpRank> self(this);
    // Both buttons close the page. The handlers are appended, so running this twice would make one
    // tap close it twice.
    for (const Ref<UIButton>& btn : {GreyBtn, CloseBtn})
        if (btn)
            btn->onClick.push_back(EventDelegate(
                [self] {
                    if (self) self->OnClickClosePanel();
                },
                this));
}

void PvpRank::ShowPage(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__PvpRank__ShowPage_Boolean_Void__Delegate", this, isShow);
    PageBase::ShowPage(isShow);
    if (!isShow) return;
    SetModel();
    if (PlayerMode && !PlayerMode->gameObject()->activeSelf()) PlayerMode->gameObject()->SetActive(true);
    // Closing hides the page by setting the alpha to 0, so showing it has to bring the alpha back.
    if (_panel && !(_panel->alpha() > 1)) _panel->SetAlpha(1);
    gameObject()->SetActive(true);
    RefreshRank();
    SetUpRenderQueue();
}

void PvpRank::RefreshRank() {
    CORV_HOTFIX_HOOK(void, "__PvpRank__RefreshRank_Void__Delegate", this);
    const PvpData& pvp = PvpData::Instance();
    _page = pvp.RankPage;
    const std::vector<PlayerArena>* rows = Rows();
    const int count = rows ? int(rows->size()) : 0;
    // The wrap list spans exactly the loaded rows: real indexes 1 - count up to 0.
    if (WrapContent) WrapContent->minIndex = 1 - count;
    // Later pages only widen the range, because refilling the rows from the top would overwrite
    // those the player has scrolled to. While no rows have arrived _first stays set, so the first
    // reply still fills the list.
    if (!_first || !rows) return;
    SetList(*rows);
    SetSelfIndex(pvp.PlayerPvpRank->Idx);
    _first = false;
}

void PvpRank::SetList(const std::vector<PlayerArena>& rankInfos) {
    CORV_HOTFIX_HOOK(void, "__PvpRank__SetList_List_Void__Delegate", this, &rankInfos);
    for (size_t i = 0; i < _rankinfos.size(); ++i) {
        if (!_rankinfos[i]) continue;
        // Rows beyond the data are hidden: with 8 rows and 5 entries, rows 5 to 7 go off.
        _rankinfos[i]->gameObject()->SetActive(i < rankInfos.size());
        if (i < rankInfos.size()) _rankinfos[i]->SetInfo(&rankInfos[i]);
    }
}

void PvpRank::SetSelfIndex(int index) {
    CORV_HOTFIX_HOOK(void, "__PvpRank__SetSelfIndex_Int32_Void__Delegate", this, index);
    if (RankRichText) RankRichText->SetText(DigitSymbols(index));
}

void PvpRank::SetModel() {
    CORV_HOTFIX_HOOK(void, "__PvpRank__SetModel_Void__Delegate", this);
    if (!PlayerMode) return;
    ModelEquipInfo info;
    BaseController* me = BaseController::MainCharacter;
    if (me && me->components && me->components->equipModelMgr)
        info = me->components->equipModelMgr->GetRightModelStyle();
    // Career and sex come from the role record and override the equipment's values, so the model
    // has both even when the main character or its equipment manager is absent.
    if (const RoleInfo* role = Role()) {
        info.Job = role->CAREER;
        info.Sex = int32_t(role->sex);
    }
    PlayerMode->SpawnGuiCharModel(info, 200, {}, 0, 0);
}

int PvpRank::GetLastQueue(const Ref<UIPanel>& modelParent) {
    CORV_HOTFIX_HOOK(int, "__PvpRank__GetLastQueue_Object_Int32__Delegate", nullptr, modelParent);
    return modelParent ? modelParent->startingRenderQueue : 0;
}

void PvpRank::SetUpRenderQueue() {
    CORV_HOTFIX_HOOK(void, "__PvpRank__SetUpRenderQueue_Void__Delegate", this);
    if (!CachePanel || !Model || !CachePanel->gameObject()->activeSelf()) return;
    const int q = GetLastQueue(Model);
    // Nothing is written while the queue is unchanged. As the stored value starts at 0, a model
    // panel without a queue yet is passed over too.
    if (q == lastSetRenderQueue) return;
    lastSetRenderQueue = q;
    CachePanel->renderQueue = UIPanel::RenderQueue::Explicit;
    // The cached panel gets a queue 3 above the model's panel, so 3000 gives 3003 and it draws
    // later.
    CachePanel->startingRenderQueue = q + 3;
}

bool PvpRank::IsCanMove(int realIndex) const {
    CORV_HOTFIX_HOOK(bool, "__PvpRank__IsCanMove_Int32_Boolean__Delegate", this, realIndex);
    const std::vector<PlayerArena>* rows = Rows();
    const int n = std::abs(realIndex);
    // Real indexes run downwards from 0, hence the absolute value. With 20 rows loaded, 15 is the
    // first index that passes, since 15 + 5 reaches 20, while 14 does not. Index 0 is refused, so
    // a very short list resting at its top asks for nothing.
    return rows && n >= 1 && n + 5 >= int(rows->size()) && n < kRowLimit;
}

void PvpRank::GetPvpInfo() {
    CORV_HOTFIX_HOOK(void, "__PvpRank__GetPvpInfo_Void__Delegate", this);
    // The same page again until its reply is shown.
    if (_page < kLastPage) CServicesPvp::SendGetPvpRank(_page + 1);
}

void PvpRank::SetLoadLab(bool load) {
    CORV_HOTFIX_HOOK(void, "__PvpRank__SetLoadLab_Boolean_Void__Delegate", this, load);
    SetLabel(LoadDataLab, load ? Text("Pvp", "LoadRanking") : std::string());
}

void PvpRank::OnClickClosePanel() {
    CORV_HOTFIX_HOOK(void, "__PvpRank__OnClickClosePanel_Void__Delegate", this);
    _first = true;
    // The page turns invisible at once but stays active, because the delayed steps of ResetWrap
    // still have to work on it. The switch-off below waits 5, longer than their 1, 2 and 3.
    if (_panel) _panel->SetAlpha(0);
    if (PlayerMode) PlayerMode->gameObject()->SetActive(false);
    ResetWrap();
    Ref<PvpRank> self(this);
    if (Father)
        Father->DelayAction(5, [self] {
            if (self) self->gameObject()->SetActive(false);
        });
    else
        gameObject()->SetActive(false);
    PlayClick();
}

// Scroll view and rows are reset in turns, first at once and then in three delayed steps, ending
// with ResetScroll so that its stored positions are the ones that remain.
void PvpRank::ResetWrap() {
    CORV_HOTFIX_HOOK(void, "__PvpRank__ResetWrap_Void__Delegate", this);
    if (ScrollView) ScrollView->SetDragAmount(0, 0, false);
    if (!Father) return;
    Ref<PvpRank> self(this);
    Father->DelayAction(1, [self] {
        if (self) self->ResetScroll();
    });
    Father->DelayAction(2, [self] {
        if (self && self->ScrollView) self->ScrollView->SetDragAmount(0, 0, false);
    });
    Father->DelayAction(3, [self] {
        if (self) self->ResetScroll();
    });
}

void PvpRank::ResetScroll() {
    CORV_HOTFIX_HOOK(void, "__PvpRank__ResetScroll_Void__Delegate", this);
    if (RightPanel) {
        RightPanel->SetClipOffset(_initPanelClipOffset);
        RightPanel->transform()->SetLocalPosition(_initPanelLocalPos);
    }
    if (WrapContent && ScrollView) {
        Ref<engine::Transform> wrap = WrapContent->transform();
        const float size = float(WrapContent->itemSize);
        for (int i = 0; i < wrap->childCount(); ++i) {
            Ref<engine::Transform> child = wrap->GetChild(i);
            const engine::Vector3 p = child->localPosition();
            // Puts the recycled rows back in child order: with an item size of 80, the first three
            // lie at 0, -80 and -160.
            if (ScrollView->movement == UIScrollView::Movement::Vertical)
                child->SetLocalPosition({p.x, -float(i) * size, 0});
            else if (ScrollView->movement == UIScrollView::Movement::Horizontal)
                child->SetLocalPosition({-float(i) * size, p.y, 0});
        }
    }
    if (RightPanel && RightPanel->clipping == UIPanel::Clipping::SoftClip) RightPanel->Refresh();
}
