#include "appfile_format.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tolmar {
namespace {

using tlq::Version;

// ---- The layouts of "3.08" and "3.09" files that the current format no longer has. ----

struct OldPathVariable {
    FixedText<65> Path;
    FixedText<28> Name;
    template <class Self, class V> static constexpr void fields(Self& r, V&& v) { v("Path", r.Path); v("Name", r.Name); }
};

struct OldDBTable {
    FixedText<16> Name;
    FixedText<28> Unused;
    std::array<Variable, kTableFields> Field{};
    template <class Self, class V> static constexpr void fields(Self& r, V&& v)
    {
        v("Name", r.Name);
        v("Unused", r.Unused);
        v("Field", r.Field);
    }
};

struct OldHdrExtra {
    FixedText<8> Unused1;
    FixedText<28> Unused2;
    FixedText<9> Unused3;
    template <class Self, class V> static constexpr void fields(Self& r, V&& v)
    {
        v("Unused1", r.Unused1);
        v("Unused2", r.Unused2);
        v("Unused3", r.Unused3);
    }
};

constexpr int kOldVariables = 250;
constexpr int kOldPathCodes = 6; // type codes 64 to 69; 64 is no longer a path type

// The "3.08" header block behind the version.
struct OldFileHeader {
    Integer Compiled = 0;
    std::array<Variable, kOldVariables> Variables{};
    std::array<OldPathVariable, kOldPathCodes * kPathSlots> PathVariables{}; // code - 64 + 6 x slot
    std::array<OldDBTable, kMaxTables> Tables{};
    OldHdrExtra Extra;
    Integer LineCount = 0;
    template <class Self, class V> static constexpr void fields(Self& r, V&& v)
    {
        v("Compiled", r.Compiled);
        v("Variables", r.Variables);
        v("PathVariables", r.PathVariables);
        v("Tables", r.Tables);
        v("Extra", r.Extra);
        v("LineCount", r.LineCount);
    }
};

struct OldCallOutParm {
    std::array<FixedText<16>, 5> Labels{};
    std::array<Long, 5> LabelLines{};
    Long Rings = 0;
    Long WaitForDialTone = 0;
    Variable Number;
    template <class Self, class V> static constexpr void fields(Self& r, V&& v)
    {
        v("Labels", r.Labels);
        v("LabelLines", r.LabelLines);
        v("Rings", r.Rings);
        v("WaitForDialTone", r.WaitForDialTone);
        v("Number", r.Number);
    }
};

struct OldDBWhereParm {
    FixedText<16> TableName;
    LabelRef OnError;
    LabelRef SecondLabel;
    template <class Self, class V> static constexpr void fields(Self& r, V&& v)
    {
        v("TableName", r.TableName);
        v("OnError", r.OnError);
        v("SecondLabel", r.SecondLabel);
    }
};

constexpr int kDiscontinuedFunction = 35;   // the WHERE Clause database function
constexpr std::size_t kWhereClauseSize = 152;

static_assert(ImageSizeOf<FileHdrBuffer>() == tlq::kHeaderSize - tlq::kVersionSize);
static_assert(ImageSizeOf<OldPathVariable>() == 93 && ImageSizeOf<OldDBTable>() == 812);
static_assert(ImageSizeOf<OldFileHeader>() + tlq::kVersionSize == 59814);
static_assert(ImageSizeOf<OldCallOutParm>() == 140 && ImageSizeOf<OldDBWhereParm>() == 56);

// The bytes of a file, taken from the front; nullptr once the file has ended.
class ByteReader {
public:
    ByteReader(std::span<const Byte> bytes, std::size_t at) : bytes_(bytes), at_(at) {}
    const Byte* Take(std::size_t n)
    {
        if (at_ > bytes_.size() || bytes_.size() - at_ < n)
            return nullptr;
        const Byte* p = bytes_.data() + at_;
        at_ += n;
        return p;
    }
    template <class T> bool Get(T& record)
    {
        const Byte* p = Take(ImageSizeOf<T>());
        if (p)
            ReadImage(record, p);
        return p != nullptr;
    }

private:
    std::span<const Byte> bytes_;
    std::size_t at_;
};

// A field whose last non-blank character is not its NUL cannot be read by anything else
// in the program; such a file is refused rather than let through.
bool Terminated(std::string_view field)
{
    // Fields are mostly blanks behind a short value: look at them from the end a chunk at
    // a time, and in the first chunk that is not all blanks find its last non-blank byte
    // by its bits. A short rest at the front is read as the first chunk, masked.
    const char* p = field.data();
    std::size_t n = field.size();
#if defined(__SSE2__)
    if (n >= 16) {
        const __m128i blanks = _mm_set1_epi8(' ');
        for (;;) {
            const std::size_t at = n >= 16 ? n - 16 : 0;
            const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + at));
            unsigned differs = ~unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, blanks))) & 0xFFFFu;
            if (n < 16)
                differs &= (1u << n) - 1;
            if (differs)
                return p[at + std::bit_width(differs) - 1] == '\0';
            if (n <= 16)
                return false;
            n -= 16;
        }
    }
