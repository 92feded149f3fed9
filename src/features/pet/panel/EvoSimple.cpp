/*
 * Fills the widgets of one evolution path and turns its two buttons into requests. Init builds the
 * material cells and wires the buttons, so it belongs before SetEvoInfo, which picks one of two
 * modes: an open path lists its materials, a final form already owned offers a conversion.
 * _showsMaterials holds the mode, and _canEvo tells both click handlers whether they may go on.
 * ShowMaterials works _canEvo out from the copies in _lastItem, for a new path as well as on
 * RefreshGoldAndItem. Both buttons end in SendEvo, which sends the ids that SetEvoInfo stored and
 * then runs FinAct.
 */
#include "features/pet/panel/EvoSimple.h"

#include <algorithm>
#include <string>

#include "common/CultureText.h"
#include "common/DebugTrace.h"
#include "common/NumberFormat.h"
#include "config/tables/T_base_pet_order.h"
#include "config/tables/T_base_pet_zz.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "features/bag/BagPacks.h"
#include "features/pet/CServicesPet.h"
#include "features/pet/FeedOrEvoPetInfo.h"
#include "features/pet/PetConst.h"
#include "features/pet/PetData.h"
#include "features/pet/PetEvoDetial.h"
#include "features/pet/panel/FeedPageCalls.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/GUIManager.h"
#include "ui/PadBase.h"
#include "ui/UIUtility.h"
#include "ui/utility/UIConst.h"
#include "ui/widgets/AttUiControl.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UISprite.h"

using engine::Field;
using engine::Method;
using engine::Ref;

// Init wires the buttons through the strings "OnClickEnter" and "OnClickGetMatries". A handler
// renamed here has to be renamed there as well, since the compiler cannot notice a mismatch
// between strings.
CORV_TYPE(EvoSimple, engine::Behaviour, Field("FatherPad", &EvoSimple::FatherPad),
          Field("TempBagitem", &EvoSimple::TempBagitem), Field("CurGrade", &EvoSimple::CurGrade),
          Field("NextGrade", &EvoSimple::NextGrade), Field("CurIcon", &EvoSimple::CurIcon),
          Field("NextIcon", &EvoSimple::NextIcon), Field("NextComposeItem", &EvoSimple::NextComposeItem),
          Field("CostTip", &EvoSimple::CostTip), Field("Grid", &EvoSimple::Grid),
          Field("AttUiControl", &EvoSimple::AttUiControl), Field("MaxTip", &EvoSimple::MaxTip),
          Field("Panel", &EvoSimple::Panel), Field("EnterBtn", &EvoSimple::EnterBtn),
          Field("EnterBtnLab", &EvoSimple::EnterBtnLab), Field("GetMatirialsBtn", &EvoSimple::GetMatirialsBtn),
          Field("GetMatirialsBtnLab", &EvoSimple::GetMatirialsBtnLab), Field("SpecialDesc", &EvoSimple::SpecialDesc),
          Method("OnClickEnter", &EvoSimple::OnClickEnter), Method("OnClickGetMatries", &EvoSimple::OnClickGetMatries));

namespace {

using feedpage::Pet;
using feedpage::Pop;
using feedpage::SetLab;
using feedpage::Show;
using feedpage::Text;

constexpr const char* kIconAtlas = "AllIcon_Atlas";
constexpr int kNextIconSize = 92;
// Evolving a grade-3 pet asks first: the next form is the one that can help in instances.
constexpr int32_t kConfirmGrade = 3;
// Request types for SendEvo: the first takes the shown path, the second converts a pet whose final
// form is already owned. The values travel in the request, so they are part of the protocol and
// not free to renumber.
constexpr int32_t kTypeEvolve = 3, kTypeToMaterials = 4;

// Gives null when there is no GUIManager instance.
std::shared_ptr<UIAtlas> Preloaded(const std::string& name) {
    GUIManager* ui = GUIManager::Instance();
    return ui ? ui->GetPreloadedAtlas(name) : nullptr;
}

// Text made only of white space counts as blank too.
bool Blank(std::string_view s) { return common::TrimWhiteSpace(s).empty(); }

// The number becomes part of a text key: grade 3 looks up "Number3" and puts the shared "Grade"
// word after it. SetGrade also asks for the grade above the current one, so that key is needed as
// well.
std::string GradeText(int32_t grade) {
    return std::string(UIConst::Font_C3) + Text("common", "Number" + std::to_string(grade)) + Text("common", "Grade");
}

}  // namespace

