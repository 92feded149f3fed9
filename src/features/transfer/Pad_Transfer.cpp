/*
 * Runs the transfer panel: a column of toggles, one page per transfer level, and the view shown
 * when a transfer is finished. Toggle changes and panel messages both lead to OpenPage, which
 * reuses the level's page, clones a cached template, or loads the template and lets FinishPage
 * complete the job. Server replies take the same route with an action that runs once the page
 * exists, so a reply can arrive before its page was ever opened. Toggle indices count from 0 while
 * levels count from 1, and the two are converted where they meet. A small test tool at the end
 * places stars by pointer position.
 */
#include "features/transfer/Pad_Transfer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/PostUi.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_transfer_pro.h"
#include "config/tables/extras/TranferStarData.h"
#include "engine/Log.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/role/Pad_TransferData.h"
#include "features/role/RoleInfo.h"
#include "features/role/RoleLinks.h"
#include "features/role/TransferOverView.h"
#include "features/task/CServicesTask.h"
#include "features/transfer/MediumTransfer.h"
#include "features/transfer/TransferBase.h"
#include "features/transfer/TransferRequire.h"
#include "features/transfer/TransferStarControl.h"
#include "hotfix/Hook.h"
#include "net/CServicesPlayer.h"
#include "protocol/proto/role.pb.h"
#include "ui/MainGuiEvents.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"
#include "ui/UIUtility.h"
#include "uikit/UICamera.h"
#include "uikit/UICenterOnChild.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIInput.h"
#include "uikit/UILabel.h"
#include "uikit/UIRoot.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "uikit/UIToggle.h"
#include "world/effects/audio/AudioManager.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Method;

// The strings are the names these members are known by outside the C++ code, so their spelling,
// including TrasferPanelInfo and LeftCenterOnClild, has to stay as it is for anything bound by
// name to keep matching.
CORV_TYPE(Pad_Transfer, PadBase, Field("NowSelectToggle", &Pad_Transfer::NowSelectToggle),
          Field("PanelRootName", &Pad_Transfer::PanelRootName), Field("BgTexture", &Pad_Transfer::BgTexture),
          Field("BgTexture2", &Pad_Transfer::BgTexture2), Field("TrasferPanelInfo", &Pad_Transfer::TrasferPanelInfo),
          Field("labelAll", &Pad_Transfer::labelAll), Field("PageTransform", &Pad_Transfer::PageTransform),
          Field("TransferPanel", &Pad_Transfer::TransferPanel),
          Field("TransferOverPanel", &Pad_Transfer::TransferOverPanel),
          Field("ChooseCareerIcon", &Pad_Transfer::ChooseCareerIcon),
          Field("ChooseCareerTips", &Pad_Transfer::ChooseCareerTips), Field("closeTips", &Pad_Transfer::closeTips),
          Field("changeOverAwd", &Pad_Transfer::changeOverAwd), Field("changeOverSp", &Pad_Transfer::changeOverSp),
          Field("changeOverlock", &Pad_Transfer::changeOverlock), Field("changeOverLab", &Pad_Transfer::changeOverLab),
          Field("Mask", &Pad_Transfer::Mask), Field("normalTransferBg", &Pad_Transfer::normalTransferBg),
          Field("mediumTransferBg", &Pad_Transfer::mediumTransferBg),
          Field("LeftCenterOnClild", &Pad_Transfer::LeftCenterOnClild), Field("testInput", &Pad_Transfer::testInput),
          Field("testTransfer", &Pad_Transfer::testTransfer),
          Field("TransferRequirePanel", &Pad_Transfer::TransferRequirePanel), Method("Close", &Pad_Transfer::Close),
          Method("OnSendTestInputData", &Pad_Transfer::OnSendTestInputData));

