// The offline-award data's operations only the downloaded scripts call, and the role's
// undone-day records they read (this layer reads the role; the data's own layer does not).
#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/object/Object.h"
#include "engine/object/TypeRegistry.h"
#include "features/role/RoleRecords.h"
#include "features/welfare/OlAwardData.h"
#include "hotfix/PlainRecord.h"

namespace {

// What only the downloaded scripts call of the offline-award data: a static-call door of the
// type's name on the game data manager's instance. A reply the script hands over crosses as the
// message's bytes.
class OlAwardDataDoor : public engine::Object {};

OlAwardData* OlDoorData(const char* op) {
    OlAwardData* data = OlAwardData::Get();
    if (!data) engine::LogError(std::string("OlAwardData door: no offline award data for ") + op);
    return data;
}

template <class Msg>
bool OlDoorMessage(const std::vector<std::uint8_t>& bytes, const char* op, Msg& msg) {
    if (msg.ParseFromArray(bytes.data(), int(bytes.size()))) return true;
    engine::LogError(std::string("OlAwardData door: ") + op + " got bytes that are no " + msg.GetTypeName());
    return false;
}

void ScriptOffLineResResult(std::vector<std::uint8_t> bytes) {
    Com::Message::S_WELFARE_HALL_RESOURCE_INFO msg;
    if (!OlDoorMessage(bytes, "OffLineResResult", msg)) return;
    if (OlAwardData* data = OlDoorData("OffLineResResult")) data->OffLineResResult(msg);
}

void ScriptGetOffLineExpResult(std::vector<std::uint8_t> bytes) {
    Com::Message::S_WELFARE_HALL_OFFLINE_GETBACK msg;
    if (!OlDoorMessage(bytes, "GetOffLineExpResult", msg)) return;
    if (OlAwardData* data = OlDoorData("GetOffLineExpResult")) data->GetOffLineExpResult(msg);
}

// The day's record, or nothing (null for the script) without one.
std::any ScriptUndoData() {
    OlAwardData* data = OlDoorData("undo_data");
    const msg_data_lst* day = data ? data->undo_data() : nullptr;
    return day ? std::any(*day) : std::any();
}

bool ScriptHaveOnlineRwardCanReceive() {
    OlAwardData* data = OlDoorData("HaveOnlineRwardCanReceive");
    return data && data->HaveOnlineRwardCanReceive();
}

}  // namespace

CORV_TYPE_NAMED(OlAwardDataDoor, engine::Object, "OlAwardData",
                engine::StaticMethod("OffLineResResult", &ScriptOffLineResResult),
                engine::StaticMethod("GetOffLineExpResult", &ScriptGetOffLineExpResult),
                engine::StaticMethod("GetTimeDayString", &OlAwardData::GetTimeDayString),
                engine::StaticMethod("undo_data", &ScriptUndoData),
                engine::StaticMethod("HaveOnlineRwardCanReceive", &ScriptHaveOnlineRwardCanReceive));

CORV_PLAIN_RECORD(msg_can_get_lst, hotfix::RecordField("tp", &msg_can_get_lst::tp),
                  hotfix::RecordField("cnt", &msg_can_get_lst::cnt));
CORV_PLAIN_RECORD(msg_data_lst, hotfix::RecordField("day", &msg_data_lst::day),
                  hotfix::RecordField("can_get_lst", &msg_data_lst::can_get_lst));
