# Writes the MessageID enumeration and its name table from the id list.
#   cmake -DLIST=MessageIDs.txt -DHEADER=out/MessageID.h -DSOURCE=out/MessageIDTable.cpp -P GenMessageID.cmake
file(STRINGS "${LIST}" _lines REGEX "^[0-9]+ [A-Za-z0-9_]+$")
set(_enum "")
set(_table "")
set(_count 0)
foreach(_l IN LISTS _lines)
  string(REPLACE " " ";" _parts "${_l}")
  list(GET _parts 0 _id)
  list(GET _parts 1 _name)
  string(APPEND _enum "    ${_name} = ${_id},\n")
  string(APPEND _table "    {\"${_name}\", ${_id}},\n")
  math(EXPR _count "${_count} + 1")
endforeach()

set(_h "#pragma once
// Generated from src/protocol/MessageIDs.txt; do not edit.
#include <cstdint>
#include <span>
#include <string_view>

namespace Com::Message {

// Ids that frames carry. Some ids have two names.
enum class MessageID : int32_t {
${_enum}};

struct MessageIdEntry {
    std::string_view name;
    int32_t id;
};

inline constexpr int kMessageIdCount = ${_count};

// Every name of MessageID with its value, in declaration order.
std::span<const MessageIdEntry> MessageIdEntries();

}  // namespace Com::Message
")
set(_c "// Generated from src/protocol/MessageIDs.txt; do not edit.
#include \"protocol/MessageID.h\"

namespace Com::Message {

namespace {
constexpr MessageIdEntry kEntries[] = {
${_table}};
}  // namespace

std::span<const MessageIdEntry> MessageIdEntries() { return kEntries; }

}  // namespace Com::Message
")
# Only touch the outputs when they change, so dependants do not rebuild.
foreach(_pair "HEADER;_h" "SOURCE;_c")
  list(GET _pair 0 _var)
  list(GET _pair 1 _text)
  set(_path "${${_var}}")
  set(_old "")
  if(EXISTS "${_path}")
    file(READ "${_path}" _old)
  endif()
  if(NOT _old STREQUAL "${${_text}}")
    file(WRITE "${_path}" "${${_text}}")
  endif()
endforeach()
