/*
 * Runs the artifact panel, where a tap stops a pointer sweeping along a bar and the zone it stops
 * in decides the gain. ShowPad picks a stage in Type from the data object, and that stage decides
 * the opening view, the numbers on the bar and what a stop leads to. One tap starts the pointer
 * and the next stops it; Update then calls SendMess, which sends an unseal request or opens a
 * pop-up offering a plain or a doubled gain. The panel never changes the gains itself: it sends
 * requests to the server and redraws a page when ProcessEvent gets an update.
 */
#include "features/artifact/panel/Pad_ShenQi.h"

#include <string>

#include "common/CorvEventFrame/MsgParams.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/NumberFormat.h"
#include "common/StringFormat.h"
#include "common/TimerManager.h"
#include "common/UtilityTools.h"
#include "config/GeneralValues.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_artifact.h"
#include "config/tables/T_base_login_reward.h"
#include "config/tables/T_base_modelshow.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/artifact/CServicesShenQi.h"
#include "features/artifact/PadShenQiEvents.h"
#include "features/artifact/Pad_ShenQiData.h"
#include "features/bag/BagPacks.h"
#include "features/role/RoleInfo.h"
#include "features/shop/Pad_ShoppingMallData.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/GuiModelBag.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "ui/utility/UIConst.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UISlider.h"
#include "uikit/UISprite.h"
#include "uikit/UIToggle.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Method;
using GO = engine::Ref<engine::GameObject>;

// Fields and methods are registered under the quoted names, so renaming a C++ member does not
// change the name it is found by. OnClickToggle gets no listener in InitUiEvents; its entry here
// is what makes it reachable by name.
CORV_TYPE(Pad_ShenQi, PadBase, Field("guiModelBag", &Pad_ShenQi::guiModelBag),
          Field("shenQiModelBag", &Pad_ShenQi::shenQiModelBag), Field("npcModeBag", &Pad_ShenQi::npcModeBag),
          Field("tog", &Pad_ShenQi::tog), Field("Btn_Intensify", &Pad_ShenQi::Btn_Intensify),
          Field("SQMainPanel", &Pad_ShenQi::SQMainPanel), Field("titleName", &Pad_ShenQi::titleName),
          Field("JCValue", &Pad_ShenQi::JCValue), Field("JLValue", &Pad_ShenQi::JLValue),
          Field("mainDown", &Pad_ShenQi::mainDown), Field("refinePanel", &Pad_ShenQi::refinePanel),
          Field("slider", &Pad_ShenQi::slider), Field("shenQiBtn", &Pad_ShenQi::shenQiBtn),
          Field("RefineCloseBtn", &Pad_ShenQi::RefineCloseBtn), Field("JF_hp", &Pad_ShenQi::JF_hp),
          Field("JF_attack", &Pad_ShenQi::JF_attack), Field("JF_escape", &Pad_ShenQi::JF_escape),
          Field("JF_residue", &Pad_ShenQi::JF_residue), Field("perfectNum", &Pad_ShenQi::perfectNum),
          Field("JL_hp", &Pad_ShenQi::JL_hp), Field("JL_attack", &Pad_ShenQi::JL_attack),
          Field("JL_defense", &Pad_ShenQi::JL_defense), Field("JL_residue", &Pad_ShenQi::JL_residue),
          Field("JL_SliderHP", &Pad_ShenQi::JL_SliderHP), Field("JL_SliderAtt", &Pad_ShenQi::JL_SliderAtt),
          Field("JL_SliderDef", &Pad_ShenQi::JL_SliderDef), Field("JL_Sprite", &Pad_ShenQi::JL_Sprite),
          Field("JF_Sprite", &Pad_ShenQi::JF_Sprite), Field("JF_SpriteTitle", &Pad_ShenQi::JF_SpriteTitle),
          Field("JL_SpriteTitle", &Pad_ShenQi::JL_SpriteTitle), Field("RandomValue", &Pad_ShenQi::RandomValue),
          Field("buyJFCntBtn", &Pad_ShenQi::buyJFCntBtn), Field("buyJLCntBtn", &Pad_ShenQi::buyJLCntBtn),
          Field("JFPanel", &Pad_ShenQi::JFPanel), Field("IntensifyPanel", &Pad_ShenQi::IntensifyPanel),
          Field("toolTips", &Pad_ShenQi::toolTips), Field("RightCentreLab", &Pad_ShenQi::RightCentreLab),
          Field("LeftCentreLab", &Pad_ShenQi::LeftCentreLab), Field("RightTopLab", &Pad_ShenQi::RightTopLab),
          Field("GetButtton", &Pad_ShenQi::GetButtton), Field("GetDoubleBtn", &Pad_ShenQi::GetDoubleBtn),
          Field("TipsItem", &Pad_ShenQi::TipsItem), Field("TipsItemNum", &Pad_ShenQi::TipsItemNum),
          Field("PerfectNum", &Pad_ShenQi::PerfectNum), Field("PerfectNumSprite", &Pad_ShenQi::PerfectNumSprite),
          Field("labels", &Pad_ShenQi::labels), Field("labelBtn", &Pad_ShenQi::labelBtn),
          Field("labelSelect", &Pad_ShenQi::labelSelect), Field("tipsLabels", &Pad_ShenQi::tipsLabels),
          Method("OnClickToggle", &Pad_ShenQi::OnClickToggle), Method("OnClickClose", &Pad_ShenQi::OnClickClose),
          Method("CloseTipsPanel", &Pad_ShenQi::CloseTipsPanel), Method("OnClickGet", &Pad_ShenQi::OnClickGet),
          Method("OnClickGetDouble", &Pad_ShenQi::OnClickGetDouble));

