#include "features/welfare/records/curr_feed_back.h"

#include "hotfix/PlainRecord.h"

using hotfix::RecordField;

// The award cards' item record is registered here, with the one record of a layer that reaches
// it that scripts fill: the social layer declares it as plain data only.
CORV_PLAIN_RECORD(msg_itm, RecordField("id", &msg_itm::id), RecordField("cnt", &msg_itm::cnt));

CORV_PLAIN_RECORD(curr_feed_back, RecordField("id", &curr_feed_back::id), RecordField("isgot", &curr_feed_back::isgot),
                  RecordField("ques", &curr_feed_back::ques), RecordField("ques_itm", &curr_feed_back::ques_itm));
