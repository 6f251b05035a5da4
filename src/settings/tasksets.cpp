#include "settings/tasksets.h"

#include "core/datadir.h"
#include "settings/localdb.h"
#include "settings/tdm.h"
#include "core/log.h"

#include <QDir>
#include <QFileInfo>

namespace qv::tasksets {

QString folder()
{
    const QString base = dm().QuorvaDir.isEmpty() ? dataDir() : dm().QuorvaDir;
    return base + "Tasks/";
}

QString saveTitle() { return ptOrEn("Salvar tarefas", "Save tasks"); }
QString savePrompt() { return ptOrEn("Digite um nome para o conjunto de tarefas:", "Enter a name for the task set:"); }
QString loadTitle() { return ptOrEn("Escolha a tarefa salva", "Choose the saved task"); }
QString fileFilter() { return "*.tsk"; }

QString checkName(const QString &name)
{
    if (name.trimmed().isEmpty())
        return ptOrEn("Escolha um nome antes de continuar", "Choose a name before proceeding");
    bool bad = name.contains('/') || name.contains('\\') || name.contains("..");
    // Format characters (right-to-left overrides, zero-width spaces) would disguise the name.
    for (const char32_t c : name.toUcs4())
        bad = bad || QChar::category(c) == QChar::Other_Control || QChar::category(c) == QChar::Other_Format;
    if (bad)
        return ptOrEn("O nome não pode conter barras, \"..\" nem caracteres de controle. As tarefas não foram salvas.",
                      "The name may not contain slashes, \"..\" or control characters. The tasks have not been saved.");
    return {};
}

Outcome save(const QString &name)
{
    const QString refused = checkName(name);
    if (!refused.isEmpty())
        return {false, refused};
    const QString failed = ptOrEn("Ocorreu um erro ao salvar as tarefas!", "An error occurred while saving tasks!");
    const QString source = LocalDb::instance().path();
    QString why;
    if (source.isEmpty() || !QDir().mkpath(folder())
        || !copyFileAtomic(source, folder() + name + ".tsk", &why)) {
        log::warning("saving tasks failed: " + (why.isEmpty() ? QString("no local database open") : why));
        return {false, failed};
    }
    return {true, ptOrEn("Tarefas salvas com sucesso!", "Tasks successfully saved!")};
}

Outcome load(const QString &file)
{
    if (file.trimmed().isEmpty())
        return {false, ptOrEn("Escolha um arquivo antes de continuar", "Choose a file before proceeding")};
    const QString failed = ptOrEn("Ocorreu um erro ao carregar as tarefas!", "An error occurred while load tasks!");
    LocalDb &db = LocalDb::instance();
    const QString target = db.path();
    QString why;
    if (target.isEmpty()) {
        log::warning("loading tasks failed: no local database open");
        return {false, failed};
    }
    // Checked before anything is replaced: a wrong file must not cost the current task list.
    if (!isTaskDatabase(file, &why)) {
        log::warning("loading tasks refused: " + why);
        return {false, failed};
    }
    db.close();
    const bool copied = copyFileAtomic(file, target, &why);
    if (!copied)
        log::warning("loading tasks failed: " + why);
    QString reopenError;
    const bool reopened = db.open(target, &reopenError);
    if (copied && reopened)
        return {true, ptOrEn("Tarefas carregadas com sucesso!", "Tasks successfully loaded!")};
    return {false, failed};
}

} // namespace qv::tasksets
