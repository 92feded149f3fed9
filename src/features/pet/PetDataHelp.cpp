// Help pets: the bonus texts of pet kinds at their aptitude levels, the combined text of the pets
// placed for a kind of play, and the recommended kinds still missing there.
#include <algorithm>

#include "common/CultureText.h"
#include "common/DebugTrace.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/NumberFormat.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_pet_help.h"
#include "config/tables/T_base_pet_order.h"
#include "config/tables/T_base_pet_zz.h"
#include "features/pet/PetData.h"
#include "features/pet/PlayerPetInfo.h"
#include "hotfix/Hook.h"
#include "protocol/proto/map_records.pb.h"
#include "ui/UIUtility.h"

namespace {

// These three pieces frame a value and its growth as green value, kIncrease, growth, kEnd.
// kIncrease itself closes the green tag, opens the second colour and adds the plus sign, so no
// other closing tag belongs between the two numbers.
constexpr const char* kGreen = "[198f4e]";
constexpr const char* kIncrease = "[-][d12200]+";
constexpr const char* kEnd = "[-]";
// Its size() counts bytes, which lets the erase in GetHelpPetAtt remove the whole multi-byte
// character.
constexpr std::string_view kFullWidthComma = "，";

// A per-mille rate as the help texts show it: 125 as "12.5%", 120 as "12%".
std::string RateText(int32_t perMille) {
    // Dividing by 10.0 in double keeps the tenth that an integer division would drop.
    return common::NumberFormat::Format(double(perMille) / 10.0, "###0.#") + "%";
}

// The kind's help text with its "%s" places filled in order.
std::string KindText(int32_t baseId, std::initializer_list<std::string_view> args) {
    // The arguments are views and own no text. The strings built by the callers inside their
    // return statements last until the full expression ends, which covers this call.
    return DebugTrace::Printf(common::GameTexts::Language("PetHelp", std::to_string(baseId)), args);
}

// A kind can have several order rows; the first in table order stands for it, and null means that
// there is none or no table.
const T_base_pet_order* FirstOrderRow(int32_t baseId) {
    if (const auto* orders = LoadConfigManager::PetOrderContainer)
        for (const T_base_pet_order& row : orders->list)
            if (row.PET_BASE_ID == baseId) return &row;
    return nullptr;
}

}  // namespace

// The pair of kind and aptitude level picks the row. A null result can go straight into
// GetPetDesc, which turns it into an empty text.
const T_base_pet_zz* PetData::GetShowData(int32_t petBaseId, int32_t zzLevel) {
    CORV_HOTFIX_HOOK(const T_base_pet_zz*, "__PetData__GetShowData_Int32_Int32_T_base_pet_zz__Delegate", nullptr,
                     petBaseId, zzLevel);
    if (const auto* zz = LoadConfigManager::PetZzContainer)
        for (const T_base_pet_zz& row : zz->list)
            if (row.PET_BASE_ID == petBaseId && row.ZZ_LEVEL == zzLevel) return &row;
    return nullptr;
}

// Chooses one of three argument forms. Exactly one attribute gives its name and value; otherwise
// the rate is used, with the help value added if that is at least 1. A rate of 125 with a value of
// 30 fills in "12.5%" and "30", and the same rate with value 0 fills in "12.5%" alone.
std::string PetData::GetPetDesc(const T_base_pet_zz* cur, int32_t baseId) {
    CORV_HOTFIX_HOOK(std::string, "__PetData__GetPetDesc_T_base_pet_zz_Int32_String__Delegate", nullptr, cur, baseId);
    if (!cur) return {};
    const UIUtility::AttMap atts = UIUtility::GetAtt(cur->HELP_PRO);
    if (atts.size() == 1) {
        const auto& [id, value] = *atts.begin();
        // The value is cut to a whole number before formatting, so 12.7 is shown from 12.
        const std::string arg = UIUtility::GetAttName(id) + "+" + UIUtility::GetAttStrByKey(id, float(int32_t(value)));
        return KindText(baseId, {arg});
    }
    // With neither a single attribute nor a rate there is nothing to fill in, and the empty text
    // tells the map overload to add no prefix.
    if (cur->HELP_RATE < 1) return {};
    if (cur->HELP_VALUE < 1) return KindText(baseId, {RateText(cur->HELP_RATE)});
    return KindText(baseId, {RateText(cur->HELP_RATE), std::to_string(cur->HELP_VALUE)});
}