namespace {

// Toggle names and the level each picks.
constexpr std::pair<std::string_view, int> kToggleLevels[] = {
    {"OneTransfer", 1}, {"TwoTransfer", 2},   {"ThreeTransfer", 3}, {"FourTransfer", 4},
    {"FiveTransfer", 5}, {"SixTransfer", 6}, {"SevenTransfer", 7}, {"EightTransfer", 8},
};

// Posted with false when the transfer-over view opens and with true when OnClickClose leaves it,
// so the two posts have to stay paired.
constexpr uint16_t kShowTitleShow = 39038;
constexpr auto kCheckTransferAppShow = MainGuiEvents::CheckTransferAppShow;
// Distance from the camera at which Update turns the pointer's screen point into a world point.
constexpr float kTestPointerDepth = 10.0f;

// Takes a text group and a key; callers build numbered keys such as "Number3" from a position or
// level.
std::string Text(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }

// A null object is skipped, so callers can pass optional panel parts without testing them first.
void SetVisible(const engine::Ref<engine::GameObject>& go, bool show) {
    if (go) go->SetActive(show);
}
template <class W>
void SetVisible(const engine::Ref<W>& w, bool show) {
    if (w) w->gameObject()->SetActive(show);
}
// Reads the object's own active flag, not that of its parents. A null widget counts as hidden,
// which is why OnClickClose tests closeTips for null separately.
template <class W>
bool Shown(const engine::Ref<W>& w) {
    return w && w->gameObject()->activeSelf();
}

// Silent when there is no AudioManager instance.
void PlaySound(const std::string& name) {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayAndCacheSoundWithName(name);
}

// Fixes the payload type to bool, so a receiver that casts the message by its parameter type finds
// the expected one.
void PostBool(uint16_t id, bool value) {
    PostUi(id, value);
}

}  // namespace

Pad_Transfer::Pad_Transfer() = default;
Pad_Transfer::~Pad_Transfer() = default;

// Matches the whole name, case included: "ThreeTransfer" gives 3. 0 means an unknown name and is
// not a level, so callers can use it as a "not found" mark.
int Pad_Transfer::GetToggleIndex(const std::string& toggleName) {
    CORV_HOTFIX_HOOK(int, "__Pad_Transfer__GetToggleIndex_String_Int32__Delegate", nullptr, toggleName);
    for (const auto& [name, level] : kToggleLevels)
        if (name == toggleName) return level;
    return 0;
}

// The page that handles replies for the role's current level. Level 0, or no role data yet, falls
// back to page 1, since pages start at 1; level 3 gives page 3.
int Pad_Transfer::CurrentPageLevel() {
    CORV_HOTFIX_HOOK(int, "__Pad_Transfer__CurrentPageLevel_Int32__Delegate", nullptr);
    const RoleInfo* role = PlayerManager::characterInfo;
    const int zz = role ? role->ZzLevel : 0;
    return zz < 1 ? 1 : zz;
}

// Null when no page was made for the level yet. Callers test for that, because a page comes into
// being only through OpenPage or FinishPage.
TransferBase* Pad_Transfer::ChildPage(int tog) const {
    CORV_HOTFIX_HOOK(TransferBase*, "__Pad_Transfer__ChildPage_Int32_Object__Delegate", this, tog);
    const engine::Ref<TransferBase>* page = childPages.Find(tog);
    return page ? page->get() : nullptr;
}

// Gate for ProcessEvent: returning false would stop the panel's own handling, but not the base's,
// which has already run by then.
bool Pad_Transfer::OnBeforeProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(bool, "__Pad_Transfer__OnBeforeProcessEvent_MsgBase_Boolean__Delegate", this, &msg);
    return true;
}

