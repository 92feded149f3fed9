/*
 * Drives the pet panel from two inputs: player clicks, and UI messages that ProcessEvent applies
 * and then hands on to the pages. InitGameObject, InitLanguage and InitUiEvents prepare the tab
 * maps, captions and click bindings that the rest relies on. A tab change stores its tab in
 * _curTogEnum and goes through OpenPage, while a pet choice comes in through SelectPet, which
 * keeps it in SelectInfo for the buttons, the red dots and the refreshes. The model, name and
 * power are redrawn from that pet, and CheckThisRedPoint recomputes the dots from PetData after a
 * selection or a data change.
 */
#include "features/pet/panel/Pad_Pet.h"

#include <string>

#include "common/CorvEventFrame/MsgParams.h"
#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_modelshow.h"
#include "config/tables/T_base_pet_order.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagPacks.h"
#include "features/equip/CServicesEquipment.h"
#include "features/equip/EquipConst.h"
#include "features/pet/CServicesPet.h"
#include "features/pet/PadPetEvents.h"
#include "features/pet/PetData.h"
#include "features/pet/panel/PetLoft.h"
#include "features/pet/panel/PetSkill.h"
#include "features/pet/panel/PetWash.h"
#include "features/pet/panel/Pet_Book.h"
#include "features/pet/panel/Pet_Evo.h"
#include "features/pet/panel/Pet_EvoTwo.h"
#include "features/pet/panel/Pet_Expedition.h"
#include "features/pet/panel/Pet_Feed.h"
#include "features/pet/panel/Pet_HandBookList.h"
#include "features/pet/panel/Pet_Loft.h"
#include "features/pet/panel/Pet_RightListControl.h"
#include "features/pet/panel/Pet_UpLevel.h"
#include "features/pet/panel/Pet_UpStar.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "ui/GuiModelBag.h"
#include "ui/PadHost.h"
#include "ui/UIDragRotation.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIRoot.h"
#include "uikit/UISprite.h"
#include "uikit/UIToggle.h"
#include "world/effects/audio/AudioManager.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Method;
using Tab = Pad_Pet::DevelopEnum;
using Ev = PadPetEvents;

// Registers the panel's references and handlers under string names. The Method names are the same
// strings that InitUiEvents passes to EventDelegate, so renaming a handler means changing both
// places. Bg and bg are two separate fields that differ only in case; the HideShowBg message
// switches the lower-case one.
CORV_TYPE(Pad_Pet, PadBase, Field("ModelBag", &Pad_Pet::ModelBag), Field("CloseBtn", &Pad_Pet::CloseBtn),
          Field("Combpt", &Pad_Pet::Combpt), Field("PetName", &Pad_Pet::PetName), Field("EquipBtn", &Pad_Pet::EquipBtn),
          Field("Fixed_EquipLab", &Pad_Pet::Fixed_EquipLab), Field("LinkBtn", &Pad_Pet::LinkBtn),
          Field("Fixed_LinkBtnLab", &Pad_Pet::Fixed_LinkBtnLab), Field("FamilyBtn", &Pad_Pet::FamilyBtn),
          Field("Bg", &Pad_Pet::Bg), Field("SpeicalBg", &Pad_Pet::SpeicalBg), Field("SecondPanel", &Pad_Pet::SecondPanel),
          Field("RightControl", &Pad_Pet::RightControl), Field("BookEnterBtn", &Pad_Pet::BookEnterBtn),
          Field("BookEnterBtnLab", &Pad_Pet::BookEnterBtnLab), Field("SkillEnterBtn", &Pad_Pet::SkillEnterBtn),
          Field("SkillEnterBtnLab", &Pad_Pet::SkillEnterBtnLab), Field("HomeEnterBtn", &Pad_Pet::HomeEnterBtn),
          Field("HomeEnterBtnLab", &Pad_Pet::HomeEnterBtnLab), Field("WashEnterBtn", &Pad_Pet::WashEnterBtn),
          Field("WashEnterBtnLab", &Pad_Pet::WashEnterBtnLab), Field("SecondCloseBtn", &Pad_Pet::SecondCloseBtn),
          Field("HelpBtn", &Pad_Pet::HelpBtn),
          Field("HelpRed", &Pad_Pet::HelpRed), Field("HelpBtnLab", &Pad_Pet::HelpBtnLab),
          Field("HandBookRed", &Pad_Pet::HandBookRed), Field("bg", &Pad_Pet::bg), Field("Feed", &Pad_Pet::Feed),
          Field("Evo", &Pad_Pet::Evo), Field("Evo2", &Pad_Pet::Evo2), Field("UpLevel", &Pad_Pet::UpLevel),
          Field("UpStar", &Pad_Pet::UpStar), Field("Loft", &Pad_Pet::Loft), Field("HandBookList", &Pad_Pet::HandBookList),
          Field("Expedition", &Pad_Pet::Expedition), Field("Book", &Pad_Pet::Book), Field("PetSkill", &Pad_Pet::PetSkill),
          Field("PetLoft", &Pad_Pet::PetLoft), Field("PetWash", &Pad_Pet::PetWash),
          Method("LeftTogValueChange", &Pad_Pet::LeftTogValueChange), Method("OnClickEquip", &Pad_Pet::OnClickEquip),
          Method("OnClickShowBook", &Pad_Pet::OnClickShowBook), Method("OnClickShowPetBook", &Pad_Pet::OnClickShowPetBook),
          Method("OnClickShowPetSkill", &Pad_Pet::OnClickShowPetSkill),
          Method("OnClickShowPetHome", &Pad_Pet::OnClickShowPetHome),
          Method("OnClickShowPetWash", &Pad_Pet::OnClickShowPetWash),
          Method("CloseSecondPanel", &Pad_Pet::CloseSecondPanel),
          Method("OnClickHelpWar", &Pad_Pet::OnClickHelpWar), Method("OnClickClose", &Pad_Pet::OnClickClose),
          Method("OnClickFamily", &Pad_Pet::OnClickFamily));

