// The narration panel for script code: the script opens the panel by name through the panel
// loader, takes its Pad_BlackTalk from the panel object and calls Show with its lines, typing
// speed, pause, finish callback (a script Action, run once when the panel has faded out) and
// typing switch. Given to the bridge at start-up.
#include <mono/metadata/class.h>
#include <mono/metadata/object.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "hotfix/bridge/CompiledViews.h"
#include "hotfix/bridge/DelegateConversions.h"
#include "hotfix/bridge/SceneCalls.h"
#include "scripthost/ScriptRuntime.h"
#include "world/effects/timeline/Pad_BlackTalk.h"

namespace ILH::bridge {
namespace {

using scripthost::GcHandle;
using scripthost::ScriptRuntime;

Pad_BlackTalk* TalkOf(std::int64_t id) { return dynamic_cast<Pad_BlackTalk*>(UnpackObjectId(id)); }

std::int64_t TalkOfObject(std::int64_t go) {
    auto* g = dynamic_cast<engine::GameObject*>(UnpackObjectId(go));
    if (!g) return 0;
    engine::Ref<Pad_BlackTalk> pad = g->GetComponent<Pad_BlackTalk>();
    return pad ? PackObjectId(pad.get()) : 0;
}

void TalkShow(std::int64_t id, MonoArray* words, std::int32_t charsPerSecond, std::int32_t waitForTime,
              MonoObject* onFinished, MonoBoolean needType) {
    Pad_BlackTalk* p = TalkOf(id);
    if (!p) return;
    std::vector<std::string> lines;
    const std::size_t n = words ? mono_array_length(words) : 0;
    lines.reserve(n);
    for (std::size_t i = 0; i < n; ++i) lines.push_back(ScriptRuntime::FromMono(mono_array_get(words, MonoString*, i)));
    std::function<void()> done;
    if (onFinished) {
        // Kept until it has run (or the panel drops it); its shape is checked when it is called.
        auto kept = std::make_shared<GcHandle>(onFinished);
        done = [kept] {
            MonoObject* d = kept->get();
            MonoMethod* invoke = mono_get_delegate_invoke(mono_object_get_class(d));
            CheckDelegateShape(invoke, "System.Void", {});
            ScriptRuntime::Get().Invoke(invoke, d, nullptr);
        };
    }
    RaiseForScript(TryForScript(
        [&] { p->Show(std::move(lines), charsPerSecond, waitForTime, std::move(done), needType != 0); }));
}

void RegisterBlackTalkCalls() {
    auto add = [](const char* n, const void* f) { ScriptRuntime::AddInternalCall(n, f); };
    add("Pad_BlackTalk::NativeOf", reinterpret_cast<const void*>(&TalkOfObject));
    add("Pad_BlackTalk::NativeShow", reinterpret_cast<const void*>(&TalkShow));
}

[[maybe_unused]] const bool gBlackTalkProvided = (ProvideViewCalls(&RegisterBlackTalkCalls), true);

}  // namespace
}  // namespace ILH::bridge
