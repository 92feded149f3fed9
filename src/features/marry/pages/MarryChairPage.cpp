/*
 * Draws the couple chair tab from the marriage record and the chair table, and sends the feeding
 * and call requests. ShowPage builds the slots and entries once, then SetInfo fills the ranking on
 * the left and the chair entries on the right. SetRight ends by selecting an entry, and that
 * selection comes back through SetSelectCharInfo to fill the model, attributes, cost and bottom
 * area. Models arrive later through callbacks, so seating the couple is repeated whenever the
 * chair or a figure is ready. A held upgrade button is timed in FixedUpdate and repeats the same
 * request as a tap. curData holds the player's own row, _selectChair the row being looked at.
 */
#include "features/marry/pages/MarryChairPage.h"

#include <string>

#include "common/DebugTrace.h"
#include "common/ExtensionMethods.h"
#include "common/StringFormat.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_marry_chair.h"
#include "config/tables/T_base_modelshow.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/marry/CServicesMarry.h"
#include "features/marry/MarryData.h"
#include "features/marry/pages/MarryChair.h"
#include "features/marry/pages/MarryPageKit.h"
#include "features/partner/pages/NormalItem.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "items/BaseItemInfo.h"
#include "protocol/proto/marry_records.pb.h"
#include "protocol/proto/player.pb.h"
#include "protocol/proto/player_records.pb.h"
#include "ui/GuiModelBag.h"
#include "ui/UIUtility.h"
#include "ui/widgets/AttUiControl.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISlider.h"
#include "uikit/UISprite.h"
#include "world/entity/AnimatorDefines.h"
#include "world/entity/BodyBindTransform.h"
#include "world/entity/CharacterGene.h"
#include "world/entity/ModelEntityManager.h"

using engine::Field;
CORV_TYPE(MarryChairPage, PageBase, Field("LeftDailyRank", &MarryChairPage::LeftDailyRank),
          Field("HeadIcon1", &MarryChairPage::HeadIcon1), Field("HeadIcon2", &MarryChairPage::HeadIcon2),
          Field("HeadIcon3", &MarryChairPage::HeadIcon3), Field("HeadIcon1Lab1", &MarryChairPage::HeadIcon1Lab1),
          Field("HeadIcon1Lab2", &MarryChairPage::HeadIcon1Lab2), Field("CallBtn", &MarryChairPage::CallBtn),
          Field("CallBtnLab", &MarryChairPage::CallBtnLab), Field("ChariGradeLab", &MarryChairPage::ChariGradeLab),
          Field("Model", &MarryChairPage::Model), Field("ManModel", &MarryChairPage::ManModel),
          Field("WomenModel", &MarryChairPage::WomenModel), Field("CombptLab", &MarryChairPage::CombptLab),
          Field("AllAttAddLab", &MarryChairPage::AllAttAddLab), Field("AttContrl", &MarryChairPage::AttContrl),
          Field("AttGrid", &MarryChairPage::AttGrid), Field("ChairTitle", &MarryChairPage::ChairTitle),
          Field("HelpObj", &MarryChairPage::HelpObj), Field("HelpTips", &MarryChairPage::HelpTips),
          Field("MaxObj", &MarryChairPage::MaxObj), Field("Slider", &MarryChairPage::Slider),
          Field("SliderLab", &MarryChairPage::SliderLab), Field("BagitemGrid", &MarryChairPage::BagitemGrid),
          Field("DownItem", &MarryChairPage::DownItem), Field("RightChairGrid", &MarryChairPage::RightChairGrid),
          Field("ChairItem", &MarryChairPage::ChairItem), Field("ChairSelectObj", &MarryChairPage::ChairSelectObj),
          Field("UpBtn", &MarryChairPage::UpBtn), Field("UpBtnLab", &MarryChairPage::UpBtnLab),
          Field("UpBtnRed", &MarryChairPage::UpBtnRed));

using namespace marrypage;
using Row = T_base_marry_chair;

