#include "world/objects/SummonManager.h"

#include "protocol/proto/scene_records.pb.h"

SummonInfo* SummonManager::AddSummon(const Com::Message::SummonMonsterDataMsg& msg) {
    SummonInfo* s = PlaceFrom(msg, "summon");
    if (s) s->FillFrom(msg);
    return s;
}
