/*
 * Keeps the list of title ids the main player wears and hands the whole list to the head plate
 * after a change. Full title messages rebuild _actAchives, single calls add or remove one id, and
 * PushToPlate passes the result to the function held in RoleLinks. While _showAchTitle is false
 * the list still changes but is not pushed, so RefreshAchives has to be called once the flag is
 * turned on.
 */
#include "features/role/AchivesData.h"

#include <algorithm>

#include "engine/Log.h"
#include "features/role/RoleLinks.h"
#include "engine/object/Object.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "protocol/proto/role.pb.h"
#include "ui/PadDataManager.h"

namespace {
// Instance looks the object up by this same name, so the two strings must stay equal.
const PadDataManager::Registration<AchivesData> kRegistration("_achivesData");
}  // namespace

AchivesData& AchivesData::Instance() {
    CORV_HOTFIX_HOOK(AchivesData&, "__AchivesData__get_Instance_AchivesData__Delegate", nullptr);
    // The registry registers this class before main, so the field always holds one.
    return *PadDataManager::Get<AchivesData>("_achivesData");
}

void AchivesData::PushToPlate(const std::vector<int32_t>& ids) {
    CORV_HOTFIX_HOOK(void, "__AchivesData__PushToPlate_List_Void__Delegate", nullptr, ids);
    // With no function set in RoleLinks the push is dropped, and the list itself is unaffected.
    if (const auto& titles = RoleLinks::links().setMainPlayerTitles) titles(ids);
}

void AchivesData::InitAchives(const Com::Message::S_GET_TITLE_DATA& msg) {
    CORV_HOTFIX_HOOK(void, "__AchivesData__InitAchives_S_GET_TITLE_DATA_Void__Delegate", this, msg);
    if (!bFirst) {
        bFirst = true;
        return;
    }
    // This already pushes an empty list, so a message without titles can return below and still
    // leave the plate bare.
    ClearAchive();
    if (msg.titlemsg().empty()) return;
    for (const auto& t : msg.titlemsg())
        if (t.state() != 0) _actAchives.push_back(t.titleid());
    RefreshAchives();
}

void AchivesData::AddTitle(int32_t titleId) {
    CORV_HOTFIX_HOOK(void, "__AchivesData__AddTitle_Int32_Void__Delegate", this, titleId);
    // An id already worn is ignored, which keeps the list free of duplicates; RemoveAchive erases
    // only the first match and relies on that.
    if (std::find(_actAchives.begin(), _actAchives.end(), titleId) != _actAchives.end()) return;
    _actAchives.push_back(titleId);
    RefreshAchives();
}

void AchivesData::RemoveTitle(int32_t titleId) {
    CORV_HOTFIX_HOOK(void, "__AchivesData__RemoveTitle_Int32_Void__Delegate", this, titleId);
    RemoveAchive(titleId);
}

void AchivesData::RefreshAchives() {
    CORV_HOTFIX_HOOK(void, "__AchivesData__RefreshAchives_Void__Delegate", this);
    if (_showAchTitle) PushToPlate(_actAchives);
}

void AchivesData::AddAchive(int32_t achid) {
    CORV_HOTFIX_HOOK(void, "__AchivesData__AddAchive_Int32_Void__Delegate", this, achid);
    if (_showAchTitle) PushToPlate(_actAchives);
}

void AchivesData::RemoveAchive(int32_t achid) {
    CORV_HOTFIX_HOOK(void, "__AchivesData__RemoveAchive_Int32_Void__Delegate", this, achid);
    auto it = std::find(_actAchives.begin(), _actAchives.end(), achid);
    if (it == _actAchives.end()) return;
    _actAchives.erase(it);
    if (_showAchTitle) PushToPlate(_actAchives);
}

void AchivesData::ClearAchive() {
    CORV_HOTFIX_HOOK(void, "__AchivesData__ClearAchive_Void__Delegate", this);
    _actAchives.clear();
    if (_showAchTitle) PushToPlate(_actAchives);
}

namespace {
// Nothing in the client adds an achievement: the hot-fix layer does, through the static-call door
// of the data's name.
class AchivesDataDoor : public engine::Object {};
void ScriptAddAchive(int32_t achid) { AchivesData::Instance().AddAchive(achid); }
}  // namespace

// Scripts reach the method under the name "AchivesData", through a stand-alone door class that
// holds no data.
CORV_TYPE_NAMED(AchivesDataDoor, engine::Object, "AchivesData", engine::StaticMethod("AddAchive", &ScriptAddAchive));
