#pragma once
// The program's version (from CMake's project()) and, when built from a
// checkout, the commit; both written at build time.

const char* lagoonettaVersion();
// Empty when the sources were not a git checkout.
const char* lagoonettaCommit();
