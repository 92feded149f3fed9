/*
 * Shows the ability cells of three tabs and the details of the picked one, and sends study and
 * reset requests. Awake gives each cell a base skill id from the table, by position; the toggles
 * then change _curPage and _curSelectSkill, and UpdateSkillData redraws the details from those two
 * and Pad_CardData. Nothing here changes levels or points itself: the buttons send requests, and
 * UpdateData redraws whatever Pad_CardData holds at that time. Awake must run before the toggles
 * can pick a cell, since AbilityList is empty until then.
 */
#include "features/card/panel/Card_PlayerAbility.h"

#include <string>

#include "common/ExtensionMethods.h"
#include "common/Extensions.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_bd_skill.h"
#include "engine/object/GameObject.h"
#include "engine/Log.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/card/Pad_CardData.h"
#include "hotfix/Hook.h"
#include "ui/PadDataManager.h"
#include "ui/utility/UIConst.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UIToggle.h"
#include "world/effects/audio/AudioManager.h"
#include "world/skills/CServicesSkill.h"

using engine::Field;
using engine::Method;
using engine::Ref;
using PA = Card_PlayerAbility;

CORV_TYPE(Card_PlayerAbility, engine::Behaviour, Field("TotalLvl", &PA::TotalLvl), Field("Childs", &PA::Childs),
          Field("AbilityGo", &PA::AbilityGo), Field("CurSkillSp", &PA::CurSkillSp),
          Field("NextSkillSp", &PA::NextSkillSp), Field("Arrow", &PA::Arrow), Field("CurSkillDes", &PA::CurSkillDes),
          Field("NextSkillDes", &PA::NextSkillDes), Field("NextSkill", &PA::NextSkill), Field("StudyBtn", &PA::StudyBtn),
          Field("StudyTip", &PA::StudyTip), Field("MaxPic", &PA::MaxPic), Field("MaxLvlLab", &PA::MaxLvlLab),
          Field("Cost", &PA::Cost), Field("Have", &PA::Have), Field("TitleLab", &PA::TitleLab),
          Field("MyAbilityLab", &PA::MyAbilityLab), Field("PropertyLab", &PA::PropertyLab),
          Field("ResetBtnLab", &PA::ResetBtnLab), Field("DesLab", &PA::DesLab), Field("CostLab", &PA::CostLab),
          Field("HaveLab", &PA::HaveLab), Field("StudyBtnLab", &PA::StudyBtnLab), Field("RightTogs", &PA::RightTogs),
          Method("OnChangeRightTog", &PA::OnChangeRightTog), Method("OnChangeAbilityTog", &PA::OnChangeAbilityTog),
          Method("OnClickStudyBtn", &PA::OnClickStudyBtn), Method("OnClickResetBtn", &PA::OnClickResetBtn),
          Method("UpdateData", &PA::UpdateData));

namespace {

Pad_CardData* Data() { return PadDataManager::Get<Pad_CardData>("CardData"); }
std::string Text(std::string_view key) { return common::GameTexts::Language("playerability", key); }

void PlayClick() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}

// The whole name must be a number: "12" gives 12, while "12a" leaves a character unused and gives
// -1. A name without digits, or with a number too large for int, makes stoi throw and gives -1 as
// well.
int32_t NameIndex(const engine::GameObject& go) {
    try {
        size_t used = 0;
        const int v = std::stoi(go.name(), &used);
        return used == go.name().size() ? v : -1;
    } catch (const std::exception&) {
        return -1;
    }
}

// One requirement line: the key's text with the colour code of met or not before the values.
std::string Line(std::string_view key, bool met, const std::string& values) {
    const std::string colour(met ? UIConst::Font_C7 : UIConst::Font_C17);
    return common::StringFormat::Format(Text(key), colour + values);
}

}  // namespace

// ---- cell ----

Card_PlayerAbility::TempAbility::TempAbility(Ref<engine::GameObject> go)
    : Go(go),
      Tog(go ? go->GetComponent<UIToggle>() : Ref<UIToggle>()),
      Pro(go ? go->GetComponentInChildren<UILabel>(true) : Ref<UILabel>()),
      ActiveBg(go ? go->GetComponent<UISprite>() : Ref<UISprite>()),
      Red(go ? Extensions::FindChildByName(go, "red") : Ref<engine::GameObject>()) {
    Ref<engine::GameObject> line = go ? Extensions::FindChildByName(go, "line") : Ref<engine::GameObject>();
    if (line) Line = line->GetComponent<UISprite>();
}

void Card_PlayerAbility::TempAbility::SetInfo(int32_t baseid) {
    _baseid = baseid;
    UpdatePro();
}

