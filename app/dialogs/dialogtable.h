#pragma once
// The command dialogs by function. A dialog's row names its function (by the name that
// app/model/funcnumbers.h gives its number) and is the only place that gives the
// function's model, caption, help context, window kind and key flags; the model class
// names its record type and its view's layout function. The dispatcher, the view table
// and the tests all read these rows, so a new dialog is its model (with its layout
// function), its test and one row here. A row whose model edits another record type than
// its function's does not compile.
#include "app/dialogs/dialogframe.h"
#include "app/model/parmrecords.h"

// Telephony and speech dialogs.
#include "app/dialogs/telephony/callout.h"
#include "app/dialogs/telephony/ctbus.h"
#include "app/dialogs/telephony/dialno.h"
#include "app/dialogs/telephony/getkeys.h"
#include "app/dialogs/telephony/hook.h"
#include "app/dialogs/telephony/onevalue.h"
#include "app/dialogs/telephony/prototype.h"
#include "app/dialogs/telephony/recordsound.h"
#include "app/dialogs/telephony/run.h"
#include "app/dialogs/telephony/sayfile.h"
#include "app/dialogs/telephony/saynumber.h"
#include "app/dialogs/telephony/soundfilecount.h"
#include "app/dialogs/telephony/voice.h"
#include "app/dialogs/telephony/waitforcall.h"
#include "app/dialogs/telephony/waitforkey.h"

// Variable, flow, string, date and file dialogs.
#include "app/dialogs/variables/assign.h"
#include "app/dialogs/variables/assignpath.h"
#include "app/dialogs/variables/calculate.h"
#include "app/dialogs/variables/condition.h"
#include "app/dialogs/variables/dates.h"
#include "app/dialogs/variables/filechecks.h"
#include "app/dialogs/variables/jumps.h"
#include "app/dialogs/variables/random.h"
#include "app/dialogs/variables/remark.h"
#include "app/dialogs/variables/strings.h"
#include "app/dialogs/variables/varexport.h"

// Database dialogs.
#include "app/dialogs/database/connect.h"
#include "app/dialogs/database/dbframe.h"
#include "app/dialogs/database/records.h"
#include "app/dialogs/database/where.h"

#include <memory>
#include <tuple>
#include <type_traits>
#include <vector>

