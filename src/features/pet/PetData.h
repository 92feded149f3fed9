#pragma once
// The pet feature's data object (field "PadPetData"): the player's pets, the pet items placed in
// the homes, the expedition records, and the caches built over the pet config tables. Every pet
// panel, page, widget and handler reads it through Get(); the replies change it and post a
// PadPetEvents message so that open pages refresh. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/OrderedMap.h"
#include "items/BagItemPtr.h"
#include "protocol/proto/pet_records.pb.h"
#include "ui/PadData_base.h"

class PlayerPetInfo;
class PetHandBooksData;
class PetHandBookInfo;
class PetLoftAllInfo;
class PetUpStarInfo;
struct IntIntPair;
using PlayerPetPtr = std::shared_ptr<PlayerPetInfo>;

struct T_base_pet_order;
struct T_base_pet_level;
struct T_base_pet_zz;
struct T_base_pet_star;
struct T_base_pet_home;
struct T_base_pet_food;
struct T_base_pet_handbook;
struct T_base_pet_transformation;

namespace Com::Message {
class S_PET_INIT;
class S_PET_SYN;
class S_PET_UPGRADE_LEVEL;
class S_PET_UPGRADE_ZZ;
class S_PET_UPGRADE_STAR;
class S_PET_TRANSFORMATION;
class S_PET_HOME;
class S_PET_HANDBOOK;
}  // namespace Com::Message

class PetData : public PadData_base {
public:
    // Attribute id to value, in insertion order.
    using AttMap = common::OrderedMap<int32_t, float>;
    using OrderRows = std::vector<const T_base_pet_order*>;
    // Handbook progress pairs (the role's HandBookMap): group id to the handbook row reached.
    using BookPairs = std::vector<IntIntPair>;

    PetData(std::string padName, std::string padMemu);
    ~PetData() override;

    // The live object, or null (logged by the registry) before it can be made.
    static PetData* Get();

    // The main player's world object refreshes its equipment models (an evolution changed the
    // pet it shows); the world's home sets it. Unset, the step is skipped.
    static inline std::function<void()> RefreshMainEquips;

    // ---- records, replies, queries, sorts, loft tiers, homes, stars, evolution, attributes, handbook ----

    // Lifecycle and replies.
    void Init();
    void SetSelfInfo(const Com::Message::S_PET_INIT& msg);
    void ActivePet(const Com::Message::S_PET_SYN& msg);
    void RefreshSelfInfo(int32_t id, int32_t petId, int32_t orderlevel, int32_t orderExp, int32_t type);
    void GetPetUpLevelRes(const Com::Message::S_PET_UPGRADE_LEVEL& msg);
    void GetPetZzRes(const Com::Message::S_PET_UPGRADE_ZZ& msg);
    void GetPetUpStarRes(const Com::Message::S_PET_UPGRADE_STAR& msg);
    void GetPetUpStarRes(const Com::Message::S_PET_TRANSFORMATION& msg);
    void WriteToPlayerpre();
    // The daily expedition flag's settings key: today's local midnight, the role's fighter id, "__PetRed".
    static std::string DailyRedKey();
    bool OnlyRed() const { return _onlyRed; }
    void SetOnlyRed(bool v) { _onlyRed = v; }
    int32_t ExpditionOpenLevel() const { return _expditionOpenLevel; }

    // Queries over the owned pets (null or false when none matches).
    PlayerPetPtr GetPetInfoById(int32_t id) const;
    PlayerPetPtr GetFeedOrEvoPet(int32_t id) const;
    PlayerPetPtr GetOwnPetInfo(int32_t id) const;
    bool HasPet(int32_t id) const;
    bool HasGrade4Pet() const;
    int32_t GetAllMyPetStars() const;
    const Com::Message::PlayerExpeditionMsg* GetExpeditionInfoByOnlyId(int32_t id) const;
    std::vector<PlayerPetPtr> GetAllMayPet() const;
    const std::vector<PlayerPetPtr>& GetSuitPet(bool removeBusyPet);
    bool SuitPet(const PlayerPetInfo& info, bool removeBusyPet) const;
    bool SuitPetNoGrade(const PlayerPetInfo& info, bool removeBusyPet) const;
    const std::vector<PlayerPetPtr>& GetSuitPetWithoutGrade(const std::vector<int32_t>* recIds, int32_t type);
    int32_t GetSortIndex(const PlayerPetInfo& info) const;
    int32_t GetSortIndex(const PlayerPetInfo& info, const std::vector<int32_t>* recs) const;
    std::vector<PlayerPetPtr> GetCanPutPetInfos() const;
    int32_t GetPetFightValue();

