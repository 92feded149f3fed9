/*
 * Answers questions about equipment slots from constant tables and from the worn pack. The body
 * and suit lookups scan their table from the top and return 0 when no row matches, a number that
 * no row uses as a position, slot or sub type. The worn-pack queries fetch the pack through
 * BuildEquipHooks::Worn() on each call and keep nothing between calls. getPartner builds on two of
 * them, a count by sub type and a check by item index, to find a free partner index.
 */
#include "features/equip/EquipConst.h"

#include <iterator>
#include <memory>

#include "config/tables/T_base_item.h"
#include "features/equip/BuildEquipHooks.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "ui/UIToolTipManager.h"

namespace {

using ET = EquipConst::EquipType;
using ST = EquipConst::SuitEquipType;

// One body-equipment row: display position, server slot, the sub type a slot answers with and
// the sub types that belong to the row.
struct BodyRow {
    ET display;
    ET server;
    // In the two rows with two sub types this is the second one: 1801 for the partner row and 111
    // for the left weapon.
    ET slotSubType;
    ET subTypes[2];
    // How many entries of subTypes are filled. A one-entry row leaves subTypes[1] at zero, so
    // reading it without this count would let sub type 0, which SubTypeOf gives for a piece
    // without a config, match the first row.
    int subTypeCount;
};

// Each display position, server slot and sub type belongs to one row, so a scan may stop at its
// first match and row order does not matter. A new row has to keep this, or its duplicate value is
// never reached.
constexpr BodyRow kBody[] = {
    {ET::EQUIP_POS_RIGHT_WEAPON, ET::EQUIP_SVR_POS_RIGHT_WEAPON, ET::EQUIP_RIGHT_WEAPON, {ET::EQUIP_RIGHT_WEAPON}, 1},
    {ET::EQUIP_POS_HEADHAT, ET::EQUIP_SVR_POS_HEADHAT, ET::EQUIP_SUBTYPE_HELMET, {ET::EQUIP_SUBTYPE_HELMET}, 1},
    {ET::EQUIP_POS_CLOTHES, ET::EQUIP_SVR_POS_CLOTHES, ET::EQUIP_SUBTYPE_CLOTHES, {ET::EQUIP_SUBTYPE_CLOTHES}, 1},
    {ET::EQUIP_POS_LEGGUARD, ET::EQUIP_SVR_POS_LEGGUARD, ET::EQUIP_SUBTYPE_LEGGUARD, {ET::EQUIP_SUBTYPE_LEGGUARD}, 1},
    {ET::EQUIP_POS_SHOES, ET::EQUIP_SVR_POS_SHOES, ET::EQUIP_SUBTYPE_SHOES, {ET::EQUIP_SUBTYPE_SHOES}, 1},
    {ET::EQUIP_POS_TAIL, ET::EQUIP_SVR_POS_TAIL, ET::EQUIP_SUBTYPE_TAIL, {ET::EQUIP_SUBTYPE_TAIL}, 1},
    {ET::EQUIP_POS_WING, ET::EQUIP_SVR_POS_WING, ET::EQUIP_SUBTYPE_WING, {ET::EQUIP_SUBTYPE_WING}, 1},
    {ET::EQUIP_POS_FIGHT_PET, ET::EQUIP_SVR_POS_FIGHT_PET, ET::EQUIP_SUBTYPE_FIGHT_PET, {ET::EQUIP_SUBTYPE_FIGHT_PET}, 1},
    // The partner row's display position takes only 1800; its slot answers 1801.
    {ET::EQUIP_POS_NEW_PET, ET::EQUIP_SVR_POS_NEW_PET, ET::EQUIP_SUBTYPE_NEW_PET,
     {ET::EQUIP_SUBTYPE_PET, ET::EQUIP_SUBTYPE_NEW_PET}, 2},
    {ET::EQUIP_POS_BRACERS, ET::EQUIP_SVR_POS_BRACERS, ET::EQUIP_SUBTYPE_BRACERS, {ET::EQUIP_SUBTYPE_BRACERS}, 1},
    {ET::EQUIP_POS_EARRINGS, ET::EQUIP_SVR_POS_EARRINGS, ET::EQUIP_SUBTYPE_EARRING, {ET::EQUIP_SUBTYPE_EARRING}, 1},
    {ET::EQUIP_POS_BRACELET, ET::EQUIP_SVR_POS_BRACELET, ET::EQUIP_SUBTYPE_BRACELET, {ET::EQUIP_SUBTYPE_BRACELET}, 1},
    {ET::EQUIP_POS_RING, ET::EQUIP_SVR_POS_RING, ET::EQUIP_SUBTYPE_RING, {ET::EQUIP_SUBTYPE_RING}, 1},
    {ET::EQUIP_POS_NECKLACE, ET::EQUIP_SVR_POS_NECKLACE, ET::EQUIP_SUBTYPE_NECKLACE, {ET::EQUIP_SUBTYPE_NECKLACE}, 1},
    {ET::EQUIP_POS_LEFT_WEAPON, ET::EQUIP_SVR_POS_LEFT_WEAPON, ET::EQUIP_LEFT_WEAPON_OTHER,
     {ET::EQUIP_LEFT_WEAPON, ET::EQUIP_LEFT_WEAPON_OTHER}, 2},
};

// Suit pieces have no display position in this table; a row only pairs a sub type with its server
// slot.
struct SuitRow {
    ST subType;
    ST server;
};

// The slots do not follow the sub types by a fixed offset: 11006 goes to 125, 11007 to 130 and
// 11008 to 127, so the pairs are listed one by one.
constexpr SuitRow kSuit[] = {
    {ST::SIGNET_SUBTYPE_WEAPON, ST::SIGNET_SVR_POS_WEAPON},
    {ST::SIGNET_SUBTYPE_HEADHAT, ST::SIGNET_SVR_POS_HEADHAT},
    {ST::SIGNET_SUBTYPE_CLOTHES, ST::SIGNET_SVR_POS_CLOTHES},
    {ST::SIGNET_SUBTYPE_DUNPAI, ST::SIGNET_SVR_POS_DUNPAI},
    {ST::SIGNET_SUBTYPE_LEGGUARD, ST::SIGNET_SVR_POS_LEGGUARD},
    {ST::SIGNET_SUBTYPE_SHOES, ST::SIGNET_SVR_POS_SHOES},
    {ST::SIGNET_SUBTYPE_WING, ST::SIGNET_SVR_POS_WING},
    {ST::SIGNET_SUBTYPE_NECKLACE, ST::SIGNET_SVR_POS_NECKLACE},
    {ST::SIGNET_SUBTYPE_RING, ST::SIGNET_SVR_POS_RING},
    {ST::SIGNET_SUBTYPE_TAIL, ST::SIGNET_SVR_POS_TAIL},
    {ST::SIGNET_SUBTYPE_BRACERS, ST::SIGNET_SVR_POS_BRACERS},
    {ST::SUITEQUIT_SUBTYPE_WEAPON, ST::SUITEQUIT_SVR_POS_WEAPON},
    {ST::SUITEQUIT_SUBTYPE_DUNPAI, ST::SUITEQUIT_SVR_POS_DUNPAI},
    {ST::SUITEQUIT_SUBTYPE_CLOTHES, ST::SUITEQUIT_SVR_POS_CLOTHES},
    {ST::SUITEQUIT_SUBTYPE_LEGGUARD, ST::SUITEQUIT_SVR_POS_LEGGUARD},
    {ST::SUITEQUIT_SUBTYPE_SHOES, ST::SUITEQUIT_SVR_POS_SHOES},
    {ST::SUITEQUIT_SUBTYPE_HEADHAT, ST::SUITEQUIT_SVR_POS_HEADHAT},
    {ST::SUITEQUIT_SUBTYPE_RING, ST::SUITEQUIT_SVR_POS_RING},
    {ST::SUITEQUIT_SUBTYPE_WING, ST::SUITEQUIT_SVR_POS_WING},
    {ST::SUITEQUIT_SUBTYPE_NECKLACE, ST::SUITEQUIT_SVR_POS_NECKLACE},
    {ST::SUITEQUIT_SUBTYPE_BRACERS, ST::SUITEQUIT_SVR_POS_BRACERS},
};

// The signet sub types whose strengthen type is 3.
constexpr ST kSignetType3[] = {ST::SIGNET_SUBTYPE_HEADHAT, ST::SIGNET_SUBTYPE_CLOTHES, ST::SIGNET_SUBTYPE_SHOES,
                               ST::SIGNET_SUBTYPE_NECKLACE, ST::SIGNET_SUBTYPE_TAIL};

// Partner indexes run from 70 up to, but not including, 70 + 10.
constexpr int kPartnerFirstIndex = 70;
constexpr int kPartnerSlots = 10;

// A piece without a config row reads as sub type 0, so it matches none of the table's sub types.
int SubTypeOf(const EquipmentItem& e) { return e.ItemConfig ? e.ItemConfig->SUB_TYPE : 0; }

}  // namespace