namespace {
// Hold to repeat: the wait before repeating, the first interval and how it shrinks.
constexpr float kHoldThreshold = 0.5f, kShrinkStep = 0.01f, kShrinkMax = 0.29f;
constexpr double kFirstInterval = 0.3;  // compared in double precision, as the game does
constexpr float kChairScale = 170.0f;
// The figures sit inside the scaled chair model, so they keep its scale.
constexpr float kFigureScale = 1.0f;
constexpr const char* kManPoint = "horse_man";
constexpr const char* kWomanPoint = "horse_women";

const T_base_marry_chairContainer* Chairs() { return LoadConfigManager::MarryChairContainer; }
// These lookups give null both for a table that is not loaded and for a row it does not hold, so
// callers need to test only the result.
const Row* ChairOf(int32_t type, int32_t stage) {
    const auto* t = Chairs();
    return t ? t->GetDataByType(type, stage) : nullptr;
}
const Row* ChairById(int32_t id) {
    const auto* t = Chairs();
    return t ? t->GetDataById(id) : nullptr;
}
const MarryChairPage::Texts* ProsOf(int32_t id) {
    const auto* t = Chairs();
    return t ? t->GetPros(id) : nullptr;
}
const MarryChairPage::Texts* CostOf(int32_t id) {
    const auto* t = Chairs();
    return t ? t->GetCostItem(id) : nullptr;
}
bool ChairRed() {
    const MarryData* m = Marry();
    return m && m->MarryRed.ChairRed;
}
std::string StageText(int32_t stage) { return Text("common", "Number" + std::to_string(stage)) + Text("common", "Grade"); }
// Only the needed number is printed; the own value merely picks the colour. With own 3 and need 10
// the text reads 10 in the colour GetColor gives for that pair.
std::string Colored(int32_t own, int32_t need) { return "[-]" + UIUtility::GetColor(own, need) + std::to_string(need); }

// The figure and its first child are both set to zero offset and no rotation, since either may
// carry an offset from its earlier place. The scale is left as it is. Without a bind point the
// figure stays under its present parent.
void Seat(const engine::Ref<GuiModelBag>& figure, const engine::Ref<engine::Transform>& point) {
    if (!figure || !point) return;
    engine::Ref<engine::Transform> t = figure->transform();
    t->SetParent(point, false);
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalRotation(engine::Quaternion::identity());
    if (t->childCount() > 0) {
        engine::Ref<engine::Transform> c = t->GetChild(0);
        c->SetLocalPosition({0, 0, 0});
        c->SetLocalRotation(engine::Quaternion::identity());
    }
}
void Sit(engine::Animator* anim, int32_t idleType) {
    if (!anim || !anim->enabled()) return;
    anim->SetFloat(AnimatorDefines::ParamHash_IdleType, float(idleType));
    anim->SetInteger(AnimatorDefines::ParamHash_Action, AnimatorDefines::AnimatorActionID_SitOnChir);
}
engine::Animator* FigureAnimator(const engine::Ref<GuiModelBag>& figure) {
    if (!figure || !figure->BaseModel) return nullptr;
    return figure->BaseModel->GetComponentInChildren<engine::Animator>(true).get();
}
// A figure holding a model, or one still loading, is dressed already.
bool Dressed(const engine::Ref<GuiModelBag>& figure) {
    return figure && (figure->BaseModel || figure->_showbaseModelID != 0);
}
// Runs from the last child to the first, so the indexes still to be visited stay valid even when a
// child leaves the list at once.
void DestroyChildren(const engine::Ref<engine::Transform>& point) {
    if (!point) return;
    for (int i = point->childCount() - 1; i >= 0; --i) engine::Destroy(point->GetChild(i)->gameObject());
}
}  // namespace

// The IsMarried test comes first because the record is dereferenced right after it; without a
// marriage the default state is returned, with married not set. playerExp and mateExp follow the
// record's two roles and not own and mate, so SetDailyRank still has to assign them.
MarryChairState MarryChairState::Read() {
    CORV_HOTFIX_HOOK(MarryChairState, "__MarryChairState__Read_MarryChairState__Delegate", nullptr);
    MarryChairState s;
    const MarryData* m = Marry();
    if (!m || !m->IsMarried()) return s;
    const auto& rec = *m->MyMarryInfo;
    s.married = true;
    s.type = rec.marrychairtype();
    s.stage = rec.marrychairstage();
    s.exp = rec.marrychairexp();
    s.playerExp = rec.playerchairexp();
    s.mateExp = rec.matechairexp();
    s.love = m->GetLoveValue();
    s.days = m->GetMarryDay();
    return s;
}

// Activation needs the row right after the own one by id. With the own row at id 10, stage 10 and
// NEED_EXP 500, row 11 with NEED_CHAIR_STAGE 10 passes at 500 exp once love and days also reach
// its needs. At 499 exp it fails, and so does any row other than 11, however high love and days
// are. Without an own row nothing can be activated.
bool MarryChairPage::CanActivate(const Row& next, const Row* cur, const MarryChairState& s) {
    CORV_HOTFIX_HOOK(
        bool, "__MarryChairPage__CanActivate_T_base_marry_chair_T_base_marry_chair_MarryChairState_Boolean__Delegate",
        nullptr, &next, cur, &s);
    return cur && next.CHAIR_ID == cur->CHAIR_ID + 1 && s.exp >= cur->NEED_EXP && next.NEED_CHAIR_STAGE == cur->STAGE &&
           s.love >= next.NEED_LOVE && s.days >= next.NEED_TIME;
}

