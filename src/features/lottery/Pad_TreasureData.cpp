/*
 * Joins the secret-treasure table with the server's act and info records into TrasureActs, which
 * holds one act per type. A full report replaces the records and rebuilds the acts; later award
 * and progress replies patch the stored items in place and post a UI message. GetSuitTimeAct picks
 * the running act by server time and remembers its type in _activeActId, which GetShowAct then
 * reads. So the choice must be refreshed, through CheckCanOpen for instance, before the shown act
 * or its red dots are read. The text methods at the end turn a treasure's condition and progress
 * into a display line.
 */
#include "features/lottery/Pad_TreasureData.h"

#include <algorithm>
#include <utility>

#include "common/CorvEventFrame/PostUi.h"
#include "common/DebugTrace.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/NumberFormat.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_jct.h"
#include "config/tables/T_base_realm.h"
#include "config/tables/T_base_secret_treasure.h"
#include "engine/Log.h"
#include "hotfix/Hook.h"
#include "protocol/proto/lucky_treasury.pb.h"
#include "ui/PadDataManager.h"
#include "ui/UIUtility.h"

namespace {
// The key must stay equal to the one Get() passes to PadDataManager, or the lookup will not find
// this object.
const PadDataManager::Registration<Pad_TreasureData> kTreasureRegistration("TreasureData");
// A new condition type above 28 needs this bound raised for IsFin as well as a case in Getlanbase;
// one without the other gives a treasure that never finishes or has no text.
constexpr int32_t kRankCondition = 7, kLastCondition = 28;
}  // namespace

t_player_secret_treasure::t_player_secret_treasure(const Com::Message::PlayerSecretTreasureMsg& msg)
    : ID(msg.id()),
      SECRET_TREASURE_TYPE(msg.secrettreasuretype()),
      SECRET_TREASURE_IDX(msg.secrettreasureidx()),
      START_TIME(msg.starttime()),
      END_TIME(msg.endtime()),
      SECRET_TREASURE_ALL(msg.secrettreasureall()) {}

t_player_secret_treasure_info::t_player_secret_treasure_info(const Com::Message::PlayerSecretTreasureInfoMsg& msg)
    : ID(msg.id()),
      SECRET_TREASURE_ID(msg.secrettreasureid()),
      SECRET_TREASURE_PAR(msg.secrettreasurepar()),
      SECRET_TREASURE_FLAG(msg.secrettreasureflag()) {}

// The rank type is tested first because 7 also lies inside 1 to 28, where the comparison runs the
// other way. With NeedValue 10 and Par 3, type 7 is finished while type 1 is not; with Par 0,
// neither is.
bool TreasureItem::IsFin() const {
    CORV_HOTFIX_HOOK(bool, "__TreasureItem__get_IsFin_Boolean__Delegate", this);
    if (NeedContidionType == kRankCondition) return Par != 0 && Par <= NeedValue;
    if (NeedContidionType >= 1 && NeedContidionType <= kLastCondition) return Par >= NeedValue;
    return false;
}

Pad_TreasureData::Pad_TreasureData(std::string padName, std::string padMemu)
    : PadData_base(std::move(padName), std::move(padMemu)) {}

Pad_TreasureData* Pad_TreasureData::Get() {
    CORV_HOTFIX_HOOK(Pad_TreasureData*, "__Pad_TreasureData__Get_Object__Delegate", nullptr);
    return PadDataManager::Get<Pad_TreasureData>("TreasureData");
}

void Pad_TreasureData::GetPlayerSerectTreasureRes(const Com::Message::S_GET_PLAYER_SECRET_TREASURE& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_TreasureData__GetPlayerSerectTreasureRes_S_GET_PLAYER_SECRET_TREASURE_Void__Delegate",
                     this, &msg);
    // Both record lists are replaced as a whole, so an act or treasure missing from the new report
    // disappears from the rebuilt acts too.
    treasures.clear();
    for (const auto& act : msg.playersecrettreasure()) treasures.emplace_back(act);
    treasure_infos.clear();
    for (const auto& info : msg.playersecrettreasureinfo()) treasure_infos.emplace_back(info);
    SetTreasureData(treasures, treasure_infos);
}

