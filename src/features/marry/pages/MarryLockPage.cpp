#include "features/marry/pages/MarryLockPage.h"

#include <algorithm>

#include "common/ExtensionMethods.h"
#include "common/StringFormat.h"
#include "config/ConfigStringDataBase.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_marry_up.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/dump/DumpHooks.h"
#include "engine/dump/DumpWriter.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/marry/CServicesMarry.h"
#include "features/marry/MarryConst.h"
#include "features/marry/pages/MarryPageKit.h"
#include "features/marry/pages/Pad_Marry.h"
#include "features/partner/pages/NormalItem.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "items/BaseItemInfo.h"
#include "ui/PadHost.h"
#include "ui/UIUtility.h"
#include "ui/widgets/AttUiControl.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISlider.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"

using engine::Field;
CORV_TYPE(MarryLockPage, PageBase, Field("Father", &MarryLockPage::Father),
          Field("HeartSprites", &MarryLockPage::HeartSprites), Field("Stars", &MarryLockPage::Stars),
          Field("StarGrid", &MarryLockPage::StarGrid), Field("Slider", &MarryLockPage::Slider),
          Field("SliderLab", &MarryLockPage::SliderLab), Field("StageLab", &MarryLockPage::StageLab),
          Field("UnActiveIocn", &MarryLockPage::UnActiveIocn), Field("ActiveIocn", &MarryLockPage::ActiveIocn),
          Field("LockLab", &MarryLockPage::LockLab), Field("IsActive", &MarryLockPage::IsActive),
          Field("LockAciveLab", &MarryLockPage::LockAciveLab), Field("CombptLab", &MarryLockPage::CombptLab),
          Field("RightAttControl", &MarryLockPage::RightAttControl), Field("RightGrid", &MarryLockPage::RightGrid),
          Field("BottomAttControl", &MarryLockPage::BottomAttControl), Field("BottomGrid", &MarryLockPage::BottomGrid),
          Field("BottomLab", &MarryLockPage::BottomLab), Field("AttAddLab", &MarryLockPage::AttAddLab),
          Field("Max", &MarryLockPage::Max), Field("ActiveBtn", &MarryLockPage::ActiveBtn),
          Field("UpLevelBtn", &MarryLockPage::UpLevelBtn), Field("AutoUpLevelBtn", &MarryLockPage::AutoUpLevelBtn),
          Field("UpGradeBtn", &MarryLockPage::UpGradeBtn), Field("ActiveBtnLab", &MarryLockPage::ActiveBtnLab),
          Field("UpLevelBtnLab", &MarryLockPage::UpLevelBtnLab),
          Field("AutoUpLevelBtnLab", &MarryLockPage::AutoUpLevelBtnLab),
          Field("UpGradeBtnLab", &MarryLockPage::UpGradeBtnLab), Field("BagitemGrid", &MarryLockPage::BagitemGrid),
          Field("DownItem", &MarryLockPage::DownItem), Field("From", &MarryLockPage::From),
          Field("To", &MarryLockPage::To), Field("SliderFrom", &MarryLockPage::SliderFrom),
          Field("SliderTo", &MarryLockPage::SliderTo));

using namespace marrypage;

