/*
 * Keeps the role's owned titles in step with the server's messages, answers queries on them, and
 * stores the per-role switch for automatic attribute points. The message handlers edit
 * _titleOwnedList, a map keyed by title id that the expiry sweep and the queries walk. Wearing,
 * taking off or losing a title also touches two lists outside this object: the display list in
 * AchivesData and achs of PlayerManager::characterInfo. Handlers that tell the UI post their event
 * last, so that listeners read the finished state. The functions at the end pass script calls on
 * to the current data object.
 */
#include "features/role/Pad_RoleInfoData.h"

#include <algorithm>
#include <string>

#include "common/CorvEventFrame/PostUi.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_title.h"
#include "engine/io/Settings.h"
#include "features/role/AchivesData.h"
#include "features/role/RoleInfo.h"
#include "engine/object/Object.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "net/CServicesPlayer.h"
#include "protocol/proto/role.pb.h"
#include "protocol/proto/role_records.pb.h"
#include "ui/GUIManager.h"
#include "ui/PadBagEvents.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"
#include "world/entity/PlayerManager.h"

namespace {

// The name must stay equal to the one Instance() asks for, since Instance() dereferences the
// result without a null check.
const PadDataManager::Registration<Pad_RoleInfoData> kRegistration("RoleInfoData");

// The title ids that the best-title query ranks.
constexpr int32_t kUpStepCategory = 3;

// A title built from a message counts as owned by the fact that the server sent it; state 1 means
// worn, any other state means not worn.
RoleTitleData FromMsg(const Com::Message::PlayerTitleMsg& m) {
    RoleTitleData d;
    d.TitleID = m.titleid();
    d.isOwned = true;
    d.isTakeOn = m.state() == 1;
    d.endTime = m.avoidtime();
    d.putOnTime = m.putontime();
    d.CreatTime = m.createtime();
    return d;
}

bool BagShown() {
    const GUIManager* gui = GUIManager::Instance();
    return gui && gui->pad_Bag && gui->pad_Bag->IsShow();
}

}  // namespace

Pad_RoleInfoData& Pad_RoleInfoData::Instance() {
    CORV_HOTFIX_HOOK(Pad_RoleInfoData&, "__Pad_RoleInfoData__get_Instance_Object__Delegate", nullptr);
    // The registry registers this class before main, so the field always holds one.
    return *PadDataManager::Get<Pad_RoleInfoData>("RoleInfoData");
}

// Merges and never removes: an owned title missing from the message stays in the map. Repeated ids
// are harmless, as the second one finds the entry the first one added.
void Pad_RoleInfoData::OnGetTitleData(const Com::Message::S_GET_TITLE_DATA& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_RoleInfoData__OnGetTitleData_S_GET_TITLE_DATA_Void__Delegate", this, msg);
    titleOpened = msg.titlecnt();
    for (const auto& t : msg.titlemsg()) {
        if (RoleTitleData* owned = _titleOwnedList.Find(t.titleid()))
            owned->isTakeOn = t.state() == 1;  // the times it has stay
        else
            _titleOwnedList.TryAdd(t.titleid(), FromMsg(t));
    }
    PostUi(PadBagEvents::OpenTitleChanged);
}

// Unlike OnGetTitleData this also renews the end and put-on times of owned titles; CreatTime keeps
// its value, and no event is posted.
void Pad_RoleInfoData::OnSynTitleData(const Com::Message::S_SYN_PLAYER_TITLE& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_RoleInfoData__OnSynTitleData_S_SYN_PLAYER_TITLE_Void__Delegate", this, msg);
    for (const auto& t : msg.titlemsg()) {
        if (RoleTitleData* owned = _titleOwnedList.Find(t.titleid())) {
            owned->isTakeOn = t.state() == 1;
            owned->endTime = t.avoidtime();
            owned->putOnTime = t.putontime();
        } else {
            _titleOwnedList.TryAdd(t.titleid(), FromMsg(t));
        }
    }
}

void Pad_RoleInfoData::SetNewTitleData(const Com::Message::S_GET_NEW_TITLE& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_RoleInfoData__SetNewTitleData_S_GET_NEW_TITLE_Void__Delegate", this, msg);
    const RoleTitleData title = FromMsg(msg.titlemsg());
    // An already owned title ends here, so the bag page is not opened and a waiting OnGetNewTitle
    // stays armed for the next title that is really new.
    if (!_titleOwnedList.TryAdd(title.TitleID, title)) return;
    if (BagShown() && PadHost::Linkfun) PadHost::Linkfun("openui_bag_3_0", PadConst::OpenUiType::OPENTYPE_DEFAULT);
    if (OnGetNewTitle) {
        // Moved out and cleared before the call, so the callback may set a new OnGetNewTitle
        // without having it wiped afterwards. The explicit nullptr is needed because a moved-from
        // std::function has an unspecified state.
        auto once = std::move(OnGetNewTitle);
        OnGetNewTitle = nullptr;
        once();
    }
}

