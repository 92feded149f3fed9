#pragma once
// Slot names by the hot-fix naming rule:
//   "__" + class full name ('.' -> '_') + "__" + method name ('<', '>' -> '_')
//   + "_" + simple type name of each parameter + "_" + simple result type name + "__Delegate".
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace hotfix {

// The simple name a parameter or result type contributes: namespace and outer types
// dropped, generic arguments dropped ("List`1", "List<int>" -> "List"), C# keywords
// mapped to runtime names ("int" -> "Int32"), each array rank written as "_arr_",
// no type -> "Void".
std::string SimpleTypeName(std::string_view typeName);

std::string SlotName(std::string_view className, std::string_view methodName,
                     std::span<const std::string_view> paramTypeNames, std::string_view resultTypeName);

inline std::string SlotName(std::string_view className, std::string_view methodName,
                            std::initializer_list<std::string_view> paramTypeNames,
                            std::string_view resultTypeName) {
    return SlotName(className, methodName, std::span<const std::string_view>(paramTypeNames.begin(), paramTypeNames.size()),
                    resultTypeName);
}

}  // namespace hotfix
