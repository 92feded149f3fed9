/*
 * Draws the activation page from the gauntlet data and turns clicks into server requests. Awake
 * wires the click handlers and fixed texts once, while OnEnable redraws the gauntlets and the two
 * effect switches. Slot k of the per-gauntlet lists stands for gauntlet id k + 1. The chosen id is
 * kept in Parent->CurSelectGlove, written by a button or picture click and read by the activation
 * panel and the requests. OpenActivePanel fills _cost and OnClickJihuoBtn checks it, so the panel
 * has to be opened before an activation is confirmed.
 */
#include "features/glove/panel/Glove_Active.h"

#include <optional>
#include <string>

#include "common/ExtensionMethods.h"
#include "common/Extensions.h"
#include "common/RewardCell.h"
#include "common/StringFormat.h"
#include "common/UtilityTools.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_quantao.h"
#include "config/tables/T_base_quantao_forge.h"
#include "engine/Log.h"
#include "engine/io/Settings.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/glove/CServicesGlove.h"
#include "features/glove/Pad_GloveData.h"
#include "features/glove/panel/GlovePageKit.h"
#include "features/glove/panel/Pad_Glove.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "ui/GuiModelBag.h"
#include "ui/UIUtility.h"
#include "ui/utility/UIConst.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIToggle.h"
#include "world/entity/PlayerManager.h"
#include "world/objects/RemotePlayerManager.h"
#include "world/player/PlayController.h"

using engine::Field;
using engine::Method;
using engine::Ref;
using Kit = GlovePageKit;

// _equip and _cost are not registered, since the page fills them itself while running.
CORV_TYPE(Glove_Active, engine::Behaviour, Field("Parent", &Glove_Active::Parent), Field("Reds", &Glove_Active::Reds),
          Field("Models", &Glove_Active::Models), Field("NotActiveTip", &Glove_Active::NotActiveTip),
          Field("ActiveBtns", &Glove_Active::ActiveBtns), Field("ActiveBtnLabs", &Glove_Active::ActiveBtnLabs),
          Field("GloveBg", &Glove_Active::GloveBg), Field("GloveName", &Glove_Active::GloveName),
          Field("ActivePanel", &Glove_Active::ActivePanel), Field("tempBagitem", &Glove_Active::tempBagitem),
          Field("ActiveConditions", &Glove_Active::ActiveConditions), Field("CostGrid", &Glove_Active::CostGrid),
          Field("DesPanel", &Glove_Active::DesPanel), Field("HideSelfEffect", &Glove_Active::HideSelfEffect),
          Field("HideAllEffect", &Glove_Active::HideAllEffect), Field("GloveRestrain", &Glove_Active::GloveRestrain),
          Field("HideEffect1", &Glove_Active::HideEffect1), Field("HideEffect2", &Glove_Active::HideEffect2),
          Field("FunDesLab", &Glove_Active::FunDesLab), Field("ActiveTitleLab", &Glove_Active::ActiveTitleLab),
          Field("ActiveCostLab", &Glove_Active::ActiveCostLab), Field("ActiveBtnLab", &Glove_Active::ActiveBtnLab),
          Field("DetailTitle", &Glove_Active::DetailTitle), Field("DetailUp", &Glove_Active::DetailUp),
          Field("DetailDes", &Glove_Active::DetailDes), Field("DetailName", &Glove_Active::DetailName),
          Field("DetailIcon", &Glove_Active::DetailIcon), Method("OnClickActiveBtn", &Glove_Active::OnClickActiveBtn),
          Method("OnClickJihuoBtn", &Glove_Active::OnClickJihuoBtn),
          Method("OnChangeHideEffect", &Glove_Active::OnChangeHideEffect));

namespace {

std::string Text(std::string_view key) { return Kit::Text("glove", key); }

// The items the description panel shows, cell by cell.
constexpr int32_t kDetailItems[] = {1800100, 1800200, 1800300};

// Colour, the role's value, "/", the required value and "[-]".
std::string Condition(bool met, int64_t have, int64_t need) {
    // Level 55 against a required 60 reads "55/60" in the colour of an unmet condition.
    return std::string(met ? UIConst::Font_C7 : UIConst::Font_C17) + std::to_string(have) + "/" +
           std::to_string(need) + "[-]";
}

// The gauntlet id is carried by the object's name: an object named "2" stands for gauntlet 2. The
// buttons and pictures therefore need numeric names; a missing object gives 0.
int32_t NameNumber(const Ref<engine::GameObject>& go) { return go ? ExtensionMethods::ToInt(go->name()) : 0; }

}  // namespace

