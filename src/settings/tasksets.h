#pragma once
// Saved task sets: a copy of the profile's local database under <data>/Tasks/<name>.tsk.
// "Save tasks" asks for a name; "Load tasks" lets the user pick a .tsk file. These functions do
// the work after the question and return the message to show (Portuguese or English by Idioma).
#include <QString>

namespace qv::tasksets {

struct Outcome {
    bool ok = false;
    QString message;
};

QString folder(); // dm().QuorvaDir + "Tasks/"

// Texts of the questions.
QString saveTitle();   // "Save tasks"
QString savePrompt();  // "Enter a name for the task set:"
QString loadTitle();   // "Choose the saved task"
QString fileFilter();  // "*.tsk"

// Empty when the name may be used; otherwise the message that refuses it. A name can never leave
// the Tasks folder: path separators, ".." and control characters are refused.
QString checkName(const QString &name);

// Copies the open local database to folder() + name + ".tsk", replacing a set of that name.
Outcome save(const QString &name);
// Replaces the profile's database with the chosen set and reopens it. A file that is not a task
// database is refused and the current tasks stay.
Outcome load(const QString &file);

} // namespace qv::tasksets
