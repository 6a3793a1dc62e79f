#pragma once
// A snapshot of everything a refused file operation must leave alone, and builders of
// application files byte by byte; the files in memory are in tests/support.
#include "app/model/appfile.h"
#include "tests/support/fake_view.h"
#include "tests/support/memory_files.h"
#include "tests/support/stored_texts.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace tolmar::test {

// Everything of an application that a refused open or insert must leave as it was.
struct AppState {
    bool Compiled, Changed;
    FixedText<5> FormatVersion;
    std::array<Variable, kMaxVariables> Variables;
    std::array<PathVariable, kPathVariableEntries> PathVariables;
    std::array<DBTable, kMaxTables> Tables;
    int LineCount;
    std::vector<FuncLine> Lines;
    std::vector<ParmBuffer> Buffers;
    std::vector<std::string> ListItems;
    bool operator==(const AppState&) const = default;
};

inline AppState StateOf(const Application& app)
{
    return {app.Compiled, app.Changed, app.FormatVersion, app.PrgHdr_Variable, app.PrgHdr_PathVariable,
            app.PrgHdr_DBTable, app.LineCount,
            std::vector<FuncLine>(app.Lines.begin(), app.Lines.begin() + app.LineCount),
            std::vector<ParmBuffer>(app.FuncParmBuffer.begin(), app.FuncParmBuffer.begin() + app.LineCount),
            std::vector<std::string>(app.ListItems.begin(), app.ListItems.end())};
}

inline std::unique_ptr<Application> NewApp()
{
    auto app = std::make_unique<Application>();
    ClearApplication(*app);
    return app;
}

// The bytes a whole save of `app` writes.
inline Bytes SavedBytes(Application& app)
{
    MemoryFiles files;
    FakeView view;
    if (!SaveFile(app, view, "saved.tlq", true, 0, app.LineCount - 1, files))
        return {};
    return files.files.at("saved.tlq");
}

// Writes an application file item by item, the way the layouts describe it.
class FileBuilder {
public:
    Bytes bytes;

    FileBuilder& Text(const std::string& value, std::size_t width)
    {
        const std::string field = Field(value, width);
        bytes.insert(bytes.end(), field.begin(), field.end());
        return *this;
    }
    FileBuilder& Raw(const std::string& text)
    {
        bytes.insert(bytes.end(), text.begin(), text.end());
        return *this;
    }
    FileBuilder& Int(std::int16_t v)
    {
        bytes.push_back(std::uint8_t(v));
        bytes.push_back(std::uint8_t(std::uint16_t(v) >> 8));
        return *this;
    }
    FileBuilder& Long(std::int32_t v)
    {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(std::uint8_t(std::uint32_t(v) >> (8 * i)));
        return *this;
    }
    FileBuilder& Var(std::int32_t type, const std::string& name) { return Long(type).Text(name, 28); }
    FileBuilder& Label(const std::string& label, std::int32_t line) { return Text(label, 16).Long(line); }
    FileBuilder& ListText(const std::string& text)
    {
        std::string t = text;
        t.resize(180, ' ');
        return Raw(t);
    }
    FileBuilder& Line(const std::string& label, std::int16_t funcNo, const std::string& funcName)
    {
        return Text(label, 16).Int(funcNo).Text(funcName, 17);
    }
    template <class T> FileBuilder& Record(const T& record)
    {
        const auto image = ImageOf(record);
        bytes.insert(bytes.end(), image.begin(), image.end());
        return *this;
    }
    // A "3.10"/"3.09" header: the given declarations, everything else empty.
    FileBuilder& CurrentHeader(const std::string& version, std::int16_t compiled, const Application& decl,
                               std::int16_t lineCount)
    {
        Raw(version).Raw(std::string(1, '\0')).Int(compiled);
        for (const Variable& v : decl.PrgHdr_Variable)
            Record(v);
        for (const PathVariable& p : decl.PrgHdr_PathVariable)
            Record(p);
        for (const DBTable& t : decl.PrgHdr_DBTable)
            Record(t);
        return Int(lineCount);
    }
};

} // namespace tolmar::test