// InitPage has to come before SetInfo, because it sets up the entries and cost slots that SetInfo
// fills. Hiding the page refreshes nothing.
void MarryChairPage::ShowPage(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__MarryChairPage__ShowPage_Boolean_Void__Delegate", this, isShow);
    PageBase::ShowPage(isShow);
    if (!isShow) return;
    InitPage();
    const MarryData* m = Marry();
    SetInfo(m && m->IsMarried());
}

// ShowPage calls this at each showing; the flag keeps the base set-up from running again and
// wiring the page a second time.
void MarryChairPage::InitPage() {
    CORV_HOTFIX_HOOK(void, "__MarryChairPage__InitPage_Void__Delegate", this);
    if (!_first) return;
    _first = false;
    PageBase::InitPage();
}

// Makes one cost slot and one entry per chair type. The searches include inactive objects, so
// slots and entries that start hidden are collected as well.
void MarryChairPage::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__MarryChairPage__InitGameObject_Void__Delegate", this);
    if (BagitemGrid && DownItem) {
        UIUtility::GeneratePrefab(1, DownItem, BagitemGrid->transform(), BagitemGrid.get(), true);
        _costItem = BagitemGrid->gameObject()->GetComponentsInChildren<NormalItem>(true);
    }
    if (AttContrl) AttContrl->Colors = {std::string(kFontC6), std::string(kFontC7)};
    const auto* table = Chairs();
    if (RightChairGrid && ChairItem && table) {
        UIUtility::GeneratePrefab(table->GetTypeCnt(), ChairItem, RightChairGrid->transform(), RightChairGrid.get(),
                                  true);
        _chairs = RightChairGrid->gameObject()->GetComponentsInChildren<MarryChair>(true);
        // An entry reaches the page through Father alone; without it OnClickSelect logs an error
        // and selects nothing.
        for (const auto& c : _chairs) c->Father = engine::Ref<MarryChairPage>(this);
    }
}

void MarryChairPage::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__MarryChairPage__InitLanguage_Void__Delegate", this);
    SetLabel(LeftDailyRank, MarryText("ChairRank"));
    SetLabel(AllAttAddLab, MarryText("ChairAllAtt"));
    SetLabel(UpBtnLab, MarryText("Injection"));
}

void MarryChairPage::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__MarryChairPage__InitUiEvents_Void__Delegate", this);
    engine::Ref<MarryChairPage> self(this);
    // Both handlers sound the click first themselves (a held repeat too).
    OnTap(UpBtn, self, [](MarryChairPage& p, auto) { p.OnClickInjection(); });
    OnTap(CallBtn, self, [](MarryChairPage& p, auto) { p.OnClickCall(); });
    if (UpBtn)
        UIEventListener::Get(UpBtn->gameObject())->onPress = [self](engine::Ref<engine::GameObject> go, bool state) {
            if (MarryChairPage* p = self.get()) p->OnPressUpLevel(go, state);
        };
    // The held button runs the same method as a tap. OnPressUpLevel and CheckOnPress both do
    // nothing with a hold until this action is set.
    ActionOnPress = [self] {
        if (MarryChairPage* p = self.get()) p->OnClickInjection();
    };
}

void MarryChairPage::SetInfo(bool isMarred) {
    CORV_HOTFIX_HOOK(void, "__MarryChairPage__SetInfo_Boolean_Void__Delegate", this, isMarred);
    SetDailyRank(isMarred);
    SetRight(isMarred);
}

void MarryChairPage::RefreshGoldAndItem() {
    CORV_HOTFIX_HOOK(void, "__MarryChairPage__RefreshGoldAndItem_Void__Delegate", this);
    // Works on a copy because SetCostItem overwrites _lastCost with what it is given. The same
    // cost is then counted again against the items now owned, which renews canUp.
    const Texts last = _lastCost;
    SetCostItem(&last);
}

