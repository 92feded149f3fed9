/*
 * Lets the player spread unassigned points over base attributes and see the effect before saving.
 * Showing the page copies the role's unassigned count into LeftPoint, empties _clientAdd and asks
 * for fresh attribute lists, which arrive in SetBaseAtt and SetSecondAtt. Each tap on a row goes
 * through AddSelectPoint, which updates those two fields, then redraws the rows and the derived
 * preview. Nothing is sent until save, which passes the pending points to the server; cancel just
 * starts over from the role's values.
 */
#include "features/role/BagAddPointPage.h"

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "common/GameTexts.h"
#include "common/NumberFormat.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/role/AddPoint.h"
#include "features/role/AddPointPlanControl.h"
#include "features/role/Pad_RoleInfoData.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "net/CServicesPlayer.h"
#include "ui/SelfAdaptionList.h"
#include "ui/UIUtility.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "uikit/UIToggle.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Method;

// InitUiEvents binds buttons by these method names, so a renamed handler must be changed in both
// places.
CORV_TYPE(BagAddPointPage, PageBase, Field("Plan", &BagAddPointPage::Plan),
          Field("CurPanelNameLabel", &BagAddPointPage::CurPanelNameLabel),
          Field("PlanGameObject", &BagAddPointPage::PlanGameObject), Field("SelfAdaption", &BagAddPointPage::SelfAdaption),
          Field("ValueParent", &BagAddPointPage::ValueParent), Field("LeftPiontLabel", &BagAddPointPage::LeftPiontLabel),
          Field("AutoAddTog", &BagAddPointPage::AutoAddTog), Field("AutoAddBtn", &BagAddPointPage::AutoAddBtn),
          Field("AddPointPlan", &BagAddPointPage::AddPointPlan), Field("PopButton", &BagAddPointPage::PopButton),
          Field("AttParent", &BagAddPointPage::AttParent), Field("RestPointBtn", &BagAddPointPage::RestPointBtn),
          Field("RecommedButton", &BagAddPointPage::RecommedButton), Field("SaveButton", &BagAddPointPage::SaveButton),
          Field("CancelButton", &BagAddPointPage::CancelButton), Field("_leftSpacing", &BagAddPointPage::_leftSpacing),
          Method("OnClickAutoTog", &BagAddPointPage::OnClickAutoTog),
          Method("OnClickChangePlan", &BagAddPointPage::OnClickChangePlan),
          Method("OnClickRecommod", &BagAddPointPage::OnClickRecommod),
          Method("OnClickRestPoint", &BagAddPointPage::OnClickRestPoint),
          Method("OnClickSave", &BagAddPointPage::OnClickSave), Method("OnClickCancel", &BagAddPointPage::OnClickCancel),
          Method("OnClickOpen", &BagAddPointPage::OnClickOpen), Method("OnClickClose", &BagAddPointPage::OnClickClose));

