#include "ui/startup/tasksetdialogs.h"

#include "settings/tasksets.h"

#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace qv::ui {

namespace {
void inform(QWidget *parent, const QString &text)
{
    QMessageBox::information(parent, QStringLiteral("Quorvantix"), text, QMessageBox::Ok);
}
} // namespace

bool BackupBD(QWidget *parent)
{
    const QString name = QInputDialog::getText(parent, tasksets::saveTitle(), tasksets::savePrompt());
    const tasksets::Outcome r = tasksets::save(name);
    inform(parent, r.message);
    return r.ok;
}

bool RestoreBD(QWidget *parent)
{
    QDir().mkpath(tasksets::folder());
    const QString file = QFileDialog::getOpenFileName(parent, tasksets::loadTitle(), tasksets::folder(),
                                                      tasksets::fileFilter(), nullptr,
                                                      QFileDialog::ReadOnly);
    const tasksets::Outcome r = tasksets::load(file);
    inform(parent, r.message);
    return r.ok;
}

} // namespace qv::ui
