#include "app/dialogs/telephony/speechparts.h"

#include "app/model/application.h"
#include "app/model/nametables.h"

namespace tolmar {

std::string HangupTags(std::string text, bool disableHangup, const LabelRef& onHangup, const LabelRef& onError)
{
    text += DisableHangupText(disableHangup);
    text = AppendLabelParm(text, " H=", onHangup.Label);
    return AppendLabelParm(text, " E=", onError.Label);
}

} // namespace tolmar

#include <filesystem>

namespace tolmar {

std::string ProgramFolder()
{
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path(ec).string() : self.parent_path().string();
}

} // namespace tolmar
