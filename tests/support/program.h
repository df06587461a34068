#pragma once

// The program binary that a test starts. CTest names it in HS_APP_BINARY:
// the program of the same build as the test, so that a sanitized test starts
// the sanitized program. Empty when the test binary is run by hand without it.

#include <QString>
#include <QtGlobal>

namespace hstest {

inline QString programBinary()
{
    return qEnvironmentVariable("HS_APP_BINARY");
}

} // namespace hstest