// Redraws the cell from the card data. With base id 301, level 0 of 5 gives "0/5" and the sprite
// "301_off", and level 1 gives "1/5" and "301_on".
void Card_PlayerAbility::TempAbility::UpdatePro() {
    Pad_CardData* data = Data();
    const int32_t cur = data ? data->GetCurSkillLvl(_baseid) : 0;
    const int32_t max = data ? data->GetMaxSkillLvl(_baseid) : 0;
    if (Pro) Pro->SetText(std::to_string(cur) + "/" + std::to_string(max));
    if (ActiveBg) ActiveBg->SetSpriteName(std::to_string(_baseid) + (cur < 1 ? "_off" : "_on"));
    // The connecting line and the grey tint follow the ability's prerequisite, not its own level,
    // so a cell can be in colour and still show its "_off" sprite.
    const bool before = data && data->CheckBeforeSkill(_baseid);
    if (Line) {
        Line->SetSpriteName(before ? kLineOn : kLineOff);
        Line->MakePixelPerfect();
    }
    if (ActiveBg) ExtensionMethods::SetGray(Ref<UIWidget>(ActiveBg), !before);
    if (Red) Red->SetActive(false);
}

// ---- page ----

void Card_PlayerAbility::Awake() {
    CORV_HOTFIX_HOOK(void, "__Card_PlayerAbility__Awake_Void__Delegate", this);
    InitLanguage();
    AbilityList.clear();
    for (size_t i = 0; i < AbilityGo.size(); ++i) {
        // The index becomes the object's name because OnChangeAbilityTog reads it back to find the
        // cell.
        if (AbilityGo[i]) AbilityGo[i]->SetName(std::to_string(i));
        // An empty entry still gets a cell, or the later cells would no longer sit at the index in
        // their names.
        AbilityList.push_back(std::make_unique<TempAbility>(AbilityGo[i]));
    }
    Pad_CardData* data = Data();
    if (!data) return;
    const std::vector<int32_t> keys = data->AbilityData.Keys();
    // Cells bind to the abilities by position only when the template and the table agree;
    // otherwise every cell stays empty (level 0 of 0) rather than showing the wrong ability.
    if (keys.size() != AbilityList.size()) return;
    for (size_t i = 0; i < keys.size(); ++i) AbilityList[i]->SetInfo(keys[i]);
}

void Card_PlayerAbility::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Card_PlayerAbility__InitLanguage_Void__Delegate", this);
    const std::pair<Ref<UILabel>, const char*> labels[] = {
        {TitleLab, "TitleLab"},       {MyAbilityLab, "MyAbilityLab"}, {PropertyLab, "PropertyLab"},
        {ResetBtnLab, "ResetBtnLab"}, {DesLab, "DesLab"},             {CostLab, "CostLab"},
        {HaveLab, "HaveLab"},         {StudyBtnLab, "StudyBtnLab"},
    };
    for (const auto& [lab, key] : labels)
        if (lab) lab->SetText(Text(key));
    // The keys count from zero, so the first tab label uses the text of "rtog0".
    for (size_t i = 0; i < RightTogs.size(); ++i)
        if (RightTogs[i]) RightTogs[i]->SetText(Text("rtog" + std::to_string(i)));
}

void Card_PlayerAbility::UpdateData() {
    CORV_HOTFIX_HOOK(void, "__Card_PlayerAbility__UpdateData_Void__Delegate", this);
    UpdateSkillData();
    UpdateAllPro();
}

void Card_PlayerAbility::UpdateAllPro() {
    CORV_HOTFIX_HOOK(void, "__Card_PlayerAbility__UpdateAllPro_Void__Delegate", this);
    for (const auto& cell : AbilityList) cell->UpdatePro();
}

// CONTENT_PARAM is cut at commas and its pieces are passed as the arguments of the skill's
// description.
std::string Card_PlayerAbility::SkillDes(const T_base_bd_skill& row) {
    CORV_HOTFIX_HOOK(std::string, "__Card_PlayerAbility__SkillDes_Object_String__Delegate", nullptr, &row);
    return UIUtility::GetPrintfString(UIUtility::GetSkillDescCludeParam(uint32_t(row.BASE_SKILL_ID)),
                                      ExtensionMethods::StringSplit(row.CONTENT_PARAM, ","));
}

