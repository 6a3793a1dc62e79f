// Compiling an application one of whose lines holds values a file may bring (any code,
// any name with its NUL; names and labels ending in a blank or holding a NUL) ends in
// success or a compile error, never an internal error: nothing a file contains ends
// the program.
#include "app/compiler/compiler.h"
#include "tests/support/core_support.h"
#include "tests/support/damaged_records.h"
#include "tests/support/every_function.h"
#include "tests/support/fake_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace tolmar {
namespace {

TEST(DamagedValues, EveryFunctionCompilesOrIsReportedWhateverItsRecordHolds)
{
    auto app = std::make_unique<Application>();
    test::MakeEveryFunctionApp(*app);
    const auto original = std::make_unique<Application>(*app);
    std::mt19937 random(11);
    for (int line = 0; line < app->LineCount; ++line) {
        for (int round = 0; round < 150; ++round) {
            // A compile writes only the line numbers into the records.
            std::copy_n(original->FuncParmBuffer.begin(), original->LineCount, app->FuncParmBuffer.begin());
            std::copy_n(original->Lines.begin(), original->LineCount, app->Lines.begin());
            app->PrgHdr_Variable = original->PrgHdr_Variable;
            app->PrgHdr_PathVariable = original->PrgHdr_PathVariable;
            test::DamageLine(*app, line, random);
            if (round % 2)
                test::DamageSomeNames(*app, random);
            const std::string record = test::RecordHex(*app, line);
            test::FakeView view;
            const std::string error = test::ProgramErrorOf([&] { CompileFile(*app, view); });
            if (!error.empty()) {
                ADD_FAILURE() << "function " << app->Lines[line].FuncNo << ", record " << record << ": " << error;
                break;
            }
        }
    }
}

} // namespace
} // namespace tolmar
