#pragma once
// A private data folder with filter databases built on the spot.
#include "runes/filterstore.h"
#include "core/datadir.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariantMap>
#include <gtest/gtest.h>

class FilterFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        qv::setDataDir(dir.path());
    }

    QString file(const QString &name) const { return dir.path() + "/" + name; }

    // Runs statements on a database file (created when missing).
    static void exec(const QString &path, const QStringList &statements, const QList<QVariantList> &binds = {})
    {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fixture");
            db.setDatabaseName(path);
            ASSERT_TRUE(db.open());
            for (int i = 0; i < statements.size(); ++i) {
                QSqlQuery q(db);
                ASSERT_TRUE(q.prepare(statements[i])) << statements[i].toStdString();
                for (const QVariant &v : binds.value(i))
                    q.addBindValue(v);
                ASSERT_TRUE(q.exec()) << statements[i].toStdString() << ": " << q.lastError().text().toStdString();
            }
            db.close();
        }
        QSqlDatabase::removeDatabase("fixture");
    }

    // A Filtro table with exactly these columns (declarations as in the program's schema).
    static QString createTable(const QStringList &cols)
    {
        QStringList defs;
        for (const QString &c : cols)
            defs << c + " " + qv::runefilter::columnDeclaration(c);
        return "CREATE TABLE Filtro (" + defs.join(", ") + ")";
    }

    static void addFilter(const QString &path, const QVariantMap &values)
    {
        QStringList marks(values.size(), "?");
        exec(path, {"INSERT INTO Filtro (" + values.keys().join(", ") + ") VALUES (" + marks.join(", ") + ")"},
             {values.values()});
    }

    QTemporaryDir dir;
};
