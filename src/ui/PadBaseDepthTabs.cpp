// PadBase: depth ranks, tabs, red-dot markers, the world mask and the panel alpha.
#include <algorithm>
#include <string>
#include <vector>

#include "common/Extensions.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "hotfix/Hook.h"
#include "ui/PadBase.h"
#include "ui/PadHost.h"
#include "uikit/UIAtlas.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UIPanel.h"
#include "uikit/UISprite.h"
#include "uikit/UITable.h"
#include "uikit/UIToggle.h"
#include "uikit/UIWidget.h"

namespace {
// SetDepth multiplies ranks by 10, so the front panel's root lands at depth 100 and the next one
// at 90. A sub-panel less than 10 above its root therefore stays below the root of the panel in
// front.
constexpr int kTopRank = 10;
constexpr int kUiLayer = 23;
constexpr int kRedSize = 26;
}  // namespace

// Records the root panel's depth before the first rank overwrites it. RankNewPage later needs that
// value to work out how far the pad has moved. _templateDepth is filled once and tested for
// presence, so a recorded depth of 0 counts too.
void PadBase::SetDepth(int value) {
    CORV_HOTFIX_HOOK(void, "__PadBase__set_Depth_Int32_Void__Delegate", this, value);
    _depth = value;
    if (!_templateDepth && gameObject())
        if (engine::Ref<UIPanel> root = gameObject()->GetComponent<UIPanel>()) _templateDepth = root->depth();
    AdjustDepth(gameObject(), value * 10);
}

// Returns 1 when go has its own UIPanel, 2 when only widgets were shifted and 0 for a null go.
// With a panel, adjustment is the root's new absolute depth: for a root at 5, a sub-panel at 7 and
// an adjustment of 100, they end at 100 and 102, and a repeat call gives the same result.
int PadBase::AdjustDepth(engine::Ref<engine::GameObject> go, int adjustment) {
    CORV_HOTFIX_HOOK(int, "__PadBase__AdjustDepth_GameObject_Int32_Int32__Delegate", nullptr, go, adjustment);
    if (!go) return 0;
    if (engine::Ref<UIPanel> root = go->GetComponent<UIPanel>()) {
        // Copied before the loop because root's own depth can change inside it; offsets read from
        // a root that had already moved would be wrong.
        const int base = root->depth();
        for (const engine::Ref<UIPanel>& p : go->GetComponentsInChildren<UIPanel>(true))
            p->SetDepth(adjustment + (p->depth() - base));
        return 1;
    }
    // Here the adjustment is relative, so it adds up over calls: two calls with 10 raise a widget
    // by 20.
    for (const engine::Ref<UIWidget>& w : go->GetComponentsInChildren<UIWidget>(true)) w->SetDepth(w->depth() + adjustment);
    return 2;
}

// Gives a page attached under a pad the same depth shift that ranking has already given the pad,
// since the page still carries its own unshifted depths.
void PadBase::RankNewPage(engine::Ref<engine::GameObject> page) {
    CORV_HOTFIX_HOOK(void, "__PadBase__RankNewPage_GameObject_Void__Delegate", nullptr, page);
    if (!page) return;
    // The search starts at the parent, so a PadBase on the page itself is not taken for the owner.
    const engine::Transform* parent = page->transformRef().parentPtr();
    engine::Ref<PadBase> pad = parent ? parent->owner()->GetComponentInParent<PadBase>() : engine::Ref<PadBase>();
    if (!pad || !pad->gameObject()) return;
    // Placed once: later ranks move the page along with the panel's own sub-panels.
    std::erase_if(pad->_rankedPages, [](const engine::Ref<engine::GameObject>& g) { return !g; });
    if (std::find(pad->_rankedPages.begin(), pad->_rankedPages.end(), page) != pad->_rankedPages.end()) return;
    // Listed even if the pad has no rank yet. In that case the first SetDepth moves the page with
    // the other sub-panels, and a second shift here would count twice.
    pad->_rankedPages.push_back(page);
    if (!pad->_templateDepth) return;
    engine::Ref<UIPanel> root = pad->gameObject()->GetComponent<UIPanel>();
    if (!root) return;
    // With a template depth of 5 and a root now at 100, moved is 95, so a page panel at 7 goes to
    // 102, still 2 above the root.
    const int moved = root->depth() - *pad->_templateDepth;
    if (moved == 0) return;
    for (const engine::Ref<UIPanel>& p : page->GetComponentsInChildren<UIPanel>(true)) p->SetDepth(p->depth() + moved);
}

