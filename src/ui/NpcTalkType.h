#pragma once
// How the NPC dialog shows a talk.
#include <cstdint>

enum class NpcTalkType : int32_t { TALK_TYPE_DOWN = 0, TALK_TYPE_LEFT = 1, TALK_TYPE_COPYMAP = 2, TALK_TYPE_TEAM = 3 };
