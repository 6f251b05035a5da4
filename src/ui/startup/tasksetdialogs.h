#pragma once
// "Save tasks" and "Load tasks" of the Tasks page: the question, the work (session/tasksets) and
// the information message with one OK button.
class QWidget;

namespace qv::ui {

// Input box for the set's name, then the copy. Returns true when the set was saved.
bool BackupBD(QWidget *parent);
// File dialog in the Tasks folder, then the copy over the profile's database. Returns true when
// the set was loaded (models on the task query rebuild on LocalDb::opened()).
bool RestoreBD(QWidget *parent);

} // namespace qv::ui