namespace {

// Reads the role's own count each time, which pending choices do not alter; without a character it
// is 0.
int32_t Unassigned() {
    const RoleInfo* role = PlayerManager::characterInfo;
    return role ? role->GetLeftAddPoint() : 0;
}

void Show(const engine::Ref<UIButton>& b, bool on) {
    if (b) b->gameObject()->SetActive(on);
}

void SetLabelOf(const engine::Ref<UIButton>& b, std::string text) {
    if (!b) return;
    if (auto lab = b->gameObject()->GetComponentInChildren<UILabel>(true)) lab->SetText(std::move(text));
}

// The n-th label under a row, in tree order.
engine::Ref<UILabel> RowLabel(engine::Transform& row, size_t n) {
    const auto labels = row.gameObject()->GetComponentsInChildren<UILabel>(true);
    return n < labels.size() ? labels[n] : engine::Ref<UILabel>();
}

// A derived attribute and what one point of a base attribute adds to it, per career.
struct Gain {
    // base is the attribute the player spends a point on, target the derived attribute that rises
    // with it.
    int32_t base, target;
    double coefficient;
};
using C = RoleInfoConst;
// One base may feed several targets: here a point in 63 raises both 7 and 111.
constexpr Gain kSword[] = {{62, 3, C::SWORD_EACH_STR_ADD_ATK_COEFFCIENT},
                           {63, 7, C::SWORD_EACH_AGL_ADD_ATK_RATE_COEFFCIENT},
                           {63, 111, C::SWORD_EACH_AGL_ADD_CROT_COEFFCIENT},
                           {61, 1, C::SWORD_EACH_VIT_ADD_HP_COEFFCIENT},
                           {61, 4, C::SWORD_EACH_VIT_ADD_DEF_COEFFCIENT},
                           {79, 8, C::SWORD_EACH_LUC_ADD_MISS_RATE_COEFFCIENT}};
// The last row has a fixed factor of 1.0, so one point in 79 adds exactly 1 to attribute 8.
constexpr Gain kKnife[] = {{62, 3, C::KNIFE_EACH_STR_ADD_ATK_COEFFCIENT},
                           {63, 7, C::KNIFE_EACH_AGL_ADD_ATK_RATE_COEFFCIENT},
                           {63, 111, C::KNIFE_EACH_AGL_ADD_CROT_COEFFCIENT},
                           {61, 1, C::KNIFE_EACH_VIT_ADD_HP_COEFFCIENT},
                           {61, 4, C::KNIFE_EACH_VIT_ADD_DEF_COEFFCIENT},
                           {79, 8, 1.0}};
// Two bases, 62 and 63, feed target 3 here, so gains have to be summed rather than assigned.
constexpr Gain kClown[] = {{62, 3, C::CLOWN_EACH_STR_ADD_ATK_COEFFCIENT},
                           {63, 3, C::CLOWN_EACH_AGL_ADD_ATK_COEFFCIENT},
                           {63, 7, C::CLOWN_EACH_AGL_ADD_ATK_RATE_COEFFCIENT},
                           {63, 111, C::CLOWN_EACH_AGL_ADD_CROT_COEFFCIENT},
                           {61, 1, C::CLOWN_EACH_VIT_ADD_HP_COEFFCIENT},
                           {61, 4, C::CLOWN_EACH_VIT_ADD_DEF_COEFFCIENT},
                           {113, 112, C::CLOWN_EACH_INT_ADD_MG_ATK_COEFFCIENT},
                           {60, 2, C::CLOWN_EACH_SP_ADD_MP_COEFFCIENT}};
// Bases 62, 63 and 79 have no entry for this career, so points put there show no derived preview.
constexpr Gain kMaster[] = {{61, 1, C::MASTER_EACH_VIT_ADD_HP_COEFFCIENT},
                            {61, 4, C::MASTER_EACH_VIT_ADD_DEF_COEFFCIENT},
                            {113, 112, C::MASTER_EACH_INT_ADD_MG_ATK_COEFFCIENT},
                            {60, 2, C::MASTER_EACH_SP_ADD_MP_COEFFCIENT}};

// The spans refer to the constant tables above and stay valid for the whole run. A career without
// a table gets an empty span, which leads to a preview of zeros.
std::span<const Gain> GainsOf(int32_t career) {
    switch (career) {
        case C::CAREER_SWORD: return kSword;
        case C::CAREER_KNIFE: return kKnife;
        case C::CAREER_CLOWN: return kClown;
        case C::CAREER_MASTER: return kMaster;
        default: return {};
    }
}

// Life, mana, attack, defence, magic attack, hit, dodge, crit, attack speed, move speed.
constexpr int32_t kDerived[] = {1, 2, 3, 4, 112, 7, 8, 111, 114, 64};

}  // namespace

std::string BagAddPointPage::PreviewText(float value) {
    CORV_HOTFIX_HOOK(std::string, "__BagAddPointPage__PreviewText_Single_String__Delegate", nullptr, value);
    const std::string general = common::NumberFormat::ToString(value);
    // An attribute that gains nothing shows no text at all, while a gain of 12 shows "+12".
    if (general.empty() || general == "0") return {};
    return "+" + common::NumberFormat::Format(value, "0");
}

