#pragma once
// The UI message ids of the social panel's block. The relation data object, the flowers data,
// the text links and the team views post them; the social panel handles them while shown.
#include <cstdint>

enum class PadSocialEvents : uint16_t {
    Initial = 39302,
    UpdateAddFriendPanel = 39303,  // list of players, bool isSearch, bool show
    UpdateMail = 39304,
    ShowMailInfo = 39305,      // mail row
    SetCurSelectMail = 39306,  // mail row
    UpdateTalk = 39307,        // int role id, TalkData
    SetToggle = 39308,
    SelectFriendByID = 39309,  // int list type, int role id
    UpdateRed = 39310,
    UpdateFriendPanel = 39311,  // int which: 0 recent contacts, 1 contact groups
    NeedHoldChat = 39312,       // bool
    SetCurrentToggle = 39313,   // int main tab: 0 mail, 1 friend
    SetFriendToggle = 39314,    // int sub-tab: 0 recent, 1 contacts
    UpdateLove = 39315,         // int love, int role id
    OnClickChat = 39316,        // int role id
    MaxValue = 39326,
};
