/*
 * Carries values between C++ and the Mono runtime along two paths. Where the C++ type is known,
 * FindMarshaller picks a Marshaller by type, and its ToScript fills an ArgSlot while its
 * FromScript constructs the C++ value in storage the caller provides. Where only a std::any is at
 * hand, AnyToParam and AnyToObject go to the script and ResultToAny comes back, choosing by the
 * type actually held. Both paths send registered plain records through a RecordValue and client
 * pointers through Corv.NativeObject. A number's slot points into its own raw buffer, so an
 * ArgSlot has to stay in place until the runtime call has read it.
 */
#include "hotfix/bridge/Marshal.h"

#include <mono/metadata/appdomain.h>
#include <mono/metadata/class.h>
#include <mono/metadata/object.h>

#include <cxxabi.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <any>
#include <map>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "common/CorvEventFrame/MsgBase.h"
#include "engine/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "hotfix/PlainRecord.h"
#include "hotfix/bridge/RecordBridge.h"
#include "hotfix/bridge/SceneCalls.h"
#include "scripthost/ScriptRuntime.h"
#include "ui/TipsIconType.h"

namespace ILH::bridge {
namespace {

using scripthost::ScriptRuntime;

MonoDomain* Domain() { return ScriptRuntime::Get().domain(); }

// Serves types whose bytes are the same on both sides. The runtime takes a value-type argument by
// address, so ptr aims at the slot's own buffer; a copy of the slot would still point into the
// first one.
template <class T>
void ValueIn(const void* v, ArgSlot& s) {
    // A type larger than the 16 bytes of raw stops the build here instead of writing past the
    // slot.
    static_assert(sizeof(T) <= sizeof(s.raw));
    std::memcpy(s.raw, v, sizeof(T));
    s.ptr = s.raw;
}
// The result arrives boxed, and the bytes behind the box header are copied out. The value is made
// with placement new, so out must be raw storage aligned for T; a null result gives a
// zero-initialised T.
template <class T>
void ValueOut(MonoObject* r, void* out) {
    T v{};
    if (r) std::memcpy(&v, mono_object_unbox(r), sizeof(T));
    new (out) T(v);
}
// Writes exactly 0 or 1 into one byte, the size of the runtime's Boolean, instead of relying on
// how C++ stores a bool.
void BoolIn(const void* v, ArgSlot& s) {
    s.raw[0] = *static_cast<const bool*>(v) ? 1 : 0;
    s.ptr = s.raw;
}
void BoolOut(MonoObject* r, void* out) { new (out) bool(r && *static_cast<std::uint8_t*>(mono_object_unbox(r)) != 0); }
// A string is a reference, so ptr is the object itself and raw stays unused, unlike the value
// types above.
void StringIn(const void* v, ArgSlot& s) { s.ptr = ScriptRuntime::Get().ToMono(*static_cast<const std::string*>(v)); }
void StringOut(MonoObject* r, void* out) { new (out) std::string(ScriptRuntime::FromMono(reinterpret_cast<MonoString*>(r))); }
void BytesIn(const void* v, ArgSlot& s) {
    const auto& b = *static_cast<const std::vector<std::uint8_t>*>(v);
    MonoArray* a = mono_array_new(Domain(), mono_get_byte_class(), b.size());
    // The copy is skipped when empty, because an empty vector may have no data pointer and the
    // array has no element 0 to address.
    if (!b.empty()) std::memcpy(mono_array_addr_with_size(a, 1, 0), b.data(), b.size());
    s.ptr = a;
}
void BytesOut(MonoObject* r, void* out) {
    // The vector is constructed before the null check, so the caller has a live, possibly empty,
    // object to destroy whichever way this returns.
    auto* v = new (out) std::vector<std::uint8_t>();
    if (!r) return;
    auto* a = reinterpret_cast<MonoArray*>(r);
    size_t n = mono_array_length(a);
    v->resize(n);
    if (n) std::memcpy(v->data(), mono_array_addr_with_size(a, 1, 0), n);
}
void IntsIn(const void* v, ArgSlot& s) {
    const auto& b = *static_cast<const std::vector<std::int32_t>*>(v);
    MonoArray* a = mono_array_new(Domain(), mono_get_int32_class(), b.size());
    // Lengths count elements while memcpy counts bytes: three ints copy 12 bytes. The 4 given to
    // mono_array_addr_with_size must match that element size.
    if (!b.empty()) std::memcpy(mono_array_addr_with_size(a, 4, 0), b.data(), b.size() * 4);
    s.ptr = a;
}
void IntsOut(MonoObject* r, void* out) {
    auto* v = new (out) std::vector<std::int32_t>();
    if (!r) return;
    auto* a = reinterpret_cast<MonoArray*>(r);
    size_t n = mono_array_length(a);
    v->resize(n);
    if (n) std::memcpy(v->data(), mono_array_addr_with_size(a, 4, 0), n * 4);
}

// Key/value pairs cross as the runtime's KeyValuePair structs (sequential layout: the key,
// then the value at its alignment).
using IntPair = std::pair<std::int32_t, std::int32_t>;
using IntObjectPair = std::pair<std::int32_t, std::shared_ptr<scripthost::GcHandle>>;
// Mirrors the pair's layout in memory. With 8-byte pointers the key sits at 0, padding follows,
// and the value sits at 8, 16 bytes in all, which just fills ArgSlot::raw.
struct IntObjectRaw {
    std::int32_t key;
    MonoObject* value;
};
void IntObjectPairIn(const void* v, ArgSlot& s) {
    static_assert(sizeof(IntObjectRaw) <= sizeof(s.raw));
    const auto& p = *static_cast<const IntObjectPair*>(v);
    // An empty shared_ptr crosses as a null value beside its key.
    IntObjectRaw raw{p.first, p.second ? p.second->get() : nullptr};
    std::memcpy(s.raw, &raw, sizeof raw);
    s.ptr = s.raw;
}
void IntObjectPairOut(MonoObject* r, void* out) {
    IntObjectRaw raw{0, nullptr};
    if (r) std::memcpy(&raw, mono_object_unbox(r), sizeof raw);
    // A non-null object gets a handle of its own, as the raw pointer copied from the box does not
    // keep it alive. A null one gives an empty shared_ptr, which IntObjectPairIn turns back into
    // null.
    new (out) IntObjectPair(raw.key, raw.value ? std::make_shared<scripthost::GcHandle>(raw.value) : nullptr);
}

// A client object as the value of a pair crosses as its native handle.
using IntNativePair = std::pair<std::int32_t, void*>;
void IntNativePairIn(const void* v, ArgSlot& s) {
    static_assert(sizeof(IntObjectRaw) <= sizeof(s.raw));
    const auto& p = *static_cast<const IntNativePair*>(v);
    // The wrapper is a script object, so the pair has the same raw shape as one with an object
    // value. WrapNative gives null for a null pointer.
    IntObjectRaw raw{p.first, WrapNative(p.second)};
    std::memcpy(s.raw, &raw, sizeof raw);
    s.ptr = s.raw;
}
void IntNativePairOut(MonoObject* r, void* out) {
    IntObjectRaw raw{0, nullptr};
    if (r) std::memcpy(&raw, mono_object_unbox(r), sizeof raw);
    new (out) IntNativePair(raw.key, raw.value ? UnwrapNative(raw.value) : nullptr);
}

void MsgIn(const void* v, ArgSlot& s) {
    // The slot holds a pointer to the message, so v is the address of that pointer and is
    // dereferenced once to reach it.
    const CorvEventFrame::MsgBase* m = *static_cast<const CorvEventFrame::MsgBase* const*>(v);
    s.ptr = m ? MsgToScript(*m) : nullptr;
}
// A script hands no message back to compiled code: the message stays with its sender.
void MsgOut(MonoObject*, void* out) {
    // The caller still expects a constructed pointer at out, so a null one is written after the
    // log line.
    engine::LogError("a script's UI message cannot be handed back as a compiled one");
    new (out) CorvEventFrame::MsgBase*(nullptr);
}

// Rows match on the exact C++ type. long and long long stay distinct types even at equal width, so
// each has its row and std::int64_t finds whichever it is an alias of. The record fields keep
// their defaults here, which makes ToScript and FromScript use the two functions.
const Marshaller kMarshallers[] = {
    {&typeid(bool), "System.Boolean", &BoolIn, &BoolOut},
    {&typeid(std::int8_t), "System.SByte", &ValueIn<std::int8_t>, &ValueOut<std::int8_t>},
    {&typeid(std::uint8_t), "System.Byte", &ValueIn<std::uint8_t>, &ValueOut<std::uint8_t>},
    {&typeid(std::int16_t), "System.Int16", &ValueIn<std::int16_t>, &ValueOut<std::int16_t>},
    {&typeid(std::uint16_t), "System.UInt16", &ValueIn<std::uint16_t>, &ValueOut<std::uint16_t>},
    {&typeid(std::int32_t), "System.Int32", &ValueIn<std::int32_t>, &ValueOut<std::int32_t>},
    {&typeid(std::uint32_t), "System.UInt32", &ValueIn<std::uint32_t>, &ValueOut<std::uint32_t>},
    {&typeid(long), "System.Int64", &ValueIn<long>, &ValueOut<long>},
    {&typeid(long long), "System.Int64", &ValueIn<long long>, &ValueOut<long long>},
    {&typeid(unsigned long), "System.UInt64", &ValueIn<unsigned long>, &ValueOut<unsigned long>},
    {&typeid(unsigned long long), "System.UInt64", &ValueIn<unsigned long long>, &ValueOut<unsigned long long>},
    {&typeid(float), "System.Single", &ValueIn<float>, &ValueOut<float>},
    {&typeid(double), "System.Double", &ValueIn<double>, &ValueOut<double>},
    {&typeid(std::string), "System.String", &StringIn, &StringOut},
    {&typeid(std::vector<std::uint8_t>), "System.Byte[]", &BytesIn, &BytesOut},
    {&typeid(std::vector<std::int32_t>), "System.Int32[]", &IntsIn, &IntsOut},
    // The value types keep the layout of their C# twins in the bridge assembly.
    {&typeid(engine::Vector2), "Corv.Vector2", &ValueIn<engine::Vector2>, &ValueOut<engine::Vector2>},
    {&typeid(engine::Vector3), "Corv.Vector3", &ValueIn<engine::Vector3>, &ValueOut<engine::Vector3>},
    {&typeid(engine::Quaternion), "Corv.Quaternion", &ValueIn<engine::Quaternion>, &ValueOut<engine::Quaternion>},
    {&typeid(IntPair), "System.Collections.Generic.KeyValuePair<System.Int32,System.Int32>", &ValueIn<IntPair>,
     &ValueOut<IntPair>},
    {&typeid(IntObjectPair), "System.Collections.Generic.KeyValuePair<System.Int32,System.Object>", &IntObjectPairIn,
     &IntObjectPairOut},
    {&typeid(IntNativePair), "System.Collections.Generic.KeyValuePair<System.Int32,Corv.NativeObject>", &IntNativePairIn,
     &IntNativePairOut},
    // The tip icon kinds keep their numbers in the script enum of the same name.
    {&typeid(TipsIconType), "TipsIconType", &ValueIn<TipsIconType>, &ValueOut<TipsIconType>},
    {&typeid(std::pair<TipsIconType, std::int32_t>), "System.Collections.Generic.KeyValuePair<TipsIconType,System.Int32>",
     &ValueIn<std::pair<TipsIconType, std::int32_t>>, &ValueOut<std::pair<TipsIconType, std::int32_t>>},
    // A UI message crosses with its id and values (the panels' ProcessEvent slots).
    {&typeid(CorvEventFrame::MsgBase*), "CorvEventFrame.MsgBase", &MsgIn, &MsgOut},
};

// The lookup result is kept in a static, so the class pointer compared in UnwrapNative and
// ResultToAny is the same one WrapNative creates objects from.
MonoClass* NativeObjectClass() {
    static MonoClass* k = ScriptRuntime::Get().FindClass("Corv.NativeObject");
    return k;
}

}  // namespace

// Tries the fixed table, then the record marshallers already made, then the record registry. A
// miss is not remembered, so a type registered later is found by the next call. The returned
// pointer stays valid: table rows are static, and each map entry owns its Marshaller on the heap.
const Marshaller* FindMarshaller(const std::type_info& type) {
    for (const Marshaller& m : kMarshallers)
        if (*m.type == type) return &m;
    // Made on first use and kept (slot plans hold the pointer).
    static std::map<std::type_index, std::unique_ptr<Marshaller>> records;
    if (auto it = records.find(type); it != records.end()) return it->second.get();
    // The type is looked up as a record first and as a list only if that fails, so at most one of
    // the two pointers is set.
    const hotfix::PlainRecordType* record = hotfix::PlainRecords::Find(type);
    const hotfix::PlainRecordType* list = record ? nullptr : hotfix::PlainRecords::FindList(type);
    if (!record && !list) return nullptr;
    // Both function pointers are null, which is why record must be set: it is what steers ToScript
    // and FromScript away from them. For a list, record describes the element and recordList is
    // true.
    auto m = std::make_unique<Marshaller>(
        Marshaller{&type, record ? "Corv.Record" : "Corv.RecordList", nullptr, nullptr, record ? record : list, !record});
    return records.emplace(type, std::move(m)).first->second.get();
}

// The record branch converts in two steps, C++ value to RecordValue to script object, and passes
// that object itself as the argument.
void Marshaller::ToScript(const void* value, ArgSlot& slot) const {
    if (!record) return toScript(value, slot);
    slot.ptr = RecordToScript(recordList ? record->ListToValue(value) : record->ToValue(value));
}

// For a record, a default one is constructed at out before anything is read, so out holds a live
// object even when the conversion fails.
void Marshaller::FromScript(MonoObject* result, void* out) const {
    if (!record) return fromScript(result, out);
    if (recordList) record->constructList(out);
    else record->construct(out);
    std::string why;
    // A misfit is reported in two ways: FromValue or ListFromValue returns false with the reason
    // in why, or an invalid_argument carries it. Both end in the log line below; other exceptions
    // pass to the caller.
    try {
        hotfix::RecordValue v = RecordFromScript(result);
        if (recordList ? record->ListFromValue(v, out, why) : record->FromValue(v, out, why)) return;
    } catch (const std::invalid_argument& e) {
        why = e.what();
    }
    engine::LogErrorF("hotfix: a script result is no {}{}: {}", recordList ? "list of " : "", record->name(), why);
}

std::string NativeTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, hence std::free as the deleter. For int the
    // mangled "i" becomes "int"; if demangling fails the mangled name is returned.
    std::unique_ptr<char, void (*)(void*)> n(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && n ? std::string(n.get()) : std::string(type.name());
}

// Each call makes a new script object, so wrapping one pointer twice gives two objects that differ
// by reference. Only the address is stored; the wrapper does not own the client object or extend
// its life.
MonoObject* WrapNative(void* p) {
    if (!p) return nullptr;
    MonoClass* k = NativeObjectClass();
    if (!k) return nullptr;
    MonoObject* o = mono_object_new(Domain(), k);
    static MonoClassField* field = mono_class_get_field_from_name(k, "ptr");
    mono_field_set_value(o, field, &p);
    return o;
}

// Accepts exactly the wrapper class and gives null for any other object. The address comes back
// without its type, so the caller must know which pointer type was wrapped.
void* UnwrapNative(MonoObject* o) {
    if (!o || mono_object_get_class(o) != NativeObjectClass()) return nullptr;
    static MonoClassField* field = mono_class_get_field_from_name(NativeObjectClass(), "ptr");
    void* p = nullptr;
    mono_field_get_value(o, field, &p);
    return p;
}

namespace {

// any_cast matches the held type exactly, so each accepted type needs its own line, and a
// std::uint16_t or a string throws. An empty any throws too, reported as "void".
double AsNumber(const std::any& v) {
    if (auto* p = std::any_cast<int>(&v)) return *p;
    if (auto* p = std::any_cast<std::int64_t>(&v)) return double(*p);
    if (auto* p = std::any_cast<std::uint32_t>(&v)) return *p;
    if (auto* p = std::any_cast<float>(&v)) return *p;
    if (auto* p = std::any_cast<double>(&v)) return *p;
    if (auto* p = std::any_cast<bool>(&v)) return *p ? 1 : 0;
    throw std::invalid_argument(std::string("not a number: ") + NativeTypeName(v.type()));
}

// Same slot rule as ValueIn, for a value computed on the spot: it is copied into raw because v is
// gone on return. The widest T used is 8 bytes.
template <class T>
void Put(ArgSlot& s, T v) {
    std::memcpy(s.raw, &v, sizeof v);
    s.ptr = s.raw;
}

}  // namespace

// An empty any, an empty handle and an empty Ref become null. Numbers are boxed into new objects,
// so the script gets a copy.
MonoObject* AnyToObject(const std::any& v) {
    MonoDomain* d = Domain();
    if (!v.has_value()) return nullptr;
    if (auto* p = std::any_cast<int>(&v)) return mono_value_box(d, mono_get_int32_class(), const_cast<int*>(p));
    if (auto* p = std::any_cast<bool>(&v)) {
        // The box is filled from a byte of 0 or 1, the runtime's Boolean size.
        std::uint8_t b = *p ? 1 : 0;
        return mono_value_box(d, mono_get_boolean_class(), &b);
    }
    if (auto* p = std::any_cast<float>(&v)) return mono_value_box(d, mono_get_single_class(), const_cast<float*>(p));
    if (auto* p = std::any_cast<double>(&v)) return mono_value_box(d, mono_get_double_class(), const_cast<double*>(p));
    if (auto* p = std::any_cast<std::int64_t>(&v)) return mono_value_box(d, mono_get_int64_class(), const_cast<std::int64_t*>(p));
    if (auto* p = std::any_cast<std::string>(&v)) return reinterpret_cast<MonoObject*>(ScriptRuntime::Get().ToMono(*p));
    if (auto* p = std::any_cast<const char*>(&v)) return reinterpret_cast<MonoObject*>(ScriptRuntime::Get().ToMono(*p));
    if (auto* p = std::any_cast<std::shared_ptr<scripthost::GcHandle>>(&v)) return *p ? (*p)->get() : nullptr;
    // A scene object a door gives back: the script's handle of it (null when none).
    if (auto* p = std::any_cast<engine::Ref<engine::GameObject>>(&v)) return *p ? SceneObjectToScript(p->get()) : nullptr;
    if (auto* p = std::any_cast<std::vector<std::uint8_t>>(&v)) {
        // Bytes for script code (a table file, a payload) as its byte array.
        ArgSlot s;
        // BytesIn leaves the new array itself in s.ptr, so it can be returned directly, without
        // boxing.
        BytesIn(p, s);
        return static_cast<MonoObject*>(s.ptr);
    }
    // Registered records and lists are asked for last, after the exact type tests; a type the
    // registry does not know either is refused by name.
    if (hotfix::RecordValue record; hotfix::PlainRecords::AnyToValue(v, record)) return RecordToScript(record);
    throw std::invalid_argument("a " + NativeTypeName(v.type()) + " cannot be passed to script code");
}

// The parameter's type decides, not the value's: a float 2.7 for an Int32 parameter passes as 2,
// and an int 3 for a Single as 3.0. An empty any is refused for a number but becomes null for a
// reference parameter.
void AnyToParam(const std::any& v, MonoType* t, ArgSlot& s) {
    switch (mono_type_get_type(t)) {
        case MONO_TYPE_BOOLEAN: {
            // Compared with zero instead of cast to an integer, so 0.5 counts as true.
            std::uint8_t b = AsNumber(v) != 0;
            Put(s, b);
            return;
        }
        case MONO_TYPE_I1: Put(s, std::int8_t(AsNumber(v))); return;
        case MONO_TYPE_U1: Put(s, std::uint8_t(AsNumber(v))); return;
        case MONO_TYPE_I2: Put(s, std::int16_t(AsNumber(v))); return;
        case MONO_TYPE_U2: Put(s, std::uint16_t(AsNumber(v))); return;
        case MONO_TYPE_I4: Put(s, std::int32_t(AsNumber(v))); return;
        case MONO_TYPE_U4: Put(s, std::uint32_t(AsNumber(v))); return;
        case MONO_TYPE_I8: Put(s, std::int64_t(AsNumber(v))); return;
        case MONO_TYPE_U8: Put(s, std::uint64_t(AsNumber(v))); return;
        case MONO_TYPE_R4: Put(s, float(AsNumber(v))); return;
        case MONO_TYPE_R8: Put(s, AsNumber(v)); return;
        // Structs and enums both report this kind, so an int meant for an enum parameter is
        // refused here as well.
        case MONO_TYPE_VALUETYPE:
            throw std::invalid_argument("value-type parameters are passed only through slots");
        default:
            s.ptr = AnyToObject(v);
            return;
    }
}

// Classes are compared exactly. A null result gives an empty any, and a boxed value without a case
// of its own, such as a byte, leaves as a handle to its box.
std::any ResultToAny(MonoObject* r) {
    if (!r) return {};
    MonoClass* k = mono_object_get_class(r);
    // Only value types have a box to open; for a reference raw stays null, and the cases that read
    // it are all value classes.
    void* raw = mono_class_is_valuetype(k) ? mono_object_unbox(r) : nullptr;
    if (k == mono_get_int32_class()) return *static_cast<std::int32_t*>(raw);
    if (k == mono_get_boolean_class()) return *static_cast<std::uint8_t*>(raw) != 0;
    if (k == mono_get_single_class()) return *static_cast<float*>(raw);
    if (k == mono_get_double_class()) return *static_cast<double*>(raw);
    if (k == mono_get_int64_class()) return *static_cast<std::int64_t*>(raw);
    if (k == mono_get_string_class()) return ScriptRuntime::FromMono(reinterpret_cast<MonoString*>(r));
    if (k == NativeObjectClass()) return UnwrapNative(r);
    if (k == ScriptRuntime::Get().FindClass("Corv.Vector3")) {
        // A position handed to a compiled call by name.
        engine::Vector3 v;
        // Vector3 has a row in kMarshallers, so the pointer is never null here.
        FindMarshaller(typeid(engine::Vector3))->FromScript(r, &v);
        return v;
    }
    if (IsScriptRecord(r)) {
        // The client's own record (or list) the script's one stands for.
        std::string why;
        // Unlike Marshaller::FromScript, which logs and goes on with the constructed record, a
        // call by name throws when the record does not fit.
        std::any value = hotfix::PlainRecords::ValueToAny(RecordFromScript(r), why);
        if (!value.has_value()) throw std::invalid_argument("a script record does not fit the client's: " + why);
        return value;
    }
    // The handle keeps the object reachable while the any or a copy of it lives, and AnyToObject
    // unwraps it to the object again.
    return std::make_shared<scripthost::GcHandle>(r);
}

namespace {

// A compiled value as the script sees it: what the bridge passes to script code as it is, the
// narrower and unsigned numbers as the script's numbers; null (logged) for a value the bridge
// cannot carry.
MonoObject* UiValueToScript(const std::any& v, std::uint16_t msgId, size_t index) {
    // Widened to 64 bits because the upper half of the range does not fit an Int32: 4000000000 is
    // above 2147483647. The narrower types below all fit an int, sign included.
    if (auto* p = std::any_cast<std::uint32_t>(&v)) return AnyToObject(std::int64_t(*p));
    if (auto* p = std::any_cast<std::uint16_t>(&v)) return AnyToObject(int(*p));
    if (auto* p = std::any_cast<std::int16_t>(&v)) return AnyToObject(int(*p));
    if (auto* p = std::any_cast<std::uint8_t>(&v)) return AnyToObject(int(*p));
    if (auto* p = std::any_cast<std::int8_t>(&v)) return AnyToObject(int(*p));
    // The stored address is that of the engine::Object, so whoever unwraps it must cast to
    // engine::Object* first and go to a derived type from there.
    if (auto* p = std::any_cast<engine::Object*>(&v)) return WrapNative(*p);
    try {
        // Caught for each value, so one that cannot cross costs only itself and not the whole
        // message. The log counts from 1: index 2 is value 3.
        return AnyToObject(v);
    } catch (const std::exception& e) {
        engine::LogWarningF("UI message {}: value {} reaches the script as null ({})", msgId, index + 1, e.what());
        return nullptr;
    }
}

}  // namespace

// Gives null when the script class or either of its fields is not found, and MsgIn then passes
// null as the argument.
MonoObject* MsgToScript(const CorvEventFrame::MsgBase& msg) {
    ScriptRuntime& rt = ScriptRuntime::Get();
    static MonoClass* k = rt.FindClass("CorvEventFrame.MsgBase");
    static MonoClassField* idField = k ? mono_class_get_field_from_name(k, "msgId") : nullptr;
    static MonoClassField* valuesField = k ? mono_class_get_field_from_name(k, "values") : nullptr;
    if (!k || !idField || !valuesField) return nullptr;
    MonoObject* m = mono_object_new(rt.domain(), k);
    std::uint16_t id = msg.msgId;
    // A value-type field takes the address of the value, while the array set below is a reference
    // and is passed as the object itself.
    mono_field_set_value(m, idField, &id);
    // Values() is called once and the list kept, so the array length and the items come from the
    // same list.
    const std::vector<std::any> values = msg.Values();
    MonoArray* arr = mono_array_new(rt.domain(), mono_get_object_class(), values.size());
    // A value that became null still takes its place, so positions match the compiled message.
    // mono_array_setref tells the collector of each stored reference, which a plain write would
    // not.
    for (size_t i = 0; i < values.size(); ++i) mono_array_setref(arr, i, UiValueToScript(values[i], msg.msgId, i));
    mono_field_set_value(m, valuesField, arr);
    return m;
}

}  // namespace ILH::bridge