// Collects the requirement lines and sets met only when all conditions hold. Without card data the
// text is just the colour code and met is false. Skill points are no part of it; UpdateSkillData
// checks them against the cost.
std::string Card_PlayerAbility::Requirements(int32_t b, const T_base_bd_skill& t, bool& met) {
    CORV_HOTFIX_HOOK(std::string, "__Card_PlayerAbility__Requirements_Int32_Object_Boolean_String__Delegate", nullptr,
                     b, &t, met);
    Pad_CardData* data = Data();
    std::string text = "[2e5b90]";
    met = false;
    if (!data) return text;
    int32_t beforeId = 0;
    const bool before = data->CheckBeforeSkill(b, beforeId);
    const auto* table = LoadConfigManager::BdSkillContainer;
    // This line is for display only and is left out when there is no earlier row; the verdict
    // comes from before, which CheckBeforeSkill returned.
    if (const T_base_bd_skill* p = table && beforeId != 0 ? table->dict.Get(beforeId) : nullptr) {
        const int32_t have = data->GetCurSkillLvl(p->BASE_SKILL_ID);
        text += Line("req0", have >= p->SKILL_LEVEL,
                     common::GameTexts::Language("skillname", std::to_string(p->BASE_SKILL_ID)) + std::to_string(have) +
                         "/" + std::to_string(p->SKILL_LEVEL));
    }
    bool totals = true;
    // The position of a number selects the tab whose total it applies to. For "0,5,3" the first
    // entry is skipped, the second asks for a total of 5 from GetTotalSkillLevel(2) under "req2",
    // and the third asks for 3 from GetTotalSkillLevel(3) under "req3".
    const std::vector<std::string> needs = ExtensionMethods::StringSplit(t.SKILL_EFFECT4, ",");
    for (size_t i = 0; i < needs.size(); ++i) {
        int32_t n = 0;
        try {
            n = std::stoi(needs[i]);
        } catch (const std::exception&) {
            n = 0;
        }
        // Text that is no number has become 0 by now and, like a zero, asks for nothing.
        if (n <= 0) continue;
        const int32_t have = data->GetTotalSkillLevel(int32_t(i) + 1);
        totals = totals && have >= n;
        text += Line("req" + std::to_string(i + 1), have >= n, std::to_string(have) + "/" + std::to_string(n));
    }
    const bool level = data->PlayerLvl >= t.STUDY_LEVEL;
    text += Line("req4", level, std::to_string(data->PlayerLvl) + "/" + std::to_string(t.STUDY_LEVEL));
    met = before && totals && level;
    return text;
}

// Redraws the detail side for the ability remembered for the current tab. Without card data or a
// row for that ability it returns early and leaves the earlier texts in place.
void Card_PlayerAbility::UpdateSkillData() {
    CORV_HOTFIX_HOOK(void, "__Card_PlayerAbility__UpdateSkillData_Void__Delegate", this);
    Pad_CardData* data = Data();
    if (!data || _curPage < 0 || _curPage > 2) return;
    const int32_t b = _curSelectSkill[size_t(_curPage)];
    const T_base_bd_skill* cur = data->GetCurSkillData(b);
    if (!cur) return;
    if (PropertyLab) PropertyLab->SetText(common::GameTexts::Language("skillname", std::to_string(cur->BASE_SKILL_ID)));
    const std::string icon = std::to_string(b) + "_on";
    if (CurSkillSp) CurSkillSp->SetSpriteName(icon);
    if (NextSkillSp) NextSkillSp->SetSpriteName(icon);
    // The third tab's abilities have no icons: their texts take the icons' room.
    const bool third = _curPage == 2;
    if (CurSkillSp) CurSkillSp->gameObject()->SetActive(!third);
    if (NextSkillSp) NextSkillSp->gameObject()->SetActive(!third);
    const engine::Vector3 at{third ? -115.0f : -55.0f, 24, 0};
    if (CurSkillDes) CurSkillDes->transform()->SetLocalPosition(at);
    if (NextSkillDes) NextSkillDes->transform()->SetLocalPosition(at);
    const auto learnedId = data->SkillData.find(b);
    // A missing entry and a stored id of 0 both count as not learned.
    const bool learned = learnedId != data->SkillData.end() && learnedId->second != 0;
    if (CurSkillDes) CurSkillDes->SetText(SkillDes(*cur));
    // For an unlearned ability the row to study is cur itself; for a learned one it is the next
    // row, and a null here means nothing is left to study.
    const T_base_bd_skill* target = learned ? data->GetNextSkillData(b) : cur;
    if (Arrow) Arrow->SetWidth(learned ? 75 : 40);
    if (MaxLvlLab) MaxLvlLab->SetText(learned ? "" : Text("MaxLvlLab"));
    int32_t cost = 0;
    if (target) {
        cost = target->SKILL_POINT;
        if (NextSkill) NextSkill->SetActive(true);
        // Before the first study the second slot previews the highest level, under the MaxLvlLab
        // caption; afterwards it shows the next level.
        const T_base_bd_skill* shown = learned ? target : data->GetMaxSkillData(b);
        if (NextSkillDes && shown) NextSkillDes->SetText(SkillDes(*shown));
    } else {
        cost = cur->SKILL_POINT;
        if (NextSkill) NextSkill->SetActive(false);
    }
    if (Cost) {
        Cost->SetText(std::to_string(cost));
        UIUtility::ChangeFontStyle(*Cost, data->SkillPoint < cost ? "c17" : "c2");
    }
    if (Have) Have->SetText(std::to_string(data->SkillPoint));
    if (TotalLvl)
        TotalLvl->SetText(common::StringFormat::Format(Text("totallvl"), data->GetTotalSkillLevel(_curPage + 1)));
    if (!target) {
        if (StudyBtn) StudyBtn->SetActive(false);
        if (MaxPic) MaxPic->SetActive(true);
        if (StudyTip) StudyTip->SetText("[2e5b90]");
        return;
    }
    if (MaxPic) MaxPic->SetActive(false);
    bool met = false;
    const std::string req = Requirements(b, *target, met);
    // Points are checked apart from the requirements. With all requirements met but 3 points
    // against a cost of 5, the button hides and the tip still lists the requirement lines.
    const bool canStudy = met && data->SkillPoint >= cost;
    if (StudyBtn) StudyBtn->SetActive(canStudy);
    if (StudyTip) StudyTip->SetText(canStudy ? "" : req);
}

