/*
 * Runs the partner page: it builds one tab per partner sub type, draws the selected partner's
 * model, attributes, costs and skills, and sends the activate, level-up, fight and rest requests.
 * SetCentreLeftPartnerInfo stores the selected entry, and the drawing and click methods read it
 * back through Selected. The cost methods leave their verdict in canUp and the two missing-item
 * ids, which the activate and level-up clicks use to choose between a request and a tip. Clicks do
 * not alter the records; SetInfo and UpDateRight fetch the current ones from NewPartnerData and
 * redraw.
 */
#include "features/partner/pages/MarryPartnerPage.h"

#include <algorithm>
#include <string>

#include "common/DebugTrace.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_modelshow.h"
#include "config/tables/T_base_partner.h"
#include "config/tables/T_base_partner_pro.h"
#include "config/tables/T_base_skill_icon.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/marry/MarryData.h"
#include "features/marry/MarryRed.h"
#include "features/partner/CServicesPartner.h"
#include "features/partner/NewPartnerData.h"
#include "features/partner/PartnerDataExtend.h"
#include "features/partner/PartnerRed.h"
#include "features/partner/pages/NormalItem.h"
#include "features/partner/pages/PartnerChair.h"
#include "features/partner/pages/PartnerRightTog.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "items/BaseItemInfo.h"
#include "ui/GUIManager.h"
#include "ui/GuiModelBag.h"
#include "ui/PadBase.h"
#include "ui/PadDataManager.h"
#include "ui/UIDragRotation.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "ui/utility/UIConst.h"
#include "ui/widgets/AttUiControl.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISlider.h"
#include "uikit/UISprite.h"
#include "uikit/UITable.h"
#include "world/effects/audio/AudioManager.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
CORV_TYPE(MarryPartnerPage, PageBase, Field("Father", &MarryPartnerPage::Father),
          Field("HelpTipBtn", &MarryPartnerPage::HelpTipBtn), Field("model", &MarryPartnerPage::model),
          Field("skillGo", &MarryPartnerPage::skillGo), Field("titleLabel", &MarryPartnerPage::titleLabel),
          Field("TweenTransfrom", &MarryPartnerPage::TweenTransfrom), Field("TweenObj", &MarryPartnerPage::TweenObj),
          Field("Table", &MarryPartnerPage::Table), Field("activeBtn", &MarryPartnerPage::activeBtn),
          Field("upLevelBtn", &MarryPartnerPage::upLevelBtn), Field("AutoBtn", &MarryPartnerPage::AutoBtn),
          Field("ComptLab", &MarryPartnerPage::ComptLab), Field("AttGrid", &MarryPartnerPage::AttGrid),
          Field("AttContrl", &MarryPartnerPage::AttContrl), Field("DownTitle", &MarryPartnerPage::DownTitle),
          Field("InitAciveLab", &MarryPartnerPage::InitAciveLab),
          Field("ActiveOpenObj", &MarryPartnerPage::ActiveOpenObj), Field("ActiveTips", &MarryPartnerPage::ActiveTips),
          Field("MyLockIcon", &MarryPartnerPage::MyLockIcon), Field("MyLockLab", &MarryPartnerPage::MyLockLab),
          Field("MateLockIocn", &MarryPartnerPage::MateLockIocn), Field("MateLockLab", &MarryPartnerPage::MateLockLab),
          Field("AddLab", &MarryPartnerPage::AddLab), Field("AcitveBagitemGrid", &MarryPartnerPage::AcitveBagitemGrid),
          Field("UpLevelObj", &MarryPartnerPage::UpLevelObj),
          Field("UpLevelBagitemGrid", &MarryPartnerPage::UpLevelBagitemGrid),
          Field("DownItem", &MarryPartnerPage::DownItem), Field("LearnSkillTip", &MarryPartnerPage::LearnSkillTip),
          Field("Maxgo", &MarryPartnerPage::Maxgo), Field("chuZhanBtn", &MarryPartnerPage::chuZhanBtn),
          Field("restBtn", &MarryPartnerPage::restBtn), Field("Slider", &MarryPartnerPage::Slider),
          Field("SliderLab", &MarryPartnerPage::SliderLab), Field("GradeLab", &MarryPartnerPage::GradeLab),
          Field("uiLabel", &MarryPartnerPage::uiLabel));

