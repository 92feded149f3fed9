// The skill panel's upgrade page: upgrade page, fly page and xinfa layout.
#include <algorithm>
#include <iomanip>
#include <sstream>
#include <string>

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_bd_skill.h"
#include "core/data/GameConst.h"
#include "session/GameServices.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/shop/Pad_ShoppingMallData.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/BaseItemInfo.h"
#include "items/GuiBagItem.h"
#include "ui/utility/UIConst.h"
#include "ui/UIUtility.h"
#include "ui/tips/FeatureTipCalls.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UISprite.h"
#include "world/skills/CServicesSkill.h"
#include "world/skills/FlySkillInfo.h"
#include "world/skills/NewSkillsData.h"
#include "world/skills/SkillConst.h"
#include "world/skills/SkillRecords.h"
#include "config/tables/extras/SkillXinFaData.h"
#include "world/skills/ui/Pad_NewSkill.h"
#include "world/skills/ui/SkillPages.h"
#include "world/skills/ui/SkillUiHelpers.h"
#include "world/skills/ui/TalentSkillControl.h"

using engine::Field;
using engine::Method;
using namespace skillui;

// Shows the selected skill on one of three layouts (upgrade, flight or xinfa) and turns button
// presses into upgrade requests. SetSkillInfo stores the selection in _selectSkill and opens a
// layout according to the panel's current tab and _OpenType. The openers fill labels and cost
// cells, and the openers that find a usable record also bind the shared UpSkillBtn to the request
// that fits their page. The request methods read _selectSkill again at press time and test costs
// against the role and the bag before sending. The Refresh methods redraw costs for the selection
// already on show, so they depend on an earlier SetSkillInfo.
CORV_TYPE(UpSkillControl, PageBase, Field("SpecialBtnObj", &UpSkillControl::SpecialBtnObj),
          Field("UpSkillTogBtn", &UpSkillControl::UpSkillTogBtn), Field("FlySkillTogBtn", &UpSkillControl::FlySkillTogBtn),
          Field("TitleLab", &UpSkillControl::TitleLab), Field("SelectSkillBox", &UpSkillControl::SelectSkillBox),
          Field("CostObj", &UpSkillControl::CostObj), Field("CostItems", &UpSkillControl::CostItems),
          Field("CostItemNum", &UpSkillControl::CostItemNum), Field("CostGoldObj", &UpSkillControl::CostGoldObj),
          Field("CostGold", &UpSkillControl::CostGold), Field("CostGoldLab", &UpSkillControl::CostGoldLab),
          Field("UpSkillBtn", &UpSkillControl::UpSkillBtn), Field("UpSkillLab", &UpSkillControl::UpSkillLab),
          Field("AutoUpSkillBtn", &UpSkillControl::AutoUpSkillBtn),
          Field("AutoUpSkillBtnLab", &UpSkillControl::AutoUpSkillBtnLab), Field("MaxObj", &UpSkillControl::MaxObj),
          Field("MaxLab", &UpSkillControl::MaxLab), Field("CriEffect", &UpSkillControl::CriEffect),
          Field("CurEffectLab", &UpSkillControl::CurEffectLab), Field("SklilEffectLab", &UpSkillControl::SklilEffectLab),
          Field("FlyCriEffect", &UpSkillControl::FlyCriEffect), Field("FlyCriEffectLab", &UpSkillControl::FlyCriEffectLab),
          Field("FlyCriLevel", &UpSkillControl::FlyCriLevel), Field("FlyAttLab", &UpSkillControl::FlyAttLab),
          Field("FlyNextAttLab", &UpSkillControl::FlyNextAttLab),
          Field("FlyNextAttArrow", &UpSkillControl::FlyNextAttArrow), Field("XinFaAttr", &UpSkillControl::XinFaAttr),
          Field("xinLab", &UpSkillControl::xinLab), Field("xinAttr", &UpSkillControl::xinAttr),
          Method("SendUpSkillMsg", &UpSkillControl::SendUpSkillMsg),
          Method("SendFlyUpSkillMsg", &UpSkillControl::SendFlyUpSkillMsg),
          Method("AutoUpSkillMsg", &UpSkillControl::AutoUpSkillMsg), Method("OpenNormalSkill", &UpSkillControl::OpenNormalSkill),
          Method("OnClickFlyTog", &UpSkillControl::OnClickFlyTog));

namespace {

using Tab = Pad_NewSkill::NewSkillEnum;
using Page = UpSkillControl::SkillPage;

// The raw pointer is borrowed from the shared record, so it stays valid only while something,
// normally _selectSkill, keeps that record alive. Null covers both no selection and a selection
// without a record.
const skillsInfo* RecordOf(const std::shared_ptr<AllSkillInfo>& s) { return s ? s->Skinfo.get() : nullptr; }

// Xinfa skills are told apart by NewType, and the answer decides the layout, whether energy or
// gold gates an upgrade, and whether a flight page can exist.
bool IsXin(const skillsInfo& s) { return s.NewType == SkillConst::NEW_TYPE_XIN; }

// "CurEffect: <level line>" for a learned skill, "NextEffect: ..." for one not learned yet.
std::string EffectLine(bool learned, const std::string& levelLine) {
    return Text(learned ? "CurEffect" : "NextEffect") + ": " + levelLine;
}

std::string ItemNotEnough(int32_t itemId) {
    // Only the first {0} is replaced, and a text without the placeholder is returned as it stands.
    std::string t = common::GameTexts::Language("ItemNotEnough", "base");
    if (size_t at = t.find("{0}"); at != std::string::npos) t.replace(at, 3, UIUtility::GetItemNameByItemId(itemId));
    return t;
}

// A number in its shortest decimal form (5, 0.5, 12.25).
std::string Shortest(float v) {
    // The default stream format drops trailing zeros, and seven significant digits hide float
    // noise, so 0.1f prints as 0.1. Larger values are rounded to fit: 1234567.8 prints as 1234568,
    // and from 10000000 upwards the output turns to exponent form.
    std::ostringstream out;
    out << std::setprecision(7) << v;
    return out.str();
}

void LevelUpSound() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayAndCacheSoundWithName("levelup");
}

