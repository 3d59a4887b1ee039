#include "InputBoxes.h"

#include "Dialogs.h"
#include "InputChecks.h"
#include "Presentation.h"
#include "QtColour.h"
#include "Text.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace varnok {

InputBoxes::InputBoxes(MessageBoxes& messages, Guard suppressed, QObject* parent)
    : QObject(parent), messages_(messages), suppressed_(std::move(suppressed)) {}

void InputBoxes::Add(QLineEdit* box, QWidget* enterTarget, Leave leave, bool greenAlways) {
    boxes_[box] = {enterTarget, std::move(leave), greenAlways};
    box->installEventFilter(this);
    // Leaving takes a box's text only when it was typed into. Qt clears the modified flag that
    // says so when a validator rewrites what was typed, so every edit of the user's sets it again.
    connect(box, &QLineEdit::textEdited, box, [box] { box->setModified(true); });
    connect(box, &QObject::destroyed, this, [this](QObject* gone) {
        boxes_.erase(gone);
        for (QLineEdit** kept : {&returning_, &checking_, &refused_})
            if (*kept == gone) *kept = nullptr;
    });
}

void InputBoxes::SetGreen(QLineEdit& box, bool green) {
    QPalette palette = box.palette();
    palette.setColor(QPalette::Base, ToQColor(static_cast<Colour>(green ? kColourGreen : kColourWhite)));
    box.setPalette(palette);
}

void InputBoxes::Warn(std::string_view message) {
    if (!message.empty()) messages_.ShowMessage(std::string(message), std::nullopt, true);
}

void InputBoxes::ReportInputMismatch(std::string_view languageCode) {
    Warn(InputMismatchMessage(languageCode));
}

void InputBoxes::Inform(std::string_view message) {
    if (!message.empty()) messages_.ShowMessage(std::string(message), std::nullopt, false);
}

QLineEdit* InputBoxes::HoldingBox() const {
    if (checking_) return checking_;
    if (returning_) return returning_;
    // A refused box that code has since hidden or disabled cannot hold the focus.
    if (refused_ && refused_->isVisible() && refused_->isEnabled()) return refused_;
    return nullptr;
}

void InputBoxes::ReturnFocus(QLineEdit* box) {
    returning_ = box;
    // After the focus change that is under way has finished.
    QTimer::singleShot(0, box, [this, box] {
        box->setFocus(Qt::OtherFocusReason);
        box->selectAll();
        returning_ = nullptr;
    });
}

void InputBoxes::DropPendingPress() {
    if (droppingPress_) return;
    droppingPress_ = true;
    QCoreApplication::instance()->installEventFilter(this);
    // The press is delivered before the event loop runs again; a focus change that no press
    // follows leaves nothing to drop.
    QTimer::singleShot(0, this, [this] {
        if (!droppingPress_) return;
        droppingPress_ = false;
        QCoreApplication::instance()->removeEventFilter(this);
    });
}

bool InputBoxes::DroppedPress(QEvent* event) {
    if (!droppingPress_) return false;
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick) return false;
    droppingPress_ = false;
    QCoreApplication::instance()->removeEventFilter(this);
    return true;
}

bool InputBoxes::eventFilter(QObject* watched, QEvent* event) {
    if (DroppedPress(event)) return true;
    const auto it = boxes_.find(watched);
    if (it == boxes_.end()) return QObject::eventFilter(watched, event);
    const QEvent::Type type = event->type();
    if (type != QEvent::FocusIn && type != QEvent::FocusOut && type != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    // A box being destroyed still gets its last focus change, when it is no longer a line edit.
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box) return QObject::eventFilter(watched, event);
    const Box& entry = it->second;
    switch (type) {
    case QEvent::FocusIn:
        if (returning_ && returning_ != box) break;
        if (entry.greenAlways || !suppressed_()) {
            SetGreen(*box, true);
            // After the click that gave the focus, so that the click does not undo the selection.
            QTimer::singleShot(0, box, [box] { box->selectAll(); });
        }
        break;
    case QEvent::FocusOut: {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Another window coming to the front (a message, a menu) is not leaving the box.
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) break;
        if (returning_) break;
        if (CheckLeaving(*box, entry) == Verdict::Reject && reason == Qt::MouseFocusReason)
            DropPendingPress();
        break;
    }
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (entry.enterTarget && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            entry.enterTarget->setFocus(Qt::TabFocusReason);
            return true; // the box does not get the key
        }
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

InputBoxes::Verdict InputBoxes::CheckLeaving(QLineEdit& box, const Box& entry) {
    // Code writes a box's text only from the state, which clears its modified flag: a box not
    // typed into since shows what the state holds, perhaps rounded by its mask, and only stops
    // being the one edited. Taking its text again would round the value the state holds, and
    // recalculate for nothing. A refused value is checked again however its text came there.
    if (!box.isModified() && refused_ != &box) {
        SetGreen(box, false);
        return Verdict::Ignore;
    }
    checking_ = &box;
    const Verdict verdict = entry.leave(box);
    checking_ = nullptr;
    if (verdict == Verdict::Accept) {
        SetGreen(box, false);
        // The box now shows what the state holds.
        box.setModified(false);
    }
    if (verdict == Verdict::Reject) {
        refused_ = &box;
        ReturnFocus(&box);
    } else if (refused_ == &box) {
        refused_ = nullptr;
    }
    return verdict;
}

bool InputBoxes::CommitEditing(QWidget* focused) {
    const auto it = boxes_.find(focused);
    if (it == boxes_.end()) return true;
    // A value being checked or just refused holds the command back until it is mended.
    if (checking_ || returning_) return false;
    auto* box = qobject_cast<QLineEdit*>(focused);
    if (!box) return true;
    return CheckLeaving(*box, it->second) != Verdict::Reject;
}

} // namespace varnok