namespace {
// The partner's top level, whatever the growth table holds.
constexpr int32_t kTopLevel = 10;
// CreateCostSlots tops each cost grid up to this many children. A cost of more items is cut to the
// slots found, and FillCostSlots logs a warning.
constexpr int32_t kCostSlots = 3;
// Delay between the rest requests and the fight request that one click in OnClickChuZhanPartner
// sends.
constexpr int32_t kFightDelayFrames = 15;

std::string T(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }

// This helper and the two Show overloads ignore an unset widget, so the drawing methods can call
// them without testing each field.
void Label(const engine::Ref<UILabel>& l, std::string text) {
    if (l) l->SetText(std::move(text));
}
template <class W>
void Show(const engine::Ref<W>& w, bool on) {
    if (w) w->gameObject()->SetActive(on);
}
void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
void PopTip(const std::string& text) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}
void HelpTip(const std::string& text, engine::Vector3 at) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowHelpTip(text, true, at);
}
// Adapts a page method without arguments to the listener's signature by dropping the clicked
// object. It needs a widget with gameObject(), which is why InitUiEvents binds the fight and rest
// buttons by hand.
template <class W>
void BindClick(const engine::Ref<W>& w, engine::Ref<MarryPartnerPage> self, void (MarryPartnerPage::*f)()) {
    if (!w) return;
    UIEventListener::Get(w->gameObject())->onClick = [self, f](engine::Ref<engine::GameObject>) {
        if (MarryPartnerPage* p = self.get()) (p->*f)();
    };
}
MarryData* Marry() { return PadDataManager::Get<MarryData>("Pad_MarryData"); }
// Null when the growth table is not loaded, and callers treat null as having no row for that
// level. The id comes first here, while the table's attribute and cost lookups take the level
// first; both are int32_t, so a swap would compile.
const T_base_partner_pro* GrowthRow(int32_t id, int32_t level) {
    const auto* pro = LoadConfigManager::PartnerProContainer;
    return pro ? pro->GetPartnerUp(id, level) : nullptr;
}
// A new list: the table's own lists stay as they are.
std::vector<ConfigStringDataBase> LevelPros(int32_t level, int32_t id) {
    std::vector<ConfigStringDataBase> out;
    const auto* pro = LoadConfigManager::PartnerProContainer;
    if (!pro) return out;
    // Two sources are joined, first GetPros and then GetPartnerPros. Either may be null and then
    // adds nothing, so an empty result means that neither has attributes for this level.
    if (const auto* a = pro->GetPros(level, id)) out.insert(out.end(), a->begin(), a->end());
    if (const auto* b = pro->GetPartnerPros(level, id)) out.insert(out.end(), b->begin(), b->end());
    return out;
}
// The items of the groups and the first one the player holds too few of (0 when none).
bool HasItems(const std::vector<ConfigStringDataBase>* groups, int32_t& shortId) {
    // The parsed items own the objects and raw only borrows them, so items must stay alive until
    // the check returns. A missing item list is passed on as null and not as an empty vector.
    auto items = UIUtility::GetItemByString(groups);
    std::vector<BaseItemInfo*> raw;
    if (items)
        for (auto& it : *items) raw.push_back(it.get());
    return UIUtility::HasEngouchItem(items ? &raw : nullptr, &shortId);
}
// The stage is printed as it is and the level goes through LockHearts: stage 3 and level 25 give 3
// with the grade word, then 2 with the level word.
std::string LockText(int32_t stage, int32_t level) {
    return std::string(UIConst::Font_C8) + std::to_string(stage) + T("common", "Grade") +
           std::to_string(MarryPartnerPage::LockHearts(level)) + T("common", "level");
}
}  // namespace

int32_t MarryPartnerPage::LockHearts(int32_t level) {
    CORV_HOTFIX_HOOK(int32_t, "__MarryPartnerPage__LockHearts_Int32_Int32__Delegate", nullptr, level);
    // Ten levels make one step, counted from level 1: levels 1 to 10 give 0, 11 gives 1, 25 gives
    // 24 / 10 = 2, and 101 or more stays at 10. Level 0 also gives 0, because -1 / 10 truncates to
    // zero.
    return std::clamp((level - 1) / 10, 0, 10);
}

void MarryPartnerPage::ClickSound() {
    CORV_HOTFIX_HOOK(void, "__MarryPartnerPage__ClickSound_Void__Delegate", nullptr);
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}

// Borrowed from the selected entry, and null when nothing is selected or the entry has no record.
// Methods ask again each time instead of storing the pointer, since SetInfo can give the entry
// another record.
PartnerDataExtend* MarryPartnerPage::Selected() const {
    CORV_HOTFIX_HOOK(PartnerDataExtend*, "__MarryPartnerPage__Selected_Object__Delegate", this);
    return curSelePartnerChair ? curSelePartnerChair->PartnerData() : nullptr;
}

void MarryPartnerPage::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__MarryPartnerPage__InitUiEvents_Void__Delegate", this);
    // Held by value in every listener, because clicks and drags arrive long after this method has
    // returned. Assigning onClick and onDrag replaces an earlier listener, so a second run does
    // not make a click fire twice.
    engine::Ref<MarryPartnerPage> self(this);
    BindClick(HelpTipBtn, self, &MarryPartnerPage::OnClickHelpTip);
    BindClick(activeBtn, self, &MarryPartnerPage::OnClickActive);
    BindClick(upLevelBtn, self, &MarryPartnerPage::OnClickUpLeve);
    BindClick(AutoBtn, self, &MarryPartnerPage::OnClickAutoLevel);
    if (chuZhanBtn)
        UIEventListener::Get(chuZhanBtn)->onClick = [self](engine::Ref<engine::GameObject>) {
            if (self) self->OnClickChuZhanPartner();
        };
    if (restBtn)
        UIEventListener::Get(restBtn)->onClick = [self](engine::Ref<engine::GameObject>) {
            if (self) self->OnClickRestPartner();
        };
    if (model)
        UIEventListener::Get(model->gameObject())->onDrag = [self](engine::Ref<engine::GameObject> go,
                                                                   engine::Vector2 d) {
            if (self) self->OnDragObject(go, d);
        };
}

