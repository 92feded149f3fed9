#pragma once
// Plain records between the client and script code: a hotfix::RecordValue as the script's
// Corv.Record or Corv.RecordList and back, and the internal calls behind those classes.
#include "hotfix/PlainRecord.h"

typedef struct _MonoObject MonoObject;

namespace ILH::bridge {

void RegisterRecordCalls();
// Whether the object is a Corv.Record or a Corv.RecordList.
bool IsScriptRecord(MonoObject* o);
MonoObject* RecordToScript(const hotfix::RecordValue& value);
// Throws std::invalid_argument for an element or field value that no record holds.
hotfix::RecordValue RecordFromScript(MonoObject* o);

}  // namespace ILH::bridge
