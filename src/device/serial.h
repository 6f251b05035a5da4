#pragma once
// Device serials and emulator instance names end up in adb argument lists, file names and
// settings keys, so only plain characters are accepted.
#include <QString>

namespace qv {

// "127.0.0.1:5555", "emulator-5554", "R58M12ABCDE", "localhost:62001", "[::1]:5555" are serials;
// anything with spaces, quotes, shell or path characters is not.
bool isValidSerial(const QString &serial);
// BlueStacks instance names: "Pie64", "Nougat64_1", "Rvc64_2".
bool isValidInstanceName(const QString &name);

} // namespace qv
