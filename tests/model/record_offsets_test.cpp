// Every field of every record at its offset and width in the single-byte image, as the
// executor reads it. Each field gets a value of its own, every byte drawn at random, and
// the expected image is assembled here from the offsets written out from the record
// layouts, not from the records' own field lists: two fields swapped in a field list
// read and write alike, so only bytes at known offsets show them.
#include "app/model/application.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace tolmar {
namespace {

using Bytes = std::vector<Byte>;

// Gives each field it is shown a value of its own and puts that value's bytes into the
// expected image at the offset given; no byte may be placed twice or left out.
class Layout {
public:
    // The seed fixes every drawn value, so a failing record shows the same bytes on each run. The
    // test passes the function number as the seed. image_ starts as all zero bytes and placed_ as
    // all false.
    Layout(std::size_t length, unsigned seed) : image_(length), placed_(length, false), random_(seed) {}

    // Draws one 32-bit value, stores it in the field and places its four bytes lowest first. For
    // example, 0x01020304 at offset 140 puts 04, 03, 02, 01 into bytes 140 to 143.
    void Num(std::size_t at, Long& field)
    {
        const auto v = static_cast<std::uint32_t>(random_());
        field = static_cast<Long>(v);
        for (std::size_t i = 0; i < 4; ++i)
            Place(at + i, static_cast<Byte>(v >> (8 * i)));
    }
    // Works like Num for a two-byte Integer. Only the low 16 bits of the draw are kept, placed low
    // byte first.
    void Num16(std::size_t at, Integer& field)
    {
        const auto v = static_cast<std::uint16_t>(random_());
        field = static_cast<Integer>(v);
        Place(at, static_cast<Byte>(v));
        Place(at + 1, static_cast<Byte>(v >> 8));
    }
    // Each of the N bytes is drawn on its own, including the spots where a NUL or blank padding
    // would usually stand. The same byte goes into the field and into the image, so no two texts
    // share a byte pattern that could hide a swap.
    template <std::size_t N> void Text(std::size_t at, FixedText<N>& field)
    {
        for (std::size_t i = 0; i < N; ++i) {
            const auto b = static_cast<Byte>(random_());
            field.bytes[i] = static_cast<char>(b);
            Place(at + i, b);
        }
    }
    // Variable: Type at 0, Name (String*28) at 4.
    void Var(std::size_t at, Variable& v)
    {
        Num(at, v.Type);
        Text(at + 4, v.Name);
    }
    // LabelRef: Label (String*16) at 0, LineNo at 16.
    void Label(std::size_t at, LabelRef& r)
    {
        Text(at, r.Label);
        Num(at + 16, r.LineNo);
    }
    // Arrays: element i at `at + stride * i`.
    template <std::size_t K> void Nums(std::size_t at, std::size_t stride, std::array<Long, K>& a)
    {
        // The stride is the element's width in the image: 4 for a Long, 32 for a Variable (4 +
        // 28), and 16 or 28 for texts. If a stride is shorter than the width, Place reports a byte
        // owned twice.
        for (std::size_t i = 0; i < K; ++i)
            Num(at + stride * i, a[i]);
    }
    template <std::size_t N, std::size_t K> void Texts(std::size_t at, std::size_t stride, std::array<FixedText<N>, K>& a)
    {
        for (std::size_t i = 0; i < K; ++i)
            Text(at + stride * i, a[i]);
    }
    template <std::size_t K> void Vars(std::size_t at, std::size_t stride, std::array<Variable, K>& a)
    {
        for (std::size_t i = 0; i < K; ++i)
            Var(at + stride * i, a[i]);
    }

    // Any byte no field placed stays zero here. FirstGap is what tells such a byte apart from a
    // placed zero.
    const Bytes& Image() const { return image_; }

    // The first byte that no field covers, or the image length when all are covered.
    std::size_t FirstGap() const
    {
        // This is the index of the first false flag in placed_, found with std::find over the
        // vector<bool>.
        return static_cast<std::size_t>(std::find(placed_.begin(), placed_.end(), false) - placed_.begin());
    }

private:
    void Place(std::size_t at, Byte b)
    {
        // A byte past the record's length is reported without stopping the test. It is then
        // skipped, so neither vector is indexed out of range.
        if (at >= image_.size()) {
            ADD_FAILURE() << "byte " << at << " lies beyond the record's " << image_.size() << " bytes";
            return;
        }
        // EXPECT_FALSE records the clash but does not stop. The later field still overwrites the
        // byte, so the remaining fields are checked as well.
        EXPECT_FALSE(placed_[at]) << "byte " << at << " belongs to two fields";
        placed_[at] = true;
        image_[at] = b;
    }

