/*
 * Builds the single Application and resets it. The constructor sizes Lines and FuncParmBuffer to
 * kLineSlots and decodes each working record from an all-zero image. ClearApplication resets the
 * header, declarations, line count, list items and initial records.
 */
#include "application.h"

namespace tolmar {

Application::Application()
    : Lines(kLineSlots), FuncParmBuffer(kLineSlots)
{
    // Before its first use every byte of a working record is zero.
    const ParmBuffer zeros{};
    for (int n = 0; n < kFuncCount; ++n) {
        Working[n] = InitialRecord(n);
        ReadImage(Working[n], zeros.data());
    }
}

void ClearApplication(Application& app)
{
    app.Changed = false;
    app.FormatVersion = FixedText<5>::of(kFormatVersion);
    app.Compiled = false;
    app.PrgHdr_Variable.fill(EmptyVariable);
    app.PrgHdr_PathVariable.fill(EmptyPathVariable);
    app.PrgHdr_DBTable.fill(DBTable{});
    app.LineCount = 0;
    app.ListItems.clear();
    for (int n = 0; n < kFuncCount; ++n)
        app.Initial[n] = InitialRecord(n);
}

} // namespace tolmar
