#pragma once
// The operation menu on another player: the player's head, name, camp, career, level, online
// state, power and guild above one button per entry, two per row. The menu decides nothing:
// pressing a button hides it, then runs the entry's action; an empty list hides it.
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/social/SocialData.h"
#include "hotfix/Hook.h"

class UIGrid;
class UILabel;
class UISprite;

class OperatePadCtr : public engine::Behaviour {
public:
    void Awake() override;

    void InitOperatePad(const std::vector<OperateData>& opDatas, const msg_buddy& myBuddy);
    void Closed();
    // A press on the made button named i: hides the menu, then runs entry i.
    void OnClickBtn(size_t i);

    // The background's height for count entries: a header and one 60-unit row per two buttons.
    static int BgHeight(size_t count) {
        CORV_HOTFIX_HOOK(int, "__OperatePadCtr__BgHeight_Int32_Int32__Delegate", nullptr, count);
        return 87 + 60 * int((count + 1) / 2);
    }

    // Takes the children out of the layout at once; the objects go at the end of the frame (the
    // pressed button may be among them).
    static void DropChildren(const engine::Ref<engine::Transform>& parent);

    // The head widget lives in the login layer above this one; its owner fills it from the record.
    static inline std::function<void(engine::Behaviour& head, const msg_buddy& buddy)> ShowHead;

    // Bound in the template.
    engine::Ref<UISprite> BgSpr;
    engine::Ref<engine::GameObject> OpBtn;
    engine::Ref<UIGrid> ParentGrid;
    engine::Ref<engine::Behaviour> Head;
    engine::Ref<UILabel> Name, Level, Online, Power, Juntuan, Team;
    engine::Ref<UISprite> Camp, Carr;

    std::vector<OperateData> operateDatas;
    msg_buddy buddy;
    // The buttons of the last InitOperatePad, in entry order.
    std::vector<engine::Ref<engine::GameObject>> buttons;
};