namespace {

using Ev = PadShenQiEvents;

// InitShenQiPanel tests the same limit as "> 99"; change both together, or the stage chosen on
// opening and the check in OnCickStart will disagree.
constexpr int32_t kUnsealed = 100;
constexpr int32_t kBuyVipLevel = 10;
// Counted separately for unseal and strengthen attempts, because each buy button passes its own
// bought count to BuyCnt.
constexpr int32_t kBuyMax = 2;
// The row holds a comma-separated price list, indexed by how many purchases were already made
// today.
constexpr int32_t kPriceRow = 92;
constexpr int32_t kCompanionModel = 50044;
constexpr int32_t kTurnedModel = 52013;
constexpr int kPerfectShowMs = 3000;

// The zone values written on the bar: yellow, yellow, orange, orange, red.
constexpr const char* kBarValuesUnseal[] = {"3", "3", "6", "6", "8"};
// Used for both owned stages, while the first list serves NotOwned alone. The two arrays must keep
// the same length: InitShenQiPanel binds one reference to either of them and takes its size.
constexpr const char* kBarValuesOwned[] = {"2", "2", "3", "3", "5"};

std::string T(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }
std::string P(std::string_view key) { return T("padShenQi", key); }

void Tip(const std::string& text) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}

void Sound() {
    if (PadHost::PlayUISound) PadHost::PlayUISound();
}

// An unassigned label is skipped, so a page with a missing reference still fills in the rest.
void SetText(const engine::Ref<UILabel>& l, std::string text) {
    if (l) l->SetText(std::move(text));
}

// Label lists shorter than the code expects are tolerated: an index past the end writes nothing.
void SetAt(const std::vector<engine::Ref<UILabel>>& ls, size_t i, std::string text) {
    if (i < ls.size()) SetText(ls[i], std::move(text));
}

// The value of a caption label is its first child label.
void SetValueOf(const engine::Ref<UILabel>& caption, std::string text) {
    if (!caption) return;
    engine::Ref<engine::Transform> t = caption->transform();
    // A caption without a child has nowhere to put a value, so it is left alone. Keeping the value
    // in the child is what lets InitLanguage rewrite captions without touching the numbers.
    if (t->childCount() == 0) return;
    SetText(t->GetChild(0)->gameObject()->GetComponent<UILabel>(), std::move(text));
}

void Move(const GO& go, bool show) {
    if (go) UtilityTools::MoveOutOrBack(go, show);
}

// Takes a component and moves the object it sits on; for a plain object the overload above is the
// better match and is chosen instead.
template <class W>
void Move(const engine::Ref<W>& w, bool show) {
    if (w) UtilityTools::MoveOutOrBack(w->gameObject(), show);
}

template <class W>
void Active(const engine::Ref<W>& w, bool on) {
    if (w) w->gameObject()->SetActive(on);
}

// Needed beside the template, which would otherwise match a plain object too, with W as
// GameObject.
void Active(const GO& go, bool on) {
    if (go) go->SetActive(on);
}

void SetSlider(const engine::Ref<UISlider>& s, float v) {
    if (s) s->SetValue(v);
}

// Attempts left over the free daily count; none left shows the left number in the warning colour.
std::string Residue(int32_t residue, int32_t times) {
    const std::string n = std::to_string(residue), d = std::to_string(times);
    // The left number can exceed the daily count, since bought attempts are added to it: 3 free
    // and 1 bought with none used reads 4/3. Only a value below 1 takes the warning colour, and
    // "[-]" ends that colour before the second one opens.
    if (residue < 1)
        return std::string(UIConst::Font_C17) + n + "[-]" + std::string(UIConst::Font_C13) + "/" + d;
    return std::string(UIConst::Font_C13) + n + "/" + d;
}

// Null when the table is not loaded or has no such layer, so callers must check before reading
// caps, gains or costs.
const T_base_artifact* ArtifactRow(int32_t layer) {
    const auto* t = LoadConfigManager::ArtifactContainer;
    return t ? t->dict.Get(layer) : nullptr;
}

const T_base_modelshow* ModelRow(int32_t id) {
    const auto* t = LoadConfigManager::ModelShowContainer;
    return t ? t->GetModelShow(id) : nullptr;
}

// Text that is not a number becomes 0, so a damaged list entry yields a gain or a cost of 0 rather
// than a failure.
int32_t ToInt(std::string_view s) { return common::NumberFormat::ParseInt32(s).value_or(0); }

std::vector<std::string> Split(std::string_view s, std::string_view sep) {
    return ExtensionMethods::StringSplit(s, sep);
}

// The gain list and the pop-up word of a strengthen attribute.
const std::string& GainList(const T_base_artifact& row, int32_t choice) {
    // Any choice other than 1 or 2 reads the defence list. The result refers into the table row,
    // not to a copy.
    return choice == 1 ? row.HP_ADD : choice == 2 ? row.ATK_ADD : row.DEF_ADD;
}

std::string ChoiceWord(int32_t choice) {
    // The numbering must match GainList, or the pop-up would name one attribute and offer the gain
    // of another. Health uses uilable_3 here, not the uilable_0 of the page captions.
    return P(choice == 1 ? "uilable_3" : choice == 2 ? "uilable_1" : "uilable_5");
}

void SpawnModel(const engine::Ref<GuiModelBag>& bag, const T_base_modelshow& row, GuiModelBag::ModelLoaded loaded) {
    if (!bag) return;
    // InitModelShow switches the bags off before refilling them, so the bag has to be switched on
    // again here for its model to show.
    bag->gameObject()->SetActive(true);
    bag->SpawnNuiModel(bag->transform(), row.ID, float(row.UISCALE), float(row.BOSS_ROT), {}, float(row.BOSS_HEIGHT),
                       float(row.BOSS_WITDH), std::move(loaded));
}

}  // namespace

