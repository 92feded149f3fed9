// Script protocol messages: Corv.Proto.IMessage classes wrapped as the client's message
// interface, read and written over the client's coded streams, and sent on the game
// connection by name.
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <google/protobuf/wire_format_lite.h>
#include <mono/metadata/appdomain.h>
#include <mono/metadata/class.h>
#include <mono/metadata/exception.h>
#include <mono/metadata/image.h>
#include <mono/metadata/object.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <stdexcept>

#include "engine/Log.h"
#include "hotfix/bridge/Backend.h"
#include "hotfix/bridge/MessageAdaptors.h"
#include "net/NetworkManager.h"

namespace ILH::bridge {
namespace {

using google::protobuf::io::CodedInputStream;
using google::protobuf::io::CodedOutputStream;
using scripthost::ScriptException;
using scripthost::ScriptRuntime;

// Why the last internal call failed; raised into script code once no C++ object of the call
// is alive (raising unwinds past them).
thread_local std::string tError;
// How deep the message being read is nested.
thread_local int tDepth = 0;

// Raises tError as an InvalidOperationException and does not return. The jump skips C++
// destructors, so a caller may hold nothing but plain values here. That is why work with strings,
// vectors or wrappers sits in helpers such as Merge and Encode, which return false after their
// locals are gone and leave the raise to the Native function.
[[noreturn]] void RaisePending() {
    MonoException* e = mono_get_exception_invalid_operation(tError.c_str());
    mono_raise_exception(e);
    __builtin_unreachable();
}

// A script-side stream object over a native stream, valid for one call: its pointer is
// cleared when the call returns (a script that keeps the stream then gets ObjectDisposed).
class StreamLease {
public:
    StreamLease(const char* className, void* stream) {
        ScriptRuntime& rt = ScriptRuntime::Get();
        MonoClass* k = rt.FindClass(className);
        // Throwing here leaves nothing to clear: the destructor does not run for an object whose
        // constructor failed.
        if (!k) throw std::runtime_error(std::string("bridge lacks ") + className);
        field_ = mono_class_get_field_from_name(k, "ptr");
        // mono_object_new runs no script constructor, so the ptr field written next is what makes
        // the object usable.
        obj_ = scripthost::GcHandle(mono_object_new(rt.domain(), k));
        mono_field_set_value(obj_.get(), field_, &stream);
    }
    // Runs as well when the script method throws. The native stream is a local of EncodeMessage or
    // DecodeMessage, so a pointer left in a kept object would dangle.
    ~StreamLease() {
        void* none = nullptr;
        mono_field_set_value(obj_.get(), field_, &none);
    }
    MonoObject* get() const { return obj_.get(); }

private:
    scripthost::GcHandle obj_;
    MonoClassField* field_ = nullptr;
};

// A class counts as compiled when it comes from the bridge assembly's image; a null class does
// not.
bool FromBridge(MonoClass* k) { return k && mono_class_get_image(k) == ScriptRuntime::Get().BridgeImage(); }

// The first compiled base of a script class, else its first compiled interface, else "".
std::string CompiledBaseName(MonoClass* k) {
    // Climbs from the parent, so the nearest compiled base wins over one further up.
    for (MonoClass* c = mono_class_get_parent(k); c; c = mono_class_get_parent(c))
        if (FromBridge(c)) return ScriptRuntime::ClassFullName(c);
    // Starts at the class itself, as Mono lists for each class the interfaces that class declares,
    // and one declared on a parent is found on the way up. The iterator must be null again for
    // each class.
    for (MonoClass* c = k; c; c = mono_class_get_parent(c)) {
        void* iter = nullptr;
        while (MonoClass* i = mono_class_get_interfaces(c, &iter))
            if (FromBridge(i)) return ScriptRuntime::ClassFullName(i);
    }
    return {};
}

MonoClass* MessageInterface() { return ScriptRuntime::Get().FindClass("Corv.Proto.IMessage"); }

// The wrapper of a script message object; throws when it is none.
std::unique_ptr<Adapt_IMessage::Adaptor> Wrap(MonoObject* msg) {
    if (!msg) throw std::invalid_argument("no message");
    MonoClass* k = mono_object_get_class(msg);
    MonoClass* iface = MessageInterface();
    if (!iface || !mono_class_is_assignable_from(iface, k))
        throw std::invalid_argument(ScriptRuntime::ClassFullName(k) + " is no Corv.Proto.IMessage");
    // Each call gets a wrapper of its own, so its method table starts empty and is filled on its
    // first Invoke.
    return std::make_unique<Adapt_IMessage::Adaptor>(msg, k);
}

// Copies the bytes out, so the result does not depend on the script's array staying in place. Null
// and empty arrays both give an empty vector. The element size of 1 means the array must be a byte
// array.
std::vector<std::uint8_t> BytesOf(MonoArray* a) {
    std::vector<std::uint8_t> v;
    if (!a) return v;
    v.resize(mono_array_length(a));
    if (!v.empty()) std::memcpy(v.data(), mono_array_addr_with_size(a, 1, 0), v.size());
    return v;
}

// An empty span gives an array of length 0, not null.
MonoArray* ToArray(std::span<const std::uint8_t> b) {
    MonoArray* a = mono_array_new(ScriptRuntime::Get().domain(), mono_get_byte_class(), b.size());
    if (!b.empty()) std::memcpy(mono_array_addr_with_size(a, 1, 0), b.data(), b.size());
    return a;
}

// --- Corv.Proto.CodedInputStream ---

CodedInputStream* In(void* s) { return static_cast<CodedInputStream*>(s); }

// The pointer must be one that a StreamLease has put into the script's stream and not yet cleared.
// ReadTag gives 0 at the end of the input and also for a tag it cannot read.
std::uint32_t NativeReadTag(void* s) { return In(s)->ReadTag(); }
// Depends on the limit DecodeMessage sets: without one BytesUntilLimit gives -1 and this would
// never be true. For a message of 10 bytes it counts down from 10 and reaches 0 after the last
// byte.
MonoBoolean NativeAtEnd(void* s) { return In(s)->BytesUntilLimit() == 0; }
std::int64_t NativeReadVarint(void* s) {
    std::uint64_t v = 0;
    if (!In(s)->ReadVarint64(&v)) {
        tError = "damaged message: bad varint";
        RaisePending();
    }
    // The 64 bits are handed over unchanged, so a varint with all of them set arrives as -1;
    // narrowing or zigzag decoding is left to the caller.
    return std::int64_t(v);
}
std::uint32_t NativeReadFixed32(void* s) {
    std::uint32_t v = 0;
    if (!In(s)->ReadLittleEndian32(&v)) {
        tError = "damaged message: truncated fixed32";
        RaisePending();
    }
    return v;
}
std::int64_t NativeReadFixed64(void* s) {
    std::uint64_t v = 0;
    if (!In(s)->ReadLittleEndian64(&v)) {
        tError = "damaged message: truncated fixed64";
        RaisePending();
    }
    return std::int64_t(v);
}
// Reads a length and then that many bytes, and leaves out untouched on failure. A length of 5 with
// 3 bytes left fails in ReadString.
bool ReadBytesInto(CodedInputStream* in, MonoArray** out) {
    std::uint32_t n = 0;
    // ReadString takes an int, so a length above its maximum must be refused before the cast,
    // which would turn it negative.
    if (!in->ReadVarint32(&n) || n > std::uint32_t(std::numeric_limits<int>::max())) return false;
    std::string bytes;
    if (!in->ReadString(&bytes, int(n))) return false;
    *out = ToArray({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    return true;
}
MonoArray* NativeReadBytes(void* s) {
    MonoArray* out = nullptr;
    // The reading is in a helper so that its std::string is destroyed before RaisePending jumps
    // out.
    if (!ReadBytesInto(In(s), &out)) {
        tError = "damaged message: truncated length-delimited field";
        RaisePending();
    }
    return out;
}
// Expects the tag that was just read, since its low three bits say how the value is stored. Tag 18
// is field 2 with wire type 2, so a length is read and that many bytes are passed over.
void NativeSkip(void* s, std::uint32_t tag) {
    if (!google::protobuf::internal::WireFormatLite::SkipField(In(s), tag)) {
        tError = "damaged message: cannot skip field";
        RaisePending();
    }
}

// --- Corv.Proto.CodedOutputStream ---

CodedOutputStream* Out(void* s) { return static_cast<CodedOutputStream*>(s); }
// The write functions report no failure themselves; EncodeMessage asks the stream for errors once
// the whole message is written.
void NativeWriteVarint(void* s, std::uint64_t v) { Out(s)->WriteVarint64(v); }
void NativeWriteFixed32(void* s, std::uint32_t v) { Out(s)->WriteLittleEndian32(v); }
void NativeWriteFixed64(void* s, std::uint64_t v) { Out(s)->WriteLittleEndian64(v); }
void NativeWriteBytes(void* s, MonoArray* v) {
    const std::size_t n = v ? mono_array_length(v) : 0;
    // The length is written even when there are no bytes, so null and empty arrays both become a
    // single 0 byte.
    Out(s)->WriteVarint32(std::uint32_t(n));
    if (n) Out(s)->WriteRaw(mono_array_addr_with_size(v, 1, 0), int(n));
}
// Writes the bytes with no length before them, so a null or empty array leaves the output
// unchanged.
void NativeWriteRaw(void* s, MonoArray* v) {
    const std::size_t n = v ? mono_array_length(v) : 0;
    if (n) Out(s)->WriteRaw(mono_array_addr_with_size(v, 1, 0), int(n));
}

// --- Corv.Proto.ProtoBytes and NetSocket.ClientHandler ---

bool Merge(MonoObject* msg, MonoArray* data) {
    try {
        // The wrapper and the copied bytes are temporaries that end with this statement, so
        // neither is alive when NativeMerge raises the error.
        DecodeMessage(*Wrap(msg), BytesOf(data));
        return true;
    } catch (const std::exception& e) {
        tError = e.what();
        return false;
    }
}
void NativeMerge(MonoObject* msg, MonoArray* data) {
    if (!Merge(msg, data)) RaisePending();
}

// Sets out on success alone; on failure the reason is in tError for NativeToBytes to raise.
bool Encode(MonoObject* msg, MonoArray** out) {
    try {
        std::vector<std::uint8_t> bytes = EncodeMessage(*Wrap(msg));
        *out = ToArray(bytes);
        return true;
    } catch (const std::exception& e) {
        tError = e.what();
        return false;
    }
}
MonoArray* NativeToBytes(MonoObject* msg) {
    MonoArray* out = nullptr;
    if (!Encode(msg, &out)) RaisePending();
    return out;
}

bool Send(MonoObject* msg, MonoString* name) {
    try {
        std::string n = ScriptRuntime::FromMono(name);
        // Checked before encoding, so a message without a name fails before any of its script code
        // runs. A message that fails to encode does not reach the connection either.
        if (n.empty()) throw std::invalid_argument("a script message is sent with its message name");
        std::vector<std::uint8_t> bytes = EncodeMessage(*Wrap(msg));
        NetSocket::NetworkManager::ClientHandle().SendEncoded(n, bytes);
        return true;
    } catch (const std::exception& e) {
        tError = e.what();
        return false;
    }
}
void NativeSend(MonoObject* msg, MonoString* name) {
    if (!Send(msg, name)) RaisePending();
}

// The connection's other doors for hot-fix scripts: the client itself never calls them.
void NativeAddMsgId(MonoString* name, std::int32_t id) {
    NetSocket::ClientHandler::AddMsgId(ScriptRuntime::FromMono(name), id);
}
void NativeSendRaw(MonoArray* bytes) {
    const std::vector<std::uint8_t> data = BytesOf(bytes);
    NetSocket::NetworkManager::ClientHandle().Send(std::span<const std::uint8_t>(data));
}
void NativeSendText(MonoString* text) { NetSocket::NetworkManager::ClientHandle().SendText(ScriptRuntime::FromMono(text)); }
// The bytes come back in the script's own array, as the handler gives them back.
MonoArray* NativeEncrypt(std::int32_t seed, MonoArray* bytes) {
    // Null is handed straight back, before the handler is asked for anything.
    if (!bytes) return nullptr;
    const std::vector<std::uint8_t> out = NetSocket::NetworkManager::ClientHandle().Encrypt(seed, BytesOf(bytes));
    // The script's array cannot change its length, so the copy stops at the shorter of the two:
    // for an array of 16 bytes, a result of 12 leaves its last 4 as they were. The input bytes are
    // overwritten, so a script that still needs them must copy them first.
    const std::size_t n = std::min<std::size_t>(out.size(), mono_array_length(bytes));
    if (n) std::memcpy(mono_array_addr_with_size(bytes, 1, 0), out.data(), n);
    return bytes;
}
void NativeEnableEncrypt(MonoBoolean on) { NetSocket::NetworkManager::ClientHandle().EnableEncrypt(on != 0); }

}  // namespace

// Keeps a found method in m, so the search is made once per entry. A missing method is an error
// here, unlike in the panel adaptor, where it is passed over; the message names the class, its
// compiled base and the parameter count.
MonoMethod* AdaptHelper::GetMethod(MonoClass* scriptClass, AdaptMethod& m) {
    if (m.Method) return m.Method;
    m.Method = ScriptRuntime::Get().FindMethod(scriptClass, m.Name, m.ParamCount);
    if (m.Method) return m.Method;
    throw ScriptException("", fmt::format("can't find the method: {}.{}:{}, paramCount={}",
                                          ScriptRuntime::ClassFullName(scriptClass), m.Name,
                                          CompiledBaseName(scriptClass), m.ParamCount));
}

MyAdaptor::MyAdaptor(MonoObject* instance, MonoClass* scriptClass) : instance_(instance), class_(scriptClass) {}
MyAdaptor::~MyAdaptor() = default;

MonoObject* MyAdaptor::Invoke(std::size_t index, void** args) {
    // The table is fetched on the first call and not in the constructor, because GetAdaptMethods
    // is virtual and a base constructor would not reach the derived class's version.
    if (!methodsMade_) {
        methods_ = GetAdaptMethods();
        methodsMade_ = true;
    }
    // The entry is passed by reference into this object's own table, so the method found is kept
    // for the next call. An index beyond the table throws from at().
    MonoMethod* m = AdaptHelper::GetMethod(class_, methods_.at(index));
    return ScriptRuntime::Get().Invoke(m, instance_.get(), args);
}

Adapt_IMessage::Adaptor::Adaptor(MonoObject* instance, MonoClass* scriptClass) : MyAdaptor(instance, scriptClass) {
    ++ctorCnt;
}
Adapt_IMessage::Adaptor::~Adaptor() { ++dtorCnt; }

std::vector<AdaptHelper::AdaptMethod> Adapt_IMessage::Adaptor::GetAdaptMethods() const {
    // The positions are the indices that MergeFrom, WriteTo and CalculateSize pass to Invoke, so
    // the order must match them; the number is the script method's parameter count.
    return {{"MergeFrom", 1}, {"WriteTo", 1}, {"CalculateSize", 0}};
}

void Adapt_IMessage::Adaptor::MergeFrom(CodedInputStream& input) {
    // The script reads from the caller's own stream, so whatever it consumes moves input forward.
    // The lease ends when this method is left.
    StreamLease s("Corv.Proto.CodedInputStream", &input);
    void* args[] = {s.get()};
    Invoke(0, args);
}

void Adapt_IMessage::Adaptor::WriteTo(CodedOutputStream& output) {
    StreamLease s("Corv.Proto.CodedOutputStream", &output);
    void* args[] = {s.get()};
    Invoke(1, args);
}

int Adapt_IMessage::Adaptor::CalculateSize() {
    MonoObject* r = Invoke(2, nullptr);
    // The box is read as a plain 32-bit value below, so its class must be exactly Int32; a long or
    // an enum is refused, and so is the null that a method without a result gives.
    if (!r || mono_object_get_class(r) != mono_get_int32_class())
        throw ScriptException("System.InvalidCastException", ScriptRuntime::ClassFullName(ScriptClass()) +
                                                                 ".CalculateSize did not return an Int32");
    return *static_cast<std::int32_t*>(mono_object_unbox(r));
}

// Asks the message for its size first and then writes it, using the size purely as a check on what
// was written.
std::vector<std::uint8_t> EncodeMessage(Corv::Proto::IMessage& msg) {
    const int size = msg.CalculateSize();
    if (size < 0) throw std::runtime_error(fmt::format("message size {} is negative", size));
    std::string buffer;
    {
        // Both streams refer to buffer, so the block ends their lives before its bytes are read.
        google::protobuf::io::StringOutputStream raw(&buffer);
        CodedOutputStream out(&raw);
        msg.WriteTo(out);
        // Trim hands the unused part of the output back to the string stream, and must come before
        // the error check and the byte count so that these cover everything written.
        out.Trim();
        if (out.HadError()) throw std::runtime_error("writing the message failed");
        buffer.resize(std::size_t(out.ByteCount()));
    }
    // A message whose CalculateSize gave 12 but which wrote 10 bytes is refused, as the two script
    // methods disagree about its content.
    if (buffer.size() != std::size_t(size))
        throw std::runtime_error(fmt::format("message wrote {} bytes, its CalculateSize gave {}", buffer.size(), size));
    return {buffer.begin(), buffer.end()};
}

void DecodeMessage(Corv::Proto::IMessage& msg, std::span<const std::uint8_t> data) {
    // The stream takes its length as an int, so a larger input must stop here before the casts
    // below.
    if (data.size() > std::size_t(std::numeric_limits<int>::max())) throw std::invalid_argument("message too large");
    // Nested messages come back here; the protocol runtime's own depth limit keeps a message
    // type that contains itself from running the stack out on hostile input.
    constexpr int kMaxDepth = 100;
    // Tested before the count goes up, so a refusal leaves the counter as it was. The first
    // message sees 0 and the hundredth level sees 99 and passes; the next one sees 100 and is
    // refused.
    if (tDepth >= kMaxDepth) throw std::runtime_error("damaged message: nested too deep");
    // Lowers the count on every way out, including a throw from MergeFrom; otherwise failed
    // messages would use up the depth for later ones on this thread.
    struct Depth {
        Depth() { ++tDepth; }
        ~Depth() { --tDepth; }
    } depth;
    CodedInputStream in(data.data(), int(data.size()));
    // The limit equals the whole input and so cuts nothing off; it is there so that NativeAtEnd
    // has a distance to count down.
    CodedInputStream::Limit limit = in.PushLimit(int(data.size()));
    msg.MergeFrom(in);
    in.PopLimit(limit);
}

// The names must match the script classes' declarations, and the casts hide the C++ signatures
// from any check, so both sides have to change together.
void RegisterProtoAdaptor() {
    auto add = [](const char* n, const void* f) { ScriptRuntime::AddInternalCall(n, f); };
    add("Corv.Proto.CodedInputStream::NativeReadTag", reinterpret_cast<const void*>(&NativeReadTag));
    add("Corv.Proto.CodedInputStream::NativeAtEnd", reinterpret_cast<const void*>(&NativeAtEnd));
    add("Corv.Proto.CodedInputStream::NativeReadVarint", reinterpret_cast<const void*>(&NativeReadVarint));
    add("Corv.Proto.CodedInputStream::NativeReadFixed32", reinterpret_cast<const void*>(&NativeReadFixed32));
    add("Corv.Proto.CodedInputStream::NativeReadFixed64", reinterpret_cast<const void*>(&NativeReadFixed64));
    add("Corv.Proto.CodedInputStream::NativeReadBytes", reinterpret_cast<const void*>(&NativeReadBytes));
    add("Corv.Proto.CodedInputStream::NativeSkip", reinterpret_cast<const void*>(&NativeSkip));
    add("Corv.Proto.CodedOutputStream::NativeWriteVarint", reinterpret_cast<const void*>(&NativeWriteVarint));
    add("Corv.Proto.CodedOutputStream::NativeWriteFixed32", reinterpret_cast<const void*>(&NativeWriteFixed32));
    add("Corv.Proto.CodedOutputStream::NativeWriteFixed64", reinterpret_cast<const void*>(&NativeWriteFixed64));
    add("Corv.Proto.CodedOutputStream::NativeWriteBytes", reinterpret_cast<const void*>(&NativeWriteBytes));
    add("Corv.Proto.CodedOutputStream::NativeWriteRaw", reinterpret_cast<const void*>(&NativeWriteRaw));
    add("Corv.Proto.ProtoBytes::NativeMerge", reinterpret_cast<const void*>(&NativeMerge));
    add("Corv.Proto.ProtoBytes::NativeToBytes", reinterpret_cast<const void*>(&NativeToBytes));
    add("NetSocket.ClientHandler::NativeSend", reinterpret_cast<const void*>(&NativeSend));
    add("NetSocket.ClientHandler::NativeAddMsgId", reinterpret_cast<const void*>(&NativeAddMsgId));
    add("NetSocket.ClientHandler::NativeSendRaw", reinterpret_cast<const void*>(&NativeSendRaw));
    add("NetSocket.ClientHandler::NativeSendText", reinterpret_cast<const void*>(&NativeSendText));
    add("NetSocket.ClientHandler::NativeEncrypt", reinterpret_cast<const void*>(&NativeEncrypt));
    add("NetSocket.ClientHandler::NativeEnableEncrypt", reinterpret_cast<const void*>(&NativeEnableEncrypt));
    RegisterAdaptor(typeid(Corv::Proto::IMessage), [](MonoObject* obj, MonoClass* klass) -> std::shared_ptr<void> {
        MonoClass* iface = MessageInterface();
        // Logs and gives null for a class of the wrong kind, where Wrap throws for an object of
        // one.
        if (!iface || !mono_class_is_assignable_from(iface, klass)) {
            engine::LogErrorF("{} does not implement Corv.Proto.IMessage", ScriptRuntime::ClassFullName(klass));
            return nullptr;
        }
        // Held as IMessage before it becomes void: the adaptor also has MyAdaptor as a base, so
        // its address and that of its IMessage part may differ, and the reader casts back to
        // IMessage.
        std::shared_ptr<Corv::Proto::IMessage> m = std::make_shared<Adapt_IMessage::Adaptor>(obj, klass);
        return std::static_pointer_cast<void>(m);
    });
}

}  // namespace ILH::bridge