namespace {

// The lock values of the role and their rows in the lock table.
struct LockRows {
    int32_t stage = 0, level = 0, exp = 0;
    const T_base_marry_up* cur = nullptr;
    const T_base_marry_up* next = nullptr;
    const T_base_marry_up* nextStage = nullptr;
    bool unactivated() const {
        CORV_HOTFIX_HOOK(bool, "__LockRows__unactivated_Boolean__Delegate", this);
        return stage == 0 && level == 0;
    }
    bool full() const {
        CORV_HOTFIX_HOOK(bool, "__LockRows__full_Boolean__Delegate", this);
        return cur && exp == cur->NEED_EXP;
    }
    bool gradeReady() const {
        CORV_HOTFIX_HOOK(bool, "__LockRows__gradeReady_Boolean__Delegate", this);
        return !unactivated() && !next && full() && nextStage;
    }
    bool top() const {
        CORV_HOTFIX_HOOK(bool, "__LockRows__top_Boolean__Delegate", this);
        return !unactivated() && !next && full() && !nextStage;
    }
};

const T_base_marry_upContainer* Table() { return LoadConfigManager::MarryUpContainer; }

// False (logged) when there is no role, no table or no row for the role's stage and level.
bool ReadRows(LockRows& r) {
    const RoleInfo* role = Role();
    const T_base_marry_upContainer* table = Table();
    if (!role || !table) {
        engine::LogWarning("marry lock: no role or no lock table");
        return false;
    }
    r.stage = role->MarryUpStage;
    r.level = role->MarryUpLevel;
    r.exp = role->MarryUpExp;
    r.cur = table->GetMarryUp(r.stage, r.level);
    if (!r.cur) {
        engine::LogWarningF("marry lock: no lock row of stage {} level {}", r.stage, r.level);
        return false;
    }
    r.next = table->GetMarryUp(r.stage, r.level + 1);
    r.nextStage = r.next ? nullptr : table->GetMarryUp(r.stage + 1, 1);
    return true;
}

// A fill of need 0 is empty rather than a division by zero.
float Fill(float exp, float need) { return need > 0 ? exp / need : 0.0f; }

template <class W>
void Gray(const engine::Ref<W>& w, bool gray) {
    ExtensionMethods::SetGray(engine::Ref<UIWidget>(w), gray);
}

int32_t BrightCount(const std::vector<engine::Ref<UISprite>>& sprites) {
    int32_t n = 0;
    for (const auto& s : sprites) n += s && !ExtensionMethods::IsGray(engine::Ref<UIWidget>(s)) ? 1 : 0;
    return n;
}

// Dimmed stars and hearts differ from bright ones only by their tint, which the screen dump does
// not print: the shown page says how many are lit.
const int kDumpHook = engine::DumpHooks::Register<MarryLockPage>([](const MarryLockPage& p, engine::DumpWriter& w) {
    if (!p.isActiveAndEnabled()) return;
    std::string line = "marry lock";
    if (p.StarGrid && p.StarGrid->activeInHierarchy())
        line += " stars " + std::to_string(BrightCount(p.Stars)) + "/" + std::to_string(p.Stars.size());
    line += " hearts " + std::to_string(BrightCount(p.HeartSprites)) + "/" + std::to_string(p.HeartSprites.size());
    w.Line(line);
});

}  // namespace

void MarryLockPage::InitPage() {
    CORV_HOTFIX_HOOK(void, "__MarryLockPage__InitPage_Void__Delegate", this);
    if (!first) return;
    first = false;
    PageBase::InitPage();
}

void MarryLockPage::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__MarryLockPage__InitGameObject_Void__Delegate", this);
    if (BagitemGrid) {
        engine::Ref<engine::Transform> parent = BagitemGrid->transform();
        UIUtility::GeneratePrefab(kCostSlots, DownItem, parent, BagitemGrid.get(), false);
        _costItems.clear();
        for (int i = 0; i < parent->childCount(); ++i)
            if (auto slot = parent->GetChild(i)->gameObject()->GetComponent<NormalItem>()) _costItems.push_back(slot);
    }
    if (RightAttControl) RightAttControl->Colors = {std::string(kFontC6), std::string(kFontC7)};
    if (BottomAttControl) BottomAttControl->Colors = {"[FFFFFF]", "[68FF54]"};
}

void MarryLockPage::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__MarryLockPage__InitLanguage_Void__Delegate", this);
    SetLabel(ActiveBtnLab, MarryText("Active"));
    SetLabel(UpGradeBtnLab, MarryText("UpGradeBtnLab"));
    SetLabel(UpLevelBtnLab, MarryText("UpLevelBtnLab"));
    SetLabel(AutoUpLevelBtnLab, MarryText("AutoUpLevelBtnLab"));
    SetLabel(BottomLab, MarryText("MarryAtt"));
    SetLabel(AttAddLab, MarryText("AttAdd"));
}