// Display 2 gives server slot 11; GetEquipPosBySvrPos turns 11 back into 2.
int EquipConst::GetEquipByIndex(int slot) {
    CORV_HOTFIX_HOOK(int, "__EquipConst__GetEquipByIndex_Int32_Int32__Delegate", nullptr, slot);
    for (const BodyRow& r : kBody)
        if (V(r.display) == slot) return V(r.server);
    return 0;
}

// The second sub type counts for the left weapon row, where 110 and 111 both give 15.
int EquipConst::GetEquipPosBySubType(int score, int type) {
    CORV_HOTFIX_HOOK(int, "__EquipConst__GetEquipPosBySubType_Int32_Int32_Int32__Delegate", nullptr, score, type);
    (void)score;
    for (const BodyRow& r : kBody)
        if (V(r.subTypes[0]) == type || (r.subTypeCount > 1 && r.display != ET::EQUIP_POS_NEW_PET &&
                                         V(r.subTypes[1]) == type))
            return V(r.display);
    return 0;
}

// Unlike GetEquipPosBySubType, this accepts both partner sub types: 1800 and 1801 give 18. Sub
// types without a row, such as 1600 and 1700, give 0.
int EquipConst::GetEquipSvrPosBySubType(int subType) {
    CORV_HOTFIX_HOOK(int, "__EquipConst__GetEquipSvrPosBySubType_Int32_Int32__Delegate", nullptr, subType);
    for (const BodyRow& r : kBody)
        for (int i = 0; i < r.subTypeCount; ++i)
            if (V(r.subTypes[i]) == subType) return V(r.server);
    return 0;
}

