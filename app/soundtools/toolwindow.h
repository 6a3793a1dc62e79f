#pragma once
// The window of a sound tool (Convert, Listen, the recorder): however it closes (Exit,
// Escape, the close box), its model unloads as on Exit. The windows have no default
// button: Enter presses the button that has the focus and nothing else, so a list, combo
// box or scroll bar that leaves the key alone does not press a button (Convert, Play,
// Exit) for the user.
#include <QDialog>

#include <functional>

class QKeyEvent;

namespace tolmar {

class SoundToolWindow : public QDialog {
    Q_OBJECT
public:
    // unload: the model's Form_Unload.
    SoundToolWindow(std::function<void()> unload, QWidget* parent);

    void done(int r) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::function<void()> unload_;
};

} // namespace tolmar
