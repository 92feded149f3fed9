#pragma once
// Plain records that script code creates, fills and hands to compiled code (and gets from it):
// structs with public fields and a parameterless constructor. Each record's home lists its
// fields once, in its .cpp:
//
//   CORV_PLAIN_RECORD(first_mode, hotfix::RecordField("tid", &first_mode::tid),
//                     hotfix::RecordField("type", &first_mode::type));
//
// A field is a uint32_t, int32_t, bool, std::string, std::optional<std::string> (null text
// kept apart from empty), another registered record or a std::vector of any of these but bool. Across
// the script boundary a record travels as a RecordValue: its type name and its field values in
// declaration order; the bridge turns that into the script's Corv.Record and back.
#include <any>
#include <cstdint>
#include <functional>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>
#include "hotfix/Hook.h"

namespace hotfix {

struct RecordValue {
    enum class Kind : std::uint8_t { Null, Int, UInt, Bool, Text, List, Record };
    Kind kind = Kind::Null;
    std::int64_t number = 0;  // Int, UInt
    bool flag = false;        // Bool
    std::string text;         // Text
    std::string type;         // Record: its name; List: its element's type name
    std::vector<RecordValue> items;  // List: the elements; Record: the field values in order
};

// The type names a field or list element carries, as script code sees them.
inline constexpr std::string_view kRecordUInt = "System.UInt32";
inline constexpr std::string_view kRecordInt = "System.Int32";
inline constexpr std::string_view kRecordBool = "System.Boolean";
inline constexpr std::string_view kRecordText = "System.String";
// "List<element>" for a list field.
std::string RecordListTypeName(std::string_view element);

struct PlainRecordField {
    std::string name;
    // A field's type name is read at run time: a record field's record may register after it.
    std::function<std::string()> typeName;
    std::function<RecordValue(const void* record)> get;
    // False with why when the value does not fit; the field is then left as it was.
    std::function<bool(void* record, const RecordValue& value, std::string& why)> set;
};

class PlainRecordType {
public:
    const std::string& name() const {
        CORV_HOTFIX_HOOK(const std::string&, "__PlainRecordType__name_String__Delegate", this);
        return name_;
    }
    const std::vector<PlainRecordField>& fields() const {
        CORV_HOTFIX_HOOK(const std::vector<PlainRecordField>&, "__PlainRecordType__fields_List__Delegate", this);
        return fields_;
    }
    std::type_index type() const {
        CORV_HOTFIX_HOOK(std::type_index, "__PlainRecordType__type_Object__Delegate", this);
        return type_;
    }
    std::type_index listType() const {
        CORV_HOTFIX_HOOK(std::type_index, "__PlainRecordType__listType_Object__Delegate", this);
        return listType_;
    }

    // A new record as its parameterless constructor leaves it.
    RecordValue New() const;
    RecordValue ToValue(const void* record) const;
    bool FromValue(const RecordValue& value, void* record, std::string& why) const;
    RecordValue ListToValue(const void* list) const;
    bool ListFromValue(const RecordValue& value, void* list, std::string& why) const;

    // The record (or std::vector of it) as a compiled value; an empty any with why when the
    // value does not fit.
    std::any ToAny(const RecordValue& value, std::string& why) const;
    std::any ListToAny(const RecordValue& value, std::string& why) const;
    // Constructs a default record (list) at out, the size and alignment of the C++ type.
    void (*construct)(void* out) = nullptr;
    void (*constructList)(void* out) = nullptr;

    // Filled by RegisterPlainRecord.
    PlainRecordType(std::string name, std::type_index type, std::type_index listType,
                    std::vector<PlainRecordField> fields);
    std::function<std::any()> newAny;
    std::function<std::any()> newListAny;
    std::function<void*(std::any&)> anyRecord;  // the record inside an any made by newAny
    std::function<void*(std::any&)> anyList;
    std::function<const void*(const std::any&)> recordIn;  // null when the any holds no such record
    std::function<const void*(const std::any&)> listIn;
    std::function<std::size_t(const void* list)> listSize;
    std::function<const void*(const void* list, std::size_t i)> listAt;
    std::function<void*(void* list)> listAppend;  // a new default element at the end
    std::function<void(void* list)> listClear;

private:
    std::string name_;
    std::type_index type_;
    std::type_index listType_;
    std::vector<PlainRecordField> fields_;
};

class PlainRecords {
public:
    PlainRecords() = delete;
    // A second record of the same name or C++ type is refused (logged); the first is kept.
    static const PlainRecordType* Register(PlainRecordType type);
    static const PlainRecordType* Find(std::string_view name);
    static const PlainRecordType* Find(std::type_index type);
    // By the C++ type of a std::vector of the record.
    static const PlainRecordType* FindList(std::type_index listType);
    static std::vector<const PlainRecordType*> All();