// Refreshes the entries and then selects one, normally the own type. With an own type 2 at stage
// 10 and its exp full, type 3 is selected instead and carries the red dot, even if love or days
// still keep it locked. When no row follows by id, the own type stays selected.
void MarryChairPage::SetRight(bool married) {
    CORV_HOTFIX_HOOK(void, "__MarryChairPage__SetRight_Boolean_Void__Delegate", this, married);
    const MarryChairState s = MarryChairState::Read();
    const Row* cur = ChairOf(s.type, s.stage);
    curData = cur;
    int32_t selectType = s.type;
    // The next type is offered only once the top stage is full (stage 10 whatever the type holds).
    if (cur && s.stage == kTopStage && s.exp >= cur->NEED_EXP && ChairById(cur->CHAIR_ID + 1)) selectType = s.type + 1;
    const auto* table = Chairs();
    if (!table) return;
    size_t i = 0;
    MarryChair* selected = nullptr;
    // Entries and types are paired by position in table order, and the loop ends with the shorter
    // of the two.
    for (const auto& [t, stages] : table->GetTypeData()) {
        if (i >= _chairs.size()) break;
        MarryChair* entry = _chairs[i++].get();
        if (!entry) continue;
        entry->SetInfo(t, &stages, s.type, s.stage);
        if (t == selectType) {
            entry->SetRed(ChairRed());
            selected = entry;
        } else {
            entry->SetRed(false);
        }
    }
    // Selecting waits until the loop is done, so that each entry has its row before the page is
    // filled from the chosen one. It also plays the click sound, as a tap does. If no type
    // matched, the page details stay as they were.
    if (selected) selected->OnClickSelect();
}

// The own row is looked up afresh from the record rather than taken from the first argument. If
// either row is missing, nothing on the page changes.
void MarryChairPage::SetSelectCharInfo(const Row*, const Row* select) {
    CORV_HOTFIX_HOOK(void, "__MarryChairPage__SetSelectCharInfo_T_base_marry_chair_T_base_marry_chair_Void__Delegate",
                     this, curData, select);
    const MarryChairState s = MarryChairState::Read();
    const Row* chair = ChairOf(s.type, s.stage);
    if (!select || !chair) return;
    // Rows are compared by address, which works because both point into the same loaded table; a
    // copied row would count as another chair.
    if (select == chair) {
        SetCharInfo(s.married);
        return;
    }
    // Only the model, the stage label and the bottom area follow the selection.
    SetModel(select->MODEL_ID);
    // This stage text is only provisional: SetDown below writes the selected row's stage over it.
    // With an own stage 10 and the next type's stage 1 selected, the label ends up at stage 1,
    // while the combat value, cost and attributes stay those of the own chair.
    SetChairStage(chair->STAGE);
    SetCompt(ProsOf(chair->CHAIR_ID));
    SetCostItem(CostOf(chair->CHAIR_ID));
    SetDown(chair, _selectChair);
    SetPro(ProsOf(chair->CHAIR_ID), ProsOf(chair->CHAIR_ID + 1));
}

void MarryChairPage::SetCharInfo(bool married) {
    CORV_HOTFIX_HOOK(void, "__MarryChairPage__SetCharInfo_Boolean_Void__Delegate", this, married);
    const MarryChairState s = MarryChairState::Read();
    const Row* chair = ChairOf(s.type, s.stage);
    // Set before SetModel, because seating the couple reads curData for the sitting pose, and with
    // an unchanged model that happens at once.
    curData = chair;
    if (!chair) return;
    SetModel(chair->MODEL_ID);
    SetChairStage(chair->STAGE);
    SetCompt(ProsOf(chair->CHAIR_ID));
    SetPro(ProsOf(chair->CHAIR_ID), ProsOf(chair->CHAIR_ID + 1));
    SetCostItem(CostOf(chair->CHAIR_ID));
    // The bar is filled before SetDown, which decides whether it is seen at all and may replace
    // its values.
    ShowBar(s.exp, chair->NEED_EXP);
    SetDown(curData, _selectChair);
    Show(UpBtnRed, ChairRed());
}

// With exp 30 and need 120 the bar stands at 0.25 and the label reads 30/120. The label is written
// in the same way when need is 0.
void MarryChairPage::ShowBar(int32_t exp, int32_t need) {
    CORV_HOTFIX_HOOK(void, "__MarryChairPage__ShowBar_Int32_Int32_Void__Delegate", this, exp, need);
    // A stage needing nothing shows an empty bar rather than dividing by zero.
    if (Slider) Slider->SetValue(need > 0 ? float(exp) / float(need) : 0.0f);
    SetLabel(SliderLab, std::to_string(exp) + "/" + std::to_string(need));
}

void MarryChairPage::SetChairStage(int32_t stage) {
    CORV_HOTFIX_HOOK(void, "__MarryChairPage__SetChairStage_Int32_Void__Delegate", this, stage);
    SetLabel(ChariGradeLab, StageText(stage));
}