void MarryPartnerPage::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__MarryPartnerPage__InitLanguage_Void__Delegate", this);
    // A label's position in the list picks its text: the third label gets uiLabel_2. Reordering
    // the list therefore moves the texts.
    for (size_t i = 0; i < uiLabel.size(); ++i) Label(uiLabel[i], T("Partner", "uiLabel_" + std::to_string(i)));
}

void MarryPartnerPage::ShowPage(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__MarryPartnerPage__ShowPage_Boolean_Void__Delegate", this, isShow);
    PageBase::ShowPage(isShow);
    // Hiding ends with the base class's work. Showing depends on the order below: the cost slots
    // must exist before SetPartnerPanel selects a partner and fills them, and the tabs must exist
    // before UpdateRightRed can mark them.
    if (!isShow) return;
    InitPage();
    SetPartnerPanel();
    UpdateRightRed();
}

void MarryPartnerPage::CreateCostSlots(const engine::Ref<UIGrid>& grid, std::vector<engine::Ref<NormalItem>>& slots) {
    CORV_HOTFIX_HOOK(void, "__MarryPartnerPage__CreateCostSlots_Object_List_Void__Delegate", this, grid, slots);
    if (!grid) return;
    const engine::Ref<engine::Transform> parent = grid->transform();
    // Children already in the grid count towards the three, so a grid that starts with one gets
    // two copies.
    while (DownItem && parent->childCount() < kCostSlots) {
        engine::Ref<engine::GameObject> copy = UIUtility::InstantiateShown(DownItem, parent);
        // Without this exit a failed copy would leave the child count unchanged and the loop would
        // never end.
        if (!copy) break;
        // The copy is already a child at this point, so subtracting one names it by its own index:
        // the second child is called 1.
        copy->SetName(std::to_string(parent->childCount() - 1));
        copy->SetActive(false);
    }
    grid->Reposition();
    // Collected from the grid after the loop, so slots that were there before are listed together
    // with the copies.
    slots = grid->gameObject()->GetComponentsInChildren<NormalItem>(true);
}

void MarryPartnerPage::InitPage() {
    CORV_HOTFIX_HOOK(void, "__MarryPartnerPage__InitPage_Void__Delegate", this);
    // The setup belongs to the first showing. The flag is cleared at the end, and later calls
    // return here without creating slots or writing the fixed labels again.
    if (!_first) return;
    PageBase::InitPage();
    CreateCostSlots(UpLevelBagitemGrid, _upLevelCostItem);
    CreateCostSlots(AcitveBagitemGrid, _activeCostItem);
    InitLanguage();
    if (AttContrl) AttContrl->Colors = {std::string(UIConst::Font_C6), std::string(UIConst::Font_C7)};
    _first = false;
}

void MarryPartnerPage::SetPartnerPanel() {
    CORV_HOTFIX_HOOK(void, "__MarryPartnerPage__SetPartnerPanel_Void__Delegate", this);
    NewPartnerData* data = NewPartnerData::Instance();
    // With no records yet, or no tab parent, the existing tabs and the selection stay untouched.
    if (!data || data->TypePartnerDic().Count() == 0 || !TweenTransfrom) return;
    const auto& types = data->TypePartnerDic();
    // Both flags are members, which a tab can reach through marrPartnerPage while it fills.
    // SetSelectTog concerns a single tab and is cleared after each one; SetSelectDetail is looked
    // at once all tabs are filled.
    SetSelectDetail = true;
    SetSelectTog = false;
    // Tabs from an earlier, longer list are hidden and kept for reuse. With five children and
    // three sub types, children 3 and 4 are switched off.
    for (int i = 0; i < TweenTransfrom->childCount(); ++i)
        if (i >= int(types.Count())) TweenTransfrom->GetChild(i)->gameObject()->SetActive(false);
    index = 0;
    _partnerRightTog.clear();
    for (const auto& [subType, records] : types) {
        engine::Ref<engine::GameObject> tabGo;
        // An existing child is reused before a new one is copied, so showing the page again does
        // not add tabs without end. The name counter is separate from index and keeps counting
        // across calls.
        if (index < TweenTransfrom->childCount()) {
            tabGo = TweenTransfrom->GetChild(index)->gameObject();
            if (!tabGo->activeSelf()) tabGo->SetActive(true);
        } else if (TweenObj) {
            tabGo = UIUtility::InstantiateShown(TweenObj, TweenTransfrom);
            if (tabGo) tabGo->SetName(std::to_string(_nameIndex++));
        }
        engine::Ref<PartnerRightTog> tab = tabGo ? tabGo->GetComponent<PartnerRightTog>() : engine::Ref<PartnerRightTog>();
        if (!tab) continue;
        // The tab needs its page before SetChild, because an entry can be selected while the tab
        // is still filling and the page then has to draw it.
        tab->marrPartnerPage = engine::Ref<MarryPartnerPage>(this);
        _partnerRightTog.push_back(tab);
        tab->SetChild(records);
        tab->SetChilScale(SetSelectTog);
        SetSelectTog = false;
        tab->SetTitle(static_cast<int32_t>(subType));
        ++index;
    }
    // If the flag still stands after all tabs are filled, the first entry of the first tab becomes
    // the selection and that tab is opened, so the detail area has a partner to show.
    if (SetSelectDetail && !_partnerRightTog.empty()) {
        const engine::Ref<PartnerRightTog>& first = _partnerRightTog.front();
        if (!first->ChairList.empty() && first->ChairList.front()) first->ChairList.front()->Select();
        first->SetChilScale(true);
    }
}