void Glove_Active::Awake() {
    CORV_HOTFIX_HOOK(void, "__Glove_Active__Awake_Void__Delegate", this);
    InitLanguage();
    // The handlers hold this reference and test it again at click time, since they can be called
    // long after Awake has returned.
    Ref<Glove_Active> self(this);
    if (FunDesLab)
        UIEventListener::Get(FunDesLab->gameObject())->onClick = [self](Ref<engine::GameObject>) {
            if (self) self->OpenDesPanel();
        };
    // Each panel closes on a click on its mask.
    for (const Ref<engine::GameObject>& panel : {ActivePanel, DesPanel})
        if (Ref<engine::GameObject> mask = panel ? Extensions::FindChildByName(panel, "Mask") : Ref<engine::GameObject>())
            UIEventListener::Get(mask)->onClick = [panel](Ref<engine::GameObject>) {
                if (panel) panel->SetActive(false);
            };
    // One handler serves all the pictures; the clicked object is passed on because OnClickGlove
    // reads the id from its name.
    for (const Ref<engine::GameObject>& bg : GloveBg)
        if (bg)
            UIEventListener::Get(bg)->onClick = [self](Ref<engine::GameObject> go) {
                if (self) self->OnClickGlove(go);
            };
}

void Glove_Active::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Glove_Active__OnEnable_Void__Delegate", this);
    UpdateData();
    InitEffectTog();
}

void Glove_Active::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Glove_Active__InitLanguage_Void__Delegate", this);
    // k starts at 1 because the text keys start at "restrain1", hence the index k - 1. The shorter
    // of the two lists ends the loop.
    for (size_t k = 1; k <= GloveName.size() && k <= GloveRestrain.size(); ++k)
        Kit::SetText(GloveRestrain[k - 1], Text("restrain" + std::to_string(k)));
    // Holds pointers to the label members, so the loop below can treat them alike. A label the
    // template left unset is passed over by SetText.
    const std::pair<const Ref<UILabel>*, const char*> fixed[] = {
        {&HideEffect1, "hideselfeffect"},   {&HideEffect2, "hidealleffect"},
        {&FunDesLab, "fundes"},             {&ActiveTitleLab, "ActiveTitleLab"},
        {&ActiveCostLab, "ActiveCostLab"},  {&ActiveBtnLab, "ActiveBtnLab"},
        {&DetailTitle, "DetailTitle"},      {&DetailUp, "DetailUp"},
    };
    for (const auto& [label, key] : fixed) Kit::SetText(*label, Text(key));
    for (size_t i = 0; i < DetailDes.size(); ++i) Kit::SetText(DetailDes[i], Text("DetailDes" + std::to_string(i)));
    for (size_t i = 0; i < DetailName.size(); ++i) Kit::SetText(DetailName[i], Text("DetailName" + std::to_string(i)));
    // The index is checked against the item table, so a fourth cell would get item id 0 instead of
    // reading past the three entries.
    for (size_t i = 0; i < DetailIcon.size(); ++i)
        if (DetailIcon[i]) DetailIcon[i]->SetValue(i < std::size(kDetailItems) ? kDetailItems[i] : 0, false);
}

void Glove_Active::UpdateData() {
    CORV_HOTFIX_HOOK(void, "__Glove_Active__UpdateData_Void__Delegate", this);
    const Pad_GloveData* data = Kit::Data();
    // Without data the page keeps what it last showed.
    if (!data) return;
    const RoleInfo* role = PlayerManager::characterInfo;
    // Models decides how many gauntlets are drawn: three models mean ids 1 to 3. The other lists
    // may be shorter, so each is checked against k before it is used.
    for (size_t k = 0; k < Models.size(); ++k) {
        const int32_t g = int32_t(k) + 1;
        const bool active = data->IsGloveActive(g);
        if (k < NotActiveTip.size() && NotActiveTip[k]) NotActiveTip[k]->SetActive(!active);
        // The gauntlet being worn needs no button. For the others the same button reads "equip"
        // once activated and "active" before that, matching the two branches of OnClickActiveBtn.
        if (k < ActiveBtns.size() && ActiveBtns[k]) ActiveBtns[k]->SetActive(g != data->CurEquipID);
        if (k < ActiveBtnLabs.size()) Kit::SetText(ActiveBtnLabs[k], Kit::Text("common", active ? "equip" : "active"));
        // Without a forge row the model is left alone, but the name below is still set.
        if (const T_base_quantao_forge* forge = data->GetCurForgeData(g)) {
            // The map is shared by all rounds of the loop. Without this clear, the second
            // character would also carry the first gauntlet's two models.
            _equip.Clear();
            _equip.Set(forge->LEFT_MODEL, 1);
            _equip.Set(forge->RIGHT_MODEL, 1);
            const ModelEquipInfo look = UIUtility::GetModelEquipInfo(role ? int32_t(role->sex) : 0,
                                                                     role ? int32_t(role->CAREER) : 0, &_equip);
            if (Models[k]) Models[k]->SpawnGuiCharModel(look, 180, {}, 0, 0);
        }
        if (k < GloveName.size())
            Kit::SetText(GloveName[k], Text("name_" + std::to_string(data->GetGloveForge(g)) + "_" + std::to_string(g)));
    }
    // An open panel is redrawn so that its cost and conditions follow the new data. The check on
    // activeSelf matters because UpdateActivePanel ends in OpenActivePanel, which would show a
    // closed panel.
    if (ActivePanel && ActivePanel->activeSelf()) UpdateActivePanel();
}