// The payload casts need the exact message type that was posted, down to the shared_ptr to const
// of the star reply. A mismatch gives null and is logged instead of being read as something else.
void Pad_Transfer::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_Transfer__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    PadBase::ProcessEvent(msg);
    if (!OnBeforeProcessEvent(msg)) return;
    switch (PadTransferEvents(msg.msgId)) {
        case PadTransferEvents::CheckTransfer: HandleCheckTransfer(); return;
        case PadTransferEvents::OnTransferLevelMsgReturn: HandleTransferLevelMsgReturn(); return;
        case PadTransferEvents::OpenSubPanel: {
            auto* m = dynamic_cast<MsgOneParam<int32_t>*>(&msg);
            if (!m) {
                engine::LogError("Pad_Transfer: OpenSubPanel carries no toggle index");
                return;
            }
            // Recorded before the handler runs; HandleOpenSubPanel stores the same index again
            // because OnClickClose calls it without passing through here.
            CurrentToggleIndex = m->Data();
            HandleOpenSubPanel(m->Data());
            return;
        }
        case PadTransferEvents::OpenTransferRequirePanel: ShowRequire(msg); return;
        case PadTransferEvents::OnTransferStarUpLevelMsgReturn: {
            auto* m = dynamic_cast<MsgOneParam<std::shared_ptr<const Com::Message::S_TRANSFER_LEVEL_STAR>>*>(&msg);
            // Two separate failures are caught here: a message of another type, and the right type
            // with an empty pointer.
            if (!m || !m->Data()) {
                engine::LogError("Pad_Transfer: the star reply message carries no reply");
                return;
            }
            OnTransferUpStarLevelMsgReturn(m->Data().get());
            return;
        }
        case PadTransferEvents::RefreshTransferToggleRed: RefreshLeftToggleRed(); return;
        case PadTransferEvents::OnTransferOver: HandleChangeJobOver(); return;
        default: return;
    }
}

// bAwakeCenterOn starts true and holds back centring of the toggle column until the delayed step
// in HandleOpenSubPanel clears it.
void Pad_Transfer::Awake() {
    CORV_HOTFIX_HOOK(void, "__Pad_Transfer__Awake_Void__Delegate", this);
    needCallBackUrl = "openui_transfer_0";
    bAwakeCenterOn = true;
    PadBase::Awake();
    // The base builds listed panels by their name, which still carries "(Clone)" here.
    if (!built_) {
        InitGameObject();
        InitUiEvents();
    }
}

// The base part runs on each call, the rest once. built_ also tells Awake that the set-up is done,
// so it does not run InitUiEvents a second time and subscribe the toggles twice.
void Pad_Transfer::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__Pad_Transfer__InitGameObject_Void__Delegate", this);
    PadBase::InitGameObject();
    // Built once: the pages and templates made since stay.
    if (built_) return;
    built_ = true;
    PageCache.Clear();
    TrasferPanelType.Clear();
    // Indexes the configured list by level, so OpenPage finds the page name and type of a level
    // directly. FinishPage later writes the loaded template into this copy, not into
    // TrasferPanelInfo.
    for (const TransferKey& key : TrasferPanelInfo) TrasferPanelType.Set(key.TransferLevel, key);
    CacheExtralTransforms.clear();
}

// Both callbacks hold a Ref and test it before use, since they run later, on a user's input.
// Toggles share one handler, which finds out through UIToggle::current which of them changed.
void Pad_Transfer::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__Pad_Transfer__InitUiEvents_Void__Delegate", this);
    PadBase::InitUiEvents();
    engine::Ref<Pad_Transfer> self(this);
    for (const engine::Ref<UIToggle>& tog : Toggles) {
        if (!tog) continue;
        EventDelegate::Add(tog->onChange, EventDelegate([self] { if (self) self->LeftTogValueChange(); }, this,
                                                        "LeftTogValueChange"));
    }
    if (Mask)
        Mask->onClick = [self](engine::Ref<engine::GameObject>) {
            if (self) self->OnClickClose();
        };
}

// Fills in texts and fits the backgrounds once. Toggle captions go by position: the toggle at
// index 0 gets the text of "Number1" followed by the word for transfer, and an empty slot still
// uses up its number.
void Pad_Transfer::Start() {
    CORV_HOTFIX_HOOK(void, "__Pad_Transfer__Start_Void__Delegate", this);
    PadBase::Start();
    if (started_) return;
    started_ = true;
    for (size_t n = 0; n < Toggles.size(); ++n)
        if (Toggles[n])
            ExtensionMethods::SetText(Toggles[n], Text("common", "Number" + std::to_string(n + 1)) +
                                                      Text("transfer", "transfer"));
    if (closeTips) closeTips->SetText(Text("common", "clickclose"));
    // Stops at four labels or at the list's end, whichever comes first, using the keys
    // changeOverAwd1 to changeOverAwd4.
    for (size_t k = 0; k < 4 && k < changeOverLab.size(); ++k)
        if (changeOverLab[k]) changeOverLab[k]->SetText(Text("ChangeJob", "changeOverAwd" + std::to_string(k + 1)));
    const auto roots = UIRoot::list();
    // Without a UI root there is nothing to fit the backgrounds to, so they keep their size. Null
    // textures are left out of the list handed on.
    if (!roots.empty()) {
        std::vector<engine::Ref<UIWidget>> bgs;
        if (BgTexture) bgs.push_back(BgTexture.as<UIWidget>());
        if (BgTexture2) bgs.push_back(BgTexture2.as<UIWidget>());
        if (!bgs.empty()) UIUtility::AdjustBg(roots.front(), &bgs);
    }
}

