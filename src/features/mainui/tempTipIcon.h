#pragma once
// One cell of the main screen's row of notice icons (mail, invitations, friend requests, ...):
// shows a kind with its style mark; a tap runs the kind's action and drops the kind from the
// main screen's pending notices.
#include <functional>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "ui/TipsIconType.h"

class UILabel;
class UISprite;

class tempTipIcon : public engine::Behaviour {
public:
    // The team data's invitation tip, the guild data's invitation tip, and the main screen's
    // removal of a pending kind (set at start-up); unset, each does nothing.
    static inline std::function<void()> ShowTeamInvite;
    static inline std::function<void()> ShowGuildInvite;
    static inline std::function<void(TipsIconType)> RemoveTipIcon;
    // The enumeration name of a kind ("Mail", ...); empty outside 0 to 19.
    static const char* KindName(TipsIconType t);

    void SetData(TipsIconType iconType, int type);
    void CloseThis();
    void OnClickBtn();

    void OpenMail();
    void OpenTeam();
    void OpenTeam1();
    void OpenYi();
    void OpenShi();
    void OpenBang();
    void OpenBang1();
    void OpenBang2();
    void OpenJiJia();
    void OpenGai();
    void OpenSkill();
    void OpenWu();
    void OpenTi();
    void OpenQiang();
    void OpenXi();
    void OpenBao();
    void OpenJin();
    void OpenFriend();
    void OpenFashion();

    TipsIconType _iconType = TipsIconType::None;
    bool isShow = false;
    engine::Ref<UILabel> iconName;
    engine::Ref<UISprite> uiType;
};
