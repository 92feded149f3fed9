#pragma once
// The kinds of floating messages and the message places callers pass with them (the places are
// read by nobody: every message of one kind looks the same).

enum class TipType : int {
    TYPE_NONE = 0,
    TYPE_GOLD = 1,
    TYPE_YB = 2,
    TYPE_BNDYB = 3,
    TYPE_EXP = 4,
    TYPE_TUJIAN_EXP = 5,
    TYPE_ITEM = 6,
    TYPE_ITEM6 = 7,
    TYPE_HONGZUAN = 8,
    TYPE_GOLDBUFF = 9,
    TYPE_EXPBUFF = 10,
    TYPE_ATKBUFF = 11,
    TYPE_DEFBUFF = 12,
    TYPE_ITEMBUFF = 13,
};

enum class PopTipMsgType : int {
    SYSMSG_TYPE_CENTER1 = 0,
    SYSMSG_TYPE_CENTER2 = 1,
    SYSMSG_TYPE_CENTER3 = 2,
    SYSMSG_TYPE_RB1 = 3,
    SYSMSG_TYPE_RB2 = 4,
    SYSMSG_TYPE_MSGBOX = 5,
    SYSMSG_TYPE_RB3 = 6,
    SYSMSG_TYPE_FUNBAR2 = 7,
    SYSMSG_TYPE_FUNBAR3 = 8,
    SYSMSG_TYPE_MSG_DELETE = 9,
    SYSMSG_TYPE_MIDMSG = 10,
};
