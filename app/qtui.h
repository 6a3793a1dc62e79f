#pragma once
// The desktop side of the core's MessageSink and of the internal-error path.
#include "app/model/messages.h"

#include <QString>

class QWidget;

namespace tolmar {

// Texts of the core are single-byte; every byte maps to one Latin-1 character.
inline QString ToQt(const std::string& s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }
inline std::string FromQt(const QString& s) { const QByteArray b = s.toLatin1(); return {b.constData(), static_cast<std::size_t>(b.size())}; }

class QtMessageSink : public MessageSink {
public:
    explicit QtMessageSink(QWidget* parent = nullptr) : parent_(parent) {}
    MsgResult ShowMessage(const std::string& text, const std::string& title,
                          MsgButtons buttons, MsgIcon icon) override;
    void Beep() override;

private:
    QWidget* parent_;
};

// Makes internal errors show the "Program Error" box before the program ends.
void InstallProgramErrorBox();

} // namespace tolmar
