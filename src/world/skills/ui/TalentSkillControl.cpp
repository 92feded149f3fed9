/*
 * Runs a talent page with several talent types, one tab each: it lays out skill boxes for the
 * chosen type, shows the selected talent's current and next effect, and sends upgrade and reset
 * requests. Showing the page or switching tabs goes through the same chain: SetTalentSkillPos
 * picks the visible boxes, SetSkillListData binds talents to them, and SelectDefaultSkill opens
 * the first. That order matters because each step reads what the previous one left in _showBoxs or
 * on the boxes. SetSkillInfo stores its verdict in _canUp and _selectId, which OnClickAdd later
 * reads. RefreshSelectInfo and ReSetInfo bring the page back in line with NewSkillsData.
 */
#include "world/skills/ui/TalentSkillControl.h"

#include <algorithm>

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/UtilityTools.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "core/data/GameConst.h"
#include "session/GameServices.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "uikit/UIToggle.h"
#include "world/effects/audio/AudioManager.h"
#include "world/entity/PlayerManager.h"
#include "world/skills/CServicesSkill.h"
#include "world/skills/NewSkillsData.h"
#include "world/skills/SkillConst.h"
#include "world/skills/skillsInfo.h"

using engine::Field;

// The strings are the names under which the members are registered, odd spellings such as
// TightTogLab included. A member and its string have to be renamed together, along with whatever
// refers to that name.
CORV_TYPE(TalentSkillControl, PageBase, Field("RightTogs", &TalentSkillControl::RightTogs),
          Field("RightTogReds", &TalentSkillControl::RightTogReds),
          Field("LevelOpenBtn", &TalentSkillControl::LevelOpenBtn), Field("TightTogLab", &TalentSkillControl::TightTogLab),
          Field("RightPutPoints", &TalentSkillControl::RightPutPoints), Field("Title", &TalentSkillControl::Title),
          Field("RightTitle", &TalentSkillControl::RightTitle), Field("SelectSp", &TalentSkillControl::SelectSp),
          Field("SkillLevel", &TalentSkillControl::SkillLevel), Field("CurLevel", &TalentSkillControl::CurLevel),
          Field("CurSkill", &TalentSkillControl::CurSkill), Field("NextSkillObj", &TalentSkillControl::NextSkillObj),
          Field("NextLevel", &TalentSkillControl::NextLevel), Field("NextSkill", &TalentSkillControl::NextSkill),
          Field("NeedLearnSkill", &TalentSkillControl::NeedLearnSkill), Field("MaxTexture", &TalentSkillControl::MaxTexture),
          Field("HelpTip", &TalentSkillControl::HelpTip), Field("LeftPoint", &TalentSkillControl::LeftPoint),
          Field("ReStarBtn", &TalentSkillControl::ReStarBtn), Field("Arrows", &TalentSkillControl::Arrows),
          Field("AddBtn", &TalentSkillControl::AddBtn), Field("AddBtnLab", &TalentSkillControl::AddBtnLab),
          Field("Grid", &TalentSkillControl::Grid));