    // The expected single-byte image, assembled only through Place.
    Bytes image_;
    // One flag per byte of image_, set once a field has placed that byte.
    std::vector<bool> placed_;
    // Seeded once per Layout, so the fields receive values in the order the fill function visits
    // them.
    std::mt19937 random_;
};

// The offset of the first byte in which two images differ, or -1.
long FirstDifference(const Bytes& got, const Bytes& want)
{
    // When the lengths differ, the shorter length counts as the first difference even if every
    // shared byte matches. For example, 20 bytes against 24 gives 20.
    if (got.size() != want.size())
        return static_cast<long>(std::min(got.size(), want.size()));
    // The sizes are equal here, so std::mismatch reading want along got's range stays inside want.
    const auto at = std::mismatch(got.begin(), got.end(), want.begin());
    return at.first == got.end() ? -1 : static_cast<long>(at.first - got.begin());
}

// One record layout, transcribed field by field: offset, field.
struct RecordLayout {
    // Every function number that shares this record type. For example, {6, 8, 36, 52} all use
    // ChoiceVarParm, and each one's working record is checked on its own.
    std::vector<int> funcNos;
    // The image length in bytes. The test requires it to equal FuncRecLen for every number in
    // funcNos.
    std::size_t length;
    // Gives every field of the record its value and places its bytes at the transcribed offsets.
    std::function<void(AnyParm&, Layout&)> fill;
};

// Adapts a fill function typed on one record to the AnyParm form. std::get<T> throws
// std::bad_variant_access if a number's working record holds a different alternative, so a layout
// filed under the wrong number fails loudly.
template <class T>
RecordLayout Record(std::vector<int> funcNos, std::size_t length, void (*fill)(T&, Layout&))
{
    return {std::move(funcNos), length, [fill](AnyParm& record, Layout& l) { fill(std::get<T>(record), l); }};
}

const std::vector<RecordLayout>& Layouts()
{
    // Built once, on the first call. Each entry's offsets must add up to its length: for
    // AssignParm, two Variables at 0 and 32 take 64 bytes, and the LabelRef of 20 at 64 ends at
    // 84.
    static const std::vector<RecordLayout> layouts = {
        Record<AssignParm>({0}, 84, [](AssignParm& r, Layout& l) {
            l.Vars(0, 32, r.Var);
            l.Label(64, r.OnError);
        }),
        Record<AssignPathParm>({1}, 60, [](AssignPathParm& r, Layout& l) {
            l.Num(0, r.PathType);
            l.Texts(4, 28, r.PathVar);
        }),
        Record<CalculateParm>({2}, 120, [](CalculateParm& r, Layout& l) {
            l.Vars(0, 32, r.Var);
            l.Num(96, r.Operator);
            l.Label(100, r.OnError);
        }),
        Record<ConditionParm>({3}, 108, [](ConditionParm& r, Layout& l) {
            l.Vars(0, 32, r.Var);
            l.Num(64, r.Operator);
            // Two 16-byte labels take bytes 68 to 99, and two Longs at 100 and 104 end the record
            // at 108.
            l.Texts(68, 16, r.Labels);
            l.Nums(100, 4, r.LabelLines);
        }),
        Record<DelayParm>({4}, 4, [](DelayParm& r, Layout& l) { l.Num(0, r.Delay); }),
        Record<CallOutParm>({5}, 180, [](CallOutParm& r, Layout& l) {
            l.Texts(0, 16, r.Labels);
            // Seven 16-byte labels take bytes 0 to 111, so the seven label lines start at 112 and
            // end at 139.
            l.Nums(112, 4, r.LabelLines);
            l.Num(140, r.Rings);
            l.Num(144, r.WaitForDialTone);
            // The Variable starts at 148, so its Name begins at 152. FieldsLandAtTheirOffsets
            // checks that byte.
            l.Var(148, r.Number);
        }),
        Record<ChoiceVarParm>({6, 8, 36, 52}, 36, [](ChoiceVarParm& r, Layout& l) {
            l.Num(0, r.Choice);
            l.Var(4, r.Var);
        }),
        Record<GetKeysParm>({7}, 112, [](GetKeysParm& r, Layout& l) {
            l.Var(0, r.Var);
            l.Num(32, r.NoOfKeys);
            l.Num(36, r.TermKey);
            l.Num(40, r.DisableHangup);
            l.Label(44, r.OnHangup);
            l.Label(64, r.OnError);
            l.Label(84, r.OnTimeout);
            l.Num(104, r.Timeout);
            l.Num(108, r.TerminatePrev);
        }),
        Record<GosubParm>({9}, 40, [](GosubParm& r, Layout& l) {
            l.Label(0, r.GosubLabel);
            l.Label(20, r.OnError);
        }),
        Record<LabelRef>({10}, 20, [](LabelRef& r, Layout& l) {
            l.Text(0, r.Label);
            l.Num(16, r.LineNo);
        }),
        Record<RandomParm>({11}, 40, [](RandomParm& r, Layout& l) {
            l.Var(0, r.Var);
            l.Num(32, r.Lower);
            l.Num(36, r.Upper);
        }),
        Record<RecordSoundParm>({12}, 152, [](RecordSoundParm& r, Layout& l) {
            l.Text(0, r.PathVar);
            l.Var(28, r.FileVar);
            l.Num(60, r.MaxRecordSec);
            l.Num(64, r.CounterActive);
            l.Num(68, r.Append);
            l.Num(72, r.BeepBeforeRecording);
            l.Num(76, r.DoNotRecordSilence);
            l.Num(80, r.BeepDuringSilence);
            l.Num(84, r.DisableHangup);
            l.Label(88, r.OnHangup);
            l.Label(108, r.OnError);
            l.Label(128, r.OnSilence);
            l.Num(148, r.SilenceTimeout);
        }),
        Record<RemarkParm>({13}, 52, [](RemarkParm& r, Layout& l) { l.Text(0, r.Text); }),
        Record<ReturnParm>({14}, 24, [](ReturnParm& r, Layout& l) {
            l.Num(0, r.Reserved);
            l.Label(4, r.OnError);
        }),
        Record<RSwitchParm>({15}, 4, [](RSwitchParm& r, Layout& l) { l.Num(0, r.Interrupt); }),
        Record<SayNumberParm>({16}, 184, [](SayNumberParm& r, Layout& l) {
            l.Var(0, r.Var);
            l.Num(32, r.Layout);
            l.Num(36, r.DisableHangup);
            l.Label(40, r.OnHangup);
            l.Nums(60, 4, r.Play);
            l.Texts(68, 28, r.PathVar);
            l.Texts(152, 16, r.VoiceFile);
        }),
        Record<VarExpParm>({17}, 888, [](VarExpParm& r, Layout& l) {
            // Twenty-five Variables of 32 bytes fill bytes 0 to 799.
            l.Vars(0, 32, r.ExpVar);
            l.Num(800, r.FieldSeparator);
            l.Num(804, r.TextDelimiter);
            l.Text(808, r.ExportPath);
            l.Var(836, r.FileVar);
            l.Label(868, r.OnError);
        }),
        Record<VoiceParm>({18}, 152, [](VoiceParm& r, Layout& l) {
            l.Text(0, r.PathVar);
            l.Texts(28, 16, r.VoiceFile);
            l.Num(108, r.DisableHangup);
            l.Label(112, r.OnHangup);
            l.Label(132, r.OnError);
        }),
        Record<WaitForCallParm>({19}, 120, [](WaitForCallParm& r, Layout& l) {
            l.Num(0, r.Rings);
            l.Num(4, r.OnceADay);
            l.Num(8, r.Hour);
            l.Num(12, r.Minute);
            l.Label(16, r.OnceADayLabel);
            l.Num(36, r.GetCallerID);
            l.Num(40, r.CallerIDTone);
            l.Var(44, r.CallerIDVar);
            l.Num(76, r.UpdateSystemTime);
            l.Num(80, r.GetCalledID);
            l.Num(84, r.CalledIDTone);
            l.Var(88, r.CalledIDVar);
        }),
        Record<WaitForKeyParm>({20}, 392, [](WaitForKeyParm& r, Layout& l) {
            l.Texts(0, 16, r.Labels);
            // Nineteen 16-byte labels take bytes 0 to 303. The nineteen label lines then run from
            // 304 to 379.
            l.Nums(304, 4, r.LabelLines);
            l.Num(380, r.DisableHangup);
            l.Num(384, r.Timeout);
            l.Num(388, r.TerminatePrev);
        }),
        Record<SayFileParm>({21}, 112, [](SayFileParm& r, Layout& l) {
            l.Text(0, r.PathVar);
            l.Var(28, r.FileVar);
            l.Num(60, r.CounterActive);
            l.Num(64, r.RateGainControl);
            l.Num(68, r.DisableHangup);
            l.Label(72, r.OnHangup);
            l.Label(92, r.OnError);
        }),
        Record<DBConnectParm>({24}, 60, [](DBConnectParm& r, Layout& l) {
            l.Text(0, r.TableName);
            l.Num(16, r.Timeout);
            l.Label(20, r.OnBusy);
            l.Label(40, r.OnError);
        }),
        Record<DBTableParm>({25, 26, 40}, 36, [](DBTableParm& r, Layout& l) {
            l.Text(0, r.TableName);
            l.Label(16, r.OnError);
        }),
        Record<DBWhereParm>({27, 29, 34}, 236, [](DBWhereParm& r, Layout& l) {
            l.Text(0, r.TableName);
            l.Label(16, r.OnError);
            // FieldNo and Operator each hold five Longs (36 to 55 and 56 to 75), and five
            // Variables fill 76 to 235.
            l.Nums(36, 4, r.FieldNo);
            l.Nums(56, 4, r.Operator);
            l.Vars(76, 32, r.Var);
        }),
        Record<DBMoveParm>({28, 30, 31, 32, 33}, 56, [](DBMoveParm& r, Layout& l) {
            l.Text(0, r.TableName);
            l.Label(16, r.OnError);
            l.Label(36, r.OnNoData);
        }),
        Record<DialNumberParm>({37}, 76, [](DialNumberParm& r, Layout& l) {
            l.Var(0, r.Number);
            l.Num(32, r.WaitForDialTone);
            l.Label(36, r.OnNoDialTone);
            l.Label(56, r.OnError);
        }),
        Record<DBCountParm>({38, 39}, 68, [](DBCountParm& r, Layout& l) {
            l.Text(0, r.TableName);
            l.Label(16, r.OnError);
            l.Var(36, r.Var);
        }),
        Record<ChannelNoParm>({41}, 32, [](ChannelNoParm& r, Layout& l) { l.Var(0, r.Var); }),
        Record<HookParm>({43}, 4, [](HookParm& r, Layout& l) { l.Num(0, r.Action); }),
        Record<TrimStrParm>({44}, 68, [](TrimStrParm& r, Layout& l) {
            l.Num(0, r.Action);
            l.Vars(4, 32, r.Var);
        }),
        Record<LenStrParm>({45}, 64, [](LenStrParm& r, Layout& l) { l.Vars(0, 32, r.Var); }),
        Record<SubStrParm>({46, 47, 48}, 96, [](SubStrParm& r, Layout& l) { l.Vars(0, 32, r.Var); }),
        Record<CheckPathParm>({49}, 72, [](CheckPathParm& r, Layout& l) {
            l.Num(0, r.PathType);
            l.Text(4, r.PathVar);
            l.Texts(32, 16, r.Labels);
            l.Nums(64, 4, r.LabelLines);
        }),
        Record<FileCheckParm>({50, 51}, 104, [](FileCheckParm& r, Layout& l) {
            l.Num(0, r.PathType);
            l.Text(4, r.PathVar);
            l.Var(32, r.FileVar);
            l.Texts(64, 16, r.Labels);
            l.Nums(96, 4, r.LabelLines);
        }),
        Record<RunParm>({53}, 116, [](RunParm& r, Layout& l) {
            l.Text(0, r.PathVar);
            l.Var(28, r.Program);
            l.Var(60, r.Parameters);
            l.Num(92, r.WaitForTermination);
            l.Label(96, r.OnError);
        }),
        Record<CTBusParm>({54}, 184, [](CTBusParm& r, Layout& l) {
            l.Vars(0, 32, r.Var);
            l.Num(160, r.BusType);
            l.Label(164, r.OnError);
        }),
        Record<PrototypeParm>({55}, 612, [](PrototypeParm& r, Layout& l) {
            l.Var(0, r.Func);
            // Eight Longs take 32 to 63 and eight Variables 64 to 319. Eight labels take 320 to
            // 447, then eight Longs 448 to 479. Four 28-byte paths take 484 to 595, and the
            // 16-byte TableName ends the record at 612.
            l.Nums(32, 4, r.Check);
            l.Vars(64, 32, r.Var);
            l.Texts(320, 16, r.Labels);
            l.Nums(448, 4, r.LabelLines);
            l.Num(480, r.PathType);
            l.Texts(484, 28, r.PathVar);
            l.Text(596, r.TableName);
        }),
    };
    return layouts;
}

// Collects every layout's numbers and sorts them. adjacent_find reaching the end means no number
// is listed twice. The 52 numbers spread over 37 layouts, and IsFunctionNumber must accept each
// one.
TEST(RecordOffsetsTest, TheLayoutsCoverTheFiftyTwoFunctionsOnce)
{
    std::vector<int> seen;
    for (const RecordLayout& r : Layouts())
        seen.insert(seen.end(), r.funcNos.begin(), r.funcNos.end());
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end());
    EXPECT_EQ(seen.size(), 52u);
    EXPECT_EQ(Layouts().size(), 37u);
    for (int n : seen)
        EXPECT_TRUE(IsFunctionNumber(n)) << n;
}