// Chooses what the bottom area shows by comparing the selected type with the own one: finished,
// can be fed, or still to be activated. With an own type 2, selecting type 1 shows it as finished,
// type 3 shows either the feeding controls or its conditions, and type 2 depends on its exp. If
// either row is null, the area stays as it was.
void MarryChairPage::SetDown(const Row* cur, const Row* select) {
    CORV_HOTFIX_HOOK(void, "__MarryChairPage__SetDown_T_base_marry_chair_T_base_marry_chair_Void__Delegate", this, cur,
                     select);
    if (!cur || !select) return;
    const MarryChairState s = MarryChairState::Read();
    // Hidden up front because only topDisplay shows it again; the feeding and condition views do
    // not touch it and would otherwise keep it from an earlier selection.
    Show(MaxObj, false);
    SetChairStage(select->STAGE);
    const auto topDisplay = [this] {
        Show(UpBtn, false);
        SetLabel(ChairTitle, MarryText("UpGradeChair"));
        Show(HelpObj, false);
        Show(MaxObj, true);
        Show(Slider, false);
        Show(BagitemGrid, false);
    };
    const auto growDisplay = [this] {
        Show(UpBtn, true);
        SetLabel(ChairTitle, MarryText("UpGradeChair"));
        Show(HelpObj, false);
        Show(Slider, true);
        Show(BagitemGrid, true);
    };
    if (select->CHAIR_TYPE < cur->CHAIR_TYPE) {
        topDisplay();
        return;
    }
    if (select->CHAIR_TYPE > cur->CHAIR_TYPE) {
        if (CanActivate(*select, cur, s)) {
            // A type ready to be activated starts from an empty bar, measured against the own
            // row's need: with NEED_EXP 500 there it reads 0/500.
            ShowBar(0, curData ? curData->NEED_EXP : 0);
            growDisplay();
            return;
        }
        Show(UpBtn, false);
        SetLabel(ChairTitle, MarryText("ActiveChair"));
        Show(HelpObj, true);
        const std::string c = std::string(kFontC6);
        // The first condition names the type just before the selected one: for type 3 it is the
        // text under ChairName2.
        const std::string prev = MarryText("ChairName" + std::to_string(select->CHAIR_TYPE - 1));
        const std::string lines[3] = {
            DebugTrace::Printf(MarryText("ActiveChairCondition0"), prev, Colored(cur->STAGE, select->NEED_CHAIR_STAGE)),
            DebugTrace::Printf(MarryText("ActiveChairCondition1"), Colored(s.love, select->NEED_LOVE)),
            DebugTrace::Printf(MarryText("ActiveChairCondition2"), Colored(s.days, select->NEED_TIME)),
        };
        // Bounded by both counts, so a template with fewer than three tip labels shows just the
        // first conditions.
        for (size_t i = 0; i < HelpTips.size() && i < 3; ++i) SetLabel(HelpTips[i], c + lines[i]);
        Show(Slider, false);
        Show(BagitemGrid, false);
        return;
    }
    const Row* next = ChairById(cur->CHAIR_ID + 1);
    // The own type is finished when exp equals the need and no further row of the same type
    // follows. At stage 10 with 500 of 500 the finished view shows; with 480 of 500, or at stage 9
    // with a stage 10 row next, the feeding controls stay.
    if (s.exp == cur->NEED_EXP && (!next || next->CHAIR_TYPE > cur->CHAIR_TYPE)) {
        topDisplay();
        return;
    }
    growDisplay();
}