    // Ownership questions (base ids).
    bool GetOwnPet(int32_t petId) const;
    bool GetOwnedPet(int32_t petId) const;
    void InitOwnedHashSet();
    void AddOwned(int32_t petBaseId);
    int32_t GetOwnPetMaxStar(int32_t petId) const;
    bool CanActive(int32_t baseid, int32_t startlevel) const;
    PlayerPetPtr GetOwnRestPetInfo(int32_t id, int32_t type) const;
    PlayerPetPtr GetOwnHelpFightPetInfo(int32_t id, int32_t type) const;
    static const T_base_pet_transformation* GetPetTransfromData(int32_t baseId);

    // Loft box counts and home data.
    const std::vector<std::pair<int32_t, int32_t>>& HomeOpenCount();
    int32_t GetCanOpenedCount();
    int32_t GetCurOpenedCount();
    void RefreshCurOpenedCount();
    std::optional<std::vector<int32_t>> GetNextOpenedData();
    std::unique_ptr<PetLoftAllInfo> GetPetHomeData(int32_t homePetId);
    BagItemPtr GetHomePet(int32_t id) const;

    // Config look-ups (null or empty when nothing matches; scans keep file order).
    static const T_base_pet_order* GetPetOrderData(int32_t id);
    static int32_t GetPetBaseId(int32_t id);
    static const T_base_pet_order* GetPetOrderDataByBaseId(int32_t baseId);
    static OrderRows GetNextOrdersData(int32_t baseId, int32_t level);
    static OrderRows GetNextEvoData(int32_t baseId, int32_t petId);
    static bool IsMaxGrade(int32_t id);
    static const T_base_pet_food* GetPetFoodData(int32_t foodId);
    static int32_t GetFoodId(int32_t foodGroup);
    static const T_base_pet_level* GetPetLevelData(int32_t baseid, int32_t level);
    static std::vector<const T_base_pet_level*> GetNextPetLevelData(int32_t baseId, int32_t level);
    static std::vector<const T_base_pet_level*> GetOwnExpPetData(int32_t baseId, int32_t levelId, int32_t level,
                                                                 int32_t ownLevel);
    static std::vector<const T_base_pet_zz*> GetNextPetZzData(int32_t baseId, int32_t level, int32_t zzLevel);
    static std::vector<const T_base_pet_zz*> GetNextZzData(int32_t baseId, int32_t level);
    static const T_base_pet_star* GetPetStarData(int32_t id);
    static const T_base_pet_star* GetPetStarData(int32_t level, int32_t baseId);
    static std::vector<const T_base_pet_star*> GetPetStarList(int32_t baseId);
    static std::vector<const T_base_pet_star*> GetNextLevelStarData(const std::vector<const T_base_pet_star*>* list,
                                                                    int32_t level);
    std::unique_ptr<PetUpStarInfo> GetSelectPetStarInfo(const PlayerPetInfo* info) const;

    // Random evolution choice.
    OrderRows GetRandomList(const PlayerPetInfo& info, const OrderRows& list);
    // One row drawn by LEVEL_RATE; empty (logged) when there is nothing to draw from.
    static OrderRows DoRandom(const OrderRows& list);
    // The index the weights pick for a uniform number in [0, 1]; -1 for no weights.
    static int32_t Choose(const std::vector<int32_t>& probs, float random);
    static int32_t Choose(const std::vector<int32_t>& probs);