// Message ids are registered before the check request is sent, so that an answer finds the panel
// listening. The red marks are drawn after CheckSingleRed has run, because RefreshLeftToggleRed
// reads the data object's list.
void Pad_Transfer::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_Transfer__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    RegistMsgId<PadTransferEvents>();
    CServicesPlayer::SendCheckTransferFlag();
    // Owner is shared by the pages rather than held per page, so it names the panel that was
    // enabled last; OnDisable empties it.
    TransferBase::Owner = engine::Ref<Pad_Transfer>(this);
    if (Pad_TransferData* data = Pad_TransferData::Get()) data->CheckSingleRed();
    RefreshLeftToggleRed();
    DownLoadTransferOverEffect();
}

void Pad_Transfer::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__Pad_Transfer__OnDisable_Void__Delegate", this);
    PadBase::OnDisable();
    TransferBase::Owner = {};
    // The routine that would show the hint again ends with the panel: the close gate never stays shut.
    if (closeTips && !closeTips->gameObject()->activeSelf()) closeTips->gameObject()->SetActive(true);
}

// ---------------------------------------------------------------- pages

void Pad_Transfer::OpenPage(int tog, bool isShow, std::function<void()> action) {
    // There are three ways through. An existing page is used at once; a cached template is cloned
    // and set up at once; otherwise the load starts and this returns early, leaving show and
    // action to FinishPage. So action may run before this call returns or much later, and it does
    // not run when the level is unknown or no page can be made.
    CORV_HOTFIX_HOOK(void, "__Pad_Transfer__OpenPage_Int32_Boolean_Action_Void__Delegate", this, tog, isShow, action);
    TransferKey* key = TrasferPanelType.Find(tog);
    if (!key) {
        engine::LogError(common::StringFormat::Format("面板{0}不存在", tog));
        return;
    }
    if (!childPages.ContainsKey(tog)) {
        // Templates are cached by page name and pages by level, so two levels that share a
        // PageName share one template but each get their own copy.
        engine::Ref<TransferBase>* cached = PageCache.Find(key->PageName);
        if (!cached || !*cached) {
            engine::Ref<Pad_Transfer> self(this);
            // The callback carries its own copy of action; this member is a second copy that
            // FinishPage clears.
            AsynCall = action;
            LoadPageAsync<TransferBase>(key->PageName, key->PagePanel, transform(), PanelRootName,
                                        [self, tog, isShow, action](engine::Ref<TransferBase> page) {
                                            if (self) self->FinishPage(tog, page, isShow, action);
                                        });
            return;
        }
        engine::Ref<engine::GameObject> copy = engine::Instantiate((*cached)->gameObject(), PageTransform);
        engine::Ref<TransferBase> page = copy ? copy->GetComponent<TransferBase>() : engine::Ref<TransferBase>{};
        if (!page) {
            engine::LogErrorF("Pad_Transfer: the page template {} holds no transfer page", key->PageName);
            return;
        }
        // The copy stays inactive until ShowPage turns to it, so a page opened with isShow false
        // does not appear over the current one.
        copy->SetActive(false);
        childPages.Set(tog, page);
        page->InitTransferPage(key->TransferLevel, key->PageType);
    }
    if (isShow) ShowPage(tog);
    if (action) action();
}

