/*
 * Runs the helper-pet tip: tabs built from the help table choose a type, and the tip then lists
 * the pets suited to it and the queue of pets placed for it. A tab's toggle leads to OnClickTog,
 * which stores the table row in temp and its type in Type; UpdatePet then fills the entries and
 * passes the queue to UpdatePetQueue. Until a tab has set temp, those two draw no pets. The queues
 * belong to CopyMapData and are read from there at each redraw. Types reported through MarkChanged
 * are collected while the tip is open and sent when OnClickClose runs.
 */
#include "features/pet/ToolPetHelp.h"

#include <algorithm>

#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_pet_help.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagPacks.h"
#include "features/instance/CopyMapData.h"
#include "features/pet/PetData.h"
#include "features/pet/TempFightPet.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "ui/GUIManager.h"
#include "ui/UIToolHelpTip.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "uikit/UIToggle.h"

using engine::Field;
using engine::Method;
using H = ToolPetHelp;
CORV_TYPE(ToolPetHelp, engine::Behaviour, Field("Father", &H::Father), Field("LocalHelpTip", &H::LocalHelpTip),
          Field("HelpGrey", &H::HelpGrey), Field("Title", &H::Title), Field("TopGrid", &H::TopGrid),
          Field("HelpBtn", &H::HelpBtn), Field("Petitems", &H::Petitems), Field("PetQual", &H::PetQual),
          Field("PetQueue", &H::PetQueue), Field("PetAddSp", &H::PetAddSp), Field("LeftGrid", &H::LeftGrid),
          Field("PetGrid", &H::PetGrid), Field("TogObj", &H::TogObj), Field("tempPet", &H::tempPet),
          Field("PetDes", &H::PetDes), Field("CloseBtn", &H::CloseBtn), Field("RecPetObjects", &H::RecPetObjects),
          Field("RecPets", &H::RecPets), Field("RecGrid", &H::RecGrid), Method("OnClickTog", &H::OnClickTog),
          Method("OnClickClose", &H::OnClickClose), Method("OnClickHelp", &H::OnClickHelp),
          Method("OnClickCloseHelp", &H::OnClickCloseHelp));

namespace {
constexpr const char* kIconAtlas = "AllIcon_Atlas";
constexpr const char* kCommonAtlas = "Common_Atlas";

// An index past the end gives an empty value, so lists that run in parallel may differ in length
// and callers need only test the result.
template <class V>
typename V::value_type At(const V& list, size_t i) {
    return i < list.size() ? list[i] : typename V::value_type();
}

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// An object with too few children gives an empty ref, so a tab template without a label, red mark
// or helping mark still yields a tab.
engine::Ref<engine::GameObject> Child(const engine::Ref<engine::GameObject>& go, int index) {
    if (!go || go->transform()->childCount() <= index) return {};
    return go->transform()->GetChild(index)->gameObject();
}

template <class T>
engine::Ref<T> ChildComponent(const engine::Ref<engine::GameObject>& go, int index) {
    const engine::Ref<engine::GameObject> c = Child(go, index);
    return c ? c->GetComponent<T>() : engine::Ref<T>();
}

std::shared_ptr<UIAtlas> Atlas(const char* name) {
    GUIManager* gui = GUIManager::Instance();
    return gui ? gui->GetPreloadedAtlas(name) : nullptr;
}

// Returns the first match in the pack's own order, or null; empty places in the pack are skipped.
template <class Pack>
BagItemPtr CarrierIn(const Pack& pack, int32_t petId) {
    for (const auto& [key, item] : pack)
        if (item && item->PetId == petId) return item;
    return nullptr;
}
}  // namespace

void ToolPetHelp::ShowPetHelp(bool show, int tog) {
    CORV_HOTFIX_HOOK(void, "__ToolPetHelp__ShowPetHelp_Boolean_Int32_Void__Delegate", this, show, tog);
    shown = show;
    gameObject()->SetActive(show);
    // Hiding stops here and must leave ChangeTypes alone, because OnClickClose hides the tip first
    // and sends the collected types afterwards.
    if (!show) return;
    this->tog = tog;
    Init();
    // Each opening starts a new collection of changed types.
    ChangeTypes.clear();
    RefreshRed();
    // tog is a position in PetTog, not a type. The entry at a valid position can still be empty,
    // when the tab object carries no toggle.
    if (tog < 0 || size_t(tog) >= PetTog.size() || !PetTog[size_t(tog)]) {
        // An index past the last tab selects none: the tip keeps its last type.
        engine::LogErrorF("helper-pet tip: tab {} asked for, {} tabs", tog, PetTog.size());
    } else {
        PetTog[size_t(tog)]->Set(true, true);
    }
    // Called directly as well, so the list is redrawn even if the tab was already on and its
    // toggle reported no change. Outside a toggle's callback no current toggle is set, and the row
    // chosen before stays.
    OnClickTog();
}