namespace {
// The tabs by toggle name and the language key of their captions, in tab order.
struct TabRow {
    // The values 0 to 4 of the tab follow the row order below.
    Tab tab;
    // Compared with the toggle object's name in LeftTogValueChange, so it must match that name
    // exactly.
    const char* toggle;
    // A key in the "Pet" section of the language texts; it need not resemble the toggle name, as
    // the FEED row shows with "EvoTog".
    const char* caption;
};
// Row i belongs to Toggles[i] and LeftReds[i], so the order here has to follow the order of those
// two lists. Moving a row alone would give a tab another tab's caption and red dot.
constexpr TabRow kTabs[] = {
    {Tab::FEED, "Feed", "EvoTog"},
    {Tab::UPLEVEL, "UpLevel", "UpLevelTog"},
    {Tab::UPSTAR, "UpStar", "UpStarTog"},
    {Tab::LOFT, "Loft", "LoftTog"},
    {Tab::EXPEDITION, "Expedition", "ExpeditionTog"},
};
// The server position of a worn pet item; the fighting pet is put on before it is worn there.
constexpr int32_t kPetEquipPos = 18;
// An inline colour tag in RRGGBB hex, put in front of the power number both for a real pet and for
// the "0" shown without one.
constexpr const char* kCombptColour = "[D06016]";

// Looks up the key in the "Pet" section; texts from other sections, such as "PetHelp", have to go
// to GameTexts directly.
std::string PetText(std::string_view key) { return common::GameTexts::Language("Pet", key); }

// Gives a pointer to the message's single parameter, or null when the message carries another
// type. The type must match exactly: a message holding an int32_t asked for a bool gives null,
// with no conversion. Use the pointer only while the message is alive.
template <class T>
const T* Payload(CorvEventFrame::MsgBase& msg) {
    auto* m = dynamic_cast<MsgOneParam<T>*>(&msg);
    return m ? &m->Data() : nullptr;
}

// The pet a message carries; absent (logged) when it carries none.
PlayerPetPtr PetOf(CorvEventFrame::MsgBase& msg) {
    // A message may also carry an empty pet pointer. That comes back as null without a warning, so
    // callers see null in both cases and must handle it.
    if (const PlayerPetPtr* pet = Payload<PlayerPetPtr>(msg)) return *pet;
    engine::LogWarningF("Pad_Pet: message {} without its pet", msg.msgId);
    return nullptr;
}

// Both overloads skip an unset reference, so callers can pass template fields without testing
// them. This one takes game objects; the template below takes components and switches the object
// they sit on.
void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
template <class W>
void Show(const engine::Ref<W>& w, bool on) {
    if (w) w->gameObject()->SetActive(on);
}

// Gives 0 while there is no character data. A pet with id 12 then differs from the fighting pet,
// and its equip button is shown.
int32_t FightingPetId() {
    const RoleInfo* role = PlayerManager::characterInfo;
    return role ? role->PetUseId : 0;
}

void PlayClick() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}
}  // namespace

