#include "common/MsgProcesser.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "common/LoggerHelper.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"

std::string MsgProcesser::ShortTypeName(const std::type_info& t) {
    CORV_HOTFIX_HOOK(std::string, "__MsgProcesser__ShortTypeName_Object_String__Delegate", nullptr, t);
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(t.name(), nullptr, nullptr, &status), std::free);
    std::string name = (status == 0 && d) ? d.get() : t.name();
    if (size_t lt = name.find('<'); lt != std::string::npos) name.resize(lt);
    if (size_t c = name.rfind("::"); c != std::string::npos) name.erase(0, c + 2);
    return name;
}

void MsgProcesser::LogNullRequest(uint32_t msgType) {
    CORV_HOTFIX_HOOK(void, "__MsgProcesser__LogNullRequest_UInt32_Void__Delegate", nullptr, msgType);
    Tavik::Util::LoggerHelper::Debug("msgType~~~~~~~~" + std::to_string(msgType));
}

std::unordered_map<uint32_t, MsgProcesser::Dispatch>& MsgProcesser::s_dispathes() {
    using Result = std::unordered_map<uint32_t, MsgProcesser::Dispatch>&;
    CORV_HOTFIX_HOOK(Result, "__MsgProcesser__s_dispathes_Dictionary__Delegate", nullptr);
    static std::unordered_map<uint32_t, Dispatch> table;
    return table;
}

namespace {
// Only the downloaded scripts dispatch requests (nothing compiled calls the processor): a script's
// request is the scene object it hands over, broadcast under its type's name unless a handler
// is registered for the message type; none gives the debug line.
class MsgProcesserDoor : public engine::Object {};

void ProceedScriptRequest(int32_t msgType, engine::Ref<engine::GameObject> request) {
    MsgProcesser().ProceedMsg<engine::GameObject>(uint32_t(msgType), request.get());
}
}  // namespace

CORV_TYPE_NAMED(MsgProcesserDoor, engine::Object, "MsgProcesser", engine::StaticMethod("ProceedMsg", &ProceedScriptRequest));