void Pad_RoleInfoData::OnLoseTitle(int32_t titleid) {
    CORV_HOTFIX_HOOK(void, "__Pad_RoleInfoData__OnLoseTitle_Int32_Void__Delegate", this, titleid);
    if (const RoleTitleData* owned = _titleOwnedList.Find(titleid)) {
        AchivesData& achives = AchivesData::Instance();
        // Read before RemoveTitle below, which may change the list being searched.
        const bool listed =
            std::find(achives._actAchives.begin(), achives._actAchives.end(), titleid) != achives._actAchives.end();
        if (owned->isTakeOn) achives.RemoveTitle(titleid);
        // The entry that owned points to ends here, so isTakeOn has to be read before this line.
        _titleOwnedList.Remove(titleid);
        // A lost title must not stay over the head: the login list of worn titles drops it too,
        // and the plate is shown that list when the display list did not hold the title.
        if (RoleInfo* role = PlayerManager::characterInfo) {
            // The size from before the erase tells whether the title was really in the list;
            // without a change the plate is not pushed again.
            const size_t before = role->achs.size();
            std::erase(role->achs, titleid);
            if (role->achs.size() != before && !listed) AchivesData::PushToPlate(role->achs);
        }
    }
    PostUi(PadBagEvents::OpenTitleChanged);
}

// A non-zero errmsg or a title not in the map changes nothing, yet the event is still posted.
void Pad_RoleInfoData::SPutOnTitle(const Com::Message::S_PUT_ON_TITLE& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_RoleInfoData__SPutOnTitle_S_PUT_ON_TITLE_Void__Delegate", this, msg);
    RoleTitleData* owned = _titleOwnedList.Find(msg.titleid());
    if (owned && msg.errmsg() == 0) {
        owned->isTakeOn = true;
        owned->CreatTime = TimerManager::Main().GetServerSeconds();  // sorts first on the owned-title page
        AchivesData::Instance().AddTitle(msg.titleid());
        // Listed once: a second entry would survive the put-down and keep the title over the head.
        if (RoleInfo* role = PlayerManager::characterInfo;
            role && std::find(role->achs.begin(), role->achs.end(), msg.titleid()) == role->achs.end())
            role->achs.push_back(msg.titleid());
    }
    PostUi(PadBagEvents::OpenTitleChanged);
}

void Pad_RoleInfoData::SPutDownTitle(int32_t titleId) {
    CORV_HOTFIX_HOOK(void, "__Pad_RoleInfoData__SPutDownTitle_Int32_Void__Delegate", this, titleId);
    if (RoleTitleData* owned = _titleOwnedList.Find(titleId)) {
        owned->isTakeOn = false;
        AchivesData::Instance().RemoveTitle(titleId);
    }
    // Runs even when the title is not in the map, so a leftover id in the login list goes as well.
    if (RoleInfo* role = PlayerManager::characterInfo)
        if (auto it = std::find(role->achs.begin(), role->achs.end(), titleId); it != role->achs.end())
            role->achs.erase(it);
    PostUi(PadBagEvents::OpenTitleChanged);
}

void Pad_RoleInfoData::OnGetBuyTitleCnt(int32_t cnt) {
    CORV_HOTFIX_HOOK(void, "__Pad_RoleInfoData__OnGetBuyTitleCnt_Int32_Void__Delegate", this, cnt);
    titleOpened = cnt;
    PostUi(PadBagEvents::UpdateTitleCnt);
}

// Sends requests but leaves the map alone: a title still listed at the next sweep is asked for
// again.
void Pad_RoleInfoData::UpDateTitleEndTime() {
    CORV_HOTFIX_HOOK(void, "__Pad_RoleInfoData__UpDateTitleEndTime_Void__Delegate", this);
    if (_titleOwnedList.empty()) return;
    const int32_t now = TimerManager::Main().GetServerSeconds();
    // Ids first: a send must not run while the map is walked.
    std::vector<int32_t> ended;
    // A title ends in the very second of its end time: with endTime 1000, now 999 leaves 1 and it
    // stays, now 1000 leaves 0 and it is sent. The 64-bit subtraction cannot overflow.
    for (const auto& [id, t] : _titleOwnedList)
        if (t.endTime > 0 && int64_t(t.endTime) - now < 1) ended.push_back(t.TitleID);
    for (int32_t id : ended) CServicesPlayer::SendLoseTitle(id);
}