// ---------------------------------------------------------------- set-up

void Pad_Pet::Awake() {
    CORV_HOTFIX_HOOK(void, "__Pad_Pet__Awake_Void__Delegate", this);
    PadBase::Awake();
    needCallBackUrl = "openui_pet";
}

void Pad_Pet::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__Pad_Pet__InitGameObject_Void__Delegate", this);
    PadBase::InitGameObject();
    // A template with fewer toggles or dots than rows leaves those tabs out of the maps, or with
    // an empty reference. That is why later code looks tabs up with find and does not index the
    // maps.
    for (size_t i = 0; i < std::size(kTabs); ++i) {
        if (i < Toggles.size() && Toggles[i]) _childTog[kTabs[i].tab] = Toggles[i]->gameObject();
        if (i < LeftReds.size()) _redObjs[kTabs[i].tab] = LeftReds[i];
    }
    BindPages();
}

void Pad_Pet::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Pad_Pet__InitLanguage_Void__Delegate", this);
    PadBase::InitLanguage();
    if (Fixed_EquipLab) Fixed_EquipLab->SetText(PetText("EquipPet"));
    if (Fixed_LinkBtnLab) Fixed_LinkBtnLab->SetText(PetText("PetLink"));
    if (BookEnterBtnLab) BookEnterBtnLab->SetText(PetText("Illustrated"));
    if (SkillEnterBtnLab) SkillEnterBtnLab->SetText(PetText("SkillEnter"));
    if (HomeEnterBtnLab) HomeEnterBtnLab->SetText(PetText("HomeEnter"));
    if (WashEnterBtnLab) WashEnterBtnLab->SetText(PetText("WashEnter"));
    if (HelpBtnLab) HelpBtnLab->SetText(PetText("HelpWar"));
    // Each toggle carries its caption twice, one per look: the first child of its children 0 and 1.
    for (size_t i = 0; i < std::size(kTabs) && i < Toggles.size(); ++i) {
        if (!Toggles[i]) continue;
        engine::Ref<engine::Transform> t = Toggles[i]->transform();
        const std::string text = PetText(kTabs[i].caption);
        // Children or captions that are absent are skipped, so a toggle with a single look still
        // gets its one caption.
        for (int c = 0; c < 2 && c < t->childCount(); ++c) {
            engine::Ref<engine::Transform> look = t->GetChild(c);
            if (look->childCount() == 0) continue;
            if (auto label = look->GetChild(0)->gameObject()->GetComponent<UILabel>()) label->SetText(text);
        }
    }
}

void Pad_Pet::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__Pad_Pet__InitUiEvents_Void__Delegate", this);
    PadBase::InitUiEvents();
    engine::Ref<engine::Behaviour> self(this);
    // Unset buttons are skipped in the loop below, so a template may leave out any of these
    // without affecting the others.
    const std::pair<engine::Ref<UIButton>, const char*> buttons[] = {
        {EquipBtn, "OnClickEquip"},        {LinkBtn, "OnClickShowBook"}, {FamilyBtn, "OnClickFamily"},
        {HelpBtn, "OnClickHelpWar"},       {CloseBtn, "OnClickClose"},   {BookEnterBtn, "OnClickShowPetBook"},
        {SkillEnterBtn, "OnClickShowPetSkill"}, {HomeEnterBtn, "OnClickShowPetHome"},
        {WashEnterBtn, "OnClickShowPetWash"},   {SecondCloseBtn, "CloseSecondPanel"},
    };
    for (const auto& [button, method] : buttons)
        if (button) EventDelegate::Set(button->onClick, EventDelegate(self, method));
    // All tabs share one handler, which finds out from UIToggle::current which of them changed.
    for (const engine::Ref<UIToggle>& t : Toggles)
        if (t) EventDelegate::Set(t->onChange, EventDelegate(self, "LeftTogValueChange"));
    // The drag is listened for on the model bag's parent, not on the model, so the listener stays
    // in place when SetPetModel spawns another model.
    if (ModelBag && ModelBag->transform()->parent()) {
        engine::Ref<Pad_Pet> pad(this);
        UIEventListener::Get(ModelBag->transform()->parent()->gameObject())->onDrag =
            [pad](engine::Ref<engine::GameObject> go, engine::Vector2 delta) {
                if (pad) pad->OnDragObject(go, delta);
            };
    }
}