void MarryPartnerPage::UpdateRightRed() {
    CORV_HOTFIX_HOOK(void, "__MarryPartnerPage__UpdateRightRed_Void__Delegate", this);
    NewPartnerData* data = NewPartnerData::Instance();
    MarryData* marry = Marry();
    if (!data) return;
    // Without marriage data there is no dot record; the loop still runs and sets every tab's dot
    // to off.
    const PartnerRed* reds = marry ? marry->MarryRed.PartnerReds.get() : nullptr;
    size_t tab = 0;
    // Tabs and sub types are matched by position, which relies on SetPartnerPanel having walked
    // the same map in the same order. The loop ends early when there are fewer tabs than sub
    // types.
    for (const auto& [subType, records] : data->TypePartnerDic()) {
        (void)records;
        if (tab >= _partnerRightTog.size()) break;
        PartnerRightTog* tog = _partnerRightTog[tab++].get();
        if (!tog) continue;
        const PartnerRed::IdRed* map = reds ? reds->RedDic.Find(static_cast<int32_t>(subType)) : nullptr;
        const bool on = map && PartnerRed::CheckListRed(*map);
        tog->SetRed(on);
        // A map in which no flag is true is passed as null, so the tab sees it exactly like a
        // missing map.
        tog->SetChildRed(on ? map : nullptr);
    }
}

void MarryPartnerPage::SetCentreLeftPartnerInfo(engine::Ref<PartnerChair> entry) {
    CORV_HOTFIX_HOOK(void, "__MarryPartnerPage__SetCentreLeftPartnerInfo_PartnerChair_Void__Delegate", this, entry);
    // Cleared before the new partner is drawn, since UpdatePartnerInfo does not hide every widget
    // in every case. Maxgo, for example, is only ever switched on there, and would stay visible
    // when moving from a partner at the top level to a lower one.
    Show(activeBtn, false);
    Show(upLevelBtn, false);
    Show(Maxgo, false);
    Show(ActiveTips, false);
    Show(UpLevelObj, false);
    Show(AutoBtn, false);
    // Must be stored before the lines below, which reach the partner through Selected.
    curSelePartnerChair = entry;
    if (const PartnerDataExtend* rec = Selected(); rec && rec->partnerData) CreatPartnerMode(rec->partnerData->STYLE);
    UpdatePartnerInfo();
}

void MarryPartnerPage::CreatPartnerMode(int32_t style) {
    CORV_HOTFIX_HOOK(void, "__MarryPartnerPage__CreatPartnerMode_Int32_Void__Delegate", this, style);
    const auto* shows = LoadConfigManager::ModelShowContainer;
    const T_base_modelshow* row = shows ? shows->GetModelShow(style) : nullptr;
    // Tested before DestroyOld, so a style without a model row leaves the model on display alone.
    if (!row || !model) return;
    model->DestroyOld();
    // The spawn reports back through a callback, which therefore holds its own reference to the
    // page and tests it.
    engine::Ref<MarryPartnerPage> self(this);
    model->SpawnNuiModel(model->transform(), row->ID, float(row->UISCALE), float(row->BOSS_ROT), {},
                         float(row->BOSS_HEIGHT), float(row->BOSS_WITDH),
                         [self](int guid, engine::Ref<engine::GameObject> go, const std::string&) {
                             if (self) self->OnLoadAssetSuccess(guid, go);
                         });
}

void MarryPartnerPage::OnLoadAssetSuccess(int32_t guid, engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__MarryPartnerPage__OnLoadAssetSuccess_Int32_GameObject_Void__Delegate", this, guid, go);
    (void)guid, (void)go;
}

void MarryPartnerPage::OnDragObject(engine::Ref<engine::GameObject> go, engine::Vector2 delta) {
    CORV_HOTFIX_HOOK(void, "__MarryPartnerPage__OnDragObject_GameObject_Vector2_Void__Delegate", this, go, delta);
    (void)go;
    if (!model || model->transform()->childCount() == 0) return;
    engine::Ref<engine::GameObject> first = model->transform()->GetChild(0)->gameObject();
    // Fetched again on every drag because selecting another partner replaces the model; a
    // component kept from an earlier drag could belong to the destroyed one.
    _dragRotate = first->GetComponent<UIDragRotation>();
    if (!_dragRotate) _dragRotate = first->AddComponent<UIDragRotation>();
    if (_dragRotate) _dragRotate->OnDragObject(delta);
}