void SetLocalPos(const engine::Ref<engine::GameObject>& go, engine::Vector3 p) {
    if (go) go->transform()->SetLocalPosition(p);
}

// The first lacking item of the list (energy excepted) that the mall sells, 0 when none.
int32_t FirstMallItem(const std::vector<BagItemPtr>* items) {
    // A null list means there is no cost, so nothing can be lacking. List order decides which item
    // is offered when several are short. Zero doubles as the "nothing to buy" answer that callers
    // test for.
    if (!items) return 0;
    for (BagItemPtr it : *items) {
        if (!it || it->ItemId == UpSkillControl::kXinFaEnergyItem) continue;
        if (UIUtility::HasEngouchItem(it->ItemId, it->Num)) continue;
        if (Pad_ShoppingMallData::GetShopIDByItemID(it->ItemId) != 0) return it->ItemId;
    }
    return 0;
}

void ShowQuickBuy(int32_t itemId) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowBuyAttrTipPad(true, itemId, true, nullptr);
}

void ShowBuyGold() {
    // A missing tips layer and a tool of another type both end as a null pointer here, so one test
    // covers them and the press leaves a warning in the log instead of crashing.
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (auto* gold = tips ? dynamic_cast<TipShowCalls*>(tips->ToolBuyGold.get()) : nullptr) gold->Show(true);
    else engine::LogWarning("buy-gold tool not opened: the tips layer has none");
}

// The requirements of the next level in their order; the message names the last that fails.
struct UpCheck {
    std::string message;
    // The three results are kept apart because callers weigh them differently: basicOk counts for
    // every skill, while energyOk decides for xinfa and moneyOk for the others.
    bool basicOk = true, moneyOk = true, energyOk = true;
    int32_t mallItem = 0;  // a lacking item the mall sells
};

// Runs all checks without stopping at the first failure, so each flag is set independently while
// later failures overwrite the message. With StudyLevel 30 and CostMoney 80, a role at level 25
// with 50 gold first gets LevelCant and then MoneyCant; basicOk and moneyOk both end false and
// MoneyCant is the text shown. Without a role, level, gold and energy all count as 0.
UpCheck CheckUp(const skillsInfo& s, bool autoUp) {
    UpCheck c;
    const RoleInfo* role = Role();
    const int64_t level = role ? role->level : 0;
    // A negative StudyLevel switches the level requirement off.
    if (s.StudyLevel >= 0 && level < s.StudyLevel) c.message = Text("LevelCant"), c.basicOk = false;
    if ((role ? role->ZzLevel : 0) < s.ZzLevel) c.message = Text("ZzLevelCant"), c.basicOk = false;
    // A ZzCareer of 0 on the record means that any career may learn the level.
    if (s.ZzCareer != 0 && s.ZzCareer != (role ? role->ZzCAREER : 0)) c.message = Text("ZzCarrerCant"), c.basicOk = false;
    int32_t lacking = 0;
    // HasEngouchItem reports the id of a missing item through lacking, which a manual press names
    // in its tip. An automatic upgrade shows the general ItemCant text instead.
    if (!s.CostItem.empty() && !UIUtility::HasEngouchItem(s.CostItem.get(), &lacking)) {
        c.basicOk = false;
        c.message = autoUp ? Text("ItemCant") : ItemNotEnough(lacking);
        c.mallItem = FirstMallItem(s.CostItem.get());
    }
    // Gold is compared in 64 bits, so a balance beyond the 32-bit range is not cut down before it
    // is weighed against the cost.
    if ((role ? role->gold : 0) < static_cast<int64_t>(s.CostMoney)) c.message = Text("MoneyCant"), c.moneyOk = false;
    if ((role ? role->XinFaEnergy : 0) < s.CostXinFa) c.message = Text("XinFaCant"), c.energyOk = false;
    return c;
}

}  // namespace

// ---- set-up ----

void UpSkillControl::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__UpSkillControl__InitGameObject_Void__Delegate", this);
    PageBase::InitGameObject();
    // Finds each tab's parts by child position: child 0 carries the caption label and child 1 is
    // the red mark. Reordering those children in the layout would break the lookup. InitLanguage
    // writes its captions into the labels found here, so this step has to come first.
    auto parts = [](const engine::Ref<UIButton>& btn, engine::Ref<UISprite>& sp, engine::Ref<UILabel>& lab,
                    engine::Ref<engine::GameObject>& red) {
        if (!btn) return;
        sp = btn->gameObject()->GetComponent<UISprite>();
        auto t = btn->transform();
        if (t->childCount() > 0) lab = t->GetChild(0)->gameObject()->GetComponent<UILabel>();
        if (t->childCount() > 1) red = t->GetChild(1)->gameObject();
    };
    parts(UpSkillTogBtn, _upSkillTogSp, _upSkillTogBtnLab, _upSkillTogRed);
    parts(FlySkillTogBtn, _flySkillTogSp, _flySkillTogBtnLab, _flySkillTogRed);
}