void Card_PlayerAbility::OnChangeRightTog() {
    CORV_HOTFIX_HOOK(void, "__Card_PlayerAbility__OnChangeRightTog_Void__Delegate", this);
    UIToggle* fired = UIToggle::current;
    // Only a toggle that is now on counts, so switching tabs is handled once, not also for the tab
    // that went off.
    if (!fired || !fired->value() || fired->group != kTabGroup) return;
    static constexpr const char* kTabs[] = {"tog1", "tog2", "tog3"};
    // A toggle with another name leaves _curPage as it was.
    for (int i = 0; i < 3; ++i)
        if (fired->gameObject()->name() == kTabs[i]) _curPage = i;
    for (size_t i = 0; i < Childs.size(); ++i)
        if (Childs[i]) Childs[i]->SetActive(int32_t(i) == _curPage);
    for (size_t i = 0; i < RightTogs.size(); ++i)
        if (RightTogs[i]) UIUtility::ChangeFontStyle(*RightTogs[i], int32_t(i) == _curPage ? "m15" : "m16");
    UpdateData();
    PlayClick();
}

void Card_PlayerAbility::OnChangeAbilityTog() {
    CORV_HOTFIX_HOOK(void, "__Card_PlayerAbility__OnChangeAbilityTog_Void__Delegate", this);
    UIToggle* fired = UIToggle::current;
    if (!fired || !fired->value() || fired->group < 20 || fired->group > 22) return;
    const int32_t index = NameIndex(*fired->gameObject());
    if (index >= 0 && size_t(index) < AbilityList.size() && _curPage >= 0 && _curPage <= 2) {
        // Each tab remembers its own pick, so going back to a tab shows the ability chosen there
        // before.
        _curSelectSkill[size_t(_curPage)] = AbilityList[size_t(index)]->GetBaseID();
        UpdateSkillData();
    }
    PlayClick();
}

// The request carries the SKILL_ID of the current row, not the base id or the row that would be
// reached. It relies on UpdateSkillData showing the button only when the ability can be studied.
void Card_PlayerAbility::OnClickStudyBtn() {
    CORV_HOTFIX_HOOK(void, "__Card_PlayerAbility__OnClickStudyBtn_Void__Delegate", this);
    Pad_CardData* data = Data();
    if (!data || _curPage < 0 || _curPage > 2) return;
    const T_base_bd_skill* row = data->GetCurSkillData(_curSelectSkill[size_t(_curPage)]);
    if (!row) return;
    CServicesSkill::SendBdSkillUpgrade(row->SKILL_ID);
    PlayClick();
}

void Card_PlayerAbility::OnClickResetBtn() {
    CORV_HOTFIX_HOOK(void, "__Card_PlayerAbility__OnClickResetBtn_Void__Delegate", this);
    // The request goes out only from the dialog's first callback; the second does nothing. Without
    // a tip manager there is no dialog and so no reset.
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowDialogTip(Text("resettip"), [] { CServicesSkill::SendSkillReset(4); }, [] {});
    PlayClick();
}
