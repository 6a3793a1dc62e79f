// The ADPCM stages and create routines refuse what is not theirs by ending the process
// with their own message.
#include "codecs.h"

#include <gtest/gtest.h>

#include <string>

namespace sndwarp {
namespace {

// One stage routine, the creator of its block, and the block type that routine must refuse.
struct Refusal {
    std::string Routine;
    StageFunction* Stage;
    BlockPtr (*Create)(int type);
    int Type; // a block of the other direction
};

void RunOnBlock(const Refusal& r)
{
    // The block is made with the type of the wrong direction for this stage, so the stage is
    // handed a block it must refuse.
    const BlockPtr block = r.Create(r.Type);
    // Four zeroed input words are enough: only the refusal is under test, so their content plays
    // no part.
    const std::uint16_t in[4] = {};
    std::uint16_t out[64];
    std::uint32_t used = 0;
    std::uint32_t written = 0;
    r.Stage(block.get(), in, 4, &used, out, 64, &written);
}

class AdpcmStagesDeathTest : public testing::TestWithParam<Refusal> {};

TEST_P(AdpcmStagesDeathTest, ABlockOfTheOtherDirectionEndsTheProcess)
{
    const Refusal& r = GetParam();
    // The pattern is anchored at both ends, so stderr must hold exactly this one line and the exit
    // code must be 1.
    EXPECT_EXIT(RunOnBlock(r), testing::ExitedWithCode(1),
                "^CONVERT\\.lib error: " + r.Routine + "\\(\\) has been passed an invalid control block\\.\n$");
}

// Each routine is paired with the type of the opposite direction: compressors get 1 and expanders
// 0, for both 32K and 24K codecs.
INSTANTIATE_TEST_SUITE_P(
    Stages, AdpcmStagesDeathTest,
    testing::Values(Refusal{"SNQ_CompressRhet32", SNQ_CompressRhet32, SNQ_Rhet32Create, 1},
                    Refusal{"SNQ_ExpandRhet32", SNQ_ExpandRhet32, SNQ_Rhet32Create, 0},
                    Refusal{"SNQ_CompressOki32", SNQ_CompressOki32, SNQ_Oki32Create, 1},
                    Refusal{"SNQ_ExpandOki32", SNQ_ExpandOki32, SNQ_Oki32Create, 0},
                    Refusal{"SNQ_CompressRhet24", SNQ_CompressRhet24, SNQ_Rhet24Create, 1},
                    Refusal{"SNQ_ExpandRhet24", SNQ_ExpandRhet24, SNQ_Rhet24Create, 0},
                    Refusal{"SNQ_CompressOki24", SNQ_CompressOki24, SNQ_OKI24Create, 1},
                    Refusal{"SNQ_ExpandOki24", SNQ_ExpandOki24, SNQ_OKI24Create, 0}),
    [](const auto& info) { return info.param.Routine; });

TEST(AdpcmCreateDeathTest, AnUnknownTypeEndsTheProcess)
{
    struct Case {
        BlockPtr (*Create)(int type);
        const char* Message;
    };
    // Type 2 lies outside the 0 and 1 used for the two directions, so every creator must refuse
    // it. All four creators run in one test, each in its own child process.
    for (const Case c : {Case{SNQ_Rhet32Create, "SNQ_Rhet32Create\\(\\) has been passed an invalid Rhet32 type"},
                         Case{SNQ_Oki32Create, "SNQ_Oki32Create\\(\\) has been passed an invalid Oki32 type"},
                         Case{SNQ_Rhet24Create, "SNQ_Rhet24Create\\(\\) has been passed an invalid Rhet24 type"},
                         Case{SNQ_OKI24Create, "SNQ_OKI24Create\\(\\) has been passed an invalid OKI24 type"}})
        EXPECT_EXIT(c.Create(2), testing::ExitedWithCode(1), std::string("^CONVERT\\.lib error: ") + c.Message + "\n$");
}

} // namespace
} // namespace sndwarp
