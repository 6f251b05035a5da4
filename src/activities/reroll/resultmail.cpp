#include "activities/reroll/resultmail.h"

#include "core/log.h"
#include "engine/bot.h"
#include "net/mailaccount.h"
#include "net/smtp.h"
#include "settings/settings.h"

#include <QRegularExpression>

namespace qv::reroll {

bool validAddress(const QString &address)
{
    static const QRegularExpression re(QStringLiteral("^[^@\\s<>]+@[^@\\s<>]+\\.[^@\\s<>]+$"));
    return re.match(address.trimmed()).hasMatch();
}

bool mailResultPicture(Bot &bot, const QString &picture)
{
    const Settings &st = bot.settings();
    const QString to = st.text(Ctl::edtRREmail).trimmed();
    auto failed = [&](const QString &why) {
        log::warning(QStringLiteral("Reroll: the result picture was not mailed to %1: %2").arg(to, why));
        bot.showStatus(QStringLiteral("Result mail not sent: ") + why);
        return false;
    };
    if (picture.isEmpty())
        return failed(QStringLiteral("no picture of the result was saved"));
    net::SmtpAccount account;
    account.host = st.text(Ctl::edtSmtpServer).trimmed();
    if (account.host.isEmpty())
        return failed(QStringLiteral("no mail server is set on the Reroll page (the picture is in %1)").arg(picture));
    const int port = st.text(Ctl::edtSmtpPort).trimmed().toInt();
    if (port < 1 || port > 65535)
        return failed(QStringLiteral("the mail server's port is not a port number"));
    account.port = quint16(port);
    account.security = st.index(Ctl::cbSmtpSecurity) == 1 ? net::SmtpSecurity::ImplicitTls : net::SmtpSecurity::StartTls;
    account.user = st.text(Ctl::edtSmtpUser).trimmed();
    account.sender = st.text(Ctl::edtSmtpSender).trimmed();
    account.caFile = st.text(Ctl::edtSmtpCAFile).trimmed();
    if (!account.user.isEmpty()) {
        QString error;
        const std::optional<QString> password =
            net::openMailSecrets()->lookup(net::mailSecretKey(account.user, account.host), &error);
        if (!password)
            return failed(error.isEmpty() ? QStringLiteral("no password is stored for the mail account %1").arg(account.user)
                                          : QStringLiteral("the mail password could not be read: ") + error);
        account.password = *password;
    }
    if (account.sender.isEmpty() && !validAddress(account.user))
        return failed(QStringLiteral("no sender address is set on the Reroll page"));
    const net::MailMessage mail{to, QStringLiteral("Reroll Quorvantix"),
                                QStringLiteral("Foto do seu Monstro 5 star resultado do Reroll, PARABÉNS!!!"), picture};
    const net::SendResult sent = net::sendMail(account, mail);
    if (!sent.ok)
        return failed(sent.error);
    log::info(QStringLiteral("Reroll: the result picture was mailed to %1.").arg(to));
    bot.showStatus(QStringLiteral("Result picture mailed to ") + to);
    return true;
}

} // namespace qv::reroll
