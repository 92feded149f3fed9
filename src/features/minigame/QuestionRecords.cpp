/*
 * Describes three question records to the hotfix layer by pairing each field's name with its
 * member pointer. A field added to one of the structs has to be listed here as well to be part of
 * its description.
 */
#include "features/minigame/QuestionRecords.h"

#include "hotfix/PlainRecord.h"

using hotfix::RecordField;

CORV_PLAIN_RECORD(msg_answer_list, RecordField("id", &msg_answer_list::id), RecordField("flag", &msg_answer_list::flag),
                  RecordField("exp", &msg_answer_list::exp));
CORV_PLAIN_RECORD(msg_ques_answer, RecordField("id", &msg_ques_answer::id),
                  RecordField("option", &msg_ques_answer::option), RecordField("per", &msg_ques_answer::per));
CORV_PLAIN_RECORD(msg_ques, RecordField("id", &msg_ques::id), RecordField("title", &msg_ques::title),
                  RecordField("multi", &msg_ques::multi), RecordField("answer", &msg_ques::answer),
                  RecordField("choice", &msg_ques::choice));