namespace {

using Type = TalentSkillControl::TALENT_TYPE;

// Key of the constants row whose VALUE lists the reset's cost; OnClickReStart treats a missing row
// as a free reset.
constexpr int32_t kResetCostRow = 51;
// Colour tags placed in front of the prerequisite line in SetNeedSkill: green when the requirement
// is met, red when it is not.
constexpr const char* kFontMet = "[198F4E]";
constexpr const char* kFontNotMet = "[E74444]";

// Falls back to the key when the table returns nothing or its "no group,key" marker, so a label
// never shows the marker. The group is a parameter because this page also reads "common" and
// "ItemName".
std::string Text(std::string_view group, std::string_view key) {
    std::string t = common::GameTexts::Language(group, key);
    if (t.empty() || t.find("no group,key") != std::string::npos) return std::string(key);
    return t;
}
std::string Panel(std::string_view key) { return Text("Skillpanel", key); }

void SetText(const engine::Ref<UILabel>& l, const std::string& t) {
    if (l) l->SetText(t);
}
void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
void ClickSound() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}
void PopTip(const std::string& text) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, UIToolTipManager::SYSMSG_TYPE_MIDMSG, UIToolTipManager::TYPE_NONE, 0);
}
// Only the first "%s" is filled, and a text without one comes back unchanged. For example "Open at
// %s" with "30" gives "Open at 30".
std::string Replace1(std::string text, const std::string& value) {
    if (size_t at = text.find("%s"); at != std::string::npos) text.replace(at, 2, value);
    return text;
}
// The base id stands in for a missing name, so the titles and the prerequisite line still identify
// the talent.
std::string Name(const skillsInfo& s) {
    std::string n = s.GetSkillName();
    if (n.empty() || n.find("no group,key") != std::string::npos) return std::to_string(s.BaseSkillId);
    return n;
}
// The page's own TALENT_TYPE is cast by number to the global enum of the same name, so the two
// must keep equal values. Without skill data the count is 0.
int32_t Put(Type t) {
    NewSkillsData* d = NewSkillsData::Instance();
    return d ? d->GetTalentPutPoint(static_cast<::TALENT_TYPE>(t)) : 0;
}

}  // namespace

// ---- box ----

// ---- page ----

const std::vector<int32_t>& TalentSkillControl::GetSkillListByType(TALENT_TYPE type) {
    CORV_HOTFIX_HOOK(const std::vector<int32_t>&, "__TalentSkillControl__GetSkillListByType_Object_List__Delegate",
                     nullptr, type);
    // The numbers are positions in _boxs, not skill ids. The length of a list decides how many
    // talents the type can show: 9 for a and the default case, 11 for c and 13 for d. It should
    // equal the number of talents in the data, which SetSkillListData checks. The lists are
    // static, so returning a reference to them is valid for the life of the program.
    static const std::vector<int32_t> a = {0, 1, 2, 3, 6, 10, 11, 12, 13};
    static const std::vector<int32_t> c = {0, 1, 2, 3, 4, 7, 10, 11, 12, 13, 14};
    static const std::vector<int32_t> d = {0, 1, 2, 3, 4, 5, 7, 9, 10, 11, 12, 13, 14};
    switch (type) {
        case TALENT_TYPE::c: return c;
        case TALENT_TYPE::d: return d;
        default: return a;
    }
}

void TalentSkillControl::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__TalentSkillControl__InitGameObject_Void__Delegate", this);
    PageBase::InitGameObject();
    // Clearing first keeps a repeated call from adding the same boxes twice.
    _boxs.clear();
    if (!Grid) return;
    // Children without a SkillBox are skipped, so a position in _boxs equals the child's index
    // only while every child before it has one. The layouts in GetSkillListByType depend on this
    // order, so reordering the grid's children moves talents to other places.
    for (int i = 0; i < Grid->transform()->childCount(); ++i)
        if (auto box = Grid->transform()->GetChild(i)->gameObject()->GetComponent<SkillBox>()) _boxs.push_back(box);
}

void TalentSkillControl::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__TalentSkillControl__InitLanguage_Void__Delegate", this);
    PageBase::InitLanguage();
    // Tab captions use numbered keys that start at 0: the first label reads "TalentType0", the
    // second "TalentType1".
    for (size_t i = 0; i < TightTogLab.size(); ++i) SetText(TightTogLab[i], Panel("TalentType" + std::to_string(i)));
    SetText(HelpTip, Panel("GiveTalentPointTip"));
    SetText(AddBtnLab, Panel("AddPoint"));
}

