/*
 * Shows the player's arena fights as a list and one fight in detail. ShowPage closes the detail
 * view and calls RefreshLog, which hands the logs in PvpData to SetLogList for one row each.
 * ShwoDetail then lays out a single log, using PvpLogSides to decide which recorded side is the
 * player's. In the detail lists index 0 is the player and index 1 the opponent. LoadResource has
 * no assets to wait for, yet still runs through a routine so that it behaves like a page load.
 */
#include "features/pvp/panel/PvpLog.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "common/GameEvents.h"
#include "common/eGameEventTypes.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/pet/BoxItem.h"
#include "features/pet/PetData.h"
#include "features/pet/PlayerPetInfo.h"
#include "features/pvp/PvpConst.h"
#include "features/pvp/PvpData.h"
#include "features/pvp/panel/PvpLogInfo.h"
#include "features/pvp/panel/PvpPanelTools.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "protocol/proto/map_records.pb.h"
#include "ui/GUIManager.h"
#include "ui/UIUtility.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"

using engine::Field;
using engine::Ref;
using namespace pvppanel;

CORV_TYPE(PvpLog, PageBase, Field("TitleLab", &PvpLog::TitleLab), Field("CloseBtn", &PvpLog::CloseBtn),
          Field("GreyBg", &PvpLog::GreyBg), Field("Parent", &PvpLog::Parent), Field("Grid", &PvpLog::Grid),
          Field("ScrollView", &PvpLog::ScrollView), Field("DetailPanel", &PvpLog::DetailPanel),
          Field("DetailTitle", &PvpLog::DetailTitle), Field("DetailBg", &PvpLog::DetailBg),
          Field("DetailNameLabs", &PvpLog::DetailNameLabs), Field("DetailCompt", &PvpLog::DetailCompt),
          Field("HeadIcons", &PvpLog::HeadIcons), Field("CarrsLabs", &PvpLog::CarrsLabs),
          Field("LevelLabs", &PvpLog::LevelLabs), Field("StaTextures", &PvpLog::StaTextures),
          Field("StateLabs", &PvpLog::StateLabs), Field("SelfPetsItems", &PvpLog::SelfPetsItems),
          Field("SelfPetLevels", &PvpLog::SelfPetLevels), Field("SlefGrid", &PvpLog::SlefGrid),
          Field("OtherPetsItems", &PvpLog::OtherPetsItems), Field("OtherPetLevels", &PvpLog::OtherPetLevels),
          Field("OtherGrid", &PvpLog::OtherGrid), Field("CloseDetailBtn", &PvpLog::CloseDetailBtn),
          Field("DetailGreyBtn", &PvpLog::DetailGreyBtn), Field("LogInfoTemp", &PvpLog::LogInfoTemp));

namespace {

// One side of a fight as the log page shows it.
struct Side {
    // A Side turns the log's attacker or defender fields into one shape, so the detail view need
    // not care which role the player had.
    std::string name;
    int career, sex, level, power;
    // Points into the log itself, so a Side must not outlive the log it was made from.
    const std::vector<Com::Message::IntIntMapMsg>* pets;
};
// Power is the character's and the pets' added together: 12000 and 3500 show as 15500.
Side Attacker(const PlayerArenaLog& l) {
    return {l.AttackerName,
            l.AttackerCareer,
            l.AttackerSex,
            l.AttackerLevel,
            l.AttackerCombatPower + l.AttackerPetCombatPower,
            &l.AttackerArenaPetMap};
}
Side Defender(const PlayerArenaLog& l) {
    return {l.DefenderName,
            l.DefenderCareer,
            l.DefenderSex,
            l.DefenderLevel,
            l.DefenderCombatPower + l.DefenderPetCombatPower,
            &l.DefenderArenaPetMap};
}

// An index past the end gives a null reference, which the setters below ignore. A prefab with
// fewer widgets thus loses a field instead of reading out of range.
template <class T>
Ref<T> At(const std::vector<Ref<T>>& v, size_t i) {
    return i < v.size() ? v[i] : Ref<T>();
}

std::string PowerText(int power) { return Text("Pvp", "RankCombpt") + ":" + std::to_string(power); }
std::string WinText() { return "[FFFCAF]" + Text("Pvp", "WinTeam"); }
std::string LoseText() { return "[6D6D6D]" + Text("Pvp", "LoseTeam"); }

}  // namespace