// The argument must be a server slot: 110 gives display 8 here, yet 110 is also a left weapon sub
// type, and the number alone cannot tell them apart.
int EquipConst::GetEquipPosBySvrPos(int svrPos) {
    CORV_HOTFIX_HOOK(int, "__EquipConst__GetEquipPosBySvrPos_Int32_Int32__Delegate", nullptr, svrPos);
    for (const BodyRow& r : kBody)
        if (V(r.server) == svrPos) return V(r.display);
    return 0;
}

// Not a full inverse of GetEquipSvrPosBySubType: sub type 110 goes to slot 17, and slot 17 comes
// back as 111.
int EquipConst::GetEquipSubTypeBySvrPos(int svrPos) {
    CORV_HOTFIX_HOOK(int, "__EquipConst__GetEquipSubTypeBySvrPos_Int32_Int32__Delegate", nullptr, svrPos);
    for (const BodyRow& r : kBody)
        if (V(r.server) == svrPos) return V(r.slotSubType);
    return 0;
}

int EquipConst::GetSuitEquipSvrPosBySubType(int subType) {
    CORV_HOTFIX_HOOK(int, "__EquipConst__GetSuitEquipSvrPosBySubType_Int32_Int32__Delegate", nullptr, subType);
    for (const SuitRow& r : kSuit)
        if (V(r.subType) == subType) return V(r.server);
    return 0;
}