void TalentSkillControl::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__TalentSkillControl__InitUiEvents_Void__Delegate", this);
    PageBase::InitUiEvents();
    // The callbacks hold a Ref and test it before calling, rather than capturing a bare this,
    // because the widgets may fire after the page is gone.
    engine::Ref<TalentSkillControl> self(this);
    for (auto& t : RightTogs)
        if (t) EventDelegate::Set(t->onChange, EventDelegate([self] { if (self) self->RightTogValueChange(); }));
    if (AddBtn) EventDelegate::Set(AddBtn->onClick, EventDelegate([self] { if (self) self->OnClickAdd(); }));
    if (ReStarBtn) EventDelegate::Set(ReStarBtn->onClick, EventDelegate([self] { if (self) self->OnClickReStart(); }));
    for (auto& cover : LevelOpenBtn) {
        if (!cover) continue;
        // Each cover is copied into its own local, so its callback passes on that very object;
        // OnClickTogLimit reads the tab index from its name.
        engine::Ref<engine::GameObject> go = cover;
        if (auto b = cover->GetComponent<UIButton>())
            EventDelegate::Set(b->onClick, EventDelegate([self, go] { if (self) self->OnClickTogLimit(go); }));
    }
}

void TalentSkillControl::Init() {
    CORV_HOTFIX_HOOK(void, "__TalentSkillControl__Init_Void__Delegate", this);
    // One-time setup: ShowPage calls this on each opening, and the flag keeps the boxes, captions
    // and callbacks from being set up again.
    if (!_first) return;
    InitGameObject();
    InitLanguage();
    InitUiEvents();
    _first = false;
}

void TalentSkillControl::ShowPage(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__TalentSkillControl__ShowPage_Boolean_Void__Delegate", this, isShow);
    PageBase::ShowPage(isShow);
    if (!isShow) return;
    Init();
    // The page opens on type a whatever tab was used last. The type is set before the toggle,
    // since the toggle's change event can run RightTogValueChange, which reads it. The calls below
    // then fill the page explicitly, so it does not depend on that event being raised.
    _skillType = TALENT_TYPE::a;
    if (!RightTogs.empty() && RightTogs[0]) RightTogs[0]->Set(true, true);
    SetTalentSkillPos(TALENT_TYPE::a);
    SetLevelLimit();
    SetSkillListData(TALENT_TYPE::a);
    SetPutPoint();
    SelectDefaultSkill();
    SetLeftPoint();
    SetRed();
}

void TalentSkillControl::SetTalentSkillPos(TALENT_TYPE type) {
    CORV_HOTFIX_HOOK(void, "__TalentSkillControl__SetTalentSkillPos_Object_Void__Delegate", this, type);
    const auto& layout = GetSkillListByType(type);
    // Arrows are indexed from 0 and types from 1, so type 3 turns on Arrows[2] and turns the
    // others off.
    for (size_t i = 0; i < Arrows.size(); ++i) SetActive(Arrows[i], static_cast<int32_t>(i) == static_cast<int32_t>(type) - 1);
    // _showBoxs is rebuilt in grid order, not in the order of the layout list. SetSkillListData,
    // SetRed and RefreshSelectInfo match it by position with the type's entry in Pos, so it has to
    // belong to the current type before any of them runs.
    _showBoxs.clear();
    for (size_t i = 0; i < _boxs.size(); ++i) {
        const bool shown = std::find(layout.begin(), layout.end(), static_cast<int32_t>(i)) != layout.end();
        if (_boxs[i]) _boxs[i]->gameObject()->SetActive(shown);
        if (shown && _boxs[i]) _showBoxs.push_back(_boxs[i]);
    }
}

void TalentSkillControl::SetLevelLimit() {
    CORV_HOTFIX_HOOK(void, "__TalentSkillControl__SetLevelLimit_Void__Delegate", this);
    const GameConst* gc = GameServices::GameConst;
    const std::vector<int32_t> none;
    const auto& levels = gc ? gc->TargetSkillLimit() : none;
    const int64_t level = NewSkillsData::PlayerLevel();
    for (size_t i = 0; i < LevelOpenBtn.size(); ++i) {
        // A cover without an open level stays out of view.
        const int32_t open = i < levels.size() ? levels[i] : 0;
        if (i >= levels.size()) engine::LogWarningF("talent type {} has no open level; it stays open", i + 1);
        // A tab is covered only while it has an open level of at least 1 and the player is below
        // it. With an open level of 30, level 29 keeps the cover and level 30 removes it; an open
        // level of 0 never covers.
        if (LevelOpenBtn[i]) UtilityTools::MoveOutOrBack(LevelOpenBtn[i], open >= 1 && level < open);
    }
}