// Ranks the couple by the exp each has given, and puts a call button in place of the mate's number
// when the mate has given none. Unmarried, the first row holds the own head with 0, the second a
// placeholder, and there is no button.
void MarryChairPage::SetDailyRank(bool married) {
    CORV_HOTFIX_HOOK(void, "__MarryChairPage__SetDailyRank_Boolean_Void__Delegate", this, married);
    const RoleInfo* role = Role();
    const int32_t mySex = role ? role->sex : 0, myCareer = role ? role->CAREER : 0;
    const MarryData* m = Marry();
    if (!married || !m || !m->MyMarryInfo) {
        Show(HeadIcon2, false);
        Show(HeadIcon3, true);
        if (HeadIcon1) UIUtility::SetIcon(*HeadIcon1, mySex, myCareer);
        SetLabel(HeadIcon1Lab1, "0");
        Show(HeadIcon1Lab1, true);
        Show(HeadIcon1Lab2, false);
        Show(CallBtn, false);
        return;
    }
    Show(HeadIcon2, true);
    Show(HeadIcon3, false);
    const MarryChairState s = MarryChairState::Read();
    // The record names its player and mate; the main player may be either of them.
    const bool recordPlayer = m->IsRecordPlayerSide();
    // P is the own value and M the mate's. If the record has 5 for its player and 8 for its mate,
    // and the own role is the mate, P is 8 and M is 5.
    const int32_t P = recordPlayer ? s.playerExp : s.mateExp, M = recordPlayer ? s.mateExp : s.playerExp;
    const auto* mate = m->MateBasePlayerMsg.get();
    const RankRow me{mySex, myCareer, true, P};
    RankRow other{mate ? mate->gender() : 0, mate ? mate->career() : 0, true, M};
    RankRow first, second;
    bool callFirst = false, callSecond = false;
    // The higher value takes the first row. With P 3 and M 0 the mate stands second and can be
    // called. With P 0 and M 3 the mate leads, so no button is shown.
    if (P != M) {
        const bool meFirst = P > M;
        first = meFirst ? me : other;
        second = meFirst ? other : me;
        callSecond = meFirst && second.value < 1;
    } else {
        // On a tie sex 1 takes the first row and the mate's number is left blank; this has to be
        // set before the rows are copied from other. At 0 to 0 the button goes to the mate's row:
        // the second when the own sex is 1, otherwise the first. At 5 to 5 there is no button.
        other.hasValue = false;
        first = mySex == 1 ? me : other;
        second = mySex == 1 ? other : me;
        callFirst = mySex != 1 && P < 1;
        callSecond = mySex == 1 && P < 1;
    }
    if (HeadIcon1) UIUtility::SetIcon(*HeadIcon1, first.sex, first.career);
    if (HeadIcon2) UIUtility::SetIcon(*HeadIcon2, second.sex, second.career);
    SetLabel(HeadIcon1Lab1, first.hasValue ? std::to_string(first.value) : std::string());
    SetLabel(HeadIcon1Lab2, second.hasValue ? std::to_string(second.value) : std::string());
    Show(HeadIcon1Lab1, !callFirst);
    Show(HeadIcon1Lab2, !callSecond);
    Show(CallBtn, callFirst || callSecond);
    if (!(callFirst || callSecond) || !CallBtn) return;
    const RankRow& called = callFirst ? first : second;
    // One button serves both rows, so it is moved to the height of the row whose number was hidden
    // above.
    CallBtn->transform()->SetLocalPosition({kCallX, callFirst ? kCallRow1Y : kCallRow2Y, 0});
    SetLabel(CallBtnLab, MarryText(called.sex == 0 ? "CallHim" : "CallHer"));
}

void MarryChairPage::SetModel(int32_t style) {
    CORV_HOTFIX_HOOK(void, "__MarryChairPage__SetModel_Int32_Void__Delegate", this, style);
    SpawnCouple();
    // The model already asked for is not loaded again; the couple is just seated anew, which
    // covers a figure or a pose that has changed since.
    if (style == _lastStyle) {
        SetChariModel();
        return;
    }
    const auto* shows = LoadConfigManager::ModelShowContainer;
    const T_base_modelshow* row = shows ? shows->GetModelShow(style) : nullptr;
    if (!row) return;
    // Recorded only once the style has a row, so a style without one is looked up again at the
    // next call.
    _lastStyle = style;
    if (!Model) return;
    // The figures sit inside the chair model being replaced: they come back to the page first so
    // that they outlive it.
    for (const engine::Ref<GuiModelBag>* figure : {&ManModel, &WomenModel})
        if (*figure) (*figure)->transform()->SetParent(transform(), false);
    engine::Ref<MarryChairPage> self(this);
    Model->SpawnNuiModel(*row, int(kChairScale), [self] {
        if (MarryChairPage* p = self.get()) p->OnChairLoaded();
    });
}

// Makes sure both figures exist, and is called at each model refresh. Dressed keeps a loaded or
// loading figure from being spawned twice. Without a marriage both figures are removed.
void MarryChairPage::SpawnCouple() {
    CORV_HOTFIX_HOOK(void, "__MarryChairPage__SpawnCouple_Void__Delegate", this);
    const MarryData* m = Marry();
    if (!m || !m->IsMarried()) {
        if (ManModel) ManModel->DestroyOld();
        if (WomenModel) WomenModel->DestroyOld();
        return;
    }
    // The own look goes to the figure of the own sex and the mate's to the other one, so the two
    // never share a figure.
    const bool ownMale = OwnIsMale();
    const engine::Ref<GuiModelBag>& own = ownMale ? ManModel : WomenModel;
    const engine::Ref<GuiModelBag>& mate = ownMale ? WomenModel : ManModel;
    engine::Ref<MarryChairPage> self(this);
    // A figure arriving after the chair is seated then.
    const GuiModelBag::Action seat = [self] {
        if (MarryChairPage* p = self.get()) p->SetChariModel();
    };
    if (own && !Dressed(own)) own->SpawnGuiCharModel(OwnLook(), kFigureScale, seat, 0, 0);
    // The mate's details may come later: that figure is dressed on a later refresh.
    const Com::Message::S_SHOW_PLAYER_INFO* details = MateDetails();
    if (mate && details && !Dressed(mate)) mate->SpawnGuiCharModel(MateLook(*details), kFigureScale, seat, 0, 0);
}

