/*
 * Fills the guild skill tab from the config rows and the member's learned levels. OnEnable asks
 * for the learned levels, and HandleClanSkill rebuilds the icons of the three tabs, reusing those
 * made before. An icon is handed the page itself, and SetClickData stores the chosen row and its
 * tab before UpdatePanel writes the texts. UpdatePanel ends in ShowItems, which lists the next
 * level's cost and leaves the first missing item in notEnoughItemId, where OnClickUpgrade reads
 * it. currentData and _type describe one selection and have to change together.
 */
#include "features/guild/panels/Clan_Skill.h"

#include <string>
#include <utility>

#include "common/DebugTrace.h"
#include "common/GameTexts.h"
#include "common/NumberFormat.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_guild_skill.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagPacks.h"
#include "features/guild/CServicesGuild.h"
#include "features/guild/ClanData.h"
#include "features/guild/panels/ClanPageKit.h"
#include "features/guild/panels/template_skill_icon.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "protocol/proto/guild.pb.h"
#include "ui/UIUtility.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UITexture.h"
#include "uikit/UIToggle.h"
#include "uikit/UITools.h"
#include "world/effects/audio/AudioManager.h"

using engine::Field;
using engine::Method;
using Page = Clan_Skill;

CORV_TYPE(Clan_Skill, ClanPageBase, Field("skillGridParent", &Page::skillGridParent),
          Field("template_icon", &Page::template_icon), Field("NeedItemLis", &Page::NeedItemLis),
          Field("skillname_name", &Page::skillname_name), Field("skilldesc_info", &Page::skilldesc_info),
          Field("skilllevel_num", &Page::skilllevel_num), Field("skilluplevel_num", &Page::skilluplevel_num),
          Field("skilluplevel_numdes", &Page::skilluplevel_numdes),
          Field("skilleffect1_desc", &Page::skilleffect1_desc), Field("skilleffect2_desc", &Page::skilleffect2_desc),
          Field("titleTexture", &Page::titleTexture), Field("tabTitles", &Page::tabTitles),
          Field("tabToggles", &Page::tabToggles),
          Field("tipslab", &Page::tipslab), Field("skillDesc", &Page::skillDesc), Field("leartLevel", &Page::leartLevel),
          Field("limitLevel", &Page::limitLevel), Field("nowEffect", &Page::nowEffect),
          Field("nextEffect", &Page::nextEffect), Field("upgradeCost", &Page::upgradeCost),
          Field("upgradeText", &Page::upgradeText), Method("OnClickUpgrade", &Page::OnClickUpgrade),
          Method("OnToggleTabs", &Page::OnToggleTabs), Method("OnClickClose", &Page::OnClickClose));

namespace {

constexpr std::string_view kGroup = "guildSkill";
constexpr const char* kLevelColor = "[D06016FF]";
constexpr const char* kNameColor = "[407FDCFF]";

std::string T(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }

// Reads 0 while the guild has no base data, so a skill level that asks for guild level 1 or more
// then fails the test in CanRaise.
int32_t GuildLevel(const ClanData& clan) { return clan.myGuild.baseData ? clan.myGuild.baseData->level() : 0; }

// The (item id, count) pairs of a cost text "id,count;id,count"; a pair that does not read is
// logged and left out.
std::vector<std::pair<int32_t, int32_t>> CostPairs(const T_base_guild_skill& row) {
    // For "501,3;502" the first piece gives the pair (501, 3), while "502" has one field instead
    // of two and is logged. An empty text gives no pairs, which the callers treat as a level
    // without cost.
    std::vector<std::pair<int32_t, int32_t>> pairs;
    if (row.COST_ITEM.empty()) return pairs;
    for (const std::string& piece : config::SplitKeep(row.COST_ITEM, ';')) {
        // An empty piece, as a closing ";" leaves behind, is passed over without a log line.
        if (piece.empty()) continue;
        const std::vector<std::string> f = config::SplitKeep(piece, ',');
        // The size is tested before the fields are indexed, and a number that fails to parse
        // leaves its optional empty, so the one test below covers both kinds of error.
        const auto id = f.size() == 2 ? common::NumberFormat::ParseInt32(f[0]) : std::nullopt;
        const auto n = f.size() == 2 ? common::NumberFormat::ParseInt32(f[1]) : std::nullopt;
        if (!id || !n) {
            engine::LogErrorF("guild skill {}_{}: cost \"{}\" is no item and count", row.TYPE, row.SKILL_LEVEL, piece);
            continue;
        }
        pairs.emplace_back(*id, *n);
    }
    return pairs;
}

// The effect value of a skill row: the second piece of its attribute text.
std::string Value(const T_base_guild_skill& row) {
    // "7,120" gives "120". A text without a comma gives an empty value, and the labels then show
    // the skill name alone.
    const std::vector<std::string> f = config::SplitKeep(row.PRO, ',');
    return f.size() > 1 ? f[1] : std::string();
}

// Only the "{0}" marks are filled: a text with other braces is shown as written.
std::string FillFirst(std::string text, const std::string& value) {
    // The search goes on behind the inserted value, so a value that itself contains "{0}" is not
    // filled again and the loop ends. With "Need {0}!" and "Ore" the mark at 5 is replaced and the
    // search resumes at 8.
    for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + value.size()))
        text.replace(at, 3, value);
    return text;
}

