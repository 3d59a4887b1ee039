#pragma once
// The protocol of the windows' text boxes: a box being edited is green with its whole text
// selected, Enter moves on to the next box, and leaving the box hands its text to the box's own
// check, which either accepts it (the box turns white) or rejects it (the box stays green, a
// message may be shown and the focus goes back into the box).

#include <QObject>

#include <functional>
#include <map>
#include <string>
#include <string_view>

class QLineEdit;

namespace varnok {

class MessageBoxes;

class InputBoxes : public QObject {
    Q_OBJECT
public:
    // What leaving a box gives: Accept turns it white; Reject keeps it green and returns the focus.
    enum class Verdict { Accept, Reject, Ignore };
    using Leave = std::function<Verdict(QLineEdit& box)>;
    using Guard = std::function<bool()>; // true while code fills controls: no green, no selection

    InputBoxes(MessageBoxes& messages, Guard suppressed, QObject* parent = nullptr);

    // enterTarget may be null (no Enter handling). A box whose greenAlways is set turns green
    // even while the guard holds.
    void Add(QLineEdit* box, QWidget* enterTarget, Leave leave, bool greenAlways = false);

    // A rejection's message, exclamation icon and default title; nothing for an empty text.
    void Warn(std::string_view message);
    // A text that is no number: "Input string mismatch " in "Eng", "Ikke akseptabel karakter " in
    // "Nor", nothing for another language code.
    void ReportInputMismatch(std::string_view languageCode);
    // A message with no icon and the default title.
    void Inform(std::string_view message);

    static void SetGreen(QLineEdit& box, bool green);

    // Before a command reads or replaces the state: the box being edited (`focused`, when it is
    // one of these) is left as moving the focus away leaves it, its value checked, stored and
    // recalculated, or refused with its message and the focus back in it; a box not typed into
    // since code wrote it only turns white. False when the value was refused, or a refusal is
    // still under way: the command must not run.
    bool CommitEditing(QWidget* focused);

    // The box that the focus belongs to whatever window closes meanwhile: one whose value is
    // being checked right now (its message may be up), or one whose value was refused and not
    // mended since. Null when there is none.
    QLineEdit* HoldingBox() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Box {
        QWidget* enterTarget;
        Leave leave;
        bool greenAlways;
    };

    Verdict CheckLeaving(QLineEdit& box, const Box& entry);
    void ReturnFocus(QLineEdit* box);
    // The press whose focus change a refusal has just stopped is still on its way to the control
    // under the mouse; it is dropped there, so that the control neither acts nor stays drawn
    // pressed for a release that went to the message.
    void DropPendingPress();
    bool DroppedPress(QEvent* event);

    MessageBoxes& messages_;
    Guard suppressed_;
    std::map<QObject*, Box> boxes_;
    QLineEdit* returning_ = nullptr; // a rejected box that is getting the focus back
    QLineEdit* checking_ = nullptr;  // the box whose leaving is being checked
    QLineEdit* refused_ = nullptr;   // the last box whose value was refused, until it is accepted
    bool droppingPress_ = false;     // the application's events pass this filter until the press
};

} // namespace varnok
