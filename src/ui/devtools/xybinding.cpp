#include "ui/devtools/xybinding.h"

#include "core/datadir.h"
#include "engine/bot.h"
#include "settings/settings.h"
#include "ui/devtools/tfrmxyadb.h"
#include "ui/main/tfrmmain.h"
#include "vision/pictures.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPushButton>

namespace qv::ui {

XYBinding::XYBinding(qv::Bot &bot, TfrmMain &window, QObject *parent) : QObject(parent), bot_(bot), w_(window)
{
    if (auto *b = w_.findChild<QPushButton *>("btnXY"))
        connect(b, &QPushButton::clicked, this, [this] { btnXYClick(); });
}

QString XYBinding::pictureFile(QString *error)
{
    // The typed name becomes a file name: nothing in it may leave the Debug folder.
    const QString name = LimpaNomeArquivo(bot_.settings().text(Ctl::Edit1).trimmed());
    if (!name.isEmpty()) {
        const QString debug = dataDir() + "Debug/" + name + ".bmp";
        if (QFile::exists(debug))
            return debug;
    }
    bot_.vision().CapturarTelaADB();
    const QImage shot = bot_.vision().ImagemBS;
    if (shot.isNull()) {
        *error = "No screenshot: the device did not answer.";
        return {};
    }
    const QString file = dataDir() + "ADB/screen.bmp";
    QDir().mkpath(dataDir() + "ADB");
    if (!shot.save(file, "BMP")) {
        *error = "Cannot save " + file;
        return {};
    }
    return file;
}

QString XYBinding::btnXYClick()
{
    QString error;
    const QString file = pictureFile(&error);
    if (file.isEmpty()) {
        w_.setStatusText(error);
        return {};
    }
    TfrmXYADB picker(&w_);
    picker.setPicture(QImage(), file);
    Q_EMIT pickerOpened(&picker);
    if (picker.exec() != QDialog::Accepted)
        return {};
    Settings &s = bot_.settings();
    s.setText(Ctl::edtP1X, QString::number(picker.ADBX1));
    s.setText(Ctl::edtP1Y, QString::number(picker.ADBY1));
    s.setText(Ctl::edtP2X, QString::number(picker.ADBX2));
    s.setText(Ctl::edtP2Y, QString::number(picker.ADBY2));
    const QString rect = picker.rectangleText();
    if (QClipboard *c = QGuiApplication::clipboard())
        c->setText(rect);
    w_.setStatusText("Copied: " + rect);
    return rect;
}

} // namespace qv::ui