void EvoSimple::Init() {
    CORV_HOTFIX_HOOK(void, "__EvoSimple__Init_Void__Delegate", this);
    if (Grid) {
        // The cells have to exist before the next line, which collects them from the grid's
        // children.
        UIUtility::GeneratePrefab(kMaterialCells, TempBagitem, Grid->transform(), Grid.get(), true);
        _needItems = Grid->gameObject()->GetComponentsInChildren<GuiBagItem>(true);
        _needItemsNums.clear();
        // Keeps _needItemsNums parallel to _needItems: each cell adds exactly one entry, a null
        // one when it has no children or its last child carries no label. Skipping such a cell
        // would shift the counts of the cells after it.
        for (const Ref<GuiBagItem>& cell : _needItems) {
            Ref<engine::Transform> t = cell ? cell->transform() : Ref<engine::Transform>();
            const int n = t ? t->childCount() : 0;
            _needItemsNums.push_back(n > 0 ? t->GetChild(n - 1)->gameObject()->GetComponent<UILabel>() : Ref<UILabel>());
        }
        Grid->Reposition();
    } else {
        engine::LogError("EvoSimple: no grid for the material cells");
    }
    // SetRandomAttUiControl reads these by position: the first goes before the attribute name and
    // current value, the second before the next value.
    if (AttUiControl) AttUiControl->Colors = {std::string(UIConst::Font_C2), std::string(UIConst::Font_C7)};
    SetLab(EnterBtnLab, Pet("EnterEvo"));
    SetLab(GetMatirialsBtnLab, Pet("NeedMatrials"));
    // The tip's text is set once here; SetEvoInfo only shows or hides it.
    SetLab(CostTip, Pet("NeedMatrialTip2"));
    Ref<engine::Behaviour> self(this);
    feedpage::Wire(EnterBtn, self, "OnClickEnter");
    feedpage::Wire(GetMatirialsBtn, self, "OnClickGetMatries");
}

// Shows one path and stores what the buttons will send. The ids, grade and mode are all replaced
// together, so a click acts on the path on screen.
void EvoSimple::SetEvoInfo(const FeedOrEvoPetInfo& info, int32_t index) {
    CORV_HOTFIX_HOOK(void, "__EvoSimple__SetEvoInfo_FeedOrEvoPetInfo_Int32_Void__Delegate", this, &info, index);
    // The sign is tested before the cast: -1 as size_t would be a huge number. A null entry in the
    // list is treated like an index out of range, and both leave the earlier path and its ids in
    // place.
    const PetEvoDetial* d = index >= 0 && size_t(index) < info.EvoDetials.size() ? info.EvoDetials[index].get() : nullptr;
    if (!d) {
        engine::LogErrorF("EvoSimple: pet {} has no evolution path {}", info.Id, index);
        return;
    }
    _curEvoId = info.Id;
    _evoId = d->PetId;
    SetGrade(info.Grade);
    SetIcon(PetInfo::GetPetIcon(info.PetBaseId));
    curGrade = info.Grade;
    // Both conditions are needed: an owned form below the maximum grade can still be evolved into,
    // and a maximum form not yet owned is an ordinary path with materials.
    const bool taken = d->IsMaxGrade && d->Own;
    _showsMaterials = !taken;
    SetPetSpecialAtt(_evoId, taken);
    SetNextIcon(info.IsRandom, d, taken, d->ShowItem.get());
    if (taken) {
        Show(CostTip, true);
        for (const Ref<GuiBagItem>& cell : _needItems) Show(cell, false);
        // The conversion needs no materials, so it is allowed at once. On an open path SetItem
        // sets _canEvo through ShowMaterials instead.
        _canEvo = true;
    } else {
        Show(CostTip, false);
        SetItem(d->NeedEvoItems);
    }
    SetMatrials(taken);
    Show(Panel, !taken);
    // A taken path has its attribute panel hidden just above, so there is nothing to fill in.
    if (taken || !AttUiControl) return;
    // A random evolution from grade 2 hides the coming values behind question marks; other cases
    // show both sets of values.
    if (info.IsRandom && info.Grade == 2)
        SetRandomAttUiControl(d->CurAtt, d->NextAtt, *AttUiControl);
    else
        SetAttUiControl(d->CurAtt, d->NextAtt, *AttUiControl);
}

