/*
 * Turns a std::error_code into the editor's numbered file errors and shows the box that goes with
 * each. FileErrorCodeOf maps errno values of the generic and system categories onto the five named
 * codes. FileErrorMessage and PathErrorMessage show a box for a named code and return faRetry or
 * faGiveUp. For any other code they return faNotMine without a box, so the caller falls back to
 * OtherFileErrorMessage and the system's own text.
 */
#include "fileerrors.h"

#include <cerrno>

namespace tolmar {

FileErrorCode FileErrorCodeOf(std::error_code error)
{
    if (!error)
        return feNone;
    // Values from other categories are not errno numbers, so they are never matched against the
    // cases below.
    if (error.category() != std::generic_category() && error.category() != std::system_category())
        return feNotNamed;
    switch (error.value()) {
    case ENOSPC:
    case EDQUOT:
        return feDiskFull;
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM:
        return feDeviceUnavailable;
    case EROFS:
        return fePermissionDenied;
    case EIO:
    case EBUSY:
    case EAGAIN:
        return feDiskNotReady;
    case ENOENT:
    case ENOTDIR:
        return fePathNotFound;
    default:
        return feNotNamed;
    }
}

FileErrorAnswer FileErrorMessage(MessageSink& sink, const std::string& title, int errorCode)
{
    // Only the Retry button gives faRetry; Cancel or any other result gives faGiveUp.
    const auto retryOrCancel = [&](const std::string& text) {
        return sink.ShowMessage(text, title, MsgButtons::RetryCancel, MsgIcon::Exclamation) == MsgResult::Retry
            ? faRetry : faGiveUp;
    };
    // These boxes offer only OK, so their answer is always faGiveUp.
    const auto ok = [&](const std::string& text) {
        sink.ShowMessage(text, title, MsgButtons::Ok, MsgIcon::Exclamation);
        return faGiveUp;
    };
    switch (errorCode) {
    case feDiskFull:
        return retryOrCancel("Disk is full.\r\rInsert a new disk and try again.");
    case feDeviceUnavailable:
        return retryOrCancel("There is no disk in the selected drive.\r\rInsert a disk and try again.");
    case fePermissionDenied:
        return ok("This disk is write-protected.\r\rRemove the write-protection or use another disk.");
    case feDiskNotReady:
        return retryOrCancel("Cannot read selected drive.\rMake sure that the drive door is closed and that the disk "
                             "is formatted and free of errors.");
    case fePathNotFound:
        return ok("Path do not exist.");
    default:
        return faNotMine;
    }
}

FileErrorAnswer PathErrorMessage(MessageSink& sink, int errorCode)
{
    switch (errorCode) {
    case feDeviceUnavailable:
        sink.ShowMessage("Disk do not exist for the defined path variable.", "Disk not found", MsgButtons::Ok,
                         MsgIcon::Exclamation);
        return faGiveUp;
    // A refused drive or folder list gets the same box as a missing path.
    case fePathNotFound:
    case feListRefused:
        sink.ShowMessage("Path do not exist for the defined path variable.", "Path not found", MsgButtons::Ok,
                         MsgIcon::Exclamation);
        return faGiveUp;
    default:
        return faNotMine;
    }
}

void OtherFileErrorMessage(MessageSink& sink, const std::string& title, const std::string& path,
                           std::error_code error)
{
    std::string reason = error.message();
    // "No such file or directory" gets a final full stop; an empty text stays empty.
    if (!reason.empty() && reason.back() != '.')
        reason += '.';
    sink.ShowMessage(path + "\r\r" + reason, title, MsgButtons::Ok, MsgIcon::Exclamation);
}

} // namespace tolmar