void UpSkillControl::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__UpSkillControl__InitLanguage_Void__Delegate", this);
    PageBase::InitLanguage();
    SetText(MaxLab, Text("IsMax"));
    SetText(CostGold, Text("Cost"));
    SetText(_upSkillTogBtnLab, Text("UpSkill"));
    SetText(_flySkillTogBtnLab, Text("FlyUpLevel"));
    SetText(AutoUpSkillBtnLab, Text("AutoUpLevel"));
    // These are starting captions with keys numbered from XinFaAttr_0. SetXinFaAttribute later
    // replaces them with the names of the selected skill's attributes.
    for (size_t i = 0; i < xinLab.size(); ++i) SetText(xinLab[i], Text("XinFaAttr_" + std::to_string(i)));
}

void UpSkillControl::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__UpSkillControl__InitUiEvents_Void__Delegate", this);
    PageBase::InitUiEvents();
    engine::Ref<engine::Behaviour> self(this);
    // The automatic button has one handler for the page's whole life and is bound once. UpSkillBtn
    // is left out because its handler depends on the open page and is set by the page openers.
    if (AutoUpSkillBtn) EventDelegate::Set(AutoUpSkillBtn->onClick, EventDelegate(self, "AutoUpSkillMsg"));
}

void UpSkillControl::Enable() {
    CORV_HOTFIX_HOOK(void, "__UpSkillControl__Enable_Void__Delegate", this);
    PageBase::Enable();
    // Leaving and entering both reset the page kind, so a panel that is opened again starts on the
    // upgrade page even if the flight page was showing before.
    _OpenType = Page::UPSKILL;
}

void UpSkillControl::Disable() {
    CORV_HOTFIX_HOOK(void, "__UpSkillControl__Disable_Void__Delegate", this);
    PageBase::Disable();
    _OpenType = Page::UPSKILL;
}

void UpSkillControl::ResetTog() {
    CORV_HOTFIX_HOOK(void, "__UpSkillControl__ResetTog_Void__Delegate", this);
    // Changes only the remembered page kind. The visible objects follow when the next SetSkillInfo
    // opens a page from it.
    _OpenType = Page::UPSKILL;
}

// ---- showing a skill ----

void UpSkillControl::SetSkillInfo(std::shared_ptr<AllSkillInfo> skill) {
    CORV_HOTFIX_HOOK(void, "__UpSkillControl__SetSkillInfo_AllSkillInfo_Void__Delegate", this, skill.get());
    SetUpBtn(true);
    const skillsInfo* s = RecordOf(skill);
    // The layout objects are chosen by the record's own type, and a null record counts as not
    // xinfa, so the ordinary layout with its two tabs is the fallback.
    const bool xin = s && IsXin(*s);
    SetActive(SpecialBtnObj, !xin);
    SetActive(XinFaAttr, xin);
    if (SelectSkillBox) SelectSkillBox->gameObject()->SetActive(!xin);
    if (!xin) {
        // Each tab's click hands its own object on.
        engine::Ref<UpSkillControl> page(this);
        // The handlers capture the page and the tab object but not the skill, so a click acts on
        // whatever _selectSkill holds at that time. The page reference is tested inside the
        // callback, which does nothing once it yields null.
        if (UpSkillTogBtn) {
            engine::Ref<engine::GameObject> go = UpSkillTogBtn->gameObject();
            EventDelegate::Set(UpSkillTogBtn->onClick, EventDelegate([page, go] {
                                   if (UpSkillControl* p = page.get()) p->OpenNormalSkill(go);
                               }, this, "OpenNormalSkill"));
        }
        if (FlySkillTogBtn) {
            engine::Ref<engine::GameObject> go = FlySkillTogBtn->gameObject();
            EventDelegate::Set(FlySkillTogBtn->onClick, EventDelegate([page, go] {
                                   if (UpSkillControl* p = page.get()) p->OnClickFlyTog(go);
                               }, this, "OnClickFlyTog"));
        }
    }
    // Ownership moves into the member, so the raw pointer s taken earlier still points at a live
    // record afterwards. The parameter itself is empty from here on and must not be read.
    _selectSkill = std::move(skill);
    const Tab tab = Father ? Father->CurTogEnum() : Tab::NORMAL_SKILL;
    SetAutoBtn(tab == Tab::NORMAL_SKILL && _OpenType == Page::UPSKILL);
    // The xinfa tab has no upgrade and flight pages to choose between, so it leaves before
    // _OpenType is looked at.
    if (tab == Tab::XIN_SKILL) {
        OpenXinSkill();
        return;
    }
    // Skills of this type have no flight page, and OnClickFlyTog refuses them too. If the previous
    // skill was left on the flight page, switching back here changes _OpenType, so the next line
    // opens the upgrade page.
    if (s && s->NewType == SkillConst::NEW_TYPE_CRI && _OpenType == Page::FLY) OpenDiffEffect(Page::UPSKILL);
    if (_OpenType == Page::UPSKILL) OpenNormalSkill(nullptr);
    else if (CanOpenFlyObj()) OpenNormalSkillFly();
}

