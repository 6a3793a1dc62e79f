#pragma once
// Failing reads and writes on demand: this test program's own read() and write() stand
// in for the C library's, so the library under test sees a real I/O error (EIO) on the
// chosen call to the chosen file and behaves as it would on a failing disk.
#include <string>

namespace sndwarp::test {

// The n-th read (1 = the next one) of the existing file `path` fails.
void FailNthRead(const std::string& path, int n);
// The n-th write (1 = the next one) to the existing file `path` fails.
void FailNthWrite(const std::string& path, int n);
// Every read and write succeeds again.
void ClearIoFaults();

} // namespace sndwarp::test