void TalentSkillControl::OnClickTogLimit(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__TalentSkillControl__OnClickTogLimit_GameObject_Void__Delegate", this, go);
    if (!go) return;
    // The cover's object name is its index into the same level list SetLevelLimit uses, so a cover
    // named "2" reports levels[2]. Renaming the covers would break the message.
    const int32_t index = ExtensionMethods::ToInt(go->name());
    const GameConst* gc = GameServices::GameConst;
    const std::vector<int32_t> none;
    const auto& levels = gc ? gc->TargetSkillLimit() : none;
    if (index < 0 || static_cast<size_t>(index) >= levels.size()) {
        engine::LogWarningF("talent lock {} has no open level", index);
        return;
    }
    PopTip(Replace1(Panel("OpenLevel"), std::to_string(levels[static_cast<size_t>(index)])));
}

// The frame sits on the box's first child (its icon frame), centred there.
void TalentSkillControl::OnClickSelectSelf(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__TalentSkillControl__OnClickSelectSelf_GameObject_Void__Delegate", this, go);
    if (!go || !SelectSp) return;
    const engine::Ref<engine::Transform> frame = go->transform()->childCount() > 0 ? go->transform()->GetChild(0)
                                                                                  : engine::Ref<engine::Transform>();
    // Without a child to sit on, the selection frame stays where it was; the click handler still
    // goes on to show the talent's details.
    if (!frame) {
        engine::LogError("talent box " + go->name() + ": no child to hold the selection frame");
        return;
    }
    UIUtility::SetSelectPos(frame, SelectSp);
}

void TalentSkillControl::SetSkillListData(TALENT_TYPE type) {
    CORV_HOTFIX_HOOK(void, "__TalentSkillControl__SetSkillListData_Object_Void__Delegate", this, type);
    NewSkillsData* data = NewSkillsData::Instance();
    const auto* talents = data ? data->GetTalentSkill(static_cast<::TALENT_TYPE>(type)) : nullptr;
    const size_t count = talents ? talents->size() : 0;
    // A mismatch is only logged. Binding goes on for as many pairs as both sides have: with 9
    // boxes and 11 talents, the last two talents are not shown.
    if (count != _showBoxs.size()) engine::LogError("天赋技能数据 和预制体数量不相等");
    auto& pos = Pos[static_cast<int32_t>(type)];
    // Pos remembers the base ids in the map's iteration order, the same order in which the loop
    // below hands out boxes, so pos[i] names the talent in _showBoxs[i]. It is filled only while
    // empty; later calls keep the first order.
    if (pos.empty() && talents)
        for (const auto& kv : *talents) pos.push_back(kv.first);
    if (!talents) return;
    size_t i = 0;
    engine::Ref<TalentSkillControl> self(this);
    for (const auto& [baseId, levels] : *talents) {
        if (i >= _showBoxs.size()) break;
        // The index moves on even when the box or talent is skipped below, which keeps the boxes
        // in step with Pos.
        auto box = _showBoxs[i++];
        if (!box || levels.empty()) continue;
        box->SetSkillBox(SkillBoxSize::NORMAL, std::to_string(baseId), nullptr);
        int32_t learned = 0;
        // A talent with no learned level is drawn grey; RefreshSelectInfo clears the grey once one
        // is learned.
        box->SetGrey(!data->HasLearnSkillBaseId(baseId, learned));
        const int32_t id = baseId;
        engine::Ref<SkillBox> boxRef = box;
        // The action captures the base id and type and looks the talent up again on each click,
        // instead of keeping a pointer into the map. If the data has been replaced or the talent
        // has gone by then, the click uses the new levels or does nothing.
        box->ClickAct = [self, boxRef, id, t = type] {
            NewSkillsData* d = NewSkillsData::Instance();
            const auto* map = d ? d->GetTalentSkill(static_cast<::TALENT_TYPE>(t)) : nullptr;
            if (!self || !map) return;
            auto it = map->find(id);
            if (it == map->end() || it->second.empty()) return;
            if (boxRef) self->OnClickSelectSelf(boxRef->gameObject());
            self->SetSkillInfo(id, it->second);
        };
    }
}