void Pad_Pet::Start() {
    CORV_HOTFIX_HOOK(void, "__Pad_Pet__Start_Void__Delegate", this);
    PadBase::Start();
    // Without the background sprite there is nothing to fit to the screen. AdjustBg takes a list
    // of widgets, hence the one-element vector, and gets an empty root reference when no UIRoot
    // exists.
    if (!SpeicalBg) return;
    std::vector<engine::Ref<UIWidget>> bgs{SpeicalBg.as<UIWidget>()};
    const auto roots = UIRoot::list();
    UIUtility::AdjustBg(roots.empty() ? engine::Ref<UIRoot>{} : roots.front(), &bgs);
}

void Pad_Pet::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_Pet__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    // Registers the panel for the PadPetEvents messages that ProcessEvent switches on.
    RegistMsgId<PadPetEvents>();
}

void Pad_Pet::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__Pad_Pet__OnDisable_Void__Delegate", this);
    HideBook();
    PadBase::OnDisable();
}

// ---------------------------------------------------------------- showing, tabs, messages

void Pad_Pet::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_Pet__ShowPad_Boolean_Void__Delegate", this, isShow);
    PadBase::ShowPad(isShow);
    // Hiding ends here: the help effect and the red dots are left as they are and brought up to
    // date on the next show.
    if (!isShow) return;
    PetData* data = PetData::Get();
    const bool wantEffect = data && data->ShowUiEffect;
    // An effect from an earlier show is removed once PetData no longer asks for it. An effectid of
    // 0 means that no effect is held, so it is reset to keep the same id from being destroyed
    // twice.
    if (!wantEffect && effectid > 0) {
        if (PadHost::DestroyEffect) PadHost::DestroyEffect(effectid);
        effectid = 0;
    }
    // The child count keeps effects from piling up over repeated shows: with 0 or 1 children under
    // the button the effect is requested, with 2 or more it is not.
    if (wantEffect && HelpBtn && HelpBtn->transform()->childCount() <= 1)
        effectid = UIUtility::DownLoadEffect("ui_huan", HelpBtn->transform(), engine::Vector3(60, 60, 60));
    CheckThisRedPoint();
}

// Lets every message through. A false result would make ProcessEvent drop the message before its
// own cases and before the pages see it.
bool Pad_Pet::OnBeforeProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(bool, "__Pad_Pet__OnBeforeProcessEvent_MsgBase_Boolean__Delegate", this, &msg);
    return true;
}

void Pad_Pet::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_Pet__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    // Messages that arrive while the panel is hidden are dropped, not queued, so whatever they
    // changed has to be read again from the data when the panel is shown.
    if (!IsShow() || !OnBeforeProcessEvent(msg)) return;
    switch (static_cast<Ev>(msg.msgId)) {
        case Ev::SetToggle:
            if (const int32_t* index = Payload<int32_t>(msg))
                SetCurrentToggle(*index);
            else
                engine::LogError("Pad_Pet: SetToggle without its tab index, ignored");
            break;
        case Ev::DeletePet: OpenPage(Tab::FEED); break;
        case Ev::RefreshFeed:
        case Ev::RefreshUpGrade:
        case Ev::RefreshUpStar: {
            // A pet no longer owned comes as none: the page shows its empty state.
            const PlayerPetPtr pet = PetOf(msg);
            CheckThisRedPoint();
            if (msg.msgId == uint16_t(Ev::RefreshFeed)) RefreshFeed(pet);
            else if (msg.msgId == uint16_t(Ev::RefreshUpGrade)) RefreshUplevel(pet);
            else RefreshUpStar(pet);
            // This leaves only the switch, so the pages still get the message below. Power, name,
            // model and side list keep their content, as there is no pet to draw them from.
            if (!pet) break;
            RefreshCombt(pet);
            RefreshRightPetInfo(pet);
            break;
        }
        case Ev::RefreshHandBook: CheckThisRedPoint(); RefreshHandBook(); break;
        case Ev::RefreshHomeList: CheckThisRedPoint(); RefreshHomeList(); break;
        case Ev::RefreshEquip: RefreshEquip(); break;
        case Ev::HideShowBg:
            if (const bool* show = Payload<bool>(msg)) {
                // The flag switches the bag's parent, so it does not disturb the bag's own active
                // state, which SetPetModel uses to hide the model when there is no pet.
                if (ModelBag && ModelBag->transform()->parent()) ModelBag->transform()->parent()->gameObject()->SetActive(*show);
                Show(bg, *show);
            } else {
                engine::LogError("Pad_Pet: HideShowBg without its flag, ignored");
            }
            break;
        default: break;
    }
    // Reached by every message that passed the first test, including ids without a case above, so
    // a page can react to a message that the panel itself ignores.
    RouteToPages(msg);
}

