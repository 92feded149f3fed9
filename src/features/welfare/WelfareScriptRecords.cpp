/*
 * Describes the welfare script records field by field, pairing each member pointer with the name
 * it is known by. Every string repeats its member's spelling exactly, odd forms included. A
 * renamed or added member needs its entry changed here, because the compiler checks the pointer
 * but not the string.
 */
#include "features/welfare/WelfareScriptRecords.h"

#include "hotfix/PlainRecord.h"

using hotfix::RecordField;

// The remaining count is spelt leftcnt here but left_cnt in first_mode, so entries cannot be
// copied between the two.
CORV_PLAIN_RECORD(tar, RecordField("tid", &tar::tid), RecordField("leftcnt", &tar::leftcnt),
                  RecordField("selfgot", &tar::selfgot), RecordField("monid", &tar::monid), RecordField("cnt", &tar::cnt),
                  RecordField("can_get_awd", &tar::can_get_awd));

// The second entry is the member called tar, which shares its name with the record above.
CORV_PLAIN_RECORD(awdacts, RecordField("id", &awdacts::id), RecordField("tar", &awdacts::tar));

// Near twins such as canGet and isCanGet, or left_cnt and left_cnt_str, are separate members and
// each needs its own entry.
CORV_PLAIN_RECORD(first_mode, RecordField("tid", &first_mode::tid), RecordField("selfgot", &first_mode::selfgot),
                  RecordField("left_cnt", &first_mode::left_cnt), RecordField("mon_cnt", &first_mode::mon_cnt),
                  RecordField("canGet", &first_mode::canGet), RecordField("actid", &first_mode::actid),
                  RecordField("awdid", &first_mode::awdid), RecordField("rnk", &first_mode::rnk),
                  RecordField("isCanGet", &first_mode::isCanGet), RecordField("isFin", &first_mode::isFin),
                  RecordField("left_cnt_str", &first_mode::left_cnt_str),
                  RecordField("mon_cnt_str", &first_mode::mon_cnt_str), RecordField("type", &first_mode::type));

CORV_PLAIN_RECORD(top, RecordField("cid", &top::cid), RecordField("rnkv", &top::rnkv), RecordField("name", &top::name));

// With rnkv, recrnkv and rnkvdist side by side, check that string and pointer agree; a swapped
// name would still compile.
CORV_PLAIN_RECORD(third_mode, RecordField("act_over", &third_mode::act_over),
                  RecordField("encAwdState", &third_mode::encAwdState), RecordField("expire_tm", &third_mode::expire_tm),
                  RecordField("finAwdState", &third_mode::finAwdState), RecordField("ractid", &third_mode::ractid),
                  RecordField("recrnkv", &third_mode::recrnkv), RecordField("rnkv", &third_mode::rnkv),
                  RecordField("rnkvdist", &third_mode::rnkvdist), RecordField("self_idx", &third_mode::self_idx),
                  RecordField("top", &third_mode::top), RecordField("total_cnt", &third_mode::total_cnt),
                  RecordField("tp", &third_mode::tp), RecordField("fget", &third_mode::fget));

CORV_PLAIN_RECORD(rnkary, RecordField("ybs", &rnkary::ybs), RecordField("name", &rnkary::name),
                  RecordField("cid", &rnkary::cid), RecordField("carr", &rnkary::carr));

// Six names, such as act_over and self_idx, also occur in third_mode, but the entries are
// independent: a change to one record does not carry over. The leading underscore of _rnkary is
// part of its name.
CORV_PLAIN_RECORD(ybract, RecordField("expire_tm", &ybract::expire_tm), RecordField("act_over", &ybract::act_over),
                  RecordField("gotawd", &ybract::gotawd), RecordField("_rnkary", &ybract::_rnkary),
                  RecordField("self_idx", &ybract::self_idx), RecordField("ractid", &ybract::ractid),
                  RecordField("gotawdValue", &ybract::gotawdValue), RecordField("finAwdState", &ybract::finAwdState),
                  RecordField("encAwdState", &ybract::encAwdState));
