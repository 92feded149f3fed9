/*
 * Fills or empties one ranking card in a single call, skipping widgets that are not bound. The
 * head sprite is hidden first and returns only for an occupied card whose type is not CHONGWU.
 */
#include "features/rank/panel/rank_card.h"

#include <fmt/format.h>

#include "common/ExtensionMethods.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/rank/panel/RankWidgets.h"
#include "hotfix/Hook.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

using engine::Field;
using rankpanel::Show;

CORV_TYPE(rank_card, engine::Behaviour, Field("flag", &rank_card::flag), Field("nameLab", &rank_card::nameLab),
          Field("rank", &rank_card::rank), Field("head", &rank_card::head),
          Field("headicon_par", &rank_card::headicon_par));

void rank_card::UpdateData(int _playerid, int camp, const std::string& playername, const std::string& data, int carr,
                           RankType type, int sex, int _PartnerID, int _fightvalue, int _bagpackid) {
    CORV_HOTFIX_HOOK(void, "__rank_card__UpdateData_Int32_Int32_String_String_Int32_RankType_Int32_Int32_Int32_Int32_Void__Delegate",
                     this, _playerid, camp, playername, data, carr, type, sex, _PartnerID, _fightvalue, _bagpackid);
    Show(head, false);
    if (_playerid == 0) {
        // Only playerid is reset here. PartnerID, fightvalue and bagpackid keep the values of the
        // last occupant, so check playerid before using them.
        playerid = 0;
        if (nameLab) nameLab->SetText("");
        Show(flag, false);
        if (rank) rank->SetText("暂无");
        return;
    }
    Show(flag, true);
    Show(headicon_par, false);
    // Camps 0 and 1 have a flag sprite; another value, such as 2, hides the flag shown just above.
    if (camp == 0 || camp == 1) {
        if (flag) flag->SetSpriteName(ExtensionMethods::GetCamp(camp));
    } else {
        Show(flag, false);
    }
    playerid = _playerid;
    if (nameLab) nameLab->SetText(playername);
    if (rank) rank->SetText(data);
    PartnerID = _PartnerID;
    fightvalue = _fightvalue;
    bagpackid = _bagpackid;
    if (type == RankType::CHONGWU) return;
    Show(head, true);
    // With carr 2 and sex 1 the sprite name is "head_2_1_c".
    if (head) head->SetSpriteName(fmt::format("{0}{1}{2}{3}{4}", "head_", carr, "_", sex, "_c"));
}