void Pad_Pet::LeftTogValueChange() {
    CORV_HOTFIX_HOOK(void, "__Pad_Pet__LeftTogValueChange_Void__Delegate", this);
    UIToggle* t = UIToggle::current;
    // A tab change concerns two toggles, the one switched off and the one switched on. Only the
    // one now on may open a page, and toggles of other groups are ignored.
    if (!t || !t->value() || t->group != kTabGroup) return;
    const std::string& name = t->gameObject()->name();
    // The current tab must be stored before OpenPage runs, because OpenPage and the pet selection
    // read _curTogEnum. A name that is in no row leaves the current tab unchanged.
    for (const TabRow& row : kTabs)
        if (name == row.toggle) _curTogEnum = row.tab;
    if (_curTogEnum == Tab::EXPEDITION) {
        if (PetData* data = PetData::Get()) {
            // Opening the expedition tab counts as having seen its notice. The flag is written
            // back only if it was set, which spares a write on each later visit.
            if (data->OnlyRed()) {
                data->SetOnlyRed(false);
                data->WriteToPlayerpre();
            }
            data->LevelRed = false;
        }
        // Hides the dot at once, without waiting for the next CheckThisRedPoint.
        if (auto it = _redObjs.find(Tab::EXPEDITION); it != _redObjs.end()) Show(it->second, false);
    }
    OpenPage(_curTogEnum);
}

void Pad_Pet::OpenPage(DevelopEnum tab) {
    CORV_HOTFIX_HOOK(void, "__Pad_Pet__OpenPage_DevelopEnum_Void__Delegate", this, tab);
    // Walks the tabs in row order, so pages after the opened one are hidden after it has been
    // shown. With LOFT, the three list pages are hidden first, then the home page is shown, then
    // the expedition page is hidden. HidePage must therefore not undo what an earlier row has
    // shown.
    for (const TabRow& row : kTabs) {
        if (row.tab != tab) {
            HidePage(row.tab);
            continue;
        }
        switch (_curTogEnum) {
            case Tab::FEED:
            case Tab::UPLEVEL:
            case Tab::UPSTAR: {
                Show(RightControl, true);
                // The three list pages share the side list. When it reports nothing to list, the
                // page is given no pet and shows its empty state; otherwise the list picks its
                // default entry.
                const bool listed = RightControl && RightControl->SetPetInfo(_curTogEnum == Tab::FEED, _curTogEnum);
                if (listed)
                    RightControl->SelectDefault();
                else
                    ShowListPagePet(_curTogEnum, nullptr, false);
                break;
            }
            case Tab::LOFT:
                Show(RightControl, false);
                ShowLoft(true);
                break;
            case Tab::EXPEDITION:
                Show(RightControl, false);
                ShowExpedition();
                break;
        }
    }
}

// ---------------------------------------------------------------- the selected pet

