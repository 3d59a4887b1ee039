#include "modal_opening.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace varnok::test {

namespace {

// A window that has not come up by then never will: the poll closes whatever is up, so that a
// failing opening ends as a failed test. Far beyond what opening takes on a loaded machine.
constexpr qint64 kGiveUpMs = 30000;

} // namespace

bool WhileOpen(const Opening& opening, const std::function<void(TextSurfaceWindow&)>& look) {
    bool looked = false;
    bool buttonPressed = false;
    QTimer poll;
    poll.setInterval(5);
    QElapsedTimer clock;
    clock.start();
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (clock.elapsed() > kGiveUpMs) {
            if (modal) modal->close();
            return;
        }
        if (auto* w = qobject_cast<TextSurfaceWindow*>(modal);
            w && !looked && w->isVisible() && QApplication::activeWindow() == w) {
            looked = true;
            const QPointer<TextSurfaceWindow> alive = w;
            look(*w);
            if (alive && alive->isVisible()) alive->Cmd_ok_Click();
        } else if (auto* classes = qobject_cast<Frm_tarvik_fak_klass*>(modal);
                   classes && opening.classButton) {
            if (!buttonPressed) {
                buttonPressed = true;
                // Pressed from an event of its own: the window it opens runs its own event loop
                // there, and this poll goes on within it.
                QTimer::singleShot(0, (classes->*opening.classButton)(), &QPushButton::click);
            } else if (looked) {
                classes->close();
            }
        }
    });
    poll.start();
    opening.open();
    poll.stop();
    return looked;
}

} // namespace varnok::test