// The name is looked up by TYPE alone, so the levels of one skill share it.
std::string SkillName(const T_base_guild_skill& row) { return T("ClanSkillType", std::to_string(row.TYPE)); }

}  // namespace

void Clan_Skill::Start() {
    CORV_HOTFIX_HOOK(void, "__Clan_Skill__Start_Void__Delegate", this);
    Init();
}

void Clan_Skill::Init() {
    CORV_HOTFIX_HOOK(void, "__Clan_Skill__Init_Void__Delegate", this);
    // The title keys count from 1 while the list counts from 0: tabTitles[0] takes "title1".
    for (size_t i = 0; i < tabTitles.size(); ++i) clanpage::Lang(tabTitles[i], kGroup, "title" + std::to_string(i + 1));
    clanpage::Lang(tipslab, kGroup, "tipslab");
    clanpage::Lang(skillDesc, kGroup, "skillDesc");
    clanpage::Lang(leartLevel, kGroup, "leartLevel");
    clanpage::Lang(limitLevel, kGroup, "limitLevel");
    clanpage::Lang(nowEffect, kGroup, "nowEffect");
    clanpage::Lang(nextEffect, kGroup, "nextEffect");
    clanpage::Lang(upgradeCost, kGroup, "upgradeCost");
    clanpage::Lang(upgradeText, kGroup, "upgrade");
    engine::Ref<Clan_Skill> self(this);
    // A change of one toggle makes ShowTabGrids read them all again, so the grid of the tab
    // switched off is hidden as well as the new one shown.
    for (auto& toggle : tabToggles)
        if (toggle)
            EventDelegate::Add(toggle->onChange, EventDelegate(
                                                     [self] {
                                                         if (self) self->ShowTabGrids();
                                                     },
                                                     this, "tabs"));
    // Applied once by hand, because the delegates run on later changes and the grids must match
    // the toggles from the start.
    ShowTabGrids();
}

void Clan_Skill::ShowTabGrids() {
    CORV_HOTFIX_HOOK(void, "__Clan_Skill__ShowTabGrids_Void__Delegate", this);
    // Toggle i controls grid i. The shorter list ends the loop, and a null toggle leaves its grid
    // as it is.
    for (size_t i = 0; i < tabToggles.size() && i < skillGridParent.size(); ++i)
        if (tabToggles[i]) clanpage::Show(skillGridParent[i], tabToggles[i]->value());
}

void Clan_Skill::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Clan_Skill__OnEnable_Void__Delegate", this);
    // The icons are not built here but in HandleClanSkill, so a new showing keeps the earlier
    // icons until that runs.
    if (ClanData* clan = clanpage::Clan()) clan->RequierClanSkill();
    LoadTextureUi(titleTexture, "guildjinengtitle", true, {});
}