void MarryPartnerPage::UpdatePartnerInfo() {
    CORV_HOTFIX_HOOK(void, "__MarryPartnerPage__UpdatePartnerInfo_Void__Delegate", this);
    PartnerDataExtend* rec = Selected();
    if (!rec) return;
    const std::string grade = T("common", "Grade");
    Label(InitAciveLab, "");
    // May be null. It is used below only to compare the experience at the top level, and SetSlider
    // looks the row up for itself.
    const T_base_partner_pro* row = GrowthRow(rec->PartnerID, rec->Level);
    // An entry is selected while its tab fills, before its own name label is written: an empty
    // name label gives way to the partner's name text.
    const std::string entryName =
        curSelePartnerChair->PartnerName ? curSelePartnerChair->PartnerName->text() : std::string();
    Label(titleLabel, entryName.empty() ? T("PartnerName", std::to_string(rec->PartnerID)) : entryName);
    // An instance id below 1 means that the server has not activated this partner. That case shows
    // the activation conditions and cost, and the other shows the level-up controls or the maximum
    // mark.
    if (rec->SolePartnerID < 1) {
        Label(DownTitle, T("Partner", "activeState_0"));
        Show(UpLevelObj, false);
        const PartnerActiveInfo* info = nullptr;
        // Points at the data object's single result, which another CheckIsActive call would
        // overwrite, so everything needed is read from it within this branch.
        if (NewPartnerData* data = NewPartnerData::Instance()) info = &data->CheckIsActive(rec->PartnerID);
        // Stands in when there is no data object: an empty tip, no stage, no level and no cost,
        // which leads into the first case below.
        const PartnerActiveInfo none;
        if (!info) info = &none;
        Label(ActiveTips, info->ErrTip);
        Show(ActiveOpenObj, info->Level > 0 || info->Stage > 0);
        if (info->Level < 1 && info->Stage < 1) {
            canUp = false;
            activeNotEnoughItemId = 0;
            Label(InitAciveLab, std::string(UIConst::Font_C6) + T("Partner", "lastIsMax"));
        } else {
            const RoleInfo* role = PlayerManager::characterInfo;
            // The mate's icon is the counterpart of the player's own: sex 0 shows sex_0 for the
            // player and sex_1 for the mate, and any other value shows sex_0 for the mate. Without
            // role data the player counts as 0.
            const int32_t sex = role ? role->sex : 0;
            if (MyLockIcon) MyLockIcon->SetSpriteName("sex_" + std::to_string(sex));
            Label(MyLockLab, LockText(role ? role->MarryUpStage : 0, role ? role->MarryUpLevel : 0));
            if (MateLockIocn) MateLockIocn->SetSpriteName(std::string("sex_") + (sex == 0 ? "1" : "0"));
            const MarryData* marry = Marry();
            Label(MateLockLab, LockText(marry ? marry->MateStage : 0, marry ? marry->MateLevel : 0));
            // The cost groups belong to the partner table and may be null; the callee copies them
            // and treats null as an empty cost.
            SetAcitveCostItem(info->ItemStr);
            Label(AddLab, info->ItemStr ? std::string(UIConst::Font_C6) + T("Partner", "AddLab") : std::string());
        }
        Show(ActiveTips, true);
        Show(activeBtn, true);
    } else {
        Show(activeBtn, false);
        Label(DownTitle, T("Partner", "activeState_1"));
        // Only this partner's own level-up cost decides: an earlier partner's activation check
        // must not leave the flag set.
        canUp = false;
        activeNotEnoughItemId = 0;
        // Below level 10 a partner can always gain levels. At level 10 the row's EXP decides: with
        // EXP 500, 499 still shows the level-up controls and 500 shows Maxgo. Level 10 without a
        // growth row counts as finished.
        const bool below = rec->Level < kTopLevel || (row && rec->exp < row->EXP);
        if (below) {
            Show(UpLevelObj, true);
            Show(upLevelBtn, true);
            Show(AutoBtn, true);
            Show(ActiveOpenObj, false);
            Show(ActiveTips, false);
        } else {
            Show(Maxgo, true);
            Show(UpLevelObj, false);
            Show(activeBtn, false);
            Show(upLevelBtn, false);
            Show(AutoBtn, false);
            Show(ActiveOpenObj, false);
        }
    }
    Label(GradeLab, std::to_string(rec->Level) + grade);
    // Also judges the level-up cost, so for an activated partner it has to come after canUp has
    // been cleared above.
    SetPro();
    SetSlider();
    SetState();
    SetSkillData();
}

void MarryPartnerPage::SetPro() {
    CORV_HOTFIX_HOOK(void, "__MarryPartnerPage__SetPro_Void__Delegate", this);
    PartnerDataExtend* rec = Selected();
    if (!rec) return;
    // A partner still at level 0 is shown with the figures of level 1, and the increase is then
    // the step from level 1 to 2.
    const int32_t level = rec->Level == 0 ? 1 : rec->Level;
    const std::vector<ConfigStringDataBase> current = LevelPros(level, rec->PartnerID);
    const std::vector<ConfigStringDataBase> next = LevelPros(level + 1, rec->PartnerID);
    if (NewPartnerData* data = NewPartnerData::Instance()) Label(LearnSkillTip, data->GetNextSkillTip(level, rec->PartnerID));
    const auto* pro = LoadConfigManager::PartnerProContainer;
    // Without a growth table the cost is passed as null, which empties the cost slots.
    SetUpLevelCostItem(pro ? pro->GetCostItem(level, rec->PartnerID) : nullptr);
    const UIUtility::AttMap cur = UIUtility::GetAtt(&current, 1000);
    Label(ComptLab, T("common", "Compt") + " :" + std::to_string(UIUtility::GetCpmbpt(&cur)));
    UIUtility::AttMap inc;
    // The increase starts as the next level's values, from which the current ones are taken: 120
    // now and 150 next leaves 30. An attribute that first appears at the next level keeps its full
    // value.
    if (!next.empty()) {
        inc = UIUtility::GetAtt(&next, 1000);
        for (const auto& [id, value] : cur)
            if (float* n = inc.Find(id)) *n -= value;
    } else {
        // There is no next level to compare with, so each current attribute gets an explicit
        // increase of zero.
        for (const auto& [id, value] : cur) {
            (void)value;
            inc.Set(id, 0.0f);
        }
    }
    if (AttContrl) UIUtility::SetAttUiControl(&cur, &inc, *AttContrl, false, true);
    if (AttGrid) AttGrid->Reposition();
}

