#include "common/MsgProcesser.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "common/LoggerHelper.h"

std::string MsgProcesser::ShortTypeName(const std::type_info& t) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(t.name(), nullptr, nullptr, &status), std::free);
    std::string name = (status == 0 && d) ? d.get() : t.name();
    if (size_t lt = name.find('<'); lt != std::string::npos) name.resize(lt);
    if (size_t c = name.rfind("::"); c != std::string::npos) name.erase(0, c + 2);
    return name;
}

void MsgProcesser::LogNullRequest(uint32_t msgType) { Tavik::Util::LoggerHelper::Debug("msgType~~~~~~~~" + std::to_string(msgType)); }

std::unordered_map<uint32_t, MsgProcesser::Dispatch>& MsgProcesser::s_dispathes() {
    static std::unordered_map<uint32_t, Dispatch> table;
    return table;
}