void PadBase::BringForward(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__PadBase__BringForward_GameObject_Void__Delegate", this, go);
    DoDepth(this);
}

// Makes pad the focus and the last entry of ListPads, then hands out ranks from the back of the
// list. For [A, B, C] and pad A the list becomes [B, C, A], with A at rank 10, C at 9 and B at 8.
void PadBase::DoDepth(PadBase* pad) {
    CORV_HOTFIX_HOOK(void, "__PadBase__DoDepth_PadBase_Void__Delegate", nullptr, pad);
    if (!pad) return;
    engine::Ref<PadBase> self(pad);
    FocusPad = self;
    std::erase(ListPads, self);
    ListPads.push_back(self);
    int counter = kTopRank;
    // Walking backwards lets an empty entry be erased on the spot: only entries already visited
    // shift down.
    for (size_t i = ListPads.size(); i-- > 0;) {
        PadBase* p = ListPads[i].get();
        if (!p) {
            ListPads.erase(ListPads.begin() + std::ptrdiff_t(i));
            continue;
        }
        // A fixed-depth pad keeps its depth and uses up no rank, so the next pad gets the number
        // it would have had.
        if (p->IsFixationDepth()) continue;
        p->SetDepth(counter--);
    }
}

// ---------------------------------------------------------------- tabs

void PadBase::CheckToggleShow() {
    CORV_HOTFIX_HOOK(void, "__PadBase__CheckToggleShow_Void__Delegate", this);
    if (Toggles.size() < 2 || !PadHost::GetSplitData) return;
    std::string lower = padName();
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (!PadHost::GetSplitData(lower, 0)) return;
    const PadPlayerFacts& player = PadHost::CurrentPlayer();
    bool closedStartActive = false;
    bool anyOn = false;
    for (size_t i = 0; i < Toggles.size(); ++i) {
        UIToggle* t = Toggles[i].get();
        if (!t) continue;
        // A tab without an entry of its own keeps its current visibility, but still counts below
        // as a possible selected tab.
        if (const std::vector<int>* e = PadHost::GetSplitData(lower, int(i))) {
            // A short entry reads as 0 for its absent values, so a level requirement left out
            // doesn't close the tab for a level of 0 or more.
            auto at = [&](size_t k) { return k < e->size() ? (*e)[k] : 0; };
            // The mission test closes the tab only while both ids lag behind. With a requirement
            // of 50, cur_mission_id 50 and GameTaskID 49 close it; cur_mission_id 51 or GameTaskID
            // 50 opens it.
            const bool closed = player.level < at(0) || player.ZzLevel < at(1) ||
                                (at(2) >= player.cur_mission_id && player.GameTaskID < at(2));
            t->gameObject()->SetActive(!closed);
            if (closed && t->startsActive) closedStartActive = true;
        }
        if (t->gameObject()->activeSelf() && t->value()) anyOn = true;
    }
    // A visible tab that is already on is left alone, so calling this again doesn't throw away the
    // player's choice.
    if (closedStartActive && !anyOn) {
        for (const engine::Ref<UIToggle>& t : Toggles) {
            if (t && t->gameObject()->activeSelf()) {
                t->Set(true, true);
                break;
            }
        }
    }
    // Laid out last, once the set of visible tabs is final. Index 0 exists because of the size
    // check at the top.
    if (UIToggle* first = Toggles[0].get()) {
        if (engine::Ref<UIGrid> grid = first->gameObject()->GetComponentInParent<UIGrid>()) grid->Reposition();
        if (engine::Ref<UITable> table = first->gameObject()->GetComponentInParent<UITable>()) table->Reposition();
    }
}