void Glove_Active::UpdateRed() {
    CORV_HOTFIX_HOOK(void, "__Glove_Active__UpdateRed_Void__Delegate", this);
    const Pad_GloveData* data = Kit::Data();
    // Kept apart from UpdateData, so the marks can change without respawning the models. Without
    // data every mark is hidden.
    for (size_t k = 0; k < Reds.size(); ++k)
        if (Reds[k]) Reds[k]->SetActive(data && data->GetGloveRed(int32_t(k) + 1, Pad_GloveData::kRedActive));
}

void Glove_Active::UpdateActivePanel() {
    CORV_HOTFIX_HOOK(void, "__Glove_Active__UpdateActivePanel_Void__Delegate", this);
    const Pad_GloveData* data = Kit::Data();
    // Shows the row after the selected gauntlet's current level, so CurSelectGlove has to be set
    // before this call.
    OpenActivePanel(data && Parent ? data->GetNextGloveData(Parent->CurSelectGlove) : nullptr);
}

void Glove_Active::OpenActivePanel(const T_base_quantao* row) {
    CORV_HOTFIX_HOOK(void, "__Glove_Active__OpenActivePanel_T_base_quantao_Void__Delegate", this, row);
    if (ActivePanel) ActivePanel->SetActive(true);
    if (!row) {
        // A gauntlet at its top level has nothing to activate.
        engine::LogErrorF("Glove_Active: gauntlet {} has no next level to activate", Parent ? Parent->CurSelectGlove : 0);
        return;
    }
    // FillCost only appends, so without this clear the costs of gauntlets opened earlier would add
    // up and OnClickJihuoBtn would check them all.
    _cost.clear();
    Kit::FillCost(_cost, row->COST_ITEM);
    std::vector<std::optional<RewardItem>> cells;
    for (const auto& item : _cost) cells.push_back(RewardItem{item->ItemId, item->Num});
    UtilityTools::AddRewardToGrid(tempBagitem ? tempBagitem->gameObject() : Ref<engine::GameObject>(), cells, CostGrid,
                                  false, true, "[407fdc]", "", "", nullptr);
    // CONDITION holds three numbers in the order level, combpt, wuxun. "60,5000,200" asks for
    // level 60, combpt 5000 and wuxun 200. With another count of numbers the condition text is not
    // rewritten, although the cost cells already are.
    std::vector<int64_t> need;
    config::ForEachPiece(row->CONDITION, ',', [&need](std::string_view p) { need.push_back(ExtensionMethods::ToInt(p)); });
    if (need.size() != 3) return;
    const RoleInfo* role = PlayerManager::characterInfo;
    // With no character loaded all three values read 0.
    const int64_t level = role ? int64_t(role->level) : 0;
    const int64_t combpt = role ? role->combpt : 0;
    const int64_t wuxun = role ? role->wuxun : 0;
    // A negative level requirement counts as met. The results only choose the colours of the text;
    // the confirm button itself tests the cost.
    Kit::SetText(ActiveConditions,
                 common::StringFormat::Format(Text("activecondition"),
                                              Condition(need[0] < 0 || level >= need[0], level, need[0]),
                                              Condition(combpt >= need[1], combpt, need[1]),
                                              Condition(wuxun >= need[2], wuxun, need[2])));
}

