#pragma once
// The system settings' data object: the player's choices kept in the settings store, mirrored
// in a name-to-text dictionary and in typed fields the game reads; the head shows worn and
// owned. One instance, the data registry's "_systemSetData".
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "hotfix/Hook.h"
#include "ui/PadData_base.h"

class SystemSettingController;
struct T_base_item;
struct T_base_headshow;

class Pad_SystemSetData : public PadData_base {
public:
    // The role facts it reads and writes (the role lives above this layer); start-up sets them.
    struct BagView {
        bool ready = false;  // the bag's item index exists (the bag list has arrived)
        int32_t openSlots = 0;
        std::vector<std::pair<int32_t, int32_t>> stacks;
    };
    // The role facts the automatic behaviours and the head-show lists read.
    struct RoleView {
        bool present = false;  // the role record exists
        bool mainPlayer = false;  // the main player's world object exists
        bool dead = false;        // the main player is in the death state
        int32_t career = 0, sex = 0, level = 0, vipLevel = 0;
        int32_t hp = 0, maxHp = 0;
        int64_t gold = 0;
    };
    struct Links {
        std::function<bool()> offlineSellEqp;                  // the role's OfflineSellEqp
        std::function<void(bool)> setHaveCustomHead;           // the role's HaveCustomHead
        std::function<void()> removeCustomHeadPicture;         // the stored uploaded head picture
        std::function<SystemSettingController*()> controller;  // GameManager.settingController
        // The main bag: its open slots and its stacks as (PlayerBackpackID, item id), written
        // into the caller's view (its list keeps its room from one look to the next).
        std::function<void(BagView& out)> bag;
        // The bag's sell request: (PlayerBackpackID, count; 0 sells the stack).
        std::function<void(const std::vector<std::pair<int32_t, int32_t>>&)> sellItems;
        std::function<RoleView()> role;
        // The amount of an item the role owns (bags and currencies).
        std::function<int64_t(int32_t itemId)> itemCount;
        // The item-use request for one of a bag stack (PlayerBackpackID).
        std::function<void(int32_t playerBackpackId)> useItem;
        // Whether the main player's auto-play AI runs; then *skillId is its anger skill.
        std::function<bool(int32_t* skillId)> autoPlayAnger;
        // The free-look camera's distance from the camera slider's value (nothing without the rig).
        std::function<void(float value)> cameraDistance;
        // The player manager's refresh of the title lines over heads (RefreshHead(show, 0)).
        std::function<void(bool show)> refreshHeads;
    };
    static Links& links();

    Pad_SystemSetData(std::string padName, std::string padMemu);
    // The registry's object.
    static Pad_SystemSetData& Instance();
    // Waits until the settings file holds every change asked to be written so far (the file is
    // written on the settings writer's thread, off the frame).
    static void WaitForSettingsFile();

    // Store access: no value for a missing or empty text.
    std::optional<std::string> GetData(const std::string& name) const;
    std::optional<std::string> get_cache_data(const std::string& name) const {
        CORV_HOTFIX_HOOK(std::optional<std::string>, "__Pad_SystemSetData__get_cache_data_String_String__Delegate",
                         this, name);
        return GetData(name);
    }
    void SetData(const std::string& name, const std::string& val, const std::function<void(const std::string&)>& fun = {});
    // Does nothing of its own; a script may give it a meaning through its slot.
    void set_cache_data(const std::string& key, const std::string& value,
                        const std::function<void(const std::string&)>& done = {});
    // The write of toggles and sliders (the offline-sell choice also goes to the server).
    void SetSystemSet(const std::string& name, const std::string& value);

    void InitData();
    void InitSystemSet(bool force, bool needSetShowSetting);
    void ShowSetting(bool needLockCam);

    // The automatic pick-up filter for a drop's item id (decimal text).
    bool isPickItem(const std::string& ItemId) const;
    // Sells cheap equipment (types 6000 and 750, quality 3 or less) when the bag is full.
    void CheckSell();

