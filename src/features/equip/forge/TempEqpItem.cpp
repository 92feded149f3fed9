/*
 * Fills one equipment slot cell and decides what a touch on it does. SetData stores a copy of the
 * slot record and runs SetMask, which weighs the player's level, the slot's activation and the
 * worn pieces, and records the outcome in _MaskState. OnClickItem later reads that state and
 * either sends the activation request or runs the action bound with SetOnClickAction. SetMask does
 * nothing while LianHuaInfoObj is hidden, so the refine block has to be shown before SetData or
 * SetMask is called.
 */
#include "features/equip/forge/TempEqpItem.h"

#include <string>
#include <utility>

#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "config/tables/T_base_item.h"
#include "engine/math/Color.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagPacks.h"
#include "features/equip/CServicesBuildEquip.h"
#include "features/equip/EquipConst.h"
#include "features/equip/Pad_BuildEquipData.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/PadDataManager.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Method;

// The strings are the names the members are registered under. ActionOnClick, _MaskState and
// _posinfo are not registered; the methods below fill them at run time.
CORV_TYPE(TempEqpItem, engine::Behaviour, Field("_BagItem", &TempEqpItem::_BagItem),
          Field("LianHuaInfoObj", &TempEqpItem::LianHuaInfoObj), Field("StartSpr", &TempEqpItem::StartSpr),
          Field("MaskLab", &TempEqpItem::MaskLab), Field("NoOpenLab", &TempEqpItem::NoOpenLab),
          Field("AddIcon", &TempEqpItem::AddIcon), Field("MaskObj", &TempEqpItem::MaskObj),
          Method("OnClickItem", &TempEqpItem::OnClickItem));

namespace {

// The locked text: red (D42B09) on a white outline; the activation text: white on a green
// (1EA165) outline.
constexpr engine::Color kLockedText{212 / 255.0f, 43 / 255.0f, 9 / 255.0f, 1};
constexpr engine::Color kActivateOutline{30 / 255.0f, 161 / 255.0f, 101 / 255.0f, 1};

void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

bool IsShown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }

// Without a role the level counts as 0, so a slot whose open level is above 0 then shows as
// locked.
int32_t PlayerLevel() {
    const RoleInfo* role = PlayerManager::characterInfo;
    return role ? int32_t(role->level) : 0;
}

}  // namespace

void TempEqpItem::Start() {
    CORV_HOTFIX_HOOK(void, "__TempEqpItem__Start_Void__Delegate", this);
    if (NoOpenLab) NoOpenLab->SetText(common::GameTexts::Language("buildequip", "bagItemNoOpen"));
    // The item view covers most of the cell: a touch on it is the cell's own.
    if (_BagItem) {
        // The callback runs long after Start, so it keeps a reference and tests it at each touch.
        engine::Ref<TempEqpItem> self(this);
        UIEventListener::Get(_BagItem->gameObject())->onClick = [self](engine::Ref<engine::GameObject>) {
            if (self) self->OnClickItem();
        };
    }
}

void TempEqpItem::SetData(const Com::Message::playerPosInfoMsg& posinfo) {
    CORV_HOTFIX_HOOK(void, "__TempEqpItem__SetData_playerPosInfoMsg_Void__Delegate", this, posinfo);
    // This reset must come before SetMask, which returns early when the refine block is hidden and
    // writes no state for a worn piece. Without it the previous slot's state would go on steering
    // touches.
    _MaskState = kNoMask;
    _posinfo = posinfo;
    SetMask();
}

bool TempEqpItem::WearsPieceAt(int32_t pos) {
    CORV_HOTFIX_HOOK(bool, "__TempEqpItem__WearsPieceAt_Int32_Boolean__Delegate", nullptr, pos);
    // Entries without a piece or a config are skipped. The subtype is first mapped to a server
    // slot position, because pos uses that numbering.
    for (const auto& [bagId, eqp] : BagPacks::Instance().EquipmentPackIndexs)
        if (eqp && eqp->ItemConfig && EquipConst::GetEquipSvrPosBySubType(eqp->ItemConfig->SUB_TYPE) == pos) return true;
    return false;
}

// Masked states share this path, which also hides the star strip. An empty text gives a bare mask.
void TempEqpItem::ShowMask(int32_t state, const std::string& text) {
    CORV_HOTFIX_HOOK(void, "__TempEqpItem__ShowMask_Int32_String_Void__Delegate", this, state, text);
    _MaskState = state;
    if (MaskLab) MaskLab->SetText(text);
    if (StartSpr) StartSpr->gameObject()->SetActive(false);
    SetActive(MaskObj, true);
}

