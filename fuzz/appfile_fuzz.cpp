// Opens and inserts arbitrary bytes as an application file. Nothing a file holds may
// crash the editor or end it, whatever was opened must save and open again unchanged, and
// an insert either takes the file's lines or changes nothing.
//
// The first input byte chooses how the rest is used: as a whole file, or behind a valid
// "3.10", "3.09" or "3.08" header (the next two bytes are then its line count), so that
// the fuzzer spends its time in the list texts and the line records rather than in 84
// kilobytes of declarations.
#include "app/model/appfile.h"
#include "app/model/programerror.h"
#include "tests/support/memory_files.h"
#include "tests/support/silent_view.h"
#include "tests/support/stored_texts.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace tolmar;
using Bytes = std::vector<std::uint8_t>;

using test::MemoryFiles;

class QuietView final : public test::SilentView {
public:
    MsgResult ShowMessage(const std::string&, const std::string&, MsgButtons buttons, MsgIcon) override
    {
        return buttons == MsgButtons::Ok ? MsgResult::Ok : MsgResult::Cancel;
    }
};

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

// A header block with a few declarations, for the modes that fuzz what follows it.
Bytes Header(const char* version, bool old, std::uint16_t lineCount)
{
    Bytes h(version, version + 4);
    h.push_back(0);
    h.insert(h.end(), {0xFF, 0xFF}); // compiled
    auto text = [&](const std::string& value, std::size_t width) {
        const std::string f = test::Field(value, width);
        h.insert(h.end(), f.begin(), f.end());
    };
    auto var = [&](std::int32_t type, const std::string& name) {
        for (int i = 0; i < 4; ++i)
            h.push_back(std::uint8_t(std::uint32_t(type) >> (8 * i)));
        text(name, 28);
    };
    const int variables = old ? 250 : 500;
    for (int i = 0; i < variables; ++i)
        var(i < 3 ? i : -1, i < 3 ? "V" + std::to_string(i) : "");
    for (int slot = 0; slot < 20; ++slot) {
        for (int t = old ? -1 : 0; t < 5; ++t) {
            const bool used = slot < 2;
            text(used ? "/folder" : "", old ? 65 : 260);
            text(used ? "P" + std::to_string(t + 1) : "", 28);
        }
    }
    for (int t = 0; t < 50; ++t) {
        text(t == 0 ? "Table" : "", 16);
        if (old)
            text("", 28);
        for (int k = 0; k < 24; ++k)
            var(t == 0 && k == 0 ? 0 : -1, t == 0 && k == 0 ? "V0" : "");
    }
    if (old) {
        h.insert(h.end(), 8, 0);
        text("", 28);
        text("", 9);
    }
    h.push_back(std::uint8_t(lineCount));
    h.push_back(std::uint8_t(lineCount >> 8));
    return h;
}

Bytes FileOf(const std::uint8_t* data, std::size_t size)
{
    if (size < 3 || data[0] % 4 == 0)
        return Bytes(data + std::min<std::size_t>(size, 1), data + size);
    static const Bytes headers[3] = {Header("3.10", false, 0), Header("3.09", false, 0), Header("3.08", true, 0)};
    Bytes file = headers[data[0] % 4 - 1];
    // The line count closes the header; a few lines keep each run short.
    file[file.size() - 2] = data[1] % 64;
    file[file.size() - 1] = data[2] == 0xFF ? 0xFF : data[2] == 0xFE ? 0x27 : 0; // negative, about 10000
    file.insert(file.end(), data + 3, data + size);
    return file;
}

struct Editor {
    Editor() { ClearApplication(open); }
    Application open;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SetProgramErrorHandler([](const std::string& text) {
        std::fprintf(stderr, "Program Error: %s\n", text.c_str());
        std::abort();
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Editor* editor = new Editor;
    QuietView view;
    MemoryFiles files;
    files.files["fuzz.tlq"] = FileOf(data, size);

    Application& app = editor->open; // empty: every run clears what it used
    std::string title = "Untitled", path;
    if (OpenFile(app, view, title, path, "fuzz.tlq", "fuzz.tlq", files)) {
        if (!SaveFile(app, view, "saved.tlq", true, 0, app.LineCount - 1, files))
            Fail("an opened application could not be saved");
        const Bytes saved = files.files["saved.tlq"];
        ClearApplication(app);
        title = "Untitled";
        if (!OpenFile(app, view, title, path, "saved.tlq", "saved.tlq", files))
            Fail("a saved application could not be opened");
        if (!SaveFile(app, view, "again.tlq", true, 0, app.LineCount - 1, files) || files.files["again.tlq"] != saved)
            Fail("save, open, save changed the file");
    }

    // The file goes into the application once more, at the position the last byte gives:
    // into its own lines when it opened, else into the empty application.
    const int before = app.LineCount;
    const int position = size > 0 ? int(data[size - 1]) % (before + 2) - 1 : 0;
    if (InsertFile(app, view, "fuzz.tlq", "fuzz.tlq", position, files)) {
        if (int(app.ListItems.size()) != app.LineCount || app.LineCount < before)
            Fail("the line list and the lines disagree after an insert");
    } else if (app.LineCount != before) {
        Fail("a refused insert changed the lines");
    }

    // Each run frees what it allocated, so that the fuzzer looks for leaks after any run
    // that does not, instead of after every run and then, tired of it, never.
    ClearApplication(app);
    return 0;
}