// Second half of OpenPage, run when the load ends. The key is looked up again by level rather than
// carried over as a pointer, and the cache and page are tested again because another request may
// have filled them while this one was loading.
void Pad_Transfer::FinishPage(int tog, engine::Ref<TransferBase> loaded, bool isShow, std::function<void()> action) {
    CORV_HOTFIX_HOOK(void, "__Pad_Transfer__FinishPage_Int32_Object_Boolean_Action_Void__Delegate", this, tog, loaded,
                     isShow, action);
    AsynCall = {};
    TransferKey* key = TrasferPanelType.Find(tog);
    if (!key) return;
    key->PagePanel = loaded;
    // A failed load ends here without caching anything, so the next OpenPage for this level finds
    // no template and tries to load again. The waiting action is dropped.
    if (!loaded) return;
    if (!PageCache.ContainsKey(key->PageName)) {
        // The loaded object serves as a template from now on: it is hidden and cloned, never shown
        // as a level's page.
        loaded->gameObject()->SetActive(false);
        PageCache.Set(key->PageName, loaded);
    }
    if (!childPages.ContainsKey(tog)) {
        engine::Ref<TransferBase> templ = PageCache.GetOr(key->PageName);
        engine::Ref<engine::GameObject> copy =
            templ ? engine::Instantiate(templ->gameObject(), PageTransform) : engine::Ref<engine::GameObject>{};
        engine::Ref<TransferBase> page = copy ? copy->GetComponent<TransferBase>() : engine::Ref<TransferBase>{};
        if (!page) {
            engine::LogErrorF("Pad_Transfer: the page template {} holds no transfer page", key->PageName);
            return;
        }
        copy->SetActive(false);
        childPages.Set(tog, page);
    }
    // Set-up comes before ShowPage, so the page knows its level and type when it is shown. Unlike
    // OpenPage, this also sets up a page that already existed.
    if (TransferBase* page = ChildPage(tog)) page->InitTransferPage(key->TransferLevel, key->PageType);
    if (isShow) ShowPage(tog);
    if (action) action();
}

// Hides the other pages before showing the chosen one, so two are not visible together. If the
// level has no page, the others are still hidden.
void Pad_Transfer::ShowPage(int tog) {
    CORV_HOTFIX_HOOK(void, "__Pad_Transfer__ShowPage_Int32_Void__Delegate", this, tog);
    for (const auto& [level, page] : childPages)
        if (page && level != tog) page->ShowPage(false);
    if (TransferBase* page = ChildPage(tog)) page->ShowPage(true);
}

// ---------------------------------------------------------------- toggles

void Pad_Transfer::LeftTogValueChange() {
    // The change callback also fires for the toggle being switched off; the value test lets just
    // the one switched on pass. UIToggle::current is meaningful only while the callback runs, so
    // it is read here and not kept.
    CORV_HOTFIX_HOOK(void, "__Pad_Transfer__LeftTogValueChange_Void__Delegate", this);
    UIToggle* tog = UIToggle::current;
    if (!tog || !tog->value() || tog->group != kToggleGroup) return;
    // An unknown toggle name leaves the previous selection, and that level's page is opened again.
    if (const int level = GetToggleIndex(tog->gameObject()->name()); level != 0) NowSelectToggle = level;
    ExtensionMethods::SetLabelColor(std::span<const engine::Ref<UIToggle>>(Toggles));
    OpenPage(NowSelectToggle, true, {});
    if (PadHost::PlayUISound) PadHost::PlayUISound();
    if (!bAwakeCenterOn) CenterOnAction(engine::Ref<UIToggle>(tog));
}

// NowSelectToggle must already hold the new level, as the threshold is compared with it and not
// with the toggle passed in. Below kCenterFromLevel the centring component is left disabled and
// the column does not move.
void Pad_Transfer::CenterOnAction(engine::Ref<UIToggle> selectToggle) {
    CORV_HOTFIX_HOOK(void, "__Pad_Transfer__CenterOnAction_UIToggle_Void__Delegate", this, selectToggle);
    if (!selectToggle || !LeftCenterOnClild) return;
    LeftCenterOnClild->SetEnabled(false);
    if (NowSelectToggle < kCenterFromLevel) return;
    LeftCenterOnClild->SetEnabled(true);
    engine::Ref<UICenterOnChild> center = LeftCenterOnClild;
    // Centring is switched on for one movement and turns itself off when done, so it does not keep
    // pulling the column back while the user drags it.
    LeftCenterOnClild->onFinished = [center] {
        if (center) center->SetEnabled(false);
    };
    LeftCenterOnClild->CenterOn(selectToggle->transform());
}