void Clan_Skill::HandleClanSkill() {
    CORV_HOTFIX_HOOK(void, "__Clan_Skill__HandleClanSkill_Void__Delegate", this);
    // The tabs go in ascending order, so with nothing selected yet the default click falls on an
    // icon of the lowest tab that has one to show.
    for (int tab = 0; tab < kTabs; ++tab) UpdateClanSkll(tab);
}

// Walks from tab to skill type to level and gives null as soon as one step finds nothing. Callers
// use that null as an answer: asking for the current level + 1 is how they learn that a skill is
// at its top.
const T_base_guild_skill* Clan_Skill::Row(int tab, int32_t skillType, int32_t level) {
    CORV_HOTFIX_HOOK(const T_base_guild_skill*, "__Clan_Skill__Row_Int32_Int32_Int32_Object__Delegate", this, tab,
                     skillType, level);
    ClanData* clan = clanpage::Clan();
    if (!clan) return nullptr;
    const auto* skills = clan->GuildSkillData().Find(tab);
    const auto* levels = skills ? skills->Find(skillType) : nullptr;
    const auto* row = levels ? levels->Find(level) : nullptr;
    return row ? *row : nullptr;
}

// Tests the row of the next level, not the learned one: at learned level 3 it is the level 4 row
// whose guild level and costs must be met. A skill at its top has no such row and gives false.
bool Clan_Skill::CanRaise(int tab, int32_t skillType, int32_t learned) {
    CORV_HOTFIX_HOOK(bool, "__Clan_Skill__CanRaise_Int32_Int32_Int32_Boolean__Delegate", this, tab, skillType, learned);
    const ClanData* clan = clanpage::Clan();
    const T_base_guild_skill* next = Row(tab, skillType, learned + 1);
    if (!clan || !next || GuildLevel(*clan) < next->LEVEL) return false;
    const BagPacks& bag = BagPacks::Instance();
    for (const auto& [id, count] : CostPairs(*next))
        if (bag.GetItemCount(id) < count) return false;
    return true;
}

void Clan_Skill::UpdateClanSkll(int type) {
    CORV_HOTFIX_HOOK(void, "__Clan_Skill__UpdateClanSkll_Int32_Void__Delegate", this, type);
    ClanData* clan = clanpage::Clan();
    if (!clan || type < 0 || type >= kTabs) return;
    const auto* skills = clan->GuildSkillData().Find(type);
    if (!skills) return;
    // A reference into skillAllItems, so icons created now are still there for the next rebuild.
    Icons& icons = skillAllItems[size_t(type)];
    const engine::Ref<UIGrid> grid = size_t(type) < skillGridParent.size() ? skillGridParent[size_t(type)] : engine::Ref<UIGrid>{};
    InitSkillItem(icons, grid, int(skills->size()));
    engine::Ref<Clan_Skill> self(this);
    size_t i = 0;
    for (const auto& [skillType, levels] : *skills) {
        // There are fewer icons than skills when the grid or the icon template is missing; the
        // remaining skills are then not shown.
        if (i >= icons.size()) break;
        engine::Ref<template_skill_icon> icon = icons[i++];
        if (!icon) continue;
        // Must be read before SetData hands the icon its new row. After a raise from level 3 to 4,
        // currentData still points to the level 3 row, and only the icon's earlier row can match
        // it; the click below then lets the selection follow to level 4.
        const T_base_guild_skill* before = icon->Data();
        // A skill without an entry counts as level 0, so the config needs a level 0 row for it to
        // be shown.
        const int32_t learned = clan->guildSkillLog.GetOr(skillType, 0);
        const T_base_guild_skill* row = Row(type, skillType, learned);
        if (!row) {
            // Without the learned level's row the icon has nothing to show.
            engine::LogErrorF("guild skill {} has no row for its learned level {}", skillType, learned);
            // The hiding lasts until the next rebuild, where InitSkillItem shows the icon again
            // before its row is looked up.
            icon->gameObject()->SetActive(false);
            continue;
        }
        icon->SetData(row, self, type);
        icon->CheckRed(false);
        icon->CheckRed(CanRaise(type, skillType, learned));
        engine::Ref<UIToggle> toggle = icon->Toggle();
        // With a selection, the toggles are cleared and the click goes to the icon that held the
        // selected row, so a rebuild does not move the choice to another skill. Without one, the
        // icon at hand is switched on and clicked as the default.
        if (currentData) {
            if (toggle) toggle->Set(false, false);
            if (before && before == currentData) icon->OnClickIcon();
        } else {
            if (toggle) toggle->Set(true, false);
            icon->OnClickIcon();
        }
    }
}