// Whatever the chair model brings along under the two seats is cleared before the couple is
// seated. The order matters: the figures go under the same points, so clearing afterwards would
// destroy them.
void MarryChairPage::OnChairLoaded() {
    CORV_HOTFIX_HOOK(void, "__MarryChairPage__OnChairLoaded_Void__Delegate", this);
    BodyBindTransform* bind =
        Model && Model->BaseModel ? Model->BaseModel->GetComponentInChildren<BodyBindTransform>(true).get() : nullptr;
    if (bind) {
        DestroyChildren(bind->GetBindTransformByName(kManPoint));
        DestroyChildren(bind->GetBindTransformByName(kWomanPoint));
    }
    SetChariModel();
}

// Runs when the chair has loaded, when a figure has loaded and on a refresh with the same model,
// so whichever arrives last completes the scene. Until the chair has its bind points it does
// nothing. Repeating it does no harm, as it sets the same parents and poses again.
void MarryChairPage::SetChariModel() {
    CORV_HOTFIX_HOOK(void, "__MarryChairPage__SetChariModel_Void__Delegate", this);
    BodyBindTransform* bind =
        Model && Model->BaseModel ? Model->BaseModel->GetComponentInChildren<BodyBindTransform>(true).get() : nullptr;
    if (!bind) return;
    const int32_t g = curData ? curData->ISGROUNDCHAIR : 0;
    Seat(ManModel, bind->GetBindTransformByName(kManPoint));
    Seat(WomenModel, bind->GetBindTransformByName(kWomanPoint));
    Sit(FigureAnimator(ManModel), g);
    // The woman's idle types lie 2 above the man's: with g at 1 he gets 1 and she gets 3. Her gown
    // has an animator of its own and takes the plain g, here 1.
    Sit(FigureAnimator(WomenModel), g + 2);
    if (WomenModel && WomenModel->characterGene)
        if (auto gown = WomenModel->characterGene->GetModelByModelPositionType(eModelPositionType::Gown))
            Sit(gown->GetComponentInChildren<engine::Animator>(true).get(), g);
}

void MarryChairPage::SetCompt(const Texts* pros) {
    CORV_HOTFIX_HOOK(void, "__MarryChairPage__SetCompt_List_Void__Delegate", this, pros);
    const UIUtility::AttMap att = UIUtility::GetAtt(pros, 1000);
    SetLabel(CombptLab, Text("ToopTip", "Compbt") + ":" + std::to_string(UIUtility::GetCpmbpt(&att)));
}

// Shows the current attributes and what the next stage adds. With 100 now and 130 next the gain is
// 30. An attribute found only in the next row counts in full, and one found only in the current
// row gets no gain entry. With no next row each current attribute gets a gain of 0.
void MarryChairPage::SetPro(const Texts* cur, const Texts* next) {
    CORV_HOTFIX_HOOK(void, "__MarryChairPage__SetPro_List_List_Void__Delegate", this, cur, next);
    const UIUtility::AttMap a = UIUtility::GetAtt(cur, 1000);
    UIUtility::AttMap d;
    if (next && !next->empty()) {
        d = UIUtility::GetAtt(next, 1000);
        for (const auto& [k, v] : a)
            if (float* n = d.Find(k)) *n -= v;
    } else {
        for (const auto& [k, v] : a) d.GetOrAdd(k) = 0.0f;
    }
    if (AttContrl) UIUtility::SetAttUiControl(&a, &d, *AttContrl, false, true);
    // Laid out after the attribute lines have been filled, so that the grid works from their
    // present state.
    if (AttGrid) AttGrid->Reposition();
}

// Fills the cost slots and sets canUp and notEnoughItemId, which OnClickInjection relies on later.
// The entries are remembered so that RefreshGoldAndItem can repeat the check when the owned items
// change.
void MarryChairPage::SetCostItem(const Texts* entries) {
    CORV_HOTFIX_HOOK(void, "__MarryChairPage__SetCostItem_List_Void__Delegate", this, entries);
    _lastCost = entries ? *entries : Texts{};
    notEnoughItemId = 0;
    auto items = UIUtility::GetItemByString(entries);
    std::vector<BaseItemInfo*> shown;
    if (items)
        for (const auto& it : *items)
            if (it) shown.push_back(it.get());
    // The list holds bare pointers into items, so items has to stay alive until this call is done.
    // Entries that gave no item were left out above.
    canUp = UIUtility::HasEngouchItem(&shown, &notEnoughItemId);
    // Slot i shows item i; a slot without an item is hidden, so a shorter cost leaves nothing
    // behind from the previous one.
    for (size_t i = 0; i < _costItem.size(); ++i) {
        NormalItem* slot = _costItem[i].get();
        if (!slot) continue;
        const BaseItemInfo* item = items && i < items->size() ? (*items)[i].get() : nullptr;
        if (item)
            slot->SetItem(int32_t(item->tpid), int32_t(item->cnt));
        else
            slot->gameObject()->SetActive(false);
    }
}