// pageIndex counts from 0: index 2 selects the third toggle and opens the page of level 3. The
// page is opened directly as well as through the toggle, so it does not depend on a toggle being
// present at that index.
void Pad_Transfer::HandleOpenSubPanel(int pageIndex) {
    CORV_HOTFIX_HOOK(void, "__Pad_Transfer__HandleOpenSubPanel_Int32_Void__Delegate", this, pageIndex);
    engine::Ref<UIToggle> selected;
    for (size_t i = 0; i < Toggles.size(); ++i) {
        if (!Toggles[i]) continue;
        if (int(i) == pageIndex) {
            selected = Toggles[i];
        } else {
            Toggles[i]->Set(false, true);
        }
    }
    if (selected) selected->Set(true, true);
    CurrentToggleIndex = pageIndex;
    NowSelectToggle = pageIndex + 1;
    OpenPage(pageIndex + 1, true, {});
    if (!bAwakeCenterOn) {
        CenterOnAction(selected);
        return;
    }
    engine::Ref<Pad_Transfer> self(this);
    // The first centring after Awake is put off by DelayAction, and the flag is cleared after it.
    // From then on selections centre at once.
    DelayAction(3, [self, selected] {
        if (!self) return;
        self->CenterOnAction(selected);
        self->bAwakeCenterOn = false;
    });
}

// Without transfer data every toggle loses its mark. Marks are set or removed on each call, so a
// level that has left RedTransferLevel is cleaned up too.
void Pad_Transfer::RefreshLeftToggleRed() {
    CORV_HOTFIX_HOOK(void, "__Pad_Transfer__RefreshLeftToggleRed_Void__Delegate", this);
    const Pad_TransferData* data = Pad_TransferData::Get();
    for (const engine::Ref<UIToggle>& tog : Toggles) {
        if (!tog) continue;
        const int level = GetToggleIndex(tog->gameObject()->name());
        const bool red = data && std::find(data->RedTransferLevel.begin(), data->RedTransferLevel.end(), level) !=
                                     data->RedTransferLevel.end();
        if (red) AddRedMask(tog->transform(), true, 1);
        else RemoveRedMask(tog->transform());
    }
}

// ---------------------------------------------------------------- replies

void Pad_Transfer::HandleCheckTransfer() {
    CORV_HOTFIX_HOOK(void, "__Pad_Transfer__HandleCheckTransfer_Void__Delegate", this);
    const int p = CurrentPageLevel();
    engine::Ref<Pad_Transfer> self(this);
    // Opens with isShow false, so the reply updates its page without changing which page the user
    // sees. The page is looked up inside the action because it may not exist until a load
    // finishes.
    OpenPage(p, false, [self, p] {
        if (TransferBase* page = self ? self->ChildPage(p) : nullptr) page->CheckTransfer();
    });
}

void Pad_Transfer::HandleTransferLevelMsgReturn() {
    CORV_HOTFIX_HOOK(void, "__Pad_Transfer__HandleTransferLevelMsgReturn_Void__Delegate", this);
    const int p = CurrentPageLevel();
    engine::Ref<Pad_Transfer> self(this);
    // Uses the level held by the role when the reply is handled; p is captured so that a later
    // level change cannot send a delayed action to another page.
    OpenPage(p, false, [self, p] {
        if (TransferBase* page = self ? self->ChildPage(p) : nullptr) page->OnTransferLevelMsgReturn();
    });
}