void Pad_Pet::SelectPet(PlayerPetPtr pet) {
    CORV_HOTFIX_HOOK(void, "__Pad_Pet__SelectPet_PlayerPetInfo_Void__Delegate", this, pet);
    // The hook above needs the parameter, so the move comes after it; from here on use SelectInfo,
    // as pet is empty. It also has to be stored before CheckThisRedPoint, which takes the handbook
    // dot from it.
    SelectInfo = std::move(pet);
    if (_curTogEnum == Tab::FEED || _curTogEnum == Tab::UPLEVEL || _curTogEnum == Tab::UPSTAR)
        ShowListPagePet(_curTogEnum, SelectInfo, false);
    CheckThisRedPoint();
    ShowPetInfo(SelectInfo);
}

void Pad_Pet::ShowPetInfo(const PlayerPetPtr& pet) {
    CORV_HOTFIX_HOOK(void, "__Pad_Pet__ShowPetInfo_PlayerPetInfo_Void__Delegate", this, pet);
    if (pet) {
        SetPetModel(pet->PetId);
        // Two ids are in play: PetId finds the configured model, while Id is the owned pet that is
        // compared with the fighting one. The button is hidden for the pet that already fights.
        Show(EquipBtn, FightingPetId() != pet->Id);
        const auto books = pet->GetOwnBookInfos();
        // The handbook link needs at least one owned book and a grade of 4 or more: grade 3 hides
        // it even with books.
        Show(LinkBtn, books && !books->empty() && pet->Grade > 3);
        if (PetName) PetName->SetText(pet->GetPetName());
        RefreshCombt(pet);
    } else {
        SetPetModel(0);
        Show(EquipBtn, false);
        Show(LinkBtn, false);
        if (PetName) PetName->SetText(PetText("NoPet"));
        if (Combpt) Combpt->SetText(std::string(kCombptColour) + "0");
    }
    SetSpecial(true);
}

void Pad_Pet::SetSpecial(bool plant) {
    CORV_HOTFIX_HOOK(void, "__Pad_Pet__SetSpecial_Boolean_Void__Delegate", this, plant);
    if (SpeicalBg) SpeicalBg->SetSpriteName(plant ? "plant.jpg" : "animal.jpg");
}

// Goes from the pet id to its order row, from there to STYLE, and from STYLE to the model row that
// is spawned. Ids below 1 mean no pet and only hide the bag.
void Pad_Pet::SetPetModel(int32_t petId) {
    CORV_HOTFIX_HOOK(void, "__Pad_Pet__SetPetModel_Int32_Void__Delegate", this, petId);
    if (!ModelBag) return;
    if (petId < 1) {
        ModelBag->gameObject()->SetActive(false);
        return;
    }
    ModelBag->gameObject()->SetActive(true);
    const T_base_pet_order* order = PetData::GetPetOrderData(petId);
    if (!order) return;
    const int32_t style = order->STYLE;
    // Compares styles, not pets, so two pets of one style share the spawned model. Hiding keeps
    // _lastId: after style 40, then no pet, then style 40 again, reactivating the bag is enough
    // and nothing is spawned.
    if (style == _lastId) return;
    const T_base_modelshowContainer* shows = LoadConfigManager::ModelShowContainer;
    const T_base_modelshow* show = shows ? shows->dic.Get(style) : nullptr;
    if (!show) return;
    ModelBag->AutoUsePos = true;
    ModelBag->SpawnNuiModel(ModelBag->transform(), *show);
    // A new model is a new child: the rotation is looked up on it again.
    _dragRotate = {};
    // Stored only after a spawn, so a style whose model row was not found is looked up again on
    // the next call.
    _lastId = style;
}

void Pad_Pet::OnDragObject(engine::Ref<engine::GameObject> go, engine::Vector2 delta) {
    CORV_HOTFIX_HOOK(void, "__Pad_Pet__OnDragObject_GameObject_Vector2_Void__Delegate", this, go, delta);
    if (!ModelBag || ModelBag->transform()->childCount() < 1) return;
    // The rotation component is fetched on the first drag and kept until SetPetModel spawns
    // another model. Child 0 of the bag is taken to be the model, and the component is added if
    // the model has none.
    if (!_dragRotate) {
        engine::Ref<engine::GameObject> model = ModelBag->transform()->GetChild(0)->gameObject();
        _dragRotate = model->GetComponent<UIDragRotation>();
        if (!_dragRotate) _dragRotate = model->AddComponent<UIDragRotation>();
    }
    // The model gets a third of the pointer movement: a drag of 30 by 6 is passed on as 10 by 2.
    if (_dragRotate) _dragRotate->OnDragObject(engine::Vector2(delta.x / 3.0f, delta.y / 3.0f));
}