bool UpSkillControl::IsCanShowSkill(int32_t& skillId) const {
    CORV_HOTFIX_HOOK(bool, "__UpSkillControl__IsCanShowSkill_Int32_Boolean__Delegate", this, skillId);
    const skillsInfo* s = RecordOf(_selectSkill);
    // The output is cleared first, so a caller sees 0 whenever the answer is false: with no
    // selection, or for a skill of BD_SKILL_TYPE.
    skillId = 0;
    if (!s || s->SkillType == SkillConst::BD_SKILL_TYPE) return false;
    skillId = static_cast<int32_t>(s->SkId);
    return true;
}

void UpSkillControl::OpenDiffEffect(SkillPage type) {
    CORV_HOTFIX_HOOK(void, "__UpSkillControl__OpenDiffEffect_Object_Void__Delegate", this, type);
    // Exactly one of the two effect blocks is switched on, and the choice is remembered in
    // _OpenType, which SetSkillInfo and RefreshGoldAndItem later read. Page openers call this
    // first so that the state matches what they are about to fill.
    SetActive(FlyCriEffect, type == Page::FLY);
    SetActive(CriEffect, type == Page::UPSKILL);
    _OpenType = type;
}

void UpSkillControl::SetUpBtn(bool show) {
    CORV_HOTFIX_HOOK(void, "__UpSkillControl__SetUpBtn_Boolean_Void__Delegate", this, show);
    SetActive(SpecialBtnObj, show);
}

void UpSkillControl::SetAutoBtn(bool show) {
    CORV_HOTFIX_HOOK(void, "__UpSkillControl__SetAutoBtn_Boolean_Void__Delegate", this, show);
    if (AutoUpSkillBtn) AutoUpSkillBtn->gameObject()->SetActive(show);
    // The manual button moves with the automatic one: it sits at x 88 when both are shown and at x
    // 185 when it stands alone.
    if (UpSkillBtn) UpSkillBtn->transform()->SetLocalPosition(engine::Vector3(show ? 88.0f : 185.0f, -298.5f, 0));
}

void UpSkillControl::SetTtileBtn(bool showUpSkill) {
    CORV_HOTFIX_HOOK(void, "__UpSkillControl__SetTtileBtn_Boolean_Void__Delegate", this, showUpSkill);
    // The open tab gets the normal sprite and Font_M33, the other one the grey sprite and
    // Font_M34. Both tabs are set on every call, so no earlier state has to be undone.
    const std::string normal(SkillConst::NORMAL_TITLE_BTN_SP_NAME), grey(SkillConst::GREY_TITLE_BTN_SP_NAME);
    if (_upSkillTogSp) _upSkillTogSp->SetSpriteName(showUpSkill ? normal : grey);
    if (_flySkillTogSp) _flySkillTogSp->SetSpriteName(showUpSkill ? grey : normal);
    if (_upSkillTogBtnLab) ApplyFont(*_upSkillTogBtnLab, showUpSkill ? UIConst::Font_M33() : UIConst::Font_M34());
    if (_flySkillTogBtnLab) ApplyFont(*_flySkillTogBtnLab, showUpSkill ? UIConst::Font_M34() : UIConst::Font_M33());
}

void UpSkillControl::SetTtitlePos(bool up) {
    CORV_HOTFIX_HOOK(void, "__UpSkillControl__SetTtitlePos_Boolean_Void__Delegate", this, up);
    if (!TitleLab) return;
    auto t = TitleLab->transform();
    // The current position is read back and only y is changed, which keeps the x and z given by
    // the layout.
    engine::Vector3 p = t->localPosition();
    p.y = up ? SkillConst::TITLE_UP_POS_Y : SkillConst::TITLE_DOWN_POS_Y;
    t->SetLocalPosition(p);
}

void UpSkillControl::SetTogRed() {
    CORV_HOTFIX_HOOK(void, "__UpSkillControl__SetTogRed_Void__Delegate", this);
    // Each mark asks its own record whether an upgrade is possible, so both can be lit at once.
    // Without a selection both are hidden, and a skill without flight data never lights the
    // second.
    const skillsInfo* s = RecordOf(_selectSkill);
    SetActive(_upSkillTogRed, s && s->CanUpSkill());
    FlySkillInfo* fly = _selectSkill ? _selectSkill->FlySkInfo.get() : nullptr;
    SetActive(_flySkillTogRed, fly && fly->CanUpSkill());
}

// ---- the upgrade page ----

