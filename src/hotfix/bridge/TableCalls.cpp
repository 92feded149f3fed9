// Config tables the start-up load does not build, built by script code from the bytes of their
// table files: by the table's own container (so the rows, key rules and refusals are those of
// the start-up load), its rows handed back as copies (Corv.TableRow) and the container dropped.
#include <mono/metadata/appdomain.h>
#include <mono/metadata/object.h>

#include <cstdint>
#include <cstring>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "config/ByteArray.h"
#include "config/TableRegistry.h"
#include "engine/Log.h"
#include "hotfix/bridge/CompiledViews.h"
#include "scripthost/ScriptRuntime.h"

namespace ILH::bridge {
namespace {

using scripthost::ScriptRuntime;

constexpr const char* kRowClass = "Corv.TableRow";

// Null (logged) when the table is unknown, has no container, or its bytes do not fit.
MonoArray* TableBuild(MonoString* table, MonoArray* bytes) {
    const std::string name = ScriptRuntime::FromMono(table);
    MonoArray* out = nullptr;
    MonoException* pending = TryForScript([&] {
        const config::TableInfo* info = config::FindTable(name);
        if (!info || !info->build || !info->rows) {
            engine::LogErrorF("ConfigTable.Build: no table container of the name \"{}\"", name);
            return;
        }
        std::vector<std::uint8_t> data(bytes ? mono_array_length(bytes) : 0);
        if (!data.empty()) std::memcpy(data.data(), mono_array_addr_with_size(bytes, 1, 0), data.size());
        std::shared_ptr<void> container;
        try {
            ByteArray view = ByteArray::View(data);
            container = info->build(view);
        } catch (const std::exception& e) {
            engine::LogErrorF("ConfigTable.Build {} refused: {}", info->desc->name, e.what());
            return;
        }
        std::vector<const void*> rows;
        info->rows(container.get(), rows);
        MonoClass* k = ScriptRuntime::Get().FindClass(kRowClass);
        if (!k) throw std::runtime_error(std::string("the bridge assembly has no ") + kRowClass);
        out = mono_array_new(ScriptRuntime::Get().domain(), k, rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i)
            mono_array_setref(out, i, ConfigRowToScript(*info->desc, rows[i], kRowClass));
    });
    RaiseForScript(pending);
    return out;
}

}  // namespace

void RegisterTableCalls() {
    ScriptRuntime::AddInternalCall("Corv.ConfigTable::NativeBuild", reinterpret_cast<const void*>(&TableBuild));
}

}  // namespace ILH::bridge