void EvoSimple::SetGrade(int32_t cur) {
    CORV_HOTFIX_HOOK(void, "__EvoSimple__SetGrade_Int32_Void__Delegate", this, cur);
    SetLab(CurGrade, GradeText(cur));
    // Both labels come from the current grade: 3 gives the texts for 3 and 4.
    SetLab(NextGrade, GradeText(cur + 1));
}

void EvoSimple::SetIcon(const std::string& txt) {
    CORV_HOTFIX_HOOK(void, "__EvoSimple__SetIcon_String_Void__Delegate", this, txt);
    if (!CurIcon) return;
    CurIcon->SetAtlas(Preloaded(kIconAtlas));
    CurIcon->SetSpriteName(txt);
}

// Describes the help bonus of the form petId stands for. Note the direction of the flag: true
// hides the label, and SetEvoInfo passes true for a path already taken.
void EvoSimple::SetPetSpecialAtt(int32_t petId, bool show) {
    CORV_HOTFIX_HOOK(void, "__EvoSimple__SetPetSpecialAtt_Int32_Boolean_Void__Delegate", this, petId, show);
    if (!SpecialDesc) return;
    const T_base_pet_order* row = PetData::GetPetOrderData(petId);
    // Forms of order 3 or lower, and ids without a table row, get an empty text, which also clears
    // what an earlier path left in the label.
    if (row && row->EQUAL_ORDER > 3) {
        const T_base_pet_zz* zz = PetData::GetShowData(row->PET_BASE_ID, row->ZZ_LEVEL);
        const std::string play = DebugTrace::Printf(
            Text("PetHelp", "MapDesc"), Text("PetHelpInstance", std::to_string(PetData::GetMapType(zz))));
        const std::string bonus = PetData::GetHelpPetAtt(row->PET_BASE_ID, row->ZZ_LEVEL);
        const std::string head = std::string(UIConst::Font_C2) + Pet("PetSpeicalAtt");
        // Without a bonus text the "NotOpen" notice replaces both the map description and the
        // bonus, so the map is not announced alone.
        SpecialDesc->SetText(Blank(bonus) ? head + Text("PetHelp", "NotOpen") : head + play + bonus);
    } else {
        SpecialDesc->SetText({});
    }
    Show(SpecialDesc, !show);
}

// Chooses between three looks: a question mark for a random result, the item cell for an owned
// form that has an item, and otherwise the icon of the next form. Each branch sets the visibility
// of both NextIcon and NextComposeItem, because the widget is reused and the last path may have
// left the other one showing.
void EvoSimple::SetNextIcon(bool isRandom, const PetEvoDetial* info, bool isOwn, const BaseItemInfo* item) {
    CORV_HOTFIX_HOOK(void, "__EvoSimple__SetNextIcon_Boolean_PetEvoDetial_Boolean_BaseItemInfo_Void__Delegate", this,
                     isRandom, info, isOwn, item);
    if (!info || !NextIcon) return;
    Ref<engine::GameObject> go = NextIcon->gameObject();
    Ref<UIEventListener> listener = UIEventListener::Get(go);
    // Added only when missing, so that showing path after path does not pile up colliders on the
    // icon.
    if (!go->GetComponent<engine::BoxCollider>()) go->AddComponent<engine::BoxCollider>()->size = {100.0f, 100.0f, 1.0f};
    // Cleared before the branches: the random and item looks return early, and a handler from the
    // previous path would otherwise open that path's tip.
    listener->onClick = nullptr;
    if (isRandom) {
        Show(NextIcon, true);
        Show(NextComposeItem, false);
        NextIcon->SetAtlas(FatherPad ? FatherPad->GetSelfUIAtlas(PetConst::PET_ATLAS_NAME) : nullptr);
        NextIcon->SetSpriteName(PetConst::QUESTION_ICON_NAME);
        NextIcon->SetDimensions(kNextIconSize, kNextIconSize);
        return;
    }
    // An owned form without an item to show falls through to the plain icon below.
    if (item && isOwn) {
        Show(NextComposeItem, true);
        if (NextComposeItem) {
            NextComposeItem->SetValue(int32_t(item->tpid), false);
            NextComposeItem->SetCountLabel(std::to_string(item->cnt));
        }
        Show(NextIcon, false);
        return;
    }
    Show(NextIcon, true);
    Show(NextComposeItem, false);
    NextIcon->SetAtlas(Preloaded(kIconAtlas));
    NextIcon->SetSpriteName(info->NextIcon);
    NextIcon->SetDimensions(kNextIconSize, kNextIconSize);
    // Without a table row the icon is still shown, but a click on it does nothing.
    if (const T_base_pet_order* row = PetData::GetPetOrderData(info->PetId)) {
        // The tip reads the item back from the object's name.
        go->SetName(std::to_string(row->STYLE));
        Ref<EvoSimple> self(this);
        listener->onClick = [self](Ref<engine::GameObject> clicked) {
            if (self) self->OnClickPet(clicked);
        };
    }
}