// The upgrade tab opens its page without a sound of its own; only the flight tab clicks.
void UpSkillControl::OpenNormalSkill(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__UpSkillControl__OpenNormalSkill_GameObject_Void__Delegate", this, go);
    // The page switch, the tab look and the title position are applied before the record is
    // tested, so the tab still changes when nothing is selected. The go argument is not used for
    // the display, which is why SetSkillInfo can pass null.
    OpenDiffEffect(Page::UPSKILL);
    SetAutoBtn(true);
    SetTtileBtn(true);
    SetTtitlePos(false);
    const skillsInfo* s = RecordOf(_selectSkill);
    if (!s) return;
    SetTogRed();
    SetText(TitleLab, SkillName(*s));
    NewSkillsData* data = NewSkillsData::Instance();
    std::string tailEffect;
    // The call returns the extra levels and fills tailEffect with the matching description. For a
    // skill at level 3 with 2 extra levels, the line shows level 3 followed by the TailAddLvl text
    // with {0} replaced by 2, and tailEffect takes the place of the record's DamageEffect further
    // down.
    const int32_t tail = data ? data->GetTailAddSkillLevel(*s, tailEffect) : 0;
    if (s->SkLvl != 0) {
        std::string line = EffectLine(true, LevelLine(s->SkLvl));
        if (tail > 0) {
            std::string add = Text("TailAddLvl");
            if (size_t at = add.find("{0}"); at != std::string::npos) add.replace(at, 3, std::to_string(tail));
            line += add;
        }
        SetText(CurEffectLab, line);
        SetText(UpSkillLab, Text("UpSkill"));
    } else {
        // Level 0 means not learned yet, so level 1 is previewed and the button offers activation
        // instead of an upgrade.
        SetText(CurEffectLab, EffectLine(false, LevelLine(1)));
        SetText(UpSkillLab, Text("Acitve"));
    }
    // UpSkillBtn is shared with the flight page. Set replaces the previous handler, so each opener
    // must bind its own request; otherwise a press would send the one belonging to the page shown
    // before.
    if (UpSkillBtn)
        EventDelegate::Set(UpSkillBtn->onClick, EventDelegate(engine::Ref<engine::Behaviour>(this), "SendUpSkillMsg"));
    SetText(SklilEffectLab, tail > 0 ? tailEffect : s->DamageEffect);
    if (SelectSkillBox) {
        SelectSkillBox->SetSkillBox(SkillBoxSize::NORMAL, std::to_string(s->BaseSkillId));
        SelectSkillBox->SetGrey(false);
    }
    // The maximum notice and the cost block exclude each other, and costs are filled only when
    // there is a next level to pay for.
    SetActive(MaxObj, s->IsMax);
    SetActive(CostObj, !s->IsMax);
    if (!s->IsMax) {
        SetItemArray(true, s->CostItem.get());
        SetCostMoney(*s);
    }
}

// ---- the xinfa layout ----

void UpSkillControl::OpenXinSkill() {
    CORV_HOTFIX_HOOK(void, "__UpSkillControl__OpenXinSkill_Void__Delegate", this);
    // Xinfa reuses the upgrade effect block and its labels, so the page kind is set to UPSKILL
    // here as well.
    OpenDiffEffect(Page::UPSKILL);
    SetTtitlePos(false);
    const skillsInfo* s = RecordOf(_selectSkill);
    const auto* bd = LoadConfigManager::BdSkillContainer;
    if (s && bd && bd->SkillXinFaData) SetXinFaAttribute(bd->SkillXinFaData->GetXinFaAttr(static_cast<int32_t>(s->SkId)));
    if (!s) return;
    SetText(TitleLab, SkillName(*s));
    // An unlearned skill is previewed at level 1: SkLvl 0 gives the NextEffect caption with level
    // 1, while SkLvl 4 gives CurEffect with level 4.
    SetText(CurEffectLab, EffectLine(s->SkLvl != 0, LevelLine(s->SkLvl != 0 ? s->SkLvl : 1)));
    SetText(UpSkillLab, Text(s->SkLvl != 0 ? "UpSkill" : "Acitve"));
    SetText(SklilEffectLab, s->DamageEffect);
    if (UpSkillBtn)
        EventDelegate::Set(UpSkillBtn->onClick, EventDelegate(engine::Ref<engine::Behaviour>(this), "SendUpSkillMsg"));
    if (SelectSkillBox) SelectSkillBox->SetSkillBox(SkillBoxSize::NORMAL, std::to_string(s->BaseSkillId));
    SetActive(MaxObj, s->IsMax);
    SetActive(CostObj, !s->IsMax);
    if (!s->IsMax) SetItemArray(true, s->CostItem.get());
    // Sending a xinfa upgrade depends on energy rather than gold, so the gold row is hidden here,
    // whatever an earlier skill left visible.
    SetActive(CostGoldObj, false);
}

void UpSkillControl::SetXinFaAttribute(const common::OrderedMap<int32_t, float>* attrs) {
    CORV_HOTFIX_HOOK(void, "__UpSkillControl__SetXinFaAttribute_Dictionary_Void__Delegate", this, attrs);
    if (!attrs) return;
    size_t i = 0;
    for (const auto& [id, value] : *attrs) {
        // Names and values go into two parallel label arrays in the map's own order. The shorter
        // array sets the limit, and attributes beyond it are not shown.
        if (i >= xinLab.size() || i >= xinAttr.size()) break;
        SetText(xinLab[i], UIUtility::GetAttName(id));
        SetText(xinAttr[i], Shortest(value));
        ++i;
    }
}

// ---- the fly page ----

