/*
 * Copies record values between the native RecordValue tree and Mono objects, recursing through
 * record fields and list elements. Going out, RecordToScript picks a Mono representation by the
 * value's kind and leaves the filling of record objects to FillRecord; coming back,
 * RecordFromScript picks the kind by the object's exact Mono class. Both directions share the
 * class and field handles that RecordClass and ListClass look up once. Script code can also start
 * a record itself through InitRecord, which fills the object with the same FillRecord.
 * RegisterRecordCalls has to run before script code uses those internal calls.
 */
#include "hotfix/bridge/RecordBridge.h"

#include <mono/metadata/appdomain.h>
#include <mono/metadata/class.h>
#include <mono/metadata/exception.h>
#include <mono/metadata/object.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "scripthost/ScriptRuntime.h"

namespace ILH::bridge {
namespace {

using hotfix::PlainRecords;
using hotfix::PlainRecordType;
using hotfix::RecordValue;
using scripthost::ScriptRuntime;

// One set of handles serves both script classes, so type and values mean different script fields
// depending on which class was looked up. When the class is not found, klass and the field handles
// stay null; users test klass before they create an object.
struct ScriptClass {
    MonoClass* klass = nullptr;
    MonoClassField* type = nullptr;    // Record.type, RecordList.element
    MonoClassField* names = nullptr;   // Record only
    MonoClassField* types = nullptr;   // Record only
    MonoClassField* values = nullptr;  // Record.values, RecordList.items
    MonoClassField* count = nullptr;   // RecordList only
};

// The lookup runs on the first call and its result is kept, a failed one included. The first call
// must therefore come after the script class can be found, or klass stays null for the rest of the
// process.
const ScriptClass& RecordClass() {
    static const ScriptClass c = [] {
        ScriptClass s;
        s.klass = ScriptRuntime::Get().FindClass("Corv.Record");
        if (!s.klass) return s;
        s.type = mono_class_get_field_from_name(s.klass, "type");
        s.names = mono_class_get_field_from_name(s.klass, "names");
        s.types = mono_class_get_field_from_name(s.klass, "types");
        s.values = mono_class_get_field_from_name(s.klass, "values");
        return s;
    }();
    return c;
}
// Cached in the same way as RecordClass. The names and types handles stay null here, so a list
// object must not be passed to FillRecord.
const ScriptClass& ListClass() {
    static const ScriptClass c = [] {
        ScriptClass s;
        s.klass = ScriptRuntime::Get().FindClass("Corv.RecordList");
        if (!s.klass) return s;
        s.type = mono_class_get_field_from_name(s.klass, "element");
        s.values = mono_class_get_field_from_name(s.klass, "items");
        s.count = mono_class_get_field_from_name(s.klass, "count");
        return s;
    }();
    return c;
}

MonoDomain* RecordsDomain() { return ScriptRuntime::Get().domain(); }

// A reference field takes the object itself (a value field the address of its value).
void SetRef(MonoObject* o, MonoClassField* f, void* ref) { mono_field_set_value(o, f, ref); }
// Works only for fields of reference type: Mono writes one object pointer into v, and a larger
// value field would overrun it.
MonoObject* GetRef(MonoObject* o, MonoClassField* f) {
    MonoObject* v = nullptr;
    mono_field_get_value(o, f, &v);
    return v;
}

// Keeps the order of the items. An empty vector gives an array of length zero, not null.
MonoArray* Texts(const std::vector<std::string>& items) {
    MonoArray* a = mono_array_new(RecordsDomain(), mono_get_string_class(), items.size());
    for (std::size_t i = 0; i < items.size(); ++i) mono_array_setref(a, i, ScriptRuntime::Get().ToMono(items[i]));
    return a;
}

// Fills a Corv.Record object from a record value of a registered type.
void FillRecord(MonoObject* o, const PlainRecordType& t, const RecordValue& v) {
    const ScriptClass& c = RecordClass();
    // The two arrays run in parallel: entry i of names and entry i of types describe the same
    // field, and entry i of the values array below holds its value.
    std::vector<std::string> names, types;
    for (const hotfix::PlainRecordField& f : t.fields()) {
        names.push_back(f.name);
        types.push_back(f.typeName());
    }
    MonoString* type = ScriptRuntime::Get().ToMono(t.name());
    SetRef(o, c.type, type);
    SetRef(o, c.names, Texts(names));
    SetRef(o, c.types, Texts(types));
    // The length comes from the type, not from the value. With three fields and two items the
    // third entry stays null; with three fields and four items the fourth item is dropped.
    MonoArray* values = mono_array_new(RecordsDomain(), mono_get_object_class(), t.fields().size());
    for (std::size_t i = 0; i < t.fields().size() && i < v.items.size(); ++i)
        mono_array_setref(values, i, RecordToScript(v.items[i]));
    SetRef(o, c.values, values);
}

std::string TextOf(MonoObject* o, MonoClassField* f) {
    return ScriptRuntime::FromMono(reinterpret_cast<MonoString*>(GetRef(o, f)));
}

// Fills a record that already exists on the script side with the value that New() gives for the
// named type.
void InitRecord(MonoObject* record, MonoString* typeName) {
    // The error is only noted inside the block. mono_raise_exception does not return and does not
    // run C++ destructors, so raising it there would leak the name string.
    MonoException* pending = nullptr;
    {
        const std::string name = ScriptRuntime::FromMono(typeName);
        const PlainRecordType* t = PlainRecords::Find(name);
        if (t) FillRecord(record, *t, t->New());
        else pending = mono_get_exception_argument("type", ("the client has no record " + name).c_str());
    }
    if (pending) mono_raise_exception(pending);  // after the C++ objects of the call are gone
}

MonoBoolean IsRecordType(MonoString* typeName) {
    return PlainRecords::Find(ScriptRuntime::FromMono(typeName)) != nullptr;
}

}  // namespace

// Compares exact classes, so an object of a derived class is refused. A class that was not found
// has a null klass, which cannot equal the class of a live object.
bool IsScriptRecord(MonoObject* o) {
    if (!o) return false;
    MonoClass* k = mono_object_get_class(o);
    return k == RecordClass().klass || k == ListClass().klass;
}

// Null comes back for a Null value, but also for a record of an unregistered type and for a
// missing script class, so the caller cannot tell these apart from the result.
MonoObject* RecordToScript(const RecordValue& v) {
    MonoDomain* d = RecordsDomain();
    switch (v.kind) {
        case RecordValue::Kind::Null: return nullptr;
        case RecordValue::Kind::UInt: {
            // mono_value_box copies as many bytes as the boxed class needs from the address, so
            // the local must have exactly that width.
            std::uint32_t u = std::uint32_t(v.number);
            return mono_value_box(d, mono_get_uint32_class(), &u);
        }
        case RecordValue::Kind::Int: {
            std::int32_t i = std::int32_t(v.number);
            return mono_value_box(d, mono_get_int32_class(), &i);
        }
        case RecordValue::Kind::Bool: {
            std::uint8_t b = v.flag ? 1 : 0;
            return mono_value_box(d, mono_get_boolean_class(), &b);
        }
        case RecordValue::Kind::Text: return reinterpret_cast<MonoObject*>(ScriptRuntime::Get().ToMono(v.text));
        case RecordValue::Kind::Record: {
            const PlainRecordType* t = PlainRecords::Find(v.type);
            // Without the registered type there are no field names to write, so the value becomes
            // null instead of a half-filled record.
            if (!t || !RecordClass().klass) return nullptr;
            MonoObject* o = mono_object_new(d, RecordClass().klass);
            FillRecord(o, *t, v);
            return o;
        }
        case RecordValue::Kind::List: {
            const ScriptClass& c = ListClass();
            if (!c.klass) return nullptr;
            MonoObject* o = mono_object_new(d, c.klass);
            SetRef(o, c.type, ScriptRuntime::Get().ToMono(v.type));
            // Four is the smallest capacity, so the array can be longer than the list: two items
            // give length 4, an empty list also 4, six items 6. The spare entries stay null.
            MonoArray* items = mono_array_new(d, mono_get_object_class(), std::max<std::size_t>(4, v.items.size()));
            for (std::size_t i = 0; i < v.items.size(); ++i) mono_array_setref(items, i, RecordToScript(v.items[i]));
            SetRef(o, c.values, items);
            // The real length travels in count, because the array length includes spare entries,
            // and a null entry may also be a real element.
            std::int32_t n = std::int32_t(v.items.size());
            mono_field_set_value(o, c.count, &n);
            return o;
        }
    }
    return nullptr;
}

// A null object gives the default-constructed value. Elements and fields are converted by
// recursion, so the result holds native copies and no pointers into the script heap.
RecordValue RecordFromScript(MonoObject* o) {
    RecordValue v;
    if (!o) return v;
    MonoClass* k = mono_object_get_class(o);
    // The pointer leads into the boxed object and is meaningful for value types only, so it is
    // taken inside the branches that have already checked the class.
    auto unboxed = [o] { return mono_object_unbox(o); };
    if (k == mono_get_uint32_class()) {
        v.kind = RecordValue::Kind::UInt;
        v.number = *static_cast<std::uint32_t*>(unboxed());
    } else if (k == mono_get_int32_class()) {
        v.kind = RecordValue::Kind::Int;
        v.number = *static_cast<std::int32_t*>(unboxed());
    } else if (k == mono_get_boolean_class()) {
        v.kind = RecordValue::Kind::Bool;
        v.flag = *static_cast<std::uint8_t*>(unboxed()) != 0;
    } else if (k == mono_get_string_class()) {
        v.kind = RecordValue::Kind::Text;
        v.text = ScriptRuntime::FromMono(reinterpret_cast<MonoString*>(o));
    } else if (k == RecordClass().klass) {
        const ScriptClass& c = RecordClass();
        v.kind = RecordValue::Kind::Record;
        v.type = TextOf(o, c.type);
        // The script's names and types arrays are not read back: values are taken by position, and
        // the type name alone says which fields they belong to. A null array gives a record
        // without items.
        auto* values = reinterpret_cast<MonoArray*>(GetRef(o, c.values));
        for (uintptr_t i = 0, n = values ? mono_array_length(values) : 0; i < n; ++i)
            v.items.push_back(RecordFromScript(mono_array_get(values, MonoObject*, i)));
    } else if (k == ListClass().klass) {
        const ScriptClass& c = ListClass();
        v.kind = RecordValue::Kind::List;
        v.type = TextOf(o, c.type);
        auto* items = reinterpret_cast<MonoArray*>(GetRef(o, c.values));
        std::int32_t n = 0;
        mono_field_get_value(o, c.count, &n);
        const uintptr_t held = items ? mono_array_length(items) : 0;
        // Script code owns both count and items, so the loop stops at the smaller one. Count 2
        // with 4 entries held reads two, count 9 with 4 held reads four, and a negative count
        // reads none.
        for (uintptr_t i = 0; i < uintptr_t(std::max(n, 0)) && i < held; ++i)
            v.items.push_back(RecordFromScript(mono_array_get(items, MonoObject*, i)));
    } else {
        // Thrown from any depth of the recursion, so one boxed double inside a nested list
        // abandons the whole conversion.
        throw std::invalid_argument("a " + ScriptRuntime::ClassFullName(k) + " is no value of a record");
    }
    return v;
}

// The functions are passed as untyped pointers, so the compiler cannot compare their parameters
// with the script declarations. Change both sides together.
void RegisterRecordCalls() {
    ScriptRuntime::AddInternalCall("Corv.Record::NativeInit", reinterpret_cast<const void*>(&InitRecord));
    ScriptRuntime::AddInternalCall("Corv.RecordList::NativeIsRecord", reinterpret_cast<const void*>(&IsRecordType));
}

}  // namespace ILH::bridge