// The bar is split around its middle: 0.50 is red, 0.30 and 0.60 are orange, 0.10 and 0.90 are
// yellow. Whatever the two tests leave over, the exact value 0.28 included, counts as yellow.
Pad_ShenQi::Zone Pad_ShenQi::ZoneOf(float barValue) {
    CORV_HOTFIX_HOOK(Pad_ShenQi::Zone, "__Pad_ShenQi__ZoneOf_Single_Object__Delegate", nullptr, barValue);
    // The comparison is made in double, so float rounding decides at the edges: 0.45f widens to
    // slightly less than 0.45 and lands in orange, not red.
    const double v = barValue;
    if (v >= 0.45 && v < 0.54) return Zone::Red;
    if ((v > 0.28 && v < 0.45) || (v > 0.54 && v < 0.72)) return Zone::Orange;
    return Zone::Yellow;
}

// Attributes take turns: the one after the last strengthened is tried first, and those already at
// the layer's cap are passed over. The result is 1, 2 or 3, and 1 also comes back when all three
// are full, so it does not prove that health has room.
int32_t Pad_ShenQi::GetChoice(const JLBaseInfo& temp, const T_base_artifact& row) {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_ShenQi__GetChoice_JLBaseInfo_Int32__Delegate", nullptr, temp);
    // One pass looks from attribute a forward to defence and falls back to 1 without checking that
    // health has room.
    auto pass = [&](int32_t a) {
        if (a == 1 && temp.JL_hpNum < row.HP) return 1;
        if ((a == 1 || a == 2) && temp.JL_attkNum < row.ATK) return 2;
        return temp.JL_defense < row.DEF ? 3 : 1;
    };
    // Steps to the next attribute: 1 gives 2, 3 gives 4 % 3 = 1, and 2 gives 0, which the next
    // line turns into 3. A choice of 0, before any strengthen, starts at 1.
    int32_t start = (temp.choice + 1) % 3;
    if (start == 0) start = 3;
    // The second pass checks the wrap-around to 1. With last choice 2, defence and health full and
    // attack open, the first pass gives 1 and the second gives 2. A 2 or 3 from the first pass has
    // room and comes out unchanged.
    return pass(pass(start));
}

std::string Pad_ShenQi::TransformStr(const std::vector<std::string>& arrStr, int32_t randomTemp) {
    CORV_HOTFIX_HOOK(std::string, "__Pad_ShenQi__TransformStr_String_arr__Int32_String__Delegate", nullptr, arrStr,
                     randomTemp);
    // The negative test must come first, because the cast to size_t would turn a negative index
    // into a huge one. An index out of range gives an empty string.
    if (randomTemp < 0 || size_t(randomTemp) >= arrStr.size()) return {};
    return arrStr[size_t(randomTemp)];
}

// Finds the position of a gain in its list, so that the cost at the same position can be looked
// up. In "2,3,5" a gain of 3 gives 1; of equal entries the first wins, and a gain not in the list
// also gives 0.
int32_t Pad_ShenQi::TransformChoice(const std::vector<std::string>& arrStr, int32_t choice) {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_ShenQi__TransformChoice_String_arr__Int32_Int32__Delegate", nullptr, arrStr, choice);
    for (size_t i = 0; i < arrStr.size(); ++i)
        if (ToInt(arrStr[i]) == choice) return int32_t(i);
    return 0;
}

void Pad_ShenQi::Start() {
    CORV_HOTFIX_HOOK(void, "__Pad_ShenQi__Start_Void__Delegate", this);
    PadBase::Start();
    needCallBackUrl = "openui_shenqi";
}

void Pad_ShenQi::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_ShenQi__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    // Lets the PadShenQiEvents messages reach ProcessEvent.
    RegistMsgId<PadShenQiEvents>();
}

void Pad_ShenQi::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__Pad_ShenQi__InitUiEvents_Void__Delegate", this);
    // The listeners outlive this call, so each holds its own copy of this reference and tests it
    // before calling into the panel.
    engine::Ref<Pad_ShenQi> self(this);
    auto bind = [&](const GO& go, void (Pad_ShenQi::*fn)()) {
        if (!go) return;
        UIEventListener::Get(go)->onClick = [self, fn](GO) {
            if (self) (self.get()->*fn)();
        };
    };
    // Bound apart from the others because its handler takes the clicked object, which does not fit
    // the signature bind accepts.
    if (shenQiBtn)
        UIEventListener::Get(shenQiBtn)->onClick = [self](GO go) {
            if (self) self->OnCickStart(go);
        };
    if (Btn_Intensify) bind(Btn_Intensify->gameObject(), &Pad_ShenQi::OnClickRefine);
    bind(RefineCloseBtn, &Pad_ShenQi::OnClickRefineCloseBtn);
    if (buyJFCntBtn) bind(buyJFCntBtn->gameObject(), &Pad_ShenQi::OnClickBuyJFCnt);
    if (buyJLCntBtn) bind(buyJLCntBtn->gameObject(), &Pad_ShenQi::OnClickBuyJLCnt);
}