PvpLogSides PvpLogSides::Of(const PlayerArenaLog& log) {
    // A static method has no instance, so the hook gets nullptr in its place; the other static
    // methods here do the same.
    CORV_HOTFIX_HOOK(PvpLogSides, "__PvpLogSides__Of_Object_Object__Delegate", nullptr, &log);
    const RoleInfo* role = Role();
    PvpLogSides s;
    // The sign is tested before the cast because a negative id would wrap to a large unsigned one:
    // -1 becomes 4294967295. With no role loaded both flags stay false.
    s.selfAttacked = role && log.AttackerID >= 0 && uint32_t(log.AttackerID) == role->cid;
    // Only a fight the player started can count as won; one they defended gives false whatever its
    // Type.
    s.won = s.selfAttacked && log.Type == 1;
    return s;
}

void PvpLog::Awake() {
    CORV_HOTFIX_HOOK(void, "__PvpLog__Awake_Void__Delegate", this);
    PageBase::Awake();
    // The click handlers are appended to their buttons, so the setup must not be repeated on a
    // second call.
    if (_inited) return;
    _inited = true;
    InitPage();
}

void PvpLog::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__PvpLog__InitLanguage_Void__Delegate", this);
    SetLabel(TitleLab, Text("Pvp", "lookLogDetail"));
    SetLabel(DetailTitle, Text("Pvp", "WinnerTeam"));
}

void PvpLog::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__PvpLog__InitUiEvents_Void__Delegate", this);
    Ref<PvpLog> self(this);
    // Takes the handler as a member pointer so that one helper serves all four buttons. The page
    // is held by reference and tested at click time, and a missing button is skipped.
    auto bind = [this, self](const Ref<UIButton>& btn, void (PvpLog::*fn)()) {
        if (!btn) return;
        btn->onClick.push_back(EventDelegate(
            [self, fn] {
                if (self) (self.get()->*fn)();
            },
            this));
    };
    bind(GreyBg, &PvpLog::OnClickClosePanel);
    bind(CloseBtn, &PvpLog::OnClickClosePanel);
    bind(CloseDetailBtn, &PvpLog::OnClickCloseDetailPanel);
    bind(DetailGreyBtn, &PvpLog::OnClickCloseDetailPanel);
}

void PvpLog::ShowPage(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__PvpLog__ShowPage_Boolean_Void__Delegate", this, isShow);
    PageBase::ShowPage(isShow);
    if (!isShow) return;
    // The detail view may still be open from the last visit; the page starts on the list.
    SetVisible(DetailPanel, false);
    gameObject()->SetActive(true);
    RefreshLog();
}

void PvpLog::RefreshLog() {
    CORV_HOTFIX_HOOK(void, "__PvpLog__RefreshLog_Void__Delegate", this);
    const PvpData& pvp = PvpData::Instance();
    // Null stands for logs that have not arrived; SetLogList treats it as an empty list and hides
    // the rows.
    SetLogList(pvp.PvpLogs ? &*pvp.PvpLogs : nullptr);
    // Moves the view back to its start, after the rows are in place.
    if (ScrollView) ScrollView->SetDragAmount(0, 0, false);
}

void PvpLog::SetLogList(const std::vector<PlayerArenaLog>* logs) {
    CORV_HOTFIX_HOOK(void, "__PvpLog__SetLogList_List_Void__Delegate", this, logs);
    const size_t n = logs ? logs->size() : 0;
    // Rows are made when first needed and kept; the surplus ones are hidden.
    UIUtility::GeneratePrefab(int32_t(n), LogInfoTemp, Parent, Grid.get(), false);
    // Rebuilt from the parent's children on each call, since the rows are made there. Children
    // without a PvpLogInfo are left out, so an index in this list need not equal the child index.
    _logInfos.clear();
    if (Parent)
        for (int i = 0; i < Parent->childCount(); ++i)
            if (Ref<PvpLogInfo> row = Parent->GetChild(i)->gameObject()->GetComponent<PvpLogInfo>())
                _logInfos.push_back(row);
    // With eight rows and five logs, rows 0 to 4 are filled and 5 to 7 hidden. The list is read
    // only when i < n, which a null list, with n = 0, never meets.
    for (size_t i = 0; i < _logInfos.size(); ++i) {
        _logInfos[i]->gameObject()->SetActive(i < n);
        if (i < n) _logInfos[i]->SetLog((*logs)[i]);
    }
    if (Grid) Grid->Reposition();
}

