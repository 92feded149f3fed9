// The head display for script code: its hp callback takes a script Action<HeadTextDisplay>,
// and the script class reads and sets the bars and adds pop messages through the component's
// table id (a display that is gone answers as "not there"). Given to the bridge at start-up.
#include <mono/metadata/class.h>
#include <mono/metadata/object.h>

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include "hotfix/bridge/CompiledViews.h"
#include "hotfix/bridge/DelegateConversions.h"
#include "hotfix/bridge/SceneCalls.h"
#include "scripthost/ScriptRuntime.h"
#include "world/effects/headwords/HeadTextDisplay.h"

namespace ILH::bridge {
namespace {

using scripthost::GcHandle;
using scripthost::ScriptRuntime;

HeadTextDisplay* HeadOf(std::int64_t id) { return dynamic_cast<HeadTextDisplay*>(UnpackObjectId(id)); }

MonoBoolean HeadGet(std::int64_t id, std::int32_t which) {
    HeadTextDisplay* h = HeadOf(id);
    return h && (which == 0 ? h->HpEnable() : h->HDEnable());
}
void HeadSet(std::int64_t id, std::int32_t which, MonoBoolean on) {
    HeadTextDisplay* h = HeadOf(id);
    if (!h) return;
    RaiseForScript(TryForScript([&] { which == 0 ? h->SetHpEnable(on != 0) : h->SetHDEnable(on != 0); }));
}
void HeadText(std::int64_t id, std::int32_t which, MonoString* text) {
    HeadTextDisplay* h = HeadOf(id);
    if (!h) return;
    RaiseForScript(TryForScript([&] {
        const std::string t = ScriptRuntime::FromMono(text);
        which == 0 ? h->UpdateHpPlusLab(t) : h->AddPopMsg(t);
    }));
}

void RegisterHeadCalls() {
    auto add = [](const char* n, const void* f) { ScriptRuntime::AddInternalCall(n, f); };
    add("HeadTextDisplay::NativeGet", reinterpret_cast<const void*>(&HeadGet));
    add("HeadTextDisplay::NativeSet", reinterpret_cast<const void*>(&HeadSet));
    add("HeadTextDisplay::NativeText", reinterpret_cast<const void*>(&HeadText));
}

using OnUpdateHp = decltype(HeadTextDisplay::onUpdateHp);

// Like the bridge's own conversions: the delegate is kept, its shape checked when it is called.
std::any ConvertOnUpdateHp(MonoObject* del) {
    auto kept = std::make_shared<GcHandle>(del);
    OnUpdateHp f = [kept](HeadTextDisplay& h) {
        MonoObject* d = kept->get();
        MonoMethod* invoke = mono_get_delegate_invoke(mono_object_get_class(d));
        CheckDelegateShape(invoke, "System.Void", {"HeadTextDisplay"});
        void* argv[] = {ComponentHandleToScript("HeadTextDisplay", h)};
        ScriptRuntime::Get().Invoke(invoke, d, argv);
    };
    return f;
}

[[maybe_unused]] const bool gProvided =
    (ProvideDelegateConversion("HeadTextDisplay.OnUpdateHp", typeid(OnUpdateHp), &ConvertOnUpdateHp),
     ProvideViewCalls(&RegisterHeadCalls), true);

}  // namespace
}  // namespace ILH::bridge