void Pad_ShenQi::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Pad_ShenQi__InitLanguage_Void__Delegate", this);
    // The key is built from the position in the list, so reordering the labels in the panel
    // changes which text each one gets.
    for (size_t i = 0; i < labels.size(); ++i) SetText(labels[i], P("uilable_" + std::to_string(i)));
    SetText(labelSelect, P("uiToggle"));
    const std::string colon = "：";
    SetText(JF_hp, P("uilable_0") + colon);
    SetText(JL_hp, P("uilable_0") + colon);
    SetText(JF_attack, P("uilable_1") + colon);
    SetText(JL_attack, P("uilable_1") + colon);
    SetText(JF_escape, P("uilable_2") + colon);
    SetText(JL_defense, P("uilable_5") + colon);
    SetText(perfectNum, P("uilable_8"));
    SetText(JF_residue, T("login_gift", "uilable_2") + colon);
    SetText(JL_residue, T("login_gift", "uilable_2") + colon);
    SetAt(tipsLabels, 0, P("uiTips_0"));
    SetAt(tipsLabels, 1, P("uiTips_0") + "X1");
    SetAt(tipsLabels, 2, P("uiTips_1"));
    SetAt(tipsLabels, 3, T("common", "receive"));
    SetAt(tipsLabels, 4, P("uiTips_1"));
}

void Pad_ShenQi::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_ShenQi__ShowPad_Boolean_Void__Delegate", this, isShow);
    PadBase::ShowPad(isShow);
    // Hiding stops here; the reset of pages, models and stage below belongs to opening only.
    if (!isShow) return;
    for (const GO& go : {SQMainPanel, refinePanel, JFPanel, IntensifyPanel, PerfectNum, toolTips, JL_Sprite, JF_Sprite,
                         JF_SpriteTitle, JL_SpriteTitle})
        Move(go, false);
    // Must run before InitShenQiPanel: spawning switches the model bags on, and the owned branch
    // there then switches off the two that belong to the refine view.
    InitModelShow();
    Pad_ShenQiData* data = Pad_ShenQiData::Current();
    // Undecided only means owned; InitShenQiPanel settles it at once. The stage is then kept until
    // the panel is opened again, even if the perfection reaches 100 meanwhile.
    Type = data && data->IsHasShenQi() ? Undecided : NotOwned;
    InitShenQiPanel();
}

void Pad_ShenQi::InitShenQiPanel() {
    CORV_HOTFIX_HOOK(void, "__Pad_ShenQi__InitShenQiPanel_Void__Delegate", this);
    Pad_ShenQiData* data = Pad_ShenQiData::Current();
    if (Type == Undecided) {
        Active(npcModeBag, false);
        Active(guiModelBag, false);
        Active(shenQiModelBag, true);
        Type = data && data->GetJFBaseInfo().perfectNum > 99 ? Strengthen : OwnedUnseal;
        InitMainPanel();
    } else if (Type == NotOwned) {
        // Without an artifact there is no main view to show, so the panel opens straight on the
        // refine page.
        PanelInit();
    }
    // Read after the branches above have settled Type. SendMess picks its zone values with the
    // same NotOwned test, so the two must change together for the bar to show what is sent.
    const auto& values = Type == NotOwned ? kBarValuesUnseal : kBarValuesOwned;
    for (size_t i = 0; i < std::size(values); ++i) SetAt(RandomValue, i, values[i]);
}

void Pad_ShenQi::InitMainPanel() {
    CORV_HOTFIX_HOOK(void, "__Pad_ShenQi__InitMainPanel_Void__Delegate", this);
    Move(SQMainPanel, true);
    Move(refinePanel, false);
    if (Type == Strengthen) {
        SetText(labelBtn, P("uilableBtn_0"));
        Move(mainDown, true);
    } else if (Type == OwnedUnseal) {
        SetText(labelBtn, P("uilableBtn_1"));
        Move(mainDown, false);
    }
    UpdateMainPanelData();
}

void Pad_ShenQi::UpdateMainPanelData() {
    CORV_HOTFIX_HOOK(void, "__Pad_ShenQi__UpdateMainPanelData_Void__Delegate", this);
    Pad_ShenQiData* data = Pad_ShenQiData::Current();
    if (!data) return;
    const JFBaseInfo& jf = data->GetJFBaseInfo();
    SetAt(JCValue, 0, std::to_string(jf.GetJC_HP()));
    SetAt(JCValue, 1, std::to_string(jf.GetJC_Attk()));
    SetAt(JCValue, 2, common::NumberFormat::ToString(jf.GetJC_Escape()));
    const JLBaseInfo& jl = data->GetJLBaseInfo();
    // The record holds only the gains of the current layer. Each finished layer counts with its
    // full caps, so at layer 3 the rows of layers 1 and 2 are added; at layer 1 the loop does not
    // run.
    int32_t hp = jl.JL_hpNum, atk = jl.JL_attkNum, def = jl.JL_defense;
    for (int32_t layer = 1; layer < jl.layerNum; ++layer) {
        const T_base_artifact* row = ArtifactRow(layer);
        if (!row) {
            engine::LogErrorF("Pad_ShenQi: no artifact row for layer {}; its caps are left out of the totals", layer);
            continue;
        }
        hp += row->HP;
        atk += row->ATK;
        def += row->DEF;
    }
    SetAt(JLValue, 0, std::to_string(hp));
    SetAt(JLValue, 1, std::to_string(atk));
    SetAt(JLValue, 2, std::to_string(def));
    // The toggle shows the server's state; setting it is no tap.
    if (tog) tog->Set(data->GetShenQiData().use == 1, false);
}

void Pad_ShenQi::OnClickRefine() {
    CORV_HOTFIX_HOOK(void, "__Pad_ShenQi__OnClickRefine_Void__Delegate", this);
    Sound();
    PanelInit();
}

