// Script message handlers: the registry's script factory gives a handler that only copies
// the payload (the receive thread never enters the runtime); its action makes the script
// object, builds it from the copy and runs it, on the main thread.
#include <mono/metadata/appdomain.h>
#include <mono/metadata/class.h>
#include <mono/metadata/object.h>

#include <cstring>
#include <vector>

#include "engine/Log.h"
#include "net/IMessageHandler.h"
#include "net/MessageHandler.h"
#include "scripthost/ScriptRuntime.h"

namespace ILH::bridge {
namespace {

using scripthost::GcHandle;
using scripthost::ScriptRuntime;

struct IMessageHandlerAdapter {
    class Adaptor;
};

class IMessageHandlerAdapter::Adaptor final : public NetSocket::IMessageHandler {
public:
    explicit Adaptor(std::string typeName) : typeName_(std::move(typeName)) {}

    void buildMessage(std::span<const uint8_t> data, int32_t messageId) override {
        payload_.assign(data.begin(), data.end());
        messageId_ = messageId;
    }

    void action() override {
        if (!ScriptRuntime::OnScriptThread()) {
            engine::LogErrorF("script handler {}: action off the main thread", typeName_);
            return;
        }
        ScriptRuntime& rt = ScriptRuntime::Get();
        MonoClass* k = Built();
        if (!k) return;
        MonoMethod* act = rt.FindMethod(k, "action", 0);
        if (!act) {
            engine::LogErrorF("script handler {}: no buildMessage/2 or action/0", typeName_);
            return;
        }
        // A script exception passes to the caller, as a compiled handler's does: the frame
        // loop catches and logs it with its source.
        rt.Invoke(act, obj_.get(), nullptr);
    }

    // The script's own text on the main thread (empty when it gives none or no text); the
    // receive thread never enters the runtime, so there the log gets the class name.
    std::string getMessageString() override {
        if (!ScriptRuntime::OnScriptThread()) return typeName_ + " (script)";
        MonoClass* k = Built();
        if (!k) return {};
        MonoMethod* m = ScriptRuntime::Get().FindMethod(k, "getMessageString", 0);
        if (!m) return {};
        MonoObject* r = ScriptRuntime::Get().Invoke(m, obj_.get(), nullptr);
        if (!r || mono_object_get_class(r) != mono_get_string_class()) return {};
        return ScriptRuntime::FromMono(reinterpret_cast<MonoString*>(r));
    }

private:
    // The script object, made and built from the payload on the first main-thread need of it
    // (one object serves the text and the action); its class, or null (logged) when the class
    // or its buildMessage is missing or building failed.
    MonoClass* Built() {
        ScriptRuntime& rt = ScriptRuntime::Get();
        MonoClass* k = rt.FindClass(typeName_);
        MonoClass* base = rt.FindClass("NetSocket.Handler.IMessageHandler");
        if (!k || !base || !mono_class_is_subclass_of(k, base, false)) {
            engine::LogErrorF("script handler {}: no such NetSocket.Handler.IMessageHandler class", typeName_);
            return nullptr;
        }
        if (obj_) return k;
        if (builtFailed_) return nullptr;
        MonoMethod* build = rt.FindMethod(k, "buildMessage", 2);
        if (!build) {
            engine::LogErrorF("script handler {}: no buildMessage/2 or action/0", typeName_);
            builtFailed_ = true;
            return nullptr;
        }
        try {
            GcHandle obj(rt.New(k));
            MonoArray* bytes = mono_array_new(rt.domain(), mono_get_byte_class(), payload_.size());
            if (!payload_.empty()) std::memcpy(mono_array_addr_with_size(bytes, 1, 0), payload_.data(), payload_.size());
            void* args[] = {bytes, &messageId_};
            rt.Invoke(build, obj.get(), args);
            obj_ = std::move(obj);
            return k;
        } catch (const std::exception&) {
            // Not built again for the action after a failed text (or the other way round).
            builtFailed_ = true;
            throw;
        }
    }

    GcHandle obj_;
    bool builtFailed_ = false;
    std::string typeName_;
    std::vector<std::uint8_t> payload_;
    int32_t messageId_ = 0;
};

void NativeAdd(int32_t id, MonoString* type) { NetSocket::MessageHandler::AddMessageHandler(id, ScriptRuntime::FromMono(type)); }
void NativeRemove(int32_t id) { NetSocket::MessageHandler::RemoveMainMessageHandler(id); }

}  // namespace

void RegisterMessageAdaptor() {
    ScriptRuntime::AddInternalCall("MessageHandler::NativeAdd", reinterpret_cast<const void*>(&NativeAdd));
    ScriptRuntime::AddInternalCall("MessageHandler::NativeRemove", reinterpret_cast<const void*>(&NativeRemove));
    NetSocket::MessageHandler::SetScriptFactory(
        [](const std::string& type) -> std::unique_ptr<NetSocket::IMessageHandler> {
            return std::make_unique<IMessageHandlerAdapter::Adaptor>(type);
        });
}

}  // namespace ILH::bridge
