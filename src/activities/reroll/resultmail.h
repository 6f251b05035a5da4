#pragma once
// The picture of a 5-star Light/Dark result, mailed to the address on the Reroll page.
#include <QString>

namespace qv {
class Bot;
}

namespace qv::reroll {

// The address on the page is a mail address (one '@', a dot in the domain, no spaces).
bool validAddress(const QString &address);

// Sends the picture through the account of the "Result mail" box. A failure is said in the status
// bar and the log and returns false; it never stops or breaks the run. The password comes from the
// secret store, never from the settings.
bool mailResultPicture(Bot &bot, const QString &picture);

} // namespace qv::reroll