// An index outside Toggles changes nothing. Otherwise all toggles are switched off before the
// chosen one is switched on, so the previous selection doesn't stay on beside it.
void PadBase::SetCurrentToggle(int index) {
    CORV_HOTFIX_HOOK(void, "__PadBase__SetCurrentToggle_Int32_Void__Delegate", this, index);
    if (index < 0 || index >= int(Toggles.size())) return;
    for (const engine::Ref<UIToggle>& t : Toggles)
        if (t) t->Set(false, true);
    if (UIToggle* t = Toggles[size_t(index)].get()) t->Set(true, true);
}

// Pages match tabs by position. An empty ChildPanel entry is skipped but still holds its index, so
// the pages after it keep their numbers.
void PadBase::SetChildPanel(int index) {
    CORV_HOTFIX_HOOK(void, "__PadBase__SetChildPanel_Int32_Void__Delegate", this, index);
    if (index < 0 || index > int(ChildPanel.size())) return;
    for (size_t i = 0; i < ChildPanel.size(); ++i)
        if (engine::GameObject* g = ChildPanel[i].get()) g->SetActive(int(i) == index);
}

void PadBase::SetChildPanel() {
    CORV_HOTFIX_HOOK(void, "__PadBase__SetChildPanel_Void__Delegate", this);
    SetChildPanel(CurrentToggleIndex);
}

// Flips the page rather than only closing it: a second call opens it again. The sound plays even
// when go is null.
void PadBase::CloseChildPanel(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__PadBase__CloseChildPanel_GameObject_Void__Delegate", this, go);
    if (go) go->SetActive(!go->activeSelf());
    if (PadHost::PlayUISound) PadHost::PlayUISound();
}

// path is resolved from this pad's own transform. A template without that button only logs an
// error, and the pad still works without the tap handler.
void PadBase::CloseOnTap(std::string_view path) {
    CORV_HOTFIX_HOOK(void, "__PadBase__CloseOnTap_String_Void__Delegate", this, path);
    engine::Ref<engine::Transform> button = gameObject()->transform()->Find(path);
    if (!button) {
        engine::LogErrorF("{}: no close button {} in its template", gameObject()->name(), path);
        return;
    }
    engine::Ref<PadBase> self(this);
    UIEventListener::Get(button->gameObject())->onClick = [self](engine::Ref<engine::GameObject>) {
        // Tested at tap time, because the pad can be gone by then.
        if (self) self->ShowPad(false);
    };
}

void PadBase::SetChildLayer() {
    CORV_HOTFIX_HOOK(void, "__PadBase__SetChildLayer_Void__Delegate", this);
    for (const engine::Ref<engine::Transform>& t : gameObject()->GetComponentsInChildren<engine::Transform>(false)) {
        // Objects already on layer 23 or 24 keep their layer; the rest move to kUiLayer.
        engine::GameObject* g = t->gameObject().get();
        if (g->layer() != 23 && g->layer() != 24) g->SetLayer(kUiLayer);
    }
}

// ---------------------------------------------------------------- red dots