namespace tolmar {

template <class D, int FuncNo>
struct DialogRow {
    static_assert(std::is_base_of_v<CommandDialog, D>, "a dialog model is a CommandDialog");
    static_assert(std::is_same_v<typename D::Record, RecordOf<FuncNo>>,
                  "a dialog edits the record type of its function");
    using Model = D;
    static constexpr int funcNo = FuncNo;
    DialogForm form;
};

// The few dialogs whose label box takes any character name it in their row.
struct KeyRules {
    bool labelFilter = true;
};
constexpr KeyRules kUnfilteredLabel{false};

constexpr WindowKind Fixed = WindowKind::Fixed;
constexpr WindowKind Sizable = WindowKind::Sizable;

template <class D, int FuncNo>
constexpr DialogRow<D, FuncNo> Row(const char* caption, int helpContext, WindowKind window = Fixed, KeyRules keys = {})
{
    return {{FuncNo, caption, helpContext, window, keys.labelFilter}};
}

inline constexpr auto kDialogRows = std::make_tuple(
    // Telephony and speech.
    Row<frmDelay, fnDelay>("Delay", 260),
    Row<frmCallOut, fnCallOut>("Call Out", 235),
    Row<frmGetKey, fnGetKeys>("Get Keys", 310),
    Row<frmRecordSound, fnRecordSound>("Record Sound", 430, Sizable),
    Row<frmRSwitch, fnRSwitch>("RSwitch", 460),
    Row<frmSayNo, fnSayNumber>("Say Number", 480),
    Row<frmVoice, fnVoice>("Voice", 530, Sizable),
    Row<frmWaitForCall, fnWaitForCall>("Wait for Call", 540, Sizable),
    Row<frmWaitForKey, fnWaitForKey>("Wait for Key", 550),
    Row<frmSayFile, fnSayFile>("Say File", 470, Sizable),
    Row<frmDialNo, fnDialNumber>("Dial No.", 280),
    Row<frmGetChNo, fnGetChannelNo>("Get Channel No.", 295),
    Row<frmOnOffHook, fnOnOffHook>("On/Off Hook", 395, Sizable),
    Row<frmSoundFileCounter, fnSoundFileCount>("Sound File Counter", 492, Sizable),
    Row<frmRun, fnRun>("Run", 465),
    Row<frmCTBusCon, fnCTBusConnect>("CT Bus Connect", 110),
    Row<frmPrototype, fnPrototype>("Prototype", 110, Fixed, kUnfilteredLabel),

    // Variables, flow, strings, dates and files.
    Row<frmAssign, fnAssign>("Assign", 210),
    Row<frmAssignPa, fnAssignPath>("Assign Path", 220),
    Row<frmCalculate, fnCalculate>("Calculate", 230),
    Row<frmCondition, fnCondition>("Condition", 250),
    Row<frmGetDate, fnGetDate>("Get Date", 300),
    Row<frmGetTime, fnGetTime>("Get Time", 330),
    Row<frmGosub, fnGosub>("Gosub", 340),
    Row<frmGoto, fnGoto>("Goto", 350),
    Row<frmRandom, fnRandom>("Random", 420),
    Row<frmRemark, fnRemark>("Remark", 440),
    Row<frmReturn, fnReturn>("Return", 450),
    Row<frmVarExp, fnVariableExport>("Variable Export", 520, Sizable, kUnfilteredLabel),
    Row<frmGetDayOfWeek, fnGetDayOfWeek>("Get Day Of Week", 305),
    Row<frmTrimStr, fnTrimString>("Trim String", 495),
    Row<frmLenStr, fnLenString>("Len String", 377),
    Row<frmRightStr, fnRightString>("Right String", 455),
    Row<frmLeftStr, fnLeftString>("Left String", 373),
    Row<frmInStr, fnInString>("In String", 365),
    Row<frmCheckPath, fnCheckPath>("Check Path", 240),
    Row<frmCheckFile, fnCheckFile>("Check File", 237),
    Row<frmDeleteFile, fnDeleteFile>("Delete File", 265),

    // Database.
    Row<frmConnectTbl, fnConnectTable>("Connect Table", 600),
    Row<frmDisconnectTbl, fnDisconnectTable>("DisconnectTable", 600),
    Row<frmAddRec, fnAddRecord>("Add Record", 600),
    Row<frmDeleteRec, fnDeleteRecord>("Delete Record", 600),
    Row<frmGetFirstRec, fnGetFirstRecord>("Get First Record", 600),
    Row<frmSelectRec, fnSelectRecords>("SELECT Records", 600),
    Row<frmInsertRec, fnInsertRecord>("Insert Record", 600),
    Row<frmGetLastRec, fnGetLastRecord>("Get Last Record", 600),
    Row<frmGetNextRec, fnGetNextRecord>("Get Next Record", 600),
    Row<frmGetPrevRec, fnGetPrevRecord>("Get Previous Record", 600),
    Row<frmUpdateRec, fnUpdateRecord>("Update Record", 600),
    Row<frmGetRecNo, fnGetRecordNo>("Get Record Number", 600),
    Row<frmGetNoRec, fnGetNoOfRecords>("Get No. Of Records", 600),
    Row<frmEmptyTbl, fnEmptyTable>("Empty Table", 600)
);

// Calls `visit(row)` for every row, in table order.
template <class Visit>
void ForEachDialogRow(Visit&& visit)
{
    std::apply([&](const auto&... row) { (visit(row), ...); }, kDialogRows);
}

// What the dispatcher needs of a function's dialog: its face and how its model is made.
struct DialogDescriptor {
    DialogForm form;
    std::unique_ptr<CommandDialog> (*make)(LineEditContext&) = nullptr;
};

// The function's dialog, or nullptr where the function has none.
const DialogDescriptor* FindDialog(int funcNo);
// The function numbers that have a dialog, in ascending order.
std::vector<int> DialogFunctions();
// A new model of the function's dialog (not loaded); nullptr where there is none.
std::unique_ptr<CommandDialog> MakeDialogModel(int funcNo, LineEditContext& context);

// The face of dialog model D (its first row, for a model that serves several functions).
template <class D>
DialogForm FormOf()
{
    DialogForm form;
    bool found = false;
    ForEachDialogRow([&](const auto& row) {
        if constexpr (std::is_same_v<typename std::remove_cvref_t<decltype(row)>::Model, D>) {
            if (!found)
                form = row.form;
            found = true;
        }
    });
    return form;
}

} // namespace tolmar