void TalentSkillControl::SetPutPoint() {
    CORV_HOTFIX_HOOK(void, "__TalentSkillControl__SetPutPoint_Void__Delegate", this);
    // Label i belongs to type i + 1, so the first label shows the points put into type 1, for
    // example "(5)".
    for (size_t i = 0; i < RightPutPoints.size(); ++i)
        SetText(RightPutPoints[i], "(" + std::to_string(Put(static_cast<TALENT_TYPE>(i + 1))) + ")");
}

void TalentSkillControl::SetLeftPoint() {
    CORV_HOTFIX_HOOK(void, "__TalentSkillControl__SetLeftPoint_Void__Delegate", this);
    NewSkillsData* data = NewSkillsData::Instance();
    const RoleInfo* role = PlayerManager::characterInfo;
    // Points left are the role's total minus what is spent over the talent types: 20 owned and 13
    // spent shows 7. A missing role or missing data counts as 0.
    const int32_t left = (role ? role->ZzSkillPoint : 0) - (data ? data->GetAllTalentPutPoint() : 0);
    SetText(LeftPoint, Panel("LeftTalentPoint") + ": " + std::to_string(left));
}

void TalentSkillControl::SelectDefaultSkill() {
    CORV_HOTFIX_HOOK(void, "__TalentSkillControl__SelectDefaultSkill_Void__Delegate", this);
    // Goes through the box's own icon click, so the default choice takes the same path as a
    // player's. It must follow SetSkillListData, which puts the current type's ClickAct on the
    // box.
    if (!_showBoxs.empty() && _showBoxs[0]) _showBoxs[0]->OnClickIcon();
}

void TalentSkillControl::SetRed() {
    CORV_HOTFIX_HOOK(void, "__TalentSkillControl__SetRed_Void__Delegate", this);
    // Marks are switched off first because a type without an entry in the red data is not visited
    // by the loop below.
    for (auto& r : RightTogReds) SetActive(r, false);
    NewSkillsData* data = NewSkillsData::Instance();
    if (!data) return;
    const SkillTalentRed& red = data->Red.Talent;
    const auto cur = static_cast<int32_t>(_skillType);
    for (const auto& [type, list] : red.Red) {
        // Types start at 1 and the mark array at 0, so type 2 lights RightTogReds[1] when its list
        // holds at least one talent. The range check skips types that have no mark.
        if (type >= 1 && static_cast<size_t>(type) <= RightTogReds.size()) SetActive(RightTogReds[type - 1], !list.empty());
        if (type != cur) continue;
        const auto& pos = Pos[cur];
        for (size_t i = 0; i < pos.size() && i < _showBoxs.size(); ++i)
            if (_showBoxs[i]) _showBoxs[i]->SetRed(std::find(list.begin(), list.end(), pos[i]) != list.end());
    }
    // The same boxes serve every type, so when the current type has no red entry they must be
    // cleared, or they would keep marks from the tab shown before.
    if (!red.Red.count(cur))
        for (auto& box : _showBoxs)
            if (box) box->SetRed(false);
}

void TalentSkillControl::RightTogValueChange() {
    CORV_HOTFIX_HOOK(void, "__TalentSkillControl__RightTogValueChange_Void__Delegate", this);
    UIToggle* t = UIToggle::current;
    // A tab switch can notify both the toggle going off and the one coming on. Only the one now
    // on, and in this page's group, may rebuild the page.
    if (!t || !t->value() || t->group != kToggleGroup) return;
    const std::string& name = t->gameObject()->name();
    // The tab's object name holds its index from 0, so "2" becomes type 3. Any other name leaves
    // the type as it was, and the page is rebuilt for that type.
    if (name == "0" || name == "1" || name == "2" || name == "3") _skillType = static_cast<TALENT_TYPE>(name[0] - '0' + 1);
    SetTalentSkillPos(_skillType);
    SetSkillListData(_skillType);
    SelectDefaultSkill();
    SetRed();
    ClickSound();
}