void BagAddPointPage::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__BagAddPointPage__InitGameObject_Void__Delegate", this);
    PageBase::InitGameObject();
    // Emptied first so that running the method again does not list the same rows twice.
    AddPoints.clear();
    if (!AttParent) return;
    for (engine::Ref<AddPoint> p : AttParent->gameObject()->GetComponentsInChildren<AddPoint>(true)) {
        // The rows need their owner before SetAtt runs, since it reads LeftPoint to decide whether
        // the plus button shows.
        p->Owner = engine::Ref<BagAddPointPage>(this);
        AddPoints.push_back(p);
    }
}

void BagAddPointPage::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__BagAddPointPage__InitLanguage_Void__Delegate", this);
    if (CurPanelNameLabel) CurPanelNameLabel->SetText(UIUtility::GetBagPadStr("SchemeTitle"));
    if (AutoAddTog) {
        const auto labels = AutoAddTog->gameObject()->GetComponentsInChildren<UILabel>(true);
        // The caption is the third label under the toggle, so adding or reordering labels there
        // changes which one is written.
        if (labels.size() > 2) labels[2]->SetText(UIUtility::GetBagPadStr("automaticPoint"));
    }
    SetLabelOf(RestPointBtn, UIUtility::GetBagPadStr("Wash"));
    SetLabelOf(RecommedButton, UIUtility::GetBagPadStr("Recommendation"));
    SetLabelOf(SaveButton, common::GameTexts::Language("common", "confirm"));
    SetLabelOf(CancelButton, common::GameTexts::Language("common", "cancel"));
}

void BagAddPointPage::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__BagAddPointPage__InitUiEvents_Void__Delegate", this);
    PageBase::InitUiEvents();
    engine::Ref<engine::Behaviour> self(this);
    auto bind = [&](const engine::Ref<UIButton>& b, const char* method) {
        if (b) EventDelegate::Set(b->onClick, EventDelegate(self, method));
    };
    // The button handles the tap, and the toggle merely displays the stored setting through
    // SetAutoAddTog.
    bind(AutoAddBtn, "OnClickAutoTog");
    bind(RestPointBtn, "OnClickRestPoint");
    bind(RecommedButton, "OnClickRecommod");
    bind(SaveButton, "OnClickSave");
    bind(CancelButton, "OnClickCancel");
    bind(PopButton, "OnClickChangePlan");
}

void BagAddPointPage::ShowPage(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__BagAddPointPage__ShowPage_Boolean_Void__Delegate", this, isShow);
    // The base call comes first because SetBaseAtt and SetSecondAtt ignore their lists while
    // IsShow() is false.
    PageBase::ShowPage(isShow);
    if (!isShow) return;
    // Points are reset before the attributes, because the rows read LeftPoint when the base list
    // reaches them.
    ResetPoint();
    ResetAtt();
    SetAutoAddTog();
}

void BagAddPointPage::ResetPoint() {
    CORV_HOTFIX_HOOK(void, "__BagAddPointPage__ResetPoint_Void__Delegate", this);
    // LeftPoint is a working copy that taps count down; the role's own number stays as it was.
    LeftPoint = Unassigned();
    SetAddBtn(true);
    _clientAdd.Clear();
    SetAttributePointLabel(false);
    if (PlanGameObject) PlanGameObject->SetActive(false);
}

void BagAddPointPage::ResetAtt() {
    CORV_HOTFIX_HOOK(void, "__BagAddPointPage__ResetAtt_Void__Delegate", this);
    // The lists come back through the bag panel to SetBaseAtt and SetSecondAtt.
    Pad_RoleInfoData& data = Pad_RoleInfoData::Instance();
    data.GetAtt(true, true);
    data.GetAtt(false, true);
    ResetAddPointType();
}

