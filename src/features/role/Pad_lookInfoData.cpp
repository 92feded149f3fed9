/*
 * Serves requests to look at another player from a small cache, or asks the server and finishes
 * the request when the answer arrives. Both request overloads test the age of the cached entry
 * first; on a miss they send the request and leave one pending callback together with the player
 * id it waits for. The answer handler stores the data, trims the cache, asks for the player's
 * look, and only then runs the callbacks whose id matches. View models are built separately from a
 * cached answer, so a player must be cached before one can be had. Pointers and references to
 * cache entries point into a vector and last only until the next answer adds or erases an entry.
 */
#include "features/role/Pad_lookInfoData.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <string>

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_fighter_property.h"
#include "config/tables/T_base_item.h"
#include "engine/Log.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "net/CServicesPlayer.h"
#include "net/Connection.h"
#include "ui/FeaturePadCalls.h"
#include "ui/GUIManager.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"

namespace {

using namespace Com::Message;

// Constructed during static initialization, which is what lets Instance() dereference the lookup
// unchecked. The key must stay equal to the one used there.
const PadDataManager::Registration<Pad_lookInfoData> kRegistration("LookInfoData");

// This feature's requests: full info, shown in the player view.
constexpr int kInfoType = 1, kShowType = 1;
// The look request's requester code: the team data object hands the look to the player view.
constexpr int kFacadeFrom = 100;
// The callback overload reuses an answer this long.
constexpr int64_t kCallbackCD = 180;

using Getter = int32_t (PlayerFighterPropertyMsg::*)() const;
// Ties an attribute id to the message getter that supplies its value, so a new attribute needs
// just one more row in the table below.
struct AttField {
    int32_t id;
    Getter get;
};
// The ids have gaps and are searched, not used as indexes. Keep each id unique, since the first
// match wins.
constexpr AttField kAttFields[] = {
    {1, &PlayerFighterPropertyMsg::maxhp},          {2, &PlayerFighterPropertyMsg::maxmp},
    {3, &PlayerFighterPropertyMsg::atk},            {4, &PlayerFighterPropertyMsg::def},
    {5, &PlayerFighterPropertyMsg::matk},           {6, &PlayerFighterPropertyMsg::mdef},
    {7, &PlayerFighterPropertyMsg::hit},            {8, &PlayerFighterPropertyMsg::dodge},
    {17, &PlayerFighterPropertyMsg::dmgadd},        {18, &PlayerFighterPropertyMsg::extdmg},
    {19, &PlayerFighterPropertyMsg::dmgder},        {20, &PlayerFighterPropertyMsg::extdmgder},
    {60, &PlayerFighterPropertyMsg::yq},            {61, &PlayerFighterPropertyMsg::tz},
    {62, &PlayerFighterPropertyMsg::ld},            {63, &PlayerFighterPropertyMsg::sf},
    {64, &PlayerFighterPropertyMsg::movespeed},     {79, &PlayerFighterPropertyMsg::lucky},
    {85, &PlayerFighterPropertyMsg::critdmgadd},    {86, &PlayerFighterPropertyMsg::critdmgder},
    {106, &PlayerFighterPropertyMsg::jijiaatk},     {107, &PlayerFighterPropertyMsg::jijiadef},
    {111, &PlayerFighterPropertyMsg::deathblow},    {112, &PlayerFighterPropertyMsg::matk},
    {113, &PlayerFighterPropertyMsg::zl},           {114, &PlayerFighterPropertyMsg::atkspeed},
    {122, &PlayerFighterPropertyMsg::crit},         {127, &PlayerFighterPropertyMsg::critdef},
    {138, &PlayerFighterPropertyMsg::woodatk},      {139, &PlayerFighterPropertyMsg::wooddef},
    {145, &PlayerFighterPropertyMsg::armorvaluemax}, {146, &PlayerFighterPropertyMsg::armordef},
    {147, &PlayerFighterPropertyMsg::armorrecovery}, {148, &PlayerFighterPropertyMsg::armordamaged},
    {149, &PlayerFighterPropertyMsg::armorweak},    {150, &PlayerFighterPropertyMsg::armorabsorb},
    {154, &PlayerFighterPropertyMsg::woodlevel},    {184, &PlayerFighterPropertyMsg::absolutedodge},
    {185, &PlayerFighterPropertyMsg::strikeblow},   {186, &PlayerFighterPropertyMsg::toycollection},
    {224, &PlayerFighterPropertyMsg::targetdefderdef}, {225, &PlayerFighterPropertyMsg::heartblow},
};

// Whole server seconds.
int64_t Now() { return NetSocket::Connection::cur_server_tm() / 1000; }

// Stored less than seconds ago.
bool Fresh(const AllLookPlayerInfo& e, int64_t seconds) { return Now() - seconds < e.Time; }

// Clears the target first, so pairs left in a reused item can't mix with the new ones.
void CopyPairs(const google::protobuf::RepeatedPtrField<IntIntMapMsg>& from, std::vector<IntintMapMsg>& to) {
    to.clear();
    for (const auto& p : from) to.push_back({p.key(), p.value()});
}

// The handler captures no object and looks up the instance when the answer comes, because the
// registry may have renewed it meanwhile. A renewed object has no pending callbacks, so it just
// caches such an answer.
void AskServer(int32_t cid) {
    CServicesPlayer::SendShowPlayerInfo(cid, kInfoType, kShowType, [](const S_SHOW_PLAYER_INFO& msg) {
        Pad_lookInfoData::Instance().OnShowPlayerInfo(msg);
    });
}

}  // namespace