// Both stage pages are moved away first, then only the one for the current stage comes back and is
// filled, so the two cannot be left showing together.
void Pad_ShenQi::PanelInit() {
    CORV_HOTFIX_HOOK(void, "__Pad_ShenQi__PanelInit_Void__Delegate", this);
    Move(refinePanel, true);
    Move(JFPanel, false);
    Move(IntensifyPanel, false);
    Active(npcModeBag, true);
    Active(guiModelBag, true);
    Active(shenQiModelBag, false);
    if (ISCurrJFType()) {
        Move(JF_Sprite, true);
        Move(JF_SpriteTitle, true);
        Move(JFPanel, true);
        InitJFPanelInfo();
    } else {
        Move(JL_Sprite, true);
        Move(JL_SpriteTitle, true);
        Move(IntensifyPanel, true);
        UpdateJLPanelInfo();
    }
}

void Pad_ShenQi::InitJFPanelInfo() {
    CORV_HOTFIX_HOOK(void, "__Pad_ShenQi__InitJFPanelInfo_Void__Delegate", this);
    Pad_ShenQiData* data = Pad_ShenQiData::Current();
    if (!data) return;
    SetText(titleName, T("character", "translate"));
    JFBaseInfo& jf = data->GetJFBaseInfo();
    // Works out the attempts left again from the free, bought and used ones; it must come before
    // the Residue call below, or a purchase could be missing from the number shown.
    jf.CheckVip();
    SetValueOf(JF_hp, std::to_string(jf.GetJC_HP()));
    SetValueOf(JF_attack, std::to_string(jf.GetJC_Attk()));
    // The cast drops the fraction here, while the main view prints the same bonus as a float: 2.5
    // shows as 2 on this page.
    SetValueOf(JF_escape, std::to_string(int32_t(jf.GetJC_Escape())));
    SetValueOf(perfectNum, std::to_string(jf.perfectNum));
    SetValueOf(JF_residue, Residue(jf.JC_residue, jf.JC_times));
}

void Pad_ShenQi::UpdateJLPanelInfo() {
    CORV_HOTFIX_HOOK(void, "__Pad_ShenQi__UpdateJLPanelInfo_Void__Delegate", this);
    Pad_ShenQiData* data = Pad_ShenQiData::Current();
    if (!data) return;
    const JLBaseInfo& jl = data->GetJLBaseInfo();
    std::string title = P("uiJLTitle");
    // Only the first "%s" is replaced; a text without one is shown as it is, with no layer number.
    if (size_t at = title.find("%s"); at != std::string::npos) title.replace(at, 2, std::to_string(jl.layerNum));
    SetText(titleName, title);
    SetValueOf(JL_residue, Residue(jl.JL_residue, jl.JL_times));
    const T_base_artifact* row = ArtifactRow(jl.layerNum);
    // The title and the attempts are already written at this point. The gain labels and the bars
    // need the caps, so they keep what they showed before.
    if (!row) {
        engine::LogErrorF("Pad_ShenQi: no artifact row for layer {}; the strengthen page shows no caps", jl.layerNum);
        return;
    }
    SetValueOf(JL_hp, std::to_string(jl.JL_hpNum) + "/" + std::to_string(row->HP));
    SetValueOf(JL_attack, std::to_string(jl.JL_attkNum) + "/" + std::to_string(row->ATK));
    SetValueOf(JL_defense, std::to_string(jl.JL_defense) + "/" + std::to_string(row->DEF));
    // A zero cap shows an empty bar rather than a division by zero.
    auto part = [](int32_t v, int32_t cap) { return cap == 0 ? 0.0f : float(double(v) / double(cap)); };
    // The bars take a share of the cap from 0 to 1: a gain of 30 under a cap of 120 gives 0.25.
    SetSlider(JL_SliderHP, part(jl.JL_hpNum, row->HP));
    SetSlider(JL_SliderAtt, part(jl.JL_attkNum, row->ATK));
    SetSlider(JL_SliderDef, part(jl.JL_defense, row->DEF));
}

void Pad_ShenQi::OnClickRefineCloseBtn() {
    CORV_HOTFIX_HOOK(void, "__Pad_ShenQi__OnClickRefineCloseBtn_Void__Delegate", this);
    Sound();
    // Drops a roll in progress. Left at 1, the tap count would reach 2 on the first tap after
    // reopening the page, and the count and the running flag would no longer match.
    index = 0;
    isStart = false;
    Move(SQMainPanel, true);
    Move(refinePanel, false);
    Move(JFPanel, false);
    Move(IntensifyPanel, false);
    Active(shenQiModelBag, true);
    // NotOwned came straight to the refine page, so closing it closes the whole panel. The owned
    // stages go back to the main view, whose totals may have changed meanwhile.
    if (Type == NotOwned)
        ShowPad(false);
    else
        UpdateMainPanelData();
}

void Pad_ShenQi::OnClickToggle() {
    CORV_HOTFIX_HOOK(void, "__Pad_ShenQi__OnClickToggle_Void__Delegate", this);
    Sound();
    Pad_ShenQiData* data = Pad_ShenQiData::Current();
    if (!data) return;
    // The toggle follows the server's reply, not its own state.
    CServicesShenQi::SendPutArtifacts(data->GetShenQiData().use == 1 ? 0 : 1);
}

void Pad_ShenQi::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__Pad_ShenQi__OnClickClose_Void__Delegate", this);
    ShowPad(false);
}

void Pad_ShenQi::OnClickBuyJFCnt() {
    CORV_HOTFIX_HOOK(void, "__Pad_ShenQi__OnClickBuyJFCnt_Void__Delegate", this);
    Sound();
    const Pad_ShenQiData* data = Pad_ShenQiData::Current();
    BuyCnt(1, data ? data->BuyJFCnt : 0);
}

