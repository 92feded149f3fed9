/*
 * Describes the bed record to hotfix scripts: two fields, each a name with its member pointer.
 */
#include "world/entity/controller/RemoterPlayerBedInfo.h"

#include "hotfix/PlainRecord.h"

using hotfix::RecordField;

CORV_PLAIN_RECORD(RemoterPlayerBedInfo, RecordField("FightId", &RemoterPlayerBedInfo::FightId),
                  RecordField("UseBedModelId", &RemoterPlayerBedInfo::UseBedModelId));