// ---------------------------------------------------------------- red dots and refreshes

void Pad_Pet::CheckThisRedPoint() {
    CORV_HOTFIX_HOOK(void, "__Pad_Pet__CheckThisRedPoint_Void__Delegate", this);
    PetData* data = PetData::Get();
    if (!data) return;
    // Must run before data->Red is read below, since the dots are taken from that state. Without
    // PetData the method has already returned, and the dots stay as they were.
    data->CheckAllRedPoint();
    const bool suitable = !data->GetSuitPet(false).empty();
    // Level-up and star-up are offered only when GetSuitPet returns at least one pet; otherwise
    // their tabs disappear.
    for (Tab tab : {Tab::UPLEVEL, Tab::UPSTAR})
        if (auto it = _childTog.find(tab); it != _childTog.end()) Show(it->second, suitable);
    const PetRed& red = data->Red;
    // Keys 0, 1 and 2 stand for the feed, level-up and star-up tabs, like their enum values. The
    // key is tested before At, so a missing entry simply means no dot. Home and expedition have
    // flags of their own.
    auto tabRed = [&red](int32_t key) { return red.PetReds.ContainsKey(key) && red.PetReds.At(key).CanRed(); };
    const std::pair<Tab, bool> reds[] = {{Tab::FEED, tabRed(0)},        {Tab::UPLEVEL, tabRed(1)},
                                         {Tab::UPSTAR, tabRed(2)},      {Tab::LOFT, red.Loft},
                                         {Tab::EXPEDITION, red.Expecditon}};
    for (const auto& [tab, on] : reds)
        if (auto it = _redObjs.find(tab); it != _redObjs.end()) Show(it->second, on);
    // The grid is laid out again after the two tabs were switched, so that the remaining tabs
    // close the gap or make room. It is reached through the level-up toggle's parent; if that has
    // no grid, nothing moves.
    if (auto it = _childTog.find(Tab::UPLEVEL); it != _childTog.end() && it->second)
        if (engine::Ref<engine::Transform> holder = it->second->transform()->parent())
            if (auto grid = holder->gameObject()->GetComponent<UIGrid>()) grid->Reposition();
    Show(HandBookRed, SelectInfo && SelectInfo->HandBoolCanShowRed());
    Show(HelpRed, red.HasRecPet());
}

void Pad_Pet::RefreshCombt(const PlayerPetPtr& pet) {
    CORV_HOTFIX_HOOK(void, "__Pad_Pet__RefreshCombt_PlayerPetInfo_Void__Delegate", this, pet);
    // Does nothing without a pet; the "0" for that case is written by ShowPetInfo.
    if (Combpt && pet) Combpt->SetText(std::string(kCombptColour) + UIUtility::GetHeadWord(pet->GetCompt(), "sq"));
}

void Pad_Pet::RefreshRightPetInfo(const PlayerPetPtr& pet) {
    CORV_HOTFIX_HOOK(void, "__Pad_Pet__RefreshRightPetInfo_PlayerPetInfo_Void__Delegate", this, pet);
    if (!pet) return;
    if (RightControl) {
        RightControl->RefreshDefault(pet);
        RightControl->RefreshAllRed(_curTogEnum);
    }
    // The refreshed pet replaces the selected one, so later clicks and dots work with the new
    // data. The equip and link buttons are not touched here; RefreshEquip handles the first.
    SelectInfo = pet;
    if (PetName) PetName->SetText(pet->GetPetName());
    SetPetModel(pet->PetId);
}

void Pad_Pet::RefreshEquip() {
    CORV_HOTFIX_HOOK(void, "__Pad_Pet__RefreshEquip_Void__Delegate", this);
    if (SelectInfo) Show(EquipBtn, FightingPetId() != SelectInfo->Id);
}

// ---------------------------------------------------------------- buttons

