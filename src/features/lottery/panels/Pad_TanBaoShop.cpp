/*
 * Drives a shop panel in which the chosen NPC row decides what the rest shows. Enabling it fills
 * the NPC rows and switches on the first one; the toggle callback stores that NPC's id in
 * CurSelectNPC and draws name, model and goods. The message-driven redraw and the refresh request
 * share this id and look the shop up by it again instead of keeping a pointer. Requests go out
 * through CServicesTanBao, while redrawing waits for a toggle change or an UpdateInfo message. Row
 * objects are reused: short lists are topped up and surplus rows hidden.
 */
#include "features/lottery/panels/Pad_TanBaoShop.h"

#include <string>

#include "common/CorvEventFrame/MsgBase.h"
#include "common/ExtensionMethods.h"
#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_modelshow.h"
#include "config/tables/T_base_npc.h"
#include "engine/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/activity/CServicesTanBao.h"
#include "features/lottery/PadTanBaoShopEvents.h"
#include "features/lottery/panels/LotteryClicks.h"
#include "features/lottery/panels/LotteryWidgets.h"
#include "features/lottery/panels/TanBaoPanelParts.h"
#include "features/lottery/panels/TanBaoShopRows.h"
#include "hotfix/Hook.h"
#include "ui/GuiModelBag.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISpriteAnimation.h"
#include "uikit/UIToggle.h"

using engine::Field;
using engine::Ref;

// Pairs each member that the template fills with its registered name. A reference may be empty, so
// the methods below test the ones they dereference themselves.
CORV_TYPE(Pad_TanBaoShop, PadBase, Field("NpcGrid", &Pad_TanBaoShop::NpcGrid), Field("ShopItemGrid", &Pad_TanBaoShop::ShopItemGrid),
          Field("tempTanBaoNpc", &Pad_TanBaoShop::tempTanBaoNpc), Field("tempShopItem", &Pad_TanBaoShop::tempShopItem),
          Field("CloseBtn", &Pad_TanBaoShop::CloseBtn), Field("RefreshBtn", &Pad_TanBaoShop::RefreshBtn),
          Field("TanbaoBtn", &Pad_TanBaoShop::TanbaoBtn), Field("LightBtn", &Pad_TanBaoShop::LightBtn),
          Field("Ball", &Pad_TanBaoShop::Ball), Field("Center", &Pad_TanBaoShop::Center), Field("NpcName", &Pad_TanBaoShop::NpcName),
          Field("RefreshDes", &Pad_TanBaoShop::RefreshDes), Field("Link", &Pad_TanBaoShop::Link),
          Field("NpcModel", &Pad_TanBaoShop::NpcModel), Field("LightAnim", &Pad_TanBaoShop::LightAnim));

namespace tb = tanbaopanel;

namespace tanbaoshop {
// One scale for every NPC model; rotation, width and height come from the NPC's model-show row
// instead.
constexpr float kModelScale = 180;
}  // namespace tanbaoshop

void Pad_TanBaoShop::Awake() {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBaoShop__Awake_Void__Delegate", this);
    PadBase::Awake();
    needCallBackUrl = "openui_tanbaoshop";
    // Room for the shop's NPCs and rows, so the first fill does not grow the lists.
    _tempNpc.reserve(10);
    ShopItemList.reserve(20);
}

void Pad_TanBaoShop::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBaoShop__InitLanguage_Void__Delegate", this);
    PadBase::InitLanguage();
    lotterywidgets::SetText(RefreshDes, tb::Text("RefreshDes"));
}

void Pad_TanBaoShop::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBaoShop__InitUiEvents_Void__Delegate", this);
    PadBase::InitUiEvents();
    lotteryclicks::OnTap(CloseBtn, this, &Pad_TanBaoShop::Close);
    lotteryclicks::OnTap(RefreshBtn, this, &Pad_TanBaoShop::OnClickRefreshBtn);
    lotteryclicks::OnTap(TanbaoBtn, this, &Pad_TanBaoShop::OnClickTanbaoBtn);
    lotteryclicks::OnTap(LightBtn, this, &Pad_TanBaoShop::LightOnce);
}

void Pad_TanBaoShop::Start() {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBaoShop__Start_Void__Delegate", this);
    PadBase::Start();
    lotterywidgets::SetText(Link, tb::Text("link"));
    if (LightAnim) {
        // The callback holds its own reference to the animation, not the panel, and tests it again
        // when it fires. Hiding the object at the end is why LightOnce has to activate it before
        // each run.
        Ref<UISpriteAnimation> anim = LightAnim;
        LightAnim->onFinished = [anim] {
            if (anim) anim->gameObject()->SetActive(false);
        };
    }
}

