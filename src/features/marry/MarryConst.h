/*
 * Holds the marriage feature's fixed names, ids and lookup keys as compile-time values, with no
 * state or behaviour. The constant keys are text while the reward and instance ids are integers,
 * so a caller that needs a key as a number has to parse it, as MarryData does before reading the
 * free entry count.
 */
#pragma once
// The marriage feature's named constants.
#include <cstdint>

struct MarryConst {
    static constexpr const char* NO_TIME_TO_SELECT_SP_NAME = "婚期-已预约";
    static constexpr const char* HAS_TIME_TO_SELECT_SP_NAME = "婚期-可预约";
    static constexpr int32_t TITLE_SUB_STYLE = 21000;
    static constexpr const char* MARRY_BG_1 = "结婚大背景01";
    static constexpr const char* MARRY_BG_2 = "结婚大背景02";
    static constexpr const char* ACTIVE_TEXTURE_NAME = "shengxiaozhong";
    static constexpr const char* UNACTIVE_TEXTURE_NAME = "weishengxiao";
    static constexpr const char* TITLE_REQUIREMENT_TYPE_1 = "1";
    static constexpr const char* TITLE_REQUIREMENT_TYPE_2 = "2";
    static constexpr const char* TITLE_REQUIREMENT_TYPE_3 = "3";
    static constexpr const char* TITLE_REQUIREMENT_TYPE_4 = "4";
    static constexpr const char* TITLE_REQUIREMENT_TYPE_5 = "5";
    // Common-constant keys.
    static constexpr const char* KEY_MARRY_BUY_BOX = "1710";
    static constexpr const char* KEY_MARRY_BUY_BOX_AWD = "1711";
    static constexpr const char* KEY_MARRY_BUY_INTANCE_CNT = "1714";
    static constexpr const char* KEY_MARRY_INTANCE_BUY_CNT = "1715";
    // Must stay plain decimal text: MarryData::CheckMarryLevelFreeLeftCnt passes it to std::stoi,
    // which throws on text that does not start with a number.
    static constexpr const char* KEY_MARRY_INTANCE_CNT = "1716";
    static constexpr const char* KEY_MARRY_INTANCE_ENTER_LEVEL = "1717";
    // Common-reward ids.
    static constexpr int32_t MARRY_BOX_AWD = 1450;
    static constexpr int32_t MARRY_INSTANCE_SP_AWD = 1451;
    static constexpr int32_t MARRY_INSTANCE_SP_AWD_DOUBLE = 1452;
    // Instance type of the couple instance.
    static constexpr int32_t MAP_INSTANCE_TYPE_ID = 350;
};
