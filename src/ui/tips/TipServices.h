#pragma once
// What the tips layer reads of the game above it (role record, map change, bag). Start-up sets the
// hooks; an unset hook reads as "nothing there". Sound, joystick and links come through PadHost.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>
#include "engine/object/Ref.h"
#include "items/BagItemPtr.h"
#include "world/entity/ModelEquipInfo.h"

class GuiModelBag;

namespace engine {
class Behaviour;
}
namespace google::protobuf {
class Message;
}
namespace Com::Message {
class playerPosInfoMsg;
}


struct TipServices {
    // The ids of the main player's states.
    std::function<std::vector<int>()> selfStateIds;
    // The main player's role level and combat power (0 before a role exists).
    std::function<int()> roleLevel;
    std::function<int64_t()> combatPower;
    // True while a map change runs.
    std::function<bool()> isChangingMap;

    // The bag: worn equipment in its dictionary order; whether an item with this backpack id is
    // still held; using a count of an item.
    std::function<std::vector<BagItemPtr>()> wornEquipment;
    std::function<bool(int playerBackpackID)> bagHasItem;
    std::function<void(BagItemPtr item, int num)> useItem;
    // Equipment slots: the server slot of a sub-type (suit slots when suit), the client slot of
    // a server slot; the put-on request.
    std::function<int(int subType, bool suit)> equipSvrPos;
    std::function<int(int svrPos)> equipPosBySvrPos;
    // The client slot of a sub-type by the display rule (0: none).
    std::function<int(int subType)> equipPosBySubType;
    std::function<void(int playerBackpackID, int slot, int putOnType)> equipPutOn;
    std::function<void(int playerBackpackID)> equipPutDown;

    // The main player's VIP level; a named sound of the audio manager.
    std::function<int()> vipLevel;
    std::function<void(const std::string& name)> playSound;

    // The bag panel is open.
    std::function<bool()> bagPanelShown;

    // Activity notices: inside an instance level; the ids of today's activities (rebuilt by the
    // activity data when empty); the days the server has been open; the server's local time.
    struct ServerTime {
        int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    };
    std::function<bool()> inLevel;
    std::function<const std::vector<int>&()> currentDayActive;
    std::function<int()> openServiceDays;
    std::function<ServerTime()> serverTime;
    // The offline-reward offer: the welfare data has an award; the main screen shows its entry.
    std::function<bool()> hasOffLineAward;
    std::function<void()> showOfflineReward;

