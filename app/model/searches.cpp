#include "searches.h"

#include "programerror.h"

namespace tolmar {
namespace {

// Receives the operands of one record; an answer of true stops the walk (a match).
// `counts` is false for an operand whose condition does not hold: it is still an operand
// of the function, but the line does not use it now.
class OperandVisitor {
public:
    virtual ~OperandVisitor() = default;
    virtual bool Var(const Variable& operand, bool counts) = 0;
    virtual bool Label(const FixedText<16>& operand) = 0;
    virtual bool Path(const FixedText<28>& name, Long pathType, bool counts) = 0;
};

constexpr Long kExport = 'A', kMessage = 'B', kNumber = 'C', kVoice = 'D', kGeneral = 'E';

template <std::size_t N>
bool Vars(OperandVisitor& v, const std::array<Variable, N>& vars)
{
    for (const Variable& x : vars) {
        if (v.Var(x, true))
            return true;
    }
    return false;
}

template <std::size_t N>
bool Labels(OperandVisitor& v, const std::array<FixedText<16>, N>& labels)
{
    for (const FixedText<16>& x : labels) {
        if (v.Label(x))
            return true;
    }
    return false;
}

template <std::size_t N>
bool Paths(OperandVisitor& v, const std::array<FixedText<28>, N>& names, Long pathType)
{
    for (const FixedText<28>& x : names) {
        if (v.Path(x, pathType, true))
            return true;
    }
    return false;
}

// ---- The operands of every record: the one statement of which fields are operands. ----

bool Operands(const AssignParm& r, int, OperandVisitor& v) { return Vars(v, r.Var) || v.Label(r.OnError.Label); }
bool Operands(const AssignPathParm& r, int, OperandVisitor& v) { return Paths(v, r.PathVar, r.PathType); }
bool Operands(const CalculateParm& r, int, OperandVisitor& v) { return Vars(v, r.Var) || v.Label(r.OnError.Label); }
bool Operands(const ConditionParm& r, int, OperandVisitor& v) { return Vars(v, r.Var) || Labels(v, r.Labels); }
bool Operands(const DelayParm&, int, OperandVisitor&) { return false; }
bool Operands(const CallOutParm& r, int, OperandVisitor& v) { return v.Var(r.Number, true) || Labels(v, r.Labels); }
bool Operands(const ChoiceVarParm& r, int, OperandVisitor& v) { return v.Var(r.Var, true); }

bool Operands(const GetKeysParm& r, int, OperandVisitor& v)
{
    return v.Var(r.Var, true) || v.Label(r.OnHangup.Label) || v.Label(r.OnError.Label) || v.Label(r.OnTimeout.Label);
}

bool Operands(const GosubParm& r, int, OperandVisitor& v) { return v.Label(r.GosubLabel.Label) || v.Label(r.OnError.Label); }
bool Operands(const LabelRef& r, int, OperandVisitor& v) { return v.Label(r.Label); }
bool Operands(const RandomParm& r, int, OperandVisitor& v) { return v.Var(r.Var, true); }

bool Operands(const RecordSoundParm& r, int, OperandVisitor& v)
{
    return v.Var(r.FileVar, true) || v.Label(r.OnHangup.Label) || v.Label(r.OnError.Label)
        || v.Label(r.OnSilence.Label) || v.Path(r.PathVar, kMessage, true);
}

bool Operands(const RemarkParm&, int, OperandVisitor&) { return false; }
bool Operands(const ReturnParm& r, int, OperandVisitor& v) { return v.Label(r.OnError.Label); }
bool Operands(const RSwitchParm&, int, OperandVisitor&) { return false; }

bool Operands(const SayNumberParm& r, int, OperandVisitor& v)
{
    return v.Var(r.Var, true) || v.Label(r.OnHangup.Label) || v.Path(r.PathVar[0], kVoice, r.Play[0] != 0)
        || v.Path(r.PathVar[1], kVoice, r.Play[1] != 0) || v.Path(r.PathVar[2], kNumber, true);
}

bool Operands(const VarExpParm& r, int, OperandVisitor& v)
{
    for (const Variable& x : r.ExpVar) {
        if (v.Var(x, !(x.Name == FixedText<28>{})))
            return true;
    }
    return v.Var(r.FileVar, true) || v.Label(r.OnError.Label) || v.Path(r.ExportPath, kExport, true);
}

bool Operands(const VoiceParm& r, int, OperandVisitor& v)
{
    return v.Label(r.OnHangup.Label) || v.Label(r.OnError.Label) || v.Path(r.PathVar, kVoice, true);
}

bool Operands(const WaitForCallParm& r, int, OperandVisitor& v)
{
    return v.Var(r.CallerIDVar, r.GetCallerID != 0) || v.Var(r.CalledIDVar, r.GetCalledID != 0)
        || v.Label(r.OnceADayLabel.Label);
}

bool Operands(const WaitForKeyParm& r, int, OperandVisitor& v) { return Labels(v, r.Labels); }

bool Operands(const SayFileParm& r, int, OperandVisitor& v)
{
    return v.Var(r.FileVar, true) || v.Label(r.OnHangup.Label) || v.Label(r.OnError.Label)
        || v.Path(r.PathVar, kMessage, true);
}

bool Operands(const DBConnectParm& r, int, OperandVisitor& v) { return v.Label(r.OnBusy.Label) || v.Label(r.OnError.Label); }
bool Operands(const DBTableParm& r, int, OperandVisitor& v) { return v.Label(r.OnError.Label); }

bool Operands(const DBWhereParm& r, int, OperandVisitor& v)
{
    for (std::size_t i = 0; i < r.Var.size(); ++i) {
        if (v.Var(r.Var[i], r.FieldNo[i] != 0))
            return true;
    }
    return v.Label(r.OnError.Label);
}

bool Operands(const DBMoveParm& r, int funcNo, OperandVisitor& v)
{
    // Insert Record's out-of-range label is no operand.
    constexpr int kInsertRecord = 30;
    return v.Label(r.OnError.Label) || (funcNo != kInsertRecord && v.Label(r.OnNoData.Label));
}

bool Operands(const DialNumberParm& r, int, OperandVisitor& v)
{
    return v.Var(r.Number, true) || v.Label(r.OnNoDialTone.Label) || v.Label(r.OnError.Label);
}

bool Operands(const DBCountParm& r, int, OperandVisitor& v) { return v.Var(r.Var, true) || v.Label(r.OnError.Label); }
bool Operands(const ChannelNoParm& r, int, OperandVisitor& v) { return v.Var(r.Var, true); }
bool Operands(const HookParm&, int, OperandVisitor&) { return false; }
bool Operands(const TrimStrParm& r, int, OperandVisitor& v) { return Vars(v, r.Var); }
bool Operands(const LenStrParm& r, int, OperandVisitor& v) { return Vars(v, r.Var); }
bool Operands(const SubStrParm& r, int, OperandVisitor& v) { return Vars(v, r.Var); }

bool Operands(const CheckPathParm& r, int, OperandVisitor& v)
{
    return Labels(v, r.Labels) || v.Path(r.PathVar, r.PathType, true);
}

bool Operands(const FileCheckParm& r, int, OperandVisitor& v)
{
    return v.Var(r.FileVar, true) || Labels(v, r.Labels) || v.Path(r.PathVar, r.PathType, true);
}

bool Operands(const RunParm& r, int, OperandVisitor& v)
{
    return v.Var(r.Program, true) || v.Var(r.Parameters, true) || v.Label(r.OnError.Label)
        || v.Path(r.PathVar, kGeneral, true);
}

bool Operands(const CTBusParm& r, int, OperandVisitor& v) { return Vars(v, r.Var) || v.Label(r.OnError.Label); }

bool Operands(const PrototypeParm& r, int, OperandVisitor& v)
{
    return Vars(v, r.Var) || Labels(v, r.Labels) || Paths(v, r.PathVar, r.PathType);
}

bool Operands(const std::monostate&, int, OperandVisitor&) { return false; }

bool VisitOperands(const AnyParm& record, int funcNo, OperandVisitor& v)
{
    return std::visit([&](const auto& r) { return Operands(r, funcNo, v); }, record);
}

// ---- Which kinds of operand each function has, found by walking its initial record. ----

enum KindBits : unsigned { kVarBit = 1, kLabelBit = 2, kPathBit = 4 };

class KindProbe final : public OperandVisitor {
public:
    unsigned kinds = 0;
    bool Var(const Variable&, bool) override { kinds |= kVarBit; return false; }
    bool Label(const FixedText<16>&) override { kinds |= kLabelBit; return false; }
    bool Path(const FixedText<28>&, Long, bool) override { kinds |= kPathBit; return false; }
};

bool HasOperands(int funcNo, unsigned kind)
{
    static const std::array<unsigned, kFuncCount> kinds = [] {
        std::array<unsigned, kFuncCount> k{};
        for (int f = 0; f < kFuncCount; ++f) {
            KindProbe probe;
            VisitOperands(InitialRecord(f), f, probe);
            k[f] = probe.kinds;
        }
        return k;
    }();
    return (kinds[funcNo] & kind) != 0;
}

// Reads the line's record into its working record only when the function has an
// operand of the kind searched.
bool SearchLine(Application& app, int line, unsigned kind, OperandVisitor& v, const char* tail)
{
    const int f = app.Lines[line].FuncNo;
    if (!IsFunctionNumber(f))
        ProgramError("Illegal Function Number " + SignedText(f) + tail);
    if (!HasOperands(f, kind))
        return false;
    LoadFuncParm(app, line);
    return VisitOperands(app.Working[f], f, v);
}

class VarMatch final : public OperandVisitor {
public:
    explicit VarMatch(const Variable& key) : key_(key) {}
    bool Var(const Variable& x, bool counts) override { return counts && SameVariable(key_, x); }
    bool Label(const FixedText<16>&) override { return false; }
    bool Path(const FixedText<28>&, Long, bool) override { return false; }

private:
    const Variable& key_;
};

class LabelMatch final : public OperandVisitor {
public:
    explicit LabelMatch(const LabelRef& key) : key_(key) {}
    bool Var(const Variable&, bool) override { return false; }
    bool Label(const FixedText<16>& x) override { return x == key_.Label; }
    bool Path(const FixedText<28>&, Long, bool) override { return false; }

private:
    const LabelRef& key_;
};

class PathMatch final : public OperandVisitor {
public:
    explicit PathMatch(const Variable& key) : key_(key) {}
    bool Var(const Variable&, bool) override { return false; }
    bool Label(const FixedText<16>&) override { return false; }
    bool Path(const FixedText<28>& name, Long type, bool counts) override
    {
        return counts && type == key_.Type && name == key_.Name;
    }

private:
    const Variable& key_;
};

} // namespace

bool SameVariable(const Variable& a, const Variable& b)
{
    return a.Type == b.Type && a.Name == b.Name;
}

bool FoundVarFunc(Application& app, int line, const Variable& key)
{
    VarMatch match(key);
    return SearchLine(app, line, kVarBit, match, " in TolmarSub - FoundVarFunc");
}

bool FoundLblFunc(Application& app, int line, const LabelRef& key)
{
    LabelMatch match(key);
    return SearchLine(app, line, kLabelBit, match, " in TOLMAR1 - FoundLblFunc.");
}

bool FoundPathFunc(Application& app, int line, const Variable& key)
{
    PathMatch match(key);
    return SearchLine(app, line, kPathBit, match, " in TolmarSub - FoundPathFunc");
}

} // namespace tolmar