// Takes the player's name, career, sex and level from the current role, but the power and pets
// from the log. The player's half can therefore show a newer level than the one they fought at,
// while the opponent's half is wholly as recorded.
void PvpLog::ShwoDetail(const PlayerArenaLog& log) {
    CORV_HOTFIX_HOOK(void, "__PvpLog__ShwoDetail_PlayerArenaLog_Void__Delegate", this, &log);
    SetVisible(DetailPanel, true);
    const PvpLogSides sides = PvpLogSides::Of(log);
    // A player who was not the attacker is taken to be the defender.
    const Side self = sides.selfAttacked ? Attacker(log) : Defender(log);
    const Side other = sides.selfAttacked ? Defender(log) : Attacker(log);
    const RoleInfo* role = Role();
    const int career = role ? role->CAREER : 0, sex = role ? int(role->sex) : 0;
    SetDetailBg(At(DetailBg, 0), sides.won);
    // The opponent's background, picture and text always show the opposite of the player's result.
    SetDetailBg(At(DetailBg, 1), !sides.won);
    SetLab(At(DetailNameLabs, 0), role ? role->name : std::string());
    SetLab(At(DetailNameLabs, 1), other.name);
    SetLab(At(DetailCompt, 0), PowerText(self.power));
    SetLab(At(DetailCompt, 1), PowerText(other.power));
    SetHeadIcon(At(HeadIcons, 0), career, sex);
    SetHeadIcon(At(HeadIcons, 1), other.career, other.sex);
    SetCarrIcon(At(CarrsLabs, 0), career);
    SetCarrIcon(At(CarrsLabs, 1), other.career);
    SetLab(At(LevelLabs, 0), std::to_string(role ? role->level : 0));
    SetLab(At(LevelLabs, 1), std::to_string(other.level));
    SetStateTexture(At(StaTextures, 0), sides.won ? PvpConst::WIN_TEXTURE : PvpConst::LOSE_TEXTURE);
    SetStateTexture(At(StaTextures, 1), sides.won ? PvpConst::LOSE_TEXTURE : PvpConst::WIN_TEXTURE);
    SetLab(At(StateLabs, 0), sides.won ? WinText() : LoseText());
    SetLab(At(StateLabs, 1), sides.won ? LoseText() : WinText());
    // The player's entries are looked up by key, the id of an owned pet, whereas the opponent's
    // below use the value, the pet's kind.
    const std::optional<std::vector<PetPtr>> selfPets = GetSelfPetById(self.pets);
    SetPetItems(SelfPetsItems, SelfPetLevels, SlefGrid, selfPets ? &*selfPets : nullptr);
    // The opponent's pets are shown by their kind only, all at level 99.
    std::vector<PetPtr> otherPets;
    for (const Com::Message::IntIntMapMsg& entry : *other.pets) {
        auto pet = std::make_shared<PlayerPetInfo>(entry.value());
        // The level must be set before SetPetItems, which reads it for the level label.
        pet->Level = 99;
        otherPets.push_back(std::move(pet));
    }
    // This list is never null, so an opponent without pets gets all slots hidden.
    SetPetItems(OtherPetsItems, OtherPetLevels, OtherGrid, &otherPets);
}

void PvpLog::SetDetailBg(const Ref<UISprite>& sp, bool win) {
    CORV_HOTFIX_HOOK(void, "__PvpLog__SetDetailBg_Object_Boolean_Void__Delegate", nullptr, sp, win);
    if (sp) sp->SetSpriteName(win ? PvpConst::WIN_DETAIL_BG : PvpConst::LOSE_DETAIL_BG);
}

void PvpLog::SetLab(const Ref<UILabel>& lab, const std::string& txt) {
    CORV_HOTFIX_HOOK(void, "__PvpLog__SetLab_Object_String_Void__Delegate", nullptr, lab, txt);
    SetLabel(lab, txt);
}

void PvpLog::SetHeadIcon(const Ref<UISprite>& sp, int carr, int sex) {
    CORV_HOTFIX_HOOK(void, "__PvpLog__SetHeadIcon_Object_Int32_Int32_Void__Delegate", nullptr, sp, carr, sex);
    // SetIcon takes the sex first and the career second, the reverse of this method's own order.
    if (sp) UIUtility::SetIcon(*sp, sex, carr);
}

void PvpLog::SetCarrIcon(const Ref<UISprite>& sp, int carr) {
    CORV_HOTFIX_HOOK(void, "__PvpLog__SetCarrIcon_Object_Int32_Void__Delegate", nullptr, sp, carr);
    // The career number is appended to a common prefix, so a new career needs a sprite named that
    // way.
    if (sp) sp->SetSpriteName(std::string(RoleInfoConst::CARR_SPRITE) + std::to_string(carr));
}

void PvpLog::SetStateTexture(const Ref<UITexture>& txure, const std::string& txt) {
    CORV_HOTFIX_HOOK(void, "__PvpLog__SetStateTexture_UITexture_String_Void__Delegate", this, txure, txt);
    if (txure) LoadTextureUi(txure, txt, false, {});
}

