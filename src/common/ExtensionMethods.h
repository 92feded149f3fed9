#pragma once
// Static helpers used throughout the game: text-to-number conversions that never fail,
// number texts, colour markup, time and duration texts, and the game's vocabulary texts.
// Texts from servers and players never throw out of here: bad input gives the documented
// fallback and one logged error.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/OrderedMap.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"

namespace engine {
class Component;
class GameObject;
class Transform;
}  // namespace engine
class BagItem;
class UIButton;
class UILabel;
class UISprite;
class UITexture;
class UIToggle;
class UIWidget;

class ExtensionMethods {
public:
    // Conversions: 0 for anything that is not a number of the kind.
    static int32_t ToInt(std::string_view s);
    static float ToFloat(std::string_view s);
    static uint32_t ToUint(std::string_view s);
    static bool IsNullOrEmpty(std::string_view s) {
        CORV_HOTFIX_HOOK(bool, "__ExtensionMethods__IsNullOrEmpty_String_Boolean__Delegate", nullptr, s);
        return s.empty();
    }
    // Cut at every match of the regular expression p, ignoring case; empty pieces are kept.
    static std::vector<std::string> StringSplit(std::string_view s, std::string_view p);
    // "RRGGBB" (alpha 1) or "RRGGBBAA", each pair / 255; a text too short or not hexadecimal is
    // logged and gives opaque white.
    static engine::Color HexToColor(std::string_view hex, bool hasAlpha);

    // Number texts.
    static std::string ToShortInt(int32_t i, bool needm);
    static std::string ToShortInt(std::string_view i, bool needm) {
        CORV_HOTFIX_HOOK(std::string, "__ExtensionMethods__ToShortInt_String_Boolean_String__Delegate", nullptr, i,
                         needm);
        return ToShortInt(ToInt(i), needm);
    }
    static std::vector<int32_t> ToBinaryList(int32_t num);
    static void BinaryHandle(int32_t num, std::vector<int32_t>& list);
    static std::string number2Chinese(int32_t value);
    static std::string ToChinese(int32_t s);
    static std::string ToChinese(std::string_view s) {
        CORV_HOTFIX_HOOK(std::string, "__ExtensionMethods__ToChinese_String_String__Delegate", nullptr, s);
        return ToChinese(ToInt(s));
    }
    static std::string ToChinese(uint32_t s);
    static std::string ToWeekDay(int32_t s);
    static std::string ToWeekDay(std::string_view s) {
        CORV_HOTFIX_HOOK(std::string, "__ExtensionMethods__ToWeekDay_String_String__Delegate", nullptr, s);
        return ToWeekDay(ToInt(s));
    }

    // Markup.
    static std::string HtmlToQorxLabel(std::string_view str);
    static std::string HtmlToQorxLabel2(std::string_view str);

    // Time texts.
    static std::string TimeFormat(int32_t allSeconds);
    static std::string TimeFormat(float time_);
    static std::string TimeFormatNoHour(float time_);
    static std::string TimeFormatNoHour(int32_t time_);
    static std::string TimeFormatStr(int32_t allSeconds_);
    static std::string TimeGoOverFormat(int32_t time);

