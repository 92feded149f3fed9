#pragma once
// Static helpers used throughout the game: text-to-number conversions that never fail,
// number texts, colour markup, time and duration texts, and the game's vocabulary texts.
// Texts from servers and players never throw out of here: bad input gives the documented
// fallback and one logged error.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class ExtensionMethods {
public:
    // Conversions: 0 for anything that is not a number of the kind.
    static int32_t ToInt(std::string_view s);
    static float ToFloat(std::string_view s);
    static uint32_t ToUint(std::string_view s);
    static bool IsNullOrEmpty(std::string_view s) { return s.empty(); }
    // Cut at every match of the regular expression p, ignoring case; empty pieces are kept.
    static std::vector<std::string> StringSplit(std::string_view s, std::string_view p);

    // Number texts.
    static std::string ToShortInt(int32_t i, bool needm);
    static std::string ToShortInt(std::string_view i, bool needm) { return ToShortInt(ToInt(i), needm); }
    static std::vector<int32_t> ToBinaryList(int32_t num);
    static void BinaryHandle(int32_t num, std::vector<int32_t>& list);
    static std::string number2Chinese(int32_t value);
    static std::string ToChinese(int32_t s);
    static std::string ToChinese(std::string_view s) { return ToChinese(ToInt(s)); }
    static std::string ToChinese(uint32_t s);
    static std::string ToWeekDay(int32_t s);
    static std::string ToWeekDay(std::string_view s) { return ToWeekDay(ToInt(s)); }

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
    static std::string GetCamp(uint32_t camp_) { return GetCamp(camp_ <= 1 ? int32_t(camp_) : 2); }
    static std::string GetClanJob(int32_t job);
    static std::string GetClanJob(uint32_t job);
    static std::string GetTypeName(int32_t subType);
    static std::string GetTradeType(int32_t bnd);
    static bool IsCommonEquipment(int32_t type_) { return type_ == 6000; }
    static bool IsCanBlackSmithAscriprion(int32_t subType_) { return subType_ == 100 || subType_ == 200; }
    static bool IsCanStrong(int32_t) { return false; }
    static bool IsCanBlackSmithBeset(int32_t) { return false; }
    static std::string GetChatTypeByType(int32_t type);
    // The item id standing for a special currency id of reward texts (0 for an empty text).
    static int32_t GetSpecialId(std::string_view strId);
    static std::string GetGoldSp(int32_t strId);
};