// No value means the lookup could not be made, for lack of a list or of pet data. An empty vector
// means that none of the pets is still owned. SetPetItems treats the two differently.
std::optional<std::vector<PvpLog::PetPtr>> PvpLog::GetSelfPetById(const std::vector<Com::Message::IntIntMapMsg>* pets) {
    CORV_HOTFIX_HOOK(std::optional<std::vector<PvpLog::PetPtr>>, "__PvpLog__GetSelfPetById_List_List__Delegate",
                     nullptr, pets);
    const PetData* data = PetData::Get();
    if (!pets || !data) return std::nullopt;
    std::vector<PetPtr> out;
    // A pet the player no longer owns is skipped; the following ones move up.
    for (const Com::Message::IntIntMapMsg& entry : *pets)
        if (PetPtr pet = data->GetPetInfoById(entry.key())) out.push_back(std::move(pet));
    return out;
}

void PvpLog::SetPetItems(const std::vector<Ref<BoxItem>>& boxitems, const std::vector<Ref<UILabel>>& levels,
                         const Ref<UIGrid>& gird, const std::vector<PetPtr>* petInfos) {
    CORV_HOTFIX_HOOK(void, "__PvpLog__SetPetItems_List_List_Object_List_Void__Delegate", nullptr, boxitems, levels,
                     gird, petInfos);
    // Null leaves the slots exactly as they are, while an empty list goes on and hides them all.
    if (!petInfos) return;
    // Runs over the slots, not the pets: three pets in five slots hide slots 3 and 4, and pets
    // beyond the last slot are not shown.
    for (size_t i = 0; i < boxitems.size(); ++i) {
        if (!boxitems[i]) continue;
        const bool on = i < petInfos->size();
        boxitems[i]->gameObject()->SetActive(on);
        if (!on) continue;
        boxitems[i]->SetValue((*petInfos)[i]);
        // The level list may be shorter than the slot list; At then gives null and no text is set.
        SetLabel(At(levels, i), std::to_string((*petInfos)[i]->Level));
    }
    if (gird) gird->Reposition();
}

void PvpLog::OnClickClosePanel() {
    CORV_HOTFIX_HOOK(void, "__PvpLog__OnClickClosePanel_Void__Delegate", this);
    // Switches the object off directly instead of calling ShowPage(false); ShowPage(true) switches
    // it on again.
    gameObject()->SetActive(false);
    PlayClick();
}

void PvpLog::OnClickCloseDetailPanel() {
    CORV_HOTFIX_HOOK(void, "__PvpLog__OnClickCloseDetailPanel_Void__Delegate", this);
    SetVisible(DetailPanel, false);
    PlayClick();
}

void PvpLog::LoadResource(std::function<void()> act) {
    CORV_HOTFIX_HOOK(void, "__PvpLog__LoadResource_Action_Void__Delegate", this, act);
    try {
        // Once loaded, the callback runs at once, with no loading sign and no routine.
        if (IsDone) {
            if (act) act();
            return;
        }
        // Turns the loading sign on; CheckResourceSteps turns it off again.
        GameEvents::TriggerCheckEvent<bool>(eGameEventTypes::ShowChildLoadResouseLogo, true);
        GUIManager* ui = GUIManager::Instance();
        if (!ui) throw std::runtime_error("no UI manager to run the page's load on");
        // The routine gets its own reference to the page and takes over the callback, so act must
        // not be used after this line.
        ui->StartCoroutine(CheckResource(engine::Ref<PvpLog>(this), std::move(act)));
    } catch (const std::exception& e) {
        // Logged here to name the page, then thrown on, so the caller still has to handle it.
        engine::LogErrorF("PvpLog: {}", e.what());
        throw;
    }
}

engine::Routine PvpLog::CheckResource(engine::Ref<PvpLog> page, std::function<void()> act) {
    CORV_HOTFIX_HOOK(engine::Routine, "__PvpLog__CheckResource_PvpLog_Action_IEnumerator__Delegate", nullptr, page,
                     act);
    // An ordinary function that only passes on the routine; the coroutine body is kept apart in
    // CheckResourceSteps.
    return CheckResourceSteps(page, act);
}

// The parameters are taken by value so that the coroutine keeps its own copies; references could
// dangle by the time it runs.
engine::Routine PvpLog::CheckResourceSteps(engine::Ref<PvpLog> page, std::function<void()> act) {
    if (!page) co_return;
    // No loads started: nothing to wait for.
    page->IsDone = true;
    // IsDone is already set here, so a callback that calls LoadResource again takes the short path
    // instead of starting a second routine.
    GameEvents::TriggerCheckEvent<bool>(eGameEventTypes::ShowChildLoadResouseLogo, false);
    if (act) act();
}
