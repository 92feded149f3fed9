#pragma once
// Script objects as protocol messages: the interface compiled code holds a script message
// as, the table-driven wrapper base and the message wrapper, and the encoding both ways.
#include <atomic>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "scripthost/ScriptRuntime.h"

namespace google::protobuf::io {
class CodedInputStream;
class CodedOutputStream;
}  // namespace google::protobuf::io

namespace Corv::Proto {

// A protocol message read from and written to the coded streams (a script message's wrapper).
class IMessage {
public:
    virtual ~IMessage() = default;
    virtual void MergeFrom(google::protobuf::io::CodedInputStream& input) = 0;
    virtual void WriteTo(google::protobuf::io::CodedOutputStream& output) = 0;
    virtual int CalculateSize() = 0;
};

}  // namespace Corv::Proto

namespace ILH::bridge {

class AdaptHelper {
public:
    struct AdaptMethod {
        std::string Name;
        int ParamCount = 0;
        MonoMethod* Method = nullptr;  // empty until resolved
    };
    // The script method (own class and script bases); throws ScriptException "can't find
    // the method: ..." when there is none (nothing is kept, so the next call asks again).
    static MonoMethod* GetMethod(MonoClass* scriptClass, AdaptMethod& m);
};

// The base of table-driven wrappers: the method table is made on the first call.
class MyAdaptor {
public:
    MyAdaptor(MonoObject* instance, MonoClass* scriptClass);
    virtual ~MyAdaptor();
    MonoObject* Instance() const { return instance_.get(); }
    MonoClass* ScriptClass() const { return class_; }

protected:
    virtual std::vector<AdaptHelper::AdaptMethod> GetAdaptMethods() const = 0;
    MonoObject* Invoke(std::size_t index, void** args);

private:
    scripthost::GcHandle instance_;
    MonoClass* class_;
    std::vector<AdaptHelper::AdaptMethod> methods_;
    bool methodsMade_ = false;
};

class Adapt_IMessage {
public:
    // Wrappers made and finalised (their difference: those alive).
    static inline std::atomic<int> ctorCnt{0};
    static inline std::atomic<int> dtorCnt{0};

    class Adaptor final : public MyAdaptor, public Corv::Proto::IMessage {
    public:
        Adaptor(MonoObject* instance, MonoClass* scriptClass);
        ~Adaptor() override;
        void MergeFrom(google::protobuf::io::CodedInputStream& input) override;
        void WriteTo(google::protobuf::io::CodedOutputStream& output) override;
        int CalculateSize() override;

    protected:
        std::vector<AdaptHelper::AdaptMethod> GetAdaptMethods() const override;
    };
};

// The encoded bytes of a message; throws when WriteTo writes another size than CalculateSize
// gave (the frame's length would lie).
std::vector<std::uint8_t> EncodeMessage(Corv::Proto::IMessage& msg);
// Reads the bytes into the message; throws on damaged input.
void DecodeMessage(Corv::Proto::IMessage& msg, std::span<const std::uint8_t> data);

void RegisterProtoAdaptor();

}  // namespace ILH::bridge