// Hands back every item the model holds. Copying is deleted, so each is released once; code that
// takes an item from the model must not use it after the model is gone.
LookPlayerInfo::~LookPlayerInfo() {
    for (auto& [id, item] : EquipmentPackIndexs) BagItemEntity::Release(item);
}

Pad_lookInfoData& Pad_lookInfoData::Instance() {
    CORV_HOTFIX_HOOK(Pad_lookInfoData&, "__Pad_lookInfoData__get_Instance_Object__Delegate", nullptr);
    // The registry registers this class before main, so the field always holds one.
    return *PadDataManager::Get<Pad_lookInfoData>("LookInfoData");
}

// Linear search, cheap because the cache is kept to kMaxCachedPlayers entries. Use the returned
// pointer at once and look it up again after anything that may store an answer.
const AllLookPlayerInfo* Pad_lookInfoData::Cached(int32_t cid) const {
    CORV_HOTFIX_HOOK(const AllLookPlayerInfo*, "__Pad_lookInfoData__Cached_Int32_AllLookPlayerInfo__Delegate", this,
                     cid);
    for (const auto& [id, entry] : PlayerInfoDictionary)
        if (id == cid) return &entry;
    return nullptr;
}

void Pad_lookInfoData::GetPlayerInfoByCid(int32_t cid, bool needcallback) {
    CORV_HOTFIX_HOOK(void, "__Pad_lookInfoData__GetPlayerInfoByCid_Int32_Boolean_Void__Delegate", this, cid,
                     needcallback);
    // Dropped even when the cache can serve this call; otherwise a late answer to an earlier
    // request would open its player over the one chosen now.
    BackCallFun = nullptr;
    // The age test is strict and in whole seconds: an entry stored at 1000 with a limit of 5 is
    // reused at 1004 (999 < 1000) but asked for again at 1005.
    if (const AllLookPlayerInfo* e = Cached(cid); e && Fresh(*e, _lookPlayerCD)) {
        SendPlayerInfo(cid, needcallback);
        return;
    }
    AskServer(cid);
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->SetToolTipsHide();
    backCallCid_ = cid;
    BackCallFun = [cid, needcallback] { Pad_lookInfoData::Instance().SendPlayerInfo(cid, needcallback); };
}

void Pad_lookInfoData::GetPlayerInfoByCid(int32_t cid, std::function<void(const AllLookPlayerInfo&)> callback) {
    CORV_HOTFIX_HOOK(void, "__Pad_lookInfoData__GetPlayerInfoByCid_Int32_Action_Void__Delegate", this, cid, callback);
    if (const AllLookPlayerInfo* e = Cached(cid); e && Fresh(*e, kCallbackCD)) {
        // The callback gets a reference into the cache, so it must copy what it wants to keep.
        if (callback) callback(*e);
        return;
    }
    AskServer(cid);
    // There is one waiting slot: a second miss before the answer replaces the earlier callback,
    // which is then not called. A call served from the cache leaves the slot alone.
    backCallHasParamCid_ = cid;
    BackCallHasParamFun = std::move(callback);
}