    // Vocabulary.
    static std::string GetCareer(int32_t carrer);
    static std::string GetZzCareer(int32_t carrer);
    static std::string GetZzCareer(int32_t carrer, int32_t level);
    static std::string GetCareerSpriteName(int32_t carr);
    static std::string GetSex(int32_t sex);
    static std::string GetCamp(int32_t camp);
    static std::string GetCamp(uint32_t camp_) {
        CORV_HOTFIX_HOOK(std::string, "__ExtensionMethods__GetCamp_UInt32_String__Delegate", nullptr, camp_);
        return GetCamp(camp_ <= 1 ? int32_t(camp_) : 2);
    }
    static std::string GetClanJob(int32_t job);
    static std::string GetClanJob(uint32_t job);
    static std::string GetTypeName(int32_t subType);
    static std::string GetTradeType(int32_t bnd);
    static bool IsCommonEquipment(int32_t type_) {
        CORV_HOTFIX_HOOK(bool, "__ExtensionMethods__IsCommonEquipment_Int32_Boolean__Delegate", nullptr, type_);
        return type_ == 6000;
    }
    static bool IsCanBlackSmithAscriprion(int32_t subType_) {
        CORV_HOTFIX_HOOK(bool, "__ExtensionMethods__IsCanBlackSmithAscriprion_Int32_Boolean__Delegate", nullptr,
                         subType_);
        return subType_ == 100 || subType_ == 200;
    }
    static bool IsCanStrong(int32_t arg0) {
        CORV_HOTFIX_HOOK(bool, "__ExtensionMethods__IsCanStrong_Int32_Boolean__Delegate", nullptr, arg0);
        return false;
    }
    static bool IsCanBlackSmithBeset(int32_t arg0) {
        CORV_HOTFIX_HOOK(bool, "__ExtensionMethods__IsCanBlackSmithBeset_Int32_Boolean__Delegate", nullptr, arg0);
        return false;
    }
    // The item's base bonus as a percentage text: none is shown anywhere.
    static std::string GetBaseAdditonPersent(const BagItem& arg0) {
        CORV_HOTFIX_HOOK(std::string, "__ExtensionMethods__GetBaseAdditonPersent_BagItem_String__Delegate", nullptr,
                         &arg0);
        return {};
    }
    static std::string GetChatTypeByType(int32_t type);
    // The item id standing for a special currency id of reward texts (0 for an empty text).
    static int32_t GetSpecialId(std::string_view strId);
    static std::string GetGoldSp(int32_t strId);
    // Item checks over the item table and the main player's role data (common::ItemServices).
    // 2 for the equipment types 750, 6000, 6200 and 11000, 1 for other items, 0 (logged) for
    // an item not in the table.
    static int32_t GetItemType(int32_t id_);
    // Whether the main player may use the item; ignore waives the sex (3), camp (2) and
    // career (1) tests. False, logged, for an item not in the table.
    static bool IsMatchMyCarAndCampAndSex(int32_t id_, const std::vector<int32_t>& ignore);
    // The main player's amount of currency 1, 14, 15 or 30, cut to 32 bits; 0 otherwise.
    static int32_t GetOwnGold(int32_t strId);
    // Chat links "keyword_playerID_backpackID[_fightnum]": ask the server for what the link
    // shows. A link from another player that is short or not numeric is logged and sends
    // nothing.
    static void Decode_show_item(std::string_view str);
    static void Decode_show_partner(std::string_view str);

    // Grey look: the black tint, which the UI toolkit draws grey.
    static void SetGray(engine::Ref<UIButton> btn, bool isGray);
    static void SetGray(engine::Ref<UIButton> btn);
    static void SetDefault(engine::Ref<UIButton> btn);
    static bool isGray(engine::Ref<UIButton> btn);
    // Sprites and textures: black tint when grey, white otherwise; each form has a slot of its own.
    static void SetGray(engine::Ref<UITexture> widget, bool isGray);
    static void SetGray(engine::Ref<UISprite> widget, bool isGray);
    // A sprite or texture held as a widget: the form of its kind (another widget takes the same tint).
    static void SetGray(engine::Ref<UIWidget> widget, bool isGray);
    static bool IsGray(engine::Ref<UIWidget> widget);
    // Greys a button and shows a grey copy of its label in place of the label.
    static void SetBtnGrey(engine::Ref<UIButton> go, bool setGrey);
    // The same, leaving the pressed colour alone and refreshing the copy's text.
    static void SetBtnGrey(engine::Ref<UIButton> go, bool setGrey, bool recopyLab);
    static engine::Ref<UILabel> CreatGreyLab(engine::Ref<UIButton> go, engine::Ref<UILabel> lab);
    static constexpr std::string_view GreyLabName = "CopyyyyyyyyyyyyLab";

    // Lines of text the label's height holds.
    static int GetLine(engine::Ref<UILabel> lab);
    static void SetText(engine::Ref<UIToggle> toggle, const std::string& text);
    static int GetFirstOpenFunc(std::span<const engine::Ref<UIToggle>> toggles, int index);

    // Tab label styles: the first active label under each toggle, by whether it is on.
    using Toggles = std::span<const engine::Ref<UIToggle>>;
    static void SetChallengeToggleTextColor(Toggles toggles);
    static void SetTopToggleTextColor(Toggles toggles, std::string_view selectColor, std::string_view notSelectColor);
    static void SetActiveRightToggleTextColor(Toggles toggles);
    static void SetLeftTableTextColor(Toggles toggles);
    static void SetLeftTeamSelectTextColor(Toggles toggles);
    static void SetLabelColor(Toggles toggles);
    static void SetLabelTitleColor(Toggles toggles);