    // Chosen-pet set.
    void AddChosePetCache(int32_t id);
    void RemoveChosePetCache(int32_t id);
    void ClearCache();

    // Attributes.
    static AttMap GetPetAllAtt(const PlayerPetInfo& pet, int32_t permillage);
    static void AddToAttDic(AttMap& atts, const AttMap& newAtt, int32_t permillage);

    // Homes.
    static const T_base_pet_home* GetPetHomeById(int32_t id);
    static std::vector<const T_base_pet_home*> GetNextHomeData(int32_t level);
    std::vector<PlayerPetPtr> GetHomePets(const common::OrderedMap<int32_t, BagItemPtr>* list) const;
    void PetHomesChange(bool put, const BagItemPtr& item);
    void GetPetHomeUpRes(const Com::Message::S_PET_HOME* msg);

    // Handbook.
    std::shared_ptr<PetHandBooksData> GetIllustratedData();
    std::optional<PetHandBookInfo> GetCurHandBook(int32_t bookBaseId, const BookPairs* ownBooks,
                                                  std::optional<AttMap>& att) const;
    static int32_t GetBookId(int32_t bookBaseId, const BookPairs* ownBooks);
    static const T_base_pet_handbook* GetHandBookData(int32_t id);
    std::optional<PetHandBookInfo> GetHandBookTranfromInfo(const T_base_pet_handbook* data, bool isLearn,
                                                           std::optional<AttMap>& att) const;
    static std::vector<const T_base_pet_handbook*> GetHandBooksByBaseId(int32_t bookBaseId);
    static std::vector<const T_base_pet_handbook*> GetHandBook(int32_t baseId, int32_t bookLevel);
    void GetHandBookRes(const Com::Message::S_PET_HANDBOOK& msg);
    const common::OrderedMap<int32_t, OrderRows>& GetMaxGradeDataByGrade();
    static std::string GetBaseString(const T_base_pet_order* data);

    // Every pet the player owns, in the order the server sent them, then of arrival.
    std::vector<PlayerPetPtr> PetInfos;
    // The loft's star tiers: [total stars needed, boxes opened]; read on first use.
    std::vector<std::pair<int32_t, int32_t>> HomeOpenData;
    // The pet items placed in the homes, by backpack id.
    common::OrderedMap<int32_t, BagItemPtr> HomePetList;
    // The result of the last GetSuitPet or GetSuitPetWithoutGrade.
    std::vector<PlayerPetPtr> SuitPets;
    // The handbook snapshot; null until first built.
    std::shared_ptr<PetHandBooksData> PetHandBooks;
    // The expedition records; absent until an init reply carries them.
    std::optional<std::vector<Com::Message::PlayerExpeditionMsg>> PetExpeditionMsgs;
    bool AddTipTog = false;
    int32_t CurOpenedCount = 0;
    bool ShowUiEffect = true;
    std::vector<int32_t> ChosePetCache;
    // Pet base ids owned, or evolved from by an owned kind.
    std::set<int32_t> OwnedPet;
    // Forces the expedition red dot on (set when the role reaches the pet opening level).
    bool LevelRed = false;

    // ---- wash and skills ----


    // ---- red dots ----


    // ---- help pets ----


    // ---- expeditions ----


private:
    // ---- state: records, homes, handbook ----
    int32_t CountOpened();
    void Post(uint16_t id) const;
    void Post(uint16_t id, const PlayerPetPtr& pet) const;

    common::OrderedMap<int32_t, OrderRows> _petBook;
    bool _setOpenCount = true;
    // Owned-pet id to (grade to the evolution target drawn at that grade).
    common::OrderedMap<int32_t, common::OrderedMap<int32_t, OrderRows>> _randomDictionary;
    bool _onlyRed = false;
    int32_t _expditionOpenLevel = 0;

    // ---- state: wash and skills ----


    // ---- state: red dots ----


    // ---- state: help pets ----


    // ---- state: expeditions ----

};