TEST(RecordOffsetsTest, EveryFieldOfEveryFunctionsRecordStandsAtItsOffset)
{
    auto app = std::make_unique<Application>();
    ClearApplication(*app);
    for (const RecordLayout& r : Layouts()) {
        for (int funcNo : r.funcNos) {
            SCOPED_TRACE("function " + std::to_string(funcNo));
            // Seeding with the function number gives each number that shares a layout its own
            // values. Functions 6 and 8, for instance, do not carry identical images.
            Layout layout(r.length, static_cast<unsigned>(funcNo));
            // The working record for this number is filled directly, and the expected image is
            // built alongside it.
            r.fill(app->Working[funcNo], layout);
            // A gap would leave a zero in the image that a record could match by accident. So the
            // test stops at the first uncovered byte.
            ASSERT_EQ(layout.FirstGap(), r.length) << "no field of the layout covers this byte";
            ASSERT_EQ(FuncRecLen(funcNo), static_cast<Long>(r.length));

            // Out: the working record into a line's buffer.
            app->FuncParmBuffer[0].fill(0xEE);
            UpdateFuncParm(*app, 0, funcNo);
            // Only the record's own length is compared. Bytes past it are left to
            // UpdateWritesOnlyTheImageLength.
            const Bytes stored(app->FuncParmBuffer[0].begin(), app->FuncParmBuffer[0].begin() + r.length);
            EXPECT_EQ(FirstDifference(stored, layout.Image()), -1) << "first byte out of place";

            // In: the expected image, read into a working record reset to the initial values.
            const AnyParm written = app->Working[funcNo];
            // After the reset, a field LoadFuncParm fails to read keeps its initial value instead
            // of the random one, and shows up as a difference.
            app->Working[funcNo] = InitialRecord(funcNo);
            std::copy(layout.Image().begin(), layout.Image().end(), app->FuncParmBuffer[1].begin());
            // LoadFuncParm is given only the line, so the function number has to come from that
            // line's record. It must be set before the call.
            app->Lines[1].FuncNo = static_cast<Integer>(funcNo);
            LoadFuncParm(*app, 1);
            EXPECT_TRUE(app->Working[funcNo] == written) << "a field read from another offset";
        }
    }
}