    // A decorative frame over a head icon, from the head-show row of frameid.
    static void SetHeadAndFrame(engine::Ref<UISprite> icon, bool isshow, int frameid, int headid);

    // Takes (or attaches) the object's tween T, lets setter set its from and to, and plays it
    // forward from the beginning. Defined in common/ExtensionMethodsObjects.h.
    template <class T>
    static void PlayUiTweener(engine::Ref<engine::GameObject> go, const std::function<void(T&)>& setter);
    // Instantiates the package template "UIPrefabs/<path>" under parent (named after path, local
    // position zero, scale one) and returns its T; none, logged, when that fails.
    template <class T>
    static engine::Ref<T> LoadPrefeb(engine::Ref<engine::Transform> parent, std::string_view path);
    static engine::Ref<engine::GameObject> LoadPrefebObject(engine::Ref<engine::Transform> parent, std::string_view path);
    // The first object (depth first) that is named targetName or has such a direct child (or
    // child path, for a name with "/"); the named object in either case.
    static engine::Ref<engine::GameObject> FindByTrans(engine::Ref<engine::GameObject> root, std::string_view targetName);
    // The point taken in the frame of originPivot, given back in world space relative to
    // currentPivot; the point itself when a pivot is missing.
    static engine::Vector3 GetTransformationalV3(engine::Vector3 point, engine::Ref<engine::Transform> currentPivot,
                                                 engine::Ref<engine::Transform> originPivot);
    // A deep copy of the whole graph: values are copied whole, each shared object reached is
    // copied once (sharing and cycles are kept within the copy), through the standard containers
    // and classes that pass their shared members on (common::CloneGraph).
    template <class T>
    static T Clone(const T& obj);
    // Every T of the object and its descendants, inactive ones included; with a predicate only
    // the live ones it accepts, in the same order.
    template <class T>
    static std::vector<engine::Ref<T>> GetComponentsInChildren(engine::Ref<engine::GameObject> go,
                                                               const std::function<bool(T&)>& predicate);
    template <class T>
    static std::vector<engine::Ref<T>> GetComponentsInChildren(engine::Ref<engine::Component> component,
                                                               const std::function<bool(T&)>& predicate);
    // List, array and dictionary helpers. First and last pair in iteration order; a default pair
    // when empty.
    template <class K, class V, class H, class E>
    static std::pair<K, V> GetFirst(const common::OrderedMap<K, V, H, E>& d) {
        for (const auto& kv : d) return {kv.first, kv.second};
        return {};
    }
    template <class K, class V, class H, class E>
    static std::pair<K, V> GetLast(const common::OrderedMap<K, V, H, E>& d) {
        std::pair<K, V> last{};
        for (const auto& kv : d) last = {kv.first, kv.second};
        return last;
    }
    template <class T>
    static int Push(std::vector<T>& list, T v) {
        list.push_back(std::move(v));
        return int(list.size());
    }
    template <class T>
    static T Pop(std::vector<T>* list) {
        if (!list || list->empty()) return T{};
        T v = std::move(list->back());
        list->pop_back();
        return v;
    }
    template <class T>
    static T Shift(std::vector<T>* list) {
        if (!list || list->empty()) return T{};
        T v = std::move(list->front());
        list->erase(list->begin());
        return v;
    }
    // The array keeps its length: [a, b, c] gives a and becomes [b, c, c].
    template <class T>
    static T shift(std::vector<T>& arr) {
        if (arr.empty()) return T{};
        T first = arr[0];
        for (size_t i = 1; i < arr.size(); ++i) arr[i - 1] = arr[i];
        return first;
    }
    // Nothing (not an empty list) for an absent or empty repeated field.
    template <class Seq>
    static auto ToList(const Seq* field) -> std::unique_ptr<std::vector<std::decay_t<decltype(*std::begin(*field))>>> {
        if (!field || std::begin(*field) == std::end(*field)) return nullptr;
        return std::make_unique<std::vector<std::decay_t<decltype(*std::begin(*field))>>>(std::begin(*field),
                                                                                          std::end(*field));
    }
};