void MarryLockPage::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__MarryLockPage__InitUiEvents_Void__Delegate", this);
    engine::Ref<MarryLockPage> self(this);
    // The handlers play the click sound themselves: a held repeat sounds like a click.
    auto bind = [self](const engine::Ref<engine::GameObject>& go, void (MarryLockPage::*f)()) {
        if (!go) return;
        UIEventListener::Get(go)->onClick = [self, f](engine::Ref<engine::GameObject>) {
            if (MarryLockPage* p = self.get()) (p->*f)();
        };
    };
    bind(ActiveBtn, &MarryLockPage::OnClickActive);
    bind(UpLevelBtn, &MarryLockPage::OnClickUpLevel);
    bind(AutoUpLevelBtn, &MarryLockPage::OnClickAutoUpLevel);
    bind(UpGradeBtn, &MarryLockPage::OnClickGrade);
    if (UpLevelBtn)
        UIEventListener::Get(UpLevelBtn)->onPress = [self](engine::Ref<engine::GameObject> go, bool state) {
            if (MarryLockPage* p = self.get()) p->OnPressUpLevel(go, state);
        };
    ActionOnPress = [self] {
        if (MarryLockPage* p = self.get()) p->OnClickUpLevel();
    };
}

void MarryLockPage::SetInfo(bool isAuto) {
    CORV_HOTFIX_HOOK(void, "__MarryLockPage__SetInfo_Boolean_Void__Delegate", this, isAuto);
    InitPage();
    canUp = false;
    LockRows r;
    if (!ReadRows(r)) return;
    const T_base_marry_upContainer* table = Table();
    const T_base_marry_up& cur = *r.cur;
    SetLabel(StageLab, Text("common", "Number" + std::to_string(r.stage)) + Text("common", "Grade"));
    const int32_t hearts = SetHeart(r.level, kHearts, r.full());
    SetLeftLockSp(!r.unactivated(), r.stage, cur.ICON, hearts);
    SetCompt(table->GetPros(cur.ID));
    Show(Max, false);
    engine::Ref<engine::GameObject> costArea = BagitemGrid ? BagitemGrid->gameObject() : engine::Ref<engine::GameObject>();
    if (r.unactivated()) {
        SetBtn(0);
        SetLabel(LockAciveLab, MarryText("ActiveLock"));
        Show(StarGrid, false);
        Show(Slider, false);
        Show(costArea, true);
        SetCostItem(table->GetCostItem(cur.ID));
        SetAddPro(nullptr, table->GetAddPros(cur.ID));
        SetPro(nullptr, table->GetPros(cur.ID));
        return;
    }
    if (!isAuto) SetStar(r.level);
    Show(StarGrid, true);
    Show(Slider, true);
    if (Slider) Slider->SetValue(Fill(float(r.exp), float(cur.NEED_EXP)));
    SetLabel(SliderLab, std::to_string(r.exp) + "/" + std::to_string(cur.NEED_EXP));
    SetLabel(LockAciveLab, MarryText("LockUpGrade"));
    if (r.top()) {
        if (!isAuto) {
            Show(Max, true);
            SetBtn(3);
            Show(costArea, false);
        }
        SetAddPro(table->GetAddPros(cur.ID), nullptr);
        SetPro(table->GetPros(cur.ID), nullptr);
        return;
    }
    Show(costArea, true);
    if (r.gradeReady()) {
        SetAddPro(table->GetAddPros(cur.ID), table->GetAddPros(r.nextStage->ID));
        SetPro(table->GetPros(cur.ID), table->GetPros(r.nextStage->ID));
        SetCostItem(table->GetCostItem(cur.ID));
        SetBtn(2);
        return;
    }
    const T_base_marry_up* target = r.next ? r.next : r.nextStage;
    SetAddPro(table->GetAddPros(cur.ID), target ? table->GetAddPros(target->ID) : nullptr);
    SetPro(table->GetPros(cur.ID), target ? table->GetPros(target->ID) : nullptr);
    SetCostItem(table->GetCostItem(cur.ID));
    SetBtn(1);
}

void MarryLockPage::RefreshGoldAndItem() {
    CORV_HOTFIX_HOOK(void, "__MarryLockPage__RefreshGoldAndItem_Void__Delegate", this);
    canUp = false;
    LockRows r;
    if (!ReadRows(r)) return;
    const T_base_marry_upContainer* table = Table();
    const int32_t hearts = SetHeart(r.level, kHearts, r.full());
    SetLeftLockSp(!r.unactivated(), r.stage, r.cur->ICON, hearts);
    SetCompt(table->GetPros(r.cur->ID));
    if (!r.top()) SetCostItem(table->GetCostItem(r.cur->ID));
}