// The result points into the caller's vector and lives no longer than its elements. If an id
// occurs twice, the first record wins.
const t_player_secret_treasure_info* Pad_TreasureData::GetSuitTreasureInfo(
    const std::vector<t_player_secret_treasure_info>& infos, int32_t id) {
    CORV_HOTFIX_HOOK(const t_player_secret_treasure_info*,
                     "__Pad_TreasureData__GetSuitTreasureInfo_List_Int32_Object__Delegate", nullptr, infos, id);
    for (const auto& info : infos)
        if (info.SECRET_TREASURE_ID == id) return &info;
    return nullptr;
}

const t_player_secret_treasure* Pad_TreasureData::GetSuitTreasure(const std::vector<t_player_secret_treasure>& players,
                                                                  int32_t type, int32_t index) {
    CORV_HOTFIX_HOOK(const t_player_secret_treasure*,
                     "__Pad_TreasureData__GetSuitTreasure_List_Int32_Int32_Object__Delegate", nullptr, players, type,
                     index);
    // Type and index must both match, since the same index can occur under several types.
    for (const auto& p : players)
        if (p.SECRET_TREASURE_IDX == index && p.SECRET_TREASURE_TYPE == type) return &p;
    return nullptr;
}

TreasureItem Pad_TreasureData::GenerateTreasureItem(const t_player_secret_treasure_info& info,
                                                    const T_base_secret_treasure& row) {
    CORV_HOTFIX_HOOK(TreasureItem, "__Pad_TreasureData__GenerateTreasureItem_Object_Object_Object__Delegate", nullptr,
                     &info, &row);
    TreasureItem item;
    item.SerectId = row.ID;
    // The table counts places from 1, so MAP_IDX 1 becomes 0. CheckAllRedPoint uses this value as
    // the key of the treasure's red dot.
    item.MapIndex = row.MAP_IDX - 1;
    item.Items = UIUtility::GetRechargeInfo(row.REWARD_INFO);
    item.Par = info.SECRET_TREASURE_PAR;
    item.LinkFinStr = row.PARAM;
    item.NeedContidionType = row.PAR_TYPE;
    item.NeedValue = row.NEED_PAR;
    item.GetState = info.SECRET_TREASURE_FLAG;
    item.SpecialParm = row.NEED_PAR_S;
    return item;
}

std::optional<TrasureAct> Pad_TreasureData::GenerateTreasure(const std::vector<t_player_secret_treasure>& players,
                                                             const std::vector<t_player_secret_treasure_info>& infos,
                                                             const T_base_secret_treasure& row) {
    CORV_HOTFIX_HOOK(std::optional<TrasureAct>,
                     "__Pad_TreasureData__GenerateTreasure_List_List_Object_Object__Delegate", nullptr, players, infos,
                     &row);
    const t_player_secret_treasure_info* info = GetSuitTreasureInfo(infos, row.ID);
    const t_player_secret_treasure* act = GetSuitTreasure(players, row.TYPE, row.IDX);
    // A row makes an act only when the server reported both the treasure and the act of the row's
    // type and index. With either missing, the caller goes on and a later row of the type may make
    // the act.
    if (!info || !act) return std::nullopt;
    TrasureAct out;
    out.Type = row.TYPE;
    out.ActIndex = row.IDX;
    // This is the id of the server's act record, not the act type that keys TrasureActs.
    out.AllAwdId = act->ID;
    out.AllAwdState = act->SECRET_TREASURE_ALL;
    out.StarTm = act->START_TIME;
    out.EndTm = act->END_TIME;
    // The new act starts with this row's treasure, so a stored act never has an empty list;
    // SetTreasureData appends the rest.
    out.Treasures.push_back(GenerateTreasureItem(*info, row));
    return out;
}

bool Pad_TreasureData::HasSameActItem(const std::vector<TreasureItem>& items, int32_t id) {
    CORV_HOTFIX_HOOK(bool, "__Pad_TreasureData__HasSameActItem_List_Int32_Boolean__Delegate", nullptr, items, id);
    return std::any_of(items.begin(), items.end(), [id](const TreasureItem& t) { return t.SerectId == id; });
}