// With 10 unassigned points and 3 of them pending, client true shows 7 and client false shows 10.
void BagAddPointPage::SetAttributePointLabel(bool client) {
    CORV_HOTFIX_HOOK(void, "__BagAddPointPage__SetAttributePointLabel_Boolean_Void__Delegate", this, client);
    if (LeftPiontLabel)
        LeftPiontLabel->SetText(UIUtility::GetBagPadStr("Residualtranslate") + ":" +
                                std::to_string(client ? LeftPoint : Unassigned()));
}

// True means nothing is pending and offers reset and recommendation; false offers confirm and
// cancel instead. The two pairs are never requested together.
void BagAddPointPage::SetAddBtn(bool flag) {
    CORV_HOTFIX_HOOK(void, "__BagAddPointPage__SetAddBtn_Boolean_Void__Delegate", this, flag);
    Show(RestPointBtn, flag);
    Show(RecommedButton, flag);
    Show(SaveButton, !flag);
    Show(CancelButton, !flag);
}

void BagAddPointPage::SetBaseAtt(const AttMap& atts) {
    CORV_HOTFIX_HOOK(void, "__BagAddPointPage__SetBaseAtt_Dictionary_Void__Delegate", this, atts);
    // A list longer than the available rows is ignored as a whole rather than cut short.
    if (!IsShow() || AddPoints.empty() || atts.size() > AddPoints.size()) return;
    // Surplus rows are hidden: with six rows and five attributes, the sixth goes away.
    for (size_t i = 0; i < AddPoints.size(); ++i)
        if (AddPoints[i]) AddPoints[i]->Show(i < atts.size());
    size_t j = 0;
    for (const auto& [id, value] : atts) {
        // The index advances even when a row is null, so that attribute is skipped and the later
        // ones keep their places.
        if (AddPoint* w = AddPoints[j++].get()) {
            // The id becomes the object's name, which is how RefreshBaseAtt finds the row again.
            w->gameObject()->SetName(std::to_string(id));
            w->SetAtt(id, value);
        }
    }
}

void BagAddPointPage::RefreshBaseAtt(const AttMap& atts) {
    CORV_HOTFIX_HOOK(void, "__BagAddPointPage__RefreshBaseAtt_Dictionary_Void__Delegate", this, atts);
    if (!IsShow() || AddPoints.empty() || atts.size() > AddPoints.size()) return;
    // Only rows whose id is in the map are redrawn; the others keep their text.
    for (const auto& [id, value] : atts) {
        const std::string name = std::to_string(id);
        for (const engine::Ref<AddPoint>& w : AddPoints) {
            if (!w || w->gameObject()->name() != name) continue;
            w->SetAdd(id, value);
            break;
        }
    }
}

void BagAddPointPage::SetSecondAtt(const AttMap& atts, bool add) {
    CORV_HOTFIX_HOOK(void, "__BagAddPointPage__SetSecondAtt_Dictionary_Boolean_Void__Delegate", this, atts, add);
    if (!IsShow() || !ValueParent) return;
    if (!add) {
        // Sizes the list before the loop below, which fills active rows only.
        if (SelfAdaption) SelfAdaption->InitList(int(atts.size()), _leftSpacing);
        auto it = atts.begin();
        for (int i = 0; i < ValueParent->childCount() && it != atts.end(); ++i) {
            engine::Ref<engine::Transform> row = ValueParent->GetChild(i);
            // An inactive row is passed over without using up an attribute, so the values stay in
            // sequence on the visible rows.
            if (!row->gameObject()->activeSelf()) continue;
            const auto& [id, value] = *it;
            // The preview branch below reads the id back from this name.
            row->gameObject()->SetName(std::to_string(id));
            if (auto l = RowLabel(*row, 0)) l->SetText(UIUtility::GetAttName(id));
            if (auto l = RowLabel(*row, 1)) l->SetText(common::NumberFormat::ToString(value));
            // Clears a preview left from earlier choices, since these are the plain values.
            if (auto l = RowLabel(*row, 2)) l->SetText({});
            ++it;
        }
        return;
    }
    // The preview of an attribute goes beside its own row; rows of attributes the preview does
    // not cover show none, and preview attributes without a row are not shown.
    for (int i = 0; i < ValueParent->childCount(); ++i) {
        engine::Ref<engine::Transform> row = ValueParent->GetChild(i);
        if (!row->gameObject()->activeSelf()) continue;
        const auto id = common::NumberFormat::ParseInt32(row->gameObject()->name());
        // A row whose name is not a number has no id, and its preview is blanked.
        const float* v = id ? atts.Find(*id) : nullptr;
        if (auto l = RowLabel(*row, 2)) l->SetText(v ? PreviewText(*v) : std::string());
    }
}