// Opens the item tip for the id that SetNextIcon wrote into the object's name. A name that is not
// a number becomes 0, and 0 ends the call without a tip.
void EvoSimple::OnClickPet(Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__EvoSimple__OnClickPet_GameObject_Void__Delegate", this, go);
    if (!go) return;
    const int32_t id = common::NumberFormat::ParseInt32(go->name()).value_or(0);
    if (id == 0) return;
    BagItemPtr item = BagItem::Create(BagItemType::Equement, id);
    if (!item) return;
    item->posType = PositionType::None;
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowPad(true, item, true);
}

// Copies the materials and shows them. A null list is stored as an empty one and not as absent, so
// a later refresh works on it instead of being skipped.
void EvoSimple::SetItem(const pet::ItemList& items) {
    CORV_HOTFIX_HOOK(void, "__EvoSimple__SetItem_List_Void__Delegate", this, &items);
    if (!items) {
        _lastItem = std::vector<std::optional<BaseItemInfo>>{};
    } else {
        std::vector<std::optional<BaseItemInfo>> copy;
        // A null entry stays as an empty optional, which keeps the other materials at their
        // positions.
        for (const auto& it : *items) copy.push_back(it ? std::optional<BaseItemInfo>(*it) : std::nullopt);
        _lastItem = std::move(copy);
    }
    ShowMaterials();
}

// Needs _lastItem to hold a list, as it is read without a test here: SetItem fills it first and
// RefreshGoldAndItem checks it.
void EvoSimple::ShowMaterials() {
    CORV_HOTFIX_HOOK(void, "__EvoSimple__ShowMaterials_Void__Delegate", this);
    std::vector<BaseItemInfo*> list;
    // The pointers lead into _lastItem itself, so they are good only until that list is replaced;
    // they must not be kept beyond this call.
    for (std::optional<BaseItemInfo>& it : *_lastItem) list.push_back(it ? &*it : nullptr);
    UIUtility::SetItem(&list, _needItems, Grid.get(), &_needItemsNums, false, true);
    _canEvo = UIUtility::HasEngouchItem(&list);
}

// Swaps the two buttons so that exactly one is offered: true stands for the conversion, false for
// the evolution. The tip is emptied in the second case.
void EvoSimple::SetMatrials(bool show) {
    CORV_HOTFIX_HOOK(void, "__EvoSimple__SetMatrials_Boolean_Void__Delegate", this, show);
    Show(EnterBtn, !show);
    Show(GetMatirialsBtn, show);
    SetLab(MaxTip, show ? std::string(UIConst::Font_C2) + Pet("NeedMatrialsTip") : std::string());
}

void EvoSimple::SetRandomAttUiControl(const pet::AttMap& cur, const pet::AttMap& next, ::AttUiControl& control) {
    CORV_HOTFIX_HOOK(void, "__EvoSimple__SetRandomAttUiControl_Dictionary_Dictionary_AttUiControl_Void__Delegate",
                     this, &cur, &next, &control);
    control.Init();
    // Hides every row first; rows that a longer list used before would otherwise stay visible.
    for (const Ref<engine::GameObject>& o : control.Objs) Show(o, false);
    const std::string c0 = control.Colors.size() > 0 ? control.Colors[0] : std::string();
    const std::string c1 = control.Colors.size() > 1 ? control.Colors[1] : std::string();
    size_t j = 0;
    // The next form decides which attributes appear. With 6 attributes and 4 rows the first 4 are
    // shown. The icon and label lists are checked separately, as they may be shorter than the row
    // list.
    for (const auto& [id, value] : next) {
        if (j >= control.Objs.size()) break;  // the list holds as many attributes as it has rows
        Show(control.Objs[j], true);
        if (j < control.AttIcons.size() && control.AttIcons[j])
            control.AttIcons[j]->SetSpriteName(UIUtility::GetAttIconName(id));
        if (j < control.NextAtts.size()) SetLab(control.NextAtts[j], c1 + "????");
        if (j < control.CurAtts.size()) {
            const float* had = cur.Find(id);
            // An attribute the pet does not have yet reads "+0"; one it has at 12 reads "+12".
            SetLab(control.CurAtts[j],
                   c0 + UIUtility::GetAttName(id) + "  +" + (had ? common::NumberFormat::ToString(*had) : std::string("0")));
        }
        ++j;
    }
    control.SetDrag();
}