void ToolPetHelp::Init() {
    CORV_HOTFIX_HOOK(void, "__ToolPetHelp__Init_Void__Delegate", this);
    if (!_first) return;
    // Cleared before the work starts, so if InitTabs returns early it is not run again at the next
    // opening and PetTog stays empty.
    _first = false;
    // The click handlers capture this ref and test it before calling into the tip.
    engine::Ref<ToolPetHelp> self(this);
    if (HelpBtn)
        UIEventListener::Get(HelpBtn)->onClick = [self](engine::Ref<engine::GameObject>) {
            if (self) self->OnClickHelp();
        };
    if (HelpGrey)
        UIEventListener::Get(HelpGrey)->onClick = [self](engine::Ref<engine::GameObject>) {
            if (self) self->OnClickCloseHelp();
        };
    if (Title) Title->SetText(common::GameTexts::Language("Pet", "HelpWarTitle"));
    InitTabs();
    if (CloseBtn)
        UIEventListener::Get(CloseBtn)->onClick = [self](engine::Ref<engine::GameObject>) {
            if (self) self->OnClickClose();
        };
    // The atlases are assigned once here; UpdatePetQueue later changes sprite names alone. Frame
    // names must therefore exist in the common atlas and pet icons in the icon atlas.
    const std::shared_ptr<UIAtlas> common = Atlas(kCommonAtlas);
    const std::shared_ptr<UIAtlas> icons = Atlas(kIconAtlas);
    for (const engine::Ref<UISprite>& q : PetQual)
        if (q) q->SetAtlas(common);
    for (const engine::Ref<UISprite>& q : PetQueue)
        if (q) q->SetAtlas(icons);
    // The handler copies i, so a slot reports its own position, which is also its index in the
    // queue.
    for (size_t i = 0; i < Petitems.size(); ++i)
        if (Petitems[i])
            UIEventListener::Get(Petitems[i])->onClick = [self, i](engine::Ref<engine::GameObject>) {
                if (self) self->OnClickQueueSlot(int32_t(i));
            };
}

void ToolPetHelp::InitTabs() {
    CORV_HOTFIX_HOOK(void, "__ToolPetHelp__InitTabs_Void__Delegate", this);
    const auto* table = LoadConfigManager::PetHelpContainer;
    if (!table || table->list.empty()) {
        engine::LogError("helper-pet tip: the helper-pet table has no rows; no tabs");
        return;
    }
    if (!TogObj || !LeftGrid) {
        engine::LogError("helper-pet tip: the tab template or the tab grid is missing");
        return;
    }
    engine::Ref<ToolPetHelp> self(this);
    // Tabs are created in the order of dict, leaving out empty rows, and the tab index given to
    // ShowPetHelp counts in that order.
    for (const auto& [id, row] : table->dict) {
        if (!row) continue;
        engine::Ref<engine::GameObject> tab = engine::Instantiate(TogObj, LeftGrid->transform());
        if (!tab) continue;
        tab->SetActive(true);
        // The object's name carries the type: OnClickTog compares it with the rows' SUB_TYPE and
        // RefreshRed turns it back into a number. Renaming a tab breaks both.
        tab->SetName(std::to_string(row->SUB_TYPE));
        engine::Ref<UIToggle> toggle = tab->GetComponent<UIToggle>();
        if (toggle) {
            // The shared group lets one tab be on at a time, and OnClickTog uses it to ignore
            // toggles that are not tabs.
            toggle->group = kToggleGroup;
            EventDelegate::Add(toggle->onChange, EventDelegate([self] {
                if (self) self->OnClickTog();
            }, this, "OnClickTog"));
        }
        // Pushed even when empty. The four PetTog lists get one entry per tab so that RefreshRed
        // can use the same index in all of them.
        PetTog.push_back(toggle);
        engine::Ref<UILabel> label = ChildComponent<UILabel>(tab, 1);
        // The caption is looked up by TYPE, while the name and the queues go by SUB_TYPE.
        if (label) label->SetText(common::GameTexts::Language("PetHelpInstance", std::to_string(row->TYPE)));
        PetTogLab.push_back(label);
        PetTogRed.push_back(Child(tab, 2));
        engine::Ref<UITexture> mark = ChildComponent<UITexture>(tab, 3);
        if (mark && Father) Father->LoadTextrue(kHelpingTexture, mark, false);
        PetTogTextures.push_back(mark);
    }
    LeftGrid->Reposition();
}