bool Pad_TreasureData::HasSameTypeAct(common::OrderedMap<int32_t, TrasureAct>& acts, const T_base_secret_treasure& row,
                                      TrasureAct*& act) {
    CORV_HOTFIX_HOOK(bool, "__Pad_TreasureData__HasSameTypeAct_Dictionary_T_base_secret_treasure_TrasureAct_Boolean__Delegate",
                     nullptr, &acts, &row, act);
    // The out pointer is written in both outcomes, and null means that no act of this type exists
    // yet. It points into the map's own entry, so the caller can append treasures through it.
    act = acts.empty() ? nullptr : acts.Find(row.TYPE);
    return act != nullptr;
}

void Pad_TreasureData::SetTreasureData(const std::vector<t_player_secret_treasure>& players,
                                       const std::vector<t_player_secret_treasure_info>& infos) {
    CORV_HOTFIX_HOOK(void, "__Pad_TreasureData__SetTreasureData_List_List_Void__Delegate", this, &players, &infos);
    // The old acts are destroyed here, and with them whatever GetShowAct or a UI message pointed
    // to. This comes before the table check, so without a table the acts are present but empty.
    TrasureActs.emplace();
    const auto* table = LoadConfigManager::TreasureContainer;
    if (!table) return;
    // Table order decides which row founds an act. Take rows 101, 102 and 103 of type 2 and index
    // 1, with records for 102 and 103 and for the act: 101 makes nothing, 102 makes act 2, and 103
    // is appended to it.
    for (const T_base_secret_treasure& row : table->list) {
        TrasureAct* act = nullptr;
        if (HasSameTypeAct(*TrasureActs, row, act) && act) {
            // Later rows of a type join the act its first matching row made, whatever their index.
            if (HasSameActItem(act->Treasures, row.ID)) continue;
            // A row the server has no record for is left out, so the red-dot checks compare the
            // claimed count with the reported treasures, not with the table rows.
            if (const t_player_secret_treasure_info* info = GetSuitTreasureInfo(infos, row.ID))
                act->Treasures.push_back(GenerateTreasureItem(*info, row));
        } else if (std::optional<TrasureAct> made = GenerateTreasure(players, infos, row)) {
            // Moving the act leaves its integer Type readable, so the key is right whichever
            // argument is evaluated first.
            TrasureActs->Set(made->Type, std::move(*made));
        }
    }
}

void Pad_TreasureData::GetSerectTreasureAwdRes(const Com::Message::S_GET_PLAYER_SECRET_TREASURE_AWD& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_TreasureData__GetSerectTreasureAwdRes_S_GET_PLAYER_SECRET_TREASURE_AWD_Void__Delegate",
                     this, &msg);
    if (!TrasureActs) return;
    for (auto& [type, act] : *TrasureActs) {
        // With tp 1 the reply names one treasure by id, searched through the acts; any other tp
        // means the whole award of the act with the reply's type.
        if (msg.tp() == 1) {
            for (TreasureItem& t : act.Treasures)
                if (t.SerectId == msg.id()) {
                    t.GetState = msg.flag();
                    // The message carries the address of the stored item, so the flag is written
                    // first. The pointer holds until the next full report rebuilds the acts.
                    PostUi<const TreasureItem*>(PadTreasureEvents::GetAwdRes, &t);
                    return;
                }
        } else if (act.Type == msg.type()) {
            act.AllAwdState = msg.flag();
            // No act travels with this message; a listener has to read the new AllAwdState from
            // this object.
            PostUi(PadTreasureEvents::GetAllAwdRes);
            return;
        }
    }
}

void Pad_TreasureData::GetSerectTreasureUpdateInfoRes(const Com::Message::S_CHANGE_PLAYER_SECRET_TREASURE_FLAG& msg) {
    CORV_HOTFIX_HOOK(
        void, "__Pad_TreasureData__GetSerectTreasureUpdateInfoRes_S_CHANGE_PLAYER_SECRET_TREASURE_FLAG_Void__Delegate",
        this, &msg);
    if (!TrasureActs) return;
    for (auto& [type, act] : *TrasureActs)
        for (TreasureItem& t : act.Treasures)
            if (t.SerectId == msg.id()) {
                // Only the progress is stored, because IsFin works out completion from Par on
                // demand. Red keeps its earlier values until CheckAllRedPoint runs again.
                t.Par = msg.par();
                PostUi<const TreasureItem*>(PadTreasureEvents::UpdateInfo, &t);
                return;
            }
}