int32_t MarryLockPage::SetHeart(int32_t level, int32_t each, bool expMax) {
    CORV_HOTFIX_HOOK(int32_t, "__MarryLockPage__SetHeart_Int32_Int32_Boolean_Int32__Delegate", this, level, each,
                     expMax);
    if (each <= 0) return 0;
    const int32_t count = expMax ? level / each : (level - 1) / each;
    int32_t bright = 0;
    for (int32_t i = 0; i < kHearts; ++i) {
        const bool dim = i >= count;
        if (size_t(i) < HeartSprites.size()) Gray(HeartSprites[size_t(i)], dim);
        if (!dim) ++bright;
    }
    return bright;
}

void MarryLockPage::SetStar(int32_t level) {
    CORV_HOTFIX_HOOK(void, "__MarryLockPage__SetStar_Int32_Void__Delegate", this, level);
    const int32_t shown = GetShowStart(level);
    for (size_t i = 0; i < Stars.size(); ++i) Gray(Stars[i], int32_t(i) >= shown);
}

void MarryLockPage::SetStarAni(int32_t n) {
    CORV_HOTFIX_HOOK(void, "__MarryLockPage__SetStarAni_Int32_Void__Delegate", this, n);
    if (n > 10) n -= 10;
    for (size_t i = 0; i < Stars.size(); ++i) Gray(Stars[i], int32_t(i) >= n);
}

int32_t MarryLockPage::GetShowStart(int32_t n) {
    CORV_HOTFIX_HOOK(int32_t, "__MarryLockPage__GetShowStart_Int32_Int32__Delegate", nullptr, n);
    const int32_t m = n % 10;
    return m == 0 ? 10 : m;
}

void MarryLockPage::SetLeftLockSp(bool isAct, int32_t stage, const std::string& iconName, int32_t cnt) {
    CORV_HOTFIX_HOOK(void, "__MarryLockPage__SetLeftLockSp_Boolean_Int32_String_Int32_Void__Delegate", this, isAct,
                     stage, iconName, cnt);
    LoadTextureUi(IsActive, isAct ? MarryConst::ACTIVE_TEXTURE_NAME : MarryConst::UNACTIVE_TEXTURE_NAME, true, {});
    if (!isAct) {
        Show(UnActiveIocn, true);
        Show(ActiveIocn, false);
        SetLabel(LockLab, "");
        return;
    }
    Show(UnActiveIocn, false);
    if (ActiveIocn) {
        if (PadHost::GetPreloadUI)
            if (auto atlas = PadHost::GetPreloadUI("AllIcon_Atlas")) ActiveIocn->SetAtlas(atlas);
        Show(ActiveIocn, true);
        ActiveIocn->SetSpriteName(iconName);
    }
    SetLabel(LockLab, Text("MarryStage", std::to_string(stage)) + std::to_string(cnt) + Text("common", "level"));
}

void MarryLockPage::SetCompt(const Entries* pros) {
    CORV_HOTFIX_HOOK(void, "__MarryLockPage__SetCompt_List_Void__Delegate", this, pros);
    const UIUtility::AttMap atts = UIUtility::GetAtt(pros, 1000);
    SetLabel(CombptLab, Text("ToopTip", "Compbt") + ":" + std::to_string(UIUtility::GetCpmbpt(&atts)));
}

void MarryLockPage::SetCostItem(const Entries* entries) {
    CORV_HOTFIX_HOOK(void, "__MarryLockPage__SetCostItem_List_Void__Delegate", this, entries);
    notEnoughItemId = 0;
    auto items = UIUtility::GetItemByString(entries);
    std::vector<BaseItemInfo*> raw;
    if (items)
        for (auto& it : *items) raw.push_back(it.get());
    canUp = UIUtility::HasEngouchItem(items ? &raw : nullptr, &notEnoughItemId);
    for (size_t i = 0; i < _costItems.size(); ++i) {
        NormalItem* slot = _costItems[i].get();
        if (!slot) continue;
        const BaseItemInfo* info = i < raw.size() ? raw[i] : nullptr;
        if (info)
            slot->SetItem(int32_t(info->tpid), int32_t(info->cnt));
        else
            slot->gameObject()->SetActive(false);
    }
    if (raw.size() > _costItems.size())
        engine::LogWarningF("marry lock: {} cost entries for {} slots; the extra ones are not shown", raw.size(),
                            _costItems.size());
    if (BagitemGrid) BagitemGrid->Reposition();
}

