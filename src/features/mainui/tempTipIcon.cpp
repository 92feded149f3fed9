/*
 * Shows one notice kind as a text and a mark, and turns a tap into that kind's action. SetData
 * stores the kind in _iconType, which OnClickBtn later reads to choose an opener. An opener either
 * follows a UI link through Link, calls one of the static callbacks, or has no action of its own
 * beyond its hook. After the opener the tap reports the kind through RemoveTipIcon; hiding the
 * cell is left to CloseThis.
 */
#include "features/mainui/tempTipIcon.h"

#include <string>

#include "common/GameTexts.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "ui/PadHost.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

CORV_TYPE(tempTipIcon, engine::Behaviour, engine::Field("iconName", &tempTipIcon::iconName),
          engine::Field("uiType", &tempTipIcon::uiType));

namespace {

// Linkfun is tested first because it may be unset. The tap then opens nothing, but OnClickBtn
// still goes on to report the kind for removal.
void Link(const char* link) {
    if (PadHost::Linkfun) PadHost::Linkfun(link, PadConst::OpenUiType::OPENTYPE_DEFAULT);
}

}  // namespace

const char* tempTipIcon::KindName(TipsIconType t) {
    CORV_HOTFIX_HOOK(const char*, "__tempTipIcon__KindName_Object_String__Delegate", nullptr, t);
    // The position in this table has to equal the enumeration value, for example 8 gives "Bang2".
    // A new kind needs an entry here, the bound of 20 below raised, and a case in OnClickBtn. The
    // names also form text keys in SetData, so renaming one changes which text is looked up.
    static const char* const names[] = {"None", "Mail", "Team", "Team1", "Yi", "Shi", "Bang", "Bang1", "Bang2", "JiJia",
                                        "Gai", "Skill", "Wu", "Ti", "Qiang", "Xi", "Bao", "Jin", "Friend", "Fashion"};
    const int i = int(t);
    return i >= 0 && i < 20 ? names[i] : "";
}

void tempTipIcon::SetData(TipsIconType iconType, int type) {
    CORV_HOTFIX_HOOK(void, "__tempTipIcon__SetData_TipsIconType_Int32_Void__Delegate", this, int(iconType), type);
    _iconType = iconType;
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    // Kind Mail looks up "type_Mail" in the "tipsicon" texts; a value outside the table leaves
    // just "type_".
    if (iconName) iconName->SetText(common::GameTexts::Language("tipsicon", std::string("type_") + KindName(iconType)));
    // Type 0 picks the exclamation mark sprite, any other value the arrow. The strings are sprite
    // names, so they must stay exactly as they are.
    if (uiType) uiType->SetSpriteName(type != 0 ? "提示箭头" : "提醒惊叹");
}

void tempTipIcon::CloseThis() {
    CORV_HOTFIX_HOOK(void, "__tempTipIcon__CloseThis_Void__Delegate", this);
    // Forgetting the kind means a later OnClickBtn would take the default branch and run no
    // opener.
    _iconType = TipsIconType::None;
    if (gameObject()->activeSelf()) gameObject()->SetActive(false);
}

void tempTipIcon::OnClickBtn() {
    CORV_HOTFIX_HOOK(void, "__tempTipIcon__OnClickBtn_Void__Delegate", this);
    using T = TipsIconType;
    switch (_iconType) {
    case T::Mail: OpenMail(); break;
    case T::Team: OpenTeam(); break;
    case T::Team1: OpenTeam1(); break;
    case T::Yi: OpenYi(); break;
    case T::Shi: OpenShi(); break;
    case T::Bang: OpenBang(); break;
    case T::Bang1: OpenBang1(); break;
    case T::Bang2: OpenBang2(); break;
    case T::JiJia: OpenJiJia(); break;
    case T::Gai: OpenGai(); break;
    case T::Skill: OpenSkill(); break;
    case T::Wu: OpenWu(); break;
    case T::Ti: OpenTi(); break;
    case T::Qiang: OpenQiang(); break;
    case T::Xi: OpenXi(); break;
    case T::Bao: OpenBao(); break;
    case T::Jin: OpenJin(); break;
    case T::Friend: OpenFriend(); break;
    case T::Fashion: OpenFashion(); break;
    // None and values without a case run no opener, yet still reach the RemoveTipIcon call below.
    default: break;
    }
    // Called after the opener and for every kind, including those whose opener has an empty body,
    // so a tap uses up the notice whether or not a window opened.
    if (RemoveTipIcon) RemoveTipIcon(_iconType);
}

