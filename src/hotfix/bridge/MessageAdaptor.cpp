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
        MonoClass* k = rt.FindClass(typeName_);
        MonoClass* base = rt.FindClass("NetSocket.Handler.IMessageHandler");
        if (!k || !base || !mono_class_is_subclass_of(k, base, false)) {
            engine::LogErrorF("script handler {}: no such NetSocket.Handler.IMessageHandler class", typeName_);
            return;
        }
        MonoMethod* build = rt.FindMethod(k, "buildMessage", 2);
        MonoMethod* act = rt.FindMethod(k, "action", 0);
        if (!build || !act) {
            engine::LogErrorF("script handler {}: no buildMessage/2 or action/0", typeName_);
            return;
        }
        try {
            GcHandle obj(rt.New(k));
            MonoArray* bytes = mono_array_new(rt.domain(), mono_get_byte_class(), payload_.size());
            if (!payload_.empty()) std::memcpy(mono_array_addr_with_size(bytes, 1, 0), payload_.data(), payload_.size());
            void* args[] = {bytes, &messageId_};
            rt.Invoke(build, obj.get(), args);
            rt.Invoke(act, obj.get(), nullptr);
        } catch (const std::exception& e) {
            engine::LogErrorF("script handler {}: {}", typeName_, e.what());
        }
    }

    std::string getMessageString() override { return typeName_ + " (script)"; }

private:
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