std::string PetData::GetPetDesc(const T_base_pet_zz* cur, int32_t baseId, const std::string& mapName) {
    CORV_HOTFIX_HOOK(std::string, "__PetData__GetPetDesc_T_base_pet_zz_Int32_String_String__Delegate", nullptr, cur,
                     baseId, mapName);
    std::string text = GetPetDesc(cur, baseId);
    // Without this return the map prefix would stand alone in front of an empty description.
    if (text.empty()) return text;
    return DebugTrace::Printf(common::GameTexts::Language("PetHelp", "MapDesc"), mapName) + text;
}

// Describes the step from the current row to the target row. The current row alone decides which
// form is used, and the target supplies the new figures.
std::string PetData::GetPetDesc(const T_base_pet_zz* curr, const T_base_pet_zz* target, int32_t baseId) {
    CORV_HOTFIX_HOOK(std::string, "__PetData__GetPetDesc_T_base_pet_zz_T_base_pet_zz_Int32_String__Delegate", nullptr,
                     curr, target, baseId);
    if (!curr || !target) return {};
    const UIUtility::AttMap atts = UIUtility::GetAtt(curr->HELP_PRO);
    if (atts.size() == 1) {
        const auto& [id, value] = *atts.begin();
        const UIUtility::AttMap next = UIUtility::GetAtt(target->HELP_PRO);
        // Both values are cut to whole numbers before the subtraction, so the growth shown matches
        // the difference of the whole values. From 100 to 150 the arguments are 100 and 50.
        const int32_t now = int32_t(value);
        const int32_t then = next.size() > 0 ? int32_t(next.begin()->second) : 0;
        const std::string arg = UIUtility::GetAttName(id) + kGreen + UIUtility::GetAttStrByKey(id, float(now)) +
                                kIncrease + UIUtility::GetAttStrByKey(id, float(then - now)) + kEnd;
        return KindText(baseId, {arg});
    }
    if (curr->HELP_RATE < 1) return {};
    // A kind with a rate but no help value shows the target's rate alone, without the current rate
    // or a coloured growth.
    if (curr->HELP_VALUE < 1) return KindText(baseId, {RateText(target->HELP_RATE)});
    // The first part is the current rate and the second the difference: from 120 to 150 per mille
    // the growth reads "3%" after the plus sign. The help value that follows is the target's.
    const std::string rate = kGreen + common::NumberFormat::ToString(float(curr->HELP_RATE) / 10.0f) + "%" +
                             kIncrease + RateText(target->HELP_RATE - curr->HELP_RATE) + kEnd;
    return KindText(baseId, {rate, std::to_string(target->HELP_VALUE)});
}

std::string PetData::GetHelpPetAtt(int32_t baseId, int32_t zzLevel) {
    CORV_HOTFIX_HOOK(std::string, "__PetData__GetHelpPetAtt_Int32_Int32_String__Delegate", nullptr, baseId, zzLevel);
    // A kind without an order row has no grade: no help text.
    const T_base_pet_order* order = FirstOrderRow(baseId);
    // The order row has to reach 4, so lower kinds give an empty text. For a kind that passes, the
    // space added below separates its text from whatever follows.
    if (!order || order->EQUAL_ORDER < 4) return {};
    return GetPetDesc(GetShowData(baseId, zzLevel), baseId) + " ";
}