void Pad_TreasureData::GetSuitTimeAct() {
    CORV_HOTFIX_HOOK(void, "__Pad_TreasureData__GetSuitTimeAct_Void__Delegate", this);
    // The clock gives milliseconds while the act windows are in seconds.
    GetSuitTimeActAt(TimerManager::Main().GetServerMilliseconds() / 1000);
}

void Pad_TreasureData::GetSuitTimeActAt(int64_t now) {
    CORV_HOTFIX_HOOK(void, "__Pad_TreasureData__GetSuitTimeActAt_Int64_Void__Delegate", this, now);
    if (!TrasureActs) return;
    // Cleared first, so an act that has ended does not stay selected. With windows 100 to 200 and
    // 150 to 300 made in that order, time 120 picks the first, 200 the second and 301 leaves 0.
    _activeActId = 0;
    // Of several running acts the last one made wins; both window ends count.
    for (const auto& [type, act] : *TrasureActs)
        if (act.StarTm <= now && now <= act.EndTm) _activeActId = act.Type;
}

bool Pad_TreasureData::CheckCanOpen() {
    CORV_HOTFIX_HOOK(bool, "__Pad_TreasureData__CheckCanOpen_Boolean__Delegate", this);
    // The check has a side effect: it refreshes _activeActId, so GetShowAct called after it sees
    // the current choice.
    GetSuitTimeAct();
    return _activeActId > 0;
}

TrasureAct* Pad_TreasureData::GetShowAct() {
    CORV_HOTFIX_HOOK(TrasureAct*, "__Pad_TreasureData__GetShowAct_Object__Delegate", this);
    if (_activeActId <= 0 || !TrasureActs) return nullptr;
    // The clock is not read here. After a rebuild the remembered type may be absent from the new
    // acts, so callers must handle null even when the id is positive.
    return TrasureActs->Find(_activeActId);
}

void Pad_TreasureData::CheckAllRedPoint() {
    CORV_HOTFIX_HOOK(void, "__Pad_TreasureData__CheckAllRedPoint_Void__Delegate", this);
    // Clearing before the act check leaves no dots behind once nothing is shown.
    Red.clear();
    const TrasureAct* act = GetShowAct();
    if (!act) return;
    size_t claimed = 0;
    for (const TreasureItem& t : act->Treasures) {
        Red[t.MapIndex] = t.IsFin() && !t.IsGetAwd();
        claimed += t.IsGetAwd() ? 1 : 0;
    }
    // The whole award lights up when every treasure is claimed and the award itself is not: 3 of 3
    // claimed with AllAwdState 0 gives true, 2 of 3 gives false. Its key 10 must stay free of
    // treasure places, since this write would replace such a dot.
    Red[kAllAwdRed] = claimed == act->Treasures.size() && act->AllAwdState == 0;
}

bool Pad_TreasureData::CheckSingleRed() {
    CORV_HOTFIX_HOOK(bool, "__Pad_TreasureData__CheckSingleRed_Boolean__Delegate", this);
    // Unlike CheckAllRedPoint, this refreshes the running act first. Its conditions must stay the
    // same as there, or the entry dot and the dots inside disagree.
    if (!CheckCanOpen()) return false;
    const TrasureAct* act = GetShowAct();
    if (!act) return false;
    size_t claimed = 0;
    for (const TreasureItem& t : act->Treasures) {
        if (t.IsFin() && !t.IsGetAwd()) return true;
        claimed += t.IsGetAwd() ? 1 : 0;
    }
    return claimed == act->Treasures.size() && act->AllAwdState == 0;
}

namespace treasuretext {

std::string Colour(int32_t a, int32_t b) { return UIUtility::GetColor(a, b); }
std::string Progress(const TreasureItem& t) {
    return Colour(t.Par, t.NeedValue) + std::to_string(t.Par) + "/" + std::to_string(t.NeedValue);
}
// SpecialParm as a number; none (logged) when it is not one.
std::optional<int32_t> Number(const TreasureItem& t) {
    const std::optional<int32_t> n = common::NumberFormat::ParseInt32(t.SpecialParm);
    if (!n) engine::LogError("TreasureItem " + std::to_string(t.SerectId) + ": \"" + t.SpecialParm + "\" is not a number");
    return n;
}

}  // namespace treasuretext