void MarryLockPage::SetAtts(const Entries* current, const Entries* next, AttUiControl* list, UIGrid* grid) {
    CORV_HOTFIX_HOOK(void, "__MarryLockPage__SetAtts_List_List_AttUiControl_Object_Void__Delegate", this, current, next,
                     list, grid);
    UIUtility::AttMap a = UIUtility::GetAtt(current, 1000);
    UIUtility::AttMap d;
    if (next && !next->empty()) {
        d = UIUtility::GetAtt(next, 1000);
        for (const auto& [k, v] : a)
            if (float* inc = d.Find(k)) *inc -= v;
    } else {
        for (const auto& [k, v] : a) d.Set(k, 0.0f);
    }
    if (list) UIUtility::SetAttUiControl(&a, &d, *list, false, true);
    if (grid) grid->Reposition();
}

void MarryLockPage::SetAddPro(const Entries* current, const Entries* next) {
    CORV_HOTFIX_HOOK(void, "__MarryLockPage__SetAddPro_List_List_Void__Delegate", this, current, next);
    SetAtts(current, next, BottomAttControl.get(), BottomGrid.get());
}

void MarryLockPage::SetPro(const Entries* current, const Entries* next) {
    CORV_HOTFIX_HOOK(void, "__MarryLockPage__SetPro_List_List_Void__Delegate", this, current, next);
    SetAtts(current, next, RightAttControl.get(), RightGrid.get());
}

void MarryLockPage::SetBtn(int32_t state) {
    CORV_HOTFIX_HOOK(void, "__MarryLockPage__SetBtn_Int32_Void__Delegate", this, state);
    Show(ActiveBtn, state == 0);
    Show(UpLevelBtn, state == 1);
    Show(UpGradeBtn, state == 2);
    Show(AutoUpLevelBtn, false);
}

void MarryLockPage::Click(int32_t type, int32_t useType) {
    CORV_HOTFIX_HOOK(void, "__MarryLockPage__Click_Int32_Int32_Void__Delegate", this, type, useType);
    if (canUp) {
        CServicesMarry::SendLockUpMsg(type, useType);
    } else if (notEnoughItemId != 0) {
        TipText(common::StringFormat::Format(Text("ItemNotEnough", "base"),
                                             UIUtility::GetItemNameByItemId(notEnoughItemId)));
    } else {
        TipText(Text("common", "NoEngoughItem"));
    }
    ClickSound();
}

void MarryLockPage::OnClickActive() {
    CORV_HOTFIX_HOOK(void, "__MarryLockPage__OnClickActive_Void__Delegate", this);
    Click(1, 0);
}

void MarryLockPage::OnClickUpLevel() {
    CORV_HOTFIX_HOOK(void, "__MarryLockPage__OnClickUpLevel_Void__Delegate", this);
    Click(2, 1);
}

void MarryLockPage::OnClickAutoUpLevel() {
    CORV_HOTFIX_HOOK(void, "__MarryLockPage__OnClickAutoUpLevel_Void__Delegate", this);
    Click(2, 2);
}

void MarryLockPage::OnClickGrade() {
    CORV_HOTFIX_HOOK(void, "__MarryLockPage__OnClickGrade_Void__Delegate", this);
    Click(3, 0);
}

void MarryLockPage::OnPressUpLevel(engine::Ref<engine::GameObject> go, bool state) {
    CORV_HOTFIX_HOOK(void, "__MarryLockPage__OnPressUpLevel_GameObject_Boolean_Void__Delegate", this, go, state);
    if (!ActionOnPress) return;
    _pressState = state;
    PressItemStarTm = 0;
    _addTimer = 0;
    // _timer keeps what the last hold left: the game counts the repeat interval across holds.
}