// Joins the texts of the recommended kinds among the placed pets. The key of a pair is the id of
// the individual pet, its value the kind, which PetIsFighting compares. A null list gives an empty
// text.
std::string PetData::GetHelpPetAtt(const std::vector<Com::Message::IntIntMapMsg>* pet, const std::string& rec) const {
    CORV_HOTFIX_HOOK(std::string, "__PetData__GetHelpPetAtt_List_String_String__Delegate", this, pet, rec);
    if (!pet) return {};
    // One pet per kind, the one of the higher aptitude (the later one on a tie), in the order the
    // kinds first come. A placed pet the player no longer owns is left out.
    std::vector<PlayerPetPtr> picked;
    for (const Com::Message::IntIntMapMsg& pair : *pet) {
        PlayerPetPtr info = GetPetInfoById(pair.key());
        if (!info) continue;
        // The search by kind replaces a weaker pet in its existing slot. Pets of kinds 7, 9, 7
        // with aptitudes 2, 1, 3 leave the third pet first and the second pet after it.
        auto same = std::find_if(picked.begin(), picked.end(),
                                 [&](const PlayerPetPtr& p) { return p->PetBaseId == info->PetBaseId; });
        if (same == picked.end()) picked.push_back(std::move(info));
        else if (info->ZzLevel >= (*same)->ZzLevel) *same = std::move(info);
    }
    const std::vector<std::string> pieces = config::SplitKeep(rec, ',');
    std::string text;
    for (const PlayerPetPtr& info : picked) {
        // A substring test: the piece 1012 also recommends the kind 101.
        const std::string id = std::to_string(info->PetBaseId);
        const bool recommended = std::any_of(pieces.begin(), pieces.end(),
                                             [&](const std::string& p) { return p.find(id) != std::string::npos; });
        if (!recommended || info->Grade <= 3) continue;
        text += GetPetDesc(GetShowData(info->PetBaseId, info->ZzLevel), info->PetBaseId);
        text += " ";
    }
    // The search resumes at the same position, not one further, because after the erase the
    // following text has moved there. Two commas in a row are therefore both removed.
    for (size_t at = text.find(kFullWidthComma); at != std::string::npos; at = text.find(kFullWidthComma, at))
        text.erase(at, kFullWidthComma.size());
    // Takes off the space that the loop put after the last text.
    return std::string(common::TrimWhiteSpace(text));
}

// Maps the row's help sub type to the type of the first help row that shares it. 0 stands for a
// null row, an absent table and a sub type without a match.
int32_t PetData::GetMapType(const T_base_pet_zz* cur) {
    CORV_HOTFIX_HOOK(int32_t, "__PetData__GetMapType_T_base_pet_zz_Int32__Delegate", nullptr, cur);
    if (!cur) return 0;
    if (const auto* help = LoadConfigManager::PetHelpContainer)
        for (const T_base_pet_help& row : help->list)
            if (row.SUB_TYPE == cur->HELP_SUBTYPE) return row.TYPE;
    return 0;
}

std::optional<std::vector<int32_t>> PetData::GetNotOwnedPet(const std::vector<Com::Message::IntIntMapMsg>* pets,
                                                             const std::string& rec) const {
    CORV_HOTFIX_HOOK(std::optional<std::vector<int32_t>>, "__PetData__GetNotOwnedPet_List_String_List__Delegate", this,
                     pets, rec);
    // An empty recommendation gives no list at all, which callers can tell from an empty list, the
    // answer when each recommended kind is both owned and placed.
    if (rec.empty()) return std::nullopt;
    std::vector<int32_t> ids;
    for (const std::string& piece : config::SplitKeep(rec, ',')) ids.push_back(ExtensionMethods::ToInt(piece));
    if (PetInfos.empty()) return ids;
    std::vector<int32_t> missing;
    // Being owned is not enough; the kind has to be placed too. With 101, 102 and 103 recommended,
    // 101 and 102 owned and 101 placed, the result is 102 and 103.
    for (int32_t id : ids)
        if (!GetOwnPetInfo(id) || !PetIsFighting(id, pets)) missing.push_back(id);
    return missing;
}

// Compares the value of each pair, which holds the kind, and not its key, which holds the
// individual pet's id. A null list means that nothing is placed.
bool PetData::PetIsFighting(int32_t baseId, const std::vector<Com::Message::IntIntMapMsg>* pets) {
    CORV_HOTFIX_HOOK(bool, "__PetData__PetIsFighting_Int32_List_Boolean__Delegate", nullptr, baseId, pets);
    if (!pets) return false;
    return std::any_of(pets->begin(), pets->end(), [baseId](const auto& p) { return p.value() == baseId; });
}