void TempEqpItem::SetMask() {
    CORV_HOTFIX_HOOK(void, "__TempEqpItem__SetMask_Void__Delegate", this);
    if (!IsShown(LianHuaInfoObj)) return;
    auto* forge = PadDataManager::Get<Pad_BuildEquipData>("BuildEquip");
    const int32_t open = forge ? forge->GetOpenPosLevel(_posinfo.pos()) : 0;
    // The level test comes first, so a slot below its open level shows as locked whatever its
    // record says. With an open level of 30, level 29 stops here and level 30 goes on. Missing
    // forge data gives 0, which locks nothing.
    if (PlayerLevel() < open) {
        if (MaskLab) {
            MaskLab->SetEffectStyle(UILabel::Effect::Outline);
            MaskLab->SetEffectColor(engine::Color::white());
            MaskLab->SetColor(kLockedText);
        }
        SetActive(AddIcon, false);
        ShowMask(kLocked, common::StringFormat::Format(common::GameTexts::Language("buildlianhua", "bagitemOpenLevel"), {open}));
        return;
    }
    if (_posinfo.posstate() != 0) {
        // An activated slot with a worn piece gets no mask. _MaskState is left alone here; after
        // SetData it is kNoMask, so a touch reaches the action.
        if (WearsPieceAt(_posinfo.pos())) {
            SetActive(AddIcon, false);
            if (MaskLab) MaskLab->SetText("");
            SetActive(MaskObj, false);
            if (StartSpr) {
                StartSpr->gameObject()->SetActive(true);
                // The width follows the number of refine lines in the record: three lines give 40
                // * 3 = 120.
                StartSpr->SetWidth(kStarWidthPerLine * _posinfo.succinctpro_size());
            }
            return;
        }
        SetActive(AddIcon, true);
        ShowMask(kActivatedEmpty, "");
        return;
    }
    if (MaskLab) {
        MaskLab->SetEffectStyle(UILabel::Effect::Outline);
        MaskLab->SetEffectColor(kActivateOutline);
        MaskLab->SetColor(engine::Color::white());
    }
    SetActive(AddIcon, false);
    ShowMask(kNotActivated, common::GameTexts::Language("buildlianhua", "bagitemActive"));
}

void TempEqpItem::SetNoOpenShow(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__TempEqpItem__SetNoOpenShow_Boolean_Void__Delegate", this, isShow);
    if (NoOpenLab) NoOpenLab->gameObject()->SetActive(isShow);
}

void TempEqpItem::SetLianHuaInfoObj(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__TempEqpItem__SetLianHuaInfoObj_Boolean_Void__Delegate", this, isShow);
    SetActive(LianHuaInfoObj, isShow);
    // The mask and the plus icon stand beside the refine block in the cell; off the refine page
    // they go with it, and the cell is plain again.
    if (!isShow) {
        // Clearing the state matters as much as hiding the objects: a leftover kLocked or
        // kNotActivated would keep touches from the action on other pages. Showing the block does
        // not work the mask out again; SetData or SetMask does that.
        SetActive(MaskObj, false);
        SetActive(AddIcon, false);
        _MaskState = kNoMask;
    }
}

void TempEqpItem::SetOnClickAction(std::function<void(TempEqpItem&)> action) {
    CORV_HOTFIX_HOOK(void, "__TempEqpItem__SetOnClickAction_Action_Void__Delegate", this, &action);
    ActionOnClick = std::move(action);
}

void TempEqpItem::OnClickItem() {
    CORV_HOTFIX_HOOK(void, "__TempEqpItem__OnClickItem_Void__Delegate", this);
    // Activation needs the refine block and the mask on screen as well as the state, and the level
    // and record are tested again before sending. The mask is not changed here; it follows the
    // next SetData or SetMask.
    if (IsShown(LianHuaInfoObj) && IsShown(MaskObj) && _MaskState == kNotActivated) {
        auto* forge = PadDataManager::Get<Pad_BuildEquipData>("BuildEquip");
        const int32_t open = forge ? forge->GetOpenPosLevel(_posinfo.pos()) : 0;
        if ((PlayerLevel() >= open || open < 0) && _posinfo.posstate() == 0)
            CServicesBuildEquip::SendActivatePos(_posinfo.pos());
    }
    // kLocked and kNotActivated do not pass, so a touch on a locked cell does nothing.
    if ((_MaskState == kNoMask || _MaskState == kActivatedEmpty) && ActionOnClick) {
        // The action may replace itself (a page change re-binds the cells).
        auto action = ActionOnClick;
        action(*this);
    }
}