void BagAddPointPage::AddSelectPoint(int32_t id, int32_t addValue) {
    CORV_HOTFIX_HOOK(void, "__BagAddPointPage__AddSelectPoint_Int32_Int32_Void__Delegate", this, id, addValue);
    const int32_t unassigned = Unassigned();
    // LeftPoint moves by one whatever the size of addValue, while the map takes addValue itself,
    // so callers must pass 1 or -1.
    if (addValue < 1) {
        // Points can be given back only up to the number the role really has unassigned.
        if (LeftPoint >= unassigned) return;
        ++LeftPoint;
    } else {
        if (LeftPoint < 1) return;
        --LeftPoint;
    }
    // An entry that returns to 0 stays in the map. That lets RefreshBaseAtt redraw its row without
    // the "+1"; if it were erased, the old text would remain.
    if (float* v = _clientAdd.Find(id))
        *v += float(addValue);
    else
        _clientAdd.Set(id, float(addValue));
    SetAttributePointLabel(true);
    // With 10 unassigned points, the confirm pair shows at 9 left and goes again once the count is
    // back at 10.
    SetAddBtn(LeftPoint == unassigned);
    RefreshBaseAtt(_clientAdd);
    // The preview is worked out anew from the whole pending map, so no rounding or leftovers build
    // up from tap to tap.
    SetSecondAtt(GetSecondAddValueByBaseAdd(_clientAdd), true);
}

BagAddPointPage::AttMap BagAddPointPage::GetSecondAddValueByBaseAdd(const AttMap& baseAdd) {
    CORV_HOTFIX_HOOK(AttMap, "__BagAddPointPage__GetSecondAddValueByBaseAdd_Dictionary_Dictionary__Delegate", this,
                     baseAdd);
    AttMap out;
    // Seeding makes the unchecked Find below valid: a target used in a gain table must also be in
    // kDerived, or Find has no entry to return.
    for (int32_t id : kDerived) out.Set(id, 0.0f);
    const RoleInfo* role = PlayerManager::characterInfo;
    if (!role) return out;
    const std::span<const Gain> gains = GainsOf(role->CAREER);
    // Gains add up: for the clown, 2 points in 62 and 1 in 63 raise attribute 3 by twice the first
    // coefficient plus once the second.
    for (const auto& [base, points] : baseAdd)
        for (const Gain& g : gains)
            if (g.base == base) *out.Find(g.target) += points * float(g.coefficient);
    return out;
}

void BagAddPointPage::SetAutoAddTog() {
    CORV_HOTFIX_HOOK(void, "__BagAddPointPage__SetAutoAddTog_Void__Delegate", this);
    if (AutoAddTog) AutoAddTog->SetValue(Pad_RoleInfoData::Instance().GetAutoAddPoinTog());
}

void BagAddPointPage::ResetAddPointType() {
    CORV_HOTFIX_HOOK(void, "__BagAddPointPage__ResetAddPointType_Void__Delegate", this);
    if (!AddPointPlan) return;
    // Three plans are shown and all three are open, so none is locked.
    AddPointPlan->SetBg(3, 3);
    const RoleInfo* role = PlayerManager::characterInfo;
    // Without a character the first plan is marked.
    AddPointPlan->SetSelectType(role ? role->AttributePointType : 0);
}