bool UpSkillControl::CanOpenFlyObj() const {
    CORV_HOTFIX_HOOK(bool, "__UpSkillControl__CanOpenFlyObj_Boolean__Delegate", this);
    const skillsInfo* s = RecordOf(_selectSkill);
    // Passing this test also proves that _selectSkill is set, which the last line relies on when
    // it reads FlySkInfo without a check of its own.
    if (!s || IsXin(*s)) return false;
    const GameConst* gc = GameServices::GameConst;
    if (!NewSkillsData::LevelReached(gc ? gc->OpenSkillFlyLevel() : -1)) return false;
    return _selectSkill->FlySkInfo != nullptr;
}

void UpSkillControl::OnClickFlyTog(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__UpSkillControl__OnClickFlyTog_GameObject_Void__Delegate", this, go);
    const skillsInfo* s = RecordOf(_selectSkill);
    if (!s) {
        ClickSound();
        return;
    }
    // This refusal comes before the level test, so the player is told that the skill has no flight
    // page rather than being given a level to reach.
    if (s->NewType == SkillConst::NEW_TYPE_CRI) {
        PopTip(Text("NoFlyCriSkill"));
        return;
    }
    if (CanOpenFlyObj()) {
        OpenNormalSkillFly();
        // OpenNormalSkillFly does not touch the automatic button, so it is hidden here. When a
        // skill is chosen while the flight page is open, SetSkillInfo does the same through its
        // _OpenType test.
        SetAutoBtn(false);
    } else {
        const GameConst* gc = GameServices::GameConst;
        PopTip(Replace1(Text("OpenLevelTip"), std::to_string(gc ? gc->OpenSkillFlyLevel() : -1)));
    }
    ClickSound();
}

void UpSkillControl::OpenNormalSkillFly() {
    CORV_HOTFIX_HOOK(void, "__UpSkillControl__OpenNormalSkillFly_Void__Delegate", this);
    OpenDiffEffect(Page::FLY);
    SetTtitlePos(false);
    SetTtileBtn(false);
    const skillsInfo* s = RecordOf(_selectSkill);
    FlySkillInfo* fly = _selectSkill ? _selectSkill->FlySkInfo.get() : nullptr;
    if (!s || !fly) return;
    SetTogRed();
    SetText(TitleLab, SkillName(*s));
    // The arrow and the next-level text are cleared first, so nothing from the skill shown before
    // remains. The arrow comes back only for an activated flight level that is below its maximum.
    SetActive(FlyNextAttArrow, false);
    SetText(FlyNextAttLab, "");
    // A flight level below 1 is not activated yet, so the page previews level 1 and the button
    // reads as activation.
    if (fly->Level < 1) {
        SetText(FlyCriLevel, LevelLine(1));
        SetText(FlyCriEffectLab, Text("NextEffect"));
        SetText(UpSkillLab, Text("Acitve"));
    } else {
        SetActive(FlyNextAttArrow, !fly->IsMax());
        SetText(FlyCriLevel, Replace1(Text("FlyLevel"), std::to_string(fly->Level)));
        SetText(FlyCriEffectLab, Text("CurEffect"));
        SetText(UpSkillLab, Text("FlyUpLevel"));
    }
    if (UpSkillBtn)
        EventDelegate::Set(UpSkillBtn->onClick, EventDelegate(engine::Ref<engine::Behaviour>(this), "SendFlyUpSkillMsg"));
    SetText(FlyAttLab, fly->GetAttStr());
    SetText(FlyNextAttLab, fly->GetNextAttStr());
    if (SelectSkillBox) SelectSkillBox->SetSkillBox(SkillBoxSize::NORMAL, std::to_string(s->BaseSkillId));
    // At the maximum the method ends here, because there are no next-level costs to fill into the
    // cells.
    if (fly->IsMax()) {
        SetActive(MaxObj, true);
        SetActive(CostObj, false);
        return;
    }
    SetActive(MaxObj, false);
    SetActive(CostObj, true);
    SkillCostItems cost = fly->GetCostItems();
    SetItemArray(true, cost.get());
    SetActive(CostGoldObj, false);
}

// ---- costs ----

std::string UpSkillControl::EnergyText(int32_t need) const {
    CORV_HOTFIX_HOOK(std::string, "__UpSkillControl__EnergyText_Int32_String__Delegate", this, need);
    const RoleInfo* role = Role();
    const int32_t energy = role ? role->XinFaEnergy : 0;
    // The colour prefix comes from comparing the owned amount with the need, followed by both
    // numbers: 30 energy against a need of 50 gives GetColor(30, 50) and then "30/50".
    return UIUtility::GetColor(energy, need) + std::to_string(energy) + "/" + std::to_string(need);
}