void PadBase::AddRedMask(engine::Ref<engine::Transform> tm, bool State, float scale) {
    CORV_HOTFIX_HOOK(void, "__PadBase__AddRedMask_Transform_Boolean_Single_Void__Delegate", this, tm, State, scale);
    if (!tm) return;
    if (engine::Ref<engine::GameObject> red = Extensions::FindChildByName(tm->gameObject(), "Red")) {
        red->GetOrAddComponent<UISprite>();
        red->SetActive(State);
        return;
    }
    if (!State) return;
    engine::Ref<engine::GameObject> red = engine::GameObject::Create("Red", tm);
    red->SetLayerRecursively(kUiLayer);
    engine::Ref<UISprite> sprite = red->AddComponent<UISprite>();
    red->transformRef().SetLocalScale({scale, scale, scale});
    if (std::shared_ptr<UIAtlas> atlas = GetSelfUIAtlas("Common_Atlas")) sprite->SetAtlas(atlas);
    sprite->SetSpriteName("提示红点");
    sprite->MakePixelPerfect();
    // Must follow MakePixelPerfect, which sets the size from the sprite itself.
    sprite->SetDimensions(kRedSize, kRedSize);
    sprite->SetDepth(100);
    red->SetActive(true);
    // At scale 0.5 edge is 13, so the anchors span from 13 units left of and below tm's top-right
    // corner up to the corner itself.
    const float edge = kRedSize * scale;
    sprite->leftAnchor.Set(tm, 1, -edge);
    sprite->rightAnchor.Set(tm, 1, 0);
    sprite->bottomAnchor.Set(tm, 1, -edge);
    sprite->topAnchor.Set(tm, 1, 0);
    // In its corner at once, not only from the next frame's update.
    sprite->UpdateAnchors();
}

void PadBase::RemoveRedMask(engine::Ref<engine::Transform> tm) {
    CORV_HOTFIX_HOOK(void, "__PadBase__RemoveRedMask_Transform_Void__Delegate", this, tm);
    if (!tm) return;
    if (engine::Ref<engine::GameObject> red = Extensions::FindChildByName(tm->gameObject(), "Red")) {
        // Hidden before Destroy so that HaveRedMask answers false at once, even if the object
        // lingers until the frame ends.
        red->SetActive(false);
        engine::Destroy(engine::Ref<engine::Object>(red));
    }
}

bool PadBase::HaveRedMask(engine::Ref<engine::Transform> tm) {
    CORV_HOTFIX_HOOK(bool, "__PadBase__HaveRedMask_Transform_Boolean__Delegate", this, tm);
    if (!tm) return false;
    engine::Ref<engine::GameObject> red = Extensions::FindChildByName(tm->gameObject(), "Red");
    // Looks at the marker's own switch, so a lit marker under a hidden parent still counts.
    return red && red->activeSelf();
}

bool PadBase::NeedCheckSelfRedPoint() {
    CORV_HOTFIX_HOOK(bool, "__PadBase__NeedCheckSelfRedPoint_Boolean__Delegate", this);
    if (padName() == "Pad_CutScene") return false;
    // Without a registered MapAllowsRedCheck the answer is false.
    return PadHost::MapAllowsRedCheck && PadHost::MapAllowsRedCheck();
}

void PadBase::SetAlpha(float alpha) {
    CORV_HOTFIX_HOOK(void, "__PadBase__SetAlpha_Single_Void__Delegate", this, alpha);
    if (engine::Ref<UIPanel> p = gameObject()->GetComponent<UIPanel>()) p->SetAlpha(alpha);
}

// isShow true means the panel covers the world: head texts, HUD and world layers are turned down.
// A call with false brings them back, so calls should come in pairs. Each host callback is
// optional and skipped when unset.
void PadBase::SetMask(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__PadBase__SetMask_Boolean_Void__Delegate", this, isShow);
    // The world layers a full-screen panel hides from the main camera.
    static const std::vector<std::string> kWorldLayers = {"Monster",       "RemotePlayer", "Npc",     "Particle",
                                                          "Player",        "TransparentFX", "DropItem"};
    if (PadHost::HeadTextSetHideShow) PadHost::HeadTextSetHideShow(!isShow);
    if (PadHost::SetHpHudRectAlpha) PadHost::SetHpHudRectAlpha(isShow ? 0.01f : 1.0f);
    if (PadHost::HeadsDisplayChangeAlpha) PadHost::HeadsDisplayChangeAlpha(isShow ? 0.01f : 1.0f);
    if (PadHost::SetMainCameraMask) PadHost::SetMainCameraMask(kWorldLayers, !isShow);
    if (PadHost::OpenCloseProtectFromWall) PadHost::OpenCloseProtectFromWall(!isShow);
}