void TalentSkillControl::SetSkillTitle(const skillsInfo& record) {
    CORV_HOTFIX_HOOK(void, "__TalentSkillControl__SetSkillTitle_skillsInfo_Void__Delegate", this, record);
    SetText(Title, Name(record));
    SetText(RightTitle, Name(record));
}

void TalentSkillControl::SetSkillLevel(const skillsInfo* record, int32_t max) {
    CORV_HOTFIX_HOOK(void, "__TalentSkillControl__SetSkillLevel_skillsInfo_Int32_Void__Delegate", this, record, max);
    // A null record means the talent is not learned and counts as level 0: with five levels the
    // label ends in "0/5".
    SetText(SkillLevel, Text("common", "Lvl") + " :" + std::to_string(record ? record->SkLvl : 0) + "/" +
                            std::to_string(max));
}

void TalentSkillControl::SetSkillCurDesc(const skillsInfo* record, int32_t type, engine::Ref<UILabel> caption,
                                         engine::Ref<UILabel> text) {
    CORV_HOTFIX_HOOK(void, "__TalentSkillControl__SetSkillCurDesc_skillsInfo_Int32_UILabel_UILabel_Void__Delegate",
                     this, record, type, caption, text);
    // Type 1 captions the current effect, 2 the next one, and any other value the highest one.
    // With no record the caption is still set, while the text label keeps its contents.
    SetText(caption, Panel(type == 1 ? "CurEffect" : type == 2 ? "NextEffect" : "MaxEffect"));
    if (record) SetText(text, record->DamageEffect);
}

const skillsInfo* TalentSkillControl::GetNexSk(const std::vector<std::shared_ptr<skillsInfo>>& levels,
                                               const skillsInfo& cur) {
    CORV_HOTFIX_HOOK(const skillsInfo*, "__TalentSkillControl__GetNexSk_List_skillsInfo_skillsInfo__Delegate", this,
                     &levels, cur);
    const skillsInfo* next = nullptr;
    // The next level is found by level number, not by position in the list. The result is null
    // when no entry is exactly one level higher; if several match, the last wins. The pointer is
    // owned by the list and is valid only as long as its entry.
    for (const auto& s : levels)
        if (s->SkLvl == cur.SkLvl + 1) next = s.get();
    return next;
}

void TalentSkillControl::SetAddBtnGrey(bool grey) {
    CORV_HOTFIX_HOOK(void, "__TalentSkillControl__SetAddBtnGrey_Boolean_Void__Delegate", this, grey);
    if (AddBtn) ExtensionMethods::SetBtnGrey(AddBtn, grey);
}