// An unknown sub type also gives 2, so the result does not show that the value is a signet.
int EquipConst::GetSignetStrengthenTypeBySubType(int subType) {
    CORV_HOTFIX_HOOK(int, "__EquipConst__GetSignetStrengthenTypeBySubType_Int32_Int32__Delegate", nullptr, subType);
    for (ST t : kSignetType3)
        if (V(t) == subType) return 3;
    return 2;
}

// Null entries are skipped, and a missing pack counts as nothing worn.
int EquipConst::GetHaveEquip(int type) {
    CORV_HOTFIX_HOOK(int, "__EquipConst__GetHaveEquip_Int32_Int32__Delegate", nullptr, type);
    const auto* worn = BuildEquipHooks::Worn();
    if (!worn) return 0;
    int count = 0;
    for (const auto& [id, e] : *worn)
        if (e && SubTypeOf(*e) == type) ++count;
    return count;
}

// The sub type plays no part: whatever piece has this ItemIndex occupies the position.
bool EquipConst::GetHaveEquipByPos(int pos) {
    CORV_HOTFIX_HOOK(bool, "__EquipConst__GetHaveEquipByPos_Int32_Boolean__Delegate", nullptr, pos);
    const auto* worn = BuildEquipHooks::Worn();
    if (!worn) return false;
    for (const auto& [id, e] : *worn)
        if (e && e->ItemIndex == pos) return true;
    return false;
}

// The first matching piece that scores below the new one ends the search. If none does, two
// matches still yield the lower-scored one, while a single match yields -1. With 80 and 60 worn, a
// score of 50 gives the index of the 60 piece; with only the 80 worn it gives -1.
int EquipConst::GetReplaceEquip(int score, int type) {
    CORV_HOTFIX_HOOK(int, "__EquipConst__GetReplaceEquip_Int32_Int32_Int32__Delegate", nullptr, score, type);
    const auto* worn = BuildEquipHooks::Worn();
    if (!worn) return -1;
    EquipmentItem* first = nullptr;
    EquipmentItem* last = nullptr;
    int firstScore = 0, lastScore = 0, seen = 0;
    for (const auto& [id, e] : *worn) {
        if (!e || SubTypeOf(*e) != type) continue;
        const int s = e->GetBaseEquipScore();
        if (seen++ == 0) {
            first = e.get();
            firstScore = s;
        } else {
            last = e.get();
            lastScore = s;
        }
        // Strictly below: a worn piece with an equal score is not taken here.
        if (s < score) return e->ItemIndex;
    }
    if (seen < 2 || !first || !last) return -1;
    // On equal scores the piece met first is chosen.
    return lastScore < firstScore ? last->ItemIndex : first->ItemIndex;
}

// With 70 and 71 taken and 72 free, the result is 72.
int EquipConst::getPartner() {
    CORV_HOTFIX_HOOK(int, "__EquipConst__getPartner_Int32__Delegate", nullptr);
    if (GetHaveEquip(V(ET::EQUIP_SUBTYPE_PET)) >= kPartnerSlots) {
        if (UIToolTipManager* tips = UIToolTipManager::Instance())
            tips->ShowPopTipMessage("伙伴格子已满！", PopTipMsgType::SYSMSG_TYPE_RB1, UIToolTipManager::TYPE_NONE, 0);
        return -1;
    }
    for (int pos = kPartnerFirstIndex; pos < kPartnerFirstIndex + kPartnerSlots; ++pos)
        if (!GetHaveEquipByPos(pos)) return pos;
    // Reached when all ten indexes are occupied but fewer than ten worn pieces have sub type 1800;
    // no tip is shown on this path.
    return -1;
}