void Pad_ShenQi::OnClickBuyJLCnt() {
    CORV_HOTFIX_HOOK(void, "__Pad_ShenQi__OnClickBuyJLCnt_Void__Delegate", this);
    Sound();
    const Pad_ShenQiData* data = Pad_ShenQiData::Current();
    BuyCnt(2, data ? data->BuyJLCnt : 0);
}

// Checks run from the player's level to the daily limit to the price row, and each failure ends
// without a request. The request itself is sent only from the dialog's confirm callback. Kind 1
// buys unseal attempts, kind 2 strengthen attempts.
void Pad_ShenQi::BuyCnt(int32_t kind, int32_t bought) {
    CORV_HOTFIX_HOOK(void, "__Pad_ShenQi__BuyCnt_Int32_Int32_Void__Delegate", this, kind, bought);
    const RoleInfo* role = PlayerManager::characterInfo;
    if (!role || role->viplvl < kBuyVipLevel) {
        Tip(P("cantBuyCnt"));
        return;
    }
    if (bought >= kBuyMax) {
        Tip(T("common", "buymax"));
        return;
    }
    if (!config::GeneralValues::HasCommonConstantExt(kPriceRow)) {
        engine::LogWarning(common::StringFormat::Format("common_constant_ext表不包含{0}", kPriceRow));
        return;
    }
    // With a list of "50,100", the first purchase (bought 0) offers 50 and the second 100.
    const std::vector<std::string> prices = Split(config::GeneralValues::GetCommonConstantExt(kPriceRow), ",");
    // A short list offers "0"; the server decides the real price.
    const std::string price = bought >= 0 && size_t(bought) < prices.size() ? prices[size_t(bought)] : "0";
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowDialogTip(common::StringFormat::Format(P("buyCnt"), price),
                            [kind] { CServicesShenQi::SendBuyArtifactNum(kind); }, [] {});
}

void Pad_ShenQi::InitModelShow() {
    CORV_HOTFIX_HOOK(void, "__Pad_ShenQi__InitModelShow_Void__Delegate", this);
    // The old models are destroyed on every opening, so that reopening does not stack a second
    // model in the same bag.
    for (const engine::Ref<GuiModelBag>& bag : {npcModeBag, guiModelBag, shenQiModelBag}) {
        if (!bag) continue;
        bag->gameObject()->SetActive(false);
        bag->DestroyOld();
    }
    if (const T_base_modelshow* npc = ModelRow(kCompanionModel))
        SpawnModel(npcModeBag, *npc, {});
    else
        engine::LogInfoF("Pad_ShenQi: no model-show row {}; the refine view has no companion", kCompanionModel);
    const Pad_ShenQiData* data = Pad_ShenQiData::Current();
    // The artifact's look comes from the login reward, not from the role's own record, so it can
    // be shown before the artifact is owned. Without that reward only the companion appears.
    const T_base_modelshow* artifact = data && data->ShenQi ? ModelRow(data->ShenQi->STYLE) : nullptr;
    if (!artifact) {
        engine::LogInfo("Pad_ShenQi: the artifact has no model to show");
        return;
    }
    engine::Ref<Pad_ShenQi> self(this);
    // The id is copied so the load callback compares a plain number and does not hold on to the
    // table row.
    const int32_t id = artifact->ID;
    SpawnModel(guiModelBag, *artifact, [self, id](int, GO, const std::string&) {
        // The callback may run after the panel is gone, hence the test of self first. Only this
        // one model gets its own angle and position; others keep what SpawnModel gave them.
        if (!self || id != kTurnedModel || !self->guiModelBag) return;
        engine::Ref<engine::Transform> t = self->guiModelBag->transform();
        t->SetLocalEulerAngles(engine::Vector3(0, 180, 40));
        t->SetLocalPosition(engine::Vector3(-70, 60, -342));
    });
    SpawnModel(shenQiModelBag, *artifact, {});
}

void Pad_ShenQi::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_ShenQi__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    switch (static_cast<Ev>(msg.msgId)) {
        case Ev::UpdatePerfect:
            // The cast gives null when the message carries another payload, and the event is then
            // logged instead of being read as a number.
            if (auto* m = dynamic_cast<MsgOneParam<int32_t>*>(&msg))
                OPenTipsPerfectPanel(m->Data());
            else
                engine::LogError("Pad_ShenQi: UpdatePerfect without its points, ignored");
            break;
        case Ev::UpdateJF: InitJFPanelInfo(); break;
        case Ev::UpdateJL: UpdateJLPanelInfo(); break;
        default: break;
    }
}

// --- the roll ---

void Pad_ShenQi::OnCickStart(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__Pad_ShenQi__OnCickStart_GameObject_Void__Delegate", this, go);
    Sound();
    Pad_ShenQiData* data = Pad_ShenQiData::Current();
    if (!data) return;
    const int32_t perfect = data->GetJFBaseInfo().perfectNum;
    // Reached when the perfection got to 100 while the panel stayed open, as Type still says
    // unsealing. Closing makes the next opening choose the stage afresh.
    if (perfect >= kUnsealed && (Type == NotOwned || Type == OwnedUnseal)) {
        Tip(P(Type == NotOwned ? "uiJF_title_0" : "uiJF_title_1"));
        OnClickClose();
        return;
    }
    const JLBaseInfo& jl = data->GetJLBaseInfo();
    // Comes before the check for attempts, so a roll the server still holds can be taken with no
    // attempts left.
    if (Type == Strengthen && jl.random >= 1) {
        // A stored roll is offered again: no attempt, no pointer.
        SendMess(jl.random, true);
        return;
    }
    const int32_t left = Type == Strengthen ? jl.JL_residue : data->GetJFBaseInfo().JC_residue;
    if (left < 1) {
        randomNum = false;
        Tip(P("uitips_2"));
        return;
    }
    randomNum = true;
    // The first tap sets the flag and makes the count 1; the second clears the flag and makes it
    // 2, the state in which Update sends the result.
    isStart = !isStart;
    ++index;
}