void Pad_TanBaoShop::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBaoShop__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    // Runs on every enable, so reopening the panel refills the rows and moves the selection back
    // to the first shop.
    InitShopNpc();
    RegistMsgId<PadTanBaoShopEvents>();
}

void Pad_TanBaoShop::InitData() {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBaoShop__InitData_Void__Delegate", this);
    CServicesTanBao::SendShowTanBaoShop();
}

void Pad_TanBaoShop::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBaoShop__ShowPad_Boolean_Void__Delegate", this, isShow);
    BaseShowPad(isShow);
}

void Pad_TanBaoShop::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBaoShop__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    if (static_cast<PadTanBaoShopEvents>(msg.msgId) == PadTanBaoShopEvents::UpdateInfo) UpdateInfo();
}

void Pad_TanBaoShop::Close() {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBaoShop__Close_Void__Delegate", this);
    ShowPad(false);
}

void Pad_TanBaoShop::InitShopNpc() {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBaoShop__InitShopNpc_Void__Delegate", this);
    const Pad_TanBaoShopData* data = Pad_TanBaoShopData::Get();
    if (!data) return;
    const std::vector<const Pad_TanBaoShopData::ShopData*> shops = data->GetShopData();
    // The old length marks where the new rows begin, so only those get a toggle callback. With
    // three shops and then four, the second fill starts at 3 and hooks just the fourth row;
    // hooking them all again would make one change run the handler several times.
    const size_t before = _tempNpc.size();
    tb::TopUp(_tempNpc, shops.size(), tempTanBaoNpc, NpcGrid);
    Ref<Pad_TanBaoShop> self(this);
    for (size_t i = before; i < _tempNpc.size(); ++i)
        if (Ref<UIToggle> tog = _tempNpc[i] ? _tempNpc[i]->gameObject()->GetComponent<UIToggle>() : Ref<UIToggle>())
            EventDelegate::Add(tog->onChange, EventDelegate([self] {
                                   if (self) self->OnChangeNpcToggleValue();
                               }));
    for (size_t i = 0; i < _tempNpc.size(); ++i) {
        if (!_tempNpc[i]) continue;
        // Rows beyond the shop count stay in the list, hidden, for a later fill. The check below
        // then keeps i from reading past the end of shops.
        _tempNpc[i]->gameObject()->SetActive(i < shops.size());
        if (i >= shops.size()) continue;
        _tempNpc[i]->SetInfo(*shops[i]);
        // The object's name carries the NPC id: OnChangeNpcToggleValue turns it back into a
        // number, so any other name here would break the selection.
        _tempNpc[i]->gameObject()->SetName(std::to_string(shops[i]->NPCID));
    }
    // Must follow the loop above, because switching the toggle on runs the handler, which reads
    // the row's name.
    if (!_tempNpc.empty() && _tempNpc[0] && !shops.empty())
        if (Ref<UIToggle> first = _tempNpc[0]->gameObject()->GetComponent<UIToggle>()) {
            // Switched off silently first so that switching on always tells the selection.
            first->Set(false, false);
            first->Set(true, true);
        }
    if (NpcGrid) NpcGrid->Reposition();
}

// Works only as a toggle callback, since it takes the sender from UIToggle::current rather than
// from a parameter.
void Pad_TanBaoShop::OnChangeNpcToggleValue() {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBaoShop__OnChangeNpcToggleValue_Void__Delegate", this);
    const UIToggle* tog = UIToggle::current;
    // Moving the selection changes two toggles, the one going off and the one coming on. Only the
    // one now on, and only in the NPC group, may set the id.
    if (!tog || !tog->value() || tog->group != kNpcGroup) return;
    CurSelectNPC = ExtensionMethods::ToInt(tog->gameObject()->name());
    const Pad_TanBaoShopData* data = Pad_TanBaoShopData::Get();
    if (const Pad_TanBaoShopData::ShopData* shop = data ? data->GetShopData(CurSelectNPC) : nullptr) UpdateInfo(shop);
}

// Redraws the current selection from fresh data. Without data or a matching shop it passes null
// on, and the overload then leaves the panel as it is.
void Pad_TanBaoShop::UpdateInfo() {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBaoShop__UpdateInfo_Void__Delegate", this);
    const Pad_TanBaoShopData* data = Pad_TanBaoShopData::Get();
    UpdateInfo(data ? data->GetShopData(CurSelectNPC) : nullptr);
}