// Grows the list to num icons and hides the surplus instead of destroying it. With 2 icons and num
// 5 it adds skill_2 to skill_4; a later num of 2 hides those three again. Without a grid nothing
// changes.
void Clan_Skill::InitSkillItem(Icons& list, engine::Ref<UIGrid> grid, int num) {
    CORV_HOTFIX_HOOK(void, "__Clan_Skill__InitSkillItem_List_UIGrid_Int32_Void__Delegate", this, &list, grid, num);
    if (!grid) return;
    while (int(list.size()) < num && template_icon) {
        auto go = UITools::AddChild(grid->gameObject(), template_icon);
        // Named by index, so scripted taps reach each icon.
        go->SetName("skill_" + std::to_string(list.size()));
        go->SetLayerRecursively(kIconLayer);
        go->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
        go->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
        go->SetActive(true);
        // Stored even if the component is missing: the loop ends by the list's size, and
        // UpdateClanSkll skips null icons.
        list.push_back(go->GetComponent<template_skill_icon>());
    }
    for (size_t i = 0; i < list.size(); ++i) clanpage::Show(list[i], int(i) < num);
    // Laid out last, once the new icons are in place and it is settled which ones show.
    grid->Reposition();
}

void Clan_Skill::SetClickData(const T_base_guild_skill* data, int type) {
    CORV_HOTFIX_HOOK(void, "__Clan_Skill__SetClickData_T_base_guild_skill_Int32_Void__Delegate", this, data, type);
    // Both are set before UpdatePanel, because its lookup of the next level combines the row's
    // TYPE with the tab in _type.
    currentData = data;
    _type = type;
    UpdatePanel();
}

void Clan_Skill::UpdatePanel() {
    CORV_HOTFIX_HOOK(void, "__Clan_Skill__UpdatePanel_Void__Delegate", this);
    if (!currentData) return;
    const T_base_guild_skill& row = *currentData;
    const std::string name = SkillName(row), level = T("common", "level");
    clanpage::Text(skillname_name, name);
    clanpage::Text(skilldesc_info, name + Value(row));
    // Level 3 is written as "[D06016FF]3[-][407FDCFF]" plus the level word; "[-]" ends the
    // number's colour before the next one starts.
    clanpage::Text(skilllevel_num, kLevelColor + std::to_string(row.SKILL_LEVEL) + "[-]" + kNameColor + level);
    const std::string top = kLevelColor + std::to_string(getMaxLevel(true)) + "[-]";
    clanpage::Text(skilluplevel_num, kLevelColor + std::to_string(getMaxLevel(false)) + "[-]" + kNameColor + level +
                                         " " + DebugTrace::Printf(T(kGroup, "limit"), top));
    clanpage::Lang(skilluplevel_numdes, kGroup, "limitdes");
    clanpage::Text(skilleffect1_desc, kNameColor + name + "[-]" + kLevelColor + Value(row) + "[-]");
    // Null at the skill's top level, in which case the next effect is cleared rather than left
    // from the skill shown before.
    const T_base_guild_skill* next = Row(_type, row.TYPE, row.SKILL_LEVEL + 1);
    clanpage::Text(skilleffect2_desc,
                   next ? kNameColor + SkillName(*next) + "[-]" + kLevelColor + Value(*next) + "[-]" : std::string());
    ShowItems();
}