    // Any registered record or list of one, or a list of uint32_t, int32_t or std::string; false
    // when the any holds none of these.
    static bool AnyToValue(const std::any& value, RecordValue& out);
    // A value made by script code as the compiled value it stands for: a record, a list of a
    // record or a list of uint32_t, int32_t or std::string. Empty with why when none fits.
    static std::any ValueToAny(const RecordValue& value, std::string& why);
};

// --- field codecs ---

template <class T>
struct RecordCodec {
    // A registered record.
    static std::string TypeName();
    static RecordValue Get(const T& v);
    static bool Set(T& out, const RecordValue& v, std::string& why);
};

template <>
struct RecordCodec<std::uint32_t> {
    static std::string TypeName() { return std::string(kRecordUInt); }
    static RecordValue Get(std::uint32_t v);
    static bool Set(std::uint32_t& out, const RecordValue& v, std::string& why);
};
template <>
struct RecordCodec<std::int32_t> {
    static std::string TypeName() { return std::string(kRecordInt); }
    static RecordValue Get(std::int32_t v);
    static bool Set(std::int32_t& out, const RecordValue& v, std::string& why);
};
template <>
struct RecordCodec<bool> {
    static std::string TypeName() { return std::string(kRecordBool); }
    static RecordValue Get(bool v);
    static bool Set(bool& out, const RecordValue& v, std::string& why);
};
template <>
struct RecordCodec<std::string> {
    static std::string TypeName() { return std::string(kRecordText); }
    static RecordValue Get(const std::string& v);
    // Null text becomes empty text: the field cannot hold null.
    static bool Set(std::string& out, const RecordValue& v, std::string& why);
};
template <>
struct RecordCodec<std::optional<std::string>> {
    static std::string TypeName() { return std::string(kRecordText); }
    static RecordValue Get(const std::optional<std::string>& v);
    static bool Set(std::optional<std::string>& out, const RecordValue& v, std::string& why);
};
template <class E>
struct RecordCodec<std::vector<E>> {
    static std::string TypeName() { return RecordListTypeName(RecordCodec<E>::TypeName()); }
    static RecordValue Get(const std::vector<E>& v) {
        RecordValue out;
        out.kind = RecordValue::Kind::List;
        out.type = RecordCodec<E>::TypeName();
        out.items.reserve(v.size());
        for (const E& e : v) out.items.push_back(RecordCodec<E>::Get(e));
        return out;
    }
    static bool Set(std::vector<E>& out, const RecordValue& v, std::string& why) {
        if (v.kind == RecordValue::Kind::Null) {
            out.clear();  // a list the script set to null holds nothing
            return true;
        }
        if (v.kind != RecordValue::Kind::List || v.type != RecordCodec<E>::TypeName()) {
            why = "a list of " + RecordCodec<E>::TypeName() + " was expected";
            return false;
        }
        std::vector<E> built(v.items.size());
        for (std::size_t i = 0; i < v.items.size(); ++i)
            if (!RecordCodec<E>::Set(built[i], v.items[i], why)) {
                why = "element " + std::to_string(i) + ": " + why;
                return false;
            }
        out = std::move(built);
        return true;
    }
};

namespace detail {
const PlainRecordType& RequireRecord(std::type_index type);
}  // namespace detail

template <class T>
std::string RecordCodec<T>::TypeName() {
    return detail::RequireRecord(typeid(T)).name();
}
template <class T>
RecordValue RecordCodec<T>::Get(const T& v) {
    return detail::RequireRecord(typeid(T)).ToValue(&v);
}
template <class T>
bool RecordCodec<T>::Set(T& out, const RecordValue& v, std::string& why) {
    return detail::RequireRecord(typeid(T)).FromValue(v, &out, why);
}

template <class C, class M>
PlainRecordField RecordField(std::string name, M C::*member) {
    PlainRecordField f;
    f.name = std::move(name);
    f.typeName = [] { return RecordCodec<M>::TypeName(); };
    f.get = [member](const void* r) { return RecordCodec<M>::Get(static_cast<const C*>(r)->*member); };
    f.set = [member](void* r, const RecordValue& v, std::string& why) {
        return RecordCodec<M>::Set(static_cast<C*>(r)->*member, v, why);
    };
    return f;
}

template <class R>
const PlainRecordType* RegisterPlainRecord(std::string name, std::vector<PlainRecordField> fields) {
    PlainRecordType t(std::move(name), typeid(R), typeid(std::vector<R>), std::move(fields));
    t.construct = [](void* out) { new (out) R(); };
    t.constructList = [](void* out) { new (out) std::vector<R>(); };
    t.newAny = [] { return std::any(R()); };
    t.newListAny = [] { return std::any(std::vector<R>()); };
    t.anyRecord = [](std::any& a) -> void* { return std::any_cast<R>(&a); };
    t.anyList = [](std::any& a) -> void* { return std::any_cast<std::vector<R>>(&a); };
    t.recordIn = [](const std::any& a) -> const void* { return std::any_cast<R>(&a); };
    t.listIn = [](const std::any& a) -> const void* { return std::any_cast<std::vector<R>>(&a); };
    t.listSize = [](const void* l) { return static_cast<const std::vector<R>*>(l)->size(); };
    t.listAt = [](const void* l, std::size_t i) -> const void* { return &(*static_cast<const std::vector<R>*>(l))[i]; };
    t.listAppend = [](void* l) -> void* { return &static_cast<std::vector<R>*>(l)->emplace_back(); };
    t.listClear = [](void* l) { static_cast<std::vector<R>*>(l)->clear(); };
    return PlainRecords::Register(std::move(t));
}

}  // namespace hotfix

#define CORV_PLAIN_RECORD_CONCAT2(a, b) a##b
#define CORV_PLAIN_RECORD_CONCAT(a, b) CORV_PLAIN_RECORD_CONCAT2(a, b)
// Registers the record under its C++ name (the name scripts use) before main.
#define CORV_PLAIN_RECORD(Record, ...)                                                          \
    [[maybe_unused]] static const ::hotfix::PlainRecordType* const CORV_PLAIN_RECORD_CONCAT(   \
        corvPlainRecord_, Record) = ::hotfix::RegisterPlainRecord<Record>(#Record, {__VA_ARGS__})
