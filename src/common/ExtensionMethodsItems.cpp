// Item checks and chat links of ExtensionMethods; the tables and role data come through
// common::ItemServices.
#include <array>
#include <optional>
#include <vector>

#include "common/ExtensionMethods.h"
#include "common/ItemServices.h"
#include "common/NumberFormat.h"
#include "common/StringFormat.h"
#include "common/WrapInt.h"
#include "engine/Log.h"
#include "hotfix/Hook.h"

using common::ItemServices;

namespace {

// Answers questions about items and the player's role from the data ItemServices hands out, and
// turns chat link text into requests. Item lookups go through FindItem, which logs an unknown id
// and returns nothing, leaving the fallback to its caller: 0 in GetItemType, false in
// IsMatchMyCarAndCampAndSex. The two link decoders share LinkFields and send their request only
// when every field they need was read.
std::optional<ItemServices::ItemFacts> FindItem(int32_t id) {
    std::optional<ItemServices::ItemFacts> item = ItemServices::Item(std::to_string(id));
    if (!item) engine::LogError(common::StringFormat::Format("物品配置表不包含{0}", id));
    return item;
}

// TYPE values that GetItemType answers with 2. The array size is spelled out, so a further value
// needs a larger size as well.
constexpr std::array<int32_t, 4> kEquipmentTypes = {750, 6000, 6200, 11000};

// Fields 1..count of a link cut at "_", as int32; none when one is missing or not a number.
template <size_t N>
std::optional<std::array<int32_t, N>> LinkFields(std::string_view str, const char* kind) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    // "item_12_34" is cut into "item", "12" and "34". A text with no "_" still gives one part, so
    // the field loop below finds its first field missing.
    for (;;) {
        size_t c = str.find('_', start);
        parts.push_back(str.substr(start, c == std::string_view::npos ? std::string_view::npos : c - start));
        if (c == std::string_view::npos) break;
        start = c + 1;
    }
    std::array<int32_t, N> out{};
    for (size_t i = 0; i < N; ++i) {
        // The + 1 skips the text before the first "_", which is never compared with kind. Parts
        // beyond field N are ignored: "item_5_6_7" read for two fields gives 5 and 6.
        std::optional<int32_t> v = i + 1 < parts.size() ? common::NumberFormat::ParseInt32(parts[i + 1]) : std::nullopt;
        if (!v) {
            // Logged and dropped, not raised: a broken link in a chat line must not stop the chat.
            engine::LogErrorF("{} link \"{}\" is malformed; nothing is asked", kind, str);
            return std::nullopt;
        }
        out[i] = *v;
    }
    return out;
}

}  // namespace

// Returns 0 for an id not in the table, 2 for a listed equipment type and 1 for any other item.
int32_t ExtensionMethods::GetItemType(int32_t id_) {
    CORV_HOTFIX_HOOK(int32_t, "__ExtensionMethods__GetItemType_Int32_Int32__Delegate", nullptr, id_);
    std::optional<ItemServices::ItemFacts> item = FindItem(id_);
    if (!item) return 0;
    for (int32_t t : kEquipmentTypes)
        if (item->TYPE == t) return 2;
    return 1;
}

bool ExtensionMethods::IsMatchMyCarAndCampAndSex(int32_t id_, const std::vector<int32_t>& ignore) {
    CORV_HOTFIX_HOOK(bool, "__ExtensionMethods__IsMatchMyCarAndCampAndSex_Int32_Int32_arr__Boolean__Delegate", nullptr,
                     id_, ignore);
    // Codes in ignore switch off single tests: 3 for sex, 2 for camp, 1 for career. Other codes
    // have no effect.
    bool anySex = false, anyCamp = false, anyCareer = false;
    for (int32_t v : ignore) {
        if (v == 3) anySex = true;
        else if (v == 2) anyCamp = true;
        else if (v == 1) anyCareer = true;
    }
    std::optional<ItemServices::ItemFacts> item = FindItem(id_);
    // An unknown item never matches, even when ignore switches off all three tests.
    if (!item) return false;
    std::optional<ItemServices::RoleFacts> me = ItemServices::Role();
    // Without role data the tests run against a default RoleFacts, so an item open to everyone
    // still matches.
    ItemServices::RoleFacts role = me.value_or(ItemServices::RoleFacts{});
    // SEX 2 fits every role. A negative SEX can pass only through ignore.
    bool sexOk = anySex || item->SEX == 2 || (item->SEX >= 0 && int64_t(item->SEX) == role.sex);
    // The value open to everyone is 0 here, while SEX and CAMP use 2.
    bool careerOk = anyCareer || item->CAREER == 0 || item->CAREER == role.CAREER;
    bool campOk = anyCamp || item->CAMP == 2 || (item->CAMP >= 0 && int64_t(item->CAMP) == role.camp);
    return sexOk && careerOk && campOk;
}

// A result of 0 can mean an empty balance, no role data or an id outside the switch; callers can't
// tell these apart.
int32_t ExtensionMethods::GetOwnGold(int32_t strId) {
    CORV_HOTFIX_HOOK(int32_t, "__ExtensionMethods__GetOwnGold_Int32_Int32__Delegate", nullptr, strId);
    std::optional<ItemServices::RoleFacts> role = ItemServices::Role();
    if (!role) return 0;
    using common::WrapInt;
    switch (strId) {
        case 1: return WrapInt::ToInt32(role->gold);
        case 14: return WrapInt::ToInt32(role->bndyb);
        case 15: return WrapInt::ToInt32(role->yb);
        case 30: return WrapInt::ToInt32(role->redyb);
        default: return 0;
    }
}

void ExtensionMethods::Decode_show_item(std::string_view str) {
    CORV_HOTFIX_HOOK(void, "__ExtensionMethods__Decode_show_item_String_Void__Delegate", nullptr, str);
    std::optional<std::array<int32_t, 2>> f = LinkFields<2>(str, "item");
    // f is filled only if both numbers parsed, so a half-read link sends nothing.
    if (f) ItemServices::SendSelectItemInfo((*f)[0], (*f)[1]);
}

void ExtensionMethods::Decode_show_partner(std::string_view str) {
    CORV_HOTFIX_HOOK(void, "__ExtensionMethods__Decode_show_partner_String_Void__Delegate", nullptr, str);
    std::optional<std::array<int32_t, 3>> f = LinkFields<3>(str, "partner");
    if (f) ItemServices::SendGetPartnerInfo((*f)[0], (*f)[1], (*f)[2]);
}