#else
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t kBlanks = 0x2020202020202020;
        if (n >= 8) {
            for (;;) {
                const std::size_t at = n >= 8 ? n - 8 : 0;
                std::uint64_t chunk;
                std::memcpy(&chunk, p + at, 8);
                std::uint64_t differs = chunk ^ kBlanks;
                if (n < 8)
                    differs &= (std::uint64_t(1) << (8 * n)) - 1;
                if (differs)
                    return p[at + (63 - std::countl_zero(differs)) / 8] == '\0';
                if (n <= 8)
                    return false;
                n -= 8;
            }
        }
    }
#endif
    while (n > 0 && p[n - 1] == ' ')
        --n;
    return n > 0 && p[n - 1] == '\0';
}

template <class T>
bool AllTerminated(const T& record)
{
    bool ok = true;
    ForEachText(record, [&](std::string_view field) { ok = ok && Terminated(field); });
    return ok;
}

#if defined(__SSE2__)
// Terminated() for a field of 16 to 64 bytes, without a loop or a branch: lines hold six
// text fields on average, and a loop per field was most of the cost of reading a file.
// The field is read in 16-byte pieces (the last one overlapping when the width is not a
// multiple of 16) into one bit per byte. Its last non-blank byte is its NUL exactly when,
// of its non-blank bytes, the NULs make the larger number: the two sets share no bit, and
// the larger one holds the highest.
template <std::size_t W>
[[gnu::always_inline]] inline bool TerminatedField(const char* p)
{
    if constexpr (W < 16 || W > 64) {
        return Terminated({p, W});
    } else {
        const __m128i blanks = _mm_set1_epi8(' ');
        const __m128i nuls = _mm_setzero_si128();
        std::uint64_t blank = 0, nul = 0;
        for (std::size_t at = 0; at < W; at += 16) {
            const std::size_t from = at + 16 <= W ? at : W - 16;
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + from));
            blank |= std::uint64_t(unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, blanks)))) << from;
            nul |= std::uint64_t(unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, nuls)))) << from;
        }
        const std::uint64_t inField = W == 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << W) - 1;
        const std::uint64_t nonBlank = ~blank & inField;
        return (nonBlank & nul) > (nonBlank & ~nul);
    }
}
#else
template <std::size_t W>
bool TerminatedField(const char* p)
{
    return Terminated({p, W});
}
#endif

// Where a record type's text fields lie in its image, worked out by the compiler: each
// field's offset and width in image order, handed to `visit`.
struct FieldAt {
    std::size_t at = 0, width = 0;
};

template <class R, class Visit>
constexpr void VisitTextFields(Visit&& visit)
{
    R record{};
    std::size_t offset = 0;
    auto leaf = [&](auto& value, std::size_t at) {
        using U = std::remove_cvref_t<decltype(value)>;
        if constexpr (image_detail::IsFixedText<U>::value)
            visit(FieldAt{at, U::width});
    };
    image_detail::Walk(record, offset, leaf);
}

template <class R>
consteval auto TextFieldsOf()
{
    constexpr std::size_t count = [] {
        std::size_t n = 0;
        VisitTextFields<R>([&](FieldAt) { ++n; });
        return n;
    }();
    std::array<FieldAt, count> fields{};
    std::size_t n = 0;
    VisitTextFields<R>([&](FieldAt field) { fields[n++] = field; });
    return fields;
}

// Whether every text field of a record image of type R holds its NUL: one straight run of
// checks at fixed offsets, so a record costs no table reads and no loop.
template <class R>
bool RecordTerminated(const Byte* image)
{
    static constexpr auto fields = TextFieldsOf<R>();
    const char* p = reinterpret_cast<const char*>(image);
    return [p]<std::size_t... I>(std::index_sequence<I...>) {
        return (true & ... & TerminatedField<fields[I].width>(p + fields[I].at));
    }(std::make_index_sequence<fields.size()>());
}