void MarryPartnerPage::SetSlider() {
    CORV_HOTFIX_HOOK(void, "__MarryPartnerPage__SetSlider_Void__Delegate", this);
    PartnerDataExtend* rec = Selected();
    if (!rec) return;
    const T_base_partner_pro* row = GrowthRow(rec->PartnerID, rec->Level);
    if (!row) return;
    // A row without experience to gather shows an empty bar.
    if (Slider) Slider->SetValue(row->EXP > 0 ? float(rec->exp) / float(row->EXP) : 0.0f);
    // With exp 30 and EXP 120 the bar above stands at 0.25 and this label reads 30/120.
    Label(SliderLab, std::to_string(rec->exp) + "/" + std::to_string(row->EXP));
}

void MarryPartnerPage::SetState() {
    CORV_HOTFIX_HOOK(void, "__MarryPartnerPage__SetState_Void__Delegate", this);
    PartnerDataExtend* rec = Selected();
    // Both buttons go off first, so a partner that is not activated (state -1) shows neither.
    // Otherwise the button offers the opposite of the present state: rest while fighting, fight
    // while resting.
    Show(restBtn, false);
    Show(chuZhanBtn, false);
    if (!rec) return;
    if (rec->state == 1) Show(restBtn, true);
    else if (rec->state == 0) Show(chuZhanBtn, true);
}

void MarryPartnerPage::SetSkillData() {
    CORV_HOTFIX_HOOK(void, "__MarryPartnerPage__SetSkillData_Void__Delegate", this);
    PartnerDataExtend* rec = Selected();
    // Skills are matched to slots by index below, so with fewer slots than skills the method stops
    // here instead of reading past the end of skillGo.
    if (!rec || skillGo.size() < rec->allSkillList.size()) return;
    // Children 1 and 2 of every slot are switched on first, and slots that receive a skill then
    // lose child 1. With three skills in five slots, child 1 stays visible in the last two only.
    // This also resets slots the previous partner had used.
    for (const engine::Ref<engine::GameObject>& slot : skillGo) {
        if (!slot) continue;
        for (int c = 1; c <= 2 && c < slot->transform()->childCount(); ++c)
            slot->transform()->GetChild(c)->gameObject()->SetActive(true);
    }
    engine::Ref<MarryPartnerPage> self(this);
    for (size_t i = 0; i < rec->allSkillList.size(); ++i) {
        const engine::Ref<engine::GameObject>& slot = skillGo[i];
        if (!slot) continue;
        const SkillList skill = rec->allSkillList[i];
        engine::Ref<engine::Transform> t = slot->transform();
        if (t->childCount() > 1) t->GetChild(1)->gameObject()->SetActive(false);
        engine::Ref<UISprite> icon = t->childCount() > 0 ? t->GetChild(0)->gameObject()->GetComponent<UISprite>()
                                                        : engine::Ref<UISprite>();
        SetSkillIcon(icon, skill.SkillID);
        // Copied so that the click handler does not depend on the record, which may have been
        // replaced by the time of the click.
        const int32_t id = skill.SkillID;
        // This runs on every refresh, so the handler is set and not added; adding would open the
        // tip once per refresh. Slots without a UIButton get the plain listener instead.
        if (engine::Ref<UIButton> btn = slot->GetComponent<UIButton>())
            EventDelegate::Set(btn->onClick, EventDelegate([self, id] {
                                   if (self) self->OnClickSkillDeiail(id);
                               }));
        else
            UIEventListener::Get(slot)->onClick = [self, id](engine::Ref<engine::GameObject>) {
                if (self) self->OnClickSkillDeiail(id);
            };
        // Anything but state 1, learned, is drawn grey; the click stays bound, so an unlearned
        // skill can still be read about.
        if (icon) icon->SetGray(skill.state != 1);
    }
}

void MarryPartnerPage::SetSkillIcon(engine::Ref<UISprite> sprite, int32_t skillId) {
    CORV_HOTFIX_HOOK(void, "__MarryPartnerPage__SetSkillIcon_UISprite_Int32_Void__Delegate", this, sprite, skillId);
    const auto* icons = LoadConfigManager::SkillIconContainer;
    const T_base_skill_icon* row = icons ? icons->dict.Get(skillId) : nullptr;
    if (!row || !sprite) return;
    // An empty icon name hides the sprite, and a later skill with a name shows it again.
    sprite->gameObject()->SetActive(!row->ICON.empty());
    if (row->ICON.empty()) return;
    if (GUIManager* ui = GUIManager::Instance()) ui->LoadIconTexture(row->ICON, sprite, false, "AllIcon_Atlas2");
    else sprite->SetSpriteName(row->ICON);
}