void UpSkillControl::SetItemArray(bool horizontal, const std::vector<BagItemPtr>* items) {
    CORV_HOTFIX_HOOK(void, "__UpSkillControl__SetItemArray_Boolean_List_Void__Delegate", this, horizontal, items);
    const size_t cells = std::min(kCostCells, CostItems.size());
    // cellCosts_ runs parallel to the cells and holds item id and amount. It is reset on each
    // fill, so RefreshXinFa cannot mistake a cost of the previous skill for a current one; {0, 0}
    // marks a cell without a cost.
    cellCosts_.assign(cells, {0, 0});
    if (!items) {
        for (size_t i = 0; i < cells; ++i)
            if (CostItems[i]) CostItems[i]->gameObject()->SetActive(false);
        return;
    }
    const skillsInfo* s = RecordOf(_selectSkill);
    const bool xin = s && IsXin(*s);
    const size_t n = items->size();
    for (size_t i = 0; i < cells; ++i) {
        const engine::Ref<GuiBagItem>& cell = CostItems[i];
        if (!cell) continue;
        const engine::Ref<UILabel> num = i < CostItemNum.size() ? CostItemNum[i] : engine::Ref<UILabel>{};
        // A horizontal row shows only as many cells as there are costs, while the vertical layout
        // keeps every cell visible and locks the spare ones. With 2 costs and 3 cells, the third
        // is hidden in the first case and locked in the second.
        const bool shown = horizontal ? i < n : true;
        cell->gameObject()->SetActive(shown);
        if (!shown) continue;
        if (i >= n) {
            cell->SetValue(GuiBagItem::Value{}, false);
            cell->SetLock(true);  // a spare cell of the vertical layout looks locked
            SetText(num, "");
            continue;
        }
        BagItemPtr item = (*items)[i];
        if (!item) continue;
        // A cell locked as spare by an earlier vertical fill would hide this item's icon.
        if (!horizontal) cell->SetLock(false);
        cellCosts_[i] = {item->ItemId, item->Num};
        cell->SetValue(GuiBagItem::Value{item}, false);
        cell->SetSpecialNum("", false, false, true);
        // Xinfa energy is counted from the role's own balance, not from the bag like other items,
        // so both the number and the lacking test need this separate path.
        if (xin && item->ItemId == kXinFaEnergyItem) {
            const RoleInfo* role = Role();
            cell->SetClickEffect((role ? role->XinFaEnergy : 0) < item->Num);
            SetText(num, EnergyText(item->Num));
        } else {
            SetText(num, UIUtility::GetOwnItemStr(item->ItemId, item->Num, "/"));
            cell->SetClickEffect(!UIUtility::HasEngouchItem(item->ItemId, item->Num));
        }
    }
    // Cells sit centred on the number of costs.
    auto at = [&](size_t i, float x, float y) {
        // The guard lets the layouts below name three positions even when fewer cells exist.
        if (i < cells && CostItems[i]) SetLocalPos(CostItems[i]->gameObject(), engine::Vector3(x, y, 0));
    };
    const float h = static_cast<float>(SkillConst::ITEM_HORIZONTAL_SIZE);
    const float h2 = static_cast<float>(SkillConst::ITEM_HORIZONTAL_SIZE2);
    if (!horizontal) {
        const float v = static_cast<float>(SkillConst::ITEM_VERTICAL_SIZE);
        at(0, -h, v), at(1, 0, 0), at(2, h, v);
    } else if (n == 1) {
        at(0, 0, 0);
    } else if (n == 2) {
        // Two cells use their own half-distance h2 on either side of the centre. Three use the
        // wider step h with the middle cell at 0, and a single cell sits at 0.
        at(0, -h2, 0), at(1, h2, 0);
    } else {
        at(0, -h, 0), at(1, 0, 0), at(2, h, 0);
    }
}

void UpSkillControl::SetCostMoney(const skillsInfo& record) {
    CORV_HOTFIX_HOOK(void, "__UpSkillControl__SetCostMoney_Object_Void__Delegate", this, &record);
    SetActive(CostGoldObj, record.CostMoney > 0);
    const RoleInfo* role = Role();
    // Gold is a 64-bit balance: a cost under it is never shown red.
    const int64_t gold = role ? role->gold : 0;
    // The comparison is made here in 64 bits and only its result goes to GetColor, as 0 or 1
    // against a need of 1. With a cost of 80, 50 gold gives GetColor(0, 1) and exactly 80 gold
    // gives GetColor(1, 1).
    SetText(CostGoldLab, UIUtility::GetColor(gold < static_cast<int64_t>(record.CostMoney) ? 0 : 1, 1) +
                             std::to_string(record.CostMoney));
    if (!CostGoldObj) return;
    auto t = CostGoldObj->transform();
    // With item costs the gold row goes to its origin. Without them only y changes, to
    // COST_MONEY_UP_POS_Y, and x and z are kept.
    if (!record.CostItem.empty()) {
        t->SetLocalPosition(engine::Vector3(0, 0, 0));
    } else {
        engine::Vector3 p = t->localPosition();
        p.y = static_cast<float>(SkillConst::COST_MONEY_UP_POS_Y);
        t->SetLocalPosition(p);
    }
}

void UpSkillControl::RefreshXinFa() {
    CORV_HOTFIX_HOOK(void, "__UpSkillControl__RefreshXinFa_Void__Delegate", this);
    const skillsInfo* s = RecordOf(_selectSkill);
    if (!s || !IsXin(*s)) return;
    // Rewrites only the energy counts, using the amounts remembered by the last SetItemArray, so
    // the cells need not be filled again. The list is empty before the first fill, and the loop
    // then does nothing.
    for (size_t i = 0; i < std::min(cellCosts_.size(), CostItems.size()); ++i) {
        const engine::Ref<GuiBagItem>& cell = CostItems[i];
        if (!cell || !cell->gameObject()->activeSelf()) continue;
        if (cellCosts_[i].first != kXinFaEnergyItem || i >= CostItemNum.size()) continue;
        SetText(CostItemNum[i], EnergyText(cellCosts_[i].second));
    }
}