    // Drinks an HP potion when the role's HP is low (at most once per LimitTime + 1 whole seconds).
    void AutoUsePotion();
    // The bag entry of the best usable potion of a kind (1 HP, 2 MP), or 0.
    int32_t getBagPotionId(int32_t Ptype) const;
    void UsePotion(int32_t PotionId, int32_t type);
    void PotionListInit();
    // Whether auto-play uses the anger skill; raises its use when canUse.
    bool AutoUseFenNuSkill(bool canUse);
    // Buying.
    bool CheckMoney(int32_t Ptype, int32_t ShopId, int32_t num) const;
    int32_t getShopPotionId(int32_t Ptype) const;
    void BuyItemFromBackPackShop(int32_t id_, int32_t num_, int32_t moneyType_);
    void SoundControl(bool musicFlag, bool soundFlag, float musicV, float soundV, int type);

    // Head shows.
    void InitHead();
    bool CheckOwnHead(int32_t id) const;
    bool CheckHeadRedPoint() const;
    bool CheckSingleRed() override {
        CORV_HOTFIX_HOOK(bool, "__Pad_SystemSetData__CheckSingleRed_Boolean__Delegate", this);
        return CheckHeadRedPoint();
    }
    void UpdateOwnHeads(const std::vector<int32_t>& ids);
    struct UseHeadShow {
        int32_t WearHeadShowID = 0;
        int32_t WearHeadShowFrameID = 0;
        std::vector<int32_t> OwnHeadShow;
        int32_t PlayerCustomHeadShow = 0;
    };
    void HandleUseHeadShow(const UseHeadShow& data);

    std::map<std::string, std::string> SystemSet;
    bool AutoHp = false, AutoBuyAll = false;
    float AutoHpValue = 0;
    bool AutoBuyHp = false;
    int32_t AutoBuyHpValue = 0, AutoBuyHpCnt = 0;
    bool AutoBuff = false, AutoRespawn = false, AutoRepair = false;
    bool AutoPickAll = false, AutoPickAllEqp = false, AutoPickExt = false, AutoPickStone = false, AutoPickDebris = false,
         AutoPickMater = false, AutoPickGold = false, AutoPickDrugs = false, AutoPickOther = false;
    bool AutoReauto = false;
    int32_t AutoMap = 0;
    bool AutoUseAngerySkil = false, AutoUseCloakSkil = false;
    int32_t AutoPickEqpLvl = 0;
    bool HideFlower = false, Music = false, Sound = false;
    float MusicValue = 0, SoundValue = 0;
    bool NormalView = false;
    int32_t HideOther = 0, HideOtherCamp = 0, HideOtherClan = 0, HideEffect = 0, HideRidePet = 0;
    bool HideTitle = false;
    int32_t HideMonst = 0, HideSkill = 0, HideDamage = 0;
    float DefaultShowPlayerNum = 0;
    bool HideSummoner = false, HideNPC = false, HideSkillEffects = false, RegularView = false, PowerSavingMode = false,
         ClickGroundMove = false, Vibration = false;
    bool Invitetoguild = true;
    int32_t ShowPlayerNum = 5;
    float GameEffect = 1, GameView = 1;
    int64_t lastUseRed = 0;
    bool AutoTeamAsk = false, AutoTransform = false, AutoGuaji = false, AutoSell = false;
    int64_t lastUsePotion = 0, spanRed = 0;
    float LimitTime = 12;

    std::optional<std::vector<const T_base_item*>> PotionList;  // none until PotionListInit

private:
    // The bag as it is now, in a view reused by every look (the potion check looks every 12 s).
    const BagView& BagNow() const;
    mutable BagView bagView_;

public:

    std::vector<const T_base_headshow*> HeadIcons, HeadFrame;
    int32_t CurHeadIcon = 0;
    int32_t CurHeadFrame = 0;
    std::vector<int32_t> OwnHeadShow;  // the owned head shows (_ownHeads)
};
