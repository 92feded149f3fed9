#pragma once
// Handlers of the timed activity instances replies and pushes. Each parses its message;
// the feature's data object applies it (until then the action is the patch slot alone).
#include <functional>
#include <span>

#include "net/IMessageHandler.h"
#include "net/MessageHandler.h"
#include "protocol/proto/timed_instance.pb.h"

// What the war-room and bandit messages need of the map and its NPC manager above (set at
// start-up; the feature layer's own tests link without them, the handlers then do nothing).
struct TimedInstanceLinks {
    inline static std::function<void(const Com::Message::S_ENTER_MSZC&)> enterMszc;
    inline static std::function<void(const Com::Message::S_SYN_MSZC_STEP&)> synMszcStep;
    inline static std::function<void(const Com::Message::S_ENTER_MSZC_WAIT_ROOM&)> enterMszcWaitRoom;
    inline static std::function<void(const Com::Message::S_JIAOFEI_NPC_STATE&)> jiaoFeiNpcState;
    // Asks for a PK mode (sent only when the role's differs); the map home sets it.
    inline static std::function<void(int pkMode)> changePkMode;
};

namespace NetSocket::Handler {

class SEnterQZBGHandler : public MessageHandlerOf<Com::Message::S_ENTER_QZBG> { public: void action() override; };
class SOpenQZBGBoxHandler : public MessageHandlerOf<Com::Message::S_OPEN_QZBG_BOX> { public: void action() override; };
class SQZBGBoxOpenedHandler : public MessageHandlerOf<Com::Message::S_QZBG_BOX_OPENED> { public: void action() override; };
class SQZBGBoxRefreshHandler : public MessageHandlerOf<Com::Message::S_QZBG_BOX_REFRESH> { public: void action() override; };
class SQZBGActOverHandler : public MessageHandlerOf<Com::Message::S_QZBG_ACT_OVER> { public: void action() override; };
class SStartOpenQZBGBoxHandler : public MessageHandlerOf<Com::Message::S_START_OPEN_QZBG_BOX> { public: void action() override; };
class SEnterJHPDHandler : public MessageHandlerOf<Com::Message::S_ENTER_JHPD> { public: void action() override; };
class SSynJHPDBossHpHandler : public MessageHandlerOf<Com::Message::S_SYN_JHPD_BOSS_HP> { public: void action() override; };
class SJHPDActOverHandler : public MessageHandlerOf<Com::Message::S_JHPD_ACT_OVER> { public: void action() override; };
class SSynJHPDGetExpHandler : public MessageHandlerOf<Com::Message::S_SYN_JHPD_GET_EXP> { public: void action() override; };
class SEnterHLDZHandler : public MessageHandlerOf<Com::Message::S_ENTER_HLDZ> { public: void action() override; };
class SHLDZActOverHandler : public MessageHandlerOf<Com::Message::S_HLDZ_ACT_OVER> { public: void action() override; };
class SEnterXLZDHandler : public MessageHandlerOf<Com::Message::S_ENTER_XLZD> { public: void action() override; };
class SSynXLZDKillMonsHandler : public MessageHandlerOf<Com::Message::S_SYN_XLZD_KILL_MONS> { public: void action() override; };
class SRefNextXLZDMonsNoticeHandler : public MessageHandlerOf<Com::Message::S_REF_NEXT_XLZD_MONS_NOTICE> { public: void action() override; };
class SXLZDActOverHandler : public MessageHandlerOf<Com::Message::S_XLZD_ACT_OVER> { public: void action() override; };
class SEnterWLXZHandler : public MessageHandlerOf<Com::Message::S_ENTER_WLXZ> { public: void action() override; };
class SSynWLXZStepHandler : public MessageHandlerOf<Com::Message::S_SYN_WLXZ_STEP> { public: void action() override; };
class SReqWlxzDataHandler : public MessageHandlerOf<Com::Message::S_REQ_WLXZ_DATA> { public: void action() override; };
class SWLXZOverHandler : public MessageHandlerOf<Com::Message::S_WLXZ_OVER> { public: void action() override; };
class SJiaoFeiStateHandler : public MessageHandlerOf<Com::Message::S_JIAOFEI_NPC_STATE> { public: void action() override; };
class SEnterMszcHandler : public MessageHandlerOf<Com::Message::S_ENTER_MSZC> { public: void action() override; };
class SSynMszcStepHandler : public MessageHandlerOf<Com::Message::S_SYN_MSZC_STEP> { public: void action() override; };
class SEnterMszcWaitRoomHandler : public MessageHandlerOf<Com::Message::S_ENTER_MSZC_WAIT_ROOM> { public: void action() override; };
class SSynMszcMonsterNumHandler : public MessageHandlerOf<Com::Message::S_SYN_MSZC_MONSTER_NUM> { public: void action() override; };
class SEnterSlzdHandler : public MessageHandlerOf<Com::Message::S_ENTER_SLZD> { public: void action() override; };
class SQuitSlzdHandler : public MessageHandlerOf<Com::Message::S_QUIT_SLZD> { public: void action() override; };

// The registry entries of this family, for the compiled id-to-handler table.
std::span<const HandlerEntry> TimedInstanceHandlerEntries();

}  // namespace NetSocket::Handler
