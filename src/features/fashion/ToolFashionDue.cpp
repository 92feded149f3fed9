/*
 * Dresses a copy of the main player's look in the given fashion pieces and shows that character in
 * a tip with close and buy buttons. ShowFahison is the way in: it wires the controls through Init,
 * lets SetFashion build the look and spawn the model, then activates the object. DressedLook turns
 * fashion rows into look fields and keeps no state of its own. Closing and buying both just
 * deactivate the object, so the wiring done on the first showing serves the later ones.
 */
#include "features/fashion/ToolFashionDue.h"

#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_fashion.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "ui/GuiModelBag.h"
#include "ui/PadConst.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "ui/tips/TipServices.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UITexture.h"
#include "world/entity/PlayerManager.h"

// Init binds the two buttons by the method names registered here, so a renamed handler has to
// change in both places.
CORV_TYPE(ToolFashionDue, engine::Behaviour, engine::Field("Other", &ToolFashionDue::Other),
          engine::Field("TitleTxt", &ToolFashionDue::TitleTxt), engine::Field("Closebtn", &ToolFashionDue::Closebtn),
          engine::Field("BuyBtn", &ToolFashionDue::BuyBtn), engine::Field("BuyLab", &ToolFashionDue::BuyLab),
          engine::Field("Model", &ToolFashionDue::Model),
          engine::Field("BgBoxCollider", &ToolFashionDue::BgBoxCollider),
          engine::Method("OnClickClose", &ToolFashionDue::OnClickClose),
          engine::Method("OnClickBuy", &ToolFashionDue::OnClickBuy));

namespace {
constexpr float kModelScale = 190;
constexpr const char* kBuyLink = "openui_newserver_1_390";

// Fashion TYPE -> the part of the look it dresses here. The weapon type goes to the left hand
// here (the fashion panel dresses it as the right-hand weapon); shields are not shown.
struct TypeSlot {
    int32_t type;
    int32_t ModelEquipInfo::*slot;
};
// A fashion type without an entry leaves the look as it was; a new visible type needs just a line
// here.
constexpr TypeSlot kTypeSlots[] = {
    {1, &ModelEquipInfo::LeftWeaponStyle}, {2, &ModelEquipInfo::ClothStyle}, {3, &ModelEquipInfo::ToufaStyle},
    {4, &ModelEquipInfo::WingsStyle},      {8, &ModelEquipInfo::GloveStyle}, {11, &ModelEquipInfo::WarSoul},
};
}  // namespace

void ToolFashionDue::ShowFahison(bool show, const std::vector<int>* fashionIds, bool onlyModel) {
    CORV_HOTFIX_HOOK(void, "__ToolFashionDue__ShowFahison_Boolean_List_Boolean_Void__Delegate", this, show, fashionIds,
                     onlyModel);
    if (!show) {
        OnClickClose();
        return;
    }
    Init();
    // A null list becomes an empty one, which shows the player's present look with nothing added.
    SetFashion(fashionIds ? *fashionIds : std::vector<int>());
    if (Other) Other->SetActive(!onlyModel);
    gameObject()->SetActive(true);
}

void ToolFashionDue::Init() {
    CORV_HOTFIX_HOOK(void, "__ToolFashionDue__Init_Void__Delegate", this);
    // _first drops at the end of the first run, so later showings skip the title, text and handler
    // setup.
    if (!_first) return;
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->LoadTextrue("fashiondue", TitleTxt, true);
    if (BuyLab) BuyLab->SetText(common::GameTexts::Language("FashionDue", "Buy"));
    engine::Ref<engine::Behaviour> self(this);
    if (Closebtn) EventDelegate::Set(Closebtn->onClick, EventDelegate(self, "OnClickClose"));
    if (BuyBtn) EventDelegate::Set(BuyBtn->onClick, EventDelegate(self, "OnClickBuy"));
    if (BgBoxCollider) {
        // The drag handler is kept by the listener, so it holds a Ref and tests it before calling
        // back into the tip.
        engine::Ref<ToolFashionDue> tip(this);
        UIEventListener::Get(BgBoxCollider)->onDrag = [tip](engine::Ref<engine::GameObject> go, engine::Vector2 delta) {
            if (tip) tip->OnDragModel(std::move(go), delta);
        };
    }
    _first = false;
}