void MarryLockPage::FixedUpdate() {
    CORV_HOTFIX_HOOK(void, "__MarryLockPage__FixedUpdate_Void__Delegate", this);
    CheckOnPress(engine::Time().deltaTime());
}

void MarryLockPage::CheckOnPress(float dt) {
    CORV_HOTFIX_HOOK(void, "__MarryLockPage__CheckOnPress_Single_Void__Delegate", this, dt);
    if (ActionOnPress && _pressState) {
        PressItemStarTm += dt;
        if (PressItemStarTm > kHoldStart) {
            _timer += dt;
            if (double(_timer) > 0.3 - double(_addTimer)) {
                ActionOnPress();
                _timer = 0;
                _addTimer = _addTimer < kMaxShrink ? _addTimer + kGapStep : kMaxShrink;
            }
        }
    }
    if (!UpLevelBtn || !UpLevelBtn->activeInHierarchy()) _pressState = false;
}

engine::Behaviour* MarryLockPage::Runner() {
    CORV_HOTFIX_HOOK(engine::Behaviour*, "__MarryLockPage__Runner_GeneralScriptBehaviour__Delegate", this);
    if (Father && Father->gameObject()->activeInHierarchy()) return Father.get();
    return this;
}

void MarryLockPage::PlayAutoAnimiton(int32_t lastExp, int32_t lastLevel, int32_t lastStage) {
    CORV_HOTFIX_HOOK(void, "__MarryLockPage__PlayAutoAnimiton_Int32_Int32_Int32_Void__Delegate", this, lastExp,
                     lastLevel, lastStage);
    LockRows r;
    if (!ReadRows(r)) return;
    engine::Behaviour* runner = Runner();
    // A pair still running from an earlier reply goes on beside the new one, as in the game.
    engine::Ref<MarryLockPage> self(this);
    const float from = Slider ? Slider->value() : 0.0f;
    runner->StartCoroutine(PlayAutoLevel(self, GetShowStart(lastLevel), GetShowStart(r.level), kAutoSeconds));
    runner->StartCoroutine(PlayAutoSlider(self, from, Fill(float(r.exp), float(r.cur->NEED_EXP)), kAutoSeconds));
}

void MarryLockPage::Test() {
    CORV_HOTFIX_HOOK(void, "__MarryLockPage__Test_Void__Delegate", this);
    engine::Behaviour* runner = Runner();
    engine::Ref<MarryLockPage> self(this);
    runner->StartCoroutine(PlayAutoLevel(self, From, To, kAutoSeconds));
    runner->StartCoroutine(PlayAutoSlider(self, SliderFrom, SliderTo, kAutoSeconds));
}

engine::Routine MarryLockPage::PlayAutoLevel(engine::Ref<MarryLockPage> self, int32_t from, int32_t to, float second) {
    int32_t cnt = to == from ? 10 : from < to ? to - from : to + 10 - from;
    if (!self) co_return;
    self->SetStarAni(from);
    for (int32_t i = 0; i < cnt; ++i) {
        ++from;
        if (!self) co_return;
        self->SetStarAni(from);
        co_await engine::WaitForSeconds{second / float(cnt)};
    }
}

engine::Routine MarryLockPage::PlayAutoSlider(engine::Ref<MarryLockPage> self, float from, float to, float second) {
    if (!self || !self->Slider || second <= 0) co_return;
    int32_t laps = 0, passed = 0;
    float speed = 0;
    if (from > to) {
        laps = 1;
        speed = (1 - from + to) / second;
    } else if (from == to) {
        laps = 1;
        speed = 1 / second;
    } else {
        speed = (to - from) / second;
    }
    // The bar clamps to 0..1: an end beyond it would never be reached.
    const float end = std::min(to, 1.0f);
    self->Slider->SetValue(from);
    float cur = from;
    while (self && self->Slider) {
        const float v = self->Slider->value();
        if (!(v < end || passed < laps)) break;
        if (laps >= 1 && passed < laps && cur >= 0.96f) {
            cur = 0;
            ++passed;
        }
        if (end <= 0.03f && passed >= 1)
            cur = end;
        else
            cur = cur + speed * 0.03f;
        self->Slider->SetValue(cur);
        co_await engine::WaitForSeconds{0.01f};
    }
}