void tempTipIcon::OpenMail() {
    CORV_HOTFIX_HOOK(void, "__tempTipIcon__OpenMail_Void__Delegate", this);
    Link("openui_social_1");
}
void tempTipIcon::OpenTeam() {
    CORV_HOTFIX_HOOK(void, "__tempTipIcon__OpenTeam_Void__Delegate", this);
    // Without the callback nothing is shown, and the tap still counts as handled.
    if (ShowTeamInvite) ShowTeamInvite();
}
// The script layer supplies these; without it they do nothing.
void tempTipIcon::OpenTeam1() { CORV_HOTFIX_HOOK(void, "__tempTipIcon__OpenTeam1_Void__Delegate", this); }
void tempTipIcon::OpenYi() { CORV_HOTFIX_HOOK(void, "__tempTipIcon__OpenYi_Void__Delegate", this); }
void tempTipIcon::OpenShi() {
    CORV_HOTFIX_HOOK(void, "__tempTipIcon__OpenShi_Void__Delegate", this);
    Link("openui_playerShop");
}
void tempTipIcon::OpenBang() { CORV_HOTFIX_HOOK(void, "__tempTipIcon__OpenBang_Void__Delegate", this); }
void tempTipIcon::OpenBang1() {
    CORV_HOTFIX_HOOK(void, "__tempTipIcon__OpenBang1_Void__Delegate", this);
    if (ShowGuildInvite) ShowGuildInvite();
}
void tempTipIcon::OpenBang2() { CORV_HOTFIX_HOOK(void, "__tempTipIcon__OpenBang2_Void__Delegate", this); }
void tempTipIcon::OpenJiJia() { CORV_HOTFIX_HOOK(void, "__tempTipIcon__OpenJiJia_Void__Delegate", this); }
void tempTipIcon::OpenGai() { CORV_HOTFIX_HOOK(void, "__tempTipIcon__OpenGai_Void__Delegate", this); }
void tempTipIcon::OpenSkill() { CORV_HOTFIX_HOOK(void, "__tempTipIcon__OpenSkill_Void__Delegate", this); }
void tempTipIcon::OpenWu() { CORV_HOTFIX_HOOK(void, "__tempTipIcon__OpenWu_Void__Delegate", this); }
void tempTipIcon::OpenTi() { CORV_HOTFIX_HOOK(void, "__tempTipIcon__OpenTi_Void__Delegate", this); }
void tempTipIcon::OpenQiang() {
    CORV_HOTFIX_HOOK(void, "__tempTipIcon__OpenQiang_Void__Delegate", this);
    // OpenXi and OpenBao follow the same link name with the suffixes 2 and 3; only that last
    // number tells the three apart.
    Link("openui_buildequip_0");
}
void tempTipIcon::OpenXi() {
    CORV_HOTFIX_HOOK(void, "__tempTipIcon__OpenXi_Void__Delegate", this);
    Link("openui_buildequip_2");
}
void tempTipIcon::OpenBao() {
    CORV_HOTFIX_HOOK(void, "__tempTipIcon__OpenBao_Void__Delegate", this);
    Link("openui_buildequip_3");
}
void tempTipIcon::OpenJin() {
    CORV_HOTFIX_HOOK(void, "__tempTipIcon__OpenJin_Void__Delegate", this);
    Link("openui_RoleInfo_1");
}
void tempTipIcon::OpenFriend() {
    CORV_HOTFIX_HOOK(void, "__tempTipIcon__OpenFriend_Void__Delegate", this);
    // Shares its link name with OpenMail, which uses the suffix 1 instead of 0.
    Link("openui_social_0");
}
void tempTipIcon::OpenFashion() { CORV_HOTFIX_HOOK(void, "__tempTipIcon__OpenFashion_Void__Delegate", this); }