int32_t Pad_RoleInfoData::GetBestUpStepTitleId() const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_RoleInfoData__GetBestUpStepTitleId_Int32__Delegate", this);
    int32_t best = 0;
    const T_base_titleContainer* table = LoadConfigManager::TitleContainer;
    if (!table) return best;
    // Ranks by id alone, among rows of the wanted category: owning 301 and 305 of category 3 and
    // 400 of category 2 gives 305. Ids without a table row are skipped.
    for (const auto& [id, t] : _titleOwnedList) {
        const T_base_title* row = table->dict.Get(id);
        if (row && row->CATEGORY == kUpStepCategory && id > best) best = id;
    }
    return best;
}

int32_t Pad_RoleInfoData::GetNowShowTitleId() const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_RoleInfoData__GetNowShowTitleId_Int32__Delegate", this);
    for (const auto& [id, t] : _titleOwnedList)
        if (t.isTakeOn) return t.TitleID;
    return 0;
}

namespace {
// Built anew on each call, so the key follows the current role; without a role it is
// "AutoAddPointPrefab0".
std::string AutoAddPointKey() {
    const RoleInfo* role = PlayerManager::characterInfo;
    return "AutoAddPointPrefab" + std::to_string(role ? role->cid : 0);
}
}  // namespace

bool Pad_RoleInfoData::GetAutoAddPoinTog() {
    CORV_HOTFIX_HOOK(bool, "__Pad_RoleInfoData__GetAutoAddPoinTog_Boolean__Delegate", this);
    const std::string stored = engine::Settings::GetString(AutoAddPointKey());
    // The match is exact: any stored text other than "True" switches it off, while an empty result
    // leaves the field as it was.
    if (!stored.empty()) AutoAddAttTog = stored == "True";
    return AutoAddAttTog;
}

// Writes the setting and not AutoAddAttTog; the field takes the new value at the next
// GetAutoAddPoinTog, so read the switch through that getter.
void Pad_RoleInfoData::SetAutoAddPointTog(bool tog) {
    CORV_HOTFIX_HOOK(void, "__Pad_RoleInfoData__SetAutoAddPointTog_Boolean_Void__Delegate", this, tog);
    engine::Settings::SetString(AutoAddPointKey(), tog ? "True" : "False");
}

namespace {
// Nothing in the client asks for the best up-step title or the worn one: the hot-fix layer does,
// through the static-call door of the data's name.
class Pad_RoleInfoDataDoor : public engine::Object {};
// Fetches the object on every call, because the registry's object can be replaced during play.
int32_t ScriptGetBestUpStepTitleId() { return Pad_RoleInfoData::Instance().GetBestUpStepTitleId(); }
int32_t ScriptGetNowShowTitleId() { return Pad_RoleInfoData::Instance().GetNowShowTitleId(); }
// Which page sends the equipment level-up and develop requests, and when, is the scripts' as well.
void ScriptSendActiveMessage(int32_t step) { Pad_RoleInfoData::Instance().SendActiveMessage(step); }
void ScriptSendCultureMessage() { Pad_RoleInfoData::Instance().SendCultureMessage(); }
// No feature of the client starts the automatic point distribution: the scripts may.
void ScriptAutoAddPointWhenEqualCondition() { Pad_RoleInfoData::Instance().AutoAddPointWhenEqualCondition(); }
}  // namespace

// Scripts find these by their text names, so renaming a C++ function is free but changing a string
// here breaks its callers.
CORV_TYPE_NAMED(Pad_RoleInfoDataDoor, engine::Object, "Pad_RoleInfoData",
                engine::StaticMethod("GetBestUpStepTitleId", &ScriptGetBestUpStepTitleId),
                engine::StaticMethod("GetNowShowTitleId", &ScriptGetNowShowTitleId),
                engine::StaticMethod("SendActiveMessage", &ScriptSendActiveMessage),
                engine::StaticMethod("SendCultureMessage", &ScriptSendCultureMessage),
                engine::StaticMethod("AutoAddPointWhenEqualCondition", &ScriptAutoAddPointWhenEqualCondition));