void EvoSimple::SetAttUiControl(const pet::AttMap& cur, const pet::AttMap& next, ::AttUiControl& control) {
    CORV_HOTFIX_HOOK(void, "__EvoSimple__SetAttUiControl_Dictionary_Dictionary_AttUiControl_Void__Delegate", this,
                     &cur, &next, &control);
    UIUtility::SetAttUiControl(&cur, &next, control, true, false);
}

void EvoSimple::RefreshGoldAndItem() {
    CORV_HOTFIX_HOOK(void, "__EvoSimple__RefreshGoldAndItem_Void__Delegate", this);
    // A path taken already shows the conversion, not materials: a refresh leaves it so.
    if (_lastItem && _showsMaterials) ShowMaterials();
}

// Sends the pet, the chosen form and the request type, then runs FinAct for either type. The sound
// belongs to the evolution alone.
void EvoSimple::SendEvo(int32_t type) {
    CORV_HOTFIX_HOOK(void, "__EvoSimple__SendEvo_Int32_Void__Delegate", this, type);
    CServicesPet::SendFeedPetMsg(_curEvoId, _evoId, type, 0, 0, false);
    if (type == kTypeEvolve) feedpage::Sound("success");
    // Moved out first: the page's close may hand the widget a new action.
    if (std::function<void()> fin = FinAct) fin();
}

void EvoSimple::OnClickEnter() {
    CORV_HOTFIX_HOOK(void, "__EvoSimple__OnClickEnter_Void__Delegate", this);
    // On an open path this means the materials were short when last counted, so RefreshGoldAndItem
    // has to follow changes in the bag for the answer to be current.
    if (!_canEvo) {
        Pop(Pet("NoEnoughItem"));
        feedpage::ClickSound();
        return;
    }
    // Grades other than 3 send at once. At grade 3 the request waits for the dialog, and without a
    // tooltip manager nothing is sent.
    if (curGrade != kConfirmGrade) {
        SendEvo(kTypeEvolve);
        return;
    }
    Ref<EvoSimple> self(this);
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowDialogTip(Pet("EvoConfirm"), [self] {
            if (self) self->SendEvo(kTypeEvolve);
        }, nullptr);
}

void EvoSimple::OnClickGetMatries() {
    CORV_HOTFIX_HOOK(void, "__EvoSimple__OnClickGetMatries_Void__Delegate", this);
    feedpage::ClickSound();
    if (!_canEvo) {
        Pop(Pet("NoEnoughItem"));
        return;
    }
    // Tested before the dialog, so the player is not asked to confirm a conversion that would then
    // be refused.
    if (!CheckPetIsNotNull()) return;
    Ref<EvoSimple> self(this);
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowDialogTip(Pet("CanNotChooseOldRoad1"), [self] {
            if (self) self->SendEvo(kTypeToMaterials);
        }, nullptr);
}

// Despite its name, this looks for equipment tied to the pet: the first item in the equipment pack
// whose PetId is the shown pet brings up a message and gives false. True means no item refers to
// it. Null entries are skipped.
bool EvoSimple::CheckPetIsNotNull() {
    CORV_HOTFIX_HOOK(bool, "__EvoSimple__CheckPetIsNotNull_Boolean__Delegate", this);
    for (const auto& [key, item] : BagPacks::Instance().EquipmentPackIndexs) {
        if (item && item->PetId == _curEvoId) {
            Pop(Pet("CheckPetIsNotNull"));
            return false;
        }
    }
    return true;
}
