#pragma once
// Disk errors as the user sees them: the five errors the editor names, the message for
// each, and the answer that tells the caller whether to repeat the failed step or give up.
#include "messages.h"

#include <string>
#include <system_error>

namespace tolmar {

// The file error codes the messages know; every other failure is "not named".
enum FileErrorCode : int {
    feNone = 0,
    feDiskFull = 61,
    feDeviceUnavailable = 68,
    fePermissionDenied = 70, // a write-protected (read-only) disk
    feDiskNotReady = 71,
    fePathNotFound = 76,
    feListRefused = 380,     // a drive or folder list refused its drive or folder
    feNotNamed = -1,
};

// The code an operating-system error maps onto:
//   ENOSPC, EDQUOT            61 the disk is full
//   ENXIO, ENODEV, ENOMEDIUM  68 no disk in the drive, or no such drive
//   EROFS                     70 the disk is write-protected
//   EIO, EBUSY, EAGAIN        71 the drive cannot be read
//   ENOENT, ENOTDIR           76 the folder does not exist
// Everything else, including a file without write permission (EACCES, EPERM), is not
// named: the message texts speak of disks, and a plain box with the system's own text
// tells the user more than a wrong disk message would.
FileErrorCode FileErrorCodeOf(std::error_code error);

// The answers of FileErrorMessage and PathErrorMessage.
enum FileErrorAnswer : int { faRetry = 0, faGiveUp = 2, faNotMine = 3 };

// Shows the message of a named error under the caller's title ("Open", "Save", "Insert",
// "Change drive"...) and returns the user's answer; faNotMine without a box otherwise.
FileErrorAnswer FileErrorMessage(MessageSink& sink, const std::string& title, int errorCode);

// Reports a missing disk (68) or folder (76, 380) of a path variable; faNotMine otherwise.
FileErrorAnswer PathErrorMessage(MessageSink& sink, int errorCode);

// The box for an error FileErrorMessage does not name: the file and the system's own
// text, OK button, exclamation icon, under the operation's title.
void OtherFileErrorMessage(MessageSink& sink, const std::string& title, const std::string& path,
                           std::error_code error);

} // namespace tolmar