void BagAddPointPage::OpenPlan() {
    CORV_HOTFIX_HOOK(void, "__BagAddPointPage__OpenPlan_Void__Delegate", this);
    // The same button opens and closes the chooser, and its marker and caption are refreshed
    // either way.
    if (PlanGameObject) PlanGameObject->SetActive(!PlanGameObject->activeSelf());
    ResetAddPointType();
}

void BagAddPointPage::AutoAddPoint() {
    CORV_HOTFIX_HOOK(void, "__BagAddPointPage__AutoAddPoint_Void__Delegate", this);
    // Manual choices are dropped first, so the allocation is worked out from the full unassigned
    // count.
    ResetPoint();
    ResetAtt();
    const std::optional<AttMap> alloc = Pad_RoleInfoData::Instance().AutoAddAttPoint(LeftPoint);
    // Without an allocation the page simply stays in its reset state.
    if (!alloc) return;
    // Points are spent one by one through the row's own plus handler, so counts, labels and
    // previews change as with real taps. An amount of 2 makes two calls, and AddPiont ignores
    // further ones once LeftPoint is 0. Rows are matched by the Id that SetAtt gave them.
    for (const auto& [id, n] : *alloc)
        for (const engine::Ref<AddPoint>& w : AddPoints)
            if (w && w->Id == id)
                for (int k = 0; float(k) < n; ++k) w->AddPiont();
}

void BagAddPointPage::OnClickAutoTog() {
    CORV_HOTFIX_HOOK(void, "__BagAddPointPage__OnClickAutoTog_Void__Delegate", this);
    Pad_RoleInfoData& data = Pad_RoleInfoData::Instance();
    // The setting lives in the role data; the toggle is then redrawn from the stored value, not
    // flipped by itself.
    data.SetAutoAddPointTog(!data.GetAutoAddPoinTog());
    SetAutoAddTog();
}

void BagAddPointPage::OnClickChangePlan() {
    CORV_HOTFIX_HOOK(void, "__BagAddPointPage__OnClickChangePlan_Void__Delegate", this);
    OpenPlan();
}

void BagAddPointPage::OnClickRecommod() {
    CORV_HOTFIX_HOOK(void, "__BagAddPointPage__OnClickRecommod_Void__Delegate", this);
    AutoAddPoint();
}

void BagAddPointPage::OnClickRestPoint() {
    CORV_HOTFIX_HOOK(void, "__BagAddPointPage__OnClickRestPoint_Void__Delegate", this);
    // The first argument picks the request: 1 here, 2 with points when saving, 3 with a plan index
    // from the chooser. Unused arguments are null and -1.
    CServicesPlayer::SendAttPoint(1, nullptr, -1);
}

void BagAddPointPage::OnClickSave() {
    CORV_HOTFIX_HOOK(void, "__BagAddPointPage__OnClickSave_Void__Delegate", this);
    std::vector<std::pair<int32_t, float>> points;
    // Copies the map as it stands, including ids whose count went back to 0.
    for (const auto& [id, n] : _clientAdd) points.emplace_back(id, n);
    // The pointer refers to a local vector and is good only until this method returns. The pending
    // map is not cleared here; ResetPoint does that.
    CServicesPlayer::SendAttPoint(2, &points, -1);
}

void BagAddPointPage::OnClickCancel() {
    CORV_HOTFIX_HOOK(void, "__BagAddPointPage__OnClickCancel_Void__Delegate", this);
    // Cancelling sends no allocation; it discards the pending map and asks for the attribute lists
    // again.
    ResetPoint();
    ResetAtt();
}

void BagAddPointPage::OnClickOpen() {
    CORV_HOTFIX_HOOK(void, "__BagAddPointPage__OnClickOpen_Void__Delegate", this);
    ShowPage(true);
}

void BagAddPointPage::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__BagAddPointPage__OnClickClose_Void__Delegate", this);
    // Hiding keeps the pending points in memory, but the next ShowPage(true) clears them, so they
    // do not survive reopening.
    ShowPage(false);
}