void ToolPetHelp::OnClickTog() {
    CORV_HOTFIX_HOOK(void, "__ToolPetHelp__OnClickTog_Void__Delegate", this);
    const UIToggle* cur = UIToggle::current;
    // A change of tab also reports the toggle that goes off; testing value() keeps that one from
    // choosing the row. Without a match temp, Type and OpenCnt keep their values, and the redraw
    // below still happens.
    if (cur && cur->value() && cur->group == kToggleGroup)
        if (const auto* table = LoadConfigManager::PetHelpContainer)
            for (const T_base_pet_help& row : table->list)
                if (std::to_string(row.SUB_TYPE) == cur->gameObject()->name()) {
                    // temp points into the config table's list, so it must not outlive that table.
                    temp = &row;
                    Type = row.SUB_TYPE;
                    OpenCnt = row.NUM;
                    break;
                }
    UpdatePet();
}

void ToolPetHelp::UpdatePet() {
    CORV_HOTFIX_HOOK(void, "__ToolPetHelp__UpdatePet_Void__Delegate", this);
    if (!temp) {
        RefreshRed();
        return;
    }
    PetData* data = PetData::Get();
    const auto* table = LoadConfigManager::PetHelpContainer;
    const std::vector<int32_t>* recIds = table ? table->GetRecIdsById(temp->ID) : nullptr;
    // A type without recommendations is handled as an empty list, which puts all its pets among
    // the others and hides the recommended slots.
    const std::vector<int32_t> recs = recIds ? *recIds : std::vector<int32_t>();
    const std::vector<PlayerPetPtr> all = data ? data->GetSuitPetWithoutGrade(&recs, Type) : std::vector<PlayerPetPtr>();
    _recPetInfos.clear();
    _oherPetInfos.clear();
    for (const PlayerPetPtr& pet : all) {
        if (!pet) continue;
        const bool rec = std::find(recs.begin(), recs.end(), pet->PetBaseId) != recs.end();
        (rec ? _recPetInfos : _oherPetInfos).push_back(pet);
    }
    // The entries are a pool that grows and is never shrunk. It is sized by all suited pets, which
    // is at least the number of other pets: with 12 suited and 3 recommended there are 12 entries,
    // of which 9 are shown below. The break on a failed copy keeps the loop from running forever.
    while (tempPet && PetGrid && petList.size() < all.size()) {
        engine::Ref<TempFightPet> entry = engine::Instantiate(tempPet, PetGrid->transform());
        if (!entry) break;
        petList.push_back(entry);
    }
    for (size_t j = 0; j < RecPetObjects.size(); ++j) Show(RecPetObjects[j], j < recs.size() && j < kRecSlots);
    if (recs.size() > kRecSlots)
        engine::LogErrorF("helper-pet tip: type {} recommends {} species, {} are shown", Type, recs.size(), kRecSlots);
    if (RecGrid) RecGrid->Reposition();
    for (size_t k = 0; k < recs.size() && k < kRecSlots; ++k) {
        const engine::Ref<TempFightPet> slot = At(RecPets, k);
        if (!slot) continue;
        // Looks the species up twice, once resting and once helping in this type. When both exist
        // the helping pet is shown, so a click on the entry concerns the pet that is placed.
        const PlayerPetPtr rest = data ? data->GetOwnRestPetInfo(recs[k], Type) : nullptr;
        const PlayerPetPtr fighting = data ? data->GetOwnHelpFightPetInfo(recs[k], Type) : nullptr;
        Show(At(RecPetObjects, k), true);
        if (rest) {
            slot->SetInfo(fighting ? fighting : rest, Type, true);
        } else {
            // With no resting pet found, the entry gets a placeholder made from the species id
            // alone. The grey is set after SetInfo so that filling the entry cannot undo it.
            slot->SetInfo(std::make_shared<PlayerPetInfo>(recs[k]), Type, true);
            slot->SetGrey(true);
        }
    }
    for (size_t i = 0; i < petList.size(); ++i) {
        const engine::Ref<TempFightPet> entry = petList[i];
        if (!entry) continue;
        // Entries beyond the number of other pets are switched off rather than destroyed, ready
        // for a type with more pets.
        const bool used = i < _oherPetInfos.size();
        entry->gameObject()->SetActive(used);
        if (used) entry->SetInfo(_oherPetInfos[i], Type, IsRec(_oherPetInfos[i]->PetBaseId));
    }
    if (PetDes) PetDes->SetText({});
    if (PetGrid) PetGrid->Reposition();
    // Comes after the entries are filled, because UpdatePetQueue also refreshes the status of the
    // active ones.
    UpdatePetQueue(GetPetQueue());
    if (Father && PetGrid) {
        // The scroll reset is delayed so that it follows the repositioning above. The action holds
        // its own ref to the grid and tests it when it runs; the scroll view is looked for on the
        // grid's parent.
        engine::Ref<UIGrid> grid = PetGrid;
        Father->DelayAction(4, [grid] {
            if (!grid) return;
            const engine::Ref<engine::Transform> parent = grid->transform()->parent();
            if (parent)
                if (engine::Ref<UIScrollView> scroll = parent->gameObject()->GetComponent<UIScrollView>())
                    scroll->ResetPosition();
        });
    }
    RefreshRed();
}