void UpSkillControl::RefreshGoldAndItem() {
    CORV_HOTFIX_HOOK(void, "__UpSkillControl__RefreshGoldAndItem_Void__Delegate", this);
    const skillsInfo* s = RecordOf(_selectSkill);
    // CostObj is switched off at the maximum level, so this one test skips both hidden pages and
    // skills with nothing left to pay.
    const bool costShown = CostObj && CostObj->activeInHierarchy();
    // The tab is tested before _OpenType because the xinfa layout also runs as UPSKILL; falling
    // through would call SetCostMoney and could bring back the gold row that OpenXinSkill hides.
    if (Father && Father->CurTogEnum() == Tab::XIN_SKILL) {
        if (costShown && s) SetItemArray(true, s->CostItem.get());
        return;
    }
    if (_OpenType == Page::UPSKILL) {
        if (costShown && s) {
            SetItemArray(true, s->CostItem.get());
            SetCostMoney(*s);
        }
        return;
    }
    FlySkillInfo* fly = _selectSkill ? _selectSkill->FlySkInfo.get() : nullptr;
    if (CanOpenFlyObj() && costShown && fly) {
        SkillCostItems cost = fly->GetCostItems();
        SetItemArray(true, cost.get());
    }
}

// ---- requests ----

void UpSkillControl::SendUpSkillMsg() {
    CORV_HOTFIX_HOOK(void, "__UpSkillControl__SendUpSkillMsg_Void__Delegate", this);
    const skillsInfo* s = RecordOf(_selectSkill);
    if (s) {
        const UpCheck c = CheckUp(*s, false);
        // A lacking item that the mall sells takes precedence over every other failure: the
        // purchase window opens and neither a request nor a tip follows.
        if (c.mallItem != 0) {
            ShowQuickBuy(c.mallItem);
            return;
        }
        if (!c.moneyOk) ShowBuyGold();
        // Xinfa is gated by energy and other skills by gold, each on top of the basic
        // requirements. When the gate fails, the tip shows the last failure that CheckUp recorded.
        if (c.basicOk && (IsXin(*s) ? c.energyOk : c.moneyOk))
            NewSkillsData::SendUpLevelMsg(s);
        else
            PopTip(c.message);
    }
    LevelUpSound();
}

void UpSkillControl::AutoUpSkillMsg() {
    CORV_HOTFIX_HOOK(void, "__UpSkillControl__AutoUpSkillMsg_Void__Delegate", this);
    const skillsInfo* s = RecordOf(_selectSkill);
    if (s) {
        const UpCheck c = CheckUp(*s, true);
        if (c.mallItem != 0) {
            ShowQuickBuy(c.mallItem);
            return;
        }
        if (!c.moneyOk) ShowBuyGold();
        if (IsXin(*s)) {
            if (!(c.basicOk && c.energyOk)) PopTip(c.message);
        } else if (!c.basicOk || !c.moneyOk) {
            PopTip(c.message);
        } else if (s->SkillType == SkillConst::ZD_SKILL_TYPE) {
            // ZD and FZ skills go through separate service calls, chosen by SkillType; a non-xinfa
            // skill of another type sends nothing. The id sent is SendSkillId, not the SkId used
            // for display lookups.
            CServicesSkill::SendZdSkillUpgrade(static_cast<int32_t>(s->SendSkillId), 2);
        } else if (s->SkillType == SkillConst::FZ_SKILL_TYPE) {
            CServicesSkill::SendFzSkillUpgrade(static_cast<int32_t>(s->SendSkillId), 2);
        }
    }
    LevelUpSound();
}

void UpSkillControl::SendFlyUpSkillMsg() {
    CORV_HOTFIX_HOOK(void, "__UpSkillControl__SendFlyUpSkillMsg_Void__Delegate", this);
    FlySkillInfo* fly = _selectSkill ? _selectSkill->FlySkInfo.get() : nullptr;
    if (fly) {
        // The costs are read into the shared temporary list of pooled records, which the next
        // fill of that list gives back (no list per press).
        int32_t lacking = 0;
        const bool enough = UIUtility::HasEngouchItem(fly->GetTmpCostItems(), &lacking);
        if (enough) {
            CServicesSkill::SendUpSkillAmbit(fly->AmbitId, fly->BaseSkillId);
        } else {
            // The message is built from the id alone, before the list is asked for again, so it
            // does not depend on records that a refill would give back.
            const std::string message = ItemNotEnough(lacking);
            int32_t mall = 0;
            // The list is fetched anew instead of keeping the earlier pointer. The first entry
            // that is both short and sold in the mall is chosen, and it replaces the tip with the
            // purchase window.
            if (const std::vector<BaseItemInfo*>* tmp = fly->GetTmpCostItems())
                for (const BaseItemInfo* it : *tmp)
                    if (it && !UIUtility::HasEngouchItem(static_cast<int32_t>(it->tpid), it->cnt) &&
                        Pad_ShoppingMallData::GetShopIDByItemID(static_cast<int32_t>(it->tpid)) != 0) {
                        mall = static_cast<int32_t>(it->tpid);
                        break;
                    }
            if (mall != 0) {
                ShowQuickBuy(mall);
                return;
            }
            PopTip(message);
        }
    }
    LevelUpSound();
}