void TalentSkillControl::SetSkillInfo(int32_t baseId, const std::vector<std::shared_ptr<skillsInfo>>& levels) {
    CORV_HOTFIX_HOOK(void, "__TalentSkillControl__SetSkillInfo_Int32_List_Void__Delegate", this, baseId, &levels);
    NewSkillsData* data = NewSkillsData::Instance();
    if (!data || levels.empty()) return;
    SetSkillTitle(*levels.front());
    // Cleared before the branches so that a talent chosen earlier cannot leave the add button's
    // action enabled. The fully learned case relies on this, since it does not set the flag or
    // _selectId again.
    _canUp = false;
    SetActive(MaxTexture, false);
    // The number of entries serves as the maximum level, so the list must hold one entry per
    // level.
    const int32_t max = int32_t(levels.size());
    auto showAdd = [this](bool show, bool grey) {
        if (!AddBtn) return;
        AddBtn->gameObject()->SetActive(show);
        SetAddBtnGrey(grey);
    };
    int32_t learned = 0;
    if (data->HasLearnSkillBaseId(baseId, learned)) {
        const skillsInfo* cur = data->GetSkill(learned);
        SetSkillLevel(cur, max);
        SetSkillCurDesc(cur, 1, CurLevel, CurSkill);
        // The learned value is the id of the learned level, compared with the id of the last
        // entry. This works only if ids rise with level and the list ends with the highest. With
        // ids 101 to 105, learned 103 still has a next level, while 105 takes the maximum branch.
        if (cur && learned < static_cast<int32_t>(levels.back()->SkId)) {
            SetActive(NextSkillObj, true);
            const skillsInfo* next = GetNexSk(levels, *cur);
            // For a learned talent the upgrade request carries the id of the level already held,
            // not that of the next one; a talent not yet learned sends its first level's id
            // instead.
            _selectId = learned;
            SetSkillCurDesc(next, 2, NextLevel, NextSkill);
            _canUp = data->CheckTalentCanUp(next);
            if (_canUp) {
                showAdd(true, false);
                SetNeedSkill(nullptr);
            } else {
                // When the next level cannot be taken, the button gives way to the list of unmet
                // and met requirements.
                if (AddBtn) AddBtn->gameObject()->SetActive(false);
                SetNeedSkill(next);
            }
        } else {
            SetActive(MaxTexture, true);
            SetActive(NextSkillObj, false);
            // At the highest level the button stays visible but grey; _canUp is false, so pressing
            // it only brings the "CanNotUp" tip.
            showAdd(true, true);
            SetNeedSkill(nullptr);
        }
        return;
    }
    SetActive(NextSkillObj, true);
    const skillsInfo* first = levels.front().get();
    _selectId = static_cast<int32_t>(first->SkId);
    _canUp = data->CheckTalentCanUp(first);
    if (AddBtn) AddBtn->gameObject()->SetActive(_canUp);
    if (_canUp) {
        SetNeedSkill(nullptr);
        SetAddBtnGrey(false);
    } else {
        SetNeedSkill(first);
        SetAddBtnGrey(true);
    }
    SetSkillLevel(nullptr, max);
    // With nothing learned, the two description areas change roles: the current one shows the
    // first level under the "NextEffect" caption, and the next one shows the last level under
    // "MaxEffect".
    SetSkillCurDesc(first, 2, CurLevel, CurSkill);
    SetSkillCurDesc(levels.back().get(), 3, NextLevel, NextSkill);
}

void TalentSkillControl::SetNeedSkill(const skillsInfo* record) {
    CORV_HOTFIX_HOOK(void, "__TalentSkillControl__SetNeedSkill_Object_Void__Delegate", this, record);
    // Null means there is nothing to require, and the label is emptied so that the previous
    // talent's requirements do not remain.
    if (!record) {
        SetText(NeedLearnSkill, "");
        return;
    }
    NewSkillsData* data = NewSkillsData::Instance();
    std::string text;
    if (record->BeforeSkillId > 0 && data) {
        if (const skillsInfo* need = data->GetSkill(record->BeforeSkillId)) {
            int32_t learned = 0;
            const bool met = data->HasLearnSkillBaseId(need->BaseSkillId, learned) && learned > static_cast<int32_t>(need->SkId);
            text += std::string(met ? kFontMet : kFontNotMet) + Panel("NeedLearnTalent") + Name(*need) + " " +
                    std::to_string(need->SkLvl) + Text("common", "level");
        }
    }
    // Entry i is the number of points that must be put into type i + 1, and values below 1 mean no
    // requirement. With {0, 5} and 3 points in type 2, a single line is added: the "SkillInPut1"
    // text followed by "3/5", coloured by comparing the two numbers.
    for (size_t i = 0; i < record->SkillEffect.size(); ++i) {
        const int32_t need = record->SkillEffect[i];
        if (need < 1) continue;
        const int32_t put = Put(static_cast<TALENT_TYPE>(i + 1));
        text += "\n" + UIUtility::GetColor(put, need) + Panel("SkillInPut" + std::to_string(i)) + " " + std::to_string(put) +
                "/" + std::to_string(need);
    }
    SetText(NeedLearnSkill, text);
}

void TalentSkillControl::OnClickAdd() {
    CORV_HOTFIX_HOOK(void, "__TalentSkillControl__OnClickAdd_Void__Delegate", this);
    // Both values come from the last SetSkillInfo call, so the request concerns the talent whose
    // details are on display.
    if (_canUp && _selectId > 0)
        CServicesSkill::SendBdSkillUpgrade(_selectId);
    else
        PopTip(Panel("CanNotUp"));
    ClickSound();
}