void Pad_lookInfoData::SendPlayerInfo(int32_t cid, bool needcallback) {
    CORV_HOTFIX_HOOK(void, "__Pad_lookInfoData__SendPlayerInfo_Int32_Boolean_Void__Delegate", this, cid, needcallback);
    if (!Cached(cid)) return;
    // The way back rides as a last segment of its own, so the player id stays a plain number.
    std::string link = "openui_lookinfo_0_" + std::to_string(cid);
    if (needcallback) link += "_needback";
    if (PadHost::Linkfun)
        PadHost::Linkfun(link, PadConst::OpenUiType::OPENTYPE_DEFAULT);
    else
        engine::LogWarningF("{}: no text-link dispatcher, the player view stays closed", link);
}

// Runs for each answer, whether or not a callback still waits for it, so the cache is filled even
// by answers nobody waits for any more.
void Pad_lookInfoData::OnShowPlayerInfo(const S_SHOW_PLAYER_INFO& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_lookInfoData__OnShowPlayerInfo_S_SHOW_PLAYER_INFO_Void__Delegate", this, msg);
    const int32_t id = msg.playermsg().playerid();
    const int64_t now = Now();
    auto it = std::find_if(PlayerInfoDictionary.begin(), PlayerInfoDictionary.end(),
                           [id](const auto& e) { return e.first == id; });
    if (it != PlayerInfoDictionary.end()) {
        // Refreshing in place doesn't change the size, so no entry is evicted on this path.
        it->second.Info = msg;
        it->second.Time = now;
    } else {
        AllLookPlayerInfo entry;
        entry.Info = msg;
        entry.Time = now;
        PlayerInfoDictionary.emplace_back(id, std::move(entry));
    }
    // The player stored longest ago goes; the one just stored never does.
    if (PlayerInfoDictionary.size() > kMaxCachedPlayers) {
        // Position decides, not Time: a refreshed entry keeps its place and can still be the next
        // to go. When a 16th player is appended, the front entry is erased and 15 remain. The
        // erase invalidates the iterator found above, so the entry is looked up afresh below.
        auto victim = PlayerInfoDictionary.begin()->first != id ? PlayerInfoDictionary.begin()
                                                                 : std::prev(PlayerInfoDictionary.end());
        PlayerInfoDictionary.erase(victim);
    }

    CachePlayerList.assign(1, id);
    CServicesPlayer::SendSelectPlayerFacade(CachePlayerList, kFacadeFrom);

    // Each callback belongs to the player its call asked for: an answer about someone else
    // (an earlier request still under way) leaves it waiting for its own answer.
    if (BackCallFun && backCallCid_ == id) {
        // Moved out and cleared before the call, so the callback can start a new request and set
        // the slot again without destroying the function that is running or having its new value
        // wiped. Example: after asking for 7 and then 9, the answer for 7 is cached but opens
        // nothing; the answer for 9 opens the view.
        auto open = std::move(BackCallFun);
        BackCallFun = nullptr;
        open();
    }
    if (BackCallHasParamFun && backCallHasParamCid_ == id) {
        auto deliver = std::move(BackCallHasParamFun);
        BackCallHasParamFun = nullptr;
        if (const AllLookPlayerInfo* e = Cached(id)) deliver(*e);
    }

    if (GUIManager* gui = GUIManager::Instance(); gui && gui->_pad_lookinfo)
        if (auto* view = dynamic_cast<LookInfoCalls*>(gui->_pad_lookinfo.get())) view->TryRefreshModel(id);
}

std::unique_ptr<LookPlayerInfo> Pad_lookInfoData::GetCurQueryPlayerCid(int32_t cid) const {
    using Result = std::unique_ptr<LookPlayerInfo>;
    CORV_HOTFIX_HOOK(Result, "__Pad_lookInfoData__GetCurQueryPlayerCid_Int32_LookPlayerInfo__Delegate", this, cid);
    const AllLookPlayerInfo* e = Cached(cid);
    if (!e) return nullptr;
    // Items go straight into the model, whose destructor releases them. Info is copied too, so the
    // model stays valid after its cache entry is replaced or evicted.
    auto model = std::make_unique<LookPlayerInfo>();
    model->EquipmentPosInfo = SetEquipmentPosInfo(e->Info.playerfacademsg().playerposinfomsglist());
    model->EquipmentPackIndexs = SetEquipmentData(e->Info.backpacklist());
    model->BaseAttDic = GetAtt(true, e->Info.fighterproperty());
    model->SecondAttDic = GetAtt(false, e->Info.fighterproperty());
    model->Info = e->Info;
    return model;
}

