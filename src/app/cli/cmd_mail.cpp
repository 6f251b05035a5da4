// mail-password SERVER ACCOUNT: stores the result mail's password, read from the first line of
// standard input (never from the command line, where other users could see it).
#include "command.h"
#include "net/mailaccount.h"

#include <cstdio>
#include <string>

namespace {

int runMailPassword(const QStringList &args)
{
    if (args.size() != 2) {
        qv::cli::err() << "usage: quorvantix-cli mail-password SERVER ACCOUNT  (the password on standard input)"
                       << Qt::endl;
        return 2;
    }
    std::string line;
    for (int c; (c = std::getchar()) != EOF && c != '\n';)
        line.push_back(char(c));
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    const auto secrets = qv::net::openMailSecrets();
    QString error;
    if (!secrets->store(qv::net::mailSecretKey(args[1], args[0]), QString::fromStdString(line), &error)) {
        qv::cli::err() << "the password was not stored: " << error << Qt::endl;
        return 1;
    }
    qv::cli::out() << (line.empty() ? "removed. " : "stored. ") << secrets->where() << Qt::endl;
    return 0;
}

const bool registered = qv::cli::add({"mail-password", "SERVER ACCOUNT  (reads the password from standard input)",
                                      runMailPassword});

} // namespace