void Pad_Transfer::OnTransferUpStarLevelMsgReturn(const Com::Message::S_TRANSFER_LEVEL_STAR* msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_Transfer__OnTransferUpStarLevelMsgReturn_S_TRANSFER_LEVEL_STAR_Void__Delegate", this,
                     msg);
    if (!msg) return;
    // The reply names the level already reached, and its stars belong to the page of the next one:
    // zzlevel 2 goes to page 3.
    const int tog = msg->zzlevel() + 1;
    engine::Ref<Pad_Transfer> self(this);
    // The raw msg pointer is not captured, since the action may run after the message is gone; the
    // page gets the reply cached in Pad_TransferData instead. The cast skips pages that are not a
    // MediumTransfer.
    OpenPage(tog, false, [self, tog] {
        auto* medium = dynamic_cast<MediumTransfer*>(self ? self->ChildPage(tog) : nullptr);
        const Pad_TransferData* data = Pad_TransferData::Get();
        if (medium && data) medium->OnTransferStarMsgReturn(data->CacheServerStarMsg.get());
    });
    HideRequire();
}

// The message carries a show flag and the star to show. HideRequire uses the same Show call with
// false and no star.
void Pad_Transfer::ShowRequire(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_Transfer__ShowRequire_MsgBase_Void__Delegate", this, &msg);
    auto* m = dynamic_cast<MsgTwoParam<bool, std::shared_ptr<TranferStarData>>*>(&msg);
    if (!m) {
        engine::LogError("Pad_Transfer: OpenTransferRequirePanel carries no show flag and star");
        return;
    }
    if (TransferRequirePanel) TransferRequirePanel->Show(m->Data(), m->DataTwo());
}

void Pad_Transfer::HideRequire() {
    CORV_HOTFIX_HOOK(void, "__Pad_Transfer__HideRequire_Void__Delegate", this);
    if (TransferRequirePanel) TransferRequirePanel->Show(false, nullptr);
}

// ---------------------------------------------------------------- transfer over

void Pad_Transfer::HandleChangeJobOver() {
    CORV_HOTFIX_HOOK(void, "__Pad_Transfer__HandleChangeJobOver_Void__Delegate", this);
    SetVisible(TransferPanel, false);
    SetVisible(TransferOverPanel, true);
    PostBool(kShowTitleShow, false);
    CServicesTask::SendGetPlayerTaskList();
    // Hiding the hint also shuts the close gate: OnClickClose ignores clicks until
    // ShowCloseTipsLater shows it again.
    SetVisible(closeTips, false);
    StartCoroutine(ShowCloseTipsLater());
    StartCoroutine(PlayTransferOverEffect());
    const RoleInfo* role = PlayerManager::characterInfo;
    const int32_t zzLevel = role ? role->ZzLevel : 0;
    if (const auto& chat = RoleLinks::links().chatSendMsg)
        chat(0, Text("ChangeJob", "changeOverUrl" + std::to_string(zzLevel)), false, false);
    const Pad_TransferData* data = Pad_TransferData::Get();
    const Pad_TransferData::Levels* levels = data ? data->NowTransferData() : nullptr;
    // Find returns a pointer to the stored row pointer, so both the entry and the row in it have
    // to be tested.
    const T_base_transfer_pro* const* row = levels ? levels->Find(zzLevel) : nullptr;
    if (!row || !*row) return;
    if (ChooseCareerIcon) ChooseCareerIcon->SetSpriteName((*row)->ICON);
    if (ChooseCareerTips)
        ChooseCareerTips->SetText(common::StringFormat::Format(
            Text("transfer", "transferOverTips"), ExtensionMethods::GetZzCareer(role->ZzCAREER, (*row)->LEVEL)));
    PlaySound("levelup");
    PostUi(kCheckTransferAppShow);
}

// Waits kCloseGate seconds; showing the hint is what makes OnClickClose accept a click.
engine::Routine Pad_Transfer::ShowCloseTipsLater() {
    co_await engine::WaitForSeconds{kCloseGate};
    SetVisible(closeTips, true);
}

void Pad_Transfer::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__Pad_Transfer__OnClickClose_Void__Delegate", this);
    // Ignored while the finished view is up and its hint is still hidden. A panel without a hint
    // has no gate and closes at once.
    if (TransferOverPanel && TransferOverPanel->activeSelf() && closeTips && !Shown(closeTips)) return;
    SetVisible(TransferPanel, true);
    SetVisible(TransferOverPanel, false);
    const RoleInfo* role = PlayerManager::characterInfo;
    // Returns to the page of the level just reached: level 3 becomes index 2, which
    // HandleOpenSubPanel turns back into page 3.
    HandleOpenSubPanel((role ? role->ZzLevel : 0) - 1);
    PostBool(kShowTitleShow, true);
    CheckToggleShow();
}