void MarryPartnerPage::FillCostSlots(const std::vector<engine::Ref<NormalItem>>& slots,
                                     const std::vector<ConfigStringDataBase>* groups) {
    CORV_HOTFIX_HOOK(void, "__MarryPartnerPage__FillCostSlots_List_List_Void__Delegate", this, slots, groups);
    // Null groups are allowed, and a null item list then hides every slot. Item i goes to slot i,
    // so two items in three slots hide the last one.
    auto items = UIUtility::GetItemByString(groups);
    for (size_t i = 0; i < slots.size(); ++i) {
        NormalItem* slot = slots[i].get();
        if (!slot) continue;
        const BaseItemInfo* it = items && i < items->size() ? (*items)[i].get() : nullptr;
        if (!it) {
            slot->gameObject()->SetActive(false);
            continue;
        }
        slot->SetItem(int32_t(it->tpid), int32_t(it->cnt));
    }
    if (items && items->size() > slots.size())
        engine::LogWarningF("partner page: {} cost items for {} slots; the rest not shown", items->size(), slots.size());
}

void MarryPartnerPage::SetAcitveCostItem(const std::vector<ConfigStringDataBase>* groups) {
    CORV_HOTFIX_HOOK(void, "__MarryPartnerPage__SetAcitveCostItem_List_Void__Delegate", this, groups);
    // A copy is kept so that RefreshGoldAndItem can count the same cost again when the player's
    // items change. That call passes this very member, and the address test then skips copying it
    // onto itself.
    if (groups != &_lastActiveCostItem) _lastActiveCostItem = groups ? *groups : std::vector<ConfigStringDataBase>{};
    // Reset before the count so that an item missing for an earlier partner is not named for this
    // one.
    activeNotEnoughItemId = 0;
    canUp = HasItems(&_lastActiveCostItem, activeNotEnoughItemId);
    FillCostSlots(_activeCostItem, &_lastActiveCostItem);
}

void MarryPartnerPage::SetUpLevelCostItem(const std::vector<ConfigStringDataBase>* groups) {
    CORV_HOTFIX_HOOK(void, "__MarryPartnerPage__SetUpLevelCostItem_List_Void__Delegate", this, groups);
    if (groups != &_lastUpLevelCostItem) _lastUpLevelCostItem = groups ? *groups : std::vector<ConfigStringDataBase>{};
    // The level-up cost is counted only while canUp is false; otherwise the flag and the missing
    // id stay as they are. That is why UpdatePartnerInfo and RefreshGoldAndItem clear canUp first
    // for an activated partner.
    if (!canUp) {
        upLvlNotEnoughItemId = 0;
        canUp = HasItems(&_lastUpLevelCostItem, upLvlNotEnoughItemId);
    }
    FillCostSlots(_upLevelCostItem, &_lastUpLevelCostItem);
}

void MarryPartnerPage::RefreshGoldAndItem() {
    CORV_HOTFIX_HOOK(void, "__MarryPartnerPage__RefreshGoldAndItem_Void__Delegate", this);
    const PartnerDataExtend* rec = Selected();
    if (rec && rec->SolePartnerID >= 1) {
        // An activated partner is judged by its level-up cost alone.
        canUp = false;
        activeNotEnoughItemId = 0;
    } else {
        // Recounts the cost remembered from the last activation check, without running that check
        // again.
        SetAcitveCostItem(&_lastActiveCostItem);
    }
    SetUpLevelCostItem(&_lastUpLevelCostItem);
}

void MarryPartnerPage::OnClickActive() {
    CORV_HOTFIX_HOOK(void, "__MarryPartnerPage__OnClickActive_Void__Delegate", this);
    const PartnerDataExtend* rec = Selected();
    if (!rec) return;
    ClickSound();
    // Activation sends 1 with the config id and an instance id of 0, as no instance exists yet.
    // The level-up requests below send 2 with both ids.
    if (canUp) {
        CServicesPartner::SendParnterUpgrade(1, rec->PartnerID, 0, 0);
        return;
    }
    // An id of 0 means no particular item is known to be short, so the general tip is shown in
    // place of an item name.
    if (activeNotEnoughItemId != 0)
        PopTip(common::StringFormat::Format(T("ItemNotEnough", "base"),
                                            UIUtility::GetItemNameByItemId(activeNotEnoughItemId)));
    else
        PopTip(T("Partner", "lastLvlNotEnough"));
}

void MarryPartnerPage::OnClickUpLeve() {
    CORV_HOTFIX_HOOK(void, "__MarryPartnerPage__OnClickUpLeve_Void__Delegate", this);
    const PartnerDataExtend* rec = Selected();
    if (!rec) return;
    ClickSound();
    // The request also goes out when no missing item was recorded, so the tip in the other case
    // always has an item to name.
    if (canUp || upLvlNotEnoughItemId == 0) CServicesPartner::SendParnterUpgrade(2, rec->PartnerID, rec->SolePartnerID, 0);
    else
        PopTip(common::StringFormat::Format(T("ItemNotEnough", "base"),
                                            UIUtility::GetItemNameByItemId(upLvlNotEnoughItemId)));
}

