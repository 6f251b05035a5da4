#pragma once
// The device-side command interpreter behind shell:, shell,v2 and exec: streams.
#include "filestore.h"
#include "game.h"

#include <QByteArray>
#include <QMap>

namespace qv::sim {

struct ShellResult {
    QByteArray out;
    QByteArray err;
    int code = 0;
    bool powerOff = false; // reboot asked for: the caller drops the connections once the answer is out
};

class Shell {
public:
    Shell(Game *game, FileStore *files) : game_(game), files_(files) {}
    ShellResult run(const QString &line);
    QString setting(const QString &ns, const QString &key) const { return settings_.value(ns + u'/' + key); }

private:
    ShellResult command(const QStringList &argv, const QByteArray &input);
    ShellResult input(const QStringList &argv);
    ShellResult pm(const QStringList &argv);
    ShellResult am(const QStringList &argv);

    Game *game_;
    FileStore *files_;
    QMap<QString, QString> settings_;
};

} // namespace qv::sim