// Reached from a tap and from each repeat of a hold. It only sends the selected type and changes
// nothing on the page itself; canUp keeps its value until the cost is set again. Without a
// selected row it ends silently after the click sound.
void MarryChairPage::OnClickInjection() {
    CORV_HOTFIX_HOOK(void, "__MarryChairPage__OnClickInjection_Void__Delegate", this);
    ClickSound();
    const MarryData* m = Marry();
    if (!m || !m->IsMarried()) {
        Tip("NoMarry");
        return;
    }
    if (!_selectChair) return;
    if (canUp) {
        CServicesMarry::SendMarryChairMsg(1, _selectChair->CHAIR_TYPE);
        return;
    }
    // The missing item is named when the check gave its id, otherwise the general text is shown.
    TipText(notEnoughItemId != 0 ? common::StringFormat::Format(Text("ItemNotEnough", "base"),
                                                                UIUtility::GetItemNameByItemId(notEnoughItemId))
                                 : Text("common", "NoEngoughItem"));
}

// An unmarried tap ends before the cooldown is touched. The comparison is strict: a call at second
// 10000 sets the limit to 13600, a tap at 13600 is still refused, and one at 13601 goes through.
void MarryChairPage::OnClickCall() {
    CORV_HOTFIX_HOOK(void, "__MarryChairPage__OnClickCall_Void__Delegate", this);
    ClickSound();
    const MarryData* m = Marry();
    if (!m || !m->IsMarried()) {
        Tip("NoMarry");
        return;
    }
    const int32_t now = TimerManager::Main().GetServerSeconds();
    if (nextCallTm < now) {
        Tip("CallMsg");
        CServicesMarry::SendMarryChairCallMsg();
        nextCallTm = now + 3600;
    } else {
        Tip("CallCd");
    }
}

// Handles both press and release. Clearing the counters either way makes a new hold wait out the
// full threshold and start again at the slowest pace.
void MarryChairPage::OnPressUpLevel(engine::Ref<engine::GameObject> go, bool state) {
    CORV_HOTFIX_HOOK(void, "__MarryChairPage__OnPressUpLevel_GameObject_Boolean_Void__Delegate", this, go, state);
    if (!ActionOnPress) return;
    _pressState = state;
    PressItemStarTm = 0.0f;
    _addTimer = 0.0f;
    // _timer keeps what the last hold left, as on the lock page.
}

void MarryChairPage::FixedUpdate() {
    CORV_HOTFIX_HOOK(void, "__MarryChairPage__FixedUpdate_Void__Delegate", this);
    CheckOnPress(engine::Time().fixedDeltaTime());
}

// Counts a hold in two stages: first the time since the press, then, beyond half a second, the
// time since the last repeat. The first repeat normally comes about 0.8 seconds after the press,
// 0.5 for the threshold and 0.3 for the interval, or sooner if _timer still holds a remainder.
void MarryChairPage::CheckOnPress(float dt) {
    CORV_HOTFIX_HOOK(void, "__MarryChairPage__CheckOnPress_Single_Void__Delegate", this, dt);
    if (ActionOnPress && _pressState) {
        PressItemStarTm += dt;
        if (PressItemStarTm > kHoldThreshold) {
            _timer += dt;
            if (double(_timer) > kFirstInterval - double(_addTimer)) {
                ActionOnPress();
                _timer = 0.0f;
                // Each repeat shortens the next wait by 0.01: 0.3, then 0.29, then 0.28. The cap
                // of 0.29 leaves a wait of about 0.01, so the interval never reaches zero or goes
                // below it.
                _addTimer = _addTimer < kShrinkMax ? _addTimer + kShrinkStep : kShrinkMax;
            }
        }
    }
    // Ends the hold when the button is gone or hidden, for example when SetDown switches to the
    // finished view under a finger still pressing. Otherwise requests would go on repeating until
    // a release arrives.
    if (!UpBtn || !UpBtn->gameObject()->activeInHierarchy()) _pressState = false;
}