void TalentSkillControl::RefreshSelectInfo(const skillsInfo* info) {
    CORV_HOTFIX_HOOK(void, "__TalentSkillControl__RefreshSelectInfo_skillsInfo_Void__Delegate", this, info);
    if (!info) return;
    NewSkillsData* data = NewSkillsData::Instance();
    const auto* talents = data ? data->GetTalentSkill(static_cast<::TALENT_TYPE>(_skillType)) : nullptr;
    const auto& pos = Pos[static_cast<int32_t>(_skillType)];
    // Looks for the changed talent among the boxes of the current type. If it belongs to another
    // type nothing matches, and only the point counts and red marks are refreshed.
    for (size_t i = 0; i < pos.size() && i < _showBoxs.size(); ++i) {
        if (pos[i] != info->BaseSkillId || !_showBoxs[i]) continue;
        _showBoxs[i]->SetGrey(false);
        if (talents)
            if (auto it = talents->find(info->BaseSkillId); it != talents->end()) SetSkillInfo(info->BaseSkillId, it->second);
    }
    SetPutPoint();
    SetRed();
}

// Returns the page to type a after a reset, in the same order as ShowPage: boxes first, then their
// talents, then the default selection. The counts and covers are read again because the spent
// points have changed.
void TalentSkillControl::ReSetInfo() {
    CORV_HOTFIX_HOOK(void, "__TalentSkillControl__ReSetInfo_Void__Delegate", this);
    _skillType = TALENT_TYPE::a;
    if (!RightTogs.empty() && RightTogs[0]) RightTogs[0]->Set(true, true);
    SetTalentSkillPos(TALENT_TYPE::a);
    SetSkillListData(TALENT_TYPE::a);
    SelectDefaultSkill();
    SetPutPoint();
    SetLeftPoint();
    SetLevelLimit();
}

void TalentSkillControl::OnClickReStart() {
    CORV_HOTFIX_HOOK(void, "__TalentSkillControl__OnClickReStart_Void__Delegate", this);
    const auto* table = LoadConfigManager::CommonConstantExtContainer;
    const T_base_common_constant_ext* row = table ? table->Dic.Get(kResetCostRow) : nullptr;
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!row) {
        CServicesSkill::SendSkillReset(SkillConst::NEW_TYPE_TALENT);
    } else if (!tips) {
        // A reset that costs items is only ever sent from its confirmation.
        engine::LogError("TalentSkillControl: no tip manager for the reset's confirmation; nothing sent");
    } else {
        // Only the first item is named in the dialog. The id is the part before the first comma,
        // so "1001,5" gives "1001"; without a comma the whole value is used. If it has no text
        // under "ItemName", the id itself is shown.
        const std::string firstId = row->VALUE.substr(0, row->VALUE.find(','));
        const std::string item = Text("ItemName", firstId);
        SkillCostItems cost;
        cost = UIUtility::GetListItemByStr(row->VALUE);
        // With enough items the dialog's confirmation sends the reset; otherwise it offers to open
        // another pad and no reset is sent. The callbacks capture nothing, so they do not depend
        // on the row or the cost list still existing when the player answers.
        if (UIUtility::HasEngouchItem(cost.get()))
            tips->ShowDialogTip(Replace1(Panel("CostReSetSkill"), item),
                                [] { CServicesSkill::SendSkillReset(SkillConst::NEW_TYPE_TALENT); }, [] {});
        else
            tips->ShowDialogTip(Replace1(Panel("CostReSetSkill2"), item),
                                [] {
                                    // Linkfun is a hook that may be unset, so it is tested when
                                    // the player confirms, not when the dialog is built.
                                    if (PadHost::Linkfun) PadHost::Linkfun(225002, {}, PadConst::OpenUiType::OPENTYPE_DEFAULT);
                                },
                                [] {});
    }
    ClickSound();
}