void Pad_Transfer::Close() {
    CORV_HOTFIX_HOOK(void, "__Pad_Transfer__Close_Void__Delegate", this);
    ShowPad(false);
}

// Called on enable, ahead of any finished transfer, and works on the same changeOverEffect that
// PlayTransferOverEffect hands to the slots.
void Pad_Transfer::DownLoadTransferOverEffect() {
    CORV_HOTFIX_HOOK(void, "__Pad_Transfer__DownLoadTransferOverEffect_Void__Delegate", this);
    TransferOverView::DownLoadEffect(engine::Ref<engine::Behaviour>(this), changeOverAwd, changeOverEffect);
}

// Starts nothing by itself: the routine it returns has to be passed to StartCoroutine. PlaySlots
// receives the address of changeOverEffect, so the member has to stay in place while the routine
// runs.
engine::Routine Pad_Transfer::PlayTransferOverEffect() {
    CORV_HOTFIX_HOOK(engine::Routine, "__Pad_Transfer__PlayTransferOverEffect_IEnumerator__Delegate", this);
    return TransferOverView::PlaySlots(changeOverAwd, changeOverSp, changeOverlock, changeOverLab, &changeOverEffect,
                                       kSlotInterval);
}

// ---------------------------------------------------------------- star-layout test tool

void Pad_Transfer::OnSendTestInputData() {
    // Reads a command from the input box. "start" hides the level pages and shows the test page,
    // "end" hides it, "3#5" passes 3 and 5 to SetTestData, and "test" turns on position picking.
    // Text with more than one "#", such as "1#2#3", does not give two parts and is ignored.
    CORV_HOTFIX_HOOK(void, "__Pad_Transfer__OnSendTestInputData_Void__Delegate", this);
    // Cleared first, so any other command, even an empty one, ends position picking.
    startTestPos = false;
    const std::string text = testInput ? testInput->value() : std::string();
    if (text.empty()) return;
    if (text == "start") {
        for (const auto& [level, page] : childPages)
            if (page) page->ShowPage(false);
        if (testTransfer) testTransfer->ShowPage(true);
    } else if (text == "end") {
        if (testTransfer) testTransfer->ShowPage(false);
    } else if (text.find('#') != std::string::npos) {
        const std::vector<std::string> parts = config::SplitKeep(text, '#');
        if (parts.size() == 2 && testTransfer && testTransfer->starControl)
            testTransfer->starControl->SetTestData(ExtensionMethods::ToInt(parts[0]), ExtensionMethods::ToInt(parts[1]));
    } else if (text == "test") {
        startTestPos = true;
    }
}

void Pad_Transfer::Update() {
    CORV_HOTFIX_HOOK(void, "__Pad_Transfer__Update_Void__Delegate", this);
    PadBase::Update();
    // Picking runs on the frame the left button goes down, not while it is held.
    if (!startTestPos || !engine::Input::GetMouseButtonDown(0)) return;
    engine::Ref<UICamera> cam = UICamera::mainCamera();
    TransferStarControl* control = testTransfer ? testTransfer->starControl.get() : nullptr;
    if (!cam || !control || !control->starParent || !testInput) return;
    engine::Vector3 screen = engine::Input::mousePosition();
    // A screen point has no depth of its own, and ScreenToWorldPoint needs one to place the point
    // in front of the camera.
    screen.z = kTestPointerDepth;
    // Converted into starParent's space, so the numbers can serve as local positions of stars
    // under it, whatever the panel's place or scale.
    const engine::Vector3 local = control->starParent->InverseTransformPoint(cam->ScreenToWorldPoint(screen));
    // Halves round to even, as the layout numbers were written down.
    testInput->SetValue(common::StringFormat::Format("点击位置：(X,Y) -> {0},{1}", int(std::nearbyint(local.x)),
                                                    int(std::nearbyint(local.y))));
}