// Works on its own copy of the look. A row with TYPE 2 and STYLE 70 sets ClothStyle to 70; if a
// later id in the list is also TYPE 2, its STYLE replaces the 70.
ModelEquipInfo ToolFashionDue::DressedLook(ModelEquipInfo look, const std::vector<int>& fashionIds) {
    CORV_HOTFIX_HOOK(ModelEquipInfo, "__ToolFashionDue__DressedLook_ModelEquipInfo_List_ModelEquipInfo__Delegate",
                     nullptr, look, fashionIds);
    const auto* fashions = LoadConfigManager::FashionContainer;
    for (int id : fashionIds) {
        const T_base_fashion* row = fashions ? fashions->dict.Get(id) : nullptr;
        if (!row) continue;
        for (const TypeSlot& ts : kTypeSlots)
            if (ts.type == row->TYPE) look.*ts.slot = row->STYLE;
    }
    return look;
}

void ToolFashionDue::SetFashion(const std::vector<int>& fashionId) {
    CORV_HOTFIX_HOOK(void, "__ToolFashionDue__SetFashion_List_Void__Delegate", this, fashionId);
    std::optional<ModelEquipInfo> current;
    if (const auto& lookOf = TipServices::Get().mainPlayerLook) current = lookOf();
    if (!current) engine::LogWarning("fashion expiry tip: no main player look; the pieces alone are shown");
    // With no look to copy, the pieces go onto a default one; career and sex still come from the
    // role record below when it exists.
    ModelEquipInfo look = current.value_or(ModelEquipInfo{});
    // The role record overrides the career and sex that came with the copied look.
    if (const RoleInfo* role = PlayerManager::characterInfo) {
        look.Job = role->CAREER;
        look.Sex = int32_t(role->sex);
    }
    look = DressedLook(look, fashionId);
    if (!Model) {
        engine::LogError("fashion expiry tip: no model view");
        // Ends the dressing alone: ShowFahison still goes on to activate the tip, without a
        // character in it.
        return;
    }
    Model->SpawnGuiCharModel(look, kModelScale, nullptr, 0, 0);
}

void ToolFashionDue::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__ToolFashionDue__OnClickClose_Void__Delegate", this);
    gameObject()->SetActive(false);
}

void ToolFashionDue::OnDragModel(engine::Ref<engine::GameObject> go, engine::Vector2 deltaPos) {
    CORV_HOTFIX_HOOK(void, "__ToolFashionDue__OnDragModel_GameObject_Vector2_Void__Delegate", this, go, deltaPos);
    // The model appears as a child of the view after spawning, so it is looked up on a drag while
    // no child is held, not in Init.
    if (!_modelChild && Model && Model->transform()->childCount() > 0) _modelChild = Model->transform()->GetChild(0);
    // The sign is reversed: a drag of x = 10 turns the model by -10 about the world's Y axis.
    // Vertical movement is ignored.
    if (_modelChild) _modelChild->Rotate(engine::Vector3{0, -deltaPos.x, 0}, engine::Space::World);
}

void ToolFashionDue::OnClickBuy() {
    CORV_HOTFIX_HOOK(void, "__ToolFashionDue__OnClickBuy_Void__Delegate", this);
    if (!PadHost::Linkfun(kBuyLink, PadLinkHook::Action(), PadConst::OpenUiType::OPENTYPE_DEFAULT))
        engine::LogWarningF("fashion expiry tip: the link {} did not open", kBuyLink);
    // The tip goes away whether or not the link opened.
    gameObject()->SetActive(false);
}
