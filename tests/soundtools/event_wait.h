#pragma once
// Runs the event loop until a condition holds or the time is up: the sound server plays
// and records on its own time.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace tolmar::test {

template <class Pred>
bool WaitFor(Pred pred, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (!pred() && t.elapsed() < timeoutMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return pred();
}

} // namespace tolmar::test
