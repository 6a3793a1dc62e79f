// The listing of lines whose records hold values a file may bring (any code, any name
// with its NUL; names and labels ending in a blank or holding a NUL) is written without
// an internal error: nothing a file contains ends the program.
#include "app/listing/listingtext.h"
#include "tests/support/core_support.h"
#include "tests/support/damaged_records.h"
#include "tests/support/every_function.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>

namespace tolmar {
namespace {

TEST(DamagedValues, EveryLineIsListedWhateverItsRecordHolds)
{
    auto app = std::make_unique<Application>();
    test::MakeEveryFunctionApp(*app);
    const auto original = std::make_unique<Application>(*app);
    std::mt19937 random(7);
    for (int round = 0; round < 300; ++round) {
        app->PrgHdr_Variable = original->PrgHdr_Variable;
        app->PrgHdr_PathVariable = original->PrgHdr_PathVariable;
        for (int line = 0; line < app->LineCount; ++line) {
            app->Lines[line] = original->Lines[line];
            app->FuncParmBuffer[line] = original->FuncParmBuffer[line];
            test::DamageLine(*app, line, random);
        }
        test::DamageSomeNames(*app, random);
        std::vector<std::string> listing;
        const std::string error = test::ProgramErrorOf([&] { listing = listing::MakeListing(*app, "/x/APP.tlq", "1/2/26 9:05 AM"); });
        ASSERT_EQ(error, "") << "round " << round;
        ASSERT_FALSE(listing.empty());
    }
}

TEST(DamagedValues, AnHourOutsideTheTableIsListedAsStored)
{
    auto app = std::make_unique<Application>();
    test::MakeEveryFunctionApp(*app);
    const int line = test::LineOfFunction(*app, 19);
    LoadFuncParm(*app, line);
    WaitForCallParm& r = app->WorkingParm<WaitForCallParm>(19);
    r.OnceADay = 1;
    r.Hour = std::numeric_limits<Long>::min();
    UpdateFuncParm(*app, line, 19);
    const auto listing = listing::MakeListing(*app, "/x/APP.tlq", "1/2/26 9:05 AM");
    const bool listed = std::any_of(listing.begin(), listing.end(), [](const std::string& text) {
        return text.find("At ?-2147483648.") != std::string::npos;
    });
    EXPECT_TRUE(listed);
}

} // namespace
} // namespace tolmar
