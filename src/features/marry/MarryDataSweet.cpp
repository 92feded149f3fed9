// The marriage data's sit-together replies: couples on their chairs.
#include "features/marry/MarryData.h"

void MarryData::DoMarrySweetMsg(const Com::Message::S_DO_MARRY_SWEET&) {}

void MarryData::SynMarrySweetMsg(const Com::Message::S_SYN_MARRY_SWEET&) {}