// By function number: its record's length and the check of its text fields; length 0 and
// no check for the numbers that name no function.
struct RecordLayout {
    std::size_t length = 0;
    bool (*terminated)(const Byte*) = nullptr;
};

constexpr std::array<RecordLayout, kFuncCount> kRecordLayouts = []<std::size_t... F>(std::index_sequence<F...>) {
    const auto layoutOf = []<int N>(std::integral_constant<int, N>) -> RecordLayout {
        if constexpr (std::is_same_v<RecordOf<N>, std::monostate>)
            return {};
        else
            return {ImageSizeOf<RecordOf<N>>(), &RecordTerminated<RecordOf<N>>};
    };
    return std::array<RecordLayout, kFuncCount>{layoutOf(std::integral_constant<int, int(F)>())...};
}(std::make_index_sequence<kFuncCount>());

FileHdrBuffer UpgradedHeader(const OldFileHeader& old)
{
    FileHdrBuffer h;
    h.Compiled = old.Compiled;
    std::copy(old.Variables.begin(), old.Variables.end(), h.Variables.begin());
    for (int slot = 0; slot < kPathSlots; ++slot) {
        for (int t = 0; t < kPathTypes; ++t) {
            // Entry 0 of each old slot held type code 64, which is gone.
            const OldPathVariable& o = old.PathVariables[1 + t + kOldPathCodes * slot];
            PathVariable& p = h.PathVariables[t + kPathTypes * slot];
            p.Path.bytes.fill(' ');
            std::copy(o.Path.bytes.begin(), o.Path.bytes.end(), p.Path.bytes.begin());
            p.Name = o.Name;
        }
    }
    for (int i = 0; i < kMaxTables; ++i) {
        h.Tables[i].Name = old.Tables[i].Name;
        h.Tables[i].Field = old.Tables[i].Field;
    }
    h.LineCount = old.LineCount;
    return h;
}

CallOutParm UpgradedCallOut(const OldCallOutParm& old)
{
    CallOutParm r;
    std::copy(old.Labels.begin(), old.Labels.end(), r.Labels.begin());
    std::copy(old.LabelLines.begin(), old.LabelLines.end(), r.LabelLines.begin());
    r.Labels[5] = r.Labels[6] = FixedText<16>{};
    r.LabelLines[5] = r.LabelLines[6] = -1;
    r.Rings = old.Rings;
    r.WaitForDialTone = old.WaitForDialTone;
    r.Number = old.Number;
    return r;
}

DBWhereParm UpgradedWhere(const OldDBWhereParm& old, const Application& app, int funcNo)
{
    // The WHERE rows come from the function's initial record: none of them in use.
    const auto* initial = std::get_if<DBWhereParm>(&app.Initial[funcNo]);
    DBWhereParm r = initial ? *initial : DBWhereParm{};
    r.TableName = old.TableName;
    r.OnError = old.OnError;
    return r;
}

// The record of a line in an older layout, or nullptr when it is stored as it is now.
enum class OldRecord { None, CallOut, Where };

OldRecord OldRecordOf(Version version, int funcNo)
{
    if (funcNo == fnCallOut && version == Version::V308)
        return OldRecord::CallOut;
    if ((funcNo == fnDeleteRecord || funcNo == fnUpdateRecord) && (version == Version::V308 || version == Version::V309))
        return OldRecord::Where;
    if (funcNo == fnSelectRecords && version == Version::V308)
        return OldRecord::Where;
    return OldRecord::None;
}

bool ReadHeaderBlock(ByteReader& in, Version version, FileHdrBuffer& header)
{
    if (version != Version::V308)
        return in.Get(header);
    auto old = std::make_unique<OldFileHeader>();
    if (!in.Get(*old))
        return false;
    header = UpgradedHeader(*old);
    return true;
}

bool DeclarationsValid(const FileHdrBuffer& h)
{
    return std::all_of(h.Variables.begin(), h.Variables.end(),
                       [](const Variable& v) { return v.Type >= dtEmpty && v.Type <= dtString; });
}

} // namespace

