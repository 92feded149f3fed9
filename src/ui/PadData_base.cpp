/*
 * Answers whether a feature's red dot may show and whether a panel's tab is open, from the
 * player's facts and the calls installed in PadHost. CheckBaseSingleRed joins the menu test, a
 * level floor and the virtual CheckSingleRed that a data class overrides. The results are not
 * stored, so a later call sees a changed level or mission.
 */
#include "ui/PadData_base.h"

#include <algorithm>
#include <cctype>

#include "hotfix/Hook.h"
#include "ui/PadHost.h"

PadData_base::PadData_base(std::string padName, std::string padMemu)
    : PadName(std::move(padName)), PadMemu(std::move(padMemu)) {}

PadData_base::~PadData_base() = default;

void PadData_base::RefreshUIData() { CORV_HOTFIX_HOOK(void, "__PadData_base__RefreshUIData_Void__Delegate", this); }

bool PadData_base::CheckSingleRed() {
    CORV_HOTFIX_HOOK(bool, "__PadData_base__CheckSingleRed_Boolean__Delegate", this);
    return false;
}

bool PadData_base::CheckRedCanShow() {
    CORV_HOTFIX_HOOK(bool, "__PadData_base__CheckRedCanShow_Boolean__Delegate", this);
    // A menu without an authority row, or no dispatcher yet, counts as open.
    PadHost::OpenCondition c = PadHost::CheckOpenCondition ? PadHost::CheckOpenCondition(PadMemu) : PadHost::OpenCondition{};
    // Limits of 0 and -1 both count as open; {30, -1} blocks through its level alone.
    return c.level < 1 && c.transferLevel < 1;
}

bool PadData_base::CheckBaseSingleRed() {
    CORV_HOTFIX_HOOK(bool, "__PadData_base__CheckBaseSingleRed_Boolean__Delegate", this);
    // The feature's own rule comes last, so it does not run for a closed menu or a player at level
    // 14.
    return CheckRedCanShow() && PadHost::CurrentPlayer().level >= 15 && CheckSingleRed();
}

bool PadData_base::CheckToggleShow(const std::string& padname, int index) {
    CORV_HOTFIX_HOOK(bool, "__PadData_base__CheckToggleShow_String_Int32_Boolean__Delegate", this, padname, index);
    std::string lower = padname;
    // The cast to unsigned char matters: tolower is undefined for negative values, which bytes
    // above 127 can be.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    const std::vector<int>* entry = PadHost::GetSplitData ? PadHost::GetSplitData(lower, index) : nullptr;
    if (!entry) return true;
    // A short row reads as 0 in its absent places, so {20} asks for level 20 and no transfer
    // level.
    auto at = [&](size_t i) { return i < entry->size() ? (*entry)[i] : 0; };
    const int minLevel = at(0), minTransfer = at(1), missionId = at(2);
    const PadHost::PlayerFacts& p = PadHost::CurrentPlayer();
    if (p.level < minLevel) return false;
    if (p.ZzLevel < minTransfer) return false;
    // With mission 50 in the row, a player at mission 51 passes here; one still at 50 passes only
    // once GameTaskID has reached 50.
    if (missionId < p.cur_mission_id) return true;
    return p.GameTaskID >= missionId;
}

bool PadData_base::CheckToggleShow(int index) {
    CORV_HOTFIX_HOOK(bool, "__PadData_base__CheckToggleShow_Int32_Boolean__Delegate", this, index);
    if (PadName.empty()) return false;
    return CheckToggleShow(PadName, index);
}