// With max true, gives the highest level the skill has at all; with false, the highest among rows
// whose LEVEL equals the guild's level. If skill levels 1 to 4 have LEVEL 1, 2, 2, 3 and the guild
// is level 2, the results are 4 and 3. Without a matching row it gives 0.
int Clan_Skill::getMaxLevel(bool max) {
    CORV_HOTFIX_HOOK(int, "__Clan_Skill__getMaxLevel_Boolean_Int32__Delegate", this, max);
    ClanData* clan = clanpage::Clan();
    if (!clan || !currentData) return 0;
    const auto* skills = clan->GuildSkillData().Find(_type);
    const auto* levels = skills ? skills->Find(currentData->TYPE) : nullptr;
    if (!levels) return 0;
    const int32_t guildLevel = GuildLevel(*clan);
    int best = 0;
    for (const auto& [lv, row] : *levels) {
        if (!row || (!max && row->LEVEL != guildLevel)) continue;
        if (row->SKILL_LEVEL > best) best = row->SKILL_LEVEL;
    }
    return best;
}

void Clan_Skill::ShowItems() {
    CORV_HOTFIX_HOOK(void, "__Clan_Skill__ShowItems_Void__Delegate", this);
    // Cleared before the early returns, so a shortage found for the previous skill is not reported
    // for this one.
    notEnoughItemId = 0;
    if (!currentData) return;
    const T_base_guild_skill* next = Row(_type, currentData->TYPE, currentData->SKILL_LEVEL + 1);
    if (!next) {
        clanpage::Show(NeedItemLis, false);
        return;
    }
    if (!NeedItemLis) return;
    clanpage::Show(NeedItemLis, true);
    const engine::Ref<engine::Transform> slots = NeedItemLis->transform();
    // All slots are hidden first, so a skill with one cost does not keep the second slot of the
    // skill shown before.
    for (int c = 0; c < slots->childCount(); ++c) slots->GetChild(c)->gameObject()->SetActive(false);
    const auto costs = CostPairs(*next);
    if (int(costs.size()) > slots->childCount())
        engine::LogErrorF("guild skill {}_{}: {} costs for {} item slots, the first ones shown", next->TYPE,
                          next->SKILL_LEVEL, costs.size(), slots->childCount());
    for (size_t j = 0; j < costs.size(); ++j) {
        const auto [id, count] = costs[j];
        // Checked before the slot limit below, so a missing item counts even when there is no slot
        // to show it. The first one found is kept.
        if (notEnoughItemId == 0 && !UIUtility::HasEngouchItem(id, count)) notEnoughItemId = id;
        if (int(j) >= slots->childCount()) continue;
        engine::Ref<engine::GameObject> slot = slots->GetChild(int(j))->gameObject();
        if (engine::Ref<GuiBagItem> item = slot->GetComponent<GuiBagItem>()) {
            item->SetIntValue(id);
            item->SetSpecialNum("", false, false, false);
        }
        if (engine::Ref<engine::Transform> own = slot->transform()->Find("NeedNum"))
            if (engine::Ref<UILabel> label = own->gameObject()->GetComponent<UILabel>())
                label->SetText(UIUtility::GetOwnItemStr(id, count, "/"));
        slot->SetActive(true);
    }
    NeedItemLis->Reposition();
}

// Relies on the shortage found by the last ShowItems and does not count the bag again. The request
// names the skill by TYPE and carries no level.
void Clan_Skill::OnClickUpgrade() {
    CORV_HOTFIX_HOOK(void, "__Clan_Skill__OnClickUpgrade_Void__Delegate", this);
    if (currentData) {
        if (notEnoughItemId != 0)
            clanpage::Tip(FillFirst(T("ItemNotEnough", "base"), UIUtility::GetItemNameByItemId(notEnoughItemId)));
        else
            CServicesGuild::SendGuildSkillUplevel(currentData->TYPE);
    }
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayAndCacheSoundWithName("success");
}

// Has no work of its own: the grids are switched by the delegates added in Init.
void Clan_Skill::OnToggleTabs() { CORV_HOTFIX_HOOK(void, "__Clan_Skill__OnToggleTabs_Void__Delegate", this); }

void Clan_Skill::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__Clan_Skill__OnClickClose_Void__Delegate", this);
    clanpage::ClickSound();
}
