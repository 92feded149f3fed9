/*
 * Fills one ranking row from a message, with SetData passing each value on to its own setter. The
 * setters depend only on their argument and write their widgets afresh, so a row can be reused for
 * another entry without traces of the old one. Nothing of the message is stored.
 */
#include "features/guild/panels/TempZhuFuItem.h"

#include "engine/object/TypeRegistry.h"
#include "features/guild/panels/ClanPageKit.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "protocol/proto/guild_escort.pb.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

using engine::Field;

CORV_TYPE(TempZhuFuItem, engine::Behaviour, Field("Bg", &TempZhuFuItem::Bg), Field("RankLab", &TempZhuFuItem::RankLab),
          Field("RankIcon", &TempZhuFuItem::RankIcon), Field("CarrIcon", &TempZhuFuItem::CarrIcon),
          Field("PlayerName", &TempZhuFuItem::PlayerName), Field("ZhiWuLab", &TempZhuFuItem::ZhiWuLab),
          Field("CiShuLab", &TempZhuFuItem::CiShuLab));

void TempZhuFuItem::SetData(const Com::Message::BenisonRankMsg* info, int index) {
    CORV_HOTFIX_HOOK(void, "__TempZhuFuItem__SetData_BenisonRankMsg_Int32_Void__Delegate", this, info, index);
    // A null entry leaves the row showing what it had, background included.
    if (!info) return;
    SetBg(index);
    SetRank(info->rank());
    SetCarrIcon(info->career());
    SetPlayerName(info->name());
    SetZhiWu(info->position());
    SetCiShu(info->benisonnum());
}

// The bands alternate, the first row dark.
void TempZhuFuItem::SetBg(int index) {
    CORV_HOTFIX_HOOK(void, "__TempZhuFuItem__SetBg_Int32_Void__Delegate", this, index);
    if (Bg) Bg->SetSpriteName(index % 2 ? "底条浅（细）" : "底条深（细）");
}

void TempZhuFuItem::SetRank(int rank) {
    CORV_HOTFIX_HOOK(void, "__TempZhuFuItem__SetRank_Int32_Void__Delegate", this, rank);
    // The icon and the number exclude each other, and each branch sets both, so a reused row
    // switches fully. Rank 2 enables the icon with sprite "2" and empties the label; rank 4
    // disables the icon and writes "4".
    if (rank > 3) {
        if (RankIcon) RankIcon->SetEnabled(false);
        clanpage::Text(RankLab, std::to_string(rank));
        return;
    }
    if (RankIcon) {
        RankIcon->SetEnabled(true);
        RankIcon->SetSpriteName(std::to_string(rank));
    }
    clanpage::Text(RankLab, "");
}

void TempZhuFuItem::SetCarrIcon(int career) {
    CORV_HOTFIX_HOOK(void, "__TempZhuFuItem__SetCarrIcon_Int32_Void__Delegate", this, career);
    // The sprite name is a shared prefix with the career number appended, so the icon needs a
    // sprite under that name.
    if (CarrIcon) CarrIcon->SetSpriteName(std::string(RoleInfoConst::CARR_SPRITE) + std::to_string(career));
}

void TempZhuFuItem::SetPlayerName(const std::string& name) {
    CORV_HOTFIX_HOOK(void, "__TempZhuFuItem__SetPlayerName_String_Void__Delegate", this, name);
    clanpage::Text(PlayerName, name);
}

void TempZhuFuItem::SetZhiWu(int position) {
    CORV_HOTFIX_HOOK(void, "__TempZhuFuItem__SetZhiWu_Int32_Void__Delegate", this, position);
    // Positions 3 and 4 share one title, and any number outside 1 to 4, 0 included, reads as
    // member.
    const char* key = position == 1                     ? "chief"
                      : position == 2                   ? "deputyChief"
                      : (position == 3 || position == 4) ? "elite"
                                                        : "member";
    clanpage::Lang(ZhiWuLab, "guildUI", key);
}

void TempZhuFuItem::SetCiShu(int count) {
    CORV_HOTFIX_HOOK(void, "__TempZhuFuItem__SetCiShu_Int32_Void__Delegate", this, count);
    clanpage::Text(CiShuLab, std::to_string(count));
}