    // The item tip's equipment sections, buttons and actions and the quick-use tip.
    // A request to the game server (the bag's connection).
    std::function<void(const google::protobuf::Message& msg)> sendRequest;
    // An operator record point of the role (key and value); the caller checks "OpenInlandPost".
    std::function<void(const std::string& key, const std::string& value)> recordPoint;
    // The bag's record of a backpack id in the bag, the suit bag or the signet bag; none when gone.
    std::function<BagItemPtr(int playerBackpackID)> itemInBags;
    // The role is in a cross-server battle.
    std::function<bool()> isInCrossServer;
    // The role-information data's action on its next new title.
    std::function<void(std::function<void()> action)> setNewTitleAction;
    // The role's automatic treasure-map use.
    std::function<void(bool on)> setAutoUseTreasureMap;
    // The forging data's record of a server slot (the local player's, or the looked-at player's
    // when not mine); a record with only Pos set when there is none.
    std::function<Com::Message::playerPosInfoMsg(int pos, int playerId, bool mine)> posInfo;
    // The forging data's growth attributes of a slot: upgrade attributes at a level; strengthen
    // ratios, fixed attributes and additional attributes up to a level.
    using AttList = std::vector<std::pair<int, int>>;
    std::function<void(int pos, int level, AttList& extern_)> eqpUpLevelProData;
    std::function<void(int pos, int level, AttList& pro, AttList& externPro, AttList& addPro)> currnPosStrengthenPro;
    // Owned pieces of a set: worn signets of the set when signet, else the set pieces owned.
    std::function<int(int suitId, bool signet)> suitOwnedCount;
    // The mall's shop id of an item (0: the mall does not sell it).
    std::function<int(int itemId)> shopIdByItemId;
    // The role's days since the server merge.
    std::function<int()> mergeServerDays;
    // Fashion wardrobe: the fashion lies in it; the first free place (-1 when full); dress or undress.
    std::function<bool(int playerFashionId)> inCapBoard;
    std::function<int()> emptyCapBoard;
    std::function<void(int playerFashionId, int state)> fashionDressUndress;
    // The activation and wardrobe requests.
    std::function<void(int fashionId)> fashionActivate;
    std::function<void(int playerFashionId, int putState, int index, int type)> fashionChuGui;
    // The treasure storage id of an item (0 when none).
    std::function<int(int itemId)> lotteryStorageId;
    // Takes a treasure-storage slot out into the bag (the storage's own sender, so its hot-fix applies).
    std::function<void(int storageId)> takeOutOfStorage;
    // Opens bag cells (the bag's own sender, so its hot-fix applies).
    std::function<void(int num)> openBagCells;
    // The forging home's senders for a backpack id: break a recoloured piece down; split a signet.
    std::function<void(int playerBackpackID)> huanCaiDecompose;
    std::function<void(int playerBackpackID)> fuYinChaiFen;
    // Opens the batch-use tip for a bag stack (the bag's own tip).
    std::function<void(BagItemPtr stack)> showBatchUse;
    // The new-server discount of item 142110 is on (list 410 in its window, its state not 2).
    std::function<bool()> discountOn;
    // A source-page row (the bag's link row widget): its name and text link.
    std::function<void(engine::Behaviour* row, const std::string& name, const std::string& link)> setLinkInfo;
    // The item tip. The main player's class, transfer class, sex, level and VIP level.
    struct RoleFacts {
        int level = 0, career = 0, zzCareer = 0, sex = 0, vip = 0;
    };
    std::function<RoleFacts()> roleFacts;
    // BagPacks.GetItemUseNum (uses left today) and GetItemCount (held, currencies included).
    std::function<int(int itemId)> itemUseNum;
    std::function<int64_t(int itemId)> itemCount;
    // The look-info data's record of the player the look-info panel shows (shown or not): the
    // forge and strengthen levels of its slots by server slot; none without a record.
    struct SlotLevels {
        int Level = 0, StrongLevel = 0;
    };
    using SlotLevelMap = std::map<int, SlotLevels>;
    std::function<std::optional<SlotLevelMap>()> lookedAtSlots;
    // The player's pet record of a pet id (PetData.GetPetInfoById); none when unknown.
    struct PetFacts {
        int Grade = 0, Level = 0, StarLevel = 0, PetBaseId = 0, ZzLevel = 0;
    };
    std::function<std::optional<PetFacts>(int petId)> petInfo;
    // The pet request sent before a pet-carrying item is put on (type 1) or taken off (type 2)
    // (CServicesPet.SendPutFeedMsg).
    std::function<void(int type, int petId)> petPutFeed;
    // The character model of the open panel behind the tip whose equipment particles the tip
    // hides while it is shown (the bag's model); none when no such panel is open.
    std::function<engine::Ref<GuiModelBag>()> tipBackModel;
    // The G-hua panel's character model (the tip's other back panel); none while the panel is not loaded.
    std::function<engine::Ref<GuiModelBag>()> ghuaBackModel;
    // The main player's current appearance (EquipModelMgr.GetRightModelStyle); none without one.
    std::function<std::optional<ModelEquipInfo>()> mainPlayerLook;
    // The item sub types that show a model (Const.ShowModelSubtype) and the model-show ids whose
    // mount animation plays faster at first (GameConst.UIToolTipAnimationSpeeds).
    std::function<bool(int subType)> showsModelSubtype;
    std::function<std::vector<int32_t>()> tipAnimationSpeedModels;

    static TipServices& Get();
};