void Pad_ShenQi::Update() {
    CORV_HOTFIX_HOOK(void, "__Pad_ShenQi__Update_Void__Delegate", this);
    if (isStart) {
        if (!randomNum || !slider) return;
        const float v = slider->value();
        // The direction changes only near the ends and is kept in between. Turning at 0.99 and
        // 0.01 rather than 1 and 0 means the pointer need not hit an end exactly.
        if (v >= 0.99f)
            isAdd = false;
        else if (double(v) <= 0.01)
            isAdd = true;
        // Scaling by the frame time keeps the pointer's speed the same at any frame rate.
        const float step = engine::Time().deltaTime() * speed;
        slider->SetValue(isAdd ? v + step : v - step);
        return;
    }
    // Runs in the first frame after the stopping tap, when the slider holds its final position.
    if (index >= 2) SendMess(0, false);
}

void Pad_ShenQi::SendMess(int32_t randomTemp, bool isLast) {
    CORV_HOTFIX_HOOK(void, "__Pad_ShenQi__SendMess_Int32_Boolean_Void__Delegate", this, randomTemp, isLast);
    // Cleared before any early return; otherwise Update would call this again every frame.
    index = 0;
    Pad_ShenQiData* data = Pad_ShenQiData::Current();
    if (!data) return;
    const ShenQiBaseInfo& values = Type == NotOwned ? static_cast<const ShenQiBaseInfo&>(data->GetJFBaseInfo())
                                                    : static_cast<const ShenQiBaseInfo&>(data->GetJLBaseInfo());
    // Below 1 means no stored roll, so the pointer decides; a missing slider counts as 0, which is
    // yellow.
    if (randomTemp < 1) {
        const Zone zone = ZoneOf(slider ? slider->value() : 0.0f);
        if (Type == Strengthen) {
            // Strengthening passes the zone's number, not a value, because the gain depends on the
            // attribute, which ToolTipPanel chooses.
            ToolTipPanel(int32_t(zone), isLast);
            return;
        }
        randomTemp = zone == Zone::Red ? values.redNum : zone == Zone::Orange ? values.orangeNum : values.yellowNum;
    }
    if (Type == OwnedUnseal || Type == NotOwned)
        CServicesShenQi::SendDoArtifact(1, randomTemp, 0, 0);
    else if (Type == Strengthen)
        ToolTipPanel(randomTemp, isLast);
}

// The meaning of randomTemp depends on isLast: a stored roll is already the gain, a fresh one is a
// position in the attribute's gain list. Mixing them up would offer a wrong gain.
void Pad_ShenQi::ToolTipPanel(int32_t randomTemp, bool isLast) {
    CORV_HOTFIX_HOOK(void, "__Pad_ShenQi__ToolTipPanel_Int32_Boolean_Void__Delegate", this, randomTemp, isLast);
    Pad_ShenQiData* data = Pad_ShenQiData::Current();
    if (!data) return;
    const JLBaseInfo& jl = data->GetJLBaseInfo();
    const T_base_artifact* row = ArtifactRow(jl.layerNum);
    if (!row) {
        engine::LogErrorF("Pad_ShenQi: no artifact row for layer {}; no strengthen offer", jl.layerNum);
        return;
    }
    Active(toolTips, true);
    Active(guiModelBag, false);
    const int32_t choice = GetChoice(jl, *row);
    const std::string word = ChoiceWord(choice);
    // With a list of "2,3,5", a fresh position of 1 gives a gain of 3; with DOUBLE_VALUE 2 the
    // left side offers +3 and the right side +6. A stored 3 is used directly.
    const int32_t gain = isLast ? randomTemp : ToInt(TransformStr(Split(GainList(*row, choice), ","), randomTemp));
    SetText(RightTopLab, P("uilableBtn_0") + "X" + std::to_string(row->DOUBLE_VALUE));
    SetText(RightCentreLab, word + "+" + std::to_string(gain * row->DOUBLE_VALUE));
    SetText(LeftCentreLab, word + "+" + std::to_string(gain));
    // Stores the roll on the server before the player chooses, so closing the pop-up does not lose
    // it: OnCickStart offers it again.
    CServicesShenQi::SendDoArtifact(4, gain, 0, 0);
    AddOnClickSelect(choice, gain);
}

void Pad_ShenQi::AddOnClickSelect(int32_t choice, int32_t add) {
    CORV_HOTFIX_HOOK(void, "__Pad_ShenQi__AddOnClickSelect_Int32_Int32_Void__Delegate", this, choice, add);
    // The cost is empty when the layer has no row, which makes OnClickGetDouble refuse to send.
    offerCost_ = SetTipsPanelItem(choice, add);
    offerChoice_ = choice;
    offerAdd_ = add;
    engine::Ref<Pad_ShenQi> self(this);
    if (GetButtton)
        UIEventListener::Get(GetButtton->gameObject())->onClick = [self](GO) {
            if (self) self->OnClickGet();
        };
    if (GetDoubleBtn)
        UIEventListener::Get(GetDoubleBtn->gameObject())->onClick = [self](GO) {
            if (self) self->OnClickGetDouble();
        };
}