Pad_lookInfoData::PosInfoMap Pad_lookInfoData::SetEquipmentPosInfo(
    const google::protobuf::RepeatedPtrField<playerPosInfoMsg>& list) {
    CORV_HOTFIX_HOOK(Pad_lookInfoData::PosInfoMap, "__Pad_lookInfoData__SetEquipmentPosInfo_List_Dictionary__Delegate",
                     nullptr, list);
    PosInfoMap out;
    for (const auto& rec : list) out.Set(rec.pos(), rec);
    return out;
}

Pad_lookInfoData::EquipmentMap Pad_lookInfoData::SetEquipmentData(
    const google::protobuf::RepeatedPtrField<PlayerBackpackMsg>& list) {
    CORV_HOTFIX_HOOK(Pad_lookInfoData::EquipmentMap, "__Pad_lookInfoData__SetEquipmentData_List_Dictionary__Delegate",
                     nullptr, list);
    EquipmentMap out;
    for (const auto& rec : list) {
        const T_base_item* row = LoadConfigManager::GetItemBaseConfig(std::to_string(rec.itemid()));
        // Both tests come before the item is created: an item that the map then refused would have
        // no owner to release it.
        if (!row || out.ContainsKey(rec.playerbackpackid())) continue;
        // The cast is unchecked, so it relies on this item type yielding an EquipmentItem.
        auto item = std::static_pointer_cast<EquipmentItem>(BagItem::Create(BagItemType::Equement, rec.itemid()));
        item->ItemConfig = row;
        item->UseNum = row->ITEM_TIMES;
        item->PlayerBackpackID = rec.playerbackpackid();
        item->PlayerID = rec.playerid();
        item->ItemId = rec.itemid();
        item->PetId = rec.newpetid();
        item->ItemIndex = rec.itemindex();
        item->Num = rec.num();
        item->IsBinding = rec.isbinding() != 0;
        item->StrongLevel = rec.stronglevel();
        item->AvoidTime = rec.avoidtime();
        item->HuanCaiId = rec.huancaiid();
        CopyPairs(rec.ghuapromsg(), item->gHuaProMsg);
        CopyPairs(rec.ghuapremsg(), item->gHuaProPreMsg);
        CopyPairs(rec.addpromapmsg(), item->addProMapMsg);
        item->UseMapid = rec.wabaomap();
        item->UsePosX = rec.wabaoposx();
        item->UsePosY = rec.wabaoposy();
        item->posType = PositionType::LookInfo;
        out.TryAdd(rec.playerbackpackid(), item);
    }
    return out;
}

Pad_lookInfoData::AttMap Pad_lookInfoData::GetAtt(bool isBase, const PlayerFighterPropertyMsg& fighterProperty) {
    CORV_HOTFIX_HOOK(Pad_lookInfoData::AttMap,
                     "__Pad_lookInfoData__GetAtt_Boolean_PlayerFighterPropertyMsg_Dictionary__Delegate", nullptr,
                     isBase, fighterProperty);
    AttMap out;
    const T_base_fighter_propertyContainer* table = LoadConfigManager::FighterPropertyContainer;
    if (!table) return out;
    // Both arms are converted to one span type, so lists of different lengths can share the loop.
    const std::span<const int32_t> ids = isBase ? std::span<const int32_t>(RoleInfoConst::BASE_ATT) : std::span<const int32_t>(RoleInfoConst::SECOND_BASE_ATT);
    // List ids pick the table rows, but results are keyed by the row's TYPE. Ids without a row are
    // left out, while a TYPE without a message field is still stored, as 0. Values become float,
    // exact up to 16777216; 16777217 would turn into 16777216.
    for (int32_t id : ids)
        if (const T_base_fighter_property* row = table->dict.Get(std::to_string(id)))
            out.Set(row->TYPE, float(GetAttById(row->TYPE, fighterProperty)));
    return out;
}

int32_t Pad_lookInfoData::GetAttById(int32_t id, const PlayerFighterPropertyMsg& fighterProperty) {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_lookInfoData__GetAttById_Int32_PlayerFighterPropertyMsg_Int32__Delegate", nullptr,
                     id, fighterProperty);
    // Id 17 yields dmgadd; id 9 has no row and falls through to 0, which callers can't tell from a
    // real value of 0.
    for (const AttField& f : kAttFields)
        if (f.id == id) return (fighterProperty.*f.get)();
    return 0;
}
