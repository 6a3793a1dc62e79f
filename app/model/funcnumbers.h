#pragma once
// The function numbers by name: the one place that gives a function its number, the
// number a line's FuncNo holds and the application file stores. Code that means one
// function uses its name from here, and the tables by function (records, operands,
// dialogs, listing) are written with these names. The numbers 22, 23, 35 and 42 name no
// function.

namespace tolmar {

constexpr int kFuncCount = 56; // 0..55

enum FunctionNumber : int {
    fnAssign = 0,
    fnAssignPath = 1,
    fnCalculate = 2,
    fnCondition = 3,
    fnDelay = 4,
    fnCallOut = 5,
    fnGetDate = 6,
    fnGetKeys = 7,
    fnGetTime = 8,
    fnGosub = 9,
    fnGoto = 10,
    fnRandom = 11,
    fnRecordSound = 12,
    fnRemark = 13,
    fnReturn = 14,
    fnRSwitch = 15,
    fnSayNumber = 16,
    fnVariableExport = 17,
    fnVoice = 18,
    fnWaitForCall = 19,
    fnWaitForKey = 20,
    fnSayFile = 21,
    fnConnectTable = 24,
    fnDisconnectTable = 25,
    fnAddRecord = 26,
    fnDeleteRecord = 27,
    fnGetFirstRecord = 28,
    fnSelectRecords = 29,
    fnInsertRecord = 30,
    fnGetLastRecord = 31,
    fnGetNextRecord = 32,
    fnGetPrevRecord = 33,
    fnUpdateRecord = 34,
    fnGetDayOfWeek = 36,
    fnDialNumber = 37,
    fnGetRecordNo = 38,
    fnGetNoOfRecords = 39,
    fnEmptyTable = 40,
    fnGetChannelNo = 41,
    fnOnOffHook = 43,
    fnTrimString = 44,
    fnLenString = 45,
    fnRightString = 46,
    fnLeftString = 47,
    fnInString = 48,
    fnCheckPath = 49,
    fnCheckFile = 50,
    fnDeleteFile = 51,
    fnSoundFileCount = 52,
    fnRun = 53,
    fnCTBusConnect = 54,
    fnPrototype = 55,
};

// CT Bus Connect and Prototype are offered (by the function chooser and Goto Function)
// only while the hidden functions are switched on.
constexpr bool IsHiddenFunction(int funcNo) { return funcNo == fnCTBusConnect || funcNo == fnPrototype; }

} // namespace tolmar