bool ToolPetHelp::IsRec(int32_t baseId) const {
    CORV_HOTFIX_HOOK(bool, "__ToolPetHelp__IsRec_Int32_Boolean__Delegate", this, baseId);
    if (!temp) return false;
    const std::string id = std::to_string(baseId);
    // Compares whole comma-separated pieces, so a partial match does not count. For "101,1012" and
    // id 1012 the first piece "101" differs, four characters are dropped, and the rest "1012"
    // matches; id 10 matches neither. Pieces are not trimmed, so a space after a comma would
    // prevent a match.
    std::string_view rest = temp->PARAM;
    while (true) {
        const size_t comma = rest.find(',');
        if (rest.substr(0, comma) == id) return true;
        if (comma == std::string_view::npos) return false;
        rest.remove_prefix(comma + 1);
    }
}

const std::vector<Com::Message::IntIntMapMsg>& ToolPetHelp::GetPetQueue() {
    CORV_HOTFIX_HOOK(const std::vector<Com::Message::IntIntMapMsg>&, "__ToolPetHelp__GetPetQueue_List__Delegate", this);
    return CopyMapData::Instance().GetShowPet(Type);
}

void ToolPetHelp::UpdatePetQueue(const std::vector<Com::Message::IntIntMapMsg>& queue) {
    CORV_HOTFIX_HOOK(void, "__ToolPetHelp__UpdatePetQueue_List_Void__Delegate", this, queue);
    if (!temp) return;
    // The first pass gives every slot the locked look, and the second redraws the open ones. With
    // 5 slots, NUM 3 and one placed pet, slot 0 shows the pet, slots 1 and 2 the plus sign and
    // slots 3 and 4 stay locked.
    for (size_t i = 0; i < Petitems.size(); ++i) {
        Show(Petitems[i], true);
        if (const engine::Ref<UISprite> icon = At(PetQueue, i)) icon->SetSpriteName({});
        Show(At(PetAddSp, i), false);
        if (const engine::Ref<UISprite> frame = At(PetQual, i)) frame->SetSpriteName(kLockedFrame);
    }
    // A negative NUM is raised to 0 before the cast, since it would otherwise become a huge
    // unsigned number and log an error. The loop below compares as signed, so such a row opens no
    // slot.
    if (size_t(std::max(temp->NUM, 0)) > Petitems.size())
        engine::LogErrorF("helper-pet tip: type {} opens {} slots, {} are shown", Type, temp->NUM, Petitems.size());
    const PetData* data = PetData::Get();
    for (size_t i = 0; i < Petitems.size() && int32_t(i) < temp->NUM; ++i) {
        // A queued id that PetData does not know is drawn like an empty open slot.
        const PlayerPetPtr pet = i < queue.size() && data ? data->GetPetInfoById(queue[i].key()) : nullptr;
        const engine::Ref<UISprite> icon = At(PetQueue, i);
        const engine::Ref<UISprite> frame = At(PetQual, i);
        if (pet) {
            if (icon) icon->SetSpriteName(pet->GetPetIcon());
            Show(At(PetAddSp, i), false);
            if (frame) frame->SetSpriteName(UIUtility::GetItemQualBgColorName(pet->GetPetQual()));
        } else {
            if (icon) icon->SetSpriteName({});
            Show(At(PetAddSp, i), true);
            if (frame) frame->SetSpriteName(UIUtility::GetItemQualBgColorName(1));
        }
    }
    // The two lists are tested differently because they are hidden differently: UpdatePet switches
    // off a pool entry's own object, but hides a recommended entry through its holder in
    // RecPetObjects, which activeSelf on the entry would not show.
    for (const engine::Ref<TempFightPet>& entry : petList)
        if (entry && entry->gameObject()->activeSelf()) entry->UpdateStatus();
    for (const engine::Ref<TempFightPet>& entry : RecPets)
        if (entry && entry->gameObject()->activeInHierarchy()) entry->UpdateStatus();
    RefreshRed();
    if (TopGrid) TopGrid->Reposition();
}