void Pad_TanBaoShop::UpdateInfo(const Pad_TanBaoShopData::ShopData* shop) {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBaoShop__UpdateInfo_ShopData_Void__Delegate", this, shop);
    const auto* npcs = LoadConfigManager::NpcContainer;
    // A found NPC row implies a non-null shop, which is what makes the dereference at the end of
    // this method valid.
    const T_base_npc* npc = shop && npcs ? npcs->dict.Get(shop->NPCID) : nullptr;
    if (!npc) return;
    lotterywidgets::SetText(NpcName, npc->NAME);
    const auto* shows = LoadConfigManager::ModelShowContainer;
    // A missing model-show row only skips the model; the name is already set and the goods are
    // still filled.
    if (const T_base_modelshow* show = shows ? shows->dic.Get(npc->STYLE) : nullptr; show && NpcModel)
        NpcModel->SpawnNuiModel(NpcModel->transform(), npc->STYLE, tanbaoshop::kModelScale, float(show->BOSS_ROT), {},
                                float(show->BOSS_WITDH), float(show->BOSS_HEIGHT), {});
    UpdateShopItem(*shop);
}

void Pad_TanBaoShop::UpdateShopItem(const Pad_TanBaoShopData::ShopData& shop) {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBaoShop__UpdateShopItem_ShopData_Void__Delegate", this, &shop);
    const std::vector<const Pad_TanBaoShopData::ShopItem*> goods = shop.GetShopItems();
    tb::TopUp(ShopItemList, goods.size(), tempShopItem, ShopItemGrid);
    // Walks all rows, not just the goods, so that leftovers from a larger offer vanish: with eight
    // rows and five goods, rows 0 to 4 are filled and 5 to 7 hidden.
    for (size_t i = 0; i < ShopItemList.size(); ++i) {
        if (!ShopItemList[i]) continue;
        ShopItemList[i]->gameObject()->SetActive(i < goods.size());
        if (i < goods.size()) ShopItemList[i]->SetInfo(*goods[i]);
    }
    if (ShopItemGrid) ShopItemGrid->Reposition();
}

void Pad_TanBaoShop::OnClickRefreshBtn() {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBaoShop__OnClickRefreshBtn_Void__Delegate", this);
    const Pad_TanBaoShopData* data = Pad_TanBaoShopData::Get();
    const Pad_TanBaoShopData::ShopData* shop = data ? data->GetShopData(CurSelectNPC) : nullptr;
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!shop || !tips) return;
    // The id is copied when the dialog opens, so confirming refreshes the shop the player was
    // asked about even if the selection has changed since. The callback also needs nothing from
    // the panel.
    const int32_t npc = CurSelectNPC;
    tips->ShowDialogTip(common::StringFormat::Format(tb::Text("RefreshTip"), shop->RefreshNum),
                        [npc] { CServicesTanBao::SendRefreshTanBaoItem(npc); }, tb::Nothing, false, false);
}

// Leaves the opening to the host's link function; while none is set, a tap does nothing.
void Pad_TanBaoShop::OnClickTanbaoBtn() {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBaoShop__OnClickTanbaoBtn_Void__Delegate", this);
    if (PadHost::Linkfun) PadHost::Linkfun("openui_tanbao_needback", PadConst::OpenUiType::OPENTYPE_DEFAULT);
}

void Pad_TanBaoShop::LightOnce() {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBaoShop__LightOnce_Void__Delegate", this);
    if (!LightAnim) return;
    // The object is switched on first because the finished callback hid it. Resetting before
    // playing makes a tap during a run start the light over.
    LightAnim->gameObject()->SetActive(true);
    if (!LightAnim->enabled()) LightAnim->SetEnabled(true);
    LightAnim->ResetToBeginning();
    LightAnim->Play();
}

void Pad_TanBaoShop::Update() {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBaoShop__Update_Void__Delegate", this);
    // The ball circles its centre at _speed degrees a second and keeps its own rotation.
    if (!Ball || !Center) return;
    // The step is scaled by frame time, so the pace does not depend on frame rate: at speed 100, a
    // frame of 0.02 seconds turns the ball 2 degrees, and a full circle takes 3.6 seconds.
    Ball->transform()->RotateAround(Center->transform()->position(), engine::Vector3{0, 0, 1}, _speed * engine::Time().deltaTime());
    Ball->transform()->SetRotation(qua);
}