namespace tlq {

Version VersionOf(std::span<const Byte> field)
{
    const auto is = [&](const char* v) { return field.size() == kVersionSize && std::memcmp(field.data(), v, kVersionSize) == 0; };
    if (is("3.10"))
        return Version::Current;
    if (is("3.09"))
        return Version::V309;
    if (is("3.08"))
        return Version::V308;
    return Version::Other;
}

std::string VersionText(std::span<const Byte> field)
{
    std::string text(field.begin(), field.end());
    if (const auto nul = text.find('\0'); nul != std::string::npos)
        text.resize(nul);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

} // namespace tlq

void WriteHeader(std::vector<Byte>& out, const FileHdrBuffer& header)
{
    const std::size_t at = out.size();
    out.resize(at + ImageSizeOf<FileHdrBuffer>());
    WriteImage(header, out.data() + at);
}

std::string ListText180(std::string_view text)
{
    std::string s(text.substr(0, tlq::kListTextSize));
    s.resize(tlq::kListTextSize, ' ');
    return s;
}

std::string RenumberedListText(std::string_view text, int line)
{
    std::string number = std::to_string(line);
    if (number.size() < 4)
        number.insert(0, 4 - number.size(), '0');
    return number + ListText180(text).substr(4);
}

ParsedFile ParseApplicationFile(FileBytes bytes, const Application& app, bool dropDiscontinued)
{
    // Every return names `file`, so it is built where the caller keeps it: the header
    // alone is 84 kilobytes.
    ParsedFile file;
    file.bytes = std::move(bytes);
    const auto damaged = [&](Damage d, int line = -1, long long value = 0) {
        file.damage = d;
        file.damageLine = line;
        file.damageValue = value;
    };
    if (file.bytes.size() < tlq::kVersionSize) {
        damaged(Damage::TooShort);
        return file;
    }
    file.version = tlq::VersionOf(std::span<const Byte>(file.bytes).first(tlq::kVersionSize));
    ByteReader in(file.bytes, tlq::kVersionSize);

    if (!ReadHeaderBlock(in, file.version, file.header)) {
        damaged(Damage::TooShort);
        return file;
    }
    if (!AllTerminated(file.header)) {
        damaged(Damage::TextWithoutNul);
        return file;
    }
    if (!DeclarationsValid(file.header)) {
        damaged(Damage::DataType);
        return file;
    }
    const int count = file.header.LineCount;
    if (count < 0 || count > kLineSlots) {
        damaged(Damage::LineCount, -1, count);
        return file;
    }

    file.listTexts = in.Take(std::size_t(count) * tlq::kListTextSize);
    if (!file.listTexts) {
        damaged(Damage::TooShort);
        return file;
    }
    const auto Upgraded = [&](const auto& current) {
        Byte* image = file.upgraded.emplace_back().data();
        WriteImage(current, image);
        return static_cast<const Byte*>(image);
    };
    file.lines.reserve(count);
    file.records.reserve(count);
    file.fileLine.reserve(count);

    static_assert(kFuncNoAt == ImageSizeOf<FixedText<16>>() && tlq::kLineSize - kFuncNoAt - 2 == 17);
    for (int i = 0; i < count; ++i) {
        const Byte* line = in.Take(tlq::kLineSize);
        if (!line) {
            damaged(Damage::TooShort, i);
            return file;
        }
        const char* lineText = reinterpret_cast<const char*>(line);
        if (!(TerminatedField<16>(lineText) & TerminatedField<17>(lineText + kFuncNoAt + 2))) {
            damaged(Damage::TextWithoutNul, i);
            return file;
        }
        const int f = GetInteger(line + kFuncNoAt);
        if (f == kDiscontinuedFunction && dropDiscontinued) {
            if (!in.Take(kWhereClauseSize)) {
                damaged(Damage::TooShort, i);
                return file;
            }
            ++file.dropped;
            continue;
        }
        // Exactly the numbers that name a function have a record.
        const RecordLayout layout = f >= 0 && f < kFuncCount ? kRecordLayouts[f] : RecordLayout{};
        const std::size_t length = layout.length;
        if (length == 0) {
            damaged(Damage::UnknownFunction, i, f);
            return file;
        }

        const Byte* record = nullptr;
        switch (OldRecordOf(file.version, f)) {
        case OldRecord::CallOut: {
            OldCallOutParm old;
            if (in.Get(old))
                record = Upgraded(UpgradedCallOut(old));
            break;
        }
        case OldRecord::Where: {
            OldDBWhereParm old;
            if (in.Get(old))
                record = Upgraded(UpgradedWhere(old, app, f));
            break;
        }
        case OldRecord::None:
            record = in.Take(length);
            break;
        }
        if (!record) {
            damaged(Damage::TooShort, i);
            return file;
        }
        if (!layout.terminated(record)) {
            damaged(Damage::TextWithoutNul, i);
            return file;
        }
        file.lastLine[f] = static_cast<int>(file.lines.size());
        file.lines.push_back(line);
        file.records.emplace_back(record, length);
        file.fileLine.push_back(i);
    }
    return file;
}

} // namespace tolmar