void MarryPartnerPage::OnClickAutoLevel() {
    CORV_HOTFIX_HOOK(void, "__MarryPartnerPage__OnClickAutoLevel_Void__Delegate", this);
    const PartnerDataExtend* rec = Selected();
    if (!rec) return;
    ClickSound();
    // Same test and request as a single level-up; the last argument, 1 instead of 0, is the only
    // difference.
    if (canUp || upLvlNotEnoughItemId == 0) CServicesPartner::SendParnterUpgrade(2, rec->PartnerID, rec->SolePartnerID, 1);
    else
        PopTip(common::StringFormat::Format(T("ItemNotEnough", "base"),
                                            UIUtility::GetItemNameByItemId(upLvlNotEnoughItemId)));
}

void MarryPartnerPage::OnClickChuZhanPartner() {
    CORV_HOTFIX_HOOK(void, "__MarryPartnerPage__OnClickChuZhanPartner_Void__Delegate", this);
    const PartnerDataExtend* rec = Selected();
    if (!rec) return;
    ClickSound();
    // Every partner now fighting is sent to rest before the selected one is called. The local
    // states do not change here.
    if (NewPartnerData* data = NewPartnerData::Instance())
        for (const auto& [id, other] : data->AllPartnerDic()) {
            (void)id;
            if (other && other->state > 0) CServicesPartner::SendParnterFight(other->SolePartnerID, 0);
        }
    // Captured by value because the request may be sent some frames later, when the selection or
    // its record may have changed.
    const int32_t instance = rec->SolePartnerID;
    auto fight = [instance] { CServicesPartner::SendParnterFight(instance, 1); };
    // Without Father there is nothing to run the delay, so the request goes out at once.
    if (Father) Father->DelayAction(kFightDelayFrames, fight);
    else fight();
}

void MarryPartnerPage::OnClickRestPartner() {
    CORV_HOTFIX_HOOK(void, "__MarryPartnerPage__OnClickRestPartner_Void__Delegate", this);
    const PartnerDataExtend* rec = Selected();
    if (!rec) return;
    ClickSound();
    CServicesPartner::SendParnterFight(rec->SolePartnerID, 0);
}

void MarryPartnerPage::OnClickHelpTip() {
    CORV_HOTFIX_HOOK(void, "__MarryPartnerPage__OnClickHelpTip_Void__Delegate", this);
    ClickSound();
    HelpTip(T("Partner", "HelpTip"), engine::Vector3{0, 0, 0});
}

void MarryPartnerPage::OnClickSkillDeiail(int32_t skillId) {
    CORV_HOTFIX_HOOK(void, "__MarryPartnerPage__OnClickSkillDeiail_Int32_Void__Delegate", this, skillId);
    ClickSound();
    HelpTip(T("PartnerSkill", std::to_string(skillId)), engine::Vector3{0, -132, 0});
}

void MarryPartnerPage::SetInfo() {
    CORV_HOTFIX_HOOK(void, "__MarryPartnerPage__SetInfo_Void__Delegate", this);
    if (!curSelePartnerChair || !curSelePartnerChair->PartnerData()) return;
    // Taken before InitData, which may replace the record it is read from.
    const int32_t id = curSelePartnerChair->PartnerData()->PartnerID;
    // The selected entry may hold an older record than the data object, so the current one is
    // fetched by config id and handed over before anything is redrawn. If none is found, the entry
    // keeps what it has.
    if (NewPartnerData* data = NewPartnerData::Instance())
        if (const auto* fresh = data->AllPartnerDic().Find(id)) curSelePartnerChair->InitData(*fresh, true);
    curSelePartnerChair->SetInfo();
    UpdatePartnerInfo();
    UpdateRightRed();
}

void MarryPartnerPage::UpDateRight(const PartnerDataExtend& record) {
    CORV_HOTFIX_HOOK(void, "__MarryPartnerPage__UpDateRight_PartnerDataExtend_Void__Delegate", this, &record);
    // Done first because the search below returns as soon as it has found its entry.
    UpdateRightRed();
    if (!TweenTransfrom) return;
    NewPartnerData* data = NewPartnerData::Instance();
    // The current record is looked up by config id, while the entry below is recognised by
    // instance id. Without a current record the entry is initialised again from its own.
    const auto* fresh = data ? data->AllPartnerDic().Find(record.PartnerID) : nullptr;
    // Walks all children of the tab parent, hidden ones too, and skips those without a tab
    // component.
    for (int i = 0; i < TweenTransfrom->childCount(); ++i) {
        engine::Ref<PartnerRightTog> tab = TweenTransfrom->GetChild(i)->gameObject()->GetComponent<PartnerRightTog>();
        if (!tab) continue;
        for (const engine::Ref<PartnerChair>& chair : tab->ChairList) {
            if (!chair || !chair->PartnerData() || chair->PartnerData()->SolePartnerID != record.SolePartnerID) continue;
            chair->InitData(fresh ? *fresh : chair->PartnerRecord(), true);
            chair->SetInfo();
            // One instance belongs to one entry, so the search ends at the first match and the
            // other entries are not redrawn.
            return;
        }
    }
}