// The records of the declarations and the line record, as the application file holds them.
TEST(RecordOffsetsTest, DeclarationAndLineRecordsStandAtTheirOffsets)
{
    {
        PathVariable p;
        // Path takes 260 bytes at 0 and Name 28 bytes at 260, making 288 in all.
        Layout l(288, 1);
        l.Text(0, p.Path);
        l.Text(260, p.Name);
        ASSERT_EQ(l.FirstGap(), 288u);
        EXPECT_EQ(FirstDifference(ImageOf(p), l.Image()), -1) << "PathVariable";
    }
    {
        DBTable t;
        Layout l(784, 2);
        l.Text(0, t.Name);
        // The 784 bytes leave 768 after the 16-byte Name. That is 24 Variables of 32 bytes.
        l.Vars(16, 32, t.Field);
        ASSERT_EQ(l.FirstGap(), 784u);
        EXPECT_EQ(FirstDifference(ImageOf(t), l.Image()), -1) << "DBTable";
    }
    {
        FuncLine line;
        // Label 16 bytes, a two-byte FuncNo at 16, and a 17-byte FuncName at 18 give an odd length
        // of 35. A padding byte would show up as a gap.
        Layout l(35, 3);
        l.Text(0, line.Label);
        l.Num16(16, line.FuncNo);
        l.Text(18, line.FuncName);
        ASSERT_EQ(l.FirstGap(), 35u);
        EXPECT_EQ(FirstDifference(ImageOf(line), l.Image()), -1) << "FuncLine";
    }
}

} // namespace
} // namespace tolmar