Pad_ShenQi::ItemCost Pad_ShenQi::SetTipsPanelItem(int32_t choice, int32_t tempAdd) {
    CORV_HOTFIX_HOOK(ItemCost, "__Pad_ShenQi__SetTipsPanelItem_Int32_Int32_Int32_arr___Delegate", this, choice, tempAdd);
    Pad_ShenQiData* data = Pad_ShenQiData::Current();
    const T_base_artifact* row = data ? ArtifactRow(data->GetJLBaseInfo().layerNum) : nullptr;
    if (!row) return std::nullopt;
    // Gains and doubled costs are matched by position. For gains "2,3,5" and a gain of 5 the
    // position is 2, so the third pair of the cost list applies; a pair "1001,4" would mean four
    // of item 1001.
    const int32_t at = TransformChoice(Split(GainList(*row, choice), ","), tempAdd);
    const std::vector<std::string> pair = Split(TransformStr(Split(row->DOUBLE_COST, ";"), at), ",");
    const std::pair<int32_t, int32_t> cost{pair.size() > 0 ? ToInt(pair[0]) : 0, pair.size() > 1 ? ToInt(pair[1]) : 0};
    if (pair.size() < 2) engine::LogErrorF("Pad_ShenQi: layer {} has no doubled cost at {}", row->STRENGTHEN_LEVEL, at);
    if (TipsItem) TipsItem->SetValue(cost.first, BagItemType::Generic, 0, false);
    // Set here although the caller assigns the result again, because ShowTipsItemNum on the next
    // line reads the field.
    offerCost_ = cost;
    ShowTipsItemNum();
    return cost;
}

// Also run after a purchase from OnClickGetDouble, so the colour of the count follows what the bag
// now holds.
void Pad_ShenQi::ShowTipsItemNum() {
    CORV_HOTFIX_HOOK(void, "__Pad_ShenQi__ShowTipsItemNum_Void__Delegate", this);
    if (!offerCost_) return;
    const auto [item, count] = *offerCost_;
    const bool short_ = BagPacks::Instance().GetItemCount(item) < count;
    SetText(TipsItemNum, std::string(short_ ? UIConst::Font_C17 : UIConst::Font_C3) + "X" + std::to_string(count));
}

void Pad_ShenQi::OnClickGet() {
    CORV_HOTFIX_HOOK(void, "__Pad_ShenQi__OnClickGet_Void__Delegate", this);
    // The last argument chooses the plain gain (0) or the doubled one (1).
    CServicesShenQi::SendDoArtifact(2, offerAdd_, offerChoice_, 0);
    CloseTipsPanel();
}

void Pad_ShenQi::OnClickGetDouble() {
    CORV_HOTFIX_HOOK(void, "__Pad_ShenQi__OnClickGetDouble_Void__Delegate", this);
    if (!offerCost_) {
        engine::LogError("Pad_ShenQi: the doubled gain has no cost; nothing sent");
        return;
    }
    const auto [item, count] = *offerCost_;
    if (BagPacks::Instance().GetItemCount(item) >= count) {
        // Sends the single gain, not the multiplied one shown on the label; the flag at the end
        // asks for the doubling.
        CServicesShenQi::SendDoArtifact(2, offerAdd_, offerChoice_, 1);
        CloseTipsPanel();
        return;
    }
    const std::string name = UIUtility::GetItemNameByItemId(item);
    // An item with no shop entry cannot be bought, so the player only gets a message and the
    // pop-up stays open with the plain gain still available.
    if (Pad_ShoppingMallData::GetShopIDByItemID(item) == 0) {
        Tip(common::StringFormat::Format(T("ItemNotEnough", "base"), name));
        return;
    }
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!tips) return;
    engine::Ref<Pad_ShenQi> self(this);
    // Two steps follow: a confirm dialog, then the purchase panel. Neither sends the strengthen
    // request, so after buying the player has to tap the doubled button again.
    tips->ShowDialogTip(common::StringFormat::Format(P("ItemNotEnough"), name), [self, item] {
        UIToolTipManager* t = UIToolTipManager::Instance();
        if (!t) return;
        t->ShowBuyAttrTipPad(true, item, true, [self] {
            // Once the purchase lands, recount the item while the panel still exists.
            BagPacks::Instance()._buy_callback = [self](int32_t) {
                if (self) self->ShowTipsItemNum();
            };
        });
    }, nullptr);
}

void Pad_ShenQi::CloseTipsPanel() {
    CORV_HOTFIX_HOOK(void, "__Pad_ShenQi__CloseTipsPanel_Void__Delegate", this);
    // Undoes what ToolTipPanel did to the model. The offer fields keep their values, and the next
    // offer overwrites them.
    Active(guiModelBag, true);
    Active(toolTips, false);
    Sound();
}

void Pad_ShenQi::OPenTipsPerfectPanel(int32_t num) {
    CORV_HOTFIX_HOOK(void, "__Pad_ShenQi__OPenTipsPerfectPanel_Int32_Void__Delegate", this, num);
    Move(PerfectNum, true);
    // The number itself is the sprite name, so each gain that can arrive needs a sprite with that
    // name.
    if (PerfectNumSprite) PerfectNumSprite->SetSpriteName(std::to_string(num));
    // Each gain has its own timer: an earlier one still hides the pop-up at its own time.
    engine::Ref<Pad_ShenQi> self(this);
    // If a second gain comes 2 seconds after the first, the first timer hides the pop-up 1 second
    // later, and the second timer then hides it once more.
    TimerManager::Main().doOnce(kPerfectShowMs, common::Action([self] {
        if (self) Move(self->PerfectNum, false);
    }));
}
