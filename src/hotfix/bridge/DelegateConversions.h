#pragma once
// Script delegates handed to compiled code: one table of the compiled delegate types a script
// may give (the no-argument UI action first, then the convertors, then the general shapes).
// A conversion keeps the script delegate and gives the compiled callable; the callable checks
// the delegate's shape when it is called (another shape: InvalidCastException, thrown as
// ScriptException). Rows without a conversion name what their type lacks and who owns it.
#include <any>
#include <stdexcept>
#include <span>
#include <string>
#include <typeinfo>
#include <vector>

typedef struct _MonoObject MonoObject;
typedef struct _MonoMethod MonoMethod;

namespace ILH::bridge {

struct DelegateConversion {
    const char* target;          // the compiled delegate type, or the shape for the general rows
    const char* shape;           // the script shape the callable calls ("Action<Int32, String>")
    const std::type_info* type;  // the compiled callable (a std::function); null: no conversion
    std::any (*convert)(MonoObject* scriptDelegate);
    const char* owner;           // for a row without a conversion: its owner and what is missing
};

std::span<const DelegateConversion> DelegateConversions();
// The row of a compiled callable type; null when the table has none.
const DelegateConversion* FindDelegateConversion(const std::type_info& callable);

// The conversion of a row whose types sit above the bridge, given by their layer at start-up
// (the row keeps its place and shape). False when the table has no such row without one.
bool ProvideDelegateConversion(const char* target, const std::type_info& callable, std::any (*convert)(MonoObject*));
// Throws System.InvalidCastException (as ScriptException) unless the delegate's Invoke takes
// exactly these script types and gives that result.
void CheckDelegateShape(MonoMethod* invoke, const std::string& result, const std::vector<std::string>& params);

// The callable of type F for a script delegate (empty F for null); throws std::invalid_argument
// when the table has no row for F.
template <class F>
F ConvertDelegate(MonoObject* scriptDelegate) {
    const DelegateConversion* row = FindDelegateConversion(typeid(F));
    if (!row || !row->convert) throw std::bad_any_cast();
    if (!scriptDelegate) return F{};
    return std::any_cast<F>(row->convert(scriptDelegate));
}

}  // namespace ILH::bridge
