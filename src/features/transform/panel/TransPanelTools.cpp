/*
 * Small helpers that the transformation popups share for texts, taps, price cells and talent
 * queries. They check the references and managers they use for null, so callers can pass unbound
 * widgets straight in. A price text goes through Split and ReadItem, and the result is then drawn
 * with ShowCell and FillCell.
 */
#include "features/transform/panel/TransPanelTools.h"

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "engine/object/GameObject.h"
#include "features/role/RoleInfo.h"
#include "config/tables/T_base_transform_skill.h"
#include "features/transform/Pad_TransformData.h"
#include "items/GuiBagItem.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "uikit/UILabel.h"
#include "world/effects/audio/AudioManager.h"
#include "world/entity/PlayerManager.h"

namespace transpanel {

Pad_TransformData* Data() { return PadDataManager::Get<Pad_TransformData>("TransformData"); }

std::string Trans(std::string_view key) { return common::GameTexts::Language("Trans", key); }

std::string Lang(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }

void Click() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}

void PopTip(const std::string& text) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, UIToolTipManager::SYSMSG_TYPE_MIDMSG, UIToolTipManager::TYPE_NONE, 0);
}

void SetText(const engine::Ref<UILabel>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

void Show(const engine::Ref<engine::GameObject>& go, bool show) {
    if (go) go->SetActive(show);
}

// Returned as 64 bits so that a price comparison does not cut a large balance short.
int64_t Gold() {
    const RoleInfo* role = PlayerManager::characterInfo;
    return role ? role->gold : 0;
}

// Empty pieces are kept, so "a;" gives "a" and "", which callers counting entries see as two. The
// result has at least one piece. After a separator at the very end, start equals the text's
// length, which substr still accepts.
std::vector<std::string> Split(std::string_view text, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(sep, start);
        out.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return out;
}

// "142101,500" gives id 142101 and count 500; pieces after the second are ignored. Reading
// parts[0] needs no check because Split returns at least one piece.
ItemCost ReadItem(std::string_view entry) {
    const std::vector<std::string> parts = Split(entry, ',');
    ItemCost c;
    c.id = ExtensionMethods::ToInt(parts[0]);
    if (parts.size() > 1) c.count = ExtensionMethods::ToInt(parts[1]);
    return c;
}

// Does not switch the cell on, so callers pair it with ShowCell to bring back a cell hidden
// earlier.
void FillCell(const engine::Ref<GuiBagItem>& cell, int32_t itemId, int32_t count) {
    if (!cell) return;
    // The item alone: the owned/needed text below says the count, the cell's own count label none.
    cell->SetValue(GuiBagItem::Value(itemId), false);
    cell->SetDownName("", std::string(kCaption), true);
    cell->SetHaveNum(UIUtility::GetOwnItemStr(itemId, count, "/"), true);
}

void ShowCell(const engine::Ref<GuiBagItem>& cell, bool show) {
    if (cell) cell->gameObject()->SetActive(show);
}

// 3 of 5 gives "[E74444]3/5" and 5 of 5 gives "[198F4E]5/5"; a level above the maximum is green
// too.
std::string LevelText(int32_t cur, int32_t max) {
    return std::string(cur < max ? kShort : kEnough) + std::to_string(cur) + "/" + std::to_string(max);
}

}  // namespace transpanel

namespace transpanel {

bool CanUpTalent(int32_t transId) {
    Pad_TransformData* data = Data();
    if (!data) return false;
    const TransfromSimpleRed* red = data->Red.AllReds.Find(transId);
    return red && red->CanUpTalent;
}

int32_t TalentLevelSum(int32_t transId) {
    Pad_TransformData* data = Data();
    Pad_TransformData::TransData* trans = data ? data->GetTransData(transId) : nullptr;
    if (!trans) return 0;
    int32_t total = 0;
    // Adds the player's current level of each row's BASE_SKILL, not a level stored in the row.
    for (const T_base_transform_skill* row : trans->GetTalentSkillData())
        if (row) total += data->GetCurSkillLvl(transId, row->BASE_SKILL);
    return total;
}

}  // namespace transpanel
