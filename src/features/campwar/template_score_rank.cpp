/*
 * Turns one ranking entry into the texts of its row. The two public overloads differ in the
 * signedness of their numbers and in which camp value counts as "zheng"; each reduces its
 * arguments to strings and two flags and leaves the label work to Fill. The row keeps nothing but
 * its label references, so a later call simply overwrites the earlier entry.
 */
#include "features/campwar/template_score_rank.h"

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "uikit/UILabel.h"

CORV_TYPE(template_score_rank, engine::Behaviour, engine::Field("rankLabel", &template_score_rank::rankLabel),
          engine::Field("rank1Label", &template_score_rank::rank1Label),
          engine::Field("nameLabel", &template_score_rank::nameLabel),
          engine::Field("scoreLabel", &template_score_rank::scoreLabel),
          engine::Field("campLabel", &template_score_rank::campLabel));

// Both rank labels get the same text and exactly one is shown. Both must be switched on every
// call, or a row filled first with rank 2 and then with rank 7 would show two ranks. A label that
// is not set is skipped.
void template_score_rank::Fill(const std::string& name, const std::string& rank, bool top, const std::string& score,
                               bool zheng) {
    CORV_HOTFIX_HOOK(void, "__template_score_rank__Fill_String_String_Boolean_String_Boolean_Void__Delegate", this,
                     name, rank, top, score, zheng);
    if (rankLabel) {
        rankLabel->gameObject()->SetActive(top);
        rankLabel->SetText(rank);
    }
    if (rank1Label) {
        rank1Label->gameObject()->SetActive(!top);
        rank1Label->SetText(rank);
    }
    if (nameLabel) nameLabel->SetText(name);
    if (scoreLabel) scoreLabel->SetText(score);
    if (campLabel) campLabel->SetText(zheng ? "zheng" : "xie");
}

void template_score_rank::InitRank(const std::string& name, int32_t rank, int32_t score, int32_t camp) {
    CORV_HOTFIX_HOOK(void, "__template_score_rank__InitRank_String_Int32_Int32_Int32_Void__Delegate", this, name, rank,
                     score, camp);
    // The lower bound matters here: a rank of 0 or below takes the ordinary label, as 4 does.
    Fill(name, std::to_string(rank), rank >= 1 && rank <= 3, std::to_string(score), camp == 0);
}

void template_score_rank::InitRank(const std::string& name, uint32_t rank, uint32_t score, uint32_t camp) {
    CORV_HOTFIX_HOOK(void, "__template_score_rank__InitRank_String_UInt32_UInt32_UInt32_Void__Delegate", this, name,
                     rank, score, camp);
    Fill(name, std::to_string(rank), rank >= 1 && rank <= 3, std::to_string(score), camp == 1);
}