void Pad_Pet::OnClickEquip() {
    CORV_HOTFIX_HOOK(void, "__Pad_Pet__OnClickEquip_Void__Delegate", this);
    if (SelectInfo) {
        // The pet is put on through the bag item that carries its id, so that item is searched for
        // first, and the first match is taken.
        BagItemPtr item;
        for (const auto& [key, bagItem] : BagPacks::Instance().BagItemPackIndexs)
            if (bagItem && bagItem->PetId == SelectInfo->Id) {
                item = bagItem;
                break;
            }
        // An item without configuration gets position 0. Both 0 and -1 mean that there is nowhere
        // to wear it, and the click ends in the tip below, as it does when no pet is selected or
        // no item is found.
        const int32_t pos = item && item->ItemConfig ? EquipConst::GetEquipSvrPosBySubType(item->ItemConfig->SUB_TYPE) : 0;
        if (item && pos != 0 && pos != -1) {
            // The order of the two sends matters: for position 18 the pet message goes out before
            // the item is put on. For any other position only the put-on message is sent. The
            // equip button is not changed here; it follows when RefreshEquip arrives.
            if (pos == kPetEquipPos && item->PetId > 0) CServicesPet::SendPutFeedMsg(1, SelectInfo->Id);
            CServicesEquipment::SendEquipmentPutOn(item->PlayerBackpackID, pos, 0);
            PlayClick();
            return;
        }
    }
    // A pet that lives in the pet home has no bag item, so it cannot fight from here.
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(PetText("CanNotEquipInHouse"), PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
    PlayClick();
}

void Pad_Pet::OnClickShowBook() {
    CORV_HOTFIX_HOOK(void, "__Pad_Pet__OnClickShowBook_Void__Delegate", this);
    if (SelectInfo) ShowHandBook(true);
}

void Pad_Pet::OnClickShowPetBook() {
    CORV_HOTFIX_HOOK(void, "__Pad_Pet__OnClickShowPetBook_Void__Delegate", this);
    // The cast to the common page base lets one ShowSecondPage serve the four buttons, although
    // their pages are of different types.
    ShowSecondPage(Book.as<PageBase>());
    PlayClick();
}

void Pad_Pet::OnClickShowPetSkill() {
    CORV_HOTFIX_HOOK(void, "__Pad_Pet__OnClickShowPetSkill_Void__Delegate", this);
    ShowSecondPage(PetSkill.as<PageBase>());
    PlayClick();
}

void Pad_Pet::OnClickShowPetHome() {
    CORV_HOTFIX_HOOK(void, "__Pad_Pet__OnClickShowPetHome_Void__Delegate", this);
    ShowSecondPage(PetLoft.as<PageBase>());
    PlayClick();
}

void Pad_Pet::OnClickShowPetWash() {
    CORV_HOTFIX_HOOK(void, "__Pad_Pet__OnClickShowPetWash_Void__Delegate", this);
    ShowSecondPage(PetWash.as<PageBase>());
    PlayClick();
}

void Pad_Pet::OnClickHelpWar() {
    CORV_HOTFIX_HOOK(void, "__Pad_Pet__OnClickHelpWar_Void__Delegate", this);
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowPetHelp(true, 0);
    // Cleared so that the next ShowPad does not request the effect again.
    if (PetData* data = PetData::Get()) data->ShowUiEffect = false;
    if (effectid > 0 && PadHost::DestroyEffect) PadHost::DestroyEffect(effectid);
    // Reset even if no destroy callback is set, so ShowPad will not treat the old id as a live
    // effect.
    effectid = 0;
}

void Pad_Pet::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__Pad_Pet__OnClickClose_Void__Delegate", this);
    ShowPad(false);
}

void Pad_Pet::OnClickFamily() {
    // The family has nothing behind it yet (scripts may give it something through the slot): a
    // tap says so rather than nothing at all.
    CORV_HOTFIX_HOOK(void, "__Pad_Pet__OnClickFamily_Void__Delegate", this);
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(common::GameTexts::Language("PetHelp", "NotOpen"), PopTipMsgType::SYSMSG_TYPE_MIDMSG,
                                TipType::TYPE_NONE, 0);
    PlayClick();
}

void Pad_Pet::CloseSecondPanel() {
    CORV_HOTFIX_HOOK(void, "__Pad_Pet__CloseSecondPanel_Void__Delegate", this);
    // Hides only the surrounding panel; the page inside is not told, and the tab page underneath
    // is left as it is.
    Show(SecondPanel, false);
}
