#include "hotfix/PlainRecord.h"

#include <limits>
#include <map>
#include <memory>
#include <stdexcept>

#include "engine/Log.h"
#include "hotfix/Hook.h"

namespace hotfix {
namespace {

struct Registry {
    std::vector<std::unique_ptr<PlainRecordType>> types;  // registration order; addresses stay
    std::map<std::string, const PlainRecordType*, std::less<>> byName;
    std::map<std::type_index, const PlainRecordType*> byType;
    std::map<std::type_index, const PlainRecordType*> byList;
};
Registry& Records() {
    static Registry r;
    return r;
}

const char* KindName(RecordValue::Kind k) {
    switch (k) {
        case RecordValue::Kind::Null: return "null";
        case RecordValue::Kind::Int: return "an Int32";
        case RecordValue::Kind::UInt: return "a UInt32";
        case RecordValue::Kind::Bool: return "a Boolean";
        case RecordValue::Kind::Text: return "a String";
        case RecordValue::Kind::List: return "a list";
        case RecordValue::Kind::Record: return "a record";
    }
    return "?";
}

RecordValue Number(RecordValue::Kind k, std::int64_t n) {
    RecordValue v;
    v.kind = k;
    v.number = n;
    return v;
}

// A list of a value type, made by script code, as its std::vector.
template <class T>
std::any ValueList(const RecordValue& list, std::string& why) {
    std::vector<T> out(list.items.size());
    for (std::size_t i = 0; i < list.items.size(); ++i)
        if (!RecordCodec<T>::Set(out[i], list.items[i], why)) {
            why = "element " + std::to_string(i) + ": " + why;
            return {};
        }
    return out;
}

template <class T>
bool ValueListIn(const std::any& a, RecordValue& out) {
    const auto* l = std::any_cast<std::vector<T>>(&a);
    if (!l) return false;
    out = RecordCodec<std::vector<T>>::Get(*l);
    return true;
}

}  // namespace

std::string RecordListTypeName(std::string_view element) { return "List<" + std::string(element) + ">"; }

// --- value codecs ---

RecordValue RecordCodec<std::uint32_t>::Get(std::uint32_t v) { return Number(RecordValue::Kind::UInt, v); }
bool RecordCodec<std::uint32_t>::Set(std::uint32_t& out, const RecordValue& v, std::string& why) {
    if ((v.kind != RecordValue::Kind::UInt && v.kind != RecordValue::Kind::Int) || v.number < 0 ||
        v.number > std::numeric_limits<std::uint32_t>::max()) {
        why = std::string("a UInt32 was expected, not ") + KindName(v.kind);
        if (v.kind == RecordValue::Kind::Int) why = "a UInt32 was expected, not " + std::to_string(v.number);
        return false;
    }
    out = std::uint32_t(v.number);
    return true;
}
RecordValue RecordCodec<std::int32_t>::Get(std::int32_t v) { return Number(RecordValue::Kind::Int, v); }
bool RecordCodec<std::int32_t>::Set(std::int32_t& out, const RecordValue& v, std::string& why) {
    if ((v.kind != RecordValue::Kind::UInt && v.kind != RecordValue::Kind::Int) ||
        v.number < std::numeric_limits<std::int32_t>::min() || v.number > std::numeric_limits<std::int32_t>::max()) {
        why = std::string("an Int32 was expected, not ") + KindName(v.kind);
        return false;
    }
    out = std::int32_t(v.number);
    return true;
}
RecordValue RecordCodec<bool>::Get(bool b) {
    RecordValue v;
    v.kind = RecordValue::Kind::Bool;
    v.flag = b;
    return v;
}
bool RecordCodec<bool>::Set(bool& out, const RecordValue& v, std::string& why) {
    if (v.kind != RecordValue::Kind::Bool) {
        why = std::string("a Boolean was expected, not ") + KindName(v.kind);
        return false;
    }
    out = v.flag;
    return true;
}
RecordValue RecordCodec<std::string>::Get(const std::string& s) {
    RecordValue v;
    v.kind = RecordValue::Kind::Text;
    v.text = s;
    return v;
}
bool RecordCodec<std::string>::Set(std::string& out, const RecordValue& v, std::string& why) {
    if (v.kind == RecordValue::Kind::Null) {
        out.clear();
        return true;
    }
    if (v.kind != RecordValue::Kind::Text) {
        why = std::string("a String was expected, not ") + KindName(v.kind);
        return false;
    }
    out = v.text;
    return true;
}
RecordValue RecordCodec<std::optional<std::string>>::Get(const std::optional<std::string>& s) {
    return s ? RecordCodec<std::string>::Get(*s) : RecordValue{};
}
bool RecordCodec<std::optional<std::string>>::Set(std::optional<std::string>& out, const RecordValue& v,
                                                   std::string& why) {
    if (v.kind == RecordValue::Kind::Null) {
        out.reset();
        return true;
    }
    std::string text;
    if (!RecordCodec<std::string>::Set(text, v, why)) return false;
    out = std::move(text);
    return true;
}

// --- record types ---

PlainRecordType::PlainRecordType(std::string name, std::type_index type, std::type_index listType,
                                 std::vector<PlainRecordField> fields)
    : name_(std::move(name)), type_(type), listType_(listType), fields_(std::move(fields)) {}

RecordValue PlainRecordType::New() const {
    CORV_HOTFIX_HOOK(RecordValue, "__PlainRecordType__New_Object__Delegate", this);
    std::any fresh = newAny();
    return ToValue(anyRecord(fresh));
}

RecordValue PlainRecordType::ToValue(const void* record) const {
    CORV_HOTFIX_HOOK(RecordValue, "__PlainRecordType__ToValue_Void_Object__Delegate", this, record);
    RecordValue v;
    v.kind = RecordValue::Kind::Record;
    v.type = name_;
    v.items.reserve(fields_.size());
    for (const PlainRecordField& f : fields_) v.items.push_back(f.get(record));
    return v;
}

bool PlainRecordType::FromValue(const RecordValue& value, void* record, std::string& why) const {
    CORV_HOTFIX_HOOK(bool, "__PlainRecordType__FromValue_Object_Void_String_Boolean__Delegate", this, &value, record,
                     why);
    if (value.kind != RecordValue::Kind::Record || value.type != name_) {
        why = "a " + name_ + " was expected, not " +
              (value.kind == RecordValue::Kind::Record ? "a " + value.type : std::string(KindName(value.kind)));
        return false;
    }
    if (value.items.size() != fields_.size()) {
        why = name_ + " has " + std::to_string(fields_.size()) + " fields, the value " +
              std::to_string(value.items.size());
        return false;
    }
    // Into a scratch copy first, so that a value that does not fit leaves the record whole.
    std::any scratch = newAny();
    void* r = anyRecord(scratch);
    for (std::size_t i = 0; i < fields_.size(); ++i)
        if (!fields_[i].set(r, value.items[i], why)) {
            why = name_ + "." + fields_[i].name + ": " + why;
            return false;
        }
    for (std::size_t i = 0; i < fields_.size(); ++i) fields_[i].set(record, value.items[i], why);
    return true;
}

RecordValue PlainRecordType::ListToValue(const void* list) const {
    CORV_HOTFIX_HOOK(RecordValue, "__PlainRecordType__ListToValue_Void_Object__Delegate", this, list);
    RecordValue v;
    v.kind = RecordValue::Kind::List;
    v.type = name_;
    const std::size_t n = listSize(list);
    v.items.reserve(n);
    for (std::size_t i = 0; i < n; ++i) v.items.push_back(ToValue(listAt(list, i)));
    return v;
}

bool PlainRecordType::ListFromValue(const RecordValue& value, void* list, std::string& why) const {
    CORV_HOTFIX_HOOK(bool, "__PlainRecordType__ListFromValue_Object_Void_String_Boolean__Delegate", this, &value, list,
                     why);
    if (value.kind == RecordValue::Kind::Null) {
        listClear(list);
        return true;
    }
    if (value.kind != RecordValue::Kind::List || value.type != name_) {
        why = "a list of " + name_ + " was expected";
        return false;
    }
    std::any scratch = newListAny();
    void* built = anyList(scratch);
    for (std::size_t i = 0; i < value.items.size(); ++i)
        if (!FromValue(value.items[i], listAppend(built), why)) {
            why = "element " + std::to_string(i) + ": " + why;
            return false;
        }
    listClear(list);
    for (const RecordValue& item : value.items) FromValue(item, listAppend(list), why);
    return true;
}

std::any PlainRecordType::ToAny(const RecordValue& value, std::string& why) const {
    CORV_HOTFIX_HOOK(std::any, "__PlainRecordType__ToAny_Object_String_Object__Delegate", this, &value, why);
    std::any out = newAny();
    if (!FromValue(value, anyRecord(out), why)) return {};
    return out;
}

std::any PlainRecordType::ListToAny(const RecordValue& value, std::string& why) const {
    CORV_HOTFIX_HOOK(std::any, "__PlainRecordType__ListToAny_Object_String_Object__Delegate", this, &value, why);
    std::any out = newListAny();
    if (!ListFromValue(value, anyList(out), why)) return {};
    return out;
}

const PlainRecordType* PlainRecords::Register(PlainRecordType type) {
    CORV_HOTFIX_HOOK(const PlainRecordType*, "__PlainRecords__Register_Object_Object__Delegate", nullptr, type);
    Registry& r = Records();
    if (auto it = r.byName.find(type.name()); it != r.byName.end()) {
        engine::LogErrorF("plain records: a second record named {} is refused", type.name());
        return it->second;
    }
    if (auto it = r.byType.find(type.type()); it != r.byType.end()) {
        engine::LogErrorF("plain records: {} is already registered as {}", type.name(), it->second->name());
        return it->second;
    }
    r.types.push_back(std::make_unique<PlainRecordType>(std::move(type)));
    const PlainRecordType* t = r.types.back().get();
    r.byName.emplace(t->name(), t);
    r.byType.emplace(t->type(), t);
    r.byList.emplace(t->listType(), t);
    return t;
}

const PlainRecordType* PlainRecords::Find(std::string_view name) {
    CORV_HOTFIX_HOOK(const PlainRecordType*, "__PlainRecords__Find_String_Object__Delegate", nullptr, name);
    auto& m = Records().byName;
    auto it = m.find(name);
    return it == m.end() ? nullptr : it->second;
}
const PlainRecordType* PlainRecords::Find(std::type_index type) {
    CORV_HOTFIX_HOOK(const PlainRecordType*, "__PlainRecords__Find_Object_Object__Delegate", nullptr, type);
    auto& m = Records().byType;
    auto it = m.find(type);
    return it == m.end() ? nullptr : it->second;
}
const PlainRecordType* PlainRecords::FindList(std::type_index listType) {
    CORV_HOTFIX_HOOK(const PlainRecordType*, "__PlainRecords__FindList_Object_Object__Delegate", nullptr, listType);
    auto& m = Records().byList;
    auto it = m.find(listType);
    return it == m.end() ? nullptr : it->second;
}
std::vector<const PlainRecordType*> PlainRecords::All() {
    CORV_HOTFIX_HOOK(std::vector<const PlainRecordType*>, "__PlainRecords__All_List__Delegate", nullptr);
    std::vector<const PlainRecordType*> out;
    for (const auto& t : Records().types) out.push_back(t.get());
    return out;
}

bool PlainRecords::AnyToValue(const std::any& value, RecordValue& out) {
    CORV_HOTFIX_HOOK(bool, "__PlainRecords__AnyToValue_Object_Object_Boolean__Delegate", nullptr, value, &out);
    if (!value.has_value()) return false;
    if (const PlainRecordType* t = Find(value.type())) {
        out = t->ToValue(t->recordIn(value));
        return true;
    }
    if (const PlainRecordType* t = FindList(value.type())) {
        out = t->ListToValue(t->listIn(value));
        return true;
    }
    return ValueListIn<std::uint32_t>(value, out) || ValueListIn<std::int32_t>(value, out) ||
           ValueListIn<std::string>(value, out);
}

std::any PlainRecords::ValueToAny(const RecordValue& value, std::string& why) {
    CORV_HOTFIX_HOOK(std::any, "__PlainRecords__ValueToAny_Object_String_Object__Delegate", nullptr, &value, why);
    if (value.kind == RecordValue::Kind::Record) {
        const PlainRecordType* t = Find(value.type);
        if (!t) {
            why = "no record named " + value.type;
            return {};
        }
        return t->ToAny(value, why);
    }
    if (value.kind != RecordValue::Kind::List) {
        why = "neither a record nor a list";
        return {};
    }
    if (value.type == kRecordUInt) return ValueList<std::uint32_t>(value, why);
    if (value.type == kRecordInt) return ValueList<std::int32_t>(value, why);
    if (value.type == kRecordText) return ValueList<std::string>(value, why);
    const PlainRecordType* t = Find(value.type);
    if (!t) {
        why = "no record named " + value.type;
        return {};
    }
    return t->ListToAny(value, why);
}

namespace detail {
const PlainRecordType& RequireRecord(std::type_index type) {
    const PlainRecordType* t = PlainRecords::Find(type);
    // A field of a record type nobody registered is a programming error of the record's home.
    if (!t) throw std::logic_error(std::string("plain records: a field's record type is not registered: ") + type.name());
    return *t;
}
}  // namespace detail

}  // namespace hotfix
