#pragma once
// The About box: product and file-format version, the maker's lines, a summary of this
// machine, a short sound, and the hidden key on its Exit button that switches the hidden
// functions on and off.
#include <QDialog>
#include <QLocale>
#include <QString>

#include <cstdint>

class QLabel;
class QPushButton;
class QSoundEffect;

namespace tolmar {

struct EditorState;

// What the machine summary shows; gathered from the operating system at load.
struct SystemFacts {
    bool versionKnown = false;
    QString osName;
    int major = 0, minor = 0, build = 0;
    QString cpu; // empty: not known
    // In bytes.
    std::uint64_t totalPhysical = 0, availablePhysical = 0, totalVirtual = 0, availableVirtual = 0;
};

SystemFacts ReadSystemFacts();
// The text of the machine summary; line breaks are CR as in every message text.
std::string SystemSummary(const SystemFacts& facts, const QLocale& locale);

// The key typed on the Exit button that switches the hidden functions.
constexpr char kHiddenFunctionsKey = '#';

class frmAbout : public QDialog {
    Q_OBJECT
public:
    frmAbout(EditorState& state, QWidget* parent = nullptr);
    ~frmAbout() override;

    QLabel* lblNameVersion() const { return lblNameVersion_; }
    QLabel* lblSystem() const { return lblSystem_; }
    QPushButton* cmdExit() const { return cmdExit_; }

    void cmdExit_KeyPress(int KeyAscii);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PlayOpeningSound();

    EditorState& state_;
    QLabel* lblNameVersion_ = nullptr;
    QLabel* lblCopyright_ = nullptr;
    QLabel* lblSystem_ = nullptr;
    QPushButton* cmdExit_ = nullptr;
    QSoundEffect* MMControl1_ = nullptr;
};

} // namespace tolmar