void Glove_Active::OnClickActiveBtn() {
    CORV_HOTFIX_HOOK(void, "__Glove_Active__OnClickActiveBtn_Void__Delegate", this);
    // One handler serves all gauntlet buttons, and UIButton::current tells which one was pressed.
    // It is only meaningful during the click callback.
    if (!Parent || !UIButton::current) return;
    // Stored before the branch, because UpdateActivePanel reads the selection from Parent.
    Parent->CurSelectGlove = NameNumber(UIButton::current->gameObject());
    const Pad_GloveData* data = Kit::Data();
    // An activated gauntlet is put on at once; otherwise the panel opens and the request waits for
    // OnClickJihuoBtn.
    if (data && data->IsGloveActive(Parent->CurSelectGlove))
        CServicesGlove::SendQuantaoPutOn(Parent->CurSelectGlove);
    else
        UpdateActivePanel();
    Kit::PlayClick();
}

void Glove_Active::OnClickJihuoBtn() {
    CORV_HOTFIX_HOOK(void, "__Glove_Active__OnClickJihuoBtn_Void__Delegate", this);
    int32_t shortItem = 0;
    // The click is refused only when the check fails and also names a short item, since the tip
    // needs a name. A failure that leaves shortItem at 0 goes on to the request. On refusal the
    // panel stays open and no click sound is played.
    if (!UIUtility::HasEngouchItem(&_cost, &shortItem) && shortItem != 0) {
        Kit::TipShort(UIUtility::GetItemNameByItemId(shortItem));
        return;
    }
    // Id 0 means nothing is selected, or the object's name held no number, and then no request is
    // sent.
    if (Parent && Parent->CurSelectGlove > 0) CServicesGlove::SendQuantaoUpgrade(Parent->CurSelectGlove, 0);
    if (ActivePanel) ActivePanel->SetActive(false);
    Kit::PlayClick();
}

void Glove_Active::OnClickGlove(const Ref<engine::GameObject>& picture) {
    CORV_HOTFIX_HOOK(void, "__Glove_Active__OnClickGlove_GameObject_Void__Delegate", this, picture);
    const int32_t id = NameNumber(picture);
    const Pad_GloveData* data = Kit::Data();
    // A picture of a gauntlet that is not activated ignores the click, and the selection stays as
    // it was.
    if (!Parent || !data || !data->IsGloveActive(id)) return;
    // Written before the page switch, so the pages view already finds the new selection.
    Parent->CurSelectGlove = id;
    Parent->SetActive(false);
}

void Glove_Active::OpenDesPanel() {
    CORV_HOTFIX_HOOK(void, "__Glove_Active__OpenDesPanel_Void__Delegate", this);
    if (DesPanel) DesPanel->SetActive(true);
    Kit::PlayClick();
}

void Glove_Active::InitEffectTog() {
    CORV_HOTFIX_HOOK(void, "__Glove_Active__InitEffectTog_Void__Delegate", this);
    const std::string self = Pad_GloveData::SelfEffectKey();
    const std::string all = Pad_GloveData::AllEffectKey();
    // The stored value 1 means the effect is hidden. A setting never saved reads 0, and an empty
    // key is not looked up at all; in both cases the switch is off.
    if (HideSelfEffect) HideSelfEffect->Set(!self.empty() && engine::Settings::GetInt(self, 0) == 1, true);
    if (HideAllEffect) HideAllEffect->Set(!all.empty() && engine::Settings::GetInt(all, 0) == 1, true);
}

void Glove_Active::OnChangeHideEffect() {
    CORV_HOTFIX_HOOK(void, "__Glove_Active__OnChangeHideEffect_Void__Delegate", this);
    UIToggle* t = UIToggle::current;
    Pad_GloveData* data = Kit::Data();
    if (t && data) {
        // Both switches share this handler and are told apart by object name, so the names in the
        // template have to match these strings exactly.
        const std::string& name = t->gameObject()->name();
        if (name == "HideSelfEffect") {
            data->SetHideSelfEffect(t->value());
            // The setting is stored first and the gauntlet shown again afterwards, so the change
            // is visible at once.
            if (PlayController* pc = PlayController::Instance()) pc->ShowGlove();
        } else if (name == "HideAllEffect") {
            data->SetHideAllEffect(t->value());
            // Passes on the value read back from the data, not the switch's own state.
            if (RemotePlayerManager* remote = RemotePlayerManager::Instance()) remote->ShowRemoteGlove(data->HideAllEffect());
        }
    }
    Kit::PlayClick();
}