std::string TreasureItem::Getlanbase() const {
    CORV_HOTFIX_HOOK(std::string, "__TreasureItem__Getlanbase_String__Delegate", this);
    using namespace treasuretext;
    // The text key is built from the type number, so type 3 reads ConditonType3. The arguments
    // passed in each case below must fit that frame in number and order.
    const std::string frame = common::GameTexts::Language("PadTreasure", "ConditonType" + std::to_string(NeedContidionType));
    switch (NeedContidionType) {
        case 1: case 2: case 4: case 5: case 6: case 8: case 9: case 10: case 16: case 17: case 20: case 21: case 24:
        case 25: case 26: case 27:
            return DebugTrace::Printf(frame, Progress(*this));
        case 3: {
            const auto* realms = LoadConfigManager::RealmContainer;
            // Without the realm table the name is empty but the line is still built, unlike the
            // tower case, which gives up.
            const std::string name = realms ? realms->GetRealmName(NeedValue) : std::string();
            return DebugTrace::Printf(frame, Colour(Par, NeedValue) + name + "[-]");
        }
        // The colour arguments are swapped because a lower rank is better. For NeedValue 10, rank
        // 3 compares 10 with 3; rank 0, unranked, becomes 99999 so that it counts as not reached,
        // as in IsFin.
        case 7: return DebugTrace::Printf(frame, Colour(NeedValue, Par >= 1 ? Par : 99999) + std::to_string(NeedValue));
        case 11: case 22: case 23: {
            const std::optional<int32_t> pos = Number(*this);
            return pos ? DebugTrace::Printf(frame, GetPosStr(*pos), Progress(*this)) : "";
        }
        // SpecialParm serves as a text key here, so it need not be a number.
        case 12: return DebugTrace::Printf(frame, common::GameTexts::Language("TransfromName", SpecialParm), Progress(*this));
        case 13: {
            const auto* towers = LoadConfigManager::JctContainer;
            // NeedValue is both the tower row's key and the value that Par is coloured against;
            // the row supplies the step and floor to show.
            const T_base_jct* floor = towers ? towers->dict.Get(NeedValue) : nullptr;
            if (!floor) return "";
            const std::string tower = DebugTrace::Printf(common::GameTexts::Language("PadTreasure", "Tower"),
                                                         std::to_string(floor->STEP), std::to_string(floor->FLOOR));
            return DebugTrace::Printf(frame, Colour(Par, NeedValue) + tower);
        }
        case 14: return DebugTrace::Printf(frame, common::GameTexts::Language("MonsterName", SpecialParm), Progress(*this));
        // These frames get just the colour prefix and no numbers.
        case 15: case 19: return DebugTrace::Printf(frame, Colour(Par, NeedValue));
        case 18: return DebugTrace::Printf(frame, Colour(Par, NeedValue) + std::to_string(NeedValue), SpecialParm);
        case 28: {
            const std::optional<int32_t> n = Number(*this);
            return n ? DebugTrace::Printf(frame, Progress(*this), std::to_string(*n)) : "";
        }
        default: return "";
    }
}

std::string TreasureItem::GetPosStr(int pos) {
    CORV_HOTFIX_HOOK(std::string, "__TreasureItem__GetPosStr_Int32_String__Delegate", nullptr, pos);
    // Positions 2 and 17 share one name, and numbers not listed, such as 8 or 12, fall through to
    // the empty string.
    static constexpr std::pair<int, const char*> kNames[] = {
            {1, "RightWeapon"}, {2, "LeftWeapon"}, {3, "Bracers"}, {4, "Trousers"}, {5, "Shoes"},
            {6, "Tail"},        {7, "Earring"},    {9, "Ring"},    {10, "Bracelet"}, {11, "Helmet"},
            {13, "Wing"},       {14, "NeckLace"},  {17, "LeftWeapon"}, {18, "Pet"}, {110, "FightPet"}};
    for (const auto& [p, key] : kNames)
        if (p == pos) return common::GameTexts::Language("common", key);
    return "";
}
