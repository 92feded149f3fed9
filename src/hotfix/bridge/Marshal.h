#pragma once
// Values between C++ and script code: per C++ type of a slot's shape, its C# type name and
// how it crosses in each direction; std::any values for calls by name.
#include <any>
#include <string>
#include <typeinfo>

typedef struct _MonoObject MonoObject;
typedef struct _MonoType MonoType;
typedef struct _MonoClass MonoClass;

namespace hotfix {
class PlainRecordType;
}

namespace CorvEventFrame {
class MsgBase;
}

namespace ILH::bridge {

// Room for one argument of a runtime call (value types by address, objects as pointers).
struct ArgSlot {
    alignas(8) unsigned char raw[16];
    void* ptr = nullptr;  // what goes into the argument array
};

struct Marshaller {
    const std::type_info* type;
    const char* scriptType;  // "System.Int32"
    // The argument for a runtime call from a C++ value of `type`.
    void (*toScript)(const void* value, ArgSlot& slot);
    // Constructs a C++ value of `type` at out from a call's (boxed) result.
    void (*fromScript)(MonoObject* result, void* out);
    // A plain record (or a std::vector of one) crosses as Corv.Record (Corv.RecordList)
    // through its registered fields instead of the two functions.
    const hotfix::PlainRecordType* record = nullptr;
    bool recordList = false;

    void ToScript(const void* value, ArgSlot& slot) const;
    // A result that does not fit the record is logged and gives the default record.
    void FromScript(MonoObject* result, void* out) const;
};

// Null when the type cannot cross (plain records and their lists cross once registered).
const Marshaller* FindMarshaller(const std::type_info& type);
// Readable C++ name of a type that cannot cross (for refusals).
std::string NativeTypeName(const std::type_info& type);

// std::any <-> script values for calls by name. A value that does not fit the parameter
// type throws std::invalid_argument.
void AnyToParam(const std::any& value, MonoType* paramType, ArgSlot& slot);
std::any ResultToAny(MonoObject* result);
MonoObject* AnyToObject(const std::any& value);

// A script value handed to a compiled door as the door's parameter type asks (a scene object or
// component handle, an int or byte array, an int list); no value when it is none of those.
std::any DoorArgument(MonoObject* value, const std::type_info& wanted);

// A UI message as the script's CorvEventFrame.MsgBase: its id and its values in order (a value
// the bridge cannot carry reaches the script as null, logged).
MonoObject* MsgToScript(const CorvEventFrame::MsgBase& msg);

// A client object as script code holds it (Corv.NativeObject); null for null.
MonoObject* WrapNative(void* p);
void* UnwrapNative(MonoObject* o);

}  // namespace ILH::bridge