void ToolPetHelp::OnClickQueueSlot(int32_t slot) {
    CORV_HOTFIX_HOOK(void, "__ToolPetHelp__OnClickQueueSlot_Int32_Void__Delegate", this, slot);
    // Only a filled open slot acts: it shows the item that carries the pet.
    if (!temp || slot < 0 || slot >= temp->NUM) return;
    const std::vector<Com::Message::IntIntMapMsg>& queue = GetPetQueue();
    // An open slot past the end of the queue is an empty one, and a click on it does nothing.
    if (size_t(slot) >= queue.size()) return;
    const PetData* data = PetData::Get();
    if (!data || !data->GetPetInfoById(queue[size_t(slot)].key())) return;
    BagItemPtr item = GetItem(queue[size_t(slot)].key());
    if (!item) return;
    _bagitem = item;
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowTip(item, true);
}

BagItemPtr ToolPetHelp::GetItem(int32_t petId) const {
    CORV_HOTFIX_HOOK(BagItemPtr, "__ToolPetHelp__GetItem_Int32_BagItem__Delegate", this, petId);
    const BagPacks& bag = BagPacks::Instance();
    // The item pack is searched before the equipment pack, so an item found in the first wins.
    // Null means neither pack has an item for this pet.
    if (BagItemPtr item = CarrierIn(bag.BagItemPackIndexs, petId)) return item;
    return CarrierIn(bag.EquipmentPackIndexs, petId);
}

void ToolPetHelp::RefreshRed() {
    CORV_HOTFIX_HOOK(void, "__ToolPetHelp__RefreshRed_Void__Delegate", this);
    if (PetTog.empty()) return;
    const PetData* data = PetData::Get();
    CopyMapData& copy = CopyMapData::Instance();
    // Covers all tabs, not just the chosen one, since placing a pet can change the marks of other
    // types too. A tab without a toggle is skipped because its type is read from the toggle's
    // object.
    for (size_t i = 0; i < PetTog.size(); ++i) {
        if (!PetTog[i]) continue;
        const int32_t type = std::atoi(PetTog[i]->gameObject()->name().c_str());
        const std::vector<int32_t>* recs = data ? data->Red.Recs.Find(type) : nullptr;
        // The red mark depends on the recommendations held for the type in PetData, the helping
        // mark on whether the type's queue has any pet.
        Show(At(PetTogRed, i), recs && !recs->empty());
        if (const engine::Ref<UITexture> mark = At(PetTogTextures, i))
            mark->gameObject()->SetActive(!copy.GetShowPet(type).empty());
    }
}

void ToolPetHelp::MarkChanged(int32_t type) {
    CORV_HOTFIX_HOOK(void, "__ToolPetHelp__MarkChanged_Int32_Void__Delegate", this, type);
    // A type is noted once, in the order of first change: changes to 2, 5 and 2 again leave 2 and
    // 5.
    if (std::find(ChangeTypes.begin(), ChangeTypes.end(), type) == ChangeTypes.end()) ChangeTypes.push_back(type);
}

void ToolPetHelp::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__ToolPetHelp__OnClickClose_Void__Delegate", this);
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPetHelp(false, 0);
    else
        ShowPetHelp(false, 0);
    // Nothing is sent if no type was changed. The list stays filled after sending and is emptied
    // at the next opening.
    if (!ChangeTypes.empty()) CopyMapData::Instance().SendShowPet(ChangeTypes);
}

void ToolPetHelp::OnClickHelp() {
    CORV_HOTFIX_HOOK(void, "__ToolPetHelp__OnClickHelp_Void__Delegate", this);
    if (LocalHelpTip) LocalHelpTip->show(common::GameTexts::Language("Pet", "HelpTip"), true, false, engine::Vector3());
}

void ToolPetHelp::OnClickCloseHelp() {
    CORV_HOTFIX_HOOK(void, "__ToolPetHelp__OnClickCloseHelp_Void__Delegate", this);
    // Uses the same call as OnClickHelp, with empty text and the first flag false.
    if (LocalHelpTip) LocalHelpTip->show({}, false, false, engine::Vector3());
}

void ToolPetHelp::UpdatePetCombpt() { CORV_HOTFIX_HOOK(void, "__ToolPetHelp__UpdatePetCombpt_Void__Delegate", this); }

int32_t ToolPetHelp::GetTotalCombpt() {
    CORV_HOTFIX_HOOK(int32_t, "__ToolPetHelp__GetTotalCombpt_Int32__Delegate", this);
    return 0;
}
