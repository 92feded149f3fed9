#pragma once
// The card activities' award mail. The recharge-welfare data queues the awards, but the award
// and mail records are this layer's, so the checks and the mail record are made here and handed
// to it through CardMailLinks.
#include <cstdint>
#include <optional>

#include "features/social/MailData.h"

class CardData;

namespace CardMail {

// Within the award's window at `now` (a zero bound is open) and its tier's code not yet taken.
bool canMail(const CardData& cards, const msg_tpawds& award, int64_t now);
// Queues the award once per tier type and gives its mail; nothing when that type is queued.
std::optional<mails> addCardMail(CardData& cards, const msg_tpawds& award, int64_t now);
mails setCardMail(const msg_tpawds& award, int64_t now);
// Sets CardMailLinks (called by the social installer).
void InstallCardMailLinks();

}  // namespace CardMail
