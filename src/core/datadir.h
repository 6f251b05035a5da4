#pragma once
// Where the program keeps its data (templates, pictures, databases, settings): `QuorvaDir`.
#include <QString>

namespace qv {

// --data-dir beats QUORVANTIX_DIR beats ~/.local/share/Quorvantix/. Test mode ("/TESTE") uses the
// fixed folder ~/QuorvantixWar/. The result always ends with '/'.
QString resolveDataDir(const QString &commandLineDir, bool testMode);

// Process-wide data folder, set once at start-up by the programs (tests set their own).
const QString &dataDir();
void setDataDir(const QString &dir);

} // namespace qv
